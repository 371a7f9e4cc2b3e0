/*
 * Runs the index, polygon, segment, plane and angle routines on small shapes whose results can be
 * worked out by hand. The tests share one constant unit square and no changing state, so they can
 * run in any order. Many routines answer with a code instead of a bool, and the tables fix what
 * those codes mean. Several cases check that an output argument keeps its old value when there is
 * no result, which is why outputs are first filled with numbers such as 7 or 9.
 */
#include "geometry/geometry_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A closed ring, counter-clockwise seen from +Z: four corners and the first one again. The calls
// mostly pass 4, the number of edges, not the 5 points stored.
const TPoint3D kSquare[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};

TEST(GeometryRoutines, CyclicIndexes) {
    // Both bounds belong to the range, so 0 to 4 is a cycle of five: 4 is followed by 0, and 0 is
    // preceded by 4.
    EXPECT_EQ(NextIndexCyclic(4, 0, 4), 0);
    EXPECT_EQ(NextIndexCyclic(2, 0, 4), 3);
    EXPECT_EQ(PrevIndexCyclic(0, 0, 4), 4);
    EXPECT_EQ(PrevIndexCyclic(3, 0, 4), 2);
}

// The codes are 0 outside, 1 on a corner, 2 on an edge and 3 inside. A corner also lies on two
// edges, yet (1, 1) gives 1, so the corner takes precedence.
TEST(GeometryRoutines, PointInPolygonCodes) {
    struct {
        double x, y;
        int xy, twoD;
    } cases[] = {{0.5, 0.5, 3, 3}, {0.5, 0, 2, 2}, {2, 0.5, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 0.25, 2, 2}};
    std::vector<TPoint2D> sq2;
    for (const auto& p : kSquare) sq2.push_back({p.X, p.Y});
    for (const auto& c : cases) {
        EXPECT_EQ(PointInPolygonXY(kSquare, 4, c.x, c.y), c.xy) << c.x << "," << c.y;
        EXPECT_EQ(PointInPolygon2D(sq2.data(), 4, c.x, c.y), c.twoD) << c.x << "," << c.y;
    }
    // a ring lying at another height is tested in plan
    const TPoint3D high[] = {{0, 0, 9}, {1, 0, 9}, {1, 1, 9}, {0, 1, 9}, {0, 0, 9}};
    EXPECT_EQ(PointInPolygonXY(high, 4, 0.5, 0.5), 3);
    // winding about a normal: a vertical square in the XZ plane
    const TPoint3D wall[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}};
    // Seen against the normal (0, -1, 0) this ring runs counter-clockwise: X cross Z is -Y. With a
    // zero normal there is no plane to test in, and the crossing test answers false even for the
    // middle of the wall.
    EXPECT_EQ(WindingCode3D({0.5, 0, 0.5}, {0, -1, 0}, wall, 4), 3);
    EXPECT_EQ(WindingCode3D({1.5, 0, 0.5}, {0, -1, 0}, wall, 4), 0);
    EXPECT_TRUE(CrossingTestOnPlane({0.5, 0, 0.5}, {0, -1, 0}, wall, 4));
    EXPECT_FALSE(CrossingTestOnPlane({0.5, 0, 0.5}, {0, 0, 0}, wall, 4));
}

