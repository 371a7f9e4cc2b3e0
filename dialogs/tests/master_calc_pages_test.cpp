// The calculation and hardware-strength pages of the master editor and the
// handlers of its maker, class and deflection-limit controls, worked on
// copies of the shipped masters.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_editor_model.h"
#include "dialogs/master_page_formats.h"
#include "dialogs/master_sub_dialogs_model.h"
#include "dialogs/metal_strength_pages.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "tests/support/scoped_global.h"

namespace fs = std::filesystem;

namespace {

// Only read from; the tests write to copies in the scratch folder.
const fs::path kMaster = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master";

// Gives each test its own master folders and freshly loaded program-wide lists. A test normally
// makes one editor model through Model(), acts on it, and looks at the lists or at the files after
// Save.
class MasterCalcPages : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path root(fScratch.Dir());
        // Moji and Metal get no shipped files, so text classes and hardware start empty and a test
        // knows exactly what is there.
        for (const char* sub : {"QMT", "Open", "Moji", "Metal"}) fs::create_directories(root / sub);
        for (const auto& e : fs::directory_iterator(kMaster / "QMT")) fs::copy_file(e.path(), root / "QMT" / e.path().filename());
        for (const auto& e : fs::directory_iterator(kMaster / "Open")) fs::copy_file(e.path(), root / "Open" / e.path().filename());
        // The three paths have to point at the copies before the lists are loaded below, and they
        // stay so for the saves. They are put back when the members are destroyed.
        fMastDir.emplace(gMastDir, fScratch.Dir());
        fZaiDir.emplace(gMastZaiDir, fScratch.Dir() + "/QMT");
        fMetal.emplace(gMetalPath, fScratch.Dir() + "/Metal");
        // Placement 8 lets hardware be added, inserted and deleted; the test with placement 7
        // shows the other case.
        Write("Metal/MetalMaker.ini", "[会社]\r\n配置=8\r\n");
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastTawami->LoadFromFolder(gMastZaiDir);
        for (TList_MastGeneral* l : {gMastBaiWallMen.get(), gMastEtcKajyu.get(), gMastTekin.get(), gMastConku.get(),
                                     gMastKiso.get(), gMastAnkBoltHiki.get()})
            l->LoadFromFolder(gMastZaiDir);
        // One column hardware name "CH-1" of kind 1, no beam hardware yet.
        TMastGeneral name;
        name.Name = "CH-1";
        // Ints[1] is the kind of the name: 1 for column hardware, 0 for beam hardware.
        name.Ints[1] = 1;
        gMastMetal->Append(name);
    }
    void TearDown() override {
        // The model goes before the lists it was made from.
        fModel.reset();
        FreeMasterLists();
    }
    // The model is made on the first call, so Mode counts only then; a later call returns the same
    // model whatever it passes.
    TMasterEditorModel& Model(int Mode) {
        if (!fModel) fModel = std::make_unique<TMasterEditorModel>(Mode);
        return *fModel;
    }
    // Names are converted for the file system here, so tests can pass Japanese file names as plain
    // text.
    fs::path On(const std::string& relative) { return fs::path(PathToUtf8(fScratch.Dir() + "/" + relative)); }
    void Write(const std::string& relative, const std::string& bytes) {
        // Binary, so the line ends written are exactly those given.
        std::ofstream(On(relative), std::ios::binary) << bytes;
    }
    // Panel values of a page with some fields' texts replaced.
    static std::vector<TFieldValue> Panel(const std::vector<TPanelField>& Fields, std::vector<TFieldValue> Values,
                                          const std::vector<std::pair<std::string, std::string>>& Texts) {
        // A control name that matches no field is passed over silently, so a misspelt name leaves
        // the old text and the test runs on with it.
        for (const auto& [control, text] : Texts)
            for (size_t k = 0; k < Fields.size(); ++k)
                if (Fields[k].Control == control) Values[k].Text = text;
        return Values;
    }
    // A complete beam hardware entry made from an empty record. N goes into the exponent field
    // 階乗指数n, the one with the limit; the other values are fixed, so two panels differ only by name
    // and exponent.
    static std::vector<TFieldValue> BeamPanel(const std::string& Name, const std::string& N) {
        const auto& f = MetalPanelFields(27);
        return Panel(f, ShowMetalRecord(27, TMetalData()),
                     {{"edtBeamMetal_Name", Name}, {"edtBeamMetal_Spara0", "B"}, {"edtBeamMetal_param1", "1000"},
                      {"edtBeamMetal_param2", "2000"}, {"edtBeamMetal_param3", "300"}, {"edtBeamMetal_param4", "600"},
                      {"edtBeamMetal_param5", "5000"}, {"edtBeamMetal_param7", N}, {"edtBeamMetal_param6", "1.5"}});
    }

    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fMastDir, fZaiDir, fMetal;
    std::unique_ptr<TMasterEditorModel> fModel;
};

}  // namespace

