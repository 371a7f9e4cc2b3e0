// An identifier counter at its end, as FixID.ini holds it after a long life
// of the house or an edit: the command that asks it for a number refuses,
// naming the kind, and leaves the plan as it found it (what it had cleared
// and added before the refusal goes back with the rest of it); the last
// number a counter hands out, 999,999, opens again. Each case on the
// shipped sample, the counter file edited before the open, the command
// chosen from the menu, then 上書保存 and 開く from the menu again.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
#include "editor/commands/editor_project.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/fix_id.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "project/project_load_save.h"
#include "tests/support/accepting_user.h"
#include "tests/support/allowable_route.h"
#include "tests/support/chain_answers.h"
#include "tests/support/menu_command.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/settled.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"

namespace counter_end_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kDamagedPlan = "平面データファイルが壊れているため読み込めません";
constexpr const char* kAsBefore = "図面はこの操作の前のままです。";
constexpr Byte kOutline = kKindOutline;

class CounterEnd : public TShippedProgramTest {};
// The two calculations' cases run long: suites of their own, so that ctest
// runs them beside the others.
class CounterEndFloorBeamLoads : public CounterEnd {};
class CounterEndLevelNumbers : public CounterEnd {};

// FixID.ini as a text editor leaves it: one key set, the file newer than the
// plan, so the open takes it.
void SetCounterFile(const char* Kind, Integer Value) {
    TMemIniFile ini(gDataPath + kSample + "/FixID.ini");
    ini.WriteInteger("LastID", Kind, Value);
    ini.UpdateFile();
}

bool Said(const std::string& Part) {
    for (const std::string& t : ScriptedDialogs().Texts())
        if (t.find(Part) != std::string::npos) return true;
    return false;
}

std::string AllSaid() {
    std::string all;
    for (const std::string& t : ScriptedDialogs().Texts()) all += "[" + t + "] ";
    return all;
}

template <class Table>
std::vector<Integer> Ids(const Table& T) {
    std::vector<Integer> ids;
    for (int32_t i = 1; i <= T.Count(); ++i) ids.push_back(T[i].ID);
    return ids;
}

// 開く from the menu: the plan opens whole, saving not blocked.
void OpenWhole(TPF900& Window, TChainAnswers& Answers) {
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    ASSERT_TRUE(OpenFromMenu(Window, Answers, kSample)) << AllSaid();
    EXPECT_FALSE(Said(kDamagedPlan)) << AllSaid();
    EXPECT_FALSE(ProjectLoadState().SaveBlocked) << AllSaid();
}

void Save(TPF900& Window) {
    ScriptedDialogs().Reset();
    SaveFromMenu(Window);
    EXPECT_FALSE(Window.Core().Modified()) << AllSaid();
}

// 外周[自動割付] on 1階, its [入力確定] answered OK.
void AutoOutline(TPF900& Window) {
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    ChooseMenuEntry(Window, "自動配置", "外周[自動割付]");
}

}  // namespace

// The whole plan as the undo slots keep it: every table, list and counter.
std::string PlanImage() { return UndoMainImage(Model(), TUndoEditorState{}) + UndoStreamImage(Model()); }


// The kind whose counter a run moved furthest, and by how much.
std::pair<Byte, Integer> MostTaken(const TFixID& Before, const TFixID& After) {
    std::pair<Byte, Integer> most{0, 0};
    for (int k = 0; k < kElementKindCount; ++k) {
        const Byte kind = static_cast<Byte>(k);
        if (After.GetCounter(kind) - Before.GetCounter(kind) > most.second)
            most = {kind, After.GetCounter(kind) - Before.GetCounter(kind)};
    }
    return most;
}

// The storey chosen in the toolbar and the plan filling the window. The
// choice is kept in the plan's level records: an image of the plan is
// taken on the storey it is compared on.
void ShowStorey(TPF900& Window, const QString& Storey) {
    Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
    ASSERT_TRUE(Settled());
    Window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    ASSERT_TRUE(Settled());
}

