// A command run a second time over a plan it has just worked over finds
// nothing left to do: it is no step. Every immediate command of the
// 自動配置 and 出力 menus is run twice from the menu on the shipped sample,
// every question answered はい; the second run leaves the undo history
// where the first left it, so one 元に戻す takes back the first run. What
// a command derives and stores (the member information 集計's stock dialog
// refreshes, the joint checks' date, the soffits laid out again, the
// report's mark) is in its own step, never carried by the next one.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/operations/operation_codes.h"
#include "core/settings/section_view_settings.h"
#include "editor/commands/output_commands.h"
#include "editor/commands/editor_project.h"
#include "editor/operations/operation_table.h"
#include "editor/plan/undo_snapshots.h"
#include "editor/ui/plan_editor_window.h"
#include "model/generation/section_marks.h"
#include "model/tables/plan_core_lists.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/accepting_user.h"
#include "tests/support/chain_answers.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_menu.h"
#include "tests/support/scoped_global.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/tally_stock_dialog.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace second_run_step_test {

namespace {

constexpr const char* kSample = "サンプル住宅";

class SecondRunStep : public TShippedProgramTest {};

// Rows the sample cannot run, each with the reason; a new row is run or named.
const std::map<std::string, std::string> kRowsNotRun = {
    {"自動配置 布基礎[自動]", "greyed on the sample: it has no sills"},
    {"自動配置 桁[自動生成]", "greyed on the storey the sample opens on: fewer than three beams"},
    {"自動配置 棟木[自動]", "greyed on the storey the sample opens on: no roof faces"},
    {"自動配置 谷木[自動]", "greyed on the storey the sample opens on: no roof faces"},
    {"自動配置 転止[自動]", "greyed on the storey the sample opens on: no roof faces and ridges"},
    {"自動配置 隅木[自動]", "greyed on the storey the sample opens on: no roof faces"},
};

// The entry's caption: its menu place, or its title.
QString CaptionOf(const TOperationDescriptor& D) {
    return ToQString(std::string(D.Menu.Caption ? D.Menu.Caption : D.Title.Text ? D.Title.Text : ""));
}

// Each command run twice on the opened sample. SaveBetween: 上書保存 from
// the menu after the first run, so the second finds the project saved.
void EveryCommandRunTwice(TPF900& window, const std::string& Folder, bool SaveBetween) {
    // The parameter panel's pages (割付番号自動, 金物自動配置 …) with their OK.
    TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
    // The tally's stock lengths as offered; its list not shown.
    TOutputCommandWindows outputs = OutputCommandWindows();
    outputs.TallyStockDialog = PressTallyStockDialog;
    outputs.ShowTallyResults = [] {};
    const std::string pdf = Folder + "/plan.pdf";
    outputs.AskPdfFile = [&pdf](std::string& File) {
        File = pdf;
        return true;
    };
    TScopedGlobal<TOutputCommandWindows> kept(OutputCommandWindows(), outputs);
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    TUndoSnapshots& undo = window.Project().Undo();
    QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
    ASSERT_TRUE(save);
    std::map<std::string, std::string> notRun;
    int run = 0;
    for (int i = 0; i < cOpeTypeCount; ++i) {
        const TOperationDescriptor& d = OperationDescriptor(static_cast<TOpeType>(i));
        if (!OperationBuildsPlacesOrWrites(d)) continue;
        const QString top = ToQString(std::string(d.Menu.Top)), caption = CaptionOf(d);
        const std::string name = FromQString(top + QLatin1Char(' ') + caption);
        SCOPED_TRACE(name);
        QAction* entry = MenuAction(window, {top, caption});
        if (!entry || !entry->isVisible()) {
            notRun[name] = "not in the menu";
            continue;
        }
        if (!entry->isEnabled()) {
            notRun[name] = kRowsNotRun.count(name) ? kRowsNotRun.at(name) : "greyed on the sample";
            continue;
        }
        const auto runOnce = [&] {
            THangWatchdog dog(name, std::chrono::seconds(120));
            QAction* again = MenuAction(window, {top, caption});
            if (!again || !again->isEnabled()) return false;
            again->trigger();
            if (!Settled()) return false;
            PressEscape(window);
            return true;
        };
        ASSERT_TRUE(runOnce());
        if (SaveBetween && window.Core().Modified()) {
            save->trigger();
            ASSERT_TRUE(Settled());
            ASSERT_FALSE(window.Core().Modified()) << PathToUtf8(ScriptedDialogs().LastText());
        }
        const int32_t first = undo.Position();
        const bool couldUndo = window.btnUndo->isEnabled(), modified = window.Core().Modified();
        ASSERT_TRUE(runOnce()) << "the second run is not offered";
        ++run;
        EXPECT_EQ(undo.Position(), first) << name << ": the second run pushed a step";
        EXPECT_EQ(window.btnUndo->isEnabled(), couldUndo);
        EXPECT_FALSE(window.btnRedo->isEnabled());
        // Nothing changed: nothing to save, and the close would not ask.
        EXPECT_EQ(window.Core().Modified(), modified) << name << ": the second run marked the project changed";
        if (SaveBetween) {
            EXPECT_FALSE(save->isEnabled()) << name;
        }
    }
    EXPECT_EQ(notRun, kRowsNotRun);
    EXPECT_GT(run, 20);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    window.Core().SetModified(false);
}

}  // namespace

