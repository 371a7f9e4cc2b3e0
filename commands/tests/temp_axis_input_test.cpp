/*
 * Plays the two ways of entering a temporary axis: by base point, direction and side, or as an
 * offset from a wall line. In both, a click on one side brings up a page with distance and
 * storeys, and one axis line is stored for each storey chosen. The first kind runs across the
 * whole plan, while the second is limited by two further clicks. Pages must be queued before the
 * side click, and both fixtures work on a global building record with two floors.
 */
#include "commands/drawings/temp_axis_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/operations/input_state.h"
#include "core/panels/panel_member_values.h"
#include "model/tables/level_heights.h"
#include "model/tables/record_types.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace temp_axis_input_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A direction on the diagonal counts as horizontal, and one degree nearer to the Y axis makes it
// vertical. The cases go round the circle because the sign of the direction must not matter.
TEST(TempAxisDirection, FortyFiveDegreesIsHorizontal) {
    const struct {
        double Degrees;
        bool Vertical;
    } cases[] = {{0, false}, {45, false}, {46, true}, {90, true}, {134, true}, {135, false}, {180, false},
                 {225, false}, {226, true}, {270, true}, {316, false}};
    for (const auto& c : cases) {
        const double a = c.Degrees * kPi / 180;
        const TPoint2D b{1000 * std::cos(a), 1000 * std::sin(a)};
        EXPECT_EQ(IsMostlyVertical({0, 0}, b), c.Vertical) << c.Degrees;
    }
}

// The scoped copy of the building record is a member, so it is made before the constructor body
// sets FloorCount to 2. With two floors the roof storey is number 3.
class TempAxisInput : public ::testing::Test {
protected:
    TempAxisInput() {
        OpenBuildInfo().FloorCount = 2;
        H.Core.SetGridDivision(0);
    }
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TCommandHarness H;

    // Base point, direction point and side point, then the page answer.
    void Enter(const TPoint2D& Base, const TPoint2D& Direction, const TPoint2D& SidePoint, double Distance) {
        H.Start(cOpTmpl_Inp);
        H.Move(Base);
        H.Click(Base);
        H.Move(Direction);
        H.Click(Direction);
        H.Move(SidePoint);
        TTempOffsetValues v;
        v.Distance = Distance;
        v.Storeys = {true, false, true};  // storey 1 and the roof storey
        H.Panel.Queue(v);
        H.Click(SidePoint);
    }
};

// The pointer decides the side and the sign of the distance is ignored: both 91000 and -91000 give
// 100000 + 91000 = 191000. The list is cleared in each round so that the count starts afresh.
TEST_F(TempAxisInput, VerticalAxisOnThePlusXSideOnStoreyOneAndTheRoof) {
    for (double distance : {91000.0, -91000.0}) {
        H.Model->AxisLines.Clear();
        Enter({100000, 100000}, {100000, 200000}, {150000, 200000}, distance);
        ASSERT_EQ(H.Model->AxisLines.Count(), 2) << distance;
        const Byte storeys[] = {1, 3};
        for (int32_t i = 1; i <= 2; ++i) {
            const TAxisLineRec a = H.Model->AxisLines[i];
            EXPECT_EQ(a.Kind, storeys[i - 1]) << distance;
            EXPECT_EQ(a.Direction, 2);
            EXPECT_DOUBLE_EQ(a.Coord, 191000) << distance;
            const TPoint2D p1 = a.P1, p2 = a.P2;
            EXPECT_DOUBLE_EQ(p1.X, 191000);
            EXPECT_DOUBLE_EQ(p2.X, 191000);
            // The ends take the largest 32-bit values either way, so the axis has no visible end
            // in the plan.
            EXPECT_DOUBLE_EQ(p1.Y, -2147483647.0);
            EXPECT_DOUBLE_EQ(p2.Y, 2147483647.0);
            const Cardinal flags = a.LineFlags;
            // The line carries one bit, chosen by the current pattern. The mask keeps the shift
            // below 32, since a wider one is undefined.
            EXPECT_EQ(flags, 1u << (H.Core.GetCurrentPattern() & 31u));
        }
        EXPECT_EQ(H.Step().Step, 0) << "the next axis starts with a new base point";
    }
}