// 床合板 → 入力 from (0, 0) to (1,820, 1,820), the boards' grid anchored at
// the origin, its page as offered, then 入力確定.
void BoardsOverACorner(TPF900& Window) {
    QAction* entry = EntryOf(Window.menuBar()->actions(), QStringLiteral("床合板"), QStringLiteral("入力"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(Settled());
    for (const TPoint2D& c : {TPoint2D{0, 0}, TPoint2D{0, 0}, TPoint2D{1820, 1820}}) {
        ClickPlanAt(Window, c.X * 100, c.Y * 100);
        ASSERT_TRUE(Settled());
    }
    Window.btnEnter->click();
    ASSERT_TRUE(Settled());
    PressEscape(Window);
    PressEscape(Window);
}

// Each command that numbers several new elements, run once on the sample
// from counters far from their end to see how many numbers it takes (n, of
// its kind), then undone; its counter set to leave it n - 1 numbers
// (999,999 - n + 1), the plan opened again and the command run twice: it
// meets the end at its last element, names the kind, and the whole plan
// (every table, list and counter) is as the open gave it, with nothing to
// undo; saved and opened again, it opens whole, as it was saved.
TEST_F(CounterEnd, ACommandMeetingTheEndHalfWayLeavesThePlanAsItWas) {
    const struct {
        const char* name;
        QString storey;
        std::function<void(TPF900&)> run;
    } commands[] = {
        {"床合板[入力]", QStringLiteral("２階"), BoardsOverACorner},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        TStartedWindow started;
        TPF900& window = started.Window;
        TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_NO_FATAL_FAILURE(ShowStorey(window, c.storey));
        const TFixID opened = Model().FixID;
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ASSERT_NO_FATAL_FAILURE(c.run(window));
        const auto [kind, taken] = MostTaken(opened, Model().FixID);
        ASSERT_GE(taken, 2) << AllSaid();
        const std::string name = ElementKindName(kind);
        ASSERT_TRUE(window.btnUndo->isEnabled());
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        ASSERT_FALSE(window.Core().Modified());

        const Integer last = 999999 - taken + 1;
        SetCounterFile(name.c_str(), last);
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_NO_FATAL_FAILURE(ShowStorey(window, c.storey));
        ASSERT_EQ(Model().FixID.GetCounter(kind), last);
        const std::string before = PlanImage();
        const TFixID atOpen = Model().FixID;
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ASSERT_NO_FATAL_FAILURE(c.run(window));
            EXPECT_TRUE(Said(name + "の識別番号が上限の 999999 に達しているため、これ以上追加できません。")) << AllSaid();
            EXPECT_TRUE(Said(kAsBefore)) << AllSaid();
            EXPECT_TRUE(PlanImage() == before);
            for (int k = 0; k < kElementKindCount; ++k)
                EXPECT_EQ(Model().FixID.GetCounter(static_cast<Byte>(k)), atOpen.GetCounter(static_cast<Byte>(k))) << k;
            EXPECT_FALSE(window.Core().Modified());
            EXPECT_FALSE(window.Project().Undo().CanUndo());
        }
        // The save numbers the members: the plan opens as it was saved.
        ASSERT_NO_FATAL_FAILURE(Save(window));
        const std::string saved = PlanImage();
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_NO_FATAL_FAILURE(ShowStorey(window, c.storey));
        EXPECT_TRUE(PlanImage() == saved);
        EXPECT_EQ(Model().FixID.GetCounter(kind), last);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        window.Core().SetModified(false);
    }
}

// 床ばり荷重 → 入力: a square from (910, 910) to (2,730, 2,730) clicked
// corner by corner and closed at its first corner.
void FloorBeamLoadSquare(TPF900& Window) {
    QAction* entry = EntryOf(Window.menuBar()->actions(), QStringLiteral("床ばり荷重"), QStringLiteral("入力"));
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(Settled());
    for (const TPoint2D& c : {TPoint2D{910, 910}, TPoint2D{2730, 910}, TPoint2D{2730, 2730}, TPoint2D{910, 2730},
                              TPoint2D{910, 910}}) {
        ClickPlanAt(Window, c.X * 100, c.Y * 100);
        ASSERT_TRUE(Settled());
    }
    PressEscape(Window);
    PressEscape(Window);
}

std::vector<Integer> LoadIds() {
    std::vector<Integer> ids;
    const TList_FlplBeamLoad& loads = Model().Lists.FlplBeamLoad;
    for (int32_t i = 0; i < loads.Count(); ++i) ids.push_back(loads.GetItem(i).ID);
    return ids;
}

// A counter of each kind a command meets through the menu, set as a long
// life leaves it: 外周's in FixID.ini, edited as a text editor does; the
// floor-beam loads' in the plan file, written by the program's own save.
// The sample's rooms on 1階 make one outline ring: 外周[自動割付] adds one
// 外周; 床ばり荷重[入力] on ２階 adds one load (its address 44,000,000 plus
// its number, so its numbers end at 999,999 as an element's do). A counter
// at 999,998 hands out 999,999, which the open takes; at 999,999 the
// command refuses, naming the kind, adds nothing and leaves nothing to
// undo; the plan, saved from the menu, opens whole with the counter at
// 999,999.
TEST_F(CounterEnd, ACounterAtItsEndRefusesAndThePlanOpensAgain) {
    const struct {
        const char* name;
        std::function<void(Integer)> set;
        std::function<Integer()> counter;
        std::function<std::vector<Integer>()> ids;
        std::function<void(TPF900&)> run;
        QString storey;  // none: as the open leaves it
    } kinds[] = {
        {"外周", [](Integer v) { SetCounterFile("外周", v); }, [] { return Model().FixID.GetCounter(kOutline); },
         [] { return Ids(Model().Perimeters); }, AutoOutline, {}},
        {"床ばり荷重",
         [](Integer v) {
             Model().Lists.FlplBeamLoad.LastId = v;
             ASSERT_TRUE(SaveProjectData(true, true, true)) << AllSaid();
         },
         [] { return Model().Lists.FlplBeamLoad.LastId; }, LoadIds, FloorBeamLoadSquare, QStringLiteral("２階")},
    };
    for (const auto& k : kinds) {
        for (const Integer counter : {999998, 999999}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(counter));
            const bool refused = counter == 999999;
            TStartedWindow started;
            TPF900& window = started.Window;
            // The load's page (PF301) answered as offered.
            TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
            ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
            ASSERT_NO_FATAL_FAILURE(k.set(counter));
            ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
            ASSERT_EQ(k.counter(), counter);
            if (!k.storey.isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(ShowStorey(window, k.storey));
            }
            const std::vector<Integer> before = k.ids();

            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrOk);
            ASSERT_NO_FATAL_FAILURE(k.run(window));
            std::vector<Integer> after = before;
            if (refused) {
                EXPECT_TRUE(Said(std::string(k.name) + "の識別番号が上限の 999999 に達しているため、これ以上追加できません。"))
                    << AllSaid();
                EXPECT_TRUE(Said(kAsBefore)) << AllSaid();
                EXPECT_FALSE(window.Core().Modified());
                EXPECT_FALSE(window.Project().Undo().CanUndo());
            } else {
                EXPECT_FALSE(Said("識別番号")) << AllSaid();
                after.push_back(999999);
                EXPECT_TRUE(window.Project().Undo().CanUndo());
            }
            EXPECT_EQ(k.ids(), after) << AllSaid();
            EXPECT_EQ(k.counter(), 999999);

            ASSERT_NO_FATAL_FAILURE(Save(window));
            ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
            EXPECT_EQ(k.ids(), after);
            EXPECT_EQ(k.counter(), 999999);
            EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
            window.Core().SetModified(false);
        }
    }
}

