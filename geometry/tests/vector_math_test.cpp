/*
 * Checks the vector, intersection, clipping and matrix functions against values that can be worked
 * out by hand. The tests share nothing but kPi, so they can run alone and in any order. Many
 * functions return a status and write their results through reference parameters; some tests
 * preload those variables with -1 or 42 to show whether a call wrote them. ASSERT_TRUE is used
 * where later lines read outputs that a failed call might leave unset. Exact comparison is kept
 * for results that must match bit for bit or be a plain constant.
 */
#include "geometry/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/exceptions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(VectorMath, AnglesAndTurns) {
    // The first point is the vertex. Turning from (1, 0) to (0, 1) is counterclockwise and
    // positive; swapping the two arms flips the sign.
    EXPECT_DOUBLE_EQ(AngleBetween(0, 0, 1, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(AngleBetween(0, 0, 0, 1, 1, 0), -kPi / 2);
    EXPECT_EQ(TurnSign(0, 0, 1, 0, 1, 1), 1);
    EXPECT_EQ(TurnSign(0, 0, 1, 0, 1, -1), -1);
    EXPECT_EQ(TurnSign(0, 0, 1, 0, 2, 0), 0);
    EXPECT_DOUBLE_EQ(AngleOf(0, 0, -1, 0), kPi);
    // Arcs run counterclockwise from s to e and may cross the cut at pi. From 3 to -2.5 the arc
    // ends at about 3.78 once a full turn is added, and -3 becomes about 3.28, which is inside.
    // Equal start and end count as the full circle, as {2, 1, 1} shows.
    struct {
        double a, s, e;
        bool in;
    } arcs[] = {{0.5, 0, 1, true},  {1.5, 0, 1, false},      {0, 0, 1, false} /* the start itself lies a full turn on */,     {-3, 3, -2.5, true},
                {2, 1, 1, true},    {kPi, kPi / 2, -kPi / 2, true}, {0, kPi / 2, -kPi / 2, false}};
    for (const auto& c : arcs) EXPECT_EQ(AngleInArc(c.a, c.s, c.e), c.in) << c.a << " in " << c.s << ".." << c.e;
}

TEST(VectorMath, Distances) {
    // The foot on the line would be x = 15, past the end, so the distance is taken to (10, 0):
    // sqrt(5 * 5 + 5 * 5).
    EXPECT_DOUBLE_EQ(DistancePointSegment(0, 0, 10, 0, 15, 5), std::sqrt(50.0));
    EXPECT_DOUBLE_EQ(DistancePointSegment(0, 0, 10, 0, 5, 5), 5);
    EXPECT_DOUBLE_EQ(DistancePointSegment(3, 4, 3, 4, 0, 0), 5);  // degenerate: to point 2
    // Positive means left of the direction from point 1 to point 2. With both points equal there
    // is no side, and the plain distance (3, 4) -> 5 comes back.
    EXPECT_DOUBLE_EQ(SignedDistancePointLine(0, 0, 10, 0, 5, 5), 5);
    EXPECT_DOUBLE_EQ(SignedDistancePointLine(0, 0, 10, 0, 5, -5), -5);
    EXPECT_DOUBLE_EQ(SignedDistancePointLine(1, 1, 1, 1, 4, 5), 5);
    double side, before, after;
    EXPECT_FALSE(PointSegmentOffsets(1, 1, 1, 1, 0, 0, side, before, after));
    // The two offsets are measured along the segment and are positive outside their own end. At x
    // = -2 the point is 2 ahead of the start, and -2 - 10 = -12 relative to the far end.
    ASSERT_TRUE(PointSegmentOffsets(0, 0, 10, 0, -2, 3, side, before, after));
    EXPECT_DOUBLE_EQ(side, 3);
    EXPECT_DOUBLE_EQ(before, 2);
    EXPECT_DOUBLE_EQ(after, -12);
    EXPECT_DOUBLE_EQ(Distance3D(0, 0, 0, 1, 2, 2), 3);
}

// Point to segment by hand: the foot is the perpendicular's when it falls
// between the ends, else the nearer end; a segment of no length is its point.
// Each case is asked with the segment both ways round.
TEST(VectorMath, DistancePointSegmentByHand) {
    // In the last row P is (11000, 23000) from A. Its foot lies 25000 along the 50000 long segment
    // at (15000, 20000), leaving (-4000, 3000), so 5000. Coordinates near 1e7 show whether
    // precision is lost to the large origin.
    struct {
        TPoint2D A, B, P;
        double Distance;
        TPoint2D Foot;  // from A-B; B-A gives the same
    } cases[] = {
        {{0, 0}, {8, 0}, {4, 3}, 3, {4, 0}},                      // foot inside
        {{0, 0}, {10, 0}, {13, 4}, 5, {10, 0}},                   // beyond B: 3-4-5
        {{0, 0}, {10, 0}, {-3, -4}, 5, {0, 0}},                   // before A
        {{0, 0}, {10, 0}, {10, 5}, 5, {10, 0}},                   // foot exactly at B
        {{0, 0}, {8, 6}, {4, 3}, 0, {4, 3}},                      // on the slanting segment
        {{0, 0}, {8, 6}, {8, 6}, 0, {8, 6}},                      // at an end
        {{0, 0}, {8, 6}, {-3, 4}, 5, {0, 0}},                     // square to A: (-3, 4) . (8, 6) = 0
        {{0, 0}, {8, 6}, {5, 10}, 5, {8, 6}},                     // square to B: (-3, 4) from B
        {{0, 0}, {8, 6}, {1, 7}, 5, {4, 3}},                      // (4, 3) + 5 along (-0.6, 0.8)
        {{3, 4}, {3, 4}, {0, 0}, 5, {3, 4}},                      // no length
        {{3, 4}, {3, 4}, {6, 8}, 5, {3, 4}},
        {{1e7, 2e7}, {1e7 + 30000, 2e7 + 40000}, {1e7 + 11000, 2e7 + 23000}, 5000, {1e7 + 15000, 2e7 + 20000}},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            const TPoint2D a = reversed ? c.B : c.A, b = reversed ? c.A : c.B;
            // No expected foot has a coordinate of -1, so a foot that is not written fails the
            // checks below.
            double fx = -1, fy = -1;
            const double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, c.P.X, c.P.Y, fx, fy);
            EXPECT_DOUBLE_EQ(d, c.Distance) << c.P.X << "," << c.P.Y << " reversed " << reversed;
            EXPECT_DOUBLE_EQ(fx, c.Foot.X) << c.P.X << "," << c.P.Y << " reversed " << reversed;
            EXPECT_DOUBLE_EQ(fy, c.Foot.Y) << c.P.X << "," << c.P.Y << " reversed " << reversed;
            // The form without a foot and the form taking points must return the identical double,
            // hence EXPECT_EQ instead of a tolerance.
            EXPECT_EQ(DistancePointSegment(a.X, a.Y, b.X, b.Y, c.P.X, c.P.Y), d);
            EXPECT_EQ(DistancePointSegment(c.P, a, b), d);
        }
    }
}

