// Another project's result file copied into a project's folder, as a user
// copies files between projects by hand: the results were calculated on
// another plan, so the open says so and takes them as no results, and
// 壁量計算書出力 asks for 構造計算[計算] instead of composing the other
// house's report under this project's name. Calculated here, the results
// are the project's own and open as such.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/opened_results.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/window_menu.h"

namespace foreign_results_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kBox = "箱の家";
class ForeignResults : public TShippedProgramTest {};

TOpenedResults OpenProject(TPF900& Window, TChainAnswers& Answers, const char* Project) {
    return OpenWithResults(Window, Answers, Project);
}

}  // namespace

// The sample's shipped results (current, calculated on its plan) copied
// into the folder of a two-storey box saved beside it; the sample itself
// keeps its own and opens with them.
TEST_F(ForeignResults, AnotherHousesResultFileIsSaidAtTheOpenAndTheReportAsksForTheCalculation) {
    {
        TTwoStoreyBoxHouse house;
        ASSERT_TRUE(SaveHouseBesideSample(kBox, *house.M, true));
    }
    const std::string copied = gDataPath + kBox + "/Keisan.dat";
    ASSERT_TRUE(CopyFile(gDataPath + kSample + "/Keisan.dat", copied, false));
    const std::string bytes = LoadFileBytes(copied);

    TStartedWindow started;
    TPF900& window = started.Window;
    {
        TChainAnswers answers(kSample, {QStringLiteral("PF301")});
        const TOpenedResults own = OpenProject(window, answers, kSample);
        ASSERT_TRUE(own.Opened);
        EXPECT_FALSE(own.SaidAnotherPlan);
        EXPECT_TRUE(own.Calculated);
        EXPECT_TRUE(own.ReportOffered) << own.ReportTip;
    }
    TChainAnswers answers(kBox, {QStringLiteral("PF301")});
    const TOpenedResults foreign = OpenProject(window, answers, kBox);
    ASSERT_TRUE(foreign.Opened);
    EXPECT_TRUE(foreign.SaidAnotherPlan) << PathToUtf8(ScriptedDialogs().LastText());
    EXPECT_FALSE(foreign.Calculated);
    EXPECT_FALSE(foreign.ReportOffered);
    EXPECT_NE(foreign.ReportTip.find(kAsksForTheCalculation), std::string::npos) << foreign.ReportTip;
    // The open leaves the file as it was; only a save writes the results.
    EXPECT_EQ(LoadFileBytes(copied), bytes);

    // Calculated here, saved and opened again: the house's own results.
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    SaveFromMenu(window);
    const TOpenedResults again = OpenProject(window, answers, kBox);
    ASSERT_TRUE(again.Opened);
    EXPECT_FALSE(again.SaidAnotherPlan);
    EXPECT_TRUE(again.Calculated);
    EXPECT_TRUE(again.ReportOffered) << again.ReportTip;
    window.Core().SetModified(false);
    EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
}

// A result file without the key (written before it, or its key bytes
// zeroed) names no plan, and one without the edition of the settings and
// masters after it (as the version before the edition wrote it) names no
// inputs: the open says so once and takes them as none, and no report is
// offered until 構造計算[計算].
TEST_F(ForeignResults, AResultFileWithoutTheKeysIsSaidOnceAtTheOpen) {
    const std::string file = gDataPath + kSample + "/Keisan.dat";
    const std::string shipped = LoadFileBytes(file);
    struct TCase {
        const char* Name;
        void (*Drop)(TKeisanMain&);
    } const cases[] = {{"no plan key", [](TKeisanMain& R) { R.SetPlanKey(0); }},
                       {"no inputs' edition", [](TKeisanMain& R) { R.SetInputsEdition(0); }}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedDialogs().Reset();
        TKeisanMain r;
        ASSERT_TRUE(r.LoadFromBytes(shipped));
        ASSERT_NE(r.PlanKey, 0u);
        ASSERT_NE(r.InputsEdition, 0u);
        c.Drop(r);
        const std::string older = r.SaveToBytes();
        // The edition's 8 bytes are the last of the file's information block.
        if (r.PlanKey != 0) {
            EXPECT_EQ(older.size() + 8, shipped.size());
        }
        SaveFileBytes(file, older);
        TStartedWindow started;
        TPF900& window = started.Window;
        TChainAnswers answers(kSample, {QStringLiteral("PF301")});
        const TOpenedResults o = OpenProject(window, answers, kSample);
        ASSERT_TRUE(o.Opened);
        int said = 0;
        for (const std::string& t : ScriptedDialogs().Texts()) said += t.find(cResultsWithoutKeyText) != std::string::npos;
        EXPECT_EQ(said, 1);
        EXPECT_FALSE(o.Calculated);
        EXPECT_FALSE(o.ReportOffered);
        EXPECT_NE(o.ReportTip.find(kAsksForTheCalculation), std::string::npos) << o.ReportTip;
        window.Core().SetModified(false);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
    }
}

}  // namespace foreign_results_test