TEST_F(SecondRunStep, EveryWholeHouseCommandRunAgainIsNoStep) {
    TStartedWindow started;
    EveryCommandRunTwice(started.Window, FromQString(fDir.path()), false);
}

// The same after 上書保存: the second run leaves the project saved.
TEST_F(SecondRunStep, EveryWholeHouseCommandRunAgainAfterASaveLeavesItSaved) {
    TStartedWindow started;
    EveryCommandRunTwice(started.Window, FromQString(fDir.path()), true);
}

// The report marks its results' report current; 立面図[全生成] then makes
// the marks again, which the elevation pages are drawn from, and the
// report is no longer current. That mark is cleared in the command's own
// step: run again over the same marks it is no step, and one 元に戻す
// gives back the marks as the report left them, put in the grid layout's
// order in a step of their own.
TEST_F(SecondRunStep, TheElevationMarksMadeAgainAfterTheReportAreOneStep) {
    TStartedWindow started;
    TPF900& window = started.Window;
    {
        TChainAnswers answers(kSample, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        ASSERT_TRUE(OpenFromMenu(window, answers, kSample));
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    }
    TWhenShown close([](QWidget* W) {
        auto* d = qobject_cast<QDialog*>(W);
        if (!d || W->objectName() != QLatin1String("FKOZ10")) return false;
        QTimer::singleShot(0, d, &QDialog::reject);
        return true;
    });
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    ChooseMenuEntry(window, "図面・計算", "壁量計算書出力");

    ASSERT_EQ(close.Answered(), 1);
    TKeisanMain& results = window.Core().Results();
    ASSERT_EQ(results.ReportCurrent, 1);
    // Each mark's kind and line (an undo step gives back lists of its own).
    const auto kinds = [] {
        const TList_TDanmen& marks = *PlanCoreLists().Danmen;
        std::vector<std::array<double, 5>> v;
        for (int i = 0; i < marks.Count(); ++i) {
            const TDanmen& d = *marks.GetItem(i);
            v.push_back({double(d.Kind), d.X1, d.Y1, d.X2, d.Y2});
        }
        return v;
    };
    const auto byTheReport = kinds();
    ASSERT_FALSE(byTheReport.empty());

    TUndoSnapshots& undo = window.Project().Undo();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    const int32_t before = undo.Position();
    ChooseMenuEntry(window, "自動配置", "立面図[全生成]");
    PressEscape(window);
    const int32_t made = undo.Position();
    ASSERT_NE(made, before) << "the marks of every grid axis are not those the report added";
    EXPECT_EQ(results.ReportCurrent, 0);
    const auto again = kinds();
    ChooseMenuEntry(window, "自動配置", "立面図[全生成]");
    PressEscape(window);
    EXPECT_EQ(undo.Position(), made) << "made again as they were, the marks are no step";
    EXPECT_EQ(kinds(), again);
    EXPECT_EQ(results.ReportCurrent, 0);

    ASSERT_TRUE(window.btnUndo->isEnabled());
    window.btnUndo->click();
    TakePostedCommands();
    EXPECT_EQ(undo.Position(), before);
    EXPECT_EQ(kinds(), byTheReport) << "one 元に戻す gives back the marks as the report left them";
    window.Core().SetModified(false);
}

}  // namespace second_run_step_test