TEST(VectorMath, Constructions) {
    double a, b, c, d;
    // A positive offset moves the segment to the left of its direction, here up by 2.
    OffsetSegment2D(0, 0, 10, 0, 2, a, b, c, d);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which is next to nothing around zero,
    // so an absolute tolerance is used.
    EXPECT_NEAR(a, 0, 1e-15);
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_DOUBLE_EQ(c, 10);
    EXPECT_DOUBLE_EQ(d, 2);
    PerpendicularFoot2D(5, 5, 0, 0, 10, 0, a, b);
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_DOUBLE_EQ(b, 0);
    // A line of no length has no perpendicular; its own point is the foot.
    PerpendicularFoot2D(5, 5, 2, 3, 2, 3, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    // The height is read at the foot of (5, 3) on the plan line, halfway between 0 and 10. In the
    // next case both ends share one plan position, and the first end's height 7 wins over 9.
    EXPECT_DOUBLE_EQ(SegmentZAt(0, 0, 0, 10, 0, 10, 5, 3), 5);
    EXPECT_DOUBLE_EQ(SegmentZAt(1, 1, 7, 1, 1, 9, 5, 3), 7);
    // Both given X values are 1, so the slope would divide by zero.
    EXPECT_THROW(InterpolateY(1, 0, 1, 5, 2), EZeroDivide);
    TPoint2D q;
    TPoint3D p{1, 2, 3};
    // Pair 2 takes (Z, X), giving 3 and 1. Index 3 is past the last pair and throws.
    Point3DAxisPair(p, 2, q);
    EXPECT_EQ(q.X, 3);
    EXPECT_EQ(q.Y, 1);
    EXPECT_THROW(Point3DAxisPair(p, 3, q), ERangeError);
}

TEST(VectorMath, LineIntersections) {
    double x = -1, y = -1;
    // The result is 3 when the crossing lies within both segments. It is 2 when it lies within the
    // second but on the extension of the first, as at (15, 0) below; the point is still written
    // then.
    EXPECT_EQ(IntersectLines2D(x, y, 0, 0, 10, 0, 5, -5, 5, 5), 3);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(IntersectLines2D(x, y, 0, 0, 10, 0, 15, -5, 15, 5), 2);
    EXPECT_DOUBLE_EQ(x, 15);
    // Parallel lines return 255 and must leave the outputs as they were.
    x = y = 42;
    EXPECT_EQ(IntersectLines2D(x, y, 0, 0, 10, 0, 0, 1, 10, 1), 255);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 42);
    EXPECT_EQ(IntersectLines2D(x, y, 0, 0, 10, 0, 0, -5, 0, 5), 3);  // exactly at point 1
    EXPECT_EQ(IntersectLines2D(x, y, 0, 0, 10, 0, -1, -5, -1, 5), 2);
    // 3-D: a rising line and a level line meeting at (5, 0, 5)
    double z;
    EXPECT_EQ(IntersectLines3D(x, y, z, 0, 0, 0, 10, 0, 10, 5, -5, 5, 5, 5, 5, 1e-7, 1e-7), 3);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_DOUBLE_EQ(z, 5);
    // crossing in plan at different heights: no 3-D meeting
    x = y = z = 42;
    // The lines cross at (5, 0) in plan, but one is at height 0 and the other at 1, far more than
    // the 1e-7 passed in.
    EXPECT_EQ(IntersectLines3D(x, y, z, 0, 0, 0, 10, 0, 0, 5, -5, 1, 5, 5, 1, 1e-7, 1e-7), 255);
    EXPECT_EQ(z, 42);
}

