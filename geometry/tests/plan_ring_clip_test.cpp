#include "geometry/plan_ring_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Ring = std::vector<TPoint2D>;

Ring Square(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}; }

// Where the integer grid cannot stand for the input, the engine declines
// and leaves the work to the face combine.
TEST(PlanRingClip, DeclinesWhatTheGridCannotHold) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Ring clockwise = Square(0, 0, 10, 10);
    std::reverse(clockwise.begin(), clockwise.end());
    struct Case {
        const char* what;
        Ring a;
        bool taken;
    };
    const Case cases[] = {
        {"counter-clockwise", Square(0, 0, 10, 10), true},
        {"clockwise", clockwise, false},
        {"not finite", {{0, 0}, {10, 0}, {10, nan}, {0, 10}, {0, 0}}, false},
        {"beyond the grid", Square(0, 0, 2e9, 10), false},
        {"degenerate", {{0, 0}, {10, 0}, {20, 0}, {0, 0}}, false},
    };
    const Ring b = Square(5, 5, 15, 15);
    for (const Case& c : cases) {
        std::vector<Ring> rings{{{1, 1}}};
        EXPECT_EQ(ClipPlanRings(c.a.data(), static_cast<int32_t>(c.a.size()) - 1, b.data(), 4, 3, rings), c.taken)
            << c.what;
        EXPECT_EQ(rings.empty(), !c.taken) << c.what;
    }
}

// Far from the origin the grid is coarse (1/8 unit at 1e8), yet the result
// points are the inputs and their crossings, not their grid images.
TEST(PlanRingClip, LargeCoordinatesKeepExactPoints) {
    const double o = 1e8 + 0.3;
    const Ring a = Square(o, o, o + 1000.25, o + 1000.25), b = Square(o + 500.125, o + 500.125, o + 1500, o + 1500);
    std::vector<Ring> rings;
    ASSERT_TRUE(ClipPlanRings(a.data(), 4, b.data(), 4, 1, rings));
    ASSERT_EQ(rings.size(), 1u);
    const Ring want = Square(o + 500.125, o + 500.125, o + 1000.25, o + 1000.25);
    ASSERT_EQ(rings[0].size(), 5u);
    // The ring starts on A's first edge that it runs along: A's top edge
    // is edge 2, its right edge 1, so the corner on the right edge leads.
    std::vector<TPoint2D> expected{want[1], want[2], want[3], want[0], want[1]};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(rings[0][k].X, expected[k].X, 1e-6) << k;
        EXPECT_NEAR(rings[0][k].Y, expected[k].Y, 1e-6) << k;
    }
}

}  // namespace
