// What the program takes on trust of its results and its own files, through
// the window: the load-flow arrows a calculation leaves beside the fixed
// directions a plan file brings; results in hand that another plan gave,
// asked for by every reader; a result file copied in while the project is
// open; NC出力 into a folder it may not write; an undo slot whose lists name
// a member beyond every element base.

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "model/access/record_order_key.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "tests/support/allowable_route.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/menu_command.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/permissions_hold.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"

namespace results_trust_test {

namespace {

constexpr const char* kBox = "箱の家";
constexpr const char* kSample = "サンプル住宅";
constexpr uint32_t kFixedFlow = 2048;

bool Said(const std::string& Text) {
    for (const std::string& t : ScriptedDialogs().Texts())
        if (t.find(Text) != std::string::npos) return true;
    return false;
}

QAction* LoadFlowReset(TPF900& Window) {
    return EntryOf(Window.menuBar()->actions(), QStringLiteral("変更"), QStringLiteral("荷重方向[初期化]"));
}

bool Offered(TPF900& Window, QAction* A) {
    Window.Project().RefreshCommandStates();
    return A && A->isEnabled();
}

// 構造計算[計算], the hardware offer declined.
void Calculate(TPF900& Window) {
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(Window, "図面・計算", "構造計算[計算]");
}

struct TFlow {
    uint32_t Flags;
    int32_t Member, Receiver;
    uint8_t FlowKind, Dir;
    double X, Y;
    bool operator==(const TFlow&) const = default;
};
std::vector<TFlow> Flows(const BuildingModel& M) {
    std::vector<TFlow> v;
    for (int32_t i = 0; i < M.Lists.LoadFlow.Count(); ++i) {
        const TLoadFlow& f = M.Lists.LoadFlow.GetItem(i);
        v.push_back({static_cast<uint32_t>(f.Flags), f.Member, f.Receiver, f.FlowKind, f.Dir1, f.Pos.X, f.Pos.Y});
    }
    return v;
}

// The two-storey box (posts every 1,820 mm on a 7,280 × 3,640 plan) saved
// beside the sample, with Fixed flows of its own in its plan file.
void SaveBox(const std::vector<TLoadFlow>& Fixed = {}) {
    TTwoStoreyBoxHouse house;
    for (const TLoadFlow& f : Fixed) house.M->Lists.LoadFlow.Add(std::make_unique<TLoadFlow>(f));
    ASSERT_TRUE(SaveHouseBesideSample(kBox, *house.M, true));
}

// The allowable route chosen on the calculation page, the project opened
// again.
void AllowableRoute(TPF900& Window, TChainAnswers& Answers) {
    ChooseAllowableRoute();
    ASSERT_TRUE(OpenFromMenu(Window, Answers, kBox));
    ASSERT_EQ(Model().CalcKind, cCalcKindAllowable);
}

// A roofing product in the master, which the allowable route's roofing
// check reads (the shipped master holds none).
class TAllowableRouteTest : public TShippedProgramTest {
protected:
    void SetUp() override {
        TShippedProgramTest::SetUp();
        EnterTestRoofingProduct();
    }
};

class LoadFlowResults : public TAllowableRouteTest {};
class ResultReaders : public TShippedProgramTest {};
class NcOutputFolder : public TShippedProgramTest {};
class UndoSlotStream : public TAllowableRouteTest {};

}  // namespace

// On the allowable route the calculation leaves one arrow per load passing
// from a checked member onto what carries it, made again by every run, and
// 荷重方向[初期化] is offered once there are arrows; undone, the arrows go
// with the run. On the wall route, which checks no member, the command is
// never offered.
TEST_F(LoadFlowResults, EachRunMakesTheArrowsAgainAndTheResetIsOfferedWithThem) {
    SaveBox();
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    QAction* reset = LoadFlowReset(window);
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(Flows(Model()).empty());

    AllowableRoute(window, answers);
    EXPECT_FALSE(Offered(window, reset));
    Calculate(window);
    ASSERT_NE(window.Core().Results().Calculated, 0) << ScriptedDialogs().LastText();
    const std::vector<TFlow> first = Flows(Model());
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(Offered(window, reset));
    // Each arrow leaves a post or beam of the box for one or a support
    // (-1,000,000); a post's arrow stands at the post, on the 1,820 grid.
    for (const TFlow& f : first) {
        SCOPED_TRACE(std::to_string(f.Member) + " -> " + std::to_string(f.Receiver));
        EXPECT_EQ(f.Flags & kFixedFlow, 0u);
        const int base = f.Member / kOfsBaseStep;
        EXPECT_TRUE(base == kBaseColumn || base == kBaseBeam || base == kBaseSill) << base;
        EXPECT_TRUE(f.Receiver == -1000000 || f.Receiver / kOfsBaseStep == kBaseBeam ||
                    f.Receiver / kOfsBaseStep == kBaseSill || f.Receiver / kOfsBaseStep == kBaseColumn);
        if (base == kBaseColumn) {
            EXPECT_NEAR(std::fmod(f.X, 182000), 0, 1e-6);
            EXPECT_NEAR(std::fmod(f.Y, 182000), 0, 1e-6);
        }
    }
    // The next run makes the same arrows again, never twice.
    Calculate(window);
    EXPECT_EQ(Flows(Model()), first);
    // Undone twice, the house stands as before the first run.
    ScriptedDialogs().Reset();
    window.btnUndo->click();
    TakePostedCommands();
    window.btnUndo->click();
    TakePostedCommands();
    EXPECT_TRUE(Flows(Model()).empty()) << ScriptedDialogs().LastText();
    EXPECT_FALSE(Offered(window, reset));

    // The wall route: no arrows, no reset.
    ScriptedDialogs().Reset();
    window.btnRedo->click();
    TakePostedCommands();
    EXPECT_FALSE(Flows(Model()).empty());
    Model().CalcKind = cCalcKindWall;
    EXPECT_FALSE(Offered(window, reset));
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// The box's first post onto its first beam, the direction "none" (2),
// fixed (flag 11) as a plan file of the designer's brings it.
TLoadFlow FixedFlowOfTheBox() {
    TLoadFlow fixed;
    fixed.Flags = static_cast<Integer>(kFixedFlow);
    TTwoStoreyBoxHouse house;
    fixed.Member = OfsAddress(kBaseColumn, house.M->Columns[1].ID);
    fixed.Receiver = OfsAddress(kBaseBeam, house.M->Beams[1].ID);
    fixed.FlowKind = 3;
    fixed.Dir1 = fixed.Dir2 = 2;
    return fixed;
}

// A flow whose direction is fixed (flag 11), as a plan file of the
// designer's brings it, is applied by the run: the list is kept as it is,
// the fixed flow with it, and no arrow of the run is added beside it.
// 荷重方向[初期化] then frees it: one step, the results stale, and the next
// run makes every arrow itself. Once none is fixed it says there is
// nothing to reset and is no step, also on arrows the run made; 元に戻す
// brings the fixed direction back.
TEST_F(LoadFlowResults, AFixedDirectionOfThePlanFileIsKept) {
    SaveBox({FixedFlowOfTheBox()});
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    AllowableRoute(window, answers);
    const std::vector<TFlow> kept = Flows(Model());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Flags, kFixedFlow);
    QAction* reset = LoadFlowReset(window);
    EXPECT_TRUE(Offered(window, reset));
    Calculate(window);
    ASSERT_NE(window.Core().Results().Calculated, 0) << ScriptedDialogs().LastText();
    EXPECT_EQ(Flows(Model()), kept);
    EXPECT_TRUE(Offered(window, reset));

    // 荷重方向[初期化] gives the one fixed direction back to the calculation.
    TUndoSnapshots& undo = window.Project().Undo();
    const auto resetFlows = [&] {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrOk);
        ChooseMenuEntry(window, "変更", "荷重方向[初期化]");
    };
    const int32_t before = undo.Position();
    resetFlows();
    EXPECT_TRUE(Said("固定された荷重方向 1 件を初期化しました")) << ScriptedDialogs().LastText();
    std::vector<TFlow> freed = kept;
    freed[0].Flags = 0;
    EXPECT_EQ(Flows(Model()), freed);
    EXPECT_NE(window.Core().Results().NeedsRecalc, 0);
    const int32_t afterReset = undo.Position();
    EXPECT_NE(afterReset, before);

