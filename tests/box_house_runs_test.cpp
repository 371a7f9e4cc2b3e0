// The two-storey box of 7,280 x 3,640 mm handed in as another program writes
// its files, opened from the project list and run from the menu.
//  - With its hardware moved or turned as a whole: the 火打ち at the corners
//    of its 2F beams, an anchor bolt and a bolt, and a 2F floor opening go
//    with the members. The record placer of the moved-house tests is checked
//    against points placed by hand, and the box gives the same figures and
//    warnings on both routes moved 1 m, 1 km and far, and turned a quarter,
//    a half and three quarters.
//  - With an open bay: a 1F span of its south side under a 垂れ壁 and no
//    wall, named in the warning by its two posts.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/views/keisan_warning_list.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/feature_switches.h"
#include "core/settings/project_settings.h"
#include "editor/commands/output_commands.h"
#include "editor/ui/plan_editor_window.h"
#include "model/access/joint_store.h"
#include "model/access/member_type_codes.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/generation/floor_openings.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "project/calc_page_model.h"
#include "tests/support/allowable_route.h"
#include "tests/support/chain_answers.h"
#include "tests/support/folder_tree.h"
#include "tests/support/house_beside_sample.h"
#include "tests/support/house_figures.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/menu_command.h"
#include "tests/support/moved_plan.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/started_window.h"
#include "tests/support/test_results.h"
#include "tests/support/window_menu.h"

namespace box_house_runs_test {

namespace {

constexpr double kMm = 100;
constexpr const char* kBox = "二軒目";

// The box's hardware, in millimetres: a 火打ち across each corner of the 2F
// beams, its ends on the inner faces 750 mm from the corner (a 105 beam's
// half width, 52 as the brace command truncates it, in from the centre
// lines), the faces it lies between as its outline; an anchor bolt and a
// bolt; a floor opening of 910 x 1,820 at (1,820, 910).
struct TBrace {
    TPoint2D P1, P2;
};
const TBrace kBraces[] = {{{802, 52}, {52, 802}},
                          {{6478, 52}, {7228, 802}},
                          {{6478, 3588}, {7228, 2838}},
                          {{802, 3588}, {52, 2838}}};
constexpr TPoint2D kAnchor{910, 0}, kBolt{1820, 3640}, kOpening{1820, 910};
constexpr double kOpeningX = 910, kOpeningY = 1820;

void AddHardware(BuildingModel& M) {
    for (const TBrace& b : kBraces) {
        THiuchiRec r{};
        r.ID = M.FixID.NewID(104);
        r.Floor = 2;
        r.Width = 90 * kMm, r.Depth2 = 90 * kMm;
        r.Line = {{b.P1.X * kMm, b.P1.Y * kMm}, {b.P2.X * kMm, b.P2.Y * kMm}};
        // The inner faces the brace lies between.
        const double fy = b.P1.Y < 1820 ? 52.5 : 3640 - 52.5, fx = b.P2.X < 3640 ? 52.5 : 7280 - 52.5;
        const TPoint2D f[4] = {{0, fy}, {7280, fy}, {fx, 0}, {fx, 3640}};
        for (size_t k = 0; k < 4; ++k) r.Outline.set(k, {f[k].X * kMm, f[k].Y * kMm});
        r.JointNo1 = r.JointNo2 = -1;
        r.Counterbore1 = r.Counterbore2 = 0xFF;
        M.Hiuchi.Append(r);
    }
    AddAnkBolt(M, 0, {kAnchor.X * kMm, kAnchor.Y * kMm}, 0, 0, 0, 0);
    const double params[6] = {120 * kMm, 0, 0, 0, 0, 0};
    AddBolt(M, 1, 0, 2, 31, params, {kBolt.X * kMm, kBolt.Y * kMm});
    const TPoint2D c{kOpening.X * kMm, kOpening.Y * kMm};
    const TPoint2D ring[] = {c, {c.X + kOpeningX * kMm, c.Y}, {c.X + kOpeningX * kMm, c.Y + kOpeningY * kMm},
                             {c.X, c.Y + kOpeningY * kMm}, c};
    PlaceFloorOpening(M, c, 2, 0, ring, 4, "", 0, kOpeningY * kMm, kOpeningX * kMm);
}

// Where the placed hardware stands, taken back to where the house stood
// (mm, to a hundredth), in the order above.
std::vector<std::string> HardwareBack(const BuildingModel& M, const house_figures::TFrame& F) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= M.Hiuchi.Count(); ++i) {
        const THiuchiRec h = M.Hiuchi[i];
        std::string row = "brace " + F.At(h.Line.P1) + F.At(h.Line.P2);
        for (size_t k = 0; k < 4; ++k) row += F.At(h.Outline.get(k));
        out.push_back(row);
    }
    for (int32_t i = 1; i <= M.AnkBolts.Count(); ++i) out.push_back("anchor " + F.At({M.AnkBolts[i].X, M.AnkBolts[i].Y}));
    for (int32_t i = 1; i <= M.Bolts.Count(); ++i) {
        const TBoltRec b = M.Bolts[i];
        if (b.Code == 31) out.push_back("bolt " + F.At({b.X, b.Y}));
    }
    for (int32_t i = 1; i <= M.FloorOpenings.Count(); ++i) {
        const TFloorOpeningRec o = M.FloorOpenings[i];
        // The rectangle's far corner, turned back with its near one.
        const TPoint2D a = F.Back(o.Corner), b = F.Back({o.Corner.X + o.SizeX, o.Corner.Y + o.SizeY});
        std::string row = "opening (" + house_figures::Fixed(std::min(a.X, b.X) / kMm) + "," +
                          house_figures::Fixed(std::min(a.Y, b.Y) / kMm) + ") " +
                          house_figures::Fixed(std::fabs(a.X - b.X) / kMm) + " x " +
                          house_figures::Fixed(std::fabs(a.Y - b.Y) / kMm);
        for (Integer k = 0; k <= o.PointCount; ++k) row += F.At(o.Outline.get(static_cast<size_t>(k)));
        out.push_back(row);
    }
    return out;
}

