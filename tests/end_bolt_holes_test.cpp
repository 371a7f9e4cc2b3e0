// The bolts 羽子板ﾎﾞﾙﾄ[自動] places are machined: the shipped sample opened
// from the project list, the bolts placed from the window's menu, then the
// machining build that NC出力 runs for each member, and NC出力 itself.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "editor/commands/editor_project.h"
#include "editor/ui/plan_editor_window.h"
#include "errorcheck/machining_checks.h"
#include "machining/kako_build.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "startup/ui/program_services.h"
#include "tests/support/folder_tree.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"
#include "tests/support/project_menu.h"

namespace end_bolt_holes_test {

namespace {

constexpr const char* kSample = "サンプル住宅";

class EndBoltHoles : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;

    static bool Install(QTemporaryDir& Dir) {
        const std::string app = FromQString(Dir.path()) + "/";
        if (!CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app)) return false;
        InitProgramGlobals(app, {});
        InitDataPath();
        return true;
    }
};

}  // namespace

// Each hanger bolt (羽子板ﾎﾞﾙﾄ) 羽子板ﾎﾞﾙﾄ[自動] placed on the sample gives
// its member the strap's two holes and its partner the bolt's hole, worked
// by hand from the placed record, the shipped master row and the sections.
// The placement takes the master's first row, code 0 「羽子板ボルト M12」
// (500, 1400, 13, 13, 32, 12: the holes 50.0 and 140.0 mm along the strap,
// both 13 mm, the plate 3.2 mm, the bolt M12).
//   - The strap lies on the member's side from the partner's near face on
//     (its rod runs through the partner): its holes lie d + A from the end,
//     d the distance from the end's point to the partner's near face, A =
//     50 and 140 mm (the placement's counterbore test looks at the point a
//     inside the member from its end: the same point when d = 0); on the
//     slot's side (face 0 for 左面, 1 for 右面), at the slot's height below
//     the top, radius 6 mm.
//   - The bolt's hole in the partner where the member's centre line meets
//     it, W'/2 + 3.2 + 6 mm to the slot's side (W' the member's width).
// The sample's beams are 105 wide and drawn face to face, so d = 0 and the
// holes lie 50 and 140 mm from each end, and 61.7 mm to the side: beam
// 000025, 7,280 - 105 = 7,175 mm long, at 50, 140, 7,035 and 7,125 mm.
// Every hole lies within its member (0 to its length).
TEST_F(EndBoltHoles, HangerBoltsPlacedFromTheMenuAreDrilledInTheMemberAndItsPartner) {
    constexpr double kHole1 = 5000, kHole2 = 14000, kPlate = 320, kBoltRadius = 600;
    QTemporaryDir dir;
    ASSERT_TRUE(Install(dir));
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        // The project list with the sample chosen, 羽子板ﾎﾞﾙﾄ[自動]'s settings
        // as the project keeps them; any other window closed and counted.
        TChainAnswers answerer(kSample);
        ASSERT_TRUE(OpenFromMenu(window, answerer, kSample));
        // The sample has no perimeter: the command asks, and is told to go on.
        ScriptedDialogs().SetDefaultAnswer(mrOk);
        ChooseMenuEntry(window, "自動配置", "羽子板ﾎﾞﾙﾄ[自動]");
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        const BuildingModel& m = Model();
        ASSERT_GT(m.ShikuEnds.Count(), 0);
        const std::unique_ptr<TNCSet> set = NewCheckNCSet();
        auto kako = std::make_unique<TKakoData>();

        // The holes each member should get, from the placed records.
        struct THole {
            Byte Mark;
            double X, AbsY, Z;
        };
        std::map<Integer, std::vector<THole>> expected;
        int hangers = 0;
        for (Integer i = 1; i <= m.ShikuEnds.Count(); ++i) {
            const TShikuEndRec r = m.ShikuEnds[i];
            const Integer member = r.Member;
            TBuzaiInfoRec own{};
            GetMemberInfo(m, r.Member, own);
            ASSERT_GT(own.W, 0) << r.Member;
            const TPoint2D at = r.End == 0 ? own.P1 : own.P2;
            const TPoint2D other = r.End == 0 ? own.P2 : own.P1;
            const double length = std::hypot(own.P2.X - own.P1.X, own.P2.Y - own.P1.Y);
            for (size_t s = 2; s <= 5; ++s) {
                if (r.InUse.get(s) == 0) continue;
                SCOPED_TRACE("record " + std::to_string(i) + " slot " + std::to_string(s));
                ASSERT_EQ(+r.BoltKind.get(s), 0) << "the sample takes plain hanger bolts";
                ASSERT_EQ(r.NameCode.get(s), 0) << "the master's first row";
                ++hangers;
                const Integer partner = r.Partner.get(s);
                TBuzaiInfoRec p{};
                GetMemberInfo(m, partner, p);
                ASSERT_GT(p.W, 0) << r.Partner.get(s);
                // The end's distance from the partner's centre line, then to its near face.
                const double ux = (p.P2.X - p.P1.X), uy = (p.P2.Y - p.P1.Y), ul = std::hypot(ux, uy);
                const double off = std::fabs(((at.X - p.P1.X) * uy - (at.Y - p.P1.Y) * ux) / ul);
                const double d = p.W / 2 - off;
                const double counterbore = r.PartnerCounterbore.get(s) != 0 ? 2100 : 0;  // 座彫深さ羽子板 21 mm
                ASSERT_TRUE(BuildCheckKakoData(m, KakoMode({0}), *set, r.Member, *kako));
                const bool fromStart = std::hypot(kako->StartPt.X - at.X, kako->StartPt.Y - at.Y) < 1;
                for (const double a : {kHole1, kHole2}) {
                    const double along = d + a + counterbore;
                    expected[member].push_back({1, fromStart ? along : length - along, 0, r.Height.get(s)});
                }
                // The partner's hole where the member's centre line meets it,
                // along the partner from the start of its build.
                ASSERT_TRUE(BuildCheckKakoData(m, KakoMode({0}), *set, r.Partner.get(s), *kako));
                const double vx = other.X - at.X, vy = other.Y - at.Y;
                const double t = ((at.X - p.P1.X) * vy - (at.Y - p.P1.Y) * vx) / (ux * vy - uy * vx);
                const TPoint2D meet{p.P1.X + t * ux, p.P1.Y + t * uy};
                const double pos = std::hypot(meet.X - kako->StartPt.X, meet.Y - kako->StartPt.Y);
                expected[partner].push_back({3, pos, own.W / 2 + kPlate + kBoltRadius, r.Height.get(s)});
            }
        }
        // The sample: the eight 2F beams' sixteen ends, each with its hanger.
        EXPECT_GE(hangers, 8);
        int named = 0;
        for (const auto& [member, holes] : expected) {
            SCOPED_TRACE("member " + std::to_string(member));
            ASSERT_TRUE(BuildCheckKakoData(m, KakoMode({0}), *set, member, *kako));
            int strap = 0, bolt = 0;
            std::vector<double> straps;
            for (int h = 1; h <= kako->HoleCount; ++h) {
                const THoleRec& o = kako->Holes[h];
                strap += o.Mark == 1;
                bolt += o.Mark == 3;
                if (o.Mark == 1) straps.push_back(double{o.X});
                EXPECT_TRUE(o.X >= 0 && o.X <= kako->Length) << "hole " << h << " at " << o.X << " of " << kako->Length;
            }
            // Beam 000025 (and any of its length with both straps) by hand:
            // 50 and 140 mm from each end of 7,175 mm.
            if (std::fabs(kako->Length - 717500) < 1e-3 && straps.size() == 4) {
                ++named;
                std::sort(straps.begin(), straps.end());
                EXPECT_EQ(straps, (std::vector<double>{5000, 14000, 703500, 712500}));
            }
            int wantStrap = 0, wantBolt = 0;
            for (const THole& e : holes) (e.Mark == 1 ? wantStrap : wantBolt) += 1;
            EXPECT_EQ(strap, wantStrap);
            EXPECT_EQ(bolt, wantBolt);
            for (const THole& e : holes) {
                bool found = false;
                for (int h = 1; h <= kako->HoleCount && !found; ++h) {
                    const THoleRec& o = kako->Holes[h];
                    found = o.Mark == e.Mark && std::fabs(o.X - e.X) < 1e-3 && std::fabs(std::fabs(o.Y) - e.AbsY) < 1e-3 &&
                            std::fabs(o.Z - e.Z) < 1e-3 && std::fabs(o.Radius - kBoltRadius) < 1e-6;
                }
                EXPECT_TRUE(found) << "mark " << +e.Mark << " at " << e.X << ", " << e.AbsY << ", " << e.Z;
            }
        }
        EXPECT_GE(named, 1);
        // The files take the holes: NC出力 from the menu writes every member,
        // also for the makers whose fields have no sign for a hole before
        // the member's start (田辺鉄工所, 日高機械).
        for (const char* maker : {"城南製作所", "田辺鉄工所", "日高機械", "シンクス", "フンデガー"}) {
            SCOPED_TRACE(maker);
            ServeNcMaker(maker);
            window.Project().RefreshCommandStates();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "出力", "NC出力");
            const std::string said = ScriptedDialogs().LastText();
            EXPECT_NE(said.find("部材のNCデータを出力しました。"), std::string::npos) << said;
            EXPECT_EQ(said.find("NCデータの欄"), std::string::npos) << said;
            EXPECT_EQ(said.find("羽子板ボルトの穴"), std::string::npos) << said;
        }
        EXPECT_EQ(answerer.Unexpected, std::vector<std::string>{});
    }
    ScriptedDialogs().SetDefaultAnswer(mrNone);
    for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
    ClearOpenProjectNamesForTest();
    TestResults().Clear();
}

}  // namespace end_bolt_holes_test
