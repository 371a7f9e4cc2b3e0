// The one-member NC check played through the command harness: the pick, the
// candidate menu, the order of the NC steps for the picked member, the
// private output folder and the checking program.

#include "commands/selection/nc_check_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/settings/program_ini.h"
#include "joints/runs/model_joint_rules.h"
#include "core/paths/program_paths.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "tests/support/harness/command_harness.h"

namespace nc_check_commands_test {

namespace {

std::vector<std::string> gSteps;
std::vector<std::string> gWritten;
bool gTwoFiles = false;  // the writer hands back two paths joined by CR

class TStepWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override { gSteps.push_back("prepare"); }
    bool CollectNcMembers(TNCSet&, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) override {
        gSteps.push_back("collect " + std::to_string(Kako.MemberId) + (IsPost ? " post" : ""));
        return true;
    }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t) override {
        gSteps.push_back("write");
        gWritten.push_back(Path);
        TStringList l;
        l.Add("x");
        l.SaveToFile(Path + "member.CSV");
        if (gTwoFiles) Path = Path + "a.KZA\r" + Path + "b.YGA";
    }
};

template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

class NcCheckCommand : public ::testing::Test {
protected:
    NcCheckCommand() {
        gSteps.clear();
        gWritten.clear();
        gTwoFiles = false;
        fHosted.clear();
        ScriptedDialogs().Reset();
        for (const char* f : {"OU008", "OU002"})
            RegisterNcWriter(f, [](const BuildingModel&) { return std::make_unique<TStepWriter>(); });
        gAppPath = folder.Path();
        gMastDir = folder.Path() + "Master";
        gTmpPath = folder.Path() + "Tmp/";
        SetOpenProjectIniSFileForTest(folder.Path() + "joints.ini");
        gIniMFile = folder.Path() + "machine.ini";
        SetOpenProjectIniFileForTest("");
        ForceDirectories(gMastDir);
        ForceDirectories(gTmpPath);
        TStringList empty;
        empty.Add(";");
        empty.SaveToFile(gIniSFile);
        SetMaker("城南製作所");
        InstallNcCheckerHost(&fHost);
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        Beam = AddShownBeam(364000);
        TColmRec c{};
        c.Pos = c.RefPoint = {500000, 0};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        Column = AddColm(*H.Model, c, false);
        Show(H.Model->Columns[Column]);
    }
    ~NcCheckCommand() override {
        RemoveLastNcCheckFolder();
        InstallNcCheckerHost(nullptr);
        for (const char* f : {"OU008", "OU002"}) UnregisterNcWriter(f);
    }
    void SetMaker(const std::string& Name) {
        TStringList ini;
        ini.Add("[機械メーカー]");
        ini.Add("会社名=" + Name);
        ini.SaveToFile(gMastDir + "/NCMaker.ini");
    }
    int32_t AddShownBeam(double Y) {
        TBeamRec b{};
        b.Line = {{0, Y}, {364000, Y}};
        b.Line2 = b.Line;
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;
        b.JointNo1 = b.JointNo2 = -1;
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        Show(H.Model->Beams[k]);
        return k;
    }
    // The checking program of kind 1: a script that notes its arguments.
    void SetChecker(const std::string& Body) {
        const std::string script = folder.Path() + "NCCheckJ.exe";
        {
            // LF lines: a shell reads CR as part of the interpreter's name.
            std::ofstream f(script, std::ios::binary);
            f << "#!/bin/sh\n" << Body << "\n";
        }
        ASSERT_EQ(RunProgram("/bin/chmod", {"755", script}, "", true), 0);
        TKolvantaIni ini;
        ini.Read(gAppPath);
        ini.NCCheckJPath = folder.Path();
        ini.NCCheckJExe = "NCCheckJ.exe";
        ini.Write(gAppPath);
    }
    Integer BeamId(int32_t K) { return OfsBaseValue(kBaseBeam) + H.Model->Beams[K].ID; }
    Integer ColumnId() { return OfsBaseValue(kBaseColumn) + H.Model->Columns[Column].ID; }
    std::vector<uint8_t> Results() const {
        std::vector<uint8_t> r;
        for (const auto& c : H.Calls) r.push_back(c.Result);
        return r;
    }

    TPrivateFolder folder{"nuperaku-nccheck-"};
    TScopedGlobal<std::string> app{gAppPath}, mast{gMastDir}, tmp{gTmpPath}, iniM{gIniMFile};
    TScopedOpenProjectIniSFile iniS;
    TScopedOpenProjectIniFile ini;
    std::vector<std::string> fHosted;
    TNcCheckerHost fHost{[this](bool On) { fHosted.push_back(On ? "enable" : "disable"); },
                         [this] { fHosted.push_back("idle"); }};
    TModelJointRulesScope jointRules;
    TCommandHarness H;
    int32_t Beam = 0, Column = 0;
};

TEST_F(NcCheckCommand, APickedBeamRunsTheStepsInOrderIntoItsOwnFolder) {
    SetChecker("echo \"$@\" > \"$(dirname \"$0\")/checked.txt\"");
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364000});
    const std::string beam = std::to_string(BeamId(Beam));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare", "collect " + beam, "write"}));
    ASSERT_EQ(gWritten.size(), 1u);
    const std::string first = gWritten[0];
    EXPECT_EQ(first.rfind(gTmpPath, 0), 0u);
    EXPECT_NE(first, gTmpPath);
    // The checker ran after the write, on that folder, with the program disabled meanwhile.
    EXPECT_EQ(Trim(LoadFileBytes(folder.Path() + "checked.txt")), first);
    ASSERT_GE(fHosted.size(), 2u);
    EXPECT_EQ(fHosted.front(), "disable");
    EXPECT_EQ(fHosted.back(), "enable");
    EXPECT_TRUE(H.Messages().empty());

    // The column is collected as a post; the first folder is gone.
    H.Click({500000, 0});
    ASSERT_EQ(gSteps.size(), 6u);
    EXPECT_EQ(gSteps[4], "collect " + std::to_string(ColumnId()) + " post");
    EXPECT_FALSE(DirectoryExists(first));
    EXPECT_TRUE(DirectoryExists(gWritten[1]));
    for (uint8_t r : Results()) EXPECT_EQ(r, 0);
}

