/*
 * Runs the NC data writer against a private folder tree and compares the bytes it leaves: the data
 * file in the work folder and the four-byte count file in the project folder. A run goes through
 * prepare, collect, write and commit in that order, and tests that stop part-way show what an
 * unsaved run leaves behind. The fixture swaps process-wide paths, settings and master tables for
 * its own and puts them back afterwards. A derived fixture adds hardware rows and compares the
 * record lines of one member, while hole grouping is tested apart, on plain vectors. Member
 * lengths go in as hundredths of a millimetre and come out as millimetres, so 200000 is written as
 * 2000.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU011/ou011_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/tables/joint_records.h"
#include "model/tables/building_model.h"
#include "nc/tests/kako_builder.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace ou011_writer_test {

using nc_ou011::THoleEntry;
using nc_ou011::TOU011Writer;

namespace {

// Sets up a project whose header line is "*B705,見本邸,見本,1000,15": owner code, project folder name,
// owner name, module length (100000 hundredths) and kerf. Changing one of these in SetUp changes
// the expected text of nearly every data file comparison below.
class OU011Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
        model->ModuleLength = 100000;
        SetOwner("B705", "見本");
        // Material code 7 appears in a member line as スギ, so the part of the name from the
        // question mark on does not reach the output.
        AddMasterRow(gMastSet->GetSheet(0), 7, "スギ?特一");
    }

    // Saves the owner into the project folder, so it has to be called before the writer is
    // prepared; a later call replaces the owner for the next writer.
    void SetOwner(const std::string& Code, const std::string& Name) {
        TBuilder b;
        b.SetItem(9, Code);
        b.SetItem(0, Name);
        b.Save(Project());
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    // Reads the staged copy in the work folder, which is there once WriteNcFiles has returned; no
    // commit is needed before calling this.
    std::string DataFile() const { return LoadFileBytes(Temp() + "~QMTHOUSE_NC/NCDAT.DAM"); }

    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 10);
    }
    // Takes a writer through the whole cycle. Members come as non-const pointers because a run can
    // change them: a length of 199999.5 is 200000 afterwards.
    void Run(TOU011Writer& W, std::initializer_list<TKakoData*> Members) {
        W.PrepareNcOutput(*set);
        for (TKakoData* k : Members) W.CollectNcMembers(*set, false, env, *k, nullptr);
        std::string path = "/out/";
        W.WriteNcFiles(*set, path, 1);
        W.CommitNcOutput();  // the run's output is saved
        // The answer is the work folder that holds the data file.
        EXPECT_EQ(path, Temp() + "~QMTHOUSE_NC/");
    }

    // Has to stay the first member: the initialisers below call Project(), Temp() and Settings(),
    // which read its path, and members are initialised in declaration order. Destruction runs
    // backwards, so the globals are restored before this object goes.
    TPrivateFolder folder{"nuperaku-ou011-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    // With an empty settings file name the header shows a kerf of 15; tests that need another kerf
    // put their own file name over this one.
    TScopedOpenProjectIniFile iniFile{std::string()};
    // The grid names read the master folder: the test's own, never the
    // file-system root an empty folder name points at.
    TScopedGlobal<std::string> mastDir{gMastDir, folder.Path() + "Master"};
    // Masters given back as the test found them, not left for the next one.
    TScopedGlobal<std::unique_ptr<TMastSet>> mastSet{gMastSet, std::make_unique<TMastSet>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beamMetal{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> columnMetal{gMastColmMetal, std::make_unique<TList_MetalData>()};
    // Placed after the scoped globals, so the settings are built while the test's own paths and
    // masters are in force.
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
};

// Even an empty run is a valid run: the data file holds the header alone, and the commit writes a
// count of zero as four zero bytes.
TEST_F(OU011Writer, RunWithoutMembersWritesHeaderAndZeroCount) {
    // A stale work folder of an earlier run is made anew.
    ForceDirectories(Temp() + "~QMTHOUSE_NC/old");
    TOU011Writer w{Model()};
    Run(w, {});
    EXPECT_EQ(DataFile(), "*B705,見本邸,見本,1000,15\r\n");
    EXPECT_EQ(LoadFileBytes(Project() + "/NCKID.DAT"), std::string(4, '\0'));
    EXPECT_FALSE(DirectoryExists(Temp() + "~QMTHOUSE_NC/old"));
    EXPECT_TRUE(w.Notes().empty());
}

// A run whose output is not saved (the copy to the output folder failed,
// or no member could be written) says the previous data is kept: the
// project's count file stays as it was, byte for byte, and a missing one
// stays missing.
TEST_F(OU011Writer, ARunNotSavedLeavesTheCountFileAsItWas) {
    const std::string kid = Project() + "/NCKID.DAT";
    // The length is passed because the literal contains null bytes; without it the string would
    // end after the first byte. The four bytes are a count of 7, low byte first.
    const std::string previous("\x07\x00\x00\x00", 4);
    SaveFileBytes(kid, previous);
    {
        // The inner scope destroys the writer without a commit, so the check after it covers the
        // destructor as well as the prepare and write steps.
        TOU011Writer w{Model()};
        w.PrepareNcOutput(*set);
        EXPECT_EQ(LoadFileBytes(kid), previous);
        std::string path = "/out/";
        w.WriteNcFiles(*set, path, 1);
        EXPECT_EQ(LoadFileBytes(kid), previous);
    }
    EXPECT_EQ(LoadFileBytes(kid), previous);
    DeleteFile(kid);
    {
        TOU011Writer w{Model()};
        w.PrepareNcOutput(*set);
    }
    EXPECT_FALSE(FileExists(kid));
    // A committed run at the end shows that the count file does get written at commit, so the
    // checks above do not pass merely because nothing ever writes it.
    TOU011Writer w{Model()};
    Run(w, {});
    EXPECT_EQ(LoadFileBytes(kid), std::string(4, '\0'));
}

// A run killed after its files are staged, on either side of its folder
// swap (in a child process, as a kill stops it: no destructor, no commit):
// the next run gives the count file the killed run's count when the output
// folder holds that run's data file, and leaves the last count when it
// holds the last output; either way the due file goes, and a second settle
// changes nothing.
TEST_F(OU011Writer, ACountLeftByARunKilledAtItsSwapGoesWithTheOutputTheFolderHolds) {
    const std::string kid = Project() + "/NCKID.DAT";
    const std::string due = Project() + "/" + nc_ou011::cKidDueFileName;
    const std::string previous("\x07\x00\x00\x00", 4);
    const std::string target = folder.Path() + "NC";
    // The two sides of the swap. The killed run has no members, so its count is four zero bytes;
    // that is expected only when its data file reached the output folder, otherwise the earlier 7
    // has to survive.
    const struct {
        bool swapped;
        std::string expected;
    } stops[] = {{false, previous}, {true, std::string(4, '\0')}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.swapped ? "killed after the swap" : "killed before the swap");
        // Both files are reset in each round, because settling the round before may have changed
        // the count and the swapped round overwrites the data file.
        SaveFileBytes(kid, previous);
        ForceDirectories(target);
        SaveFileBytes(target + "/NCDAT.DAM", "*last run\r\n");
        // The child works on a copy of the fixture's memory but on the same folders, so the parent
        // sees just what the killed run left on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TOU011Writer w{Model()};
            w.PrepareNcOutput(*set);
            std::string path;
            w.WriteNcFiles(*set, path, 1);
            // Plays the folder swap by putting the staged data file's bytes into the output
            // folder. These bytes are all that differs between the two rounds, so the settle step
            // must tell them apart by the folder's content.
            if (stop.swapped) SaveFileBytes(target + "/NCDAT.DAM", LoadFileBytes(path + "NCDAT.DAM"));
            // Leaves without unwinding. A normal exit from this scope would run the writer's
            // destructor, which takes the due file back, as the last block of this test shows, and
            // there would be nothing left to settle.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_TRUE(FileExists(due));
        EXPECT_EQ(LoadFileBytes(kid), previous);
        // Each pass uses a new writer, as a new program start would. The second finds no due file
        // and must leave the count as the first pass settled it.
        for (int time = 0; time < 2; ++time) {
            TOU011Writer w{Model()};
            w.PrepareNcOutput(*set);
            w.SettleNcOutput(target);
            EXPECT_EQ(LoadFileBytes(kid), stop.expected) << time;
            EXPECT_FALSE(FileExists(due)) << time;
        }
    }
    // A run that fails before its swap takes its due file back.
    SaveFileBytes(kid, previous);
    {
        TOU011Writer w{Model()};
        w.PrepareNcOutput(*set);
        std::string path;
        w.WriteNcFiles(*set, path, 1);
        EXPECT_TRUE(FileExists(due));
    }
    EXPECT_FALSE(FileExists(due));
    EXPECT_EQ(LoadFileBytes(kid), previous);
}

TEST_F(OU011Writer, KerfComesFromTheProjectSettings) {
    TStringList ini;
    ini.Add("[加工]");
    ini.Add("鋸アサリ巾=4.5");
    ini.SaveToFile(folder.Path() + "環境.ini");
    // Lies over the fixture's empty settings file name until the test ends, so the kerf is read
    // from the file just saved.
    TScopedOpenProjectIniFile env2{folder.Path() + "環境.ini"};
    TOU011Writer w{Model()};
    Run(w, {});
    EXPECT_EQ(DataFile(), "*B705,見本邸,見本,1000,4.5\r\n");
}

// 環境.ini edited since the open: the kerf read by its digits would go into
// the header as another number ("1e3" as 13, "1.5e1" as 1.51). The run
// stops at its prepare step naming the file, the key and the value, and
// the page that sets it; a plain value runs.
TEST_F(OU011Writer, AKerfNoLengthFieldHoldsStopsTheRun) {
    const std::string path = folder.Path() + "環境.ini";
    TScopedOpenProjectIniFile env2{path};
    // Exponent forms, a number too large, one beyond the range of a double, and a non-number. The
    // large one sits just past a limit: 21474837 times 100 is 2147483700, more than the 2147483647
    // a signed 32-bit integer holds.
    for (const char* value : {"1e3", "1.5e1", "21474837", "1e400", "NAN"}) {
        SCOPED_TRACE(value);
        TStringList ini;
        ini.Add("[加工]");
        ini.Add(std::string("鋸アサリ巾=") + value);
        ini.SaveToFile(path);
        TOU011Writer w{Model()};
        try {
            w.PrepareNcOutput(*set);
            // Records the failure without leaving the loop, so the remaining values are still
            // tried.
            ADD_FAILURE() << "ran";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(std::string("[加工] 鋸アサリ巾=") + value), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("環境設定"), std::string::npos) << e.Message();
        }
    }
    TStringList ini;
    ini.Add("[加工]");
    // The largest whole number that passes: times 100 it is 2147483600, still inside the signed
    // 32-bit range. Together with the refused 21474837 it pins the limit from both sides.
    ini.Add("鋸アサリ巾=21474836");
    ini.SaveToFile(path);
    TOU011Writer w{Model()};
    Run(w, {});
    EXPECT_EQ(DataFile(), "*B705,見本邸,見本,1000,21474836\r\n");
}

// With no project open the code, project and owner fields are empty but keep their commas. The run
// still writes its data file and reports the missing count file as a note instead of failing.
TEST_F(OU011Writer, WithoutOpenProjectNoKidFileAndANote) {
    TScopedOpenProjectDir none{std::string()};
    TOU011Writer w{Model()};
    Run(w, {});
    EXPECT_EQ(DataFile(), "*,,,1000,15\r\n");
    ASSERT_EQ(w.Notes().size(), 1u);
    EXPECT_EQ(w.Notes()[0], nc_ou011::cNoProjectKidMessage);
    // An empty project folder joined with the file name gives a path in the file-system root, so
    // this checks that the writer does not build and use that path.
    EXPECT_FALSE(FileExists("/NCKID.DAT"));
}

TEST_F(OU011Writer, EmptyTempRootIsRefused) {
    TScopedGlobal<std::string> none{gTmpPath, std::string()};
    TOU011Writer w{Model()};
    EXPECT_THROW(w.PrepareNcOutput(*set), EInOutError);
}

// The label holds at most 28 bytes, counting two for each kana. Twenty kana are cut to 14, and 27
// single bytes leave one byte free, too little for a kana, so the label stays at 27.
TEST_F(OU011Writer, OwnerLabelEndsOnACharacterBoundary) {
    struct Case {
        std::string Owner, Label;
    } cases[] = {
        {"あいうえおかきくけこさしすせそたちつてと", "あいうえおかきくけこさしすせ"},
        // 27 single bytes and a double-byte character: the character goes whole.
        {std::string(27, 'a') + "あい", std::string(27, 'a')},
        {"見本", "見本"},
    };
    for (const auto& c : cases) {
        SetOwner("B705", c.Owner);
        TOU011Writer w{Model()};
        w.PrepareNcOutput(*set);
        EXPECT_EQ(w.OwnerLabel(), c.Label) << c.Owner;
    }
}

TEST_F(OU011Writer, MemberLinesRoundTheLengthAndNumberMasterNamedMembers) {
    TKakoBuilder beam;
    // The name B12 becomes number 12 in the member line and in the print at 300. The length of
    // 199999.5 rounds up to 200000, which is enough for the owner print.
    beam.MemberKind(1).Name("B12").Size(199999.5, 21000, 10500).MaterialCode(7).Level(2).AlongY(true);
    TKakoBuilder post;
    post.MemberKind(0).KindCode(12).Name("x").Size(290000, 10500, 10500).Level(1);
    // A master-named member ignores its own name and takes the next number of a running counter:
    // "x" becomes 1 and "y" becomes 2. It also gets no end marks, the lines ending in 91,2.
    post.Get().MasterNamed = 1;
    TKakoBuilder post2;
    post2.MemberKind(0).KindCode(0).Name("y").Size(580000, 12000, 12000);
    post2.Get().MasterNamed = 1;
    TKakoBuilder other;
    // Kind 7 is passed over without an error: nothing for it appears in the expected file.
    other.MemberKind(7).Name("9").Size(1000, 1000, 1000);
    TOU011Writer w{Model()};
    Run(w, {&beam.Get(), &post.Get(), &post2.Get(), &other.Get()});
    // The rounded length is written back to the caller's record, not just used for the output
    // line.
    EXPECT_EQ(beam.Get().Length, 200000);
    EXPECT_EQ(DataFile(),
              "*B705,見本邸,見本,1000,15\r\n"
              "#12,105,210,2000,梁,2,2,スギ,2,2,0\r\n"
              "300,91,1,12\r\n0,91,2\r\n2000,91,2\r\n700,91,4,見本\r\n"  // rounded to 2000: owner print
              "#1,105,105,2900,柱,3,1,,2,7,1\r\n300,91,1,1\r\n700,91,4,見本\r\n"
              "#2,120,120,5800,柱,4,1,,2,4,1\r\n300,91,1,2\r\n700,91,4,見本\r\n");
    // The counters start again with the next run.
    TOU011Writer w2{Model()};
    Run(w2, {&post.Get()});
    EXPECT_EQ(DataFile(),
              "*B705,見本邸,見本,1000,15\r\n#1,105,105,2900,柱,3,1,,2,7,1\r\n300,91,1,1\r\n700,91,4,見本\r\n");
}

// Drives AddRecord directly, kind by kind. The numbers are positional and each kind has its own
// order; positions and sizes are divided by 100, while codes, counts and flags are written as
// whole numbers.
TEST_F(OU011Writer, RecordGrammarOfEveryKind) {
    TKakoBuilder beam;
    beam.MemberKind(1).Name("1").Size(200000, 21000, 10500);
    TOU011Writer w{Model()};
    w.PrepareNcOutput(*set);
    // Gives the records the member they belong to. The member line itself is not among Records(),
    // so index 0 below is the first added record.
    w.WriteMemberHeader(beam.Get(), false);
    w.AddRecord(0, {51, 1500, 0, -250});
    // The 2.5 becomes 3, so halves round away from zero here; the 1.4 in the kind 5 record below
    // becomes 1.
    w.AddRecord(1, {30000, 2.5, 1200, 0});
    // The two counts are joined into one field, 3 and 2 giving 32, and each row size is followed
    // by its code text.
    w.AddRecord(2, {3, 2, 100000, 4500, 6000}, {"00321", "00012"});
    // A first count of 5 is written as "-", which makes the joined field "-2".
    w.AddRecord(2, {5, 2, 1, 0, 0}, {"a", "b"});
    w.AddRecord(3, {12345, 100, 0, -1});
    // The leading 2 gives record code 75; the single-hole lines in later tests carry 74.
    w.AddRecord(4, {2, 5000, 3, 0}, {"00021"});
    w.AddRecord(5, {0, 1000, 2000, 3000, 1.4});
    w.AddRecord(6, {15000}, {"B1"});
    w.AddRecord(8, {100, 0, 1, 3}, {"HD"});
    w.AddRecord(8, {100, 1, 1, 2}, {"HD"});
    // The side value 4 gives an empty side text, but its comma stays, so the label remains in the
    // same field.
    w.AddRecord(8, {100, 1, 0, 4}, {"HD"});
    w.AddRecord(9, {199999.99995});
    w.AddRecord(9, {199990});
    const TStringList& r = w.Records();
    // Thirteen calls leave twelve lines, because the two kind 9 calls together give a single owner
    // print.
    ASSERT_EQ(r.Count(), 12);
    EXPECT_EQ(r[0], "15,51,0,-2.5");
    EXPECT_EQ(r[1], "300,71,3,12,0");
    EXPECT_EQ(r[2], "1000,32,45,00321,60,00012");
    EXPECT_EQ(r[3], "0.01,-2,0,a,0,b");
    EXPECT_EQ(r[4], "123.45,81,1,0,-0.01");
    EXPECT_EQ(r[5], "50,75,3,00021,0");
    EXPECT_EQ(r[6], "0,86,10,20,30,1");
    EXPECT_EQ(r[7], "150,91,1,B1");
    EXPECT_EQ(r[8], "1,91,3,東西,HD");
    EXPECT_EQ(r[9], "1,91,3,奥,HD");
    EXPECT_EQ(r[10], "1,91,3,,HD");
    EXPECT_EQ(r[11], "700,91,4,見本");
    // A value the kind reads beyond the given arrays is refused.
    EXPECT_THROW(w.AddRecord(6, {1}), std::exception);
    // A kind past the known ones raises a range error, apart from the case of a known kind with
    // too few values.
    EXPECT_THROW(w.AddRecord(10, {1}), ERangeError);
}

// Repeats are found within one member, without regard to case and even with another line between:
// "AB" at 0 is dropped because "ab" at 0 came first. The second member writes the same lines
// again, so flushing must also clear what has been seen.
TEST_F(OU011Writer, RepeatedLinesOfOneMemberAreWrittenOnce) {
    TKakoBuilder a;
    a.MemberKind(2).Name("1").Size(100000, 10500, 10500);
    TOU011Writer w{Model()};
    w.PrepareNcOutput(*set);
    for (int m = 0; m < 2; ++m) {
        w.WriteMemberHeader(a.Get(), false);
        w.AddRecord(6, {0}, {"ab"});
        w.AddRecord(6, {100}, {"x"});
        w.AddRecord(6, {0}, {"AB"});
        w.FlushRecords();
    }
    std::string path;
    w.WriteNcFiles(*set, path, 1);
    EXPECT_EQ(DataFile(),
              "*B705,見本邸,見本,1000,15\r\n"
              "#1,105,105,1000,土台,1,0,,1,1,0\r\n0,91,1,ab\r\n1,91,1,x\r\n"
              "#1,105,105,1000,土台,1,0,,1,1,0\r\n0,91,1,ab\r\n1,91,1,x\r\n");
}

// ---------------------------------------------------------- hole groups

THoleEntry Hole(double AcrossMm, int Code, double Key = 0) {
    // Builds an entry for one hole with a pitch of 70 mm. The position across is given in
    // millimetres and stored in hundredths, so holes 70 apart in the arguments, such as 100 and
    // 170, are exactly one pitch apart.
    THoleEntry e;
    e.Count1 = 1;
    e.Code1 = Code;
    e.Pitch = 7000;
    e.Across = AcrossMm * 100;
    e.Key = Key;
    return e;
}

TEST(OU011GroupHoles, ThreeHolesAtOnePitchBecomeOneEntry) {
    std::vector<THoleEntry> e = {Hole(100, 1), Hole(170, 2), Hole(240, 3)};
    nc_ou011::GroupHoles(1, e);
    EXPECT_EQ(e[0].Count1, 3);
    // The first hole fills the lowest digit and each further one the next: 1 + 2 x 10 + 3 x 100 =
    // 321, padded to five digits as text. Entries taken into another are marked by a zero Count1
    // and stay in the vector, so indexes do not shift.
    EXPECT_EQ(e[0].Code1, 321);
    EXPECT_EQ(e[0].Code1Text, "00321");
    EXPECT_EQ(e[0].Count2, 0);
    EXPECT_EQ(e[0].Code2Text, "00000");
    EXPECT_EQ(e[1].Count1, 0);
    EXPECT_EQ(e[2].Count1, 0);
}

TEST(OU011GroupHoles, DifferentKeysStayApart) {
    // The positions are one pitch apart and would merge if the keys were equal; 500 and -500
    // differ in sign alone, so the sign has to count in the comparison.
    std::vector<THoleEntry> e = {Hole(100, 1, 500), Hole(170, 2, -500)};
    nc_ou011::GroupHoles(-1, e);
    EXPECT_EQ(e[0].Count1, 1);
    EXPECT_EQ(e[1].Count1, 1);
    EXPECT_EQ(e[0].Code1Text, "00001");
    EXPECT_EQ(e[1].Code1Text, "00002");
}

TEST(OU011GroupHoles, LoneHoleSecondRowTextByMode) {
    for (int mode : {1, 2, -1}) {
        std::vector<THoleEntry> e = {Hole(100, 2)};
        nc_ou011::GroupHoles(mode, e);
        EXPECT_EQ(e[0].Count1, 1);
        EXPECT_EQ(e[0].Count2, 0);
        EXPECT_EQ(e[0].SecondAcross, 0);
        EXPECT_EQ(e[0].Code1Text, "00002");
        // An empty second row is spelled as five zeros in mode 1 and left as empty text in modes 2
        // and -1.
        EXPECT_EQ(e[0].Code2Text, mode == 1 ? "00000" : "") << mode;
    }
}

TEST(OU011GroupHoles, FiveHolesFillARowAndStartTheSecond) {
    // Five holes one pitch apart: a row takes four at most, giving 1111, and the fifth opens the
    // second row of the same entry at its own position, 380 mm or 38000.
    std::vector<THoleEntry> e = {Hole(100, 1), Hole(170, 1), Hole(240, 1), Hole(310, 1), Hole(380, 2)};
    nc_ou011::GroupHoles(1, e);
    EXPECT_EQ(e[0].Count1, 4);
    EXPECT_EQ(e[0].Code1, 1111);
    EXPECT_EQ(e[0].Count2, 1);
    EXPECT_EQ(e[0].Code2Text, "00002");
    EXPECT_EQ(e[0].SecondAcross, 38000);
    for (size_t i = 1; i < e.size(); ++i) EXPECT_EQ(e[i].Count1, 0);
}

TEST(OU011GroupHoles, DescendingOrderMergesDownwardsOnlyInModeMinusOne) {
    std::vector<THoleEntry> down = {Hole(500, 1), Hole(430, 2), Hole(360, 3)};
    nc_ou011::GroupHoles(-1, down);
    EXPECT_EQ(down[0].Count1, 3);
    EXPECT_EQ(down[0].Code1, 321);

    std::vector<THoleEntry> up = {Hole(500, 1), Hole(430, 2), Hole(360, 3)};
    nc_ou011::GroupHoles(1, up);
    // Mode 1 still joins 430 to 500, giving code 21, but does not go on downwards to 360.
    EXPECT_EQ(up[0].Count1, 2);
    EXPECT_EQ(up[0].Code1, 21);
    // The third hole then pairs as the second row.
    EXPECT_EQ(up[0].Count2, 1);
    EXPECT_EQ(up[0].SecondAcross, 36000);
}

TEST(OU011GroupHoles, SecondRowNeverTakesMoreThanFourHoles) {
    // Holes repeating one across position keep the row gap at zero.
    std::vector<THoleEntry> e = {Hole(100, 1)};
    // 300 lies 200 mm from the first hole, not one 70 mm pitch, so these six holes can join it
    // only as a second row.
    for (int i = 0; i < 6; ++i) e.push_back(Hole(300, 1));
    nc_ou011::GroupHoles(1, e);
    EXPECT_EQ(e[0].Count2, 4);
    EXPECT_EQ(e[0].Code2Text, "01111");
    int left = 0;
    for (size_t i = 1; i < e.size(); ++i) left += e[i].Count1 != 0;
    // Four of the six go into the second row; the two left over group with each other, so a single
    // entry with a non-zero count remains.
    EXPECT_EQ(left, 1);
}

TEST(OU011GroupHoles, NoMergingInModeTwo) {
    std::vector<THoleEntry> e = {Hole(100, 1), Hole(170, 2)};
    nc_ou011::GroupHoles(2, e);
    EXPECT_EQ(e[0].Count1, 1);
    EXPECT_EQ(e[1].Count1, 1);
}

// ------------------------------------------------------ hardware labels

TEST_F(OU011Writer, HardwareLabelsThroughTheMachineList) {
    set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "丸仲鐵工所");
    // Leaves just the rows added here, so the result does not depend on what the constructor
    // loaded.
    set->MachineIni->KanaList.Clear();
    // Spaces around the name are ignored, both in the list row and in the name looked up. The kana
    // script is not folded: the hiragana spelling below finds nothing.
    set->MachineIni->KanaList.Add("  羽子板ボルト ,HB");
    set->MachineIni->KanaList.Add("ホールダウン,HD");
    EXPECT_EQ(nc_ou011::HardwareLabel(*set, "羽子板ボルト"), "HB");
    EXPECT_EQ(nc_ou011::HardwareLabel(*set, " ホールダウン "), "HD");
    EXPECT_EQ(nc_ou011::HardwareLabel(*set, "ほーるだうん"), "");
    EXPECT_EQ(nc_ou011::HardwareLabel(*set, ""), "");

    TScopedGlobal<std::unique_ptr<TList_MetalData>> beams{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TMetalData hw;
    hw.SetCode(802);
    hw.SetName("ホールダウン");
    gMastBeamMetal->AddCopy(hw);
    // A code goes through two lookups: 801.6 rounds to 802, the beam table gives its name, and the
    // machine list turns that name into HD. The column table has no such row, so the same code
    // gives an empty label there.
    const double code = 801.6;  // rounded to the item's code
    EXPECT_EQ(nc_ou011::BeamHardwareLabel(*set, code), "HD");
    EXPECT_EQ(nc_ou011::BeamHardwareLabel(*set, 803), "");
    EXPECT_EQ(nc_ou011::ColumnHardwareLabel(*set, code), "");
}

// ------------------------------------------------------ horizontal members

class OU011Horizontal : public OU011Writer {
protected:
    // The base setup has to run first, as it prepares the folders and masters used here. Beam rows
    // have codes 5 and 6 and column rows 8 and 9, without overlap, so a lookup in the wrong table
    // finds no label. Sizes in these rows are tenths of a millimetre: 1200 is written as 120.
    void SetUp() override {
        OU011Writer::SetUp();
        set->MachineIni = std::make_unique<TMachineIni>(folder.Path() + "Master", "丸仲鐵工所");
        set->MachineIni->KanaList.Clear();
        set->MachineIni->KanaList.Add("羽子板ボルト,HB");
        set->MachineIni->KanaList.Add("短冊金物,TK");
        set->MachineIni->KanaList.Add("ホールダウン,HD");
        set->MachineIni->KanaList.Add("かど金物,CP");
        AddMetalRow(*gMastBeamMetal, 5, "羽子板ボルト", {{12, 2}, {4, 1200}, {5, 1500}});
        AddMetalRow(*gMastBeamMetal, 6, "短冊金物", {{12, 10}});
        AddMetalRow(*gMastColmMetal, 8, "ホールダウン", {{2, 900}});
        AddMetalRow(*gMastColmMetal, 9, "かど金物", {{2, 900}, {3, 4}});
    }
    static TKanaRec Hardware(double Code) {
        TKanaRec j{};
        j.Code = 1;
        j.Values.set(0, Code);
        return j;
    }
    // Sets the used flag together with the joint. In the tests below faces 0 and 1 take beam
    // hardware codes, faces 2 and 3 column hardware codes.
    static void SetFace(TMidJointRec& P, int Face, double Code) {
        P.FaceUsed.set(static_cast<size_t>(Face), 1);
        P.FaceJoint.set(static_cast<size_t>(Face), Hardware(Code));
    }
    // The record lines of one member (the member line and the header left out).
    std::vector<std::string> Lines(TKakoData& K) {
        TOU011Writer w{Model()};
        Run(w, {&K});
        TStringList all;
        all.SetText(DataFile());
        std::vector<std::string> out;
        // Starting at 2 also means that an empty result shows only that the member has no records;
        // it does not tell whether its member line was written.
        for (int i = 2; i < all.Count(); ++i) out.push_back(all[i]);
        return out;
    }
    static bool HasOwnerPrint(const std::vector<std::string>& L) {
        for (const auto& l : L)
            if (l.rfind("700,91,4,", 0) == 0) return true;
        return false;
    }
};

TEST_F(OU011Horizontal, OwnerPrintByKindAndRoundedLength) {
    struct Case {
        int Kind;
        double Length;
        bool Owner;
    } cases[] = {{1, 180000, false}, {5, 180000, true}, {4, 100000, true}, {1, 199999.5, true}, {2, 199999.4, false}};
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(c.Kind).Name("7").Size(c.Length, 12000, 10500);
        EXPECT_EQ(HasOwnerPrint(Lines(b.Get())), c.Owner) << c.Kind << " " << c.Length;
    }
}

TEST_F(OU011Horizontal, BeamPrintsEndFittingsAndFaceLabels) {
    TKakoBuilder b;
    b.MemberKind(1).Name("12.7").Size(364000, 24000, 10500);
    TKakoData& k = b.Get();
    k.StartJoint = Hardware(6);  // an end cut of type 10
    k.EndJoint = Hardware(5);    // type 2: no depth record on a beam
    // Intermediate joints are filled from index 1, and MidJointCount is then the index of the last
    // one.
    TMidJointRec& p1 = k.MidJoints[1];
    p1.Pos = 91000;
    SetFace(p1, 0, 5);
    SetFace(p1, 1, 5);
    TMidJointRec& p2 = k.MidJoints[2];
    p2.Pos = 182000;
    SetFace(p2, 0, 5);
    SetFace(p2, 1, 6);
    TMidJointRec& p3 = k.MidJoints[3];
    p3.Pos = 273000;
    SetFace(p3, 2, 8);
    SetFace(p3, 3, 8);
    TMidJointRec& p4 = k.MidJoints[4];
    p4.Pos = 300000;
    SetFace(p4, 3, 9);
    k.MidJointCount = 4;
    // Lines follow the member from its general prints to the start, the end and then the joints by
    // position. Equal labels on two faces share one line with both side names; different labels
    // get a line each.
    EXPECT_EQ(Lines(k), (std::vector<std::string>{
                            "300,91,1,12", "0,91,2", "3640,91,2", "700,91,4,見本",
                            "0,51,50,0", "0,91,3,,TK",                  // start: end cut and label
                            "3640,91,3,,HB",                             // end: label only
                            "910,91,3,前奥,HB",                          // equal labels
                            "1820,91,3,前,HB", "1820,91,3,奥,TK",        // different labels
                            "2730,71,1,90,90", "2730,91,3,上下,HD",      // columns below and above
                            "3000,71,2,0,0", "3000,91,3,下,CP",          // above only, no depth
                        }));
}

// The bolt hole lies 50 mm inward from either end: at 50 from the start, and at 1820 - 50 = 1770
// from the far end. The fitting record and its label stay at the end itself.
TEST_F(OU011Horizontal, SleeperBoltSitsAtTheOffsetFromEachEnd) {
    TKakoBuilder b;
    b.MemberKind(3).Name("3").Size(182000, 9000, 9000);
    b.Get().StartJoint = Hardware(5);
    b.Get().EndJoint = Hardware(5);
    EXPECT_EQ(Lines(b.Get()), (std::vector<std::string>{"300,91,1,3", "0,91,2", "1820,91,2",
                                                        "0,81,120,0,0", "50,74,1,00003,0", "0,91,3,,HB",
                                                        "1820,81,120,0,0", "1770,74,1,00003,0", "1820,91,3,,HB"}));
}

TEST_F(OU011Horizontal, PurlinEndFittingCarriesGapAndOffset) {
    // The third number depends on the purlin's height: at 150 mm it is 30, at 120 mm it is 50. The
    // height of exactly 15000 belongs to the tall case.
    for (double h : {15000.0, 12000.0}) {
        TKakoBuilder b;
        b.MemberKind(5).Name("1").Size(100000, h, 10500);
        b.Get().StartJoint = Hardware(5);
        const auto l = Lines(b.Get());
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[3], h >= 15000 ? "0,86,120,30,50,1" : "0,86,120,50,50,1");
    }
}

TEST_F(OU011Horizontal, MasterNamedMembers) {
    TKakoBuilder sill;
    sill.MemberKind(2).Name("x").Size(200000, 12000, 12000);
    // A master-named sill gets no record lines, not even the owner print that its length of 2000
    // mm would suggest.
    sill.Get().MasterNamed = 1;
    EXPECT_TRUE(Lines(sill.Get()).empty());

    TKakoBuilder beam;
    beam.MemberKind(1).Name("x").Size(200000, 24000, 10500);
    beam.Get().MasterNamed = 1;
    beam.Get().EndJoint = Hardware(6);
    TMidJointRec& p = beam.Get().MidJoints[1];
    p.Pos = 91000;
    // This face joint must leave no trace: a master-named beam keeps its end fitting but drops the
    // fittings between the ends.
    SetFace(p, 0, 5);
    beam.Get().MidJointCount = 1;
    EXPECT_EQ(Lines(beam.Get()),
              (std::vector<std::string>{"300,91,1,1", "700,91,4,見本", "2000,51,50,0", "2000,91,3,,TK"}));
}

// --------------------------------------------------- columns and struts

TEST_F(OU011Horizontal, OwnerPrintOfColumnsAndStruts) {
    struct Case {
        int Kind;
        double Length;
        bool Owner;
    } cases[] = {{6, 60000, true}, {0, 180000, false}, {0, 290000, true}};
    for (const auto& c : cases) {
        TKakoBuilder b;
        b.MemberKind(c.Kind).Name("4").Size(c.Length, 10500, 10500);
        EXPECT_EQ(HasOwnerPrint(Lines(b.Get())), c.Owner) << c.Kind << " " << c.Length;
    }
}

TEST_F(OU011Horizontal, ColumnEndFittingsTopFirst) {
    // Items 1 and 2 of a column row are two depths, here 60 and 90 mm. Without a side flag item 1
    // is used, so row 8, which lacks it, gives a depth of 0 at the head.
    AddMetalRow(*gMastColmMetal, 10, "短冊金物", {{1, 600}, {2, 900}});
    TKakoBuilder c;
    c.MemberKind(0).KindCode(1).Name("21").Size(290000, 10500, 10500);
    c.Get().StartJoint = Hardware(10);
    c.Get().EndJoint = Hardware(8);
    EXPECT_EQ(Lines(c.Get()), (std::vector<std::string>{"300,91,1,21", "0,91,2", "700,91,4,見本", "2900,81,0,0,0",
                                                        "2900,91,3,,HD", "0,81,60,0,0", "0,91,3,,TK"}));

    TKakoBuilder s;
    s.MemberKind(6).Name("2").Size(60000, 9000, 9000);
    s.Get().StartJoint = Hardware(10);
    // A strut with the same fitting gets the depth record but neither the name print nor the
    // hardware label.
    EXPECT_EQ(Lines(s.Get()), (std::vector<std::string>{"0,91,2", "700,91,4,見本", "0,81,60,0,0"}));

    TKakoBuilder master;
    master.MemberKind(6).Name("x").Size(60000, 9000, 9000);
    master.Get().MasterNamed = 1;
    EXPECT_TRUE(Lines(master.Get()).empty());
}

// The fittings as the placement leaves them: a column head fitting with
// its side flag (the depth on the beam's side, 90 mm), height offset (10 mm
// off at the head, 5 mm on at the foot) and plan offsets (12, 34 mm); a
// sleeper's fitting on its 70 mm side (depth 150 mm) turned by its variant;
// the column fittings below and above a beam with their height offsets.
TEST_F(OU011Horizontal, FittingsTakeSideFlagVariantAndOffsetsFromTheRecord) {
    AddMetalRow(*gMastColmMetal, 10, "短冊金物", {{1, 600}, {2, 900}});
    TKakoBuilder c;
    c.MemberKind(0).KindCode(1).Name("21").Size(290000, 10500, 10500);
    // The reference is bound to the member's own record, so the changes below reach the writer.
    TKanaRec& head = c.Get().EndJoint = Hardware(8);
    head.Values.set(1, 1);
    // The head's depth is 90 - 10 = 80, and the plan offsets of 12 and 34 come out in reverse
    // order with their signs turned. The foot adds its offset instead: 60 + 5 = 65.
    head.Real145 = 1200, head.Real153 = 3400, head.Real161 = 1000;
    TKanaRec& foot = c.Get().StartJoint = Hardware(10);
    foot.Real161 = 500;
    EXPECT_EQ(Lines(c.Get()), (std::vector<std::string>{"300,91,1,21", "0,91,2", "700,91,4,見本", "2900,81,80,-34,-12",
                                                        "2900,91,3,,HD", "0,81,65,0,0", "0,91,3,,TK"}));

    TKakoBuilder s;
    s.MemberKind(3).Name("3").Size(182000, 9000, 9000);
    for (TKanaRec* j : {&s.Get().StartJoint, &s.Get().EndJoint}) {
        *j = Hardware(5);
        // The first flag selects the 150 mm depth and the 70 mm offset, so the far hole is at 1820
        // - 70 = 1750. The second turns the hole's direction from 1 to 0.
        j->Values.set(1, 1);
        j->Values.set(2, 1);
    }
    EXPECT_EQ(Lines(s.Get()), (std::vector<std::string>{"300,91,1,3", "0,91,2", "1820,91,2", "0,81,150,0,0",
                                                        "70,74,0,00003,0", "0,91,3,,HB", "1820,81,150,0,0",
                                                        "1750,74,0,00003,0", "1820,91,3,,HB"}));

    TKakoBuilder b;
    b.MemberKind(1).Name("12").Size(364000, 24000, 10500);
    TMidJointRec& p = b.Get().MidJoints[1];
    p.Pos = 273000;
    SetFace(p, 2, 8);
    SetFace(p, 3, 8);
    // These are copies, so they have to be set back after the change. The depths become 90 - 10 =
    // 80 below the beam and 90 + 5 = 95 above it.
    TKanaRec below = p.FaceJoint.get(2), above = p.FaceJoint.get(3);
    below.Real161 = 1000, above.Real161 = 500;
    p.FaceJoint.set(2, below);
    p.FaceJoint.set(3, above);
    b.Get().MidJointCount = 1;
    EXPECT_EQ(Lines(b.Get()), (std::vector<std::string>{"300,91,1,12", "0,91,2", "3640,91,2", "700,91,4,見本",
                                                        "2730,71,1,80,95", "2730,91,3,上下,HD"}));
}

// A column's hardware hole from the hole table: one hole record at its
// position from the foot, on the side of its face, across by its offset.
TEST_F(OU011Horizontal, ColumnHardwareHoleFromTheHoleTable) {
    TKakoBuilder c;
    c.MemberKind(0).KindCode(1).Name("21").Size(290000, 10500, 10500);
    THoleRec h{};
    h.HoleClass = 1;  // a hole of a hardware item
    h.Face = 0;
    h.X = 150000;
    h.Y = 2000;
    h.Radius = 600;
    h.OwnerCode = -1;
    // Raises the count first and uses it as the index, so holes, like the intermediate joints, are
    // filled from index 1.
    c.Get().Holes[++c.Get().HoleCount] = h;
    // 1500 mm from the foot, through (00000), 20 mm across turned to the side.
    EXPECT_EQ(Lines(c.Get()),
              (std::vector<std::string>{"300,91,1,21", "0,91,2", "700,91,4,見本", "1500,74,1,00000,-20"}));
}

}  // namespace

}  // namespace ou011_writer_test