// The places of the moved-house tables (model units).
constexpr TPlanPlace kMoved1m{0, 0, 0, 100000, 0}, kMovedFar{0, 0, 0, 12345670, -9876540},
    kMovedKm{0, 0, 0, 100000000, 100000000}, kTurned90{1, 1000000, -500000}, kTurned180{2, 1000000, -500000},
    kTurned270{3, 1000000, -500000};

house_figures::TFrame FrameOf(const TPlanPlace& P) { return {P.Dx, P.Dy, P.Quarter, P.Cx, P.Cy}; }

// Turned a quarter about (10,000, -5,000) mm, worked by hand: (x, y) goes
// to (10,000 - (y + 5,000), -5,000 + (x - 10,000)) = (5,000 - y, x - 15,000).
// The first brace's ends (802, 52) and (52, 802) go to (4,948, -14,198) and
// (4,198, -14,948); the anchor bolt at (910, 0) to (5,000, -14,090); the
// bolt at (1,820, 3,640) to (1,360, -13,180); the opening's corners (1,820,
// 910) and (2,730, 2,730) to (4,090, -13,180) and (2,270, -12,270): its
// lowest corner (2,270, -13,180), 1,820 along X and 910 along Y. Moved
// (123,456.7, -98,765.4) the brace's first end stands at (124,258.7,
// -98,713.4).
TEST(MovedHousePlacer, CarriesTheHardwareAsPlacedByHand) {
    TTwoStoreyBoxHouse house;
    BuildingModel& m = *house.M;
    AddHardware(m);
    ASSERT_EQ(m.Hiuchi.Count(), 4);
    ASSERT_EQ(m.FloorOpenings.Count(), 1);
    const auto near = [](TPoint2D P, double X, double Y) {
        return std::fabs(P.X - X * kMm) < 1e-6 && std::fabs(P.Y - Y * kMm) < 1e-6;
    };
    EXPECT_EQ(PlaceHouse(m, kTurned90), std::vector<std::string>{});
    const THiuchiRec h = m.Hiuchi[1];
    EXPECT_TRUE(near(h.Line.P1, 4948, -14198) && near(h.Line.P2, 4198, -14948));
    // Its outline's first face, (0, 52.5)-(7,280, 52.5), now along Y.
    EXPECT_TRUE(near(h.Outline.get(0), 4947.5, -15000) && near(h.Outline.get(1), 4947.5, -7720));
    // The fifth point, never written, stays.
    EXPECT_TRUE(near(h.Outline.get(4), 0, 0));
    EXPECT_TRUE(near({m.AnkBolts[1].X, m.AnkBolts[1].Y}, 5000, -14090));
    const TBoltRec b = m.Bolts[1];
    EXPECT_TRUE(near({b.X, b.Y}, 1360, -13180));
    EXPECT_DOUBLE_EQ(b.Params.get(0), 120 * kMm);
    const TFloorOpeningRec o = m.FloorOpenings[1];
    EXPECT_TRUE(near(o.Corner, 2270, -13180));
    EXPECT_DOUBLE_EQ(o.SizeX, 1820 * kMm);
    EXPECT_DOUBLE_EQ(o.SizeY, 910 * kMm);
    ASSERT_EQ(Integer{o.PointCount}, 4);
    EXPECT_TRUE(near(o.Outline.get(0), 4090, -13180) && near(o.Outline.get(2), 2270, -12270));
    EXPECT_TRUE(near(o.Outline.get(4), 4090, -13180));

    TTwoStoreyBoxHouse moved;
    AddHardware(*moved.M);
    EXPECT_EQ(PlaceHouse(*moved.M, kMovedFar), std::vector<std::string>{});
    EXPECT_TRUE(near(THiuchiRec(moved.M->Hiuchi[1]).Line.P1, 124258.7, -98713.4));
    EXPECT_DOUBLE_EQ(TFloorOpeningRec(moved.M->FloorOpenings[1]).SizeX, 910 * kMm);
}