// A value of the machine settings file no field holds would be checked as
// its default: the check refuses, naming the file and the value, and runs
// no step.
TEST_F(NcCheckCommand, AMachineSettingsValueNoFieldHoldsRefusesTheCheck) {
    TStringList machine;
    machine.Add("[ホゾ設定]");
    machine.Add("Count=0");
    machine.Add("間柱横ｻｲｽﾞ=1e400");
    machine.SaveToFile(gIniMFile);
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364000});
    EXPECT_TRUE(gSteps.empty());
    EXPECT_TRUE(gWritten.empty());
    ASSERT_EQ(H.Messages().size(), 1u);
    const std::string said = H.Messages()[0];
    EXPECT_EQ(said.rfind("NCCheck １部材は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。", 0), 0u)
        << said;
    EXPECT_NE(said.find(gIniMFile), std::string::npos) << said;
    EXPECT_NE(said.find("[ホゾ設定] 間柱横ｻｲｽﾞ=1e400"), std::string::npos) << said;
    EXPECT_TRUE(fHosted.empty());
}

TEST_F(NcCheckCommand, TwoMembersInReachOfferTheMenuAndTheChoiceRunsTheCheck) {
    const int32_t second = AddShownBeam(365000);
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364500});
    ASSERT_EQ(H.Popped.size(), 2u);
    EXPECT_TRUE(gSteps.empty());
    H.PickCandidate(BeamId(second));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare", "collect " + std::to_string(BeamId(second)),
                                                "write"}));
    // Confirm again runs it again on the same member; a confirm before a pick does nothing.
    H.Confirm();
    EXPECT_EQ(gSteps.size(), 6u);
}

TEST_F(NcCheckCommand, ConfirmBeforeAPickAndAClickOnNothingDoNothing) {
    H.Start(cOpNCCheckOne);
    H.Confirm();
    H.Click({100000, 200000});
    EXPECT_TRUE(gSteps.empty());
    EXPECT_TRUE(H.Messages().empty());
}

TEST_F(NcCheckCommand, Kind3WithoutItsCheckerSaysSoAndKeepsTheFiles) {
    SetMaker("シンクス");
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364000});
    ASSERT_EQ(gWritten.size(), 1u);
    EXPECT_TRUE(FileExists(gWritten[0] + "member.CSV"));
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], std::string("ShinxCheck.exe") + "が設定されていない。");
    EXPECT_TRUE(fHosted.empty());  // nothing was disabled
    for (uint8_t r : Results()) EXPECT_EQ(r, 0);
}

TEST_F(NcCheckCommand, ACheckerThatFailsLeavesNothingDisabled) {
    SetChecker("exit 3");
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364000});
    ASSERT_FALSE(fHosted.empty());
    EXPECT_EQ(fHosted.front(), "disable");
    EXPECT_EQ(fHosted.back(), "enable");
    // A configured folder that does not hold the program: not set, nothing disabled.
    fHosted.clear();
    DeleteFile(folder.Path() + "NCCheckJ.exe");
    H.Click({100000, 364000});
    EXPECT_TRUE(fHosted.empty());
    EXPECT_EQ(H.Messages().back(), std::string("NCCheckJ.exe") + "が設定されていない。");
}

TEST_F(NcCheckCommand, PathsJoinedByCRReachTheCheckerAsSeparateArguments) {
    gTwoFiles = true;
    SetChecker("printf '%s|' \"$#\" \"$@\" > \"$(dirname \"$0\")/checked.txt\"");
    H.Start(cOpNCCheckOne);
    H.Click({100000, 364000});
    ASSERT_EQ(gWritten.size(), 1u);
    EXPECT_EQ(LoadFileBytes(folder.Path() + "checked.txt"), "2|" + gWritten[0] + "a.KZA|" + gWritten[0] + "b.YGA|");
}

// The section computation refuses to start: it says so once and ends, and
// the command before it is current again and takes the clicks.
TEST_F(NcCheckCommand, SectionComputeSaysOnceItIsNotAvailableAndEnds) {
    H.Start(cOpColm_Inp, 1);
    H.ClearRecords();
    H.Start(cOpSectionCompute);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], cCommandNotAvailableMessage);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpColm_Inp);
    EXPECT_EQ(+H.Core.CurrentElementKind(), 1);
    ASSERT_EQ(H.CallsOf(ceStart).size(), 2u);
    EXPECT_EQ(H.CallsOf(ceStart)[0].Op, cOpSectionCompute);
    EXPECT_EQ(H.CallsOf(ceStart)[1].Op, cOpColm_Inp);
    ASSERT_EQ(H.CallsOf(ceEnd).size(), 2u);
    EXPECT_EQ(H.CallsOf(ceEnd)[1].Op, cOpSectionCompute);
    H.ClearRecords();
    H.Move({100000, 364000});
    H.Confirm();
    for (const THarnessCall& c : H.Calls) EXPECT_EQ(c.Op, cOpColm_Inp);
    EXPECT_EQ(H.Messages().size(), 0u);
}

}  // namespace

}  // namespace nc_check_commands_test
