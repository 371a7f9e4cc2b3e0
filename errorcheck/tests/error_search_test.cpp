/*
 * Runs RunErrorSearch with fake checks in place of the real ones and looks at which of them ran,
 * what they were handed, which errors were left and how the progress display moved. Before a run,
 * a test writes the placement type and the enabled kinds to ini files in a scratch folder and
 * installs fakes by check name. Mode 0 is the combination search and mode 1 the full search. The
 * fakes write to one global record, which has to be cleared before each run that is judged by it.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "drawing/tests/plan_fixture.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/tests/recording_progress.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace {

// The -1 values mean that no check has run yet. Names grows with each call, while the other fields
// keep only what the last call received.
struct TCalls {
    std::vector<std::string> Names;
    int SideLines = -1, ColumnLines = -1;
    int LastFlag = -1;
};
// Global because checks are plain function pointers and can't carry a test's state.
TCalls gCalls;

// A check that steps once per part as the real ones do, and reports one
// finding of its first enabled kind.
template <int Kind>
void FakeCheck(const TErrorCheckArgs& A) {
    gCalls.Names.push_back(std::to_string(Kind));
    gCalls.SideLines = A.SideList.Count();
    gCalls.ColumnLines = A.ColumnSideList.Count();
    gCalls.LastFlag = A.ModeFlag;
    A.Progress.StepIt();
    // Asking first keeps a repeated run from adding the kind twice; ARerunAddsOnlyNewErrors
    // depends on it.
    if (IsNewError(A.Errors, Kind, 1, 0, {})) {
        TErrorData e;
        e.SetKind(Kind);
        A.Errors.Add(e.ToCommaText());
    }
}
void FakeBoltCheck(const TErrorCheckArgs& A) {
    gCalls.Names.push_back("bolt");
    // Kinds 19 and 20 share one progress step and kind 21 has its own, so {19, 21} takes two steps
    // and {21} takes one.
    if (A.Env.GetEnv(19).Enabled || A.Env.GetEnv(20).Enabled) A.Progress.StepIt();
    if (A.Env.GetEnv(21).Enabled) A.Progress.StepIt();
}
void FailingCheck(const TErrorCheckArgs& A) {
    // Its step and its finding are made before the throw, so a test can see that they survive the
    // failure.
    FakeCheck<1>(A);
    throw EConvertError("broken");
}

class ErrorSearch : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls = {};
        gErrorSearchDone = false;
        SetErrorRoofSpecQuery(nullptr);
    }
    // Installed checks outlive the test. A test that installs one under another name must add that
    // name here, or the fake stays in place for later tests.
    void TearDown() override {
        for (const char* n : {"CheckEndJointMissing", "CheckNearPartner", "CheckEndHardwareProtrusion",
                              "CheckBoltInterference", "CheckPipeBoltInterference", "CheckFramingSupports"})
            SetErrorCheck(n, nullptr);
    }
    void Maker(int Type) const { fFolder.Write("MetalMaker.ini", "[会社]\r\n配置=" + std::to_string(Type) + "\r\n"); }
    // An ErrorList that enables exactly Kinds.
    void EnableOnly(std::initializer_list<int> Kinds) const {
        TMemIniFile ini(fFolder.Dir() + "/env.ini");
        // Every kind gets a line, with its second field as the on/off switch. Leaving a line out
        // wouldn't switch the kind off: CombinationSearchGetsTheSideLists writes none and kind 13
        // still runs. Kinds are positions in gErrorKindTable, while the ini key is that position's
        // Key.
        for (int i = 0; i < cErrorKindCount; ++i) {
            bool on = false;
            for (int k : Kinds) on = on || k == i;
            ini.WriteString("ErrorList", std::to_string(gErrorKindTable[i].Key), on ? "1,1,0,0,0,0,0,0" : "1,0,0,0,0,0,0,0");
        }
        // TMemIniFile holds its changes in memory, so without this call the file the search reads
        // would not have them.
        ini.UpdateFile();
    }

    // Declared first because the ini path and the metal path below are built from its folder.
    TScratchFolder fFolder;
    TScopedOpenProjectIniFile fIni{fFolder.Dir() + "/env.ini"};
    TScopedGlobal<std::string> fMetal{gMetalPath, fFolder.Dir()};
    TScopedModel fModel;
    TStringList fErrors;
    TRecordingProgress fProgress;
};

}  // namespace

TEST_F(ErrorSearch, CombinationSearchOfOtherPlacementTypesRunsNothing) {
    // The check is installed, so it is placement type 3 that keeps it from running; the next test
    // runs the same check with type 4.
    Maker(3);
    SetErrorCheck("CheckPipeBoltInterference", FakeCheck<13>);
    RunErrorSearch(*fModel, 0, fErrors, fProgress);
    EXPECT_TRUE(gCalls.Names.empty());
    EXPECT_EQ(fErrors.Count(), 0);
    EXPECT_FALSE(fProgress.Shown);
    EXPECT_EQ(fProgress.Max, 2);
    EXPECT_EQ(fProgress.Lift, 20);
    EXPECT_EQ(fProgress.Messages, (std::vector<std::string>{"エラー検索(初期化中)...", "エラー検索(加工組み合わせ)...",
                                                            "エラー検索(終了処理中)..."}));
    EXPECT_TRUE(fProgress.WasBusy);
    EXPECT_FALSE(fProgress.Busy);
    // A search that had nothing to run still counts as finished.
    EXPECT_TRUE(gErrorSearchDone);
}

TEST_F(ErrorSearch, CombinationSearchGetsTheSideLists) {
    Maker(4);
    plan_fixture::Build(*fModel);
    SetErrorCheck("CheckPipeBoltInterference", FakeCheck<13>);
    RunErrorSearch(*fModel, 0, fErrors, fProgress);
    EXPECT_EQ(gCalls.Names, std::vector<std::string>{"13"});
    // One line per sill, sleeper and beam; columns have a list of their own.
    EXPECT_EQ(gCalls.SideLines, fModel->Sills.Count() + fModel->Sleepers.Count() + fModel->Beams.Count());
    EXPECT_EQ(gCalls.ColumnLines, fModel->Columns.Count());
    EXPECT_EQ(fErrors.Count(), 1);
    EXPECT_FALSE(fProgress.Overran);
}

TEST_F(ErrorSearch, EveryKindDisabledLeavesMaximumOne) {
    EnableOnly({});
    SetErrorCheck("CheckEndJointMissing", FakeCheck<0>);
    RunErrorSearch(*fModel, 1, fErrors, fProgress);
    // The full search's maximum starts at 1 even with no check to run, and that single step is
    // still taken.
    EXPECT_EQ(fProgress.Max, 1);
    EXPECT_TRUE(gCalls.Names.empty());
    EXPECT_TRUE(fProgress.Shown);
    EXPECT_EQ(fProgress.Steps, 1);
}

// The maximum counts exactly the steps that will show progress: only
// installed checks, the bolt check's two parts, the end hardware check.
TEST_F(ErrorSearch, ProgressNeverPassesItsEnd) {
    struct Case {
        Byte Mode;
        int Type;
        std::initializer_list<int> Kinds;
        int Max;
        std::vector<std::string> Ran;
    } cases[] = {
        {1, 6, {18}, 2, {"18"}},
        {1, 6, {0, 3, 18}, 4, {"0", "3", "18"}},
        {1, 4, {19, 21}, 3, {"bolt"}},
        {0, 4, {21}, 3, {"bolt"}},
        {0, 7, {13, 21}, 3, {"bolt"}},  // 13 is not offered with type 7
        {1, 4, {1, 11}, 2, {"0"}},      // no check installed for kind 11
    };
    SetErrorCheck("CheckEndJointMissing", FakeCheck<0>);
    SetErrorCheck("CheckNearPartner", FakeCheck<3>);
    SetErrorCheck("CheckEndHardwareProtrusion", FakeCheck<18>);
    SetErrorCheck("CheckBoltInterference", FakeBoltCheck);
    SetErrorCheck("CheckPipeBoltInterference", FakeCheck<13>);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Mode) << " type " << c.Type << " max " << c.Max);
        // The cases share one fixture, so calls, progress and errors are cleared for each; the
        // installed checks stay.
        gCalls = {};
        fProgress = {};
        fErrors.Clear();
        Maker(c.Type);
        EnableOnly(c.Kinds);
        RunErrorSearch(*fModel, c.Mode, fErrors, fProgress);
        EXPECT_EQ(fProgress.Max, c.Max);
        EXPECT_EQ(fProgress.Steps, c.Mode == 1 ? c.Max : c.Max - 1);  // mode 0 counts its own step
        EXPECT_FALSE(fProgress.Overran);
        EXPECT_EQ(gCalls.Names, c.Ran);
    }
}

TEST_F(ErrorSearch, TwoCallsOfOneCheckPassTheirFlags) {
    Maker(4);
    EnableOnly({146});
    // 146 is never offered: the gate stays shut whatever the file says.
    SetErrorCheck("CheckFramingSupports", FakeCheck<51>);
    RunErrorSearch(*fModel, 1, fErrors, fProgress);
    EXPECT_TRUE(gCalls.Names.empty());
    // A name that belongs to no step is refused with false instead of being stored.
    EXPECT_FALSE(SetErrorCheck("CheckNoSuchThing", FakeCheck<0>));
    // The full search calls the check twice, the braces' flag first.
    std::vector<int> flags;
    for (const TErrorSearchStep& s : FullSearchSteps())
        if (std::string_view(s.Check) == "CheckFramingSupports") flags.push_back(s.ModeFlag);
    EXPECT_EQ(flags, (std::vector<int>{0, 1}));
}

TEST_F(ErrorSearch, AFailingCheckEndsTheRunAndKeepsItsErrors) {
    Maker(4);
    EnableOnly({0, 3});
    SetErrorCheck("CheckEndJointMissing", FailingCheck);
    SetErrorCheck("CheckNearPartner", FakeCheck<3>);
    // The exception reaches the caller, but the finding made before it stays in the list.
    // CheckNearPartner is enabled too, and its missing name shows that no further check ran.
    EXPECT_THROW(RunErrorSearch(*fModel, 1, fErrors, fProgress), EConvertError);
    EXPECT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(gCalls.Names, std::vector<std::string>{"1"});
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(終了処理中)...");
    // The closing message and the release of the busy state happen on failure as well; only the
    // done flag stays false.
    EXPECT_FALSE(fProgress.Busy);
    EXPECT_FALSE(gErrorSearchDone);
}

TEST_F(ErrorSearch, ARerunAddsOnlyNewErrors) {
    Maker(4);
    EnableOnly({0});
    SetErrorCheck("CheckEndJointMissing", FakeCheck<0>);
    TErrorData done;
    done.SetKind(0);
    // A done entry still counts as known, so the check finds its kind in the list and adds
    // nothing.
    done.SetDone(1);
    fErrors.Add(done.ToCommaText());
    RunErrorSearch(*fModel, 1, fErrors, fProgress);
    EXPECT_EQ(fErrors.Count(), 1);
}