class MovedHouseHardware : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    QTemporaryDir fDir;

    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        const std::string app = FromQString(fDir.path()) + "/";
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program", app));
        InitProgramGlobals(app, {});
        InitDataPath();
        WriteMakerProcessingLists();
        // A roofing product in the master, which the allowable route's
        // roofing check reads.
        EnterTestRoofingProduct();
    }
    void TearDown() override {
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        for (std::string* s : {&gDataTmp, &gTmpPath}) s->clear();
        ClearOpenProjectNamesForTest();
        TestResults().Clear();
    }

    struct TRun : house_figures::THouseFigures {
        std::vector<std::string> Hardware, Unexpected;
    };

    // The box with its hardware, saved beside the sample and opened from
    // the list; placed at Place, saved and opened again; then 仕口[全自動]
    // and 構造計算[計算] on the wall route and on route 1 from the menu.
    TRun Run(const TPlanPlace* Place) {
        TRun r;
        std::error_code ec;
        std::filesystem::remove_all(PathToUtf8(gDataPath + kBox), ec);
        {
            TTwoStoreyBoxHouse house;
            AddHardware(*house.M);
            if (!SaveHouseBesideSample(kBox, *house.M, true)) {
                ADD_FAILURE() << "the house was not saved: " << ScriptedDialogs().LastText();
                return r;
            }
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        TChainAnswers answers(kBox, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        const auto open = [&] {
            answers.Chosen = false;
            QAction* entry = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
            if (!entry || !entry->isEnabled()) return false;
            entry->trigger();
            TakePostedCommands();
            return answers.Chosen && gDataDir == gDataPath + kBox;
        };
        const auto save = [&] {
            window.Core().SetModified(true);
            window.Project().RefreshCommandStates();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "ファイル", "上書保存");
        };
        if (!open()) {
            ADD_FAILURE() << "the project list did not open the box: " << ScriptedDialogs().LastText();
            return r;
        }
        save();
        EXPECT_TRUE(open());
        house_figures::TFrame frame;
        if (Place) {
            EXPECT_EQ(PlaceHouse(Model(), *Place), std::vector<std::string>{}) << "tables the move cannot carry";
            frame = FrameOf(*Place);
            save();
            EXPECT_TRUE(open());
        }
        r.Hardware = HardwareBack(Model(), frame);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "自動配置", "仕口[全自動]");
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        house_figures::CollectNValues(window.Core().Results(), Model(), frame, r);
        house_figures::CollectWallFigures(window.Core().Results(), Model(), frame, r);
        house_figures::CollectWarnings(window.Core().Warnings(), "wall", r);
        ChooseAllowableRoute();
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        house_figures::CollectTensions(window.Core().Results(), Model(), r, frame);
        house_figures::CollectAllowableFigures(window.Core().Results(), Model(), frame, r);
        house_figures::CollectWarnings(window.Core().Warnings(), "allowable", r);
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        r.Unexpected = answers.Unexpected;
        window.Core().SetModified(false);
        return r;
    }
};

