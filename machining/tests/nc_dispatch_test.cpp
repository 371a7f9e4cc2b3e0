#include "machining/nc_dispatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "machining/kako_record.h"
#include "machining/tests/machining_fixture.h"
#include "model/services/edit_services.h"
#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"


namespace {

// Kept outside the writers because each run creates and owns its own, so the record must outlive
// them.
std::vector<std::string> gCalls;

// Records each step under its form name.
class TRecordingWriter : public INcWriter {
public:
    explicit TRecordingWriter(std::string Form) : fForm(std::move(Form)) {}
    void PrepareNcOutput(TNCSet&) override { gCalls.push_back(fForm + ".prepare"); }
    bool CollectNcMembers(TNCSet&, bool IsPost, const TErrorEnvSet&, TKakoData&, void*) override {
        gCalls.push_back(fForm + ".collect" + (IsPost ? "(post)" : ""));
        return fForm != "OU020";
    }
    // std::to_string prints the flag as a number, where a uint8_t appended directly would become a
    // character: path "/out/" with flag 1 gives "OU008.write /out/ 1".
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t Flag) override {
        gCalls.push_back(fForm + ".write " + Path + " " + std::to_string(Flag));
    }

private:
    std::string fForm;
};

// OU020 is left out on purpose of the kind 20 case below, which must fail although its second
// form, OU011, is registered.
const char* const kForms[] = {"OU001", "OU002", "OU003", "OU004", "OU005", "OU006", "OU007",
                              "OU008", "OU009", "OU010", "OU011", "OU013", "OU014", "OU016"};

class NcDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // Capturing the pointer by value is enough: it points to a string literal, which outlives
        // the loop and the registration.
        for (const char* f : kForms)
            RegisterNcWriter(f, [f](const BuildingModel&) { return std::make_unique<TRecordingWriter>(f); });
    }
    void TearDown() override {
        for (const char* f : kForms) UnregisterNcWriter(f);
        UnregisterNcWriter("OU020");
    }
    // Takes one run object through all three steps, since the writers made by prepare are the ones
    // collect and write look up. A kind that prepare rejects throws out of here.
    std::vector<std::string> Run(uint8_t Kind, int MakerType, bool IsPost = false) {
        gCalls.clear();
        TNcOutputRun run(Model(), MakerType);
        PrepareNcOutputByKind(run, Kind, *set);
        EXPECT_TRUE(CollectNcMembersByKind(run, Kind, *set, IsPost, env, *kako, nullptr));
        std::string path = "/out/";
        WriteNcFilesByKind(run, Kind, *set, path, 1);
        return gCalls;
    }
    // Declared before set, which is built from it; members are destroyed in reverse, so the folder
    // goes last.
    TPrivateFolder folder{"nuperaku-dispatch-"};
    std::unique_ptr<TNCSet> set = machining_fixture::Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
    TErrorEnvSet env;
};

TEST_F(NcDispatch, EachKindReachesItsWriterInThreeSteps) {
    EXPECT_EQ(Run(1, 0), (std::vector<std::string>{"OU008.prepare", "OU008.collect", "OU008.write /out/ 1"}));
    EXPECT_EQ(Run(8, 0, true),
              (std::vector<std::string>{"OU009.prepare", "OU009.collect(post)", "OU009.write /out/ 1"}));
    // Kind 2 takes its variant writer for hardware makers of type 2 and 4.
    for (int type : {2, 4}) EXPECT_EQ(Run(2, type)[0], "OU004.prepare") << type;
    for (int type : {0, 1, 3, 5, 10}) {
        auto calls = Run(2, type);
        EXPECT_EQ(calls, (std::vector<std::string>{"OU001.prepare", "OU001.collect", "OU001.write /out/ 1"}))
            << type;
    }
}

