// 壁量計算書出力 from the menu on a house without section marks: the report's
// elevation pages need a framing mark in each plan direction, and the two
// it adds are a step of their own with the results' mark that the report
// is current. 元に戻す takes both back to the plan and results before the
// report, やり直し brings them again; a second report adds none and
// pushes no step.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/chain_answers.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/when_shown.h"

namespace report_marks_step_test {

namespace {

constexpr const char* kBox = "箱の家";

class ReportMarksStep : public TShippedProgramTest {};

int Marks() { return PlanCoreLists().Danmen->Count(); }

bool Press(QToolButton* Button) {
    if (!Button || !Button->isEnabled()) return false;
    Button->click();
    TakePostedCommands();
    return true;
}

}  // namespace

TEST_F(ReportMarksStep, TheMarksTheReportAddsAreAStepOfTheirOwn) {
    {
        TTwoStoreyBoxHouse house;
        ASSERT_TRUE(SaveHouseBesideSample(kBox, *house.M, true));
    }
    TStartedWindow started;
    TPF900& window = started.Window;
    {
        TChainAnswers answers(kBox, {QStringLiteral("PF301")});
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ASSERT_TRUE(OpenFromMenu(window, answers, kBox));
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    }
    ASSERT_EQ(Marks(), 0);
    const TKeisanMain& results = window.Core().Results();
    ASSERT_EQ(results.ReportCurrent, 0);

    // The report closed as soon as it is shown.
    TWhenShown close([](QWidget* W) {
        auto* d = qobject_cast<QDialog*>(W);
        if (!d || W->objectName() != QLatin1String("FKOZ10")) return false;
        QTimer::singleShot(0, d, &QDialog::reject);
        return true;
    });
    const auto report = [&window] {
        ScriptedDialogs().SetDefaultAnswer(mrOk);
        ChooseMenuEntry(window, "図面・計算", "壁量計算書出力");
    };
    report();
    ASSERT_EQ(close.Answered(), 1);
    // One in X, one in Y: the box has walls both ways and no mark.
    EXPECT_EQ(Marks(), 2);
    EXPECT_EQ(results.ReportCurrent, 1);

    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(Marks(), 0) << "元に戻す gives the plan before the report";
    EXPECT_EQ(results.ReportCurrent, 0) << "and the results before it";
    EXPECT_NE(results.Calculated, 0);
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_EQ(Marks(), 2) << "やり直し brings the marks again";
    EXPECT_EQ(results.ReportCurrent, 1);

    // A second report finds both directions marked: no step, so one
    // 元に戻す still takes the marks back.
    report();
    ASSERT_EQ(close.Answered(), 2);
    EXPECT_EQ(Marks(), 2);
    EXPECT_EQ(results.ReportCurrent, 1);
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(results.ReportCurrent, 0);
    // Twice: 元に戻す then goes back past the calculation.
    ASSERT_TRUE(Press(window.btnUndo));
    EXPECT_EQ(results.ReportCurrent, 0);
    ASSERT_TRUE(Press(window.btnRedo));
    ASSERT_TRUE(Press(window.btnRedo));
    EXPECT_EQ(Marks(), 2);
    EXPECT_EQ(results.ReportCurrent, 1);
    window.Core().SetModified(false);
}

}  // namespace report_marks_step_test