// The hardware where it was put, and no brace without the beam it ends on
// (「火打ち始点端部相手材なし」, 「火打ち終点端部相手材なし」) on either
// route; each place gives the same figures, warnings and hardware, taken
// back to where the house stood.
TEST_F(MovedHouseHardware, TheHouseWithItsHardwareGivesTheSameFiguresWhereverItStands) {
    const TRun there = Run(nullptr);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> hardware = {
        "brace (802.00,52.00)(52.00,802.00)(0.00,52.50)(7280.00,52.50)(52.50,0.00)(52.50,3640.00)",
        "brace (6478.00,52.00)(7228.00,802.00)(0.00,52.50)(7280.00,52.50)(7227.50,0.00)(7227.50,3640.00)",
        "brace (6478.00,3588.00)(7228.00,2838.00)(0.00,3587.50)(7280.00,3587.50)(7227.50,0.00)(7227.50,3640.00)",
        "brace (802.00,3588.00)(52.00,2838.00)(0.00,3587.50)(7280.00,3587.50)(52.50,0.00)(52.50,3640.00)",
        "anchor (910.00,0.00)",
        "bolt (1820.00,3640.00)",
        "opening (1820.00,910.00) 910.00 x 1820.00(1820.00,910.00)(2730.00,910.00)(2730.00,2730.00)(1820.00,2730.00)"
        "(1820.00,910.00)"};
    EXPECT_EQ(there.Hardware, hardware);
    EXPECT_FALSE(there.WallFigures.empty());
    EXPECT_FALSE(there.AllowableFigures.empty());
    for (const std::string& w : there.Warnings) {
        EXPECT_EQ(w.find(" 24 storey"), std::string::npos) << w;
        EXPECT_EQ(w.find(" 25 storey"), std::string::npos) << w;
    }
    EXPECT_EQ(there.Unexpected, std::vector<std::string>{});
    struct TCase {
        const char* Name;
        TPlanPlace Place;
    };
    for (const TCase& c : {TCase{"moved (1,000, 0)", kMoved1m}, TCase{"moved (123,456.7, -98,765.4)", kMovedFar},
                           TCase{"moved (1,000,000, 1,000,000)", kMovedKm}, TCase{"turned 90°", kTurned90},
                           TCase{"turned 180°", kTurned180}, TCase{"turned 270°", kTurned270}}) {
        SCOPED_TRACE(c.Name);
        const TRun here = Run(&c.Place);
        EXPECT_EQ(here.Hardware, hardware);
        EXPECT_EQ(here.Unexpected, std::vector<std::string>{});
        for (const std::string& w : here.Warnings) {
            EXPECT_EQ(w.find(" 24 storey"), std::string::npos) << w;
            EXPECT_EQ(w.find(" 25 storey"), std::string::npos) << w;
        }
        EXPECT_EQ(here.Warnings.size(), there.Warnings.size());
        // Turned, the figures of X are those of Y, and a kilometre out a
        // centre of gravity rounds its last digit either way: the
        // moved-house tables compare those; here the near moves, figure for
        // figure.
        if (c.Place.Quarter % 4 != 0 || std::fabs(c.Place.Dx) > 5e7) continue;
        EXPECT_EQ(here.Warnings, there.Warnings);
        EXPECT_EQ(here.NValues, there.NValues);
        EXPECT_EQ(here.WallFigures, there.WallFigures);
        EXPECT_EQ(here.Tensions, there.Tensions);
        EXPECT_EQ(here.AllowableFigures, there.AllowableFigures);
    }
}

