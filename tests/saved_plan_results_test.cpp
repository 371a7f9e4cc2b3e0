// The sample's results saved with its plan, then one file beside them
// changed or copied back from another save: one record of any table of the
// model, the storeys' heights or count in BUILD.DAT, a key of the project's
// [構造計算] or of its 構造計算用設定.ini. The results were calculated on
// another plan, so the open says so and takes them as none, and no report
// is offered until 構造計算[計算]. Saved and opened again as they are, the
// results stay the plan's.

#include <gtest/gtest.h>

#include <QAction>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_table_list.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/building_info_file.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/menu_command.h"
#include "tests/support/opened_results.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/window_menu.h"

namespace saved_plan_results_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
class SavedPlanResults : public TShippedProgramTest {};

TOpenedResults OpenProject(TPF900& Window, const std::string& Project) {
    TChainAnswers answers(Project, {QStringLiteral("PF301")});
    return OpenWithResults(Window, answers, Project);
}

bool CopyProject(const std::string& From, const std::string& To) {
    return CopyFolderTree(gDataPath + From, gDataPath + To);
}

// The sample copied as Name and saved once by this program: its results
// file then holds the key of the plan as saved.
void SaveSampleAs(TPF900& Window, const std::string& Name) {
    ASSERT_TRUE(CopyProject(kSample, Name));
    const TOpenedResults o = OpenProject(Window, Name);
    ASSERT_TRUE(o.Opened);
    ASSERT_TRUE(o.Calculated) << PathToUtf8(ScriptedDialogs().LastText());
    SaveFromMenu(Window);
}

// Table Index of the model's table list (0-based, in the list's order)
// with its last record gone, or a blank one when it has none, as a file of
// another save holds it. Its record count, before.
int32_t ChangeTable(BuildingModel& M, int Index) {
    int at = 0;
    int32_t before = -1;
    ForEachModelTable(M, [&](auto& Table) {
        if (at++ != Index) return;
        before = Table.Count();
        if (before == 0) Table.Append();
        else Table.DeleteAt(before);
    });
    return before;
}

// The tables no project file holds as they stand: the grids are laid out
// again from the axis positions, the roof panels' edit lines are the
// session's own. The results stay the plan's whatever they hold.
bool HeldByNoFile(const BuildingModel& M, int Index) {
    int at = 0;
    bool none = false;
    ForEachModelTable(M, [&](const auto& Table) {
        if (at++ != Index) return;
        const void* t = &Table;
        none = t == &M.Grids || t == &M.RoofRec40;
    });
    return none;
}

}  // namespace

// The plan's own results, saved with it and opened again, stay its own;
// saved beside a plan with one record more or less in any one table a
// project file holds, they are said once at the open and taken as none.
TEST_F(SavedPlanResults, OneRecordMoreOrLessInAnyTableMakesTheSavedResultsAnotherPlans) {
    TStartedWindow started;
    TPF900& window = started.Window;
    const std::string saved = "保存済み";
    ASSERT_NO_FATAL_FAILURE(SaveSampleAs(window, saved));
    const std::string results = LoadFileBytes(gDataPath + saved + "/Keisan.dat");
    {
        const TOpenedResults o = OpenProject(window, saved);
        ASSERT_TRUE(o.Opened);
        EXPECT_EQ(o.SaidAnotherPlan, 0);
        EXPECT_TRUE(o.Calculated);
        EXPECT_TRUE(o.ReportOffered) << o.ReportTip;
    }
    // Saved again as it is, the old results file put back: the same plan.
    const std::string same = "同じ図面";
    ASSERT_TRUE(CopyProject(saved, same));
    {
        ASSERT_TRUE(OpenProject(window, same).Opened);
        SaveFromMenu(window);
        SaveFileBytes(gDataPath + same + "/Keisan.dat", results);
        const TOpenedResults o = OpenProject(window, same);
        ASSERT_TRUE(o.Opened);
        EXPECT_EQ(o.SaidAnotherPlan, 0);
        EXPECT_TRUE(o.Calculated);
    }

    for (int t = 0; t < cModelTableCount; ++t) {
        SCOPED_TRACE("table " + std::to_string(t + 1) + " of the model's table list");
        const std::string project = "表" + std::to_string(t + 1);
        ASSERT_TRUE(CopyProject(saved, project));
        ASSERT_TRUE(OpenProject(window, project).Opened);
        const int32_t before = ChangeTable(Model(), t);
        ASSERT_GE(before, 0);
        const bool kept = HeldByNoFile(Model(), t);
        SaveFromMenu(window);
        SaveFileBytes(gDataPath + project + "/Keisan.dat", results);
        const TOpenedResults o = OpenProject(window, project);
        ASSERT_TRUE(o.Opened);
        EXPECT_EQ(o.SaidAnotherPlan, kept ? 0 : 1) << before << " records before; " << PathToUtf8(ScriptedDialogs().LastText());
        EXPECT_EQ(o.Calculated, kept);
        EXPECT_EQ(o.ReportOffered, kept);
        if (!kept) {
            EXPECT_NE(o.ReportTip.find(kAsksForTheCalculation), std::string::npos) << o.ReportTip;
        }
    }
    // The open of another project keeps the edit lines: none goes on to
    // the next test.
    Model().RoofRec40.Clear();
    window.Core().SetModified(false);
}