// After the cancel the base point and direction are still held in step 2, so one more click on the
// side is enough. The pointer is below the axis, which gives 100000 - 45500 = 54500.
TEST_F(TempAxisInput, HorizontalAxisBelowAndCancelledPageStaysInStepTwo) {
    H.Start(cOpTmpl_Inp);
    H.Move({100000, 100000});
    H.Click({100000, 100000});
    H.Move({200000, 100000});
    H.Click({200000, 100000});
    H.Move({200000, 50000});
    H.Panel.QueueCancel();
    H.Click({200000, 50000});
    EXPECT_EQ(H.Model->AxisLines.Count(), 0);
    EXPECT_EQ(H.Step().Step, 2);
    TTempOffsetValues v;
    v.Distance = 45500;
    v.Storeys = {true};
    H.Panel.Queue(v);
    H.Click({200000, 50000});
    ASSERT_EQ(H.Model->AxisLines.Count(), 1);
    const TAxisLineRec a = H.Model->AxisLines[1];
    EXPECT_DOUBLE_EQ(a.Coord, 54500);
    // A right click goes a step back.
    H.Start(cOpTmpl_Inp);
    H.Move({100000, 100000});
    H.Click({100000, 100000});
    EXPECT_EQ(H.Step().Step, 1);
    H.RightClick({100000, 100000});
    EXPECT_EQ(H.Step().Step, 0);
}

}  // namespace

namespace {

// Offers a single wall line along X at Y 200000 as the base for the offset.
class TempAxisOffset : public ::testing::Test {
protected:
    TempAxisOffset() {
        OpenBuildInfo().FloorCount = 2;
        H.Core.SetGridDivision(0);
        TWallRec w{};
        w.P1 = {0, 200000};
        w.P2 = {364000, 200000};
        w.Thickness = 10500;
        w.FloorLo = w.FloorHi = 1;
        w.Flags = kFlagDisplayed;
        H.Model->Walls.Append(w);
    }
    TScopedGlobal<TBuildInfoRec> Info{OpenBuildInfo()};
    TCommandHarness H;

    // The clicks come in a fixed order: the wall line, the side, then the two ends. The first lies
    // 1 mm off the line and still finds it. The page is answered between the side click and the
    // ends.
    void Offset(double Distance, const TPoint2D& SidePoint, const TPoint2D& First, const TPoint2D& Second) {
        H.Start(cOpTmpl_OfsB);
        H.Move({100000, 200100});
        H.Click({100000, 200100});
        H.Move(SidePoint);
        TTempOffsetValues v;
        v.Distance = Distance;
        v.Storeys = {true};
        H.Panel.Queue(v);
        H.Click(SidePoint);
        H.Move(First);
        H.Click(First);
        H.Move(Second);
        H.Click(Second);
    }
};

// The axis lies at 200000 + 91000 = 291000. The end points were clicked at Y 290000, so just their
// X counts and they are brought onto the axis.
TEST_F(TempAxisOffset, WallLineOffsetTowardsLargerYBetweenThePickedPoints) {
    Offset(91000, {100000, 250000}, {50000, 290000}, {150000, 290000});
    ASSERT_EQ(H.Model->AxisLines.Count(), 1);
    const TAxisLineRec a = H.Model->AxisLines[1];
    EXPECT_EQ(a.Direction, 1);
    EXPECT_EQ(a.Kind, 1);
    EXPECT_NEAR(a.Coord, 291000, 1e-6);
    const TPoint2D p1 = a.P1, p2 = a.P2;
    EXPECT_NEAR(p1.X, 50000, 1e-6);
    EXPECT_NEAR(p2.X, 150000, 1e-6);
    EXPECT_NEAR(p1.Y, 291000, 1e-6);
    EXPECT_NEAR(p2.Y, 291000, 1e-6);
}

// The ends are sorted by X before they are stored, so the order of the clicks does not matter. On
// this side the distance is taken off: 200000 - 91000 = 109000.
TEST_F(TempAxisOffset, PickedRightToLeftIsStoredLeftToRight) {
    Offset(91000, {100000, 150000}, {150000, 100000}, {50000, 100000});
    ASSERT_EQ(H.Model->AxisLines.Count(), 1);
    const TAxisLineRec a = H.Model->AxisLines[1];
    EXPECT_NEAR(a.Coord, 109000, 1e-6) << "towards smaller y";
    const TPoint2D p1 = a.P1, p2 = a.P2;
    EXPECT_NEAR(p1.X, 50000, 1e-6);
    EXPECT_NEAR(p2.X, 150000, 1e-6);
}

}  // namespace

}  // namespace temp_axis_input_test
