/*
 * Tests the building information dialog through its model class, without a window. A test begins
 * the dialog in one of its modes, sets edits and lists as a user would, calls Ok and then looks at
 * the messages shown, the control named for the focus and the files in the project folder. The
 * fixture supplies the folder, small master lists and a services object that records calls. Floors
 * normally runs before Ok on a new project, because it also makes the choices on the calculation
 * page that Ok insists on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/sysutils.h"
#include "project/building_info_dialog_model.h"
#include "project/building_info_file.h"
#include "project/tests/dialog_test_folders.h"

namespace {

// "QMT Kolvanta 建物情報ver010001" as its CP932 bytes.
const std::string kMagic = std::string("QMT Kolvanta ") + "\x8C\x9A\x95\xA8\x8F\xEE\x95\xF1" + "ver010001\r\n";

// A master row with a name and a single integer; intIndex is the slot the master in question uses,
// 1 or 2 below.
TMastGeneral Row(const std::string& name, int intIndex, Integer value) {
    TMastGeneral r;
    r.SetName(name);
    r.SetInt(intIndex, value);
    return r;
}

}  // namespace

// Small calculation masters with a row of every kind the page lists.
void FillCalcMasters() {
    // The lists are globals and must exist before this runs, which is why SetUp calls
    // LoadMasterLists first.
    gMastYoutoKajyu->Append(Row("住宅", 1, 0));
    // Nine rows, 荷重0 to 荷重8, each with its own number as the kind in slot 1.
    for (Integer kind = 0; kind <= 8; ++kind) gMastEtcKajyu->Append(Row("荷重" + std::to_string(kind), 1, kind));
    gMastBaiFlplKoumen->Append(Row("床構面", 2, 0));
    gMastBaiFlplKoumen->Append(Row("屋根構面", 2, 1));
    gMastBaiWallMen->Append(Row("構造用合板", 1, 0));
    gMastRosuFuki->Append(Row("瓦", 1, 0));
}

namespace {

// Records what the dialog asks for instead of changing a project, so that tests can tell which
// service ran, how often and with which values.
class TFakeServices : public TBuildingInfoServices {
public:
    struct Change {
        bool IsNew;
        std::string Folder, Name, Maker;
    };
    std::vector<Change> Changes;
    int LevelCalls = 0;
    // Sized one larger than the number of levels, because the entries count from 1: six beam tops
    // and five floors.
    std::array<Double, 7> OldBL{}, NewBL{};
    std::array<Double, 6> OldFL{}, NewFL{};

    void ChangeMetalMaker(bool IsNew, const std::string& Folder, const std::string& Name,
                          const std::string& Maker) override {
        Changes.push_back({IsNew, Folder, Name, Maker});
    }
    bool ApplyBuildingLevels(const std::string&, const std::array<Double, 7>& oBL, const std::array<Double, 7>& nBL,
                             const std::array<Double, 6>& oFL, const std::array<Double, 6>& nFL, const TBuildInfoRec&,
                             const std::function<void()>& WriteAlongside) override {
        ++LevelCalls;
        OldBL = oBL, NewBL = nBL, OldFL = oFL, NewFL = nFL;
        // The dialog hands over its file writing to be done together with the level change. The
        // fake runs it at once and reports success.
        WriteAlongside();
        return true;
    }
};

class BuildingInfoDialog : public ::testing::Test {
protected:
    // The order matters: the lists must exist before rows are added, and the project folder before
    // a dialog begins on it.
    void SetUp() override {
        LoadMasterLists();
        FillCalcMasters();
        SetBuildingInfoServices(&fServices);
        TDialogTestFolders::MakeDir(fFolders.Project(kName));
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        SetBuildingInfoServices(nullptr);
        FreeMasterLists();
    }
    std::string Folder() const { return fFolders.Project(kName); }
    std::string BuildDat() const { return TDialogTestFolders::Read(Folder() + "/BUILD.DAT"); }
    bool Exists(const std::string& file) const { return TDialogTestFolders::Exists(Folder() + "/" + file); }
    void WriteBuildDat(const std::string& body) const {
        // The header line is put in front here, so body starts with the module line.
        TDialogTestFolders::Write(Folder() + "/BUILD.DAT", kMagic + body);
    }
    // Changing the storey count while the dialog shows takes the first
    // route; the designer then chooses the calculation masters.
    static void Floors(TBuildingInfoDialogModel& m, int n) {
        m.SetFloorText(std::to_string(n));
        TCalcPageModel& c = m.Calc;
        // The storey count chooses no route: the designer takes the first.
        if (!c.KeisanRute.Selected() && !c.KeisanRute.Items.empty()) {
            c.KeisanRute.ItemIndex = 0;
            // Brings the controls in line with the chosen route before the loops below pick
            // entries from them.
            c.UpdateCalcControls(n, false);
        }
        // A list that already has a selection, or has no entries, is left as it is, so choices
        // made earlier survive a second call.
        for (TComboValues& v : c.CodeCombos)
            if (!v.Selected() && !v.Items.empty()) v.ItemIndex = 0;
        for (TComboValues* v : {&c.ZishinZ, &c.FuuVo, &c.TihyoSodo, &c.ZibanSyu, &c.RoofType, &c.TouKyuSin,
                                &c.TouKyuFuu, &c.TouKyuSnow})
            if (!v->Selected() && !v->Items.empty()) v->ItemIndex = 0;
    }
    // Fills the first-page edits: BL[1..], FL[1..], CL[1..].
    static void Heights(TBuildingInfoDialogModel& m, const std::vector<std::string>& bl,
                        const std::vector<std::string>& fl = {}, const std::vector<std::string>& cl = {}) {
        // Element 0 of a vector goes to edit 1, so {"400", "2900"} sets BL[1] and BL[2]. Edits
        // past the end of a vector keep the text they have.
        for (size_t i = 0; i < bl.size(); ++i) m.edtBL[i + 1].Text = bl[i];
        for (size_t i = 0; i < fl.size(); ++i) m.edtFL[i + 1].Text = fl[i];
        for (size_t i = 0; i < cl.size(); ++i) m.edtCL[i + 1].Text = cl[i];
    }

    // A new project's dialog with no file yet: the storeys, the heights and,
    // when given, the module entered, then OK.
    bool OkOnANewProject(TBuildingInfoDialogModel& m, int floors, const std::vector<std::string>& bl,
                         const std::vector<std::string>& fl = {}, const std::vector<std::string>& cl = {},
                         const std::string* module = nullptr) const {
        // Files and messages of an earlier case are removed first, so that what is found
        // afterwards comes from this OK.
        TDialogTestFolders::Remove(Folder() + "/BUILD.DAT");
        TDialogTestFolders::Remove(Folder() + "/DataWork.ini");
        ScriptedDialogs().Reset();
        m.Begin(true, 0, kName);
        Floors(m, floors);
        Heights(m, bl, fl, cl);
        // A null module keeps the one the dialog opened with.
        if (module) m.cmbModule.EditText = *module;
        return m.Ok();
    }

    const std::string kName = "邸A";
    TDialogTestFolders fFolders;
    TFakeServices fServices;
};

// A new project starts on the two-storey example of the building
// information file's text form: 土台天 400 above GL, 2階梁天 2900 above it,
// R階梁天 2800 above that; 1FL 600 above GL, 2FL 3000 above 1FL; both
// ceilings 2400. The storeys above the second stay 0.
TEST_F(BuildingInfoDialog, NewProjectOpensWithTwoStoreysModule910AndTheHeightsOfATwoStoreyHouse) {
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    EXPECT_EQ(m.spnFloor, 2);
    EXPECT_EQ(m.edtFloor.Text, "2");
    EXPECT_EQ(m.cmbModule.EditText, "910");
    // The empty entry 0 makes the index match the edits, which count from 1.
    const char* bl[] = {"", "400", "2900", "2800", "0", "0", "0"};
    const char* fl[] = {"", "600", "3000", "0", "0", "0"};
    const char* cl[] = {"", "2400", "2400", "0", "0", "0"};
    for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(m.edtBL[i].Text, bl[i]) << i;
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.edtFL[i].Text, fl[i]) << i;
        EXPECT_EQ(m.edtCL[i].Text, cl[i]) << i;
    }
    // Two storeys use beam tops 1 to 3. The third is the roof's and takes its caption, and the
    // fourth edit is hidden.
    EXPECT_EQ(m.lblBL[3], "R階梁天");
    EXPECT_TRUE(m.edtBL[3].Visible);
    EXPECT_FALSE(m.edtBL[4].Visible);
    EXPECT_TRUE(m.OkEnabled);
    // A new project without BUILD.DAT is no error, so opening it must not show a message.
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
}

// Both files are looked at in each row, because a refusal has to come before the first write. One
// row breaks a rise and the module together to fix which is reported first. Another puts a zero in
// BL[3] with one storey, where the levels in use end at BL[2].
TEST_F(BuildingInfoDialog, OkChecksRefuseZeroRisesAndModuleAndWriteNothing) {
    struct Case {
        const char* what;
        int floors;
        std::vector<std::string> bl;
        std::string module;
        std::string message;  // "" = accepted
        std::string field;    // the control given the focus
    } cases[] = {
        {"R階梁天 empty", 2, {"400", "2900", ""}, "910", "階高にゼロが設定されています", "edtBL3"},
        {"2階梁天 zero", 2, {"400", "0", "2800"}, "910", "階高にゼロが設定されています", "edtBL2"},
        {"土台天 empty is accepted", 2, {"", "2900", "2800"}, "910", "", ""},
        {"3 storeys, R階梁天 zero", 3, {"400", "2900", "2800", "0"}, "910", "階高にゼロが設定されています", "edtBL4"},
        {"module of letters", 2, {"400", "2900", "2800"}, "abc", "モジュールが設定されていません", "cmbModule"},
        {"module 0", 1, {"400", "2900"}, "0", "モジュールが設定されていません", "cmbModule"},
        {"a zero rise is found before a zero module", 2, {"400", "2900", ""}, "0", "階高にゼロが設定されています",
         "edtBL3"},
        {"a rise above the top storey is not looked at", 1, {"400", "2900", "0"}, "1000", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBuildingInfoDialogModel m;
        const bool ok = OkOnANewProject(m, c.floors, c.bl, {}, {}, &c.module);
        EXPECT_EQ(ok, c.message.empty());
        EXPECT_EQ(ScriptedDialogs().LastText(), c.message);
        EXPECT_EQ(m.MissingControl, c.field) << "the field refused takes the focus";
        EXPECT_EQ(Exists("BUILD.DAT"), ok);
        EXPECT_EQ(Exists("DataWork.ini"), ok);
    }
}

// Heights no building can have are refused, the field named and nothing
// written. Levels above GL worked out by hand: a floor is GL + 1FL + 2FL ..,
// a beam top GL + 土台天 + 2階梁天 ..
TEST_F(BuildingInfoDialog, OkRefusesHeightsNoBuildingCanHave) {
    struct Case {
        const char* what;
        int floors;
        std::vector<std::string> bl, fl;
        std::string field;    // "" = accepted
        std::string message;  // a part of the refusal's text
    } cases[] = {
        // 1FL 100 lies 300 below the sill top at 400.
        {"1F floor below its sill", 2, {"400", "2900", "2800"}, {"100", "100"}, "edtFL1",
         "1FL（GL+100）が 土台天（GL+400）より低くなっています。\n1FL は GL からの高さです。"},
        // 2FL at 600 + 100 = 700, its beams' top at 400 + 2900 = 3300: 2600
        // below them, where no floor hangs deeper than the deepest beam.
        {"2F floor 0.1 m above the 1F floor", 2, {"400", "2900", "2800"}, {"600", "100"}, "edtFL2",
         "2FL（GL+700）が 2階梁天（GL+3300）より 2600 低くなっています。床を下げられるのは梁せい（最大 450）までです。"
         "\n2FL は 1FL からの高さです。"},
        // 2FL at 600 + 2800 = 3400 hangs 100 between beams topped at 3500.
        {"2F floor hung between its beams", 2, {"400", "3100", "2800"}, {"600", "2800"}, "", ""},
        {"2F floor at the 1F floor", 2, {"400", "2900", "2800"}, {"600", "0"}, "edtFL2",
         "2FL が 1FL と同じ高さか、それより低くなっています。"},
        // 1FL 3400 over the 1F columns, whose tops are at 3300.
        {"1F floor above the 1F storey", 2, {"400", "2900", "2800"}, {"3400", "300"}, "edtBL2",
         "1階の階高が足りません。2階梁天（GL+3300）が 1FL（GL+3400）より高くなければなりません。\n"
         "2階梁天 は 土台天 からの高さです。"},
        // 2FL at 600 + 3000 = 3600, the roof beams at 3300 + 200 = 3500.
        {"top storey lower than its floor", 2, {"400", "2900", "200"}, {"600", "3000"}, "edtBL3",
         "2階の階高が足りません。R階梁天（GL+3500）が 2FL（GL+3600）より高くなければなりません。"},
        // One storey: R階梁天 at 400 + 100 = 500, 1FL at 600.
        {"one storey lower than its floor", 1, {"400", "100"}, {"600"}, "edtBL2",
         "1階の階高が足りません。R階梁天（GL+500）が 1FL（GL+600）"},
        // The shipped sample: floors at their beam tops, 450 and 3350.
        {"floors at the sill and the beam tops", 2, {"450", "2900", "2900"}, {"450", "2900"}, "", ""},
        {"the heights a new project starts on", 2, {"400", "2900", "2800"}, {"600", "3000"}, "", ""},
    };
    // The member master's beam depths: 240 and 450.
    TMastSheet& depths = gMastSet->GetSheet(2);
    // The greater depth, 450, is how far a floor may hang below its beam tops; it shows up in an
    // expected text as 最大 450. A floor 100 below them is accepted and one 2600 below is refused.
    for (const char* d : {"240", "450"}) depths.Rows.Get(depths.AddRow(d))->Usage[1] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBuildingInfoDialogModel m;
        // No module is passed, so it stays at 910 and the heights alone decide.
        const bool ok = OkOnANewProject(m, c.floors, c.bl, c.fl);
        EXPECT_EQ(ok, c.field.empty());
        EXPECT_EQ(m.MissingControl, c.field);
        // The message of an accepted row is empty and is found in any text, so for those rows the
        // other checks decide.
        EXPECT_NE(ScriptedDialogs().LastText().find(c.message), std::string::npos) << ScriptedDialogs().LastText();
        EXPECT_EQ(Exists("BUILD.DAT"), ok);
        EXPECT_EQ(Exists("DataWork.ini"), ok);
    }
}

// What the dialog takes is what BUILD.DAT's open takes: a module up to
// 10,000 mm (1,000,000 hundredths) and heights within ±10,000 mm are
// written and read back; a hundredth past them, or a module below 0, is
// refused in the open's words, the field named and nothing written.
TEST_F(BuildingInfoDialog, OkTakesNoValueBuildDatsOpenRefuses) {
    // The fixed beginning of the refusal. The reason and a closing bracket are added below, so the
    // message is compared as a whole.
    const std::string unreadable = "建物情報に、次に開くときに読み込めない値があります（";
    struct Case {
        const char* what;
        std::string module, ceiling1;
        std::string field;  // "" = accepted
        std::string why;
        // Left at 0 in the refused rows, where there is no file to read back.
        Double module100 = 0, ceiling100 = 0;  // read back, in hundredths of a millimetre
    } cases[] = {
        {"module 10000", "10000", "2400", "", "", 1000000, 240000},
        {"module 10000.01", "10000.01", "2400", "cmbModule", "モジュールが10000mmを超えています"},
        {"module -910", "-910", "2400", "cmbModule", "モジュールが0以下です"},
        {"1F ceiling 10000", "910", "10000", "", "", 91000, 1000000},
        {"1F ceiling 10000.01", "910", "10000.01", "edtCL1", "1階天井高が±10000mmの範囲にありません"},
        {"1F ceiling -10000.01", "910", "-10000.01", "edtCL1", "1階天井高が±10000mmの範囲にありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBuildingInfoDialogModel m;
        // The rises, the floors and the second ceiling are acceptable in every row, so a refusal
        // can come from the module or the first ceiling alone.
        const bool ok = OkOnANewProject(m, 2, {"400", "2900", "2800"}, {"600", "3000"}, {c.ceiling1, "2400"}, &c.module);
        EXPECT_EQ(ok, c.field.empty()) << ScriptedDialogs().LastText();
        EXPECT_EQ(m.MissingControl, c.field);
        EXPECT_EQ(Exists("BUILD.DAT"), ok);
        EXPECT_EQ(Exists("DataWork.ini"), ok);
        if (!ok) {
            EXPECT_EQ(ScriptedDialogs().LastText(), unreadable + c.why + "）。");
            continue;
        }
        TBuildInfoRec read;
        // The comparisons below mean nothing unless the file was parsed, so a failure ends the
        // test here.
        ASSERT_TRUE(ParseBuildingInfo(BuildDat(), read));
        EXPECT_EQ(read.Module, c.module100);
        EXPECT_EQ(read.CL[1], c.ceiling100);
    }
}

// The refusal the dialog asks is the open's own: what the written file's
// reader refuses, each field at a hundredth past its bound, and nothing at
// the bound.
TEST_F(BuildingInfoDialog, TheRefusalIsWhatTheWrittenFilesOpenRefuses) {
    // The valid base that each row copies and changes in one place. It has two storeys, and the
    // 5FL rows show that a level above the top storey is held to the same bounds.
    TBuildInfoRec r{};
    r.Module = 91000;
    r.FloorCount = 2;
    const struct {
        const char* what;
        std::function<void(TBuildInfoRec&)> set;
        std::string field, why;
    } cases[] = {
        {"as it is", [](TBuildInfoRec&) {}, "", ""},
        {"no storey", [](TBuildInfoRec& x) { x.FloorCount = 0; }, "edtFloor", "階数が1～5の範囲にありません"},
        {"six storeys", [](TBuildInfoRec& x) { x.FloorCount = 6; }, "edtFloor", "階数が1～5の範囲にありません"},
        {"module 0", [](TBuildInfoRec& x) { x.Module = 0; }, "cmbModule", "モジュールが0以下です"},
        {"R階梁天 10 m", [](TBuildInfoRec& x) { x.BL[3] = 1000000; }, "", ""},
        {"R階梁天 past 10 m", [](TBuildInfoRec& x) { x.BL[3] = 1000001; }, "edtBL3", "R階梁天が±10000mmの範囲にありません"},
        {"5FL -10 m", [](TBuildInfoRec& x) { x.FL[5] = -1000000; }, "", ""},
        {"5FL past -10 m", [](TBuildInfoRec& x) { x.FL[5] = -1000001; }, "edtFL5", "5FLが±10000mmの範囲にありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBuildInfoRec x = r;
        c.set(x);
        // The same record is judged twice: directly, and by turning it into file text and parsing
        // that. Both must give the same verdict and the same wording, or the dialog could write a
        // file that it cannot open.
        const TBuildInfoRefusal refused = BuildingInfoRefusal(x);
        EXPECT_EQ(refused.Why, c.why);
        EXPECT_EQ(refused.Field, c.field);
        std::string why;
        TBuildInfoRec read;
        EXPECT_EQ(ParseBuildingInfo(BuildingInfoText(x), read, &why), c.why.empty());
        EXPECT_EQ(why, c.why);
    }
}

// The body holds the module, the storey count, five floor levels, six beam tops, five ceilings and
// the corner, with lengths in hundredths of a millimetre. In the last row 2900.125 becomes
// 290012.5 and 910.005 becomes 91000.5, while the ceilings that were not typed stay at the 2400
// the dialog opened with.
TEST_F(BuildingInfoDialog, OkWritesBuildDatFromTheEdits) {
    struct Case {
        const char* what;
        int floors;
        std::vector<std::string> bl, fl, cl;
        std::string module;
        int layout;
        std::string body;  // lines 2..7 as the layout gives them
    } cases[] = {
        {"two storeys",
         2,
         {"400", "2900", "2800"},
         {"600", "3000"},
         {"2400", "2400"},
         "910",
         0,
         "91000\r\n2\r\n60000,300000,0,0,0\r\n40000,290000,280000,0,0,0\r\n240000,240000,0,0,0\r\n0\r\n"},
        {"empty floor levels and ceilings are 0, corner upper left",
         1,
         {"", "3000"},
         {""},
         {""},
         "1000",
         2,
         "100000\r\n1\r\n0,0,0,0,0\r\n0,300000,0,0,0,0\r\n0,0,0,0,0\r\n2\r\n"},
        {"decimals are kept to two in hundredths",
         2,
         {"400.5", "2900.125", "2800"},
         {"450", "3000"},
         {},
         "910.005",
         3,
         "91000.5\r\n2\r\n45000,300000,0,0,0\r\n40050,290012.5,280000,0,0,0\r\n240000,240000,0,0,0\r\n3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts as a project without a file, so no value of the row before can show
        // through.
        TDialogTestFolders::Remove(Folder() + "/BUILD.DAT");
        TBuildingInfoDialogModel m;
        m.Begin(true, 0, kName);
        Floors(m, c.floors);
        // Overwrites the heights the dialog opened with. An empty text is an entry of its own here
        // and is written as 0, unlike an edit that is not named.
        Heights(m, c.bl, c.fl, c.cl);
        m.cmbModule.EditText = c.module;
        m.LayoutRadio = c.layout;
        ASSERT_TRUE(m.Ok()) << ScriptedDialogs().LastText();
        // Compares the complete file, so the header, the line ends and the number of values per
        // line are fixed as well.
        EXPECT_EQ(BuildDat(), kMagic + c.body);
    }
}

TEST_F(BuildingInfoDialog, OkWritesDataWorkSettings) {
    // Fixed clock: the creation date of a project without BUILD.DAT.
    SetNowSource([] { return EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30, 0); });
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    Floors(m, 2);
    Heights(m, {"400", "2900", "2800"});
    m.JointBaseRadio = 3;
    ASSERT_FALSE(m.cmbShikuchi.Items.empty());
    ASSERT_TRUE(m.Ok()) << ScriptedDialogs().LastText();

    TDataWorkFile w;
    w.Read(Folder());
    EXPECT_EQ(w.MetalMakerName, "汎用金物");
    EXPECT_EQ(w.JointReference, 3);
    EXPECT_EQ(w.RoofSettingID, 0);  // "標準" of a missing TClear.ini
    EXPECT_EQ(w.Kouzou.KeisanRoute, 1);
    // DOS date and time: (2024-1980)<<25 | 3<<21 | 5<<16 | 10<<11 | 20<<5 | 30/2.
    EXPECT_EQ(w.CreateDate, (44 << 25) | (3 << 21) | (5 << 16) | (10 << 11) | (20 << 5) | 15);
    // The metal maker was new to the project: project management switches it.
    ASSERT_EQ(fServices.Changes.size(), 1u);
    EXPECT_TRUE(fServices.Changes[0].IsNew);
    EXPECT_EQ(fServices.Changes[0].Folder, Folder());
    EXPECT_EQ(fServices.Changes[0].Maker, "汎用金物");
    // Mode 0 writes the files without moving the levels of a model.
    EXPECT_EQ(fServices.LevelCalls, 0);

    // A second OK keeps the creation date and the maker.
    TBuildingInfoDialogModel again;
    // The project has its files now, so it is no longer begun as new.
    again.Begin(false, 0, kName);
    // A later clock, so that a creation date taken afresh would show.
    SetNowSource([] { return EncodeDate(2025, 1, 1); });
    ASSERT_TRUE(again.Ok());
    w.Read(Folder());
    EXPECT_EQ(w.CreateDate, (44 << 25) | (3 << 21) | (5 << 16) | (10 << 11) | (20 << 5) | 15);
    // Still the one change from the first OK, since the maker is already the project's.
    EXPECT_EQ(fServices.Changes.size(), 1u);
}

// Goes from a three-storey file down to two storeys and expects hidden edits to be ignored. FL[3]
// stays 280000 although 9999 was typed, and BL[4] stays 270000 although it was set to 0. The
// visible BL[3] goes from 280000 to 285000.
TEST_F(BuildingInfoDialog, FewerStoreysKeepTheHeightsReadForTheUpperOnes) {
    WriteBuildDat("91000\r\n3\r\n60000,300000,280000,0,0\r\n40000,290000,280000,270000,0,0\r\n"
                  "240000,240000,230000,0,0\r\n1\r\n");
    TBuildingInfoDialogModel m;
    m.Begin(false, 0, kName);
    EXPECT_EQ(m.spnFloor, 3);
    EXPECT_EQ(m.LayoutRadio, 1);
    EXPECT_EQ(m.edtBL[4].Text, "2700");
    Floors(m, 2);
    EXPECT_FALSE(m.edtFL[3].Visible);
    m.edtFL[3].Text = "9999";  // hidden: not taken
    m.edtBL[3].Text = "2850";
    m.edtBL[4].Text = "0";     // hidden, above the roof level of two storeys
    ASSERT_TRUE(m.Ok()) << ScriptedDialogs().LastText();
    EXPECT_EQ(BuildDat(), kMagic + "91000\r\n2\r\n60000,300000,280000,0,0\r\n40000,290000,285000,270000,0,0\r\n"
                                   "240000,240000,230000,0,0\r\n1\r\n");
}

// The second argument of Begin is the mode. Mode 2 disables OK. Mode 1 locks the storey count, the
// module and the environment master but takes heights, and passes old and new levels to the
// services in hundredths: 2900 changed to 3000 arrives as 290000 and 300000.
TEST_F(BuildingInfoDialog, ModeOneLocksAndMovesTheModelModeTwoOnlyShows) {
    WriteBuildDat("91000\r\n2\r\n60000,300000,0,0,0\r\n40000,290000,280000,0,0,0\r\n240000,240000,0,0,0\r\n0\r\n");
    TBuildingInfoDialogModel view;
    view.Begin(false, 2, kName);
    EXPECT_FALSE(view.OkEnabled);
    EXPECT_FALSE(view.edtFloor.Enabled);

    TBuildingInfoDialogModel m;
    m.Begin(false, 1, kName);
    EXPECT_TRUE(m.OkEnabled);
    EXPECT_FALSE(m.edtFloor.Enabled);
    EXPECT_FALSE(m.cmbModule.Enabled);
    EXPECT_FALSE(m.cmbEnvMstr.Enabled);
    m.edtBL[2].Text = "3000";
    m.edtFL[2].Text = "3100";
    ASSERT_TRUE(m.Ok());
    // Ends the test when the service was not called, because the recorded arrays would then hold
    // nothing but zeros.
    ASSERT_EQ(fServices.LevelCalls, 1);
    EXPECT_EQ(fServices.OldBL[2], 290000);
    EXPECT_EQ(fServices.NewBL[2], 300000);
    EXPECT_EQ(fServices.OldFL[2], 300000);
    EXPECT_EQ(fServices.NewFL[2], 310000);
}

// A new project confirmed with 構造計算 left empty is refused with the
// reason, the route list named, and nothing written; with a kind it is saved.
TEST_F(BuildingInfoDialog, ANewProjectWithoutACalculationKindIsToldOneIsNeeded) {
    ScriptedDialogs().Reset();
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    // Floors is left out on purpose at this point, since it would choose a route and the refusal
    // would not come.
    Heights(m, {"400", "2900", "2800"});
    ASSERT_FALSE(m.Calc.KeisanRute.Selected());
    EXPECT_FALSE(m.Ok());
    // The whole list of messages is compared, so a second message would fail the test too.
    EXPECT_EQ(ScriptedDialogs().Texts(), std::vector<std::string>{TCalcPageModel::cNoCalcKindMessage});
    EXPECT_EQ(m.MissingControl, "cmbKeisan_KeisanRute");
    EXPECT_FALSE(Exists("DataWork.ini"));
    EXPECT_FALSE(Exists("BUILD.DAT"));
    // The same model is used again: after a refusal the user must be able to make the choice and
    // confirm without reopening the dialog.
    Floors(m, 2);
    ASSERT_TRUE(m.Ok()) << ScriptedDialogs().LastText();
    TDataWorkFile w;
    w.Read(Folder());
    EXPECT_EQ(w.Kouzou.KeisanRoute, 1);
}

TEST_F(BuildingInfoDialog, WorkCopyGetsDataWorkButNotBuildDat) {
    // The fixture makes the project folder alone, so the work folder is made here.
    const std::string work = gTmpPath + kName;
    TDialogTestFolders::MakeDir(work);
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    Floors(m, 2);
    Heights(m, {"400", "2900", "2800"});
    m.JointBaseRadio = 2;
    ASSERT_TRUE(m.Ok()) << ScriptedDialogs().LastText();
    TDataWorkFile w;
    w.Read(work);
    EXPECT_EQ(w.JointReference, 2);
    EXPECT_TRUE(TDialogTestFolders::Exists(work + "/DataWork.ini"));
    // DataWork.ini goes to both places, while BUILD.DAT belongs to the project folder alone.
    EXPECT_FALSE(TDialogTestFolders::Exists(work + "/BUILD.DAT"));
}

// A folder bearing the file's name makes the write fail without any change of permissions. The
// rows also fix the order of writing: when DataWork.ini or its work copy fails, BUILD.DAT must not
// have been written.
TEST_F(BuildingInfoDialog, FailedWritesAreReportedAndTheDialogStaysOpen) {
    struct Case {
        const char* what;
        std::string blocked;  // a folder where the file should be
        std::string message;
        bool buildDatWritten;
    } cases[] = {
        {"DataWork.ini", Folder() + "/DataWork.ini", "DataWork.ini を保存できませんでした", false},
        {"work copy DataWork.ini", gTmpPath + kName + "/DataWork.ini", "作業フォルダの DataWork.ini", false},
        {"BUILD.DAT", Folder() + "/BUILD.DAT", "BUILD.DAT を保存できませんでした", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs().Reset();
        TDialogTestFolders::MakeDir(c.blocked);
        TBuildingInfoDialogModel m;
        m.Begin(true, 0, kName);
        Floors(m, 2);
        Heights(m, {"400", "2900", "2800"});
        EXPECT_FALSE(m.Ok());
        // Ends the test unless there is exactly one message, because the first record is used
        // below.
        ASSERT_EQ(ScriptedDialogs().Count(), 1);
        EXPECT_NE(ScriptedDialogs().LastText().find(c.message), std::string::npos) << ScriptedDialogs().LastText();
        EXPECT_EQ(ScriptedDialogs().Records()[0].request.type, mtError);
        // Asks for a file and not for mere existence, as in the last row a folder of that name is
        // there.
        EXPECT_FALSE(TDialogTestFolders::IsFile(Folder() + "/BUILD.DAT"));
        // Frees the name again, so that the next row is blocked in one place only.
        TDialogTestFolders::Remove(c.blocked);
    }
}

TEST_F(BuildingInfoDialog, CalculationValuesAreCheckedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*change)(TCalcPageModel&);
        std::string message;  // start of the last message; "" = accepted
    } cases[] = {
        {"all chosen", [](TCalcPageModel&) {}, ""},
        {"a master missing", [](TCalcPageModel& c) { c.Code("cmbKeisan_FlplF").ItemIndex = -1; },
         "構造計算用マスターが選択されていません"},
        {"a loss cell not a whole number", [](TCalcPageModel& c) { c.Loss[0].Cells[0] = "12.5"; },
         "構造計算の数値が正しくありません"},
        {"an integer field not a number", [](TCalcPageModel& c) { c.KyoTaife.Text = "5万"; },
         "構造計算の数値が正しくありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs().Reset();
        // DataWork.ini is removed here and BUILD.DAT at the end of the row, so each row begins as
        // a new project.
        TDialogTestFolders::Remove(Folder() + "/DataWork.ini");
        TBuildingInfoDialogModel m;
        m.Begin(true, 0, kName);
        Floors(m, 2);
        Heights(m, {"400", "2900", "2800"});
        // Comes after Floors has made valid choices, which leaves this change as the one thing
        // that can be refused.
        c.change(m.Calc);
        EXPECT_EQ(m.Ok(), c.message.empty());
        // rfind with position 0 tests the beginning of the text alone. An empty message matches
        // there whatever the text is.
        EXPECT_EQ(ScriptedDialogs().LastText().rfind(c.message, 0), 0u) << ScriptedDialogs().LastText();
        EXPECT_EQ(Exists("DataWork.ini"), c.message.empty());
        EXPECT_EQ(Exists("BUILD.DAT"), c.message.empty());
        if (c.message.empty()) {
            TDataWorkFile w;
            w.Read(Folder());
            EXPECT_EQ(w.Kouzou.KeisanRoute, 1);
            EXPECT_NE(w.Kouzou.FloorFloor, -1);
        }
        TDialogTestFolders::Remove(Folder() + "/BUILD.DAT");
    }
}

// A new project on route 1 with the roofing master empty: OK refuses, opens
// the calculation master editor on its page, and the row saved there is
// offered; the next OK writes the project.
TEST_F(BuildingInfoDialog, EmptyRoofingMasterIsFilledFromTheRefusal) {
    // Takes out the roofing row that SetUp added and leaves the other masters filled, so this is
    // the one list without a choice.
    gMastRosuFuki->Clear();
    std::vector<int> pages;
    // Replaces the editor window: it notes which page was asked for and saves a row, as a user
    // would before closing it.
    SetCalcMasterEditor([&pages](int Page) {
        pages.push_back(Page);
        TMastGeneral r;
        r.SetName("瓦葺き");
        gMastRosuFuki->Append(r);
        return true;
    });
    ScriptedDialogs().Reset();
    // The answer to the question whether to open the editor has to be queued before OK asks it.
    ScriptedDialogs().QueueAnswer(mrYes);
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    Floors(m, 2);
    Heights(m, {"400", "2900", "2800"});
    EXPECT_FALSE(m.Ok());
    // The lambda refers to the local vector pages, so it is taken out before the test can end.
    SetCalcMasterEditor(nullptr);
    EXPECT_EQ(pages, std::vector<int>{39});
    EXPECT_EQ(m.MissingControl, "cmbKeisan_RosuF");
    EXPECT_FALSE(Exists("DataWork.ini"));
    TComboValues& roofing = m.Calc.Code("cmbKeisan_RosuF");
    // The saved row must appear in the open dialog's list without a new Begin; the index set next
    // relies on it.
    ASSERT_EQ(roofing.Items.size(), 1u);
    roofing.ItemIndex = 0;
    ScriptedDialogs().Reset();
    EXPECT_TRUE(m.Ok()) << ScriptedDialogs().LastText();
    TDataWorkFile w;
    w.Read(Folder());
    // The file stores the row's code, so the expected value is taken from the list and not written
    // out.
    EXPECT_EQ(w.Kouzou.RoofingMaterial, gMastRosuFuki->Get(0)->Code);
}

TEST_F(BuildingInfoDialog, WithoutProjectServicesModeOneRefusesBeforeWriting) {
    // Mode 1 needs the services to move the levels. Without them OK has to refuse before the first
    // write, or the files would give heights the model does not have.
    SetBuildingInfoServices(nullptr);
    TBuildingInfoDialogModel m;
    m.Begin(false, 1, kName);
    Heights(m, {"400", "2900", "2800"});
    EXPECT_FALSE(m.Ok());
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_FALSE(Exists("DataWork.ini"));
    EXPECT_FALSE(Exists("BUILD.DAT"));
}

TEST_F(BuildingInfoDialog, ModuleListModuleBoxAndStoreyCaptions) {
    TBuildingInfoDialogModel fresh;
    fresh.Begin(true, 0, kName);
    std::vector<std::string> list;
    for (const auto& [text, obj] : fresh.cmbModule.Items) list.push_back(text);
    // With no institute file written yet the list holds these two modules.
    EXPECT_EQ(list, (std::vector<std::string>{"910", "1000"}));

    // The three sections give 955, 910 and 955.5. The list then has 955 between the standard
    // values, 910 once although it is given again, and no entry for 955.5.
    TDialogTestFolders::Write(gEnviDir + "/_BuildInstitute.ini",
                              "[設定]\r\n数=3\r\n名称1=A\r\n名称2=B\r\n名称3=C\r\n[A]\r\nモジュール=955\r\n"
                              "[B]\r\nモジュール=910\r\n[C]\r\nモジュール=955.5\r\n");
    TBuildingInfoDialogModel m;
    m.Begin(true, 0, kName);
    list.clear();
    for (const auto& [text, obj] : m.cmbModule.Items) list.push_back(text);
    EXPECT_EQ(list, (std::vector<std::string>{"910", "955", "1000"}));

    // Enter and exit work as a pair: a text that is no number gives way on exit to the one that
    // stood there on entry, here 910, while 955 is kept.
    m.ModuleEnter();
    m.cmbModule.EditText = "abc";
    m.ModuleExit();
    EXPECT_EQ(m.cmbModule.EditText, "910");
    m.ModuleEnter();
    m.cmbModule.EditText = "955";
    m.ModuleExit();
    EXPECT_EQ(m.cmbModule.EditText, "955");

    struct Captions {
        int n;
        std::vector<std::string> bl;  // lblBL[2..6]
    } captions[] = {
        {1, {"R階梁天", "", "", "", ""}},
        {3, {"2階梁天", "3階梁天", "R階梁天", "", ""}},
        {5, {"2階梁天", "3階梁天", "4階梁天", "5階梁天", "R階梁天"}},
    };
    // One dialog goes through 1, 3 and 5 storeys, so captions and visibility have to follow each
    // change and not just the opening.
    for (const Captions& c : captions) {
        m.SetFloorText(std::to_string(c.n));
        for (size_t i = 2; i <= 6; ++i) {
            EXPECT_EQ(m.lblBL[i], c.bl[i - 2]) << c.n << " " << i;
            // n storeys have n + 1 beam tops including the sill: with 3 storeys edits 2 to 4 are
            // visible and 5 and 6 are not.
            EXPECT_EQ(m.edtBL[i].Visible, static_cast<int>(i) <= c.n + 1);
        }
        for (size_t i = 1; i <= 5; ++i) {
            EXPECT_EQ(m.edtFL[i].Visible, static_cast<int>(i) <= c.n);
            // One picture is visible at a time, the one for the current storey count.
            EXPECT_EQ(m.imgVisible[i], static_cast<int>(i) == c.n);
        }
    }
    // A count above the range is brought down to the limit of 5 and not refused.
    m.SetFloorText("9");
    EXPECT_EQ(m.spnFloor, 5);
    EXPECT_FALSE(TBuildingInfoDialogModel::HeightKeyAllowed('a'));
    EXPECT_TRUE(TBuildingInfoDialogModel::HeightKeyAllowed('.'));
}

TEST_F(BuildingInfoDialog, BrokenBuildDatIsReportedWithTheDialogsText) {
    // The third line gives one floor level where five are due, and the lines for beam tops,
    // ceilings and corner are absent.
    WriteBuildDat("91000\r\n2\r\n60000\r\n");
    TBuildingInfoDialogModel m;
    m.Begin(false, 0, kName);
    const std::string text = ScriptedDialogs().LastText();
    // The fixed beginning and the file name are tested separately, because the folder between them
    // depends on where the test runs.
    EXPECT_TRUE(text.starts_with("建物情報ファイルが開けません\n")) << text;
    EXPECT_NE(text.find("/BUILD.DAT"), std::string::npos) << text;
    EXPECT_EQ(m.spnFloor, 2);
}

}  // namespace