TEST_F(NcDispatch, KindsWithoutAWriterSayNotAvailable) {
    for (uint8_t kind : {11, 14, 15, 17, 18, 19, 20}) {
        TNcOutputRun run(Model());
        try {
            PrepareNcOutputByKind(run, kind, *set);
            // Reached only if prepare did not throw. The cast makes the kind print as a number,
            // not a character.
            ADD_FAILURE() << int(kind);
        } catch (const EServiceNotAvailable& E) {
            EXPECT_EQ(E.Message(), cNcKindNotAvailableMessage) << int(kind);
        }
    }
    // TearDown unregisters this form again, so removing an absent form has to be harmless.
    UnregisterNcWriter("OU002");
    TNcOutputRun run(Model());
    EXPECT_THROW(PrepareNcOutputByKind(run, 3, *set), EServiceNotAvailable);
    try {
        // Kind 0 fails with a different message from the kinds that merely lack a writer.
        PrepareNcOutputByKind(run, 0, *set);
        ADD_FAILURE();
    } catch (const EServiceNotAvailable& E) {
        EXPECT_EQ(E.Message(), cNcMakerNotSetMessage);
    }
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(NcDispatch, KindsOutsideTheTableCallNothing) {
    EXPECT_TRUE(Run(21, 0).empty());
    TNcOutputRun run(Model());
    // Unlike prepare, which throws for kind 0, collect succeeds without calling a writer.
    EXPECT_TRUE(CollectNcMembersByKind(run, 0, *set, false, env, *kako, nullptr));
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(NcDispatch, KindTwentyWritesTheKindTenFilesAfterItsOwn) {
    // The order matters: the list gives the sequence in which the forms are used.
    EXPECT_EQ(NcWriterFormsOfKind(20, 0), (std::vector<std::string>{"OU020", "OU011"}));
    EXPECT_EQ(NcWriterFormsOfKind(14, 0), NcWriterFormsOfKind(15, 0));
    EXPECT_TRUE(NcWriterFormsOfKind(0, 0).empty());
}

TEST_F(NcDispatch, EveryRunMakesItsOwnWriters) {
    TNcOutputRun first(Model()), second(Model());
    PrepareNcOutputByKind(first, 1, *set);
    PrepareNcOutputByKind(second, 1, *set);
    EXPECT_NE(first.Writer("OU008"), nullptr);
    // Both runs are alive here, so different addresses prove different objects.
    EXPECT_NE(first.Writer("OU008"), second.Writer("OU008"));
    TNcOutputRun unprepared(Model());
    // Registration alone is not enough: without a prepare step the run holds no writer to collect
    // with.
    EXPECT_THROW(CollectNcMembersByKind(unprepared, 1, *set, false, env, *kako, nullptr), EServiceNotAvailable);
}

// ---------------------------------------------------------------- checkers

class NcChecker : public ::testing::Test {
protected:
    void SetUp() override {
        gAppPath = folder.Path();
        ScriptedDialogs().Reset();
    }
    // Reads the ini before writing it back, so that entries other than these two are kept.
    void Settings(const std::string& Path, const std::string& Exe) {
        TKolvantaIni ini;
        ini.Read(gAppPath);
        ini.SetDeriziCheckPath(Path);
        ini.SetDeriziCheckExe(Exe);
        ini.Write(gAppPath);
    }
    TPrivateFolder folder{"nuperaku-checker-"};
    // Takes hold of gAppPath before SetUp overwrites it.
    TScopedGlobal<std::string> app{gAppPath};
};

// A true result means the program was not found, and its name is then left in the last argument.
TEST_F(NcChecker, AMissingProgramIsReportedByItsFixedName) {
    std::string missing;
    EXPECT_TRUE(RunNcChecker(4, "/out/", missing));
    EXPECT_EQ(missing, "DeriziCheck.exe");
    EXPECT_TRUE(RunNcChecker(5, "/out/", missing));
    EXPECT_EQ(missing, "DeriziCheck.exe");
    EXPECT_TRUE(RunNcChecker(2, "/out/", missing));
    EXPECT_EQ(missing, "NCCheckJ.exe");
    EXPECT_TRUE(RunNcChecker(3, "/out/", missing));
    EXPECT_EQ(missing, "ShinxCheck.exe");
    EXPECT_TRUE(RunNcChecker(6, "/out/", missing));
    EXPECT_EQ(missing, "ShinxSumiCheck.exe");
    // Kinds without a checker return false and also clear the name left by the previous call.
    for (int kind : {0, 7, 20}) {
        EXPECT_FALSE(RunNcChecker(kind, "/out/", missing));
        EXPECT_EQ(missing, "");
    }
    EXPECT_TRUE(ScriptedDialogs().Records().empty());
}

TEST_F(NcChecker, OnlyAnAbsoluteFolderNamesAProgram) {
    TStringList script;
    script.Add("#!/bin/sh");
    script.SaveToFile(folder.Path() + "check.sh");
    // The name alone, or a relative folder, never reaches a program.
    for (const std::string& dir : {std::string(), std::string("./")}) {
        Settings(dir, "check.sh");
        std::string missing;
        EXPECT_TRUE(RunNcChecker(4, "/out/", missing)) << dir;
        // The fixed name is reported, not the configured check.sh.
        EXPECT_EQ(missing, "DeriziCheck.exe");
    }
}

TEST_F(NcChecker, StartsTheProgramWithTheOutputFolderAndWaits) {
    // The space in the folder name shows that the path arrives as one argument: a split would make
    // the script note a count of 2.
    const std::string out = folder.Path() + "out dir/";
    ASSERT_TRUE(CreateDir(out));
    // A checker stand-in: it notes its arguments and its folder a moment later.
    const std::string body = "#!/bin/sh\nsleep 0.2\necho \"$#|$1|$(pwd)\" > \"$1/ran.txt\"\n";
    // The script text and its target path travel as $1 and $2, with "sh" filling $0, so the quotes
    // in the text need no escaping.
    ASSERT_EQ(RunProgram("sh", {"-c", "printf '%s' \"$1\" > \"$2\" && chmod +x \"$2\"", "sh", body,
                                folder.Path() + "check.sh"},
                         "", true),
              0);
    Settings(folder.Path(), "check.sh");

    std::vector<bool> owner;
    TNcCheckerHost host;
    host.EnableOwner = [&](bool Enabled) { owner.push_back(Enabled); };
    // Starts non-empty so that the check below proves the call clears it.
    std::string missing = "x";
    EXPECT_FALSE(RunNcChecker(5, out, missing, &host));
    EXPECT_EQ(missing, "");
    // Waited for: its file is there as soon as the call returns.
    TStringList ran;
    ran.LoadFromFile(out + "ran.txt");
    ASSERT_EQ(ran.Count(), 1);
    // pwd prints no trailing slash, while the folder path ends in one.
    const std::string folderNoSlash = folder.Path().substr(0, folder.Path().size() - 1);
    EXPECT_EQ(ran[0], "1|" + out + "|" + folderNoSlash);
    // The owner window is disabled before the program runs and enabled again afterwards.
    EXPECT_EQ(owner, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ScriptedDialogs().Records().empty());
}

// The file exists, so it does not count as missing: the result is false with an empty name, and
// the failed start is told through a dialog instead.
TEST_F(NcChecker, AProgramThatCannotStartIsSaid) {
    TStringList notExecutable;
    notExecutable.Add("not a program");
    notExecutable.SaveToFile(folder.Path() + "DeriziCheck.exe");
    Settings(folder.Path(), "DeriziCheck.exe");
    std::string missing;
    EXPECT_FALSE(RunNcChecker(4, folder.Path(), missing));
    EXPECT_EQ(missing, "");
    EXPECT_EQ(ScriptedDialogs().LastText(), "DeriziCheck.exe を起動できませんでした。");
}

}  // namespace
