// The foot tenons of the posts standing where an X and a Y sill cross, from
// the window's menu: the box on sills, opened from the project list,
// 仕口[全自動], then NC出力 of kinds 3 and 16, once as the program saved it
// and once with every table of its plan file written last record first,
// as another program may write it. The plan decides which sill a post's
// foot goes into, so both orders give each post the same tenon.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/house_figures.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/project_menu.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/shipped_program_test.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/reversed_plan.h"

namespace crossing_sill_tenons_test {

namespace {

constexpr const char* kHouse = "土台の交差";

// The box of 7,280 x 3,640 mm on 105 mm sills: its outline, an X sill on
// the middle axis Y2 (y = 1,820) and Y sills on X2 and X4 (x = 1,820 and
// 5,460), so the posts at (1,820, 1,820) and (5,460, 1,820) stand where an
// X and a Y sill cross, each sill's outline holding the post's centre.
bool SaveTheHouse() {
    TTwoStoreyBoxHouse house;
    BuildingModel& m = *house.M;
    const double w = TTwoStoreyBoxHouse::cWidth * 100, d = TTwoStoreyBoxHouse::cDepth * 100;
    const TSegment2D sills[] = {{{0, 0}, {w, 0}},         {{0, d}, {w, d}},          {{0, 0}, {0, d}},
                                {{w, 0}, {w, d}},         {{0, 182000}, {w, 182000}}, {{182000, 0}, {182000, d}},
                                {{546000, 0}, {546000, d}}};
    for (const TSegment2D& side : sills) {
        TSillRec s{};
        s.Width = s.Depth = 10500;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = side;
        s.Line2 = side;
        AddSill(m, s);
    }
    return SaveHouseBesideSample(kHouse, m, true);
}

// Per post on a sill, from its place: the foot joint's code and the line
// of the sill it goes into.
std::vector<std::string> FootTenons(const BuildingModel& M) {
    const house_figures::TFrame f;
    std::vector<std::string> rows;
    for (Integer i = 1; i <= M.Columns.Count(); ++i) {
        const TColmRec c = M.Columns[i];
        const Integer at = c.JointNo1 < 0 ? 0 : FindKanaRec(M, c.JointNo1);
        if (at <= 0) continue;
        const TKanaRec k = M.Kana[at];
        TSegment2D l{};
        GetMemberLine(M, k.Partner, l);
        rows.push_back(f.At(c.Pos) + " code " + std::to_string(+k.Code) + " into " + f.At(l.P1) + f.At(l.P2));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct TOutputs {
    std::vector<std::string> Tenons;
    std::map<std::string, std::vector<std::string>> Nc;  // by maker, the files' lines
    std::vector<std::string> Unexpected;
};

TOutputs RunHouse(bool Reversed) {
    TOutputs r;
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(kHouse, {QStringLiteral("PF301")});
    EXPECT_TRUE(OpenFromMenu(window, answers, kHouse));
    SaveFromMenu(window);
    if (Reversed) {
        ReversePlanTables(Model());
        SaveFromMenu(window);
    }
    EXPECT_TRUE(OpenFromMenu(window, answers, kHouse));
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
    r.Tenons = FootTenons(Model());
    for (const char* maker : {"シンクス", "フンデガー(ダイテック)"}) {
        ServeNcMaker(maker);
        window.Project().RefreshCommandStates();
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "出力", "NC出力");
        r.Nc[maker] = FileTreeLines(FolderTree(gDataDir + "/NC"));
    }
    window.Core().SetModified(false);
    r.Unexpected = answers.Unexpected;
    return r;
}

class CrossingSillTenons : public TShippedProgramTest {};

}  // namespace

// Kind 16 writes a post's foot tenon as 0501 -3 (along X, code 23) or
// 0500 -4 (along Y, code 20): its rows, without the member number the run
// gives, are the same in both orders, and so is each post's foot joint
// (kind 3 writes its 向き from the code: 23 gives 2, 20 gives 1). Before,
// the two crossing posts took the sill whose record came first: the X sill
// (code 23) in the plain order, the Y sills (code 20) reversed.
std::vector<std::string> TenonRows(const std::vector<std::string>& Lines) {
    std::vector<std::string> rows;
    for (const std::string& l : Lines) {
        const size_t at = l.find(": ");
        if (at == std::string::npos || l.size() < at + 14) continue;
        const std::string row = l.substr(at + 2);
        if (row.compare(7, 4, "0500") == 0 || row.compare(7, 4, "0501") == 0) rows.push_back(row.substr(7));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(CrossingSillTenons, ThePlanDecidesTheFootTenonsWhateverTheRecordOrder) {
    ASSERT_TRUE(SaveTheHouse()) << ScriptedDialogs().LastText();
    const TOutputs plain = RunHouse(false);
    ASSERT_TRUE(SaveTheHouse()) << ScriptedDialogs().LastText();
    const TOutputs reversed = RunHouse(true);
    EXPECT_EQ(plain.Tenons, reversed.Tenons);
    // The crossing posts: into the X sill, whose record the plain order
    // made first, in both orders.
    for (const TOutputs* r : {&plain, &reversed})
        for (const char* post : {"(1820.00,1820.00)", "(5460.00,1820.00)"}) {
            const std::string want = std::string(post) + " code 23 into (0.00,1820.00)(7280.00,1820.00)";
            EXPECT_NE(std::find(r->Tenons.begin(), r->Tenons.end(), want), r->Tenons.end()) << want;
        }
    const std::vector<std::string> rows = TenonRows(plain.Nc.at("フンデガー(ダイテック)"));
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(rows, TenonRows(reversed.Nc.at("フンデガー(ダイテック)")));
    EXPECT_FALSE(plain.Nc.at("シンクス").empty());
    EXPECT_EQ(plain.Nc.at("シンクス").size(), reversed.Nc.at("シンクス").size());
    EXPECT_EQ(plain.Unexpected, std::vector<std::string>{});
    EXPECT_EQ(reversed.Unexpected, std::vector<std::string>{});
}

}  // namespace crossing_sill_tenons_test
