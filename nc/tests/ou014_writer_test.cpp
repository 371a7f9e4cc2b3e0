/*
 * Checks the OU014 writer from its number texts and hole grouping up to the finished job file. A
 * run goes in a fixed order: PrepareNcOutput reads KakoSet.ini, asks the settings dialog and
 * starts the job file in the work folder; a collect step adds a member line and its records;
 * WriteNcFiles copies the file to the output folder. The fixture gives each test private folders,
 * its own catalogues and a scripted dialog, and most tests compare exact record lines. Lengths go
 * in as hundredths of a millimetre and come out in millimetres.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU014/ou014_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "nc/tests/kako_builder.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

using nc_ou014::THoleEntry;
using nc_ou014::TKakoSet;
using nc_ou014::TKuretecCut;
using nc_ou014::TOU014Writer;

namespace {

// Stands in for the dialog: by default what its close box gives (the
// project name and the job number of the 邸コード, options as loaded).
class TScriptedKakoDialog : public nc_ou014::IKakoSetDialog {
public:
    // Edit runs last, so a test can override the project name and job number as well as the
    // options.
    void Execute(TKakoSet& S, const std::string& ProjectName, const std::string& HouseCode) override {
        ++Shown;
        S.KojiMei = ProjectName;
        S.KojiBango = nc_ou014::JobNumberOfHouseCode(HouseCode);
        if (Edit) Edit(S);
    }
    int Shown = 0;
    std::function<void(TKakoSet&)> Edit;
};

class OU014Writer : public ::testing::Test {
protected:
    // Builds what a run looks up: the folders, house code 7 (hence 00007.DAT), two material rows
    // and empty hardware catalogues. A test then adds just the hardware it needs, so a record can
    // be traced to the rows in that test.
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
        ForceDirectories(Master());
        SetHouseCode("7");
        gMastSet = std::make_unique<TMastSet>();
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?特一");
        AddMasterRow(gMastSet->GetSheet(0), 8, "ヒノキ");
        // The writer gets a plain pointer to the fixture's own dialog, which is why TearDown must
        // clear it before the fixture is destroyed.
        nc_ou014::SetKakoSetDialog(&dialog);
        set->MachineIni = std::make_unique<TMachineIni>(Master(), "丸仲Kuretec");
        // The list is emptied so that hardware fields come from the entries a test adds and not
        // from entries loaded with the machine settings.
        set->MachineIni->KanaList.Clear();
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        gMastColmMetal = std::make_unique<TList_MetalData>();
    }
    void TearDown() override {
        nc_ou014::SetKakoSetDialog(nullptr);
        gMastSet.reset();
        // Empty lists are put back instead of null, so code that runs after this fixture still
        // finds a catalogue object.
        gMastBeamMetal = std::make_unique<TList_MetalData>();
        gMastColmMetal = std::make_unique<TList_MetalData>();
    }
    void SetHouseCode(const std::string& Code) {
        TBuilder b;
        b.SetItem(9, Code);
        b.Save(Project());
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    std::string Master() const { return folder.Path() + "Master/"; }
    std::string Work() const { return Temp() + "~QMTHOUSE_NC/"; }
    std::string Out() const { return Temp() + "out/"; }

    // This runs as the initialiser of set, before SetUp, so it can use folder but none of the
    // directories SetUp makes. The joints file is given a lone comment line, so it exists without
    // holding an entry.
    std::unique_ptr<TNCSet> Settings() const {
        TStringList empty;
        empty.Add(";");
        empty.SaveToFile(folder.Path() + "joints.ini");
        auto s = std::make_unique<TNCSet>(folder.Path() + "Master", folder.Path() + "joints.ini",
                                          folder.Path() + "machine.ini");
        s->NcKind = 13;
        return s;
    }
    static void AddMetal(TList_MetalData& List, Integer Code, const std::string& Name,
                         std::initializer_list<std::pair<int, Integer>> Ints) {
        TMetalData m;
        m.SetCode(Code);
        m.SetName(Name);
        for (const auto& [i, v] : Ints) m.SetInt(i, v);
        List.AddCopy(m);
    }
    // With Kind 1, value 0 is the catalogue code of a fitting. The tests pass code 0 with another
    // Kind, such as 5, 27 or 48, for a joint that is no fitting.
    static TKanaRec Hardware(double Code, int Kind = 1) {
        TKanaRec j{};
        j.Code = static_cast<Byte>(Kind);
        j.Values.set(0, Code);
        return j;
    }
    static void SetFace(TMidJointRec& P, int Face, TKanaRec H) {
        // The face has to be marked as used as well as given its joint; the two are separate
        // fields of the record.
        P.FaceUsed.set(static_cast<size_t>(Face), 1);
        P.FaceJoint.set(static_cast<size_t>(Face), H);
    }
    // Takes millimetres and stores hundredths. Fields without a parameter here, such as
    // HardwareRef, Across2 and EndIndex, are set by the test afterwards, Across2 directly in
    // hundredths.
    static TKuretecCut Cut(int Kind, int SubKind, int Flags, double PosMm, double AcrossMm, double DepthMm = 0,
                           double OffsetMm = 0) {
        TKuretecCut c;
        c.Kind = Kind, c.SubKind = SubKind, c.Flags = Flags;
        c.Pos = PosMm * 100, c.Across = AcrossMm * 100, c.Depth = DepthMm * 100, c.Offset = OffsetMm * 100;
        return c;
    }
    // The record lines of one member, without the member line; FromRecord
    // collects the member through the writer's own collect step, which reads
    // the cut items from the machining record.
    std::vector<std::string> Lines(TKakoData& K, const std::vector<TKuretecCut>& Items = {},
                                   std::function<void(TOU014Writer&)> Before = {}, bool FromRecord = false) {
        TOU014Writer w(Model());
        w.PrepareNcOutput(*set);
        // Before runs after the prepare step, which loads the options from file and passes them
        // through the dialog; a setting changed earlier would be overwritten.
        if (Before) Before(w);
        if (FromRecord)
            w.CollectNcMembers(*set, false, env, K, nullptr);
        else
            w.CollectMember(*set, K, Items);
        std::string path = Out();
        w.WriteNcFiles(*set, path, 1);
        TStringList all;
        all.SetText(LoadFileBytes(Work() + "00007.DAT"));
        std::vector<std::string> out;
        for (int i = 2; i < all.Count(); ++i) out.push_back(all[i]);
        return out;
    }
    // Drops the leading print records. A column has three (name, owner, one grid name) and a
    // horizontal member four, since it prints the grid names of both ends.
    static std::vector<std::string> Without(const std::vector<std::string>& L, size_t Prints) {
        return std::vector<std::string>(L.begin() + static_cast<std::ptrdiff_t>(Prints), L.end());
    }

    // folder comes first because the members below build their paths from it, and set calls
    // Settings() while the fixture is still being constructed.
    TPrivateFolder folder{"nuperaku-ou014-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    TScopedGlobal<std::string> mastDir{gMastDir, Master()};
    TScopedGlobal<std::unique_ptr<TMetalMaker>> maker{gMetalMaker, nullptr};
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
    TScriptedKakoDialog dialog;
};

// ------------------------------------------------------- job file

TEST_F(OU014Writer, JobSevenNamesTheFileAndItsHeaderAndCarriesTheMemberLine) {
    // Kanagu 2 appears as the last field of the job header, which is 0 in the tests that leave the
    // option alone. It is not a member count: this run has one member.
    dialog.Edit = [](TKakoSet& S) { S.Kanagu = 2; };
    ForceDirectories(Work() + "old");  // a stale work folder goes
    TKakoBuilder b;
    b.MemberKind(1).Name("B1").Size(363999.6, 24000, 10500).MaterialCode(7);
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    EXPECT_EQ(dialog.Shown, 1);
    EXPECT_FALSE(DirectoryExists(Work() + "old"));
    w.CollectNcMembers(*set, false, env, b.Get(), nullptr);
    // 3639.996 mm is rounded before the line is built.
    EXPECT_EQ(b.Get().Length, 364000);
    std::string path = Out();
    w.WriteNcFiles(*set, path, 1);
    EXPECT_EQ(path, Out());
    const std::string text = LoadFileBytes(Work() + "00007.DAT");
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), "*00007,見本邸,2\r\n");
    EXPECT_NE(text.find("\r\n#B1,105.0,240.0,3640.0,スギ,1,2\r\n"), std::string::npos) << text;
    // The output file must be a byte for byte copy of the job file in the work folder.
    EXPECT_EQ(LoadFileBytes(Out() + "00007.DAT"), text);
}

// The last two fields are chosen by the member kind. For kind 0 the kind code decides between 4
// and 3, for kind 2 running along y gives 2 in the field before the last, and kind 11 leaves that
// field empty. A material code without a row leaves the name empty and does not stop the run.
TEST_F(OU014Writer, MemberLinesByKind) {
    struct Case {
        int Kind, KindCode;
        bool AlongY;
        int Material;
        std::string Line;
    } cases[] = {
        {0, 0, false, 8, "#M,105.0,105.0,2800.0,ヒノキ,2,4"},  // 通し柱
        {0, 1, false, 9, "#M,105.0,105.0,2800.0,,2,3"},        // no such material row
        {2, 0, true, 7, "#M,105.0,105.0,2800.0,スギ,2,1"},
        {4, 0, false, 7, "#M,105.0,105.0,2800.0,スギ,1,6"},
        {6, 0, false, 7, "#M,105.0,105.0,2800.0,スギ,2,5"},
        {11, 0, false, 7, "#M,105.0,105.0,2800.0,スギ,,0"},
    };
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(c.Kind).KindCode(c.KindCode).AlongY(c.AlongY).Name("M").Size(280000, 10500, 10500).MaterialCode(
            c.Material);
        TOU014Writer w(Model());
        w.PrepareNcOutput(*set);
        w.CollectMember(*set, b.Get(), {});
        // The member is already in the job file before WriteNcFiles. The header is cut off by its
        // length and the rest is compared over the length of the expected line, so the print
        // records behind it do not matter.
        EXPECT_EQ(LoadFileBytes(w.JobFileName()).substr(std::string("*00007,見本邸,0\r\n").size()).substr(0, c.Line.size()),
                  c.Line)
            << c.Kind;
        std::string p = Out();
        w.WriteNcFiles(*set, p, 1);
    }
}

// The job number comes from the digits of the house code: B705 gives 705, and a code without
// digits gives 0. More than five digits or a negative number is refused.
TEST_F(OU014Writer, JobNumbersNameTheFileOrAreRefused) {
    struct Case {
        std::string HouseCode;
        std::string File;  // empty: refused
    } cases[] = {{"7", "00007.DAT"}, {"12345", "12345.DAT"}, {"B705", "00705.DAT"}, {"見本", "00000.DAT"},
                 {"99999", "99999.DAT"}, {"123456", ""}, {"-5", ""}};
    for (const auto& c : cases) {
        SetHouseCode(c.HouseCode);
        // The work folder of the case before has to go, or the check that a refused number creates
        // none would fail for the wrong reason.
        DeletePermanently(Temp(), folder.Path());
        ForceDirectories(Temp());
        TOU014Writer w(Model());
        if (c.File.empty()) {
            try {
                w.PrepareNcOutput(*set);
                ADD_FAILURE() << c.HouseCode;
            } catch (const Exception& E) {
                EXPECT_EQ(E.Message(), nc_ou014::cJobNumberMessage);
            }
            // The refusal comes before the work folder is made, so it leaves nothing behind.
            EXPECT_FALSE(DirectoryExists(Work())) << c.HouseCode;
            continue;
        }
        w.PrepareNcOutput(*set);
        EXPECT_EQ(w.JobFileName(), IncludeTrailingPathDelimiter(w.WorkFolder()) + c.File);
        EXPECT_TRUE(FileExists(w.JobFileName())) << c.HouseCode;
    }
}

// A run without records leaves a job file holding just the header in the work folder. The copy
// step is skipped before the output folder is created.
TEST_F(OU014Writer, RunWithoutMemberCopiesNothing) {
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    EXPECT_FALSE(w.HasRecords());
    std::string path = Out();
    w.WriteNcFiles(*set, path, 1);
    EXPECT_EQ(LoadFileBytes(Work() + "00007.DAT"), "*00007,見本邸,0\r\n");
    EXPECT_FALSE(DirectoryExists(Out()));
}

TEST_F(OU014Writer, AFailedCopyIsReported) {
    // A plain file named out stands where the output folder has to be created, so the copy cannot
    // succeed.
    SaveFileBytes(Temp() + "out", "a file where the folder should be");
    TKakoBuilder b;
    b.MemberKind(2).Name("1").Size(100000, 10500, 10500);
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    w.CollectMember(*set, b.Get(), {});
    std::string path = Temp() + "out/";
    EXPECT_THROW(w.WriteNcFiles(*set, path, 1), EInOutError);
    // The job file stays in the work folder.
    EXPECT_TRUE(FileExists(Work() + "00007.DAT"));
}

// Repeats are found without regard to case and need not be neighbours: ab, x, AB leaves ab and x,
// with the first spelling kept. The comparison starts afresh after FlushRecords, so the second
// member writes both lines again.
TEST_F(OU014Writer, RepeatedLinesOfOneMemberAreWrittenOnce) {
    TKakoBuilder a;
    a.MemberKind(2).Name("1").Size(100000, 10500, 10500);
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    for (int m = 0; m < 2; ++m) {
        w.WriteMemberHeader(a.Get());
        w.AddRecord(6, {}, {"ab"});
        w.AddRecord(6, {}, {"x"});
        w.AddRecord(6, {}, {"AB"});
        w.FlushRecords();
    }
    EXPECT_EQ(LoadFileBytes(w.JobFileName()),
              "*00007,見本邸,0\r\n#1,105.0,105.0,1000.0,,1,1\r\n0,91,1,ab\r\n0,91,1,x\r\n"
              "#1,105.0,105.0,1000.0,,1,1\r\n0,91,1,ab\r\n0,91,1,x\r\n");
}

TEST_F(OU014Writer, AMemberOfAnotherKindWritesNothingAndSaysSo) {
    TKakoBuilder joist;
    joist.MemberKind(7).Name("J1").Size(182000, 4500, 4500);
    // The output folder exists beforehand with a file of its own, to show that a run without
    // records neither copies into it nor clears it.
    ForceDirectories(Out());
    SaveFileBytes(Out() + "keep.txt", "x");
    TNcOutputRun run(Model());
    // The run is driven through the dispatch by kind, so the writer has to be registered before
    // kind 13 is prepared.
    RegisterOU014Writer();
    PrepareNcOutputByKind(run, 13, *set);
    try {
        CollectNcMembersByKind(run, 13, *set, false, env, joist.Get(), nullptr);
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), nc_ou014::cNotKuretecMemberMessage);
    }
    // The refusal comes before the member line is written, so the job file still holds just its
    // header.
    EXPECT_EQ(LoadFileBytes(Work() + "00007.DAT"), "*00007,見本邸,0\r\n");
    std::string path = Out();
    WriteNcFilesByKind(run, 13, *set, path, 1);
    EXPECT_FALSE(FileExists(Out() + "00007.DAT"));
    EXPECT_EQ(LoadFileBytes(Out() + "keep.txt"), "x");
}

// A missing dialog stops the prepare step with an exception instead of running on the stored
// options, and before the work folder is made.
TEST_F(OU014Writer, WithoutTheDialogThePrepareStepStops) {
    nc_ou014::SetKakoSetDialog(nullptr);
    TOU014Writer w(Model());
    EXPECT_THROW(w.PrepareNcOutput(*set), Exception);
    EXPECT_FALSE(DirectoryExists(Work()));
}

// ------------------------------------------------------- number texts

TEST(OU014Numbers, FormatsOfTheRecordFields) {
    // Zero is written without a decimal, other values with one: 12345 hundredths are 123.45 mm and
    // round to 123.5. ShortTenths differs in dropping a final .0, and Fine keeps two decimals.
    EXPECT_EQ(nc_ou014::Tenths(0), "0");
    EXPECT_EQ(nc_ou014::Tenths(12345), "123.5");
    EXPECT_EQ(nc_ou014::Tenths(300000), "3000.0");
    EXPECT_EQ(nc_ou014::Tenths(-1250), "-12.5");
    EXPECT_EQ(nc_ou014::ShortTenths(300000), "3000");
    EXPECT_EQ(nc_ou014::ShortTenths(12345), "123.5");
    EXPECT_EQ(nc_ou014::Fine(4500), "45");
    EXPECT_EQ(nc_ou014::Fine(12345), "123.45");
    EXPECT_EQ(nc_ou014::Plain(2.5), "2.5");
    EXPECT_EQ(nc_ou014::Code5(21), "00021");
    // The limit counts characters, not bytes: six of these double-byte characters are kept.
    EXPECT_EQ(nc_ou014::FirstChars("あいうえおかきく", 6), "あいうえおか");
    EXPECT_EQ(nc_ou014::FirstChars("見本邸", 6), "見本邸");
    EXPECT_EQ(nc_ou014::FirstChars(std::string("ab\x82"), 6), "ab");  // a lead byte at the end
    // Digits 1 and 2 change places wherever they stand and other digits stay: 123 becomes 213.
    EXPECT_EQ(nc_ou014::SwapSideDigits(123), 213);
    EXPECT_EQ(nc_ou014::SwapSideDigits(21), 12);
    EXPECT_EQ(nc_ou014::SwapSideDigits(3), 3);
}

TEST_F(OU014Writer, RecordLayouts) {
    TKakoBuilder a;
    a.MemberKind(2).Name("1").Size(100000, 10500, 10500);
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    w.WriteMemberHeader(a.Get());
    // A clearance of 1 mm, so that the records which add it can be told from those which do not.
    w.Settings().HozoClr = 100;
    w.AddRecord(8, {100, 0, 1, 2}, {"HD"});
    w.AddRecord(8, {100, 0, 1, 4}, {"HD"});
    // The first value picks the pair of grid names: 0 the first, 1 the second. A pair with one
    // name empty prints a question mark for both, so the start gives ?,? and the end ろ,3.
    w.AddRecord(7, {0}, {"い", "", "ろ", "3"});
    w.AddRecord(7, {1, 364000}, {"い", "", "ろ", "3"});
    w.AddRecord(9, {}, {"あいうえおかきく"});
    // The clearance is added to the 30 mm size, giving 31, but the size of 0 stays 0. The next but
    // one record gets it too: 120 + 1 = 121.
    w.AddRecord(1, {182000, 2, 0, 3000, -500}, {"12"});
    // The second field is ten times the first row's count plus the second row's count: 10 x 1 + 0
    // = 10.
    w.AddRecord(2, {1, 0, 100, 5000, 3, 7000, 0, 0, 0, 500});
    w.AddRecord(3, {0, 12000, 0, 0, 2});
    // A count of 2 gives record code 75; a single hole gives 74, as in the column tests below. The
    // hardware text is trimmed.
    w.AddRecord(4, {2, 30000, 1, 21, -500, 7000, 0, 500}, {" HB "});
    w.AddRecord(10, {100000, 5500, 2, 3000, 3000, 5500}, {"85"});
    const TStringList& r = w.Records();
    ASSERT_EQ(r.Count(), 10);
    EXPECT_EQ(r[0], "1.0,91,3,西,HD");
    EXPECT_EQ(r[1], "1.0,91,3,,HD");
    EXPECT_EQ(r[2], "0,91,2,?,?");
    EXPECT_EQ(r[3], "3640.0,91,2,ろ,3");
    EXPECT_EQ(r[4], "0,91,4,あいうえおか");
    EXPECT_EQ(r[5], "1820.0,12,2,0,31,-5");
    EXPECT_EQ(r[6], "1.0,10,50,00003,70,0,00000,0,5");
    EXPECT_EQ(r[7], "0,81,121,0,0,2");
    EXPECT_EQ(r[8], "300.0,75,1,00021,-5,70,HB,5");
    EXPECT_EQ(r[9], "1000.0,85,55,2,30.0,30,55");
    // Too few values or texts for a form raise an error instead of writing a short record.
    EXPECT_THROW(w.AddRecord(4, {1, 2, 3}), ERangeError);
    EXPECT_THROW(w.AddRecord(6, {}), ERangeError);
    EXPECT_THROW(w.AddRecord(5, {1}), ERangeError);
}

// Fields are counted from 0, the name. Names are compared without outer spaces, but a field comes
// back with its spaces: " H ". A missing field or an unknown name gives an empty text.
TEST_F(OU014Writer, HardwareFieldsThroughTheMachineList) {
    set->MachineIni->KanaList.Add("  羽子板ボルト ,HB, H ,5");
    set->MachineIni->KanaList.Add("ホールダウン,HD");
    EXPECT_EQ(nc_ou014::HardwareField(*set, "羽子板ボルト", 2), " H ");
    EXPECT_EQ(nc_ou014::HardwareField(*set, " 羽子板ボルト", 3), "5");
    EXPECT_EQ(nc_ou014::HardwareField(*set, "ホールダウン", 3), "");
    EXPECT_EQ(nc_ou014::HardwareField(*set, "ほーるだうん", 1), "");
    AddMetal(*gMastBeamMetal, 802, "ホールダウン", {});
    // The hardware code is a floating-point value and is rounded before the lookup: 801.6 finds
    // row 802.
    EXPECT_EQ(nc_ou014::BeamHardwareField(*set, 1, 801.6), "HD");
    // The row was added to the beam catalogue alone, so the column lookup for the same code finds
    // nothing.
    EXPECT_EQ(nc_ou014::ColumnHardwareField(*set, 1, 802), "");
}

// ------------------------------------------------------- hole groups

THoleEntry Hole(double PosMm, double AcrossMm, int Code, double Key = 0) {
    // Before grouping, an entry is a row of one hole with a pitch of 70 mm. Key stays 0 unless a
    // test wants to keep holes apart by it.
    THoleEntry e;
    e.Pos = PosMm * 100;
    e.Count1 = 1;
    e.Code1 = Code;
    e.Pitch = 7000;
    e.Across = AcrossMm * 100;
    e.Key = Key;
    return e;
}

int Heads(const std::vector<THoleEntry>& E) {
    // GroupHoles leaves absorbed holes in the vector with Count1 set to 0, so the entries with a
    // count are the ones that become records.
    int n = 0;
    for (const auto& e : E) n += e.Count1 != 0;
    return n;
}

TEST(OU014GroupHoles, ThreeHolesAtOnePositionBecomeCode321) {
    // The holes lie 70 mm apart, equal to the pitch, so they form one row. The first hole gives
    // the lowest digit of the code: 1, 2, 3 reads 321.
    std::vector<THoleEntry> e = {Hole(500, 100, 1), Hole(500, 170, 2), Hole(500, 240, 3)};
    nc_ou014::GroupHoles(1, e);
    ASSERT_EQ(Heads(e), 1);
    EXPECT_EQ(e[0].Count1, 3);
    EXPECT_EQ(e[0].Code1, 321);
    EXPECT_EQ(nc_ou014::Code5(e[0].Code1), "00321");
    EXPECT_EQ(10 * e[0].Count1 + e[0].Count2, 30);
}

TEST(OU014GroupHoles, FiveHolesGiveFourAndASecondRowOfOne) {
    std::vector<THoleEntry> e;
    // The holes run from 100 to 380 mm at the pitch, yet a row takes at most four. The fifth opens
    // the second row of the same record, giving 10 x 4 + 1 = 41.
    for (int i = 0; i < 5; ++i) e.push_back(Hole(500, 100 + 70 * i, 1));
    nc_ou014::GroupHoles(1, e);
    ASSERT_EQ(Heads(e), 1);
    EXPECT_EQ(e[0].Count1, 4);
    EXPECT_EQ(e[0].Count2, 1);
    EXPECT_EQ(10 * e[0].Count1 + e[0].Count2, 41);
}

TEST(OU014GroupHoles, LoneHoleGivesCode10) {
    // The second count stays 0, so a lone hole is written with code 10, not 1.
    std::vector<THoleEntry> e = {Hole(500, 100, 2)};
    nc_ou014::GroupHoles(1, e);
    EXPECT_EQ(e[0].Count1, 1);
    EXPECT_EQ(e[0].Count2, 0);
    EXPECT_EQ(10 * e[0].Count1 + e[0].Count2, 10);
}

TEST(OU014GroupHoles, PositionsKeepRowsApartOnlyInModeOne) {
    // Holes 70 mm apart across still stay separate in mode 1 because their positions differ.
    std::vector<THoleEntry> two = {Hole(500, 100, 1), Hole(600, 170, 1)};
    nc_ou014::GroupHoles(1, two);
    EXPECT_EQ(Heads(two), 2);
    // Sorted largest position first, whatever the input order.
    EXPECT_EQ(two[0].Pos, 60000);

    // In mode -1 the three holes join although their positions differ, and the row may run
    // downwards across the member: 500, 430, 360. The hole at 300 mm leads and gives the lowest
    // digit.
    std::vector<THoleEntry> down = {Hole(300, 500, 1), Hole(200, 430, 2), Hole(100, 360, 3)};
    nc_ou014::GroupHoles(-1, down);
    ASSERT_EQ(Heads(down), 1);
    EXPECT_EQ(down[0].Count1, 3);
    EXPECT_EQ(down[0].Code1, 321);

    // In mode -1 the key keeps holes apart: these two share a position and fit the pitch, but
    // their keys are 10 and -10.
    std::vector<THoleEntry> keys = {Hole(500, 100, 1, 10), Hole(500, 170, 1, -10)};
    nc_ou014::GroupHoles(-1, keys);
    EXPECT_EQ(Heads(keys), 2);
}

TEST(OU014GroupHoles, SecondRowTakesTheHoleAtThePitch) {
    // First row 100; the second row starts at 300 and takes the hole 70 mm
    // on (370), not the next one in array order (440), which the row has
    // passed and which becomes a record of its own.
    std::vector<THoleEntry> e = {Hole(500, 100, 1), Hole(500, 300, 2), Hole(500, 440, 1), Hole(500, 370, 3)};
    nc_ou014::GroupHoles(1, e);
    // The first row ends after one hole because the next lies 200 mm on, not 70. The second row
    // holds 300 and 370, with codes 2 and 3 read as 32.
    EXPECT_EQ(e[0].Count1, 1);
    EXPECT_EQ(e[0].Count2, 2);
    EXPECT_EQ(e[0].SecondAcross, 30000);
    EXPECT_EQ(e[0].RowGap, 7000);
    EXPECT_EQ(e[0].Code2, 32);
    EXPECT_EQ(Heads(e), 2);
    EXPECT_EQ(e[2].Count1, 1);
    EXPECT_EQ(e[2].Across, 44000);
}

TEST(OU014GroupHoles, MoreThanThirtyHolesAreAllKept) {
    std::vector<THoleEntry> e;
    // Different positions keep the holes apart in mode 1, so forty entries must give forty
    // records, with no upper limit on the list.
    for (int i = 0; i < 40; ++i) e.push_back(Hole(100.0 * i, 100, 1));
    nc_ou014::GroupHoles(1, e);
    EXPECT_EQ(Heads(e), 40);
}

// --------------------------------------------------- columns and struts

TEST_F(OU014Writer, ColumnHoleMeasuredFromTheHeadWithItsDigitExchanged) {
    TKakoBuilder b;
    b.MemberKind(0).KindCode(1).Name("C1").Size(280000, 10500, 10500).StartAddress("い", "1");
    // The cut is given from the foot and written from the head: 2800 - 300 = 2500 mm. The two cuts
    // differ in their face alone.
    const auto l = Lines(b.Get(), {Cut(1, 0, 0, 300, 0, 5), Cut(1, 0, 1, 300, 0, 5)});
    EXPECT_EQ(l, (std::vector<std::string>{"0,91,1,C1", "0,91,4,見本邸", "0,91,2,い,1",
                                           "2500.0,74,1,00002,0,70,,5",   // face 0: digit 1 written 2
                                           "2500.0,74,0,00001,0,70,,5"}));  // face 1 keeps it
}

TEST_F(OU014Writer, ColumnEndFittingsBoltsAndLabels) {
    // Field 1 of the pipe's entry (M12) goes into the bolt records, and field 2 of the bolt
    // hardware's entry (HB) becomes the printed label.
    set->MachineIni->KanaList.Add("ホゾパイプ,M12");
    set->MachineIni->KanaList.Add("羽子板ボルト,,HB");
    // Column 1 holds 600 and comes out as the 60 mm in both pipe records; column 2 holds 900, the
    // 90 mm used when the side flag is set, as in the next test.
    AddMetal(*gMastColmMetal, 10, "ホゾパイプ", {{1, 600}, {2, 900}, {8, 270}});
    AddMetal(*gMastBeamMetal, 5, "羽子板ボルト", {});
    TKakoBuilder b;
    b.MemberKind(0).KindCode(1).Name("C2").Size(280000, 10500, 10500);
    TKakoData& k = b.Get();
    // For a column the start joint is the foot and the end joint the head. Records are measured
    // from the head, so the end joint is written at 0 and the start joint at 2800.
    k.StartJoint = Hardware(10);
    k.EndJoint = Hardware(10);
    TMidJointRec& p = k.MidJoints[1];
    // This point lies 2800 - 2700 = 100 mm from the head. Its label follows the hole record at 150
    // mm, and the two faces holding the same hardware are printed in one text, 南北.
    p.Pos = 270000;
    SetFace(p, 0, Hardware(5));
    SetFace(p, 2, Hardware(5));
    TMidJointRec& far = k.MidJoints[2];
    far.Pos = 150000;  // 150 mm from every hole: no print
    SetFace(far, 0, Hardware(5));
    k.MidJointCount = 2;
    std::vector<TKuretecCut> items = {
        Cut(1, 2, 0, 2700, 0, 0, 20),     // a bolt at the head
        Cut(1, 2, 1, 2600, 0, 0, 20),
        Cut(1, 0, 0, 2650, 0, 5, 15),     // 50 mm below the joint point
        Cut(1, 0, 0, 1700, 0, 5, 15),     // two holes 70 mm apart: code 75
        Cut(1, 0, 0, 1630, 0, 5, 15),
    };
    for (auto& c : items) c.EndIndex = 0;
    const auto l = Without(Lines(k, items), 3);
    EXPECT_EQ(l, (std::vector<std::string>{
                     "0,81,60,0,0,2",                 // head pipe
                     "100.0,74,1,00003,-20,0,M12,0",  // bolts, largest position first
                     "200.0,74,0,00003,-20,0,M12,0",
                     "2800.0,81,60,0,0,2",            // foot pipe, no bolts there
                     "150.0,74,1,00002,-15,70,,5",
                     "100.0,91,3,南北,HB",
                     "1100.0,75,1,00022,-15,70,,5",
                 }));
}

// The pipes of the test above as the placement leaves them: the head's
// side flag takes the depth on the beam's side (90 mm), the height offsets
// come off at the head (10 mm) and on at the foot (5 mm), and the head's
// plan offsets (12 and 34 mm) follow, negated, second first.
TEST_F(OU014Writer, ColumnEndFittingsTakeSideFlagAndOffsetsFromTheRecord) {
    AddMetal(*gMastColmMetal, 10, "ホゾパイプ", {{1, 600}, {2, 900}, {8, 270}});
    TKakoBuilder b;
    b.MemberKind(0).KindCode(1).Name("C2").Size(280000, 10500, 10500);
    TKakoData& k = b.Get();
    k.EndJoint = Hardware(10);
    // With the flag the head takes 90 mm less its height offset of 10, giving 80. The foot has no
    // flag and takes 60 + 5 = 65.
    k.EndJoint.Values.set(1, 1);
    k.EndJoint.Real145 = 1200, k.EndJoint.Real153 = 3400, k.EndJoint.Real161 = 1000;
    k.StartJoint = Hardware(10);
    k.StartJoint.Real161 = 500;
    EXPECT_EQ(Without(Lines(k), 3), (std::vector<std::string>{"0,81,80,-34,-12,2", "2800.0,81,65,0,0,2"}));
}

// --------------------------------------------------- horizontal members

TEST_F(OU014Writer, BeamPrintsEndFittingsAndSeatHoles) {
    // Fields 3 and 4 are the record codes for the first and the second end: the same bolt gives 5
    // at 0 and 6 at 3640.
    set->MachineIni->KanaList.Add("羽子板ボルト,,HB,5,6");
    set->MachineIni->KanaList.Add("短冊,,TK");
    AddMetal(*gMastBeamMetal, 5, "羽子板ボルト", {});
    AddMetal(*gMastBeamMetal, 6, "短冊", {});
    TKakoBuilder b;
    b.MemberKind(1).Name("B2").Size(364000, 24000, 10500).StartAddress("い", "1").EndAddress("ろ", "1");
    TKakoData& k = b.Get();
    k.StartJoint = Hardware(5);
    k.EndJoint = Hardware(5);
    TMidJointRec& p = k.MidJoints[1];
    p.Pos = 182000;
    SetFace(p, 0, Hardware(5));
    SetFace(p, 1, Hardware(6));
    k.MidJointCount = 1;
    // Three cuts at one position lie 70 mm apart across, so they become one record starting at 100
    // mm. Its digits come from face 1, face 0 and the bolt, in that order: 321.
    const auto l = Lines(k, {Cut(1, 0, 1, 1820, 100, 5), Cut(1, 0, 0, 1820, 170, 5), Cut(1, 2, 0, 1820, 240)});
    EXPECT_EQ(l, (std::vector<std::string>{"0,91,1,B2", "0,91,4,見本邸", "0,91,2,い,1", "3640.0,91,2,ろ,1",
                                           "0,5,50,0", "3640.0,6,50,0", "1820.0,30,100,00321,70,0,00000,0,5",
                                           "1820.0,91,3,前,HB", "1820.0,91,3,奥,TK"}));
}

TEST_F(OU014Writer, ColumnFittingsBelowAndAbove) {
    // Field 3 decides the record form used: 12 and 20 carry sizes, while 74 is written like a
    // single hole.
    set->MachineIni->KanaList.Add("ホールダウン,,HD,12,12");
    set->MachineIni->KanaList.Add("かど,,CP,74,");
    set->MachineIni->KanaList.Add("ほぞ,,,20,21");
    AddMetal(*gMastColmMetal, 8, "ホールダウン", {{2, 900}});
    AddMetal(*gMastColmMetal, 9, "かど", {{2, 900}});
    // This row differs from the other two in its column 3 value of 4. Its record takes half the
    // member height, 60 mm, plus the clearance, where the first fitting takes its own 90 mm plus
    // the clearance.
    AddMetal(*gMastColmMetal, 11, "ほぞ", {{2, 900}, {3, 4}});
    TKakoBuilder b;
    b.MemberKind(2).Name("S1").Size(364000, 12000, 12000);
    TKakoData& k = b.Get();
    TMidJointRec& p1 = k.MidJoints[1];
    p1.Pos = 91000;
    // The same fitting above and below at one position gives one record but two labels, 上 and 下.
    SetFace(p1, 2, Hardware(8));
    SetFace(p1, 3, Hardware(8));
    TMidJointRec& p2 = k.MidJoints[2];
    p2.Pos = 182000;
    SetFace(p2, 2, Hardware(9));
    // The partner's offset of 30 mm is written negated, and no clearance is added to this record.
    p2.PartnerOffset.set(2, 3000);
    TMidJointRec& p3 = k.MidJoints[3];
    p3.Pos = 273000;
    // This hardware has no label in field 2 of its list entry, so no print record follows.
    SetFace(p3, 2, Hardware(11));
    k.MidJointCount = 3;
    const auto l = Without(Lines(k, {}, [](TOU014Writer& w) { w.Settings().HozoClr = 100; }), 4);
    EXPECT_EQ(l, (std::vector<std::string>{"910.0,12,2,91,91,0", "910.0,91,3,上,HD", "910.0,91,3,下,HD",
                                           "1820.0,74,1,00000,-30,0,,0", "1820.0,91,3,上,CP",
                                           "2730.0,20,3,61,61,0"}));
}

TEST_F(OU014Writer, BoltHolesHolePointsStandingFittingsAndAnchorBolts) {
    set->MachineIni->KanaList.Add("土台金物,,,15,");
    set->MachineIni->KanaList.Add("アンカー,,,40,");
    AddMetal(*gMastColmMetal, 12, "土台金物", {{10, 103}});
    // The anchor catalogue is replaced just for this test; the fixture does not set one up.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> anchors{gMastAnkBoltHiki, std::make_unique<TList_MastGeneral>()};
    auto a = std::make_unique<TMastGeneral>();
    a->Code = 3;
    a->Name = "アンカー";
    gMastAnkBoltHiki->Add(std::move(a));
    TKakoBuilder b;
    b.MemberKind(2).Name("S2").Size(364000, 12000, 12000);
    TKakoData& k = b.Get();
    TMidJointRec& p = k.MidJoints[1];
    p.Pos = 91000;
    SetFace(p, 2, Hardware(0, 5));  // a joint, not a fitting: no beam fitting on the sides
    k.MidJointCount = 1;
    auto standing = Cut(0, 0, 2, 2000, 0, 0, 10);
    // The reference leads to column hardware row 12, whose list entry gives record code 15. The
    // two sizes of 60 mm are half of the 120 mm member.
    standing.HardwareRef = 12;
    auto twice = standing;  // the same point is written once
    auto anchor = Cut(0, 0, 0, 3000, 0);
    // This reference leads to the anchor type with code 3 in the catalogue above, whose name finds
    // record code 40.
    anchor.HardwareRef = 38000003;
    auto point = Cut(2, 0, 1, 500, 0, 5);
    // One cut with two places across, 30 and 100 mm, counts as two holes 70 mm apart: code 20
    // starting at 30.
    point.Across = 3000, point.Across2 = 10000;
    const auto l = Without(Lines(k, {Cut(1, 2, 0, 910, 100), Cut(1, 2, 1, 910, 30), standing, twice, anchor, point}), 4);
    EXPECT_EQ(l, (std::vector<std::string>{"910.0,20,30,00033,70,0,00000,0,0",  // bolts sorted by across
                                           "2000.0,15,3,60,60,10", "3000.0,40,3,60,60,0",
                                           "500.0,20,30,00011,70,0,00000,0,5"}));

    {
        TKakoBuilder fromTable;
        fromTable.MemberKind(2).Name("S2").Size(364000, 12000, 12000);
        TKakoData& t = fromTable.Get();
        THoleRec anchor{};
        anchor.Face = 2;
        anchor.X = 300000;  // 3000 mm along the sill
        anchor.Radius = 1600;
        anchor.OwnerCode = 38000003;
        // The hole table is filled from index 1, as the middle joints are, so the count is raised
        // before it is used as the index.
        t.Holes[++t.HoleCount] = anchor;
        THoleRec bolt{};
        bolt.HoleClass = 2;  // a bolt through a doubled member, counterbored 5 mm from the far side
        bolt.Face = 1;
        bolt.X = 50000;
        bolt.Counterbore = 500;
        // Z and Z2 take the part of Across and Across2 in the hand-made cut above, and the
        // counterbore that of its depth, so both ways must give the same line.
        bolt.Z = 3000, bolt.Z2 = 10000;
        bolt.Radius = 600;
        bolt.OwnerCode = -1;
        t.Holes[++t.HoleCount] = bolt;
        // The same anchor and hole point through the collect step, from the
        // machining record's hole table.
        EXPECT_EQ(Without(Lines(t, {}, {}, true), 4),
                  (std::vector<std::string>{"3000.0,40,3,60,60,0", "500.0,20,30,00011,70,0,00000,0,5"}));
    }
}

TEST_F(OU014Writer, RisingBeamHolesFromTheOppositeFaceAndLabelsFromTheShoulder) {
    set->MachineIni->KanaList.Add("羽子板ボルト,,HB");
    AddMetal(*gMastBeamMetal, 5, "羽子板ボルト", {});
    TKakoBuilder b;
    b.MemberKind(11).Name("N1").Size(300000, 24000, 10500);
    TKakoData& k = b.Get();
    // The second length is 100 mm shorter than the full one, and the labels are moved by that
    // difference: 1000 becomes 900 and 2000 becomes 1900. The hole positions do not move.
    k.Length2 = 290000;
    for (int i = 1; i <= 2; ++i) {
        TMidJointRec& p = k.MidJoints[i];
        p.Pos = i * 100000.0;
        // The labels change sides on this member: face 0 prints 奥 here, while on a beam it prints
        // 前.
        SetFace(p, i - 1, Hardware(5));
    }
    k.MidJointCount = 2;
    // Across is turned round on the 240 mm depth: 180, 110 and 40 become 60, 130 and 200. They
    // stay 70 mm apart, so one record starting at 60 holds them.
    const auto l = Without(Lines(k, {Cut(1, 0, 0, 1000, 180), Cut(1, 0, 1, 1000, 180), Cut(1, 0, 0, 1000, 110),
                                     Cut(1, 0, 0, 1000, 40)}),
                           4);
    EXPECT_EQ(l, (std::vector<std::string>{"1000.0,30,60,00333,70,0,00000,0,5", "900.0,91,3,奥,HB",
                                           "1900.0,91,3,前,HB"}));
}

// ------------------------------------------------------------ notches

TEST_F(OU014Writer, BraceMeetingWithBothEnds) {
    // The notch is placed by its middle, half a width past the brace point. Width 0 keeps the
    // brace's 90 mm and gives 1000 + 45; with adding off, a set width of 100 replaces it and gives
    // 1000 + 50.
    struct Case {
        double Width;  // 火打ち欠き欠き幅
        std::vector<std::string> Lines;
    } cases[] = {
        {0, {"1045.0,80,15,90,12,2", "1045.0,91,3,前奥,火打ち"}},
        {10000, {"1050.0,80,15,100,12,2", "1050.0,91,3,前奥,火打ち"}},
    };
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(1).Name("B3").Size(364000, 24000, 10500);
        TBeamHiuchi* h = b.Get().HiuchiList.Add();
        h->Pos = 100000;
        h->NotchDepth = 1200;
        // The two brace ends are indexed -1 and 1, not 0 and 1. With both in use the record ends
        // in 2 and the label names both sides.
        for (int e : {-1, 1}) {
            h->SideUsed[e] = 1;
            h->BraceWidth[e] = 9000;
            h->BraceDepth[e] = 1500;
        }
        const auto l = Without(Lines(b.Get(), {},
                                     [&](TOU014Writer& w) {
                                         w.Settings().HiuchiKakiH = c.Width;
                                         w.Settings().HiuchiWidthAdd = false;
                                     }),
                               4);
        EXPECT_EQ(l, c.Lines) << c.Width;
    }
}

TEST_F(OU014Writer, BraceWithOneEndAndItsHoles) {
    TKakoBuilder b;
    b.MemberKind(1).Name("B4").Size(364000, 24000, 10500);
    TBeamHiuchi* h = b.Get().HiuchiList.Add();
    h->Pos = 100000;
    // With one end in use and no notch depth set, the last two fields are 0 and the label names
    // one side.
    h->SideUsed[-1] = 1;
    h->BraceWidth[-1] = 9000;
    h->BraceDepth[-1] = 1500;
    // Holes come after the notch, largest position first. Each is followed by a label at the brace
    // point, 1000 mm, and not at the hole's own position.
    const auto l = Without(Lines(b.Get(), {Cut(0, 0, 1, 1020, 50, 5), Cut(0, 0, 0, 980, 60, 0)}), 4);
    EXPECT_EQ(l, (std::vector<std::string>{"1045.0,80,15,90,0,0", "1045.0,91,3,前,火打ち",
                                           "1020.0,10,50,00001,0,0,00000,0,5", "1000.0,91,3,前,火打ち",
                                           "980.0,10,60,00000,0,0,00000,0,5", "1000.0,91,3,前奥,火打ち"}));
}

TEST_F(OU014Writer, StudNotchWidthOptionByWidth) {
    struct Case {
        double Width;
        // The allowance changes at a partner width of 45 mm: 45 + 12 = 57, but 44 + 1 = 45. The
        // depth of 30 mm is the loaded default.
        std::string Line;
    } cases[] = {{4500, "500.0,85,57,0,30.0,0,0"}, {4400, "500.0,85,45,0,30.0,0,0"}};
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(1).Name("B5").Size(364000, 24000, 10500);
        TMidJointRec& p = b.Get().MidJoints[1];
        p.Pos = 50000;
        SetFace(p, 2, Hardware(0, 27));
        p.PartnerWidth.set(2, c.Width);
        b.Get().MidJointCount = 1;
        const auto l = Without(Lines(b.Get(), {},
                                     [](TOU014Writer& w) {
                                         w.Settings().MColmWide = 100;     // 1 mm under 45 mm
                                         w.Settings().MColmWide45 = 1200;  // 12 mm from 45 mm
                                     }),
                               4);
        EXPECT_EQ(l, std::vector<std::string>{c.Line}) << c.Width;
    }
}

TEST_F(OU014Writer, RafterSeatsOnBothSidesAtOnePlace) {
    for (bool on : {true, false}) {
        TKakoBuilder b;
        b.MemberKind(5).Name("P1").Size(364000, 10500, 10500);
        // The two lists are the two sides of the member. Seats at the same centre are joined into
        // one record with side value 2.
        for (int s = 0; s < 2; ++s) {
            TBeamTaru* t = b.Get().TaruList[static_cast<size_t>(s)].Add();
            t->SeatLength = 4500;
            t->Rise = 400;
            t->Drop = 1500;
            t->Centre = 45500;
        }
        const auto l = Without(Lines(b.Get(), {},
                                     [&](TOU014Writer& w) {
                                         w.Settings().TarukiWide = 0;
                                         // Switching rafter notches off drops these records
                                         // altogether, even though the seats are still in the
                                         // machining record.
                                         w.Settings().TarukiOn = on;
                                     }),
                               4);
        if (on)
            EXPECT_EQ(l, std::vector<std::string>{"455.0,86,45,2,4.0,15,45"});
        else
            EXPECT_TRUE(l.empty());
    }
}

TEST_F(OU014Writer, JoistNotchesByFaceAndPlacement) {
    struct Case {
        int Placement;
        double Width1;
        std::vector<std::string> Lines;
    } cases[] = {
        {0, 4500, {"522.5,30,15,45,0,2"}},
        {5, 4500, {"522.5,80,15,45,0,2"}},
        {0, 4000, {"522.5,30,15,45,0,0", "520.0,30,15,40,0,1"}},
    };
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(1).Name("B6").Size(364000, 24000, 10500);
        TMidJointRec& p = b.Get().MidJoints[1];
        p.Pos = 50000;
        for (int f = 0; f < 2; ++f) {
            SetFace(p, f, Hardware(0, 48));
            p.PartnerWidth.set(static_cast<size_t>(f), f == 0 ? 4500 : c.Width1);
            p.PartnerDepth.set(static_cast<size_t>(f), 24000);
            p.PartnerLevel.set(static_cast<size_t>(f), 22500);
        }
        b.Get().MidJointCount = 1;
        const auto l =
            Without(Lines(b.Get(), {}, [&](TOU014Writer& w) { w.SetPlacementType(c.Placement); }), 4);
        EXPECT_EQ(l, c.Lines) << c.Placement << " " << c.Width1;
    }
}

// ------------------------------------------------------- KakoSet.ini

TEST_F(OU014Writer, KakoSetDefaultsAndTheFortyFiveWidths) {
    TKakoSet s;
    // No KakoSet.ini exists yet, so these are the built-in defaults.
    s.LoadFromFile(Master());
    EXPECT_EQ(s.TarukiWide, 1000);
    EXPECT_EQ(s.MColmFuka, 3000);
    EXPECT_EQ(s.ZahoriFuka, 500);
    EXPECT_TRUE(s.TarukiOn);
    EXPECT_EQ(s.KojiBango, 1);

    TStringList ini;
    ini.Add("[出力設定]");
    // The file has no key for the width from 45 mm up, so that setting takes the same 12 mm.
    ini.Add("間柱欠き加工幅=12");
    // A text without digits reads as 0 and does not fall back to the default of 5 mm.
    ini.Add("座堀深さ=abc");
    ini.Add("垂木欠きON,OFF=0");
    ini.Add("[他]");
    ini.Add("残す=1");
    ini.SaveToFile(Master() + "KakoSet.ini");
    s.LoadFromFile(Master());
    EXPECT_EQ(s.MColmWide, 1200);
    EXPECT_EQ(s.MColmWide45, 1200);
    EXPECT_EQ(s.ZahoriFuka, 0);
    EXPECT_FALSE(s.TarukiOn);

    s.HozoClr = 150;
    s.KojiMei = "x";
    s.SaveToFile(Master());
    TMemIniFile back(Master() + "KakoSet.ini");
    EXPECT_EQ(back.ReadString("出力設定", "ホゾパイプクリア", ""), "1.5");
    // Saving rewrites the program's own section and leaves other sections of the file as they are.
    EXPECT_EQ(back.ReadString("他", "残す", ""), "1");
    TStringList keys;
    back.ReadSection("出力設定", keys);
    EXPECT_EQ(keys.Count(), 25);
    TKakoSet again;
    again.LoadFromFile(Master());
    EXPECT_EQ(again.HozoClr, 150);
    // The project name belongs to one run and is not stored with the options.
    EXPECT_EQ(again.KojiMei, "");
}

TEST(OU014KakoSet, NewFileListsTheKeysInOrder) {
    TPrivateFolder f{"nuperaku-kakoset-"};
    TKakoSet s;
    s.SaveToFile(f.Path());
    TMemIniFile ini(f.Path() + "KakoSet.ini");
    TStringList keys;
    ini.ReadSection("出力設定", keys);
    ASSERT_EQ(keys.Count(), 25);
    // The order of the keys is checked as well as their number, at the first and last place and
    // two between.
    EXPECT_EQ(keys[0], "間柱欠き加工幅");
    EXPECT_EQ(keys[8], "間柱欠きクリアランスor幅固定");
    EXPECT_EQ(keys[19], "垂木欠きON,OFF");
    EXPECT_EQ(keys[24], "根太欠き欠き幅45以上");
    EXPECT_EQ(ini.ReadString("出力設定", "垂木欠きON,OFF", ""), "1");
}

// KakoSet.ini edited by hand: a length in an exponent form (read by its
// digits "1e3" would be 13 mm, "1.5e1" 1.51 mm), one past what a length in
// hundredths in an Integer keeps (21474837 mm), a switch that is no
// integer, and a file cut inside a line. The run stops before its dialog
// shows a value, naming the file, the key and the value; the file stays.
// A file the dialog's 初期値に設定 wrote runs.
TEST_F(OU014Writer, AKakoSetValueNoKeyHoldsOrACutFileStopsTheRunBeforeItsDialog) {
    const std::string path = Master() + "KakoSet.ini";
    TKakoSet stored;
    stored.SaveToFile(Master());
    // The good file is kept so that each case starts from it with a single changed value.
    const std::string whole = LoadFileBytes(path);
    struct Case {
        std::string Key, Value;
    } cases[] = {{"間柱欠き深さ", "1e3"},      {"ホゾパイプクリア", "1.5e1"}, {"座堀深さ", "21474837"},
                 {"垂木欠き加工幅", "1e400"},  {"根太欠き欠き幅", "NAN"},      {"垂木欠きON,OFF", "1e3"},
                 {"火打ち欠き量クリアランスor固定", "yes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        TMemIniFile ini(path);
        ini.WriteString("出力設定", c.Key, c.Value);
        ini.UpdateFile();
        // Taken after the bad value is in place, so the later comparison shows that a refused run
        // does not rewrite the file.
        const std::string typed = LoadFileBytes(path);
        const std::string why = nc_ou014::KakoSetFileRefusal(Master());
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_NE(why.find("[出力設定] " + c.Key + "=" + c.Value), std::string::npos) << why;
        // The text also carries the title of the settings dialog.
        EXPECT_NE(why.find("NC出力設定"), std::string::npos) << why;
        dialog.Shown = 0;
        TOU014Writer w(Model());
        EXPECT_THROW(w.PrepareNcOutput(*set), EInOutError);
        EXPECT_EQ(dialog.Shown, 0);
        EXPECT_FALSE(DirectoryExists(Work()));
        EXPECT_EQ(LoadFileBytes(path), typed);
        SaveFileBytes(path, whole);
    }
    // Read by itself the value is not taken by its digits either.
    {
        TMemIniFile ini(path);
        ini.WriteString("出力設定", "間柱欠き深さ", "1e3");
        ini.UpdateFile();
        TKakoSet s;
        s.LoadFromFile(Master());
        // The exponent form leaves the default of 30 mm in place; it gives neither 13 mm nor 1000
        // mm.
        EXPECT_EQ(s.MColmFuka, 3000);
        SaveFileBytes(path, whole);
    }
    // Cut inside its last line, and cut after a whole line.
    for (const size_t keep : {whole.size() - 5, whole.find("垂木欠きON,OFF")}) {
        SaveFileBytes(path, whole.substr(0, keep));
        const std::string why = nc_ou014::KakoSetFileRefusal(Master());
        EXPECT_NE(why.find("ファイルが途中で切れています"), std::string::npos) << keep << "\n" << why;
        TOU014Writer w(Model());
        EXPECT_THROW(w.PrepareNcOutput(*set), EInOutError);
    }
    SaveFileBytes(path, whole);
    EXPECT_EQ(nc_ou014::KakoSetFileRefusal(Master()), "");
    dialog.Shown = 0;
    // The restored file must pass, which shows that the refusals above came from the edits.
    TOU014Writer w(Model());
    w.PrepareNcOutput(*set);
    EXPECT_EQ(dialog.Shown, 1);
}

}  // namespace

// ------------------------------------------------- the one-member check

#include "joints/runs/model_joint_rules.h"
#include "machining/kako_build.h"
#include "machining/single_member_check.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "platform/scripted_dialogs_testing.h"

namespace {
// The whole-building run asks before collecting: the same kinds the collect
// step refuses, with the same words.
TEST_F(OU014Writer, OnlyPostsHorizontalMembersAndRisingBeamsAreTaken) {
    TNcOutputRun run(Model());
    RegisterOU014Writer();
    PrepareNcOutputByKind(run, 13, *set);
    for (int kind = 0; kind <= 20; ++kind) {
        TKakoBuilder member;
        member.MemberKind(kind).Name("M1").Size(182000, 4500, 4500);
        // Kinds 0 to 6 and 11 are taken; the others up to 20 must give the message.
        const bool taken = kind <= 6 || kind == 11;
        EXPECT_EQ(NcMemberRefusedByKind(run, 13, member.Get()), taken ? "" : nc_ou014::cNotKuretecMemberMessage)
            << "member kind " << kind;
    }
    // Asking writes nothing.
    EXPECT_EQ(LoadFileBytes(Work() + "00007.DAT"), "*00007,見本邸,0\r\n");
}

TEST_F(OU014Writer, PickingAJoistEndsWithTheMessageAndNoOutput) {
    TModelJointRulesScope rules;  // the program installs them at start-up
    model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    TJoistRec j{};
    j.Floor = 2;
    j.Width = 4500;
    j.Depth = 4500;
    // The value -1 stands for no joint at either end, so the joist needs no joint records.
    j.JointNo1 = j.JointNo2 = -1;
    j.Line = {{0, 0}, {182000, 0}};
    // The check takes a member id, which is worked out from the element's kind and its index in
    // the table.
    const Integer id = MemberIdFromIndex(Model(), OfsAddress(kBaseJoist, AddJoist(*model, j)));
    RegisterOU014Writer();
    ScriptedDialogs().Reset();
    std::string out;
    // The refusal reaches the user as a message box and a false result here, where the dispatch
    // test above sees an exception.
    EXPECT_FALSE(RunSingleMemberNcCheck(Model(), *set, env, id, nullptr, &out));
    EXPECT_EQ(ScriptedDialogs().LastText(), nc_ou014::cNotKuretecMemberMessage);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(LoadFileBytes(Work() + "00007.DAT"), "*00007,見本邸,0\r\n");
    // Nothing but the work folder under the temporary root.
    const auto entries = ListFolder(Temp(), "*", faDirectory);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "~QMTHOUSE_NC");
}


// Four anchor bolts of two types along a sill 3640 mm long (105 x 105 mm),
// 300, 1200, 2400 and 3000 mm from its start: each takes the record code of
// its own type (field 3 of the type's hardware entry), whatever its record
// number, and the half height 52.5 mm across and down.
TEST_F(OU014Writer, AnchorBoltsTakeTheRecordCodeOfTheirType) {
    TModelJointRulesScope rules;
    model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    // Field 3 is the record code, so the type with code 1 is written as 40 and the type with code
    // 2 as 41.
    set->MachineIni->KanaList.Add("M16アンカー,,,40,");
    set->MachineIni->KanaList.Add("ABR490,,,41,");
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> types{gMastAnkBoltHiki, std::make_unique<TList_MastGeneral>()};
    for (const auto& [code, name] : {std::pair{1, "M16アンカー"}, std::pair{2, "ABR490"}}) {
        auto a = std::make_unique<TMastGeneral>();
        a->Code = code;
        a->Name = name;
        gMastAnkBoltHiki->Add(std::move(a));
    }
    TSillRec r{};
    r.Width = r.Depth = 10500;
    r.JointNo1 = r.JointNo2 = -1;
    // The sill runs along y = 2000 mm and the anchors get the same y, so they sit on its axis.
    r.Line = {{0, 200000}, {364000, 200000}};
    r.Line2 = r.Line;
    const int32_t sill = AddSill(*model, r);
    const struct {
        Integer Id, Type;
        double X;
    } anchors[] = {{1, 2, 30000}, {2, 1, 120000}, {3, 2, 240000}, {4, 1, 300000}};
    for (const auto& a : anchors) {
        TAnkBoltRec rec{};
        rec.Owner = MemberIdFromIndex(Model(), OfsAddress(kBaseSill, sill));
        rec.ID = a.Id;
        rec.TypeCode = a.Type;
        rec.X = a.X;
        rec.Y = 200000;
        model->AnkBolts.Append(rec);
    }
    // The pointer is checked with ASSERT because the next line writes through it.
    ASSERT_TRUE(set->EnvIni);
    set->EnvIni->AnchorNcOutput = 0;  // the anchors are drilled by the precut
    auto k = std::make_unique<TKakoData>();
    // A result of 0 means the machining record was built; the records below depend on it.
    ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseSill, sill), *k), 0);
    std::vector<std::string> drilled;
    // The member goes through the collect step, so the anchors come from its hole table. The
    // filter keeps the lines with the two anchor codes and drops the print records.
    for (const std::string& l : Lines(*k, {}, {}, true))
        if (l.find(",40,3,") != std::string::npos || l.find(",41,3,") != std::string::npos) drilled.push_back(l);
    EXPECT_EQ(drilled, (std::vector<std::string>{"300.0,41,3,52.5,52.5,0", "1200.0,40,3,52.5,52.5,0",
                                                 "2400.0,41,3,52.5,52.5,0", "3000.0,40,3,52.5,52.5,0"}));
}

}  // namespace