// Worked from the wall-rating limits: the reduction factor at most 1.0, the
// two line widths at least 1; each failing field adds its own line.
TEST_F(MasterCalcPages, WallRatingPanelLimits) {
    TMasterEditorModel& m = Model(1);
    const auto lookups = m.Lookups();
    // A copy of a shipped row, so each case changes just the three limited fields of an otherwise
    // valid record.
    TMastGeneral shipped = *m.GeneralList(29)->Get(0);
    const auto& fields = PanelFields(29);
    struct Case { const char* kei; const char* ceil; const char* beam; std::string lines; int focus; };
    const Case cases[] = {
        {"1.0", "1", "1", "", -1},
        {"1.00001", "1", "1", "\n[釘配列の低減係数]は0～1.0の間で値を指示", 0},
        {"1.0", "0", "1", "\n[線幅(天井)]は1以上で値を指示", 1},
        {"0.5", "1", "0", "\n[線幅(梁)]は1以上で値を指示", 2},
    };
    for (const Case& c : cases) {
        auto values = Panel(fields, ShowGeneralRecord(29, shipped, lookups),
                            {{"edtBaiWall_Kei", c.kei}, {"edtBaiWall_LinWCeil", c.ceil}, {"edtBaiWall_LinWBeam", c.beam}});
        TMastGeneral rec;
        // Reading the panel accepts values outside the limits; RunGeneralAction is what checks
        // them.
        ASSERT_TRUE(ReadGeneralRecord(29, values, lookups, rec));
        const TMasterActionResult r = m.RunGeneralAction(29, maChange, 0, &rec);
        EXPECT_EQ(r.Message, c.lines.empty() ? "" : "入力制限エラー" + c.lines) << c.kei << " " << c.ceil;
        // The position of the field to return to within the page, or -1 when nothing is wrong.
        EXPECT_EQ(r.FocusField, c.focus);
        // A refused change must leave the row as it was, so the next case starts from the same
        // master.
        EXPECT_EQ(r.Changed, c.lines.empty());
    }
}

TEST_F(MasterCalcPages, CalculationRowsShowTheirTables) {
    TMasterEditorModel& m = Model(1);
    const auto lookups = m.Lookups();
    TMastGeneral load;
    load.Code = 5;
    load.Name = "梁";
    load.Ints[0] = 600;
    load.Ints[1] = 7;  // beyond the combo's parts, still named in the list
    // The list names the part from a longer table than the combo offers, so 7 still shows a name.
    EXPECT_EQ(FormatGeneralRow(23, load, lookups), (std::vector<std::string>{"5", "梁", "600", "床ばり"}));
    TMastGeneral bar;
    bar.Code = 1;
    bar.Name = "D13";
    bar.Ints = {127, 5, 40};  // page 36: i1 bar kind 5 shows empty, i2 perimeter
    const auto cells = FormatGeneralRow(36, bar, lookups);
    // A row has one cell more than the page has columns listed. The cells do not follow the order
    // of Ints: the kind from Ints[1] comes before the perimeter from Ints[0].
    ASSERT_EQ(cells.size(), GeneralColumns(36).size() + 1);
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[3], "127");
    EXPECT_EQ(cells[4], "40");
    // Footing offset: three buttons for -1, 0 and +1, read back.
    TMastGeneral footing;
    footing.Code = 3;
    footing.Name = "F1";
    footing.Ints[1] = -1;
    footing.Ints[3] = -1;  // no rebar chosen
    auto values = ShowGeneralRecord(42, footing, lookups);
    TMastGeneral back;
    ASSERT_TRUE(ReadGeneralRecord(42, values, lookups, back));
    // Both -1 values have to survive showing and reading: one is an offset picked by a button, the
    // other means that nothing is chosen, and neither may turn into 0.
    EXPECT_EQ(back.Ints[1], -1);
    EXPECT_EQ(back.Ints[3], -1);
    EXPECT_EQ(FormatGeneralRow(42, footing, lookups)[6], "-");
}