// The soffits' numbers, in list order.
std::vector<Integer> SoffitIds() {
    std::vector<Integer> ids;
    for (int32_t i = 0; i < Model().Lists.Nktn.Count(); ++i) ids.push_back(Model().Lists.Nktn.GetItem(i).ID);
    return ids;
}

// 軒裏天井[再生成], its question whether to discard the soffits laid answered yes.
void RegenerateSoffits(TPF900& Window) {
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(Window, "自動配置", "軒裏天井[再生成]");
}

// The soffit list's counter at its end with no soffit in the house (every
// one deleted, the counter saved as a long life leaves it): 軒裏天井[再生成]
// lays the sample's n soffits under the lowest numbers no soffit holds, as
// the floor-beam loads of the calculation take them: at 999,999 they are
// 1 .. n; at 999,998 the first is 999,999 and the rest 1 .. n - 1. Nothing
// is refused; run again it lays the same soffits under the same numbers
// (no change); saved, the plan opens with them and the counter at 999,999.
TEST_F(CounterEnd, SoffitsPastTheirCounterEndTakeTheFreeNumbers) {
    size_t n = 0;
    {
        TStartedWindow started;
        TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        ASSERT_NO_FATAL_FAILURE(OpenWhole(started.Window, answers));
        ASSERT_NO_FATAL_FAILURE(RegenerateSoffits(started.Window));
        n = SoffitIds().size();
        started.Window.Core().SetModified(false);
    }
    ASSERT_GE(n, 2u) << "the sample's roof lays soffits";
    for (const Integer counter : {999998, 999999}) {
        SCOPED_TRACE(counter);
        std::vector<Integer> expected;
        if (counter == 999998) expected.push_back(999999);
        while (expected.size() < n) expected.push_back(Integer(expected.size() + (counter == 999998 ? 0 : 1)));
        TStartedWindow started;
        TPF900& window = started.Window;
        TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        Model().Lists.Nktn.Clear();
        Model().Lists.Nktn.LastId = counter;
        ASSERT_TRUE(SaveProjectData(true, true, true)) << AllSaid();
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_EQ(Model().Lists.Nktn.Count(), 0);
        ASSERT_EQ(Model().Lists.Nktn.LastId, counter);

        ASSERT_NO_FATAL_FAILURE(RegenerateSoffits(window));
        EXPECT_FALSE(Said("識別番号")) << AllSaid();
        EXPECT_EQ(SoffitIds(), expected) << AllSaid();
        EXPECT_EQ(Model().Lists.Nktn.LastId, 999999);
        EXPECT_TRUE(window.Core().Modified());
        EXPECT_TRUE(window.Project().Undo().CanUndo());
        // Twice: the same soffits, kept under their numbers.
        ASSERT_NO_FATAL_FAILURE(RegenerateSoffits(window));
        EXPECT_FALSE(Said("識別番号")) << AllSaid();
        EXPECT_EQ(SoffitIds(), expected);

        ASSERT_NO_FATAL_FAILURE(Save(window));
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        EXPECT_EQ(SoffitIds(), expected);
        EXPECT_EQ(Model().Lists.Nktn.LastId, 999999);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        window.Core().SetModified(false);
    }
}