// Crossings of upright and level segments are those of the line forms,
// bit for bit: across, at and within GeomEps of the ends, short of them, an
// upright within GeomEps of plumb, crossings on the axes, whose zeros take
// their signs from the forms, and two uprights or two levels (parallel).
TEST(VectorMath, UprightAndLevelCrossingsAreThoseOfTheLineForms) {
    struct {
        double X1, Y1, X2, Y2, X3, Y3, X4, Y4;
    } const cases[] = {
        {5, -5, 5, 5, 0, 2, 10, 2},          {0, 2, 10, 2, 5, -5, 5, 5},          {5, 2, 5, 5, 0, 2, 10, 2},
        {5, 2 + 5e-8, 5, 5, 10, 2, 0, 2},    {5, 3, 5, 5, 0, 2, 10, 2},           {12, -5, 12, 5, 0, 2, 10, 2},
        {10 + 5e-8, -5, 10, 5, 0, 2, 10, 2}, {-7, -1e6, -7, 1e6, -3, -4, -9, -4}, {0, -5, 0, 5, -3, 2, 3, 2},
        {5, -5, 5, 5, -3, 0, 3, 0},          {-0.0, -5, -0.0, 5, -3, 2, 3, 2},    {0, -0.0, 10, -0.0, 5, -5, 5, 5},
        {5, -5, 5 + 5e-8, 5, 0, 2, 10, 2},   {0, 2, 10, 2, 5, 5, 5, 2 + 5e-8},    {3, 1, 3, 1, 0, 1, 6, 1},
        {5, -5, 5, 5, 5, 0, 5 + 5e-8, 9},    {0, 2, 10, 2, 4, 2, 8, 2},           {0, 2, 10, 2, -3, 7, 1, 7},
    };
    for (const auto& c : cases) {
        double x = 42, y = 42;
        const uint8_t kind = IntersectLines2D(x, y, c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4);
        Extended fx = 0, fy = 0;
        const uint8_t formKind = IntersectLines2DExt(fx, fy, c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4);
        // For parallel input the expected value is the preloaded 42, so this also checks that the
        // double version leaves its outputs alone.
        const double wantX = formKind == 255 ? 42 : static_cast<double>(fx);
        const double wantY = formKind == 255 ? 42 : static_cast<double>(fy);
        const auto at = testing::Message() << c.X1 << "," << c.Y1 << " " << c.X2 << "," << c.Y2 << " / " << c.X3 << ","
                                           << c.Y3 << " " << c.X4 << "," << c.Y4;
        EXPECT_EQ(kind, formKind) << at;
        EXPECT_EQ(x, wantX) << at;
        EXPECT_EQ(y, wantY) << at;
        // -0.0 == 0.0 holds, so the equality checks above cannot tell the two zeros apart; the
        // sign bit can.
        EXPECT_EQ(std::signbit(x), std::signbit(wantX)) << at;
        EXPECT_EQ(std::signbit(y), std::signbit(wantY)) << at;
    }
}