TEST_F(MasterCalcPages, FieldsCorrectedWhenLeft) {
    const auto& kiso = PanelFields(42);
    // Finds a field by its control name. A missing one is reported as a failure and the first
    // field is returned, so the remaining cases still run.
    auto field = [&](const char* control) {
        for (const auto& f : kiso)
            if (f.Control == control) return f;
        ADD_FAILURE() << control;
        return kiso[0];
    };
    struct Case { const char* control; const char* text; const char* kept; };
    const Case cases[] = {
        {"edtKiso_TanbuSu", "6", "5"}, {"edtKiso_CyuoSu", "12", "5"}, {"edtKiso_TanbuSu", "5", "5"},
        {"edtKiso_TanbuSu", "3", "3"}, {"edtKiso_Name", "6", "6"},
    };
    // The two count fields stop at 5, so 6 and 12 both become 5 while 5 and 3 stay. The name field
    // keeps its "6", so the limit depends on the field and not on the text looking like a number.
    for (const Case& c : cases) EXPECT_EQ(FieldTextOnExit(42, field(c.control), c.text), c.kept) << c.control;
    // Anything below 1, including an empty field, becomes 1; larger values stay as typed, with
    // their fraction.
    for (auto [text, kept] : {std::pair{"0", "1"}, {"-3", "1"}, {"", "1"}, {"250", "250"}, {"1.25", "1.25"}})
        EXPECT_EQ(TawamiFieldOnExit(text), kept) << text;
}

// 階乗指数n at least 1; 0.99 is below although it is no whole number.
TEST_F(MasterCalcPages, HardwareStrengthLimitAndNameRows) {
    TMasterEditorModel& m = Model(1);
    const int placement = GetMetalMakerPlacement();
    ASSERT_EQ(placement, 8);
    // Index -1 means that no row is selected; an addition needs none.
    TMasterActionResult r = m.RunMetalAction(27, maAdd, -1, BeamPanel("CH-1", "0.99"), placement);
    EXPECT_EQ(r.Message, "入力制限エラー\n[階乗指数n]は1以上で値を指示");
    // The exponent's position among the panel fields, which is not the number in its control name.
    EXPECT_EQ(r.FocusField, 8);
    EXPECT_EQ(m.MetalList(27)->Count(), 0);

    // The first beam hardware, named like a column hardware.
    r = m.RunMetalAction(27, maAdd, -1, BeamPanel("CH-1", "1"), placement);
    EXPECT_EQ(r.Message, "");
    ASSERT_EQ(m.MetalList(27)->Count(), 1);
    const TMetalData& beam = *m.MetalList(27)->Get(0);
    // Each hardware row carries its own code plus 1000 as a second number. Column hardware follows
    // the same rule in another slot, Ints[10].
    EXPECT_EQ(beam.Ints[12], beam.Code + 1000);
    EXPECT_EQ(beam.Ints[1], 1);
    TList_MastGeneral& names = m.MetalNames();
    // The existing "CH-1" is column hardware, so the beam does not share it: a second name row
    // with the same text and kind 0 is added.
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Get(1)->Name, "CH-1");
    EXPECT_EQ(names.Get(1)->Ints[1], 0);
    // The hardware refers to its name by the name row's code, not by its position in the list.
    EXPECT_EQ(beam.Ints[0], names.Get(1)->Code);
    EXPECT_EQ(FormatMetalRow(27, beam),
              (std::vector<std::string>{IntToStr(beam.Code), "CH-1", "B", "1000", "2000", "300", "600", "", "5000", "1",
                                        "1.5"}));

    // A second beam hardware whose name row exists as kind 0 reuses it.
    TMastGeneral beamName;
    beamName.Name = "BH-2";
    names.Append(beamName);
    r = m.RunMetalAction(27, maAdd, -1, BeamPanel("BH-2", "2"), placement);
    // One row more from the test itself and none from the addition, because a name of the right
    // kind was already there.
    EXPECT_EQ(names.Count(), 3);
    EXPECT_EQ(m.MetalList(27)->Get(1)->Ints[0], names.Get(2)->Code);
    // The same name again is a duplicate.
    r = m.RunMetalAction(27, maAdd, -1, BeamPanel("BH-2", "2"), placement);
    // The check comes before anything is added, so both lists keep their length.
    EXPECT_EQ(r.Message, "同じマスターが登録されています。");
    EXPECT_EQ(m.MetalList(27)->Count(), 2);
}