    // Twice: nothing fixed is left.
    resetFlows();
    EXPECT_TRUE(Said("初期化するものはありません")) << ScriptedDialogs().LastText();
    EXPECT_EQ(undo.Position(), afterReset);
    EXPECT_EQ(Flows(Model()), freed);

    // Undone, the plan file's direction is fixed again; redone, free.
    window.btnUndo->click();
    TakePostedCommands();
    EXPECT_EQ(Flows(Model()), kept);
    window.btnRedo->click();
    TakePostedCommands();
    EXPECT_EQ(Flows(Model()), freed);

    // The run makes every arrow itself, none fixed; a reset of those is none.
    Calculate(window);
    const std::vector<TFlow> made = Flows(Model());
    EXPECT_GT(made.size(), 1u);
    for (const TFlow& f : made) EXPECT_EQ(f.Flags & kFixedFlow, 0u);
    const int32_t afterRun = undo.Position();
    resetFlows();
    EXPECT_TRUE(Said("初期化するものはありません")) << ScriptedDialogs().LastText();
    EXPECT_EQ(undo.Position(), afterRun);
    EXPECT_EQ(Flows(Model()), made);
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// Results in hand keyed to another plan (the sample's, as the open would
// have taken the copied file without its check) are asked for by each
// reader: the menu offers no report for them, and 構造計算[確認] and
// 仕口[全自動] say so and take them as none.
TEST_F(ResultReaders, EveryReaderTakesResultsOfAnotherPlanAsNone) {
    SaveBox();
    const std::string sampleResults = LoadFileBytes(gDataPath + kSample + "/Keisan.dat");
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    QAction* check = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[確認]")});
    ASSERT_NE(report, nullptr);
    ASSERT_NE(check, nullptr);
    TKeisanMain& results = window.Core().Results();
    const auto foreign = [&] {
        ScriptedDialogs().Reset();
        ASSERT_TRUE(results.LoadFromBytes(sampleResults));
        ASSERT_NE(results.Calculated, 0);
        ASSERT_EQ(results.NeedsRecalc, 0);
        ASSERT_NE(results.PlanKey, RecordOrderKey(Model()));
    };
    struct TCase {
        const char* Menu;
        const char* Entry;
    };
    for (const TCase& c : {TCase{"図面・計算", "構造計算[確認]"}, TCase{"自動配置", "仕口[全自動]"}}) {
        SCOPED_TRACE(c.Entry);
        foreign();
        EXPECT_FALSE(Offered(window, report)) << FromQString(report->statusTip());
        EXPECT_TRUE(Offered(window, check));
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, c.Menu, c.Entry);
        EXPECT_TRUE(Said(cResultsNotOfThisPlanText)) << ScriptedDialogs().LastText();
        EXPECT_EQ(results.Calculated, 0);
        EXPECT_FALSE(Offered(window, check));
    }
    // Calculated here, they are the plan's: every reader takes them
    // without a word, also after the posts were reached and left as they
    // were.
    Calculate(window);
    ASSERT_NE(results.Calculated, 0);
    for (int32_t i = 1; i <= Model().Columns.Count(); ++i) Model().Columns[i] = TColmRec(Model().Columns[i]);
    EXPECT_TRUE(Offered(window, report));
    ScriptedDialogs().Reset();
    ChooseMenuEntry(window, "図面・計算", "構造計算[確認]");
    EXPECT_FALSE(Said(cResultsNotOfThisPlanText));
    EXPECT_NE(results.Calculated, 0);
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// Another house's result file copied over the project's own while the
// project is open reaches no reader: the results in hand are the ones the
// open read, the plan's own, and the report and the check take them as
// such; 上書保存 writes them over the copied file, so the next open is
// without a word too.
TEST_F(ResultReaders, AResultFileCopiedInWhileOpenReachesNoReader) {
    SaveBox();
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    Calculate(window);
    ASSERT_NE(window.Core().Results().Calculated, 0);
    SaveFromMenu(window);
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    const std::string own = window.Core().Results().SaveToBytes();
    const std::string file = gDataPath + kBox + "/Keisan.dat";
    ASSERT_TRUE(CopyFile(gDataPath + kSample + "/Keisan.dat", file, false));

    ScriptedDialogs().Reset();
    ChooseMenuEntry(window, "図面・計算", "構造計算[確認]");
    EXPECT_FALSE(Said(cResultsNotOfThisPlanText));
    EXPECT_FALSE(Said(cResultsOfAnotherPlanText));
    EXPECT_EQ(window.Core().Results().SaveToBytes(), own);
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    EXPECT_TRUE(Offered(window, report)) << FromQString(report->statusTip());

    SaveFromMenu(window);
    ScriptedDialogs().Reset();
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    EXPECT_FALSE(Said(cResultsOfAnotherPlanText));
    EXPECT_EQ(window.Core().Results().SaveToBytes(), own);
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// NC出力 into a folder it may not write: the project's folder read-only
// before the first output, then the NC folder of an output read-only. Each
// time the message names the folder and the reason, and what was there
// stays as it was.
TEST_F(NcOutputFolder, AFolderItMayNotWriteIntoIsNamedWithTheReason) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    ServeNcMaker("シンクス");
    const std::string folder = gDataDir, nc = gDataDir + "/NC";
    ASSERT_FALSE(DirectoryExists(nc));
    namespace fs = std::filesystem;
    // NC出力 with Folder read-only: what it said.
    const auto outputInto = [&window](const std::string& Folder) {
        const fs::path path = PathToUtf8(Folder);
        const fs::perms was = fs::status(path).permissions();
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
        {
            const TPermissionsHold hold;
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "出力", "NC出力");
        }
        fs::permissions(path, was);
        return ScriptedDialogs().LastText();
    };
    const std::string first = outputInto(folder);
    EXPECT_NE(first.find("NC出力を完了できませんでした。"), std::string::npos) << first;
    EXPECT_NE(first.find("NCデータの出力先のフォルダ「" + folder + "」に書き込めません（書き込む権限がありません）"),
              std::string::npos)
        << first;
    EXPECT_FALSE(DirectoryExists(nc));

