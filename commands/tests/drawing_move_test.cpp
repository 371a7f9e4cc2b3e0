// The drawing moved on the sheet through the command harness.

#include "commands/drawings/drawing_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "editor/view/plan_view_state.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace {

class DrawingMoveTest : public ::testing::Test {
protected:
    DrawingMoveTest() {
        H.Core.SetGridDivision(0);
        AddPos(H.Model->AxisPosX, "X1", 0);
        AddPos(H.Model->AxisPosX, "X2", 364000);
        AddPos(H.Model->AxisPosY, "Y1", 0);
        AddPos(H.Model->AxisPosY, "Y2", 273000);
        // The window reaches 400000 or more beyond the axes on each side, which keeps the points
        // clicked below inside the view.
        H.Box.ZoomToWorldRect(false, -400000, -400000, 800000, 700000);
        H.Core.PlanRepainted();
    }
    static void AddPos(TRecordTable<TAxisPosRec>& t, const char* label, double coord) {
        TAxisPosRec r{};
        r.Label = label;
        r.Coord = coord;
        t.Append(r);
    }
    // The offsets start at 20 and 30 instead of 0, so a click that replaced them would not pass
    // for one that adds to them. The scoped values are declared before the harness, so they are in
    // force while it is built and are put back after it is gone.
    TScopedGlobal<int32_t> OffX{gOffsetX, 20};
    TScopedGlobal<int32_t> OffY{gOffsetY, 30};
    TScopedGlobal<int32_t> Scale{gScale, 10000};  // 1/100
    TCommandHarness H;
};

TEST_F(DrawingMoveTest, ClickAddsTheCornersDistanceOverTheScaleRounded) {
    TPoint2D lo, hi;
    ASSERT_TRUE(H.Core.GetDrawingExtent(lo, hi));
    const TPoint2D centre{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2};
    H.Start(cOpZumenMove);
    EXPECT_FALSE(H.Box.JWZoomOn) << "no wheel zoom while the drawing moves";
    // The corner lands 98765 right and 12345 below the extent's corner:
    // 987.65 -> 988 and -123.45 -> -123.
    const TPoint2D at = H.OnPixel({centre.X + 98765, centre.Y - 12345});
    H.Click(at);
    // The distance is taken from the point on the pixel grid, not from the requested one, because
    // the click can carry no finer position than a pixel.
    const double dx = at.X - centre.X, dy = at.Y - centre.Y;
    // At scale 1/100 a distance of 98765 gives 988, so the offset becomes about 20 + 988 = 1008,
    // give or take the pixel shift.
    EXPECT_EQ(gOffsetX, 20 + static_cast<int32_t>(std::lround(dx / 100)));
    EXPECT_EQ(gOffsetY, 30 + static_cast<int32_t>(std::lround(dy / 100)));
    // Each click measures from the corner taken at the start again.
    H.Click(H.OnPixel(centre));
    const TPoint2D c = H.OnPixel(centre);
    // The two clicks are rounded separately and then summed. Rounding the sum of both distances
    // could differ by one.
    EXPECT_EQ(gOffsetX, 20 + static_cast<int32_t>(std::lround(dx / 100)) +
                            static_cast<int32_t>(std::lround((c.X - centre.X) / 100)));
    H.Escape();
    EXPECT_TRUE(H.Box.JWZoomOn);
}

TEST_F(DrawingMoveTest, ExactCentreAddsNothing) {
    TPoint2D lo, hi;
    ASSERT_TRUE(H.Core.GetDrawingExtent(lo, hi));
    const TPoint2D centre{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2};
    H.Start(cOpZumenMove);
    const TPoint2D c = H.OnPixel(centre);
    H.Click(c);
    // The pixel nearest the centre may lie a little off it. Below 50 units of difference the
    // rounding gives 0 and the offset stays 20.
    EXPECT_EQ(gOffsetX, 20 + static_cast<int32_t>(std::lround((c.X - centre.X) / 100)));
    EXPECT_EQ(gOffsetY, 30 + static_cast<int32_t>(std::lround((c.Y - centre.Y) / 100)));
}

}  // namespace