TEST_F(MasterCalcPages, MakerThatDoesNotPlaceOffersOnlyChange) {
    TMasterEditorModel& m = Model(1);
    // One row is added under placement 8 first, so that the insert, delete and change below have a
    // row to work on.
    ASSERT_EQ(m.RunMetalAction(27, maAdd, -1, BeamPanel("BH", "1"), 8).Message, "");
    // Placement 7 is passed straight to the action, which decides by this argument and not by the
    // maker file, where 8 still stands.
    for (int action : {maAdd, maInsert, maDelete})
        EXPECT_FALSE(m.RunMetalAction(27, action, 0, BeamPanel("BH2", "1"), 7).Changed) << action;
    EXPECT_EQ(m.MetalList(27)->Count(), 1);
    EXPECT_TRUE(m.RunMetalAction(27, maChange, 0, BeamPanel("BH", "3"), 7).Changed);
    // The exponent is kept in Ints2[6].
    EXPECT_EQ(m.MetalList(27)->Get(0)->Ints2[6], 3);
}

TEST_F(MasterCalcPages, ModeOneSaveWritesTheMetalMakerFiles) {
    TMasterEditorModel& m = Model(1);
    // Page 28 is the column hardware page, the counterpart of page 27 for beams.
    ASSERT_EQ(m.RunMetalAction(28, maAdd, -1,
                               Panel(MetalPanelFields(28), ShowMetalRecord(28, TMetalData()),
                                     {{"edtColmMetal_Name", "HD"}, {"edtColmMetal_Spara0", "H"},
                                      {"edtColmMetal_param1", "100"}, {"edtColmMetal_param2", "200"},
                                      {"edtColmMetal_param4", "1"}, {"edtColmMetal_param3", "1"}}),
                               8)
                  .Message,
              "");
    std::string error;
    ASSERT_TRUE(m.Save(error)) << error;
    // Read back from the disk into a separate list, so the check covers the file and not the
    // editor's own data.
    TList_MetalData back("\\MastColmMetal.CSV");
    back.LoadFromFolder(gMetalPath);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->Name, "HD");
    EXPECT_EQ(back.Get(0)->Ints[10], back.Get(0)->Code + 1000);
    // The save also renews the program-wide list, so the rest of the program sees the new hardware
    // without loading it again.
    EXPECT_EQ(gMastColmMetal->Count(), 1);
    // The name rows are saved along with the hardware that refers to them by code.
    EXPECT_TRUE(fs::exists(On("Metal/MastMetal.CSV")));
    // Nothing of the save's own working entry stays behind once it has succeeded.
    EXPECT_FALSE(fs::exists(On("Metal/.nuperaku-save")));
}