TEST(GeometryRoutines, OrientationAreaAndBoxes) {
    EXPECT_EQ(PolygonTurnSign(kSquare, 4), 1);
    // Reversing a closed ring leaves it closed, since both ends are the same point; only the
    // direction changes, and the sign with it.
    std::vector<TPoint3D> rev(std::rbegin(kSquare), std::rend(kSquare));
    EXPECT_EQ(PolygonTurnSign(rev.data(), 4), -1);
    const TPoint3D tri2[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(PolygonTurnSign(tri2, 2), 0);
    EXPECT_EQ(PolygonTurnSignAbout({0, 0, 1}, kSquare, 4), 1);
    EXPECT_EQ(PolygonTurnSignAbout({0, 0, -1}, kSquare, 4), -1);
    EXPECT_DOUBLE_EQ(PolygonArea(4, kSquare), 1);
    // The count may take in the closing point: the extra edge from (0, 0) to itself adds no area.
    EXPECT_DOUBLE_EQ(PolygonArea(5, kSquare), 1);
    EXPECT_DOUBLE_EQ(PolygonArea(0, kSquare), 0);
    EXPECT_NEAR(FanArea3D({0, 0, 1}, 4, kSquare), 1, 1e-12);
    TBox3D b;
    // A new box is inside out, with Min above Max. Extending it by no points leaves it so, which
    // is how an empty box can be told from one around a single point.
    Box3DInit(b);
    Box3DExtend(b, kSquare, 0);
    EXPECT_GT(b.Min.X, b.Max.X);
    Box3DExtend(b, kSquare, 5);
    EXPECT_EQ(b.Max.Y, 1);
    EXPECT_TRUE(PointInBoxInclusive(1, 0.5, 1, 0, 0, 1));
    EXPECT_FALSE(PointInBoxInclusive(1.01, 0.5, 1, 0, 0, 1));
}

TEST(GeometryRoutines, SegmentRelations) {
    EXPECT_TRUE(ParallelSegmentsMeet({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 3, false, 0, 1e-7));
    // The segments share just the point (1, 0, 0). Mode 3 accepts such a touch and mode 4 does
    // not.
    EXPECT_FALSE(ParallelSegmentsMeet({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, 4, false, 0, 1e-7));
    EXPECT_FALSE(ParallelSegmentsMeet({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, 3, false, 0, 1e-7));
    // The second segment now runs against the first; the flag decides whether opposite directions
    // may meet.
    EXPECT_TRUE(ParallelSegmentsMeet({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, 3, true, 0, 1e-7));
    TPoint3D r1{9, 9, 9}, r2{9, 9, 9};
    ASSERT_TRUE(MergeCollinearSegments({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, r1, r2, false, 0, 1e-7));
    EXPECT_EQ(r1.X, 0);
    EXPECT_EQ(r2.X, 3);
    // The merged segment keeps the direction of the first one. That runs from 2 to 0, so the
    // joined span 0 to 3 comes back as 3 to 0.
    ASSERT_TRUE(MergeCollinearSegments({2, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, r1, r2, true, 0, 1e-7));
    EXPECT_EQ(r1.X, 3);
    EXPECT_EQ(r2.X, 0);
    r1 = {9, 9, 9};
    EXPECT_FALSE(MergeCollinearSegments({0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, r1, r2, false, 0, 1e-7));
    EXPECT_EQ(r1.X, 9);
    EXPECT_EQ(PointSideOfLine({0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}), 1);
    // The right-hand side is 255, not -1, so a caller that looks for a negative value would miss
    // it.
    EXPECT_EQ(PointSideOfLine({0, 0, 0}, {1, 0, 0}, {0.5, -1, 0}), 255);
    EXPECT_EQ(PointSideOfLine({0, 0, 0}, {1, 0, 0}, {5, 0, 0}), 0);
}

TEST(GeometryRoutines, PlanesAndAngles) {
    TPoint3D x{7, 7, 7};
    EXPECT_EQ(SegmentPlaneIntersect({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, x), 0);  // lies in the plane
    EXPECT_EQ(x.X, 7);
    EXPECT_EQ(SegmentPlaneIntersect({0, 0, -1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}, x), 2);
    EXPECT_EQ(x.Z, 0);
    // Code 1 means the segment does not reach the plane: z runs from 1 to 2 and the plane is at 0.
    // Code 2 above is a real crossing.
    EXPECT_EQ(SegmentPlaneIntersect({0, 0, 1}, {0, 0, 2}, {0, 0, 0}, {0, 0, 1}, x), 1);
    TPoint3D dir, p;
    // The second normal comes last, after the two outputs. The planes z = 0 and x = 0 meet in the
    // Y axis, whose direction may come back with either sign, hence the fabs below.
    ASSERT_TRUE(PlanePlaneIntersect({0, 0, 0}, {0, 0, 1}, {0, 0, 0}, dir, p, {1, 0, 0}));
    EXPECT_NEAR(std::fabs(dir.Y), 1, 1e-12);
    EXPECT_NEAR(p.X, 0, 1e-9);
    EXPECT_NEAR(p.Z, 0, 1e-9);
    EXPECT_FALSE(PlanePlaneIntersect({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, dir, p, {0, 0, 1}));
    EXPECT_NEAR(SignedAngleAround({0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 3.14159265358979 / 2, 1e-12);
    EXPECT_NEAR(SignedAngleAround({0, 0, -1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), -3.14159265358979 / 2, 1e-12);
    // With false the distance is to the nearer end, (10, 0, 0), so 25 + 9 + 16 = 50 under the
    // root. With true the line goes on past its ends and 9 + 16 leaves 5.
    EXPECT_NEAR(DistancePointSegment3D({0, 0, 0}, {10, 0, 0}, {15, 3, 4}, false), std::sqrt(25.0 + 25), 1e-12);
    EXPECT_NEAR(DistancePointSegment3D({0, 0, 0}, {10, 0, 0}, {15, 3, 4}, true), 5, 1e-12);
    TPlane3D pl;
    PolygonPlaneNormal(kSquare, 4, pl);  // points closer than 1.0: none qualifies
    EXPECT_EQ(pl.Z, 0);
    const TPoint3D big[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    PolygonPlaneNormal(big, 4, pl);
    EXPECT_EQ(pl.Z, 1);
    std::vector<TPoint3D> rev(std::rbegin(big), std::rend(big));
    PolygonPlaneNormal(rev.data(), 4, pl);
    EXPECT_EQ(pl.Z, -1);
}

}  // namespace