TEST(VectorMath, CircleAndArc) {
    double x, y;
    // The line y = 0 cuts the circle at x = 3 and x = 7. The first argument picks the crossing: 1
    // the one farther along the direction, -1 the nearer one.
    EXPECT_EQ(IntersectLineCircle(1, x, y, 0, 0, 10, 0, 5, 0, 2), 2);
    EXPECT_DOUBLE_EQ(x, 7);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(IntersectLineCircle(-1, x, y, 0, 0, 10, 0, 5, 0, 2), 2);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_EQ(IntersectLineCircle(1, x, y, 0, 0, 10, 0, 5, 3, 2), 0);
    EXPECT_EQ(IntersectLineCircle(1, x, y, 0, 0, 0, 10, 0, 5, 2), 2);  // vertical: roles swapped
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 7);
    // The crossings at 3 and 7 are past the segment's end at x = 1, which gives 1 instead of 2. A
    // miss or a segment of no length gives 0.
    EXPECT_EQ(IntersectLineCircle(1, x, y, 0, 0, 1, 0, 5, 0, 2), 1);  // beyond the segment
    EXPECT_EQ(IntersectLineCircle(1, x, y, 2, 2, 2, 2, 5, 0, 2), 0);
    // upper half arc of the unit circle meets a box above, not one below
    EXPECT_TRUE(ArcMeetsRect(0, 0, 1, 0, kPi, -0.5, 0.5, 0.5, 2));
    // The full circle would meet this box at (0, -1), so the result depends on the arc's angles
    // being respected.
    EXPECT_FALSE(ArcMeetsRect(0, 0, 1, 0.1, kPi - 0.1, -0.5, -2, 0.5, -0.5));
    EXPECT_FALSE(ArcMeetsRect(0, 0, 1, 0, kPi, 5, 5, 6, 6));
}