TEST_F(MasterCalcPages, NewMakerAndClassNamesStayInsideTheirFolder) {
    TMasterEditorModel& m = Model(0);
    std::string message;
    const int makers = static_cast<int>(m.OpeningMakers().size());
    // Each of these would leave the folder, be hidden, hold a separator or control character, or,
    // like the last, be the first byte of a two-byte CP932 character without its second.
    for (const char* bad : {"../x", "..", ".hidden", "a\\b", "a/b", "tab\tname", "\x83"})
        EXPECT_FALSE(m.AddOpeningMaker(bad, message)) << bad;
    EXPECT_EQ(static_cast<int>(m.OpeningMakers().size()), makers);
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(m.AddOpeningMaker("", message));
    // An empty name is refused without a message, and the text left by the refusal before it is
    // cleared.
    EXPECT_EQ(message, "");
    ASSERT_GE(makers, 1);
    EXPECT_FALSE(m.AddOpeningMaker(m.OpeningMakers()[0], message));
    EXPECT_EQ(message, "同じ会社名があります。");
    // ソ ends in the byte of a backslash: one character, not a separator.
    EXPECT_TRUE(m.AddOpeningMaker("ソニー", message)) << message;
    // The new maker is appended and becomes the chosen one: its index equals the old count.
    EXPECT_EQ(m.OpeningMaker(), makers);
    EXPECT_TRUE(m.AddTextClass("挨拶", message));
    EXPECT_FALSE(m.AddTextClass("挨拶", message));
    EXPECT_EQ(message, "同じ分類名があります。");
    EXPECT_FALSE(m.AddTextClass("../../x", message));
    EXPECT_FALSE(m.AddOpeningGroup(m.OpeningGroups().Count() ? m.OpeningGroups().Get(0)->Name : "g", message) &&
                 m.OpeningGroups().Count() == 0);
    std::string error;
    ASSERT_TRUE(m.Save(error)) << error;
    // A maker and a class each become a file named after them, but only when Save runs.
    EXPECT_TRUE(fs::exists(On("Open/ソニー.CSV")));
    EXPECT_TRUE(fs::exists(On("Moji/挨拶.CSV")));
    EXPECT_FALSE(fs::exists(On("x.CSV")));
    EXPECT_FALSE(fs::exists(On("../x.CSV")));
}

TEST_F(MasterCalcPages, DeletedClassGoesOnlyAfterTheSave) {
    Write("Moji/挨拶.CSV", "10003\r\n0\r\n");
    Write("Moji/季節.txt", "");
    Write("Moji/other.bin", "keep");
    {
        TMasterEditorModel m(0);
        // All three files count as classes whatever their extension, 挨拶, 季節 and other.
        ASSERT_EQ(m.TextClasses().size(), 3u);
        // The class is looked up by name because the order of the list is not assumed.
        // ChooseTextClass is needed first, since DeleteTextClass takes no argument and works on
        // the chosen class.
        for (int i = 0; i < 3; ++i)
            if (m.TextClasses()[static_cast<size_t>(i)] == "季節") m.ChooseTextClass(i);
        m.DeleteTextClass();
        EXPECT_EQ(m.TextClasses().size(), 2u);
        EXPECT_TRUE(fs::exists(On("Moji/季節.txt")));  // nothing goes before the save
        std::string error;
        ASSERT_TRUE(m.Save(error)) << error;
    }
    EXPECT_FALSE(fs::exists(On("Moji/季節.txt")));
    EXPECT_TRUE(fs::exists(On("Moji/挨拶.CSV")));
    // Saving writes each remaining class as a CSV file, so the one read from other.bin now has one
    // too.
    EXPECT_TRUE(fs::exists(On("Moji/other.CSV")));
}

