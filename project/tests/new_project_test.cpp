/*
 * Checks how a new project comes into being: the chain of dialogs, the work copy, the masters of
 * the chosen makers, the settings files and the first plan file. A scripted dialog object takes
 * the user's place, notes the order it is asked in and leaves on disk what the flow reads next.
 * The fixture points the global data, work and master folders into a scratch folder and puts them
 * back afterwards, because the tests share that process state. Some tests run CreateNewProject
 * from start to end, others call one step directly.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "project/new_project.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "tests/support/scratch_folder.h"

namespace {

// Answers without a user. Calls keeps the order of the questions, and the public fields are the
// answers a test sets before it starts the flow.
class TFakeDialogs : public TNewProjectDialogs {
public:
    std::string Name = "新物件";
    bool ConfirmBuilding = true;
    std::vector<std::string> Calls;
    bool AskOwner(std::string& ProjectName) override {
        Calls.push_back("owner");
        ProjectName = Name;
        // The folder and its marker file exist before the answer is given, so the flow finds a
        // project on disk whatever the name is.
        ForceDirectories(gDataPath + Name);
        SaveFileBytes(gDataPath + Name + "/Kolvanta", "");
        return true;
    }
    bool AskBuildingInfo(const std::string&) override {
        Calls.push_back("building");
        // Written under gDataDir, so the flow must have set the new project's folder before it
        // asks this.
        SaveFileBytes(gDataDir + "/BUILD.DAT", "b");
        if (!MetalMaker.empty()) {
            TDataWorkFile settings;
            // Reading before writing lets MetalMakerName be the one value changed here.
            settings.Read(gDataDir);
            settings.MetalMakerName = MetalMaker;
            settings.Write(gDataDir);
        }
        return ConfirmBuilding;
    }
    void AskOpeningMaker() override {
        Calls.push_back("opening");
        // The answer travels through the global, not a return value; an empty OpeningMaker empties
        // gOpenMaker.
        gOpenMaker = OpeningMaker;
    }
    std::string OpeningMaker;
    std::string MetalMaker;
    void AskMachineSettings() override { Calls.push_back("machine"); }
    void AskEnvironmentSettings(const std::string& IniFile) override {
        Calls.push_back("environment");
        SaveFileBytes(IniFile, "[共通]\r\n");
    }
    void AskGridAxes() override { Calls.push_back("grid"); }
    void AskJointSettings() override {
        Calls.push_back("joint");
        // The call is noted before the hook runs, so a hook that throws still leaves "joint" in
        // Calls.
        if (OnJointSettings) OnJointSettings();
    }
    std::function<void()> OnJointSettings;
};

class NewProject : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        fRoot = PathFromUtf8(tmpl);
        // TearDown restores by position, so this order is fixed: 0 gDataPath, 1 gDataDir, 2
        // gDataTmp, 3 gTmpPath, 4 gIniFile, 5 gMastDir, 6 gIniSFile. A global added here needs its
        // own line there and a larger array.
        fSaved = {gDataPath, gDataDir, gDataTmp, gTmpPath, gIniFile, gMastDir, gIniSFile};
        gDataPath = fRoot + "/Data/";
        gTmpPath = fRoot + "/Tmp/";
        gMastDir = fRoot + "/Master";
        ForceDirectories(gDataPath);
        ForceDirectories(gTmpPath);
        ForceDirectories(gMastDir);
        // Tests start with no project open; this has to come after fSaved is filled, or the
        // earlier folder would be lost.
        SetOpenProjectDirForTest("");
        gDataTmp.clear();
        InstallNewProjectDialogs(&fDialogs);
        ClearProjectLoadState();
        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture and must be gone before the
        // fixture is destroyed.
        InstallNewProjectDialogs(nullptr);
        gDataPath = fSaved[0];
        SetOpenProjectDirForTest(fSaved[1]);
        gDataTmp = fSaved[2];
        gTmpPath = fSaved[3];
        SetOpenProjectIniFileForTest(fSaved[4]);
        gMastDir = fSaved[5];
        SetOpenProjectIniSFileForTest(fSaved[6]);
    }
    TScopedModel fModel;
    TFakeDialogs fDialogs;
    std::string fRoot;
    std::array<std::string, 7> fSaved;
};

TEST_F(NewProject, ConfirmedFlowOpensTheProjectWithItsWorkCopy) {
    bool noProject = false;
    ASSERT_TRUE(CreateNewProject([&] { noProject = true; }));
    EXPECT_FALSE(noProject);
    EXPECT_EQ(gDataDir, gDataPath + "新物件");
    EXPECT_EQ(gDataTmp, gTmpPath + "新物件");
    EXPECT_TRUE(FileExists(gDataTmp + "/Kolvanta"));
    // The whole list is compared, so an additional question or a changed order fails too.
    EXPECT_EQ(fDialogs.Calls, (std::vector<std::string>{"owner", "building", "opening"}));
}

// The masters of the chosen metal maker and opening maker are the ones in
// use afterwards (the shipped maker folder and opening file).
TEST_F(NewProject, MastersOfTheChosenMakersAreLoaded) {
    // The master lists are global; the test frees them at its end only if it loaded them itself.
    bool created = !gMastOpen;
    if (created) LoadMasterLists();
    std::string keptMetalDir = gMetalDir, keptMetal = gMetalPath, keptOpen = gOpenMaker;
    gMetalDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/";
    ForceDirectories(gMastDir + "/Open");
    CopyFile(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/Open/標準開口.CSV", gMastDir + "/Open/標準開口.CSV",
             false);
    // Emptied first, so the counts below can only come from the load that CreateNewProject
    // triggers.
    gMastBeamMetal->Clear();
    gMastMetal->Clear();
    fDialogs.MetalMaker = "汎用金物";
    fDialogs.OpeningMaker = "標準開口";
    ASSERT_TRUE(CreateNewProject({}));
    EXPECT_EQ(gMetalPath, gMetalDir + "汎用金物");
    // Counted from the files: the rows after the two header lines.
    EXPECT_EQ(gMastMetal->Count(), 13);
    EXPECT_EQ(gMastBeamMetal->Count(), 7);
    EXPECT_EQ(gMastOpen->Count(), 22);

    // The joint settings of another project leave the open maker's masters.
    gMetalPath = "";
    MakeProjectJointSettings(false, gDataDir, "x", "汎用金物");
    EXPECT_EQ(gMetalPath, "");
    EXPECT_EQ(gMastBeamMetal->Count(), 0);
    // These three globals are not part of fSaved, so the test puts them back itself.
    gMetalDir = keptMetalDir;
    gMetalPath = keptMetal;
    gOpenMaker = keptOpen;
    if (created) FreeMasterLists();
}

// The joint settings of a project not open are made in that project's
// folder; the open project's folder, settings files and maker come back,
// also when the dialog fails.
TEST_F(NewProject, JointSettingsOfAnotherProjectLeaveTheOpenOne) {
    OpenProjectFolder(gDataPath + "開いている");
    const std::string keptMetal = gMetalPath, keptSDir = gIniSDir;
    struct TSeen {
        std::string DataDir, IniFile, IniSFile;
    };
    std::vector<TSeen> seen;
    // The paths are sampled while the dialog is up, the only time the other project's folder
    // should be visible in the globals.
    fDialogs.OnJointSettings = [&] { seen.push_back({gDataDir, gIniFile, gIniSFile}); };
    MakeProjectJointSettings(false, gDataPath + "他", "他", "汎用金物");
    fDialogs.OnJointSettings = [&] {
        // Recorded before the throw, so the failing call also adds an entry and seen ends with
        // two.
        seen.push_back({gDataDir, gIniFile, gIniSFile});
        throw EInOutError("仕口設定.ini を保存できません");
    };
    EXPECT_THROW(MakeProjectJointSettings(false, gDataPath + "他", "他", "汎用金物"), EInOutError);
    ASSERT_EQ(seen.size(), 2u);
    for (const TSeen& s : seen) {
        EXPECT_EQ(s.DataDir, gDataPath + "他");
        EXPECT_EQ(s.IniFile, gDataPath + "他/環境.ini");
        EXPECT_EQ(s.IniSFile, gDataPath + "他/仕口設定.ini");
    }
    EXPECT_EQ(gDataDir, gDataPath + "開いている");
    EXPECT_EQ(gIniFile, gDataPath + "開いている/環境.ini");
    EXPECT_EQ(gIniSFile, gDataPath + "開いている/仕口設定.ini");
    EXPECT_EQ(gMetalPath, keptMetal);
    EXPECT_EQ(gIniSDir, keptSDir);

    // A new project's own settings stay its.
    fDialogs.OnJointSettings = {};
    OpenProjectFolder("");
    MakeProjectJointSettings(true, gDataPath + "新", "新", "");
    EXPECT_EQ(gDataDir, gDataPath + "新");
    EXPECT_EQ(gIniSFile, gDataPath + "新/仕口設定.ini");
    OpenProjectFolder("");
}

// Refusing the second dialog must undo the first: the folder made by AskOwner goes, and so does
// the work copy under gTmpPath.
TEST_F(NewProject, AbandonedAtTheBuildingStepLeavesNoProject) {
    fDialogs.ConfirmBuilding = false;
    bool noProject = false;
    EXPECT_FALSE(CreateNewProject([&] { noProject = true; }));
    EXPECT_TRUE(noProject);
    EXPECT_TRUE(gDataDir.empty());
    EXPECT_TRUE(gDataTmp.empty());
    EXPECT_FALSE(DirectoryExists(gDataPath + "新物件"));
    EXPECT_FALSE(DirectoryExists(gTmpPath + "新物件"));
}

TEST_F(NewProject, ANameThatIsNoSingleFolderIsRefused) {
    // AskOwner creates the folder and marker for these names as well, so the refusal comes from
    // the name and not from a missing folder.
    for (const char* bad : {"../外", ".隠し", "a/b"}) {
        SCOPED_TRACE(bad);
        TFakeDialogs d;
        d.Name = bad;
        ForceDirectories(gDataPath + "a");
        InstallNewProjectDialogs(&d);
        EXPECT_FALSE(CreateNewProject(nullptr));
        EXPECT_TRUE(gDataDir.empty());
    }
    // The last d no longer exists, so its pointer is replaced; with no dialogs installed
    // CreateNewProject also returns false.
    InstallNewProjectDialogs(nullptr);
    EXPECT_FALSE(CreateNewProject(nullptr));
}

TEST_F(NewProject, MissingSettingsFilesAreMade) {
    SetOpenProjectDirForTest(gDataPath + "物件");
    ForceDirectories(gDataDir);
    SaveFileBytes(gMastDir + "/構造計算用設定.ini", "master");
    EnsureJointSettings();
    EnsureProjectIniFiles();
    EXPECT_EQ(fDialogs.Calls, (std::vector<std::string>{"joint", "environment", "grid"}));
    EXPECT_EQ(gIniFile, gDataDir + "/環境.ini");
    EXPECT_TRUE(PlanDataExists(gDataDir));
    EXPECT_EQ(LoadFileBytes(gDataDir + "/構造計算用設定.ini"), "master");
    // A second time nothing is asked and the project's own copy stays.
    SaveFileBytes(gDataDir + "/構造計算用設定.ini", "own");
    // The scripted joint dialog writes no file, so the test supplies it; the environment file was
    // already written by AskEnvironmentSettings.
    SaveFileBytes(gDataDir + "/仕口設定.ini", "joints");
    fDialogs.Calls.clear();
    EnsureJointSettings();
    EnsureProjectIniFiles();
    EXPECT_TRUE(fDialogs.Calls.empty());
    EXPECT_EQ(LoadFileBytes(gDataDir + "/構造計算用設定.ini"), "own");
}

// The first plan file of a new project already holds its floors: one
// level record per storey and the roof level, read back without any repair.
TEST_F(NewProject, TheFirstPlanFileHoldsTheFloorsOfTheBuilding) {
    // A copy by value, since the loop changes the storey count in the shared record; it is written
    // back at the end.
    const TBuildInfoRec kept = OpenBuildInfo();
    for (Byte storeys : {1, 2, 3}) {
        SCOPED_TRACE(+storeys);
        SetOpenProjectDirForTest(gDataPath + "階" + std::to_string(storeys));
        ForceDirectories(gDataDir);
        OpenBuildInfo().FloorCount = storeys;
        EnsureProjectIniFiles();
        ASSERT_TRUE(PlanDataExists(gDataDir));

        // A second model receives what ReadPlanData loads, so the records checked come from the
        // file and not from the fixture's model.
        TScopedModel read;
        TStringList remap;
        Integer version = 0;
        Byte code = ReadPlanData(TElementKindSet::All(), remap, version);
        ASSERT_TRUE(code >= 1 && code <= 127) << +code;
        // Records run from the roof down, counted from 1. With 2 storeys there are 3: the roof at
        // 1, floor 2 at 2 and the ground floor at 3. With 1 storey the roof record itself is at
        // index 1 and carries Floor 2.
        ASSERT_EQ(read->Grids.Count(), storeys + 1);
        EXPECT_EQ(read->Grids[1].Name.str(), "Ｒ階");
        EXPECT_EQ(read->Grids[storeys + 1].Name.str(), "１階");
        EXPECT_EQ(+read->Grids[storeys].Floor, 2);
    }
    OpenBuildInfo() = kept;
}

TEST_F(NewProject, LastModifiedIsTheNewestProjectFile) {
    std::string dir = gDataPath + "物件";
    ForceDirectories(dir);
    TDateTime before = Now();
    // Dates count in days, so 1.0 / 86400 allows one second of rounding. A folder without project
    // files and an empty path both give the current time.
    EXPECT_GE(GetProjectLastModified(dir), before - 1.0 / 86400);
    EXPECT_GE(GetProjectLastModified(""), before - 1.0 / 86400);
    SaveFileBytes(dir + "/BUILD.DAT", "b");
    SaveFileBytes(dir + "/RoofData.prs", "r");
    SaveFileBytes(dir + "/other.txt", "x");
    TDateTime d1 = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    ASSERT_TRUE(FileSetDate(dir + "/BUILD.DAT", d1 - 1));
    ASSERT_TRUE(FileSetDate(dir + "/RoofData.prs", d1));
    // The newest file by five days, yet not a project file: the expected 14:07 is the time of
    // RoofData.prs, which is also a day newer than BUILD.DAT.
    ASSERT_TRUE(FileSetDate(dir + "/other.txt", d1 + 5));
    EXPECT_EQ(FormatProjectDate(dir), "2024/03/05 14:07");
}

}  // namespace