TEST(VectorMath, WindingCodeOfASquare) {
    // The first corner is repeated at the end, while the count passed is 4, the number of edges.
    // The code is 3 inside, 0 outside and 2 on the boundary.
    const TPoint2D sq[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_EQ(WindingCode2D(sq, 4, 5, 5), 3);
    EXPECT_EQ(WindingCode2D(sq, 4, 20, 5), 0);
    EXPECT_EQ(WindingCode2D(sq, 4, 10, 5), 2);
    EXPECT_EQ(WindingCode2D(sq, 4, 10, 10), 2);  // a vertex: its zero legs point along +X
}

TEST(VectorMath, ClipSegmentToRect) {
    double a, b, c, d;
    // The clipped ends keep the direction of the input: the start at x = -5 moves to 0 and the end
    // at 15 moves to 10.
    ASSERT_TRUE(ClipSegmentToRect(-5, 5, 15, 5, 10, 10, 0, 0, a, b, c, d));  // corners in any order
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(b, 5);
    EXPECT_DOUBLE_EQ(c, 10);
    EXPECT_DOUBLE_EQ(d, 5);
    ASSERT_TRUE(ClipSegmentToRect(-5, -5, 15, 15, 0, 0, 10, 10, a, b, c, d));
    EXPECT_DOUBLE_EQ(a, 0);
    EXPECT_DOUBLE_EQ(d, 10);
    ASSERT_TRUE(ClipSegmentToRect(5, -5, 5, 20, 0, 0, 10, 10, a, b, c, d));  // vertical: clamped
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(d, 10);
    EXPECT_FALSE(ClipSegmentToRect(-5, 20, 15, 20, 0, 0, 10, 10, a, b, c, d));
}

TEST(VectorMath, ParallelSegmentRules) {
    const TPoint2D a1{0, 0}, a2{10, 0};
    // Against 0..10 on the X axis, rule 0 accepts a gap of 2 but not 3, rule 1 wants the second
    // segment contained, rule 2 takes equal segments and rule 3 segments touching end to end. Rule
    // 4 accepts an overlap of 1 against a gap of 0.5, but not mere touching. Under rule 5, sharing
    // 4 of 7 units passes and 2 of 5 does not. Rule 9 matches nothing.
    struct {
        TPoint2D b1, b2;
        double gap;
        int rule;
        bool r;
    } cases[] = {
        {{12, 0}, {20, 0}, 2, 0, true},  {{13, 0}, {20, 0}, 2, 0, false}, {{2, 0}, {8, 0}, 0, 1, true},
        {{2, 0}, {11, 0}, 0, 1, false},  {{0, 0}, {10, 0}, 0, 2, true},   {{10, 0}, {15, 0}, 0, 3, true},
        {{9, 0}, {15, 0}, 0.5, 4, true}, {{10, 0}, {15, 0}, 0, 4, false}, {{6, 0}, {13, 0}, 0, 5, true}, {{8, 0}, {13, 0}, 0, 5, false},
        {{0, 1}, {10, 1}, 0, 0, false},  // farther than MaxDist 0.5
        {{0, 0}, {10, 0.1}, 0, 0, false},  // not parallel
        {{0, 0}, {10, 0}, 0, 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParallelSegmentsMeet2D(a1, a2, c.b1, c.b2, 0.5, c.gap, c.rule), c.r)
            << c.b1.X << "," << c.b1.Y << " rule " << c.rule;
}

TEST(VectorMath, VectorsPlanesMatrices) {
    double ux, uy, uz;
    EXPECT_DOUBLE_EQ(Vec3Normalize(3, 0, 4, ux, uy, uz), 5);
    EXPECT_DOUBLE_EQ(uz, 0.8);
    // A vector this short counts as having no direction: the length comes back as 0 and the output
    // is zeroed.
    EXPECT_EQ(Vec3Normalize(1e-9, 0, 0, ux, uy, uz), 0);
    EXPECT_EQ(ux, 0);
    TPlane3D p;
    PlaneFromPoints(p, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    EXPECT_EQ(p.Z, 1);
    EXPECT_EQ(p.D, 0);
    // The plane satisfies X*x + Y*y + Z*z + D = 0, so normal (0, 0, 1) through z = 5 gives D = -5.
    // Collinear points span no plane and give all zeros.
    PlaneFromPoints(p, 0, 0, 5, 1, 0, 5, 0, 1, 5);
    EXPECT_EQ(p.D, -5);
    PlaneFromPoints(p, 0, 0, 0, 1, 1, 1, 2, 2, 2);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.Z, 0);
    EXPECT_EQ(p.D, 0);
    TMatrix4 r, t, m;
    Mat4RotationZ(r, kPi / 2);
    TPoint3D q;
    Mat4TransformPoint({1, 0, 0}, r, q);
    EXPECT_NEAR(q.X, 0, 1e-15);
    EXPECT_NEAR(q.Y, 1, 1e-15);
    Mat4Translation(t, 5, 6, 7);
    // The left factor is applied first: (1, 0, 0) turns to (0, 1, 0) and then moves to (5, 7, 7).
    Mat4Multiply(r, t, m);  // rotate, then translate
    Mat4TransformPoint({1, 0, 0}, m, q);
    EXPECT_NEAR(q.X, 5, 1e-15);
    EXPECT_NEAR(q.Y, 7, 1e-15);
    EXPECT_NEAR(q.Z, 7, 1e-15);
    // Applying m twice takes the origin to (5, 6), turns that to (-6, 5) and moves it to (-1, 11).
    // Writing the product over its inputs while still reading them would spoil this.
    Mat4Multiply(m, m, m);  // output aliasing an input
    Mat4TransformPoint({0, 0, 0}, m, q);
    EXPECT_NEAR(q.X, 5 - 6, 1e-12);
    EXPECT_NEAR(q.Y, 6 + 5, 1e-12);
    TPoint3D c;
    Vec3Cross({1, 0, 0}, {0, 1, 0}, c);
    EXPECT_EQ(c.Z, 1);
}

}  // namespace