TEST_F(MasterCalcPages, DeflectionSetsAddedAndRenamed) {
    TMasterEditorModel& m = Model(0);
    TList_MastTawami& sets = m.TawamiSets();
    const int count = sets.Count();
    TMastTawami panel;
    // Only the first part is filled in; its first ratio, 300, later shows whether the set was
    // overwritten.
    panel.Parts[0].SpanRatio = {300, 250, 300};
    std::string message;
    EXPECT_FALSE(m.AddTawamiSet("", panel, nullptr, message));
    EXPECT_EQ(message, "名称を指定してください");
    ASSERT_TRUE(m.AddTawamiSet("厳しめ", panel, nullptr, message));
    ASSERT_EQ(sets.Count(), count + 1);
    const Integer code = sets.Get(count)->Code;
    // Current holds the code of the set and not its index, so it is compared with the added row's
    // code.
    EXPECT_EQ(sets.Current, code);
    // Same name, answered No: nothing changes.
    TMastTawami other;
    other.Parts[0].SpanRatio = {100, 100, 100};
    // The callback is asked only when the name is already taken. The calls with a new or an empty
    // name can therefore pass nullptr.
    EXPECT_FALSE(m.AddTawamiSet("厳しめ", other, [] { return false; }, message));
    EXPECT_EQ(sets.Get(count)->Parts[0].SpanRatio[0], 300);
    EXPECT_TRUE(m.AddTawamiSet("厳しめ", other, [] { return true; }, message));
    EXPECT_EQ(sets.Get(count)->Parts[0].SpanRatio[0], 100);
    // After Yes the existing set is overwritten in its place, so the ratio goes from 300 to 100
    // while the count stays.
    EXPECT_EQ(sets.Count(), count + 1);
    // Renames the current set, which is still the one added above.
    EXPECT_TRUE(m.RenameTawamiSet("普通"));
    EXPECT_EQ(sets.Get(count)->Name, "普通");
}

TEST_F(MasterCalcPages, AnchorShearDuplicatesAndADeletedRebar) {
    TMasterEditorModel& m = Model(1);
    TMastGeneral shear;
    shear.Ints = {0, 0, 5000};  // species 0, anchor 0, capacity
    ASSERT_TRUE(m.RunGeneralAction(35, maAdd, -1, &shear).Changed);
    TMastGeneral other = shear;
    other.Ints[2] = 6000;
    // Species and anchor are the same, but the capacity counts in the comparison too: 6000 beside
    // 5000 is a new row, and only the exact repeat of 5000 is refused.
    EXPECT_TRUE(m.RunGeneralAction(35, maAdd, -1, &other).Changed);
    EXPECT_EQ(m.RunGeneralAction(35, maAdd, -1, &shear).Message, "同じマスターが登録されています。");

    // A footing naming a rebar keeps its row when the rebar goes, with an empty name.
    TList_MastGeneral& rebars = *m.GeneralList(36);
    TMastGeneral bar;
    bar.Name = "D16";
    ASSERT_TRUE(m.RunGeneralAction(36, maAdd, -1, &bar).Changed);
    // The code is taken from the last row because additions go to the end. The footing stores this
    // code, so it does not depend on the rebar's position.
    const Integer code = rebars.Get(rebars.Count() - 1)->Code;
    TMastGeneral footing;
    footing.Name = "F-test";
    footing.Ints[3] = code;
    ASSERT_TRUE(m.RunGeneralAction(42, maAdd, -1, &footing).Changed);
    TList_MastGeneral& footings = *m.GeneralList(42);
    EXPECT_EQ(FormatGeneralRow(42, *footings.Get(footings.Count() - 1), m.Lookups())[13], "D16");
    // A deletion needs only the row index, so no record is passed.
    EXPECT_TRUE(m.RunGeneralAction(36, maDelete, rebars.Count() - 1, nullptr).Changed);
    // The lookups are fetched again after the deletion. The footing still holds the old code,
    // which now finds no rebar and shows an empty cell.
    EXPECT_EQ(FormatGeneralRow(42, *footings.Get(footings.Count() - 1), m.Lookups())[13], "");
}