    ScriptedDialogs().Reset();
    ChooseMenuEntry(window, "出力", "NC出力");
    ASSERT_TRUE(DirectoryExists(nc)) << ScriptedDialogs().LastText();
    const std::map<std::string, std::string> output = FolderTree(nc);
    ASSERT_FALSE(output.empty());
    const std::string again = outputInto(nc);
    EXPECT_NE(again.find("NC出力を完了できませんでした。"), std::string::npos) << again;
    EXPECT_NE(again.find("フォルダ " + nc + " を脇へ移せません（書き込む権限がありません）"), std::string::npos) << again;
    EXPECT_NE(again.find("前回のNCデータはそのまま残っています。"), std::string::npos) << again;
    EXPECT_EQ(FolderTree(nc), output);
    window.Core().SetModified(false);
}

// The calculation's slot, undone, its lists file with the member of one
// load-flow arrow changed in its highest byte, as a disk gives a byte back
// wrong: やり直し names the file and why, and takes nothing of it.
TEST_F(UndoSlotStream, AnAddressBeyondEveryBaseIsRefusedNamingTheFile) {
    SaveBox();
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
    AllowableRoute(window, answers);
    Calculate(window);
    ASSERT_FALSE(Flows(Model()).empty());
    const int32_t member = Model().Lists.LoadFlow.GetItem(0).Member;
    TUndoSnapshots& undo = window.Project().Undo();
    const int32_t calculated = undo.Position();
    ScriptedDialogs().Reset();
    window.btnUndo->click();
    TakePostedCommands();
    ASSERT_TRUE(Flows(Model()).empty()) << ScriptedDialogs().LastText();
    ASSERT_TRUE(undo.CanRedo());
    const std::string file = UndoSnapshotFile(undo.Folder(), calculated, "_Stream.TMP");
    std::string bytes = LoadFileBytes(file);
    // The arrow's member, as the file holds it (little-endian).
    const std::string le(reinterpret_cast<const char*>(&member), sizeof member);
    const size_t where = bytes.find(le);
    ASSERT_NE(where, std::string::npos);
    ASSERT_EQ(bytes[where + 3], 0);
    bytes[where + 3] = 0x10;  // 268,435,456 more: beyond base 50
    SaveFileBytes(file, bytes);

    const std::string model = UndoMainImage(Model(), {}) + UndoStreamImage(Model());
    const std::string results = window.Core().Results().SaveToBytes();
    const int32_t at = undo.Position();
    ScriptedDialogs().Reset();
    window.btnRedo->click();
    TakePostedCommands();
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_NE(said.find("元に戻すデータのファイルが読み込めません（扱える範囲を超えた番地があります）"), std::string::npos)
        << said;
    EXPECT_NE(said.find(file), std::string::npos) << said;
    EXPECT_NE(said.find("やり直せません"), std::string::npos) << said;
    EXPECT_EQ(said.find("Integer overflow"), std::string::npos) << said;
    EXPECT_EQ(UndoMainImage(Model(), {}) + UndoStreamImage(Model()), model);
    EXPECT_EQ(window.Core().Results().SaveToBytes(), results);
    EXPECT_EQ(undo.Position(), at);
    EXPECT_TRUE(undo.CanRedo());
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

}  // namespace results_trust_test
