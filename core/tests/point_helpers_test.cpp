#include "core/shapes/point_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace point_helpers_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(PointHelpers, NearAndAngles) {
    EXPECT_FALSE(Pt_Near({0, 0}, {100, 0}));
    EXPECT_TRUE(Pt_IsNear({0, 0}, {100, 0}));
    EXPECT_DOUBLE_EQ(Pt_Angle(0, 0, 0, -1), 3 * kPi / 2);
    EXPECT_EQ(Pt_Angle(0, 0, 1, -1e-20), 0);
    EXPECT_LT(Pt_Angle(0, 0, 1, -1e-10), 2 * kPi);
    EXPECT_GT(Pt_Angle(0, 0, 1, -1e-10), 6.28);
    EXPECT_DOUBLE_EQ(Pt_AngleBetween(0, 0, 1, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(Pt_AngleBetween(0, 0, 0, 1, 1, 0), -kPi / 2);
    EXPECT_DOUBLE_EQ(Pt_AngleBetween2Pi(0, 0, 0, 1, 1, 0), 3 * kPi / 2);
    EXPECT_NEAR(FoldAngle45(-kPi / 2), kPi / 2, 1e-15);
    EXPECT_NEAR(FoldAngle90(-kPi / 2), kPi / 2, 1e-15);
    EXPECT_NEAR(FoldAngle90(kPi / 2), kPi / 2, 1e-15);
    EXPECT_NEAR(PitchAngle(0, 1, 1), kPi / 4, 1e-15);
}

TEST(PointHelpers, Distances) {
    EXPECT_EQ(Pt_SignedLineDist(0, 0, 10, 0, 5, 2.5), 2);
    EXPECT_EQ(Pt_SignedLineDist(0, 0, 10, 0, 5, -2.5), -3);
    EXPECT_DOUBLE_EQ(Pt_LineDistRound(1, 1, 1, 1, 1.5, 1), 0.5);  // unrounded for A = B
    EXPECT_EQ(Pt_LineDistRound(0, 0, 10, 0, 5, 2.5), 3);
    EXPECT_DOUBLE_EQ(DistancePointSegment(0, 0, 0, 0, 3, 4), 5);
    EXPECT_EQ(Pt_Dist100Round(0, 0, 30000, 40000), 500);
    EXPECT_DOUBLE_EQ(Pt_RectBorderDist({0, 0}, {10, 10}, {5, 4}), 4);
    EXPECT_DOUBLE_EQ(InterpolateAlongSegment(0, 0, 0, 10, 0, 10, 4, 7), 4);
}

TEST(PointHelpers, ClipOverlapMerge) {
    TPoint2D q1, q2;
    ASSERT_TRUE(Seg_Clip({0, 0}, {5, 5}, {-10, 0.5}, {10, 0.5}, q1, q2));
    EXPECT_EQ(q1.X, 0);
    EXPECT_EQ(q1.Y, 0);  // 0.5 truncated on the crossed sides
    EXPECT_EQ(q2.X, 5);
    EXPECT_EQ(q2.Y, 0);
    EXPECT_FALSE(Seg_Clip({0, 0}, {5, 5}, {-10, 8}, {10, 8}, q1, q2));
    // inner rectangle given first: true; outer first: only if a Y border of
    // the outer lies within the inner Y range
    EXPECT_TRUE(Rect_Overlap({2, 2}, {4, 4}, {0, 0}, {10, 10}));
    EXPECT_FALSE(Rect_Overlap({0, 0}, {10, 10}, {2, 2}, {4, 4}));
    EXPECT_TRUE(Rect_Overlap({0, 3}, {10, 10}, {2, 2}, {4, 4}));
    TPoint2D a1{0, 0}, a2{100, 0};
    ASSERT_TRUE(Seg_MergeCollinear(a1, a2, {50, 0}, {300, 0}, 0));
    EXPECT_EQ(a2.X, 300);
    a1 = {0, 0}, a2 = {100, 0};
    ASSERT_TRUE(Seg_MergeCollinear(a1, a2, {300, 0}, {50, 0}, 0));
    EXPECT_EQ(a1.X, 0);
    EXPECT_EQ(a2.X, 300);
    a1 = {0, 0}, a2 = {100, 0};
    EXPECT_FALSE(Seg_MergeCollinear(a1, a2, {50, 20}, {300, 20}, 0));
    EXPECT_EQ(a2.X, 100);
    EXPECT_TRUE(Pt_OnSegment({50, 10}, {0, 0}, {100, 0}));
    EXPECT_FALSE(Pt_OnSegment({50, 150}, {0, 0}, {100, 0}));
}

// A wall under a beam, the beam 0 -> 910 mm along X and the wall 105 mm
// thick (reach 52.5 mm, 5250 units), its far end moved across: parallel
// within 0.1 mm (9 units) as before, and beyond it while both its ends lie
// within the reach, up to the reach itself and not a unit past it.
TEST(PointHelpers, SegmentsAHairOffParallelStillRelate) {
    const TPoint2D a{0, 0}, b{91000, 0};
    struct TCase {
        double Across;  // the wall's far end, units
        bool Inside;
    } const cases[] = {{5, true}, {9, true}, {11, true}, {50, true}, {200, true}, {5250, true}, {5251, false}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Seg_Relation(a, b, {0, 0}, {91000, c.Across}, 5250, 0, 1), c.Inside) << c.Across;
        EXPECT_EQ(Seg_Relation(a, b, {0, 0}, {91000, c.Across}, 5250, 0, 4), c.Inside) << c.Across;
    }
    // Its near end off the line as well: both within the reach.
    EXPECT_TRUE(Seg_Relation(a, b, {0, -5250}, {91000, 5250}, 5250, 0, 4));
    EXPECT_FALSE(Seg_Relation(a, b, {0, -5251}, {91000, 5250}, 5250, 0, 4));
    // Collinear within 0.1 mm: an end 0.11 mm off stays off, as it was.
    EXPECT_FALSE(Seg_Relation(a, b, {0, 0}, {91000, 11}, 10, 0, 0));
    EXPECT_TRUE(Seg_Relation(a, b, {0, 0}, {91000, 9}, 10, 0, 0));
    // Exact lines stay exact.
    EXPECT_FALSE(Seg_Relation(a, b, {0, 1}, {91000, 1}, 1e-4, 0, 4));
    // A short piece across the line, both ends within the reach, is no
    // wall along it.
    EXPECT_FALSE(Seg_Relation(a, b, {45000, -4000}, {45100, 4000}, 5250, 0, 4));
}

TEST(PointHelpers, PixelScaling) {
    const TRect2D box{0, 0, 1000, 500};
    const TPixelSize px{100, 50};
    EXPECT_EQ(ScaleToRangeX(box, px, 500), 50);
    EXPECT_EQ(ScaleToRangeY(box, px, 500), 0);  // the top maps to pixel 0
    EXPECT_EQ(ScaleToRangeY(box, px, 0), 50);
    EXPECT_EQ(ScaleFromRangeX(50, box, px), 500);
    EXPECT_EQ(ScaleLenToRange(box, px, 250), 25);
}

}  // namespace

}  // namespace point_helpers_test