// The box's 1F south span between the posts on X 1,820 and 3,640 drawn as
// a 垂れ壁 with no wall under it: the wall route stops with 「床面積が取得
// できない」 on the first of the two posts, the remark naming both, the
// second by its record; with the wall drawn under the 垂れ壁 it runs, the
// 1F floor 7.28 x 3.64 = 26.4992 m2.
class OpenBay : public MovedHouseHardware {};

TEST_F(OpenBay, AnOpenBayIsNamedByItsTwoPosts) {
    for (const bool wallUnder : {false, true}) {
        SCOPED_TRACE(wallUnder ? "a wall under the 垂れ壁" : "an open bay");
        std::error_code ec;
        std::filesystem::remove_all(PathToUtf8(gDataPath + kBox), ec);
        {
            TTwoStoreyBoxHouse house;
            BuildingModel& m = *house.M;
            for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
                TWallRec w = m.Walls[i];
                if (w.FloorLo != 1 || w.P1.Y != 0 || w.P2.Y != 0 || w.P1.X != 1820 * kMm) continue;
                w.WallType = kWallHanging;
                m.Walls[i] = w;
            }
            if (wallUnder) house.Wall(1820, 0, 3640, 0, 1);
            ASSERT_TRUE(SaveHouseBesideSample(kBox, m, true)) << ScriptedDialogs().LastText();
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        TStartedWindow started;
        TPF900& window = started.Window;
        TChainAnswers answers(kBox);
        QAction* entry = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(entry && entry->isEnabled());
        entry->trigger();
        TakePostedCommands();
        ASSERT_TRUE(answers.Chosen && gDataDir == gDataPath + kBox) << ScriptedDialogs().LastText();
        const auto postAt = [&](double X, double Y) {
            for (int32_t i = 1; i <= Model().Columns.Count(); ++i) {
                const TColmRec c = Model().Columns[i];
                if (c.Pos.X == X * kMm && c.Pos.Y == Y * kMm) return i;
            }
            return int32_t{0};
        };
        const int32_t a = postAt(1820, 0), b = postAt(3640, 0);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        std::vector<std::string> rows;
        for (const TWarningRow& row : WarningListRows(Model(), window.Core().Warnings()))
            if (row.Columns[3].find("床面積が取得できない") != std::string::npos)
                rows.push_back(row.Columns[3] + " / " + row.Columns[4]);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        if (wallUnder) {
            EXPECT_EQ(rows, std::vector<std::string>{});
            EXPECT_NEAR(window.Core().Results().Build.GetFloorArea(1), 26.4992, 1e-6);
            continue;
        }
        const std::string first = "柱[" + std::to_string(a) + "]", second = "柱[" + std::to_string(b) + "]";
        EXPECT_EQ(rows, std::vector<std::string>{first + "  床面積が取得できない / 1階：" + first + "と" + second +
                                                 "の間に外壁、または床面積領域がない"});
        EXPECT_NE(ScriptedDialogs().LastText().find(second), std::string::npos) << ScriptedDialogs().LastText();
    }
}

}  // namespace

}  // namespace box_house_runs_test