// The warning list as the window lists it.
std::vector<std::string> WarningRows(TPF900& Window) {
    std::vector<std::string> rows;
    for (const TWarningRow& row : WarningListRows(Model(), Window.Core().Warnings())) {
        std::string line;
        for (const std::string& column : row.Columns) line += column + "\t";
        rows.push_back(line);
    }
    return rows;
}

// The sample opened on the allowable route (its roofing product entered
// before the window starts).
void OpenOnTheAllowableRoute(TPF900& Window, TChainAnswers& Answers) {
    ASSERT_NO_FATAL_FAILURE(OpenWhole(Window, Answers));
    ASSERT_NO_FATAL_FAILURE(ChooseAllowableRoute());
    ASSERT_NO_FATAL_FAILURE(OpenWhole(Window, Answers));
    ASSERT_EQ(Model().CalcKind, cCalcKindAllowable);
}

// 構造計算[計算] from the menu, no column hardware placed after it.
void Calculate(TPF900& Window) {
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(Window, "図面・計算", "構造計算[計算]");
}

// 構造計算[計算] on the allowable route numbers, in the plan's floor-beam
// load list, the regions it derives from the rooms of each floor; each run
// first drops those the last one derived. Run once on the sample from its
// own counter to see how many it adds (n), and saved with those results.
// The counter then set, through the program's own save, to c = 999,999 - n,
// 999,999 - n + 1 and 999,999: the run hands out c + 1 .. 999,999 in turn
// (n, n - 1 and no numbers), and the regions left take the lowest numbers
// the sample's own loads leave free, lowest first, the counter staying at
// 999,999; the plan, saved from the menu, opens whole with them. A list
// that holds every number, 1 .. 999,999, by loads entered, leaves the run
// none: it names the list before anything is cleared, and the plan, the
// results and the warnings are as the open gave them, with nothing to
// undo; run twice.
TEST_F(CounterEndFloorBeamLoads, TheCalculationMeetingTheFloorBeamLoadsEndLeavesPlanAndResultsAsTheyWere) {
    EnterTestRoofingProduct();
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_NO_FATAL_FAILURE(OpenOnTheAllowableRoute(window, answers));
    const auto calculate = [&] { Calculate(window); };
    const std::vector<Integer> own = LoadIds();
    const Integer first = Model().Lists.FlplBeamLoad.LastId;
    calculate();
    const Integer n = Model().Lists.FlplBeamLoad.LastId - first;
    ASSERT_GE(n, 2) << AllSaid();
    ASSERT_NE(window.Core().Results().Calculated, 0) << AllSaid();
    ASSERT_NO_FATAL_FAILURE(Save(window));
    // The lowest numbers the sample's own loads leave free.
    std::vector<Integer> lowest;
    for (Integer v = 1; Integer(lowest.size()) < n; ++v)
        if (std::find(own.begin(), own.end(), v) == own.end()) lowest.push_back(v);

    for (const Integer counter : {999999 - n, 999999 - n + 1, 999999}) {
        SCOPED_TRACE(counter);
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        Model().Lists.FlplBeamLoad.LastId = counter;
        ASSERT_TRUE(SaveProjectData(true, true, true)) << AllSaid();
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_EQ(Model().Lists.FlplBeamLoad.LastId, counter);
        calculate();
        EXPECT_FALSE(Said("識別番号")) << AllSaid();
        EXPECT_NE(window.Core().Results().Calculated, 0) << AllSaid();
        EXPECT_EQ(Model().Lists.FlplBeamLoad.LastId, 999999);
        std::vector<Integer> expected = own;
        for (Integer v = counter + 1; v <= 999999; ++v) expected.push_back(v);
        for (size_t k = 0; expected.size() < own.size() + size_t(n); ++k) expected.push_back(lowest[k]);
        EXPECT_EQ(LoadIds(), expected);
        ASSERT_NO_FATAL_FAILURE(Save(window));
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        EXPECT_EQ(LoadIds(), expected);
        EXPECT_EQ(Model().Lists.FlplBeamLoad.LastId, 999999);
    }

    // Every number held by a load entered: the sample's own and copies of
    // the last run's first region taking the rest.
    ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
    {
        TList_FlplBeamLoad& loads = Model().Lists.FlplBeamLoad;
        TFlplBeamLoad entered = loads.GetItem(int32_t(own.size()));
        entered.Generated = 0;
        for (int32_t i = loads.Count() - 1; i >= int32_t(own.size()); --i) loads.Delete(i);
        std::vector<bool> held(1000000, false);
        for (const Integer id : own) held[size_t(id)] = true;
        for (Integer v = 1; v <= 999999; ++v) {
            if (held[size_t(v)]) continue;
            entered.ID = v;
            loads.Add(entered);
        }
        loads.LastId = 999999;
        ASSERT_EQ(loads.Count(), 999999);
    }
    ASSERT_TRUE(SaveProjectData(true, true, true)) << AllSaid();
    ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
    ASSERT_EQ(Model().Lists.FlplBeamLoad.Count(), 999999);
    const std::string plan = PlanImage(), results = window.Core().Results().SaveToBytes();
    const std::vector<std::string> warnings = WarningRows(window);
    const TDateTime date = window.Core().Results().CalcDate;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        calculate();
        EXPECT_TRUE(Said("床ばり荷重の識別番号が上限の 999999 に達しているため、これ以上追加できません。\n"
                         "構造計算が作る床ばり荷重領域に対し、空いている識別番号は 0 件です。"))
            << AllSaid();
        EXPECT_TRUE(Said(kAsBefore)) << AllSaid();
        EXPECT_TRUE(PlanImage() == plan);
        EXPECT_EQ(window.Core().Results().CalcDate, date);
        EXPECT_NE(window.Core().Results().Calculated, 0);
        EXPECT_TRUE(window.Core().Results().SaveToBytes() == results);
        EXPECT_EQ(WarningRows(window), warnings);
        EXPECT_FALSE(window.Core().Modified());
        EXPECT_FALSE(window.Project().Undo().CanUndo());
    }
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    window.Core().SetModified(false);
}

