// 根太[方向切替] on the shipped sample after 構造計算[計算]: the area's
// joists are laid the other way, which the wall route reads for the floor
// spans, so the results of the calculation before no longer hold and
// 壁量計算書出力 asks for 構造計算[計算] again; 元に戻す gives the
// current results back with the joists, やり直し takes them again. The
// area is laid first through 根太[部屋入力] in the 2F's west room.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <sstream>
#include <string>
#include <vector>

#include "calc/common/calc_inputs_edition.h"
#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_menu.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/window_menu.h"

namespace stale_results_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kAsksAgain = "構造計算[計算] をやり直してください";
constexpr double kMm = 100;

class StaleResults : public TShippedProgramTest {};

// The joist areas laid room by room.
Integer RoomJoistArea(const BuildingModel& M) {
    for (Integer i = 1; i <= M.KerabaAreas.Count(); ++i) {
        const TKerabaAreaRec a = M.KerabaAreas[i];
        if (a.OwnKind == kKindJoist && a.Attr13 == 102) return i;
    }
    return 0;
}

bool Press(QAbstractButton* B) {
    if (!B || !B->isEnabled()) return false;
    B->click();
    return Settled();
}

void Entry(TPF900& Window, const char* Object, const char* Caption, const std::vector<TPoint2D>& ClicksMm,
           bool Confirm) {
    QAction* entry = EntryOf(Window.menuBar()->actions(), ToQString(Object), ToQString(Caption));
    ASSERT_TRUE(entry && entry->isEnabled()) << Object << " " << Caption;
    entry->trigger();
    ASSERT_TRUE(Settled());
    for (const TPoint2D& c : ClicksMm) {
        ClickPlanAt(Window, c.X * kMm, c.Y * kMm);
        ASSERT_TRUE(Settled());
    }
    if (Confirm) {
        ASSERT_TRUE(Press(Window.btnEnter));
    }
}

}  // namespace

TEST_F(StaleResults, SwappedJoistsAskForTheCalculationAgain) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF301")});
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
    ASSERT_TRUE(Settled());
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 840000, 660000);
    // The west room's joists from its south-west corner, along Y.
    ASSERT_NO_FATAL_FAILURE(Entry(window, "根太", "部屋入力", {{0, 0}, {0, 1000}, {1365, 2730}}, true));
    const Integer area = RoomJoistArea(Model());
    ASSERT_GT(area, 0) << PathToUtf8(ScriptedDialogs().LastText());
    const Integer way = Model().KerabaAreas[area].JoistInts.get(0);

    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    const TKeisanMain& results = window.Core().Results();
    ASSERT_NE(results.Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    ASSERT_EQ(results.NeedsRecalc, 0);
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report && report->isEnabled());

    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ASSERT_NO_FATAL_FAILURE(Entry(window, "根太", "方向切替", {{1365, 2730}}, false));
    ASSERT_NE(Model().KerabaAreas[area].JoistInts.get(0), way) << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_NE(results.NeedsRecalc, 0);
    window.Project().RefreshCommandStates();
    EXPECT_FALSE(report->isEnabled());
    EXPECT_NE(FromQString(report->statusTip()).find(kAsksAgain), std::string::npos) << FromQString(report->statusTip());

    // Undone, the joists and the current results come back; redone, stale again.
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(Model().KerabaAreas[area].JoistInts.get(0), way);
    EXPECT_EQ(results.NeedsRecalc, 0);
    EXPECT_TRUE(report->isEnabled());
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_NE(Model().KerabaAreas[area].JoistInts.get(0), way);
    EXPECT_NE(results.NeedsRecalc, 0);
    EXPECT_FALSE(report->isEnabled());
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// The shipped sample's results were calculated on its plan with the shipped
// settings and masters, and say so: opened as shipped they are current and
// 壁量計算書出力 is offered without a run. A shipped master or setting
// changed since makes them stale; the message names the edition the
// sample's Keisan.dat must then carry (written after its saved plan key).
TEST_F(StaleResults, TheShippedSampleOpensWithResultsOfTheShippedSettingsAndMasters) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample);
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    std::ostringstream edition;
    edition << "the inputs' edition now: 0x" << std::hex << NotedCalcInputs();
    const TKeisanMain& results = window.Core().Results();
    ASSERT_NE(results.Calculated, 0) << edition.str() << "; " << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_EQ(results.InputsEdition, NotedCalcInputs()) << edition.str();
    EXPECT_EQ(ResultsStanding(results, Model()), TResultsStanding::Current);
    window.Project().RefreshCommandStates();
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->isEnabled()) << FromQString(report->statusTip());
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

}  // namespace stale_results_test
