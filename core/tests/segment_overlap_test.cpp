#include "core/shapes/segment_overlap.h"

#include <gtest/gtest.h>

namespace {

struct TOverlapCase {
    TPoint2D A1, A2, B1, B2;
    bool Ok;
    TPoint2D C1, C2;
};

TEST(SegOverlapPart, UnionAlongTheFirstSegment) {
    const TOverlapCase cases[] = {
        // B reaches past A's end: A extended forward.
        {{0, 0}, {1000, 0}, {500, 0}, {1500, 0}, true, {0, 0}, {1500, 0}},
        // B runs backwards and past A's start: A extended backwards, A's sense kept.
        {{0, 0}, {1000, 0}, {200, 5}, {-300, 5}, true, {-300, 0}, {1000, 0}},
        // B inside A: A unchanged.
        {{0, 0}, {1000, 0}, {200, 0}, {300, 0}, true, {0, 0}, {1000, 0}},
        // B touching within the tolerance.
        {{0, 0}, {1000, 0}, {1080, 0}, {2000, 0}, true, {0, 0}, {2000, 0}},
        // Too far along the line.
        {{0, 0}, {1000, 0}, {1200, 0}, {2000, 0}, false, {7, 7}, {7, 7}},
        // Off the line by more than 10.
        {{0, 0}, {1000, 0}, {0, 20}, {1000, 20}, false, {7, 7}, {7, 7}},
        // Not parallel.
        {{0, 0}, {1000, 0}, {0, 0}, {1000, 300}, false, {7, 7}, {7, 7}},
    };
    for (const TOverlapCase& c : cases) {
        TPoint2D c1{7, 7}, c2{7, 7};
        EXPECT_EQ(Seg_OverlapPart(c.A1, c.A2, c.B1, c.B2, 100, c1, c2), c.Ok) << c.B1.X << "," << c.B2.X;
        EXPECT_NEAR(c1.X, c.C1.X, 1e-6);
        EXPECT_NEAR(c1.Y, c.C1.Y, 1e-6);
        EXPECT_NEAR(c2.X, c.C2.X, 1e-6);
        EXPECT_NEAR(c2.Y, c.C2.Y, 1e-6);
    }
}

}  // namespace