// The run numbers each level's derived floor-beam load regions before it
// adds any: a level with more regions than numbers free refuses the run,
// naming that level's count and the numbers free, and the plan, the last
// results (made by a run on the sample), the warnings, the report's entry
// and the steps to undo are as the open gave them; run twice. The counts
// a and b of levels 1 and 2 are those the first run derived; the numbers
// free (F) are set by loads entered on level R (the run asks for levels 1
// and 2 first), with one region of the last run left, so the check before
// the run passes (F >= 1): F = a - 1 refuses at level 1 (a asked, a - 1
// free); F = a numbers level 1 exactly and refuses at level 2 (b asked,
// none free); F = a + 1 refuses at level 2 with one free.
TEST_F(CounterEndLevelNumbers, TheCalculationShortOfNumbersForALevelLeavesTheLastResults) {
    EnterTestRoofingProduct();
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_NO_FATAL_FAILURE(OpenOnTheAllowableRoute(window, answers));
    const auto calculate = [&] { Calculate(window); };
    const std::vector<Integer> own = LoadIds();
    calculate();
    ASSERT_NE(window.Core().Results().Calculated, 0) << AllSaid();
    Integer a = 0, b = 0;
    {
        const TList_FlplBeamLoad& loads = Model().Lists.FlplBeamLoad;
        for (int32_t i = 0; i < loads.Count(); ++i) {
            const TFlplBeamLoad& l = loads.GetItem(i);
            if (l.Generated != 1) continue;
            a += l.Storey == 1;
            b += l.Storey == 2;
        }
    }
    ASSERT_GE(a, 2);
    ASSERT_GE(b, 2);
    ASSERT_NO_FATAL_FAILURE(Save(window));
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_NE(report, nullptr);

    const auto shortOf = [](const std::string& Level, Integer Asked, Integer Free) {
        return "床ばり荷重の識別番号が上限の 999999 に達しているため、これ以上追加できません。\n構造計算が作る" + Level +
               "階の床ばり荷重領域 " + std::to_string(Asked) + " 件に対し、空いている識別番号は " +
               std::to_string(Free) + " 件です。";
    };
    const struct {
        Integer free;
        std::string said;
    } cases[] = {{a - 1, shortOf("1", a, a - 1)}, {a, shortOf("2", b, 0)}, {a + 1, shortOf("2", b, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        {
            TList_FlplBeamLoad& loads = Model().Lists.FlplBeamLoad;
            TFlplBeamLoad derived = loads.GetItem(int32_t(own.size()));
            ASSERT_EQ(derived.Generated, 1);
            for (int32_t i = loads.Count() - 1; i >= int32_t(own.size()); --i) loads.Delete(i);
            loads.Add(derived);
            TFlplBeamLoad entered = derived;
            entered.Generated = 0;
            entered.Storey = 3;
            std::vector<bool> held(1000000, false);
            for (const Integer id : own) held[size_t(id)] = true;
            held[size_t(derived.ID)] = true;
            Integer kept = Integer(own.size());
            for (Integer v = 1; v <= 999999 && kept < 999999 - c.free; ++v) {
                if (held[size_t(v)]) continue;
                entered.ID = v;
                loads.Add(entered);
                ++kept;
            }
            loads.LastId = 999999;
        }
        ASSERT_TRUE(SaveProjectData(true, true, true)) << AllSaid();
        ASSERT_NO_FATAL_FAILURE(OpenWhole(window, answers));
        ASSERT_EQ(Model().Lists.FlplBeamLoad.Count(), 999999 - c.free + 1);
        const std::string plan = PlanImage(), results = window.Core().Results().SaveToBytes();
        const std::vector<std::string> warnings = WarningRows(window);
        ASSERT_NE(window.Core().Results().Calculated, 0);
        const bool offered = report->isEnabled();
        const bool undo = window.btnUndo->isEnabled(), redo = window.btnRedo->isEnabled();
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            calculate();
            EXPECT_TRUE(Said(c.said)) << AllSaid();
            EXPECT_TRUE(Said(kAsBefore)) << AllSaid();
            EXPECT_TRUE(PlanImage() == plan);
            EXPECT_TRUE(window.Core().Results().SaveToBytes() == results);
            EXPECT_EQ(WarningRows(window), warnings);
            EXPECT_EQ(report->isEnabled(), offered);
            EXPECT_EQ(window.btnUndo->isEnabled(), undo);
            EXPECT_EQ(window.btnRedo->isEnabled(), redo);
            EXPECT_FALSE(window.Core().Modified());
        }
    }
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    window.Core().SetModified(false);
}

}  // namespace counter_end_test