// One value of a file of the settings the calculation reads, changed beside
// the saved results: said at the open, and the report asks for the
// calculation until it has run.
TEST_F(SavedPlanResults, OneSettingTheCalculationReadsChangedMakesTheSavedResultsAnotherPlans) {
    TStartedWindow started;
    TPF900& window = started.Window;
    const std::string saved = "保存済み";
    ASSERT_NO_FATAL_FAILURE(SaveSampleAs(window, saved));
    const TBuildInfoRec info = Model().Info;
    ASSERT_EQ(info.FloorCount, 2);

    struct TCase {
        const char* Name;
        std::function<void(const std::string& Folder)> Change;
    };
    const TCase cases[] = {
        // 2F beam top 10 mm higher (internal units: 1/100 mm).
        {"BUILD.DAT 2F の高さ",
         [&info](const std::string& Folder) {
             TBuildInfoRec i = info;
             i.BL[2] += 1000;
             WriteBuildingInfoFile(Folder, i);
         }},
        {"BUILD.DAT 1F の床高",
         [&info](const std::string& Folder) {
             TBuildInfoRec i = info;
             i.FL[1] += 1000;
             WriteBuildingInfoFile(Folder, i);
         }},
        // A third storey as tall as the second.
        {"BUILD.DAT の階数",
         [&info](const std::string& Folder) {
             TBuildInfoRec i = info;
             i.FloorCount = 3;
             i.BL[4] = i.BL[3];
             i.FL[3] = i.FL[2];
             WriteBuildingInfoFile(Folder, i);
         }},
        {"DataWork.ini [構造計算] ＲＣ部の地震力算定用重量",
         [](const std::string& Folder) {
             TDataWorkFile w;
             w.Read(Folder);
             w.Kouzou.RCWeight += 1;
             w.Write(Folder);
         }},
        {"構造計算用設定.ini の内圧係数",
         [](const std::string& Folder) {
             TKeisanEnv env;
             env.LoadFromIni(gMastDir, Folder, gEstablishmentDir);
             env.Cpi += 0.1;
             env.SaveToIni(Folder);
         }},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string project = "設定" + std::to_string(++n);
        ASSERT_TRUE(CopyProject(saved, project));
        c.Change(gDataPath + project);
        const TOpenedResults o = OpenProject(window, project);
        ASSERT_TRUE(o.Opened);
        EXPECT_EQ(o.SaidAnotherPlan, 1) << PathToUtf8(ScriptedDialogs().LastText());
        EXPECT_FALSE(o.Calculated);
        EXPECT_FALSE(o.ReportOffered);
        EXPECT_NE(o.ReportTip.find(kAsksForTheCalculation), std::string::npos) << o.ReportTip;
    }

    // Calculated on the changed settings and saved: the plan's own again.
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrNo);
    ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    window.Project().RefreshCommandStates();
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isEnabled()) << FromQString(report->statusTip());
    SaveFromMenu(window);
    const TOpenedResults again = OpenProject(window, "設定" + std::to_string(n));
    ASSERT_TRUE(again.Opened);
    EXPECT_EQ(again.SaidAnotherPlan, 0);
    EXPECT_TRUE(again.Calculated);
    EXPECT_TRUE(again.ReportOffered) << again.ReportTip;
    window.Core().SetModified(false);
}

}  // namespace saved_plan_results_test
