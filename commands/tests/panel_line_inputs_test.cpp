// The wall insulation and wall board line input, and the floor opening
// preview: what they collect and that they change nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/lines/panel_line_inputs.h"
#include "core/operations/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/harness/command_harness.h"

namespace {

// Plays clicks, moves and menu picks into a command harness and reads back the step record, the
// popped menus, the messages and the call results. Two of the line input tests follow Step from 0
// to 2, where the not-available message marks the end of the input, and use AnyChange to show that
// no call reported a model change. The opening's corner is also computed directly, without the
// harness, over sleepers placed in a scoped model.
int CountNotAvailable(const TCommandHarness& H) {
    const auto m = H.Messages();
    return static_cast<int>(std::count(m.begin(), m.end(), std::string(cCommandNotAvailableMessage)));
}

bool AnyChange(const TCommandHarness& H) {
    for (const auto& c : H.Calls)
        if (c.Result == crModelChanged || c.Result == crChangedNoRefresh) return true;
    return false;
}

TEST(WallPanelLineInput, InsulationTakesTwoPointsAndASide) {
    TCommandHarness h;
    h.Core.SetGridDivision(0);
    h.Start(cOpWallDanNet_GtoG);
    h.Click({0, 0});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({0, 0});  // the same spot again: still the second point
    EXPECT_EQ(h.Step().Step, 1);
    h.Move({182000, 0});
    h.Click({182000, 0});
    EXPECT_EQ(h.Step().Step, 2);
    // The count covers the whole run, so the 1 also shows that the repeated click at the start
    // raised no message.
    EXPECT_EQ(CountNotAvailable(h), 1);
    // A right click goes back to the second point.
    h.RightClick({100000, 0});
    EXPECT_EQ(h.Step().Step, 1);
    EXPECT_FALSE(AnyChange(h));
}

TEST(WallPanelLineInput, BoardsAskTheCornerKindAtBothEnds) {
    TCommandHarness h;
    h.Core.SetGridDivision(0);
    h.Start(cOpWallGohan_GtoG);
    h.Click({0, 0});
    ASSERT_EQ(h.Popped.size(), 4u);
    EXPECT_EQ(h.Popped[0].Text, "出隅");
    EXPECT_EQ(h.Popped[3].Text, "直線部");
    EXPECT_EQ(h.Step().Step, 0);  // dismissed menu: nothing moves on
    h.PickCandidate(1);
    EXPECT_EQ(h.Step().Step, 1);
    EXPECT_EQ(h.Step().Pick1, 1);
    h.Move({182000, 0});
    // Drops the first menu's entries, so that the size of 4 below can come only from the second
    // click.
    h.Popped.clear();
    h.Click({182000, 0});
    ASSERT_EQ(h.Popped.size(), 4u);
    EXPECT_EQ(h.Step().Step, 1);
    EXPECT_EQ(CountNotAvailable(h), 0);
    h.PickCandidate(3);
    EXPECT_EQ(h.Step().Step, 2);
    EXPECT_EQ(h.Step().Pick2, 3);
    EXPECT_EQ(CountNotAvailable(h), 1);
    EXPECT_FALSE(AnyChange(h));
}

TEST(WallPanelLineInput, ShiftTurnsTheSecondPointToFifteenDegreeSteps) {
    // The two angles lie either side of 22.5, halfway between two steps: 22 goes down to 15 and 23
    // goes up to 30.
    const struct {
        double Degrees, Expected;
    } cases[] = {{22, 15}, {23, 30}};
    for (const auto& c : cases) {
        TCommandHarness h;
        h.Core.SetGridDivision(0);
        h.Start(cOpWallDanNet_GtoG);
        h.Click({0, 0});
        const double r = 200000, a = c.Degrees * M_PI / 180;
        h.Move({r * std::cos(a), r * std::sin(a)}, ssShift);
        const TPoint2D p = h.Step().Pt2;
        EXPECT_NEAR(std::atan2(p.Y, p.X) * 180 / M_PI, c.Expected, 1e-6) << c.Degrees;
        // Only the angle is snapped: the distance from the first point stays 200000, give or take
        // twice the harness scale.
        EXPECT_NEAR(std::hypot(p.X, p.Y), r, h.Scale() * 2) << c.Degrees;
        EXPECT_EQ(h.Step().Flag5, 1);
    }
}

// Both ends reach well past the opening, so the sleeper lies under the whole side. The ID is
// worked out before the append, giving 1, then 2.
void AddSleeper(BuildingModel& M, double Y, double Z) {
    TSillRec s{};
    s.ID = M.Sleepers.Count() + 1;
    s.Flags = kFlagDisplayed;
    s.Width = 9000;
    s.Depth = 9000;
    s.Z = Z;
    s.Line = {{-100000, Y}, {400000, Y}};
    s.Line2 = s.Line;
    M.Sleepers.Append(s);
}

TEST(FloorOpeningPreview, SidesOnFloorFramingNarrowTheRectangle) {
    // The sleepers run along X under the sides at Y 0 and Y Module, so only X shrinks: two thirds
    // of 91000 is 60666.6, cut down to 60600, and 100000 gives 66600. With the tops 16000 units
    // below the level they no longer count and X keeps the full module.
    const struct {
        const char* Name;
        double Module;
        double Z;  // sleeper top against the storey's level
        double X, Y;
    } cases[] = {
        {"910 module", 91000, 0, 60600, 91000},
        {"1000 module", 100000, 0, 66600, 100000},
        {"sleeper tops 160 mm below the level", 91000, -16000, 91000, 91000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScopedModel m;
        AddSleeper(*m, 0, c.Z);
        AddSleeper(*m, c.Module, c.Z);
        const TPoint2D corner = FloorOpeningCorner(Model(), 0, {0, 0}, c.Module, c.Module, 1, c.Module);
        EXPECT_DOUBLE_EQ(corner.X, c.X);
        EXPECT_DOUBLE_EQ(corner.Y, c.Y);
    }
    // Sleepers in the other quadrant's sides narrow it there with its sign.
    TScopedModel m;
    AddSleeper(*m, 0, 0);
    AddSleeper(*m, -91000, 0);
    const TPoint2D corner = FloorOpeningCorner(Model(), 2, {0, 0}, 91000, 91000, 1, 91000);
    EXPECT_DOUBLE_EQ(corner.X, -60600);
    EXPECT_DOUBLE_EQ(corner.Y, -91000);
}

TEST(FloorOpeningPreview, FourRightClicksComeBackToTheFirstQuadrant) {
    TCommandHarness h;
    h.Start(cOpFlplOpen_Inp);
    EXPECT_EQ(h.Step().Pick1, 0);
    for (int k = 1; k <= 4; ++k) {
        h.RightClick({50000, 50000});
        EXPECT_EQ(h.Step().Pick1, k % 4);
    }
    h.Click({50000, 50000});
    EXPECT_FALSE(AnyChange(h));
}

}  // namespace
