// 仕口[全自動] from the window's menu on the shipped sample whose plan file
// another program wrote again with its records in reverse order, while the
// result file stayed as it was. The results name columns and beams by their
// record number, so read as they stand they give each post the N value of
// another one. Results that do not belong to the plan's records are not
// used: results that carry the key of another record order, and older ones
// without the key, are said at the open and taken as none. After the
// calculation 仕口[全自動] places the joints the plain order gets. Stale results of the plan's
// own order are used and the closing message says so.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "core/paths/open_project_testing.h"
#include "joints/runs/placement_report.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_figures.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_menu.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/reversed_plan.h"

namespace reordered_plan_results_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
constexpr const char* kNote = "構造計算[計算]を実行してから、もう一度実行してください。";

std::vector<std::string> Joints(const BuildingModel& M) {
    house_figures::THouseFigures f;
    house_figures::CollectJoints(M, {}, f);
    return f.Joints;
}

bool Said(const std::string& Text) {
    for (const std::string& t : ScriptedDialogs().Texts())
        if (t.find(Text) != std::string::npos) return true;
    return false;
}

class ReorderedPlanResults : public TShippedProgramTest {};

struct TCase {
    const char* Name;
    bool Calculate;  // 構造計算[計算] before the save, so the results are this program's
    bool KeyLess;    // the result file as versions before the key wrote it
    bool Reversed;   // the plan file written again last record first
    bool Stale = false;  // 柱段[自動] before 仕口[全自動], which marks the results stale
};

// The project's result file without the record-order key: its info block of
// 19 bytes, as the versions before the key wrote it.
void DropTheKey() {
    const std::string file = gDataPath + kSample + "/Keisan.dat";
    const std::string bytes = LoadFileBytes(file);
    TKeisanMain r;
    ASSERT_TRUE(r.LoadFromBytes(bytes));
    ASSERT_NE(r.PlanKey, 0u) << "the shipped results hold a key";
    r.SetPlanKey(0);
    SaveFileBytes(file, r.SaveToBytes());
}

// What 仕口[全自動] does on the sample opened again after Case; then,
// after 構造計算[計算], the joints a second 仕口[全自動] places.
struct TSeen {
    std::string Said;  // 仕口[全自動]'s closing message
    bool SaidKeyLess = false;  // the first open said the results name no plan and dropped them
    bool SaidAtOpen = false;  // the results said to be another plan's and dropped
    bool ResultsOpened = false;
    bool Refused = false;
    bool Unchanged = false;  // the joints as they were before the command
    std::vector<std::string> Recalculated;
    std::vector<std::string> Unexpected;
};

TSeen RunCase(const TCase& Case) {
    TSeen seen;
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kSample, {QStringLiteral("PF301")});
    EXPECT_TRUE(OpenFromMenu(window, answers, kSample));
    seen.SaidKeyLess = Said(cResultsWithoutKeyText);
    if (Case.Calculate) ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    EXPECT_EQ(window.Core().Results().Calculated != 0, Case.Calculate || !Case.KeyLess);
    SaveFromMenu(window);
    if (Case.Reversed) {
        ReversePlanTables(Model());
        SaveFromMenu(window);
    }
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    EXPECT_TRUE(OpenFromMenu(window, answers, kSample));
    seen.SaidAtOpen = Said(cResultsOfAnotherPlanText);
    seen.ResultsOpened = window.Core().Results().Calculated != 0;
    if (Case.Stale) ChooseMenuEntry(window, "自動配置", "柱段[自動]");
    const std::vector<std::string> before = Joints(Model());
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
    seen.Said = ScriptedDialogs().LastText();
    seen.Refused = Said(kNote);
    seen.Unchanged = Joints(Model()) == before;
    ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
    EXPECT_FALSE(Said(kNote)) << "refused after the calculation";
    seen.Recalculated = Joints(Model());
    window.Core().SetModified(false);
    seen.Unexpected = answers.Unexpected;
    return seen;
}

}  // namespace

// Results carry the key of the record order they were calculated on (the
// shipped ones and those calculated here). A result file without one, as
// the versions before it wrote, names no plan.
TEST_F(ReorderedPlanResults, JointsAreNotPlacedFromResultsOfAnotherRecordOrder) {
    const TCase cases[] = {
        {"shipped results, plan as shipped", false, false, false},
        {"shipped results, plan reversed", false, false, true},
        {"results without the key, plan as shipped", false, true, false},
        {"results without the key, plan reversed", false, true, true},
        {"results calculated here, plan as saved", true, false, false},
        {"results calculated here, plan reversed", true, false, true},
        {"stale results, plan as shipped", false, false, false, true},
        {"stale results, plan reversed", false, false, true, true},
        {"stale results without the key, plan reversed", false, true, true, true},
    };
    std::string fresh;  // the closing message on the shipped results as they are
    std::vector<std::string> plain;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/" + kSample,
                                   gDataPath + kSample));
        if (c.KeyLess) {
            ASSERT_NO_FATAL_FAILURE(DropTheKey());
        }
        const TSeen seen = RunCase(c);
        ASSERT_FALSE(HasFatalFailure());
        // The open asks the one rule every reader asks: results of another
        // order are said there and dropped, and the joints are placed as
        // without results. Results without the key are said once, at the
        // first open, and are gone from the save after it.
        EXPECT_EQ(seen.SaidKeyLess, c.KeyLess);
        EXPECT_EQ(seen.SaidAtOpen, c.Reversed && !c.KeyLess);
        EXPECT_EQ(seen.ResultsOpened, !c.Reversed && !c.KeyLess);
        EXPECT_FALSE(seen.Refused);
        // Stale results of this order are used, and the message says so
        // and names what they leave NG as the fresh ones do.
        if (!c.Reversed && !c.KeyLess && !c.Calculate && !c.Stale) fresh = seen.Said;
        EXPECT_EQ(seen.Said.find(cStaleResultsUsedNote) != std::string::npos, c.Stale && !c.Reversed) << seen.Said;
        if (c.Stale && !c.Reversed) {
            EXPECT_EQ(seen.Said.substr(0, seen.Said.find(cStaleResultsUsedNote)), fresh + "\n\n");
        }
        if (seen.Refused) {
            EXPECT_TRUE(seen.Unchanged) << "the refused run placed joints";
        }
        // Once calculated on the order it has, the house gets the plain
        // order's joints whatever order its records stand in.
        ASSERT_FALSE(seen.Recalculated.empty());
        if (plain.empty()) plain = seen.Recalculated;
        else EXPECT_EQ(seen.Recalculated, plain);
        EXPECT_EQ(seen.Unexpected, std::vector<std::string>{});
    }
}

}  // namespace reordered_plan_results_test

