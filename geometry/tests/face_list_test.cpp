#include "geometry/face_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "geometry/geometry_routines.h"
#include "geometry/segment_list.h"
#include "geometry/tests/geometry_test_support.h"
#include "geometry/tests/layout_bytes.h"
#include "platform/process.h"
#include "platform/streams.h"

namespace {

TestRing Rect(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }
TestRing Reversed(TestRing r) { return TestRing(r.rbegin(), r.rend()); }

class FaceListTest : public testing::Test {
protected:
    RuntimeZeroEps zeroEps;
};

TEST_F(FaceListTest, AddPointsClosesRingsAndRefusesShortOnes) {
    TList_Face3D f;
    TList_Point3D two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(f.AddPoints(two, 5), -1);
    EXPECT_EQ(f.Count(), 0);
    TList_Point3D tri{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    tri.Tags()[0] = 4;
    ASSERT_EQ(f.AddPoints(tri, 7), 0);
    EXPECT_EQ(f.Face(0).Count(), 4);
    EXPECT_EQ(f.Face(0).Tags()[3], 0);
    EXPECT_EQ(f.Face(0).Tags()[0], 4);
    EXPECT_EQ(f.Tag(0), 7);
    TList_Point3D closed = FaceOf(Rect(0, 0, 2, 2));
    ASSERT_EQ(f.AddPoints(closed, 0), 1);
    EXPECT_EQ(f.Face(1).Count(), 5);
    f.AddFace();  // an empty face falls away on Assign
    TList_Face3D g;
    g.Assign(f);
    EXPECT_EQ(g.Count(), 2);
    f.Delete(-1);
    f.Delete(f.Count());
    EXPECT_EQ(f.Count(), 3);
}

TEST_F(FaceListTest, StreamFormMatchesTheLayout) {
    TList_Face3D f;
    EXPECT_EQ([&] {
        TMemoryStream m;
        f.SaveToStream(m);
        return m.Bytes();
    }(), I32(0));
    f.AddPoints(TList_Point3D{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, -3);
    f.AddFace();  // a face of fewer than 3 points survives a stream round trip
    f.Face(1).AddPoint(0.5, 0, 0, 2);
    std::string want = I32(2) + I32(-3) + I32(0);
    want += I32(4) + F64(1) + F64(2) + F64(3) + F64(4) + F64(5) + F64(6) + F64(7) + F64(8) + F64(9) + F64(1) + F64(2) +
            F64(3) + I32(0) + I32(0) + I32(0) + I32(0);
    want += I32(1) + F64(0.5) + F64(0) + F64(0) + I32(2);
    TMemoryStream m;
    f.SaveToStream(m);
    EXPECT_EQ(m.Bytes(), want);
    TMemoryStream in(want);
    TList_Face3D r;
    r.LoadFromStream(in);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.Tag(0), -3);
    EXPECT_EQ(r.Face(1).Count(), 1);
    EXPECT_EQ(r.Face(1).Tags()[0], 2);
    EXPECT_EQ(r.Capacity(), 4);
    TMemoryStream bad(I32(1000000) + I32(0));
    EXPECT_THROW(r.LoadFromStream(bad), EReadError);
}

// A long list keeps the capacity steps of 32 while its block grows, and a
// face added from the list's own first face after many growths is a copy
// of it, the first face untouched.
TEST_F(FaceListTest, LongListKeepsItsStepsAndItsFaces) {
    // Faces and the capacity then, by hand: a step of 4 while fewer than 12
    // faces were there before the one added, 8 below 32, 16 below 70, then 32.
    const std::pair<int32_t, int32_t> steps[] = {{11, 12}, {69, 80}, {70, 80}, {71, 96}, {1000, 1024}};
    TList_Face3D f;
    f.AddPoints(FaceOf(Rect(0, 0, 2, 3)), 1);
    for (int32_t i = 1; i < 1000; ++i) {
        ASSERT_EQ(f.AddPoints(f.Face(0), i + 1), i);
        for (const auto& [count, capacity] : steps) {
            if (f.Count() == count) {
                EXPECT_EQ(f.Capacity(), capacity) << count;
            }
        }
    }
    ASSERT_EQ(f.Count(), 1000);
    for (const int32_t i : {0, 1, 500, 999}) {
        ASSERT_EQ(f.Face(i).Count(), 5) << i;
        EXPECT_EQ(f.Face(i).Item(2).X, 2);
        EXPECT_EQ(f.Face(i).Item(2).Y, 3);
        EXPECT_EQ(f.Tag(i), i + 1);
    }
}

TEST_F(FaceListTest, HitFacePrefersTheNearestEdge) {
    TList_Face3D f;
    f.AddPoints(FaceOf(Rect(0, 0, 100, 100)), 0);
    f.AddPoints(FaceOf(Rect(40, 40, 60, 60)), 0);
    int32_t idx;
    EXPECT_TRUE(f.HitFace(idx, 50, 50, 1));
    EXPECT_EQ(idx, 0);  // both contain it, no edge near: the lower index
    EXPECT_TRUE(f.HitFace(idx, 41, 50, 2));
    EXPECT_EQ(idx, 1);
    EXPECT_FALSE(f.HitFace(idx, 200, 50, 2));
    EXPECT_EQ(idx, -1);
}

struct CombineCase {
    const char* name;
    std::vector<TestRing> in;
    bool intersect;
    int faces;
    double area;  // signed sum over the result rings
};

TEST_F(FaceListTest, CombineCases) {
    const CombineCase cases[] = {
        {"overlap union", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}, false, 1, 175},
        {"overlap common", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}, true, 1, 25},
        {"disjoint union", {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}, false, 2, 200},
        {"disjoint common", {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}, true, 0, 0},
        {"one of three apart common", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15), Rect(40, 0, 50, 10)}, true, 0, 0},
        // Only counter-clockwise faces count: the square's pieces reach the one
        // count they need and the far hole's pieces start below it.
        {"far hole common", {Rect(0, 0, 10, 10), Reversed(Rect(20, 0, 30, 10))}, true, 1, 100},
        {"shared edge", {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)}, false, 1, 200},
        {"identical union", {Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}, false, 1, 100},
        {"identical common", {Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)}, true, 1, 100},
        {"hole", {Rect(0, 0, 10, 10), Reversed(Rect(3, 3, 6, 6))}, false, 2, 91},
        {"difference", {Rect(0, 0, 10, 10), Reversed(Rect(5, 5, 15, 15))}, false, 1, 75},
        // Pieces far from the other faces' edges: 300 - 64 - 64 - 36 + 36.
        {"three stacked union", {Rect(0, 0, 10, 10), Rect(2, 2, 12, 12), Rect(4, 4, 14, 14)}, false, 1, 172},
        {"three stacked common", {Rect(0, 0, 10, 10), Rect(2, 2, 12, 12), Rect(4, 4, 14, 14)}, true, 1, 36},
        {"nested union", {Rect(0, 0, 30, 30), Rect(5, 5, 25, 25), Rect(10, 10, 20, 20)}, false, 1, 900},
        {"nested common", {Rect(0, 0, 30, 30), Rect(5, 5, 25, 25), Rect(10, 10, 20, 20)}, true, 1, 100},
        {"hole in two", {Rect(0, 0, 30, 30), Rect(5, 5, 25, 25), Reversed(Rect(10, 10, 20, 20))}, false, 1, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TList_Face3D f;
        for (const auto& r : c.in) f.AddPoints(FaceOf(r, 3.0), 9);
        f.Combine(c.intersect);
        ASSERT_EQ(f.Count(), c.faces);
        EXPECT_NEAR(SignedAreaSum(f), c.area, 1e-9);
        for (int32_t i = 0; i < f.Count(); ++i) {
            EXPECT_EQ(f.Tag(i), 0);
            for (int32_t k = 0; k < f.Face(i).Count(); ++k) EXPECT_EQ(f.Face(i).Items()[k].Z, 0);
        }
    }
    TList_Face3D u;
    u.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    u.AddPoints(FaceOf(Rect(5, 5, 15, 15)), 0);
    u.Combine(false);
    EXPECT_EQ(u.Face(0).Count(), 9);  // eight corners, closed
    EXPECT_EQ(PolygonTurnSign(u.Face(0).Items(), 8), 1);
    TList_Face3D e;
    e.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    e.AddPoints(FaceOf(Rect(10, 0, 20, 10)), 0);
    e.Combine(false);
    EXPECT_EQ(e.Face(0).Count(), 5);  // no points left in the long sides
}

TEST_F(FaceListTest, CombineCarriesEdgeTags) {
    TList_Point3D a = FaceOf(Rect(0, 0, 10, 10)), b = FaceOf(Rect(5, 5, 15, 15));
    for (int i = 0; i < 4; ++i) a.Tags()[i] = 10 + i, b.Tags()[i] = 20 + i;
    TList_Face3D f;
    f.AddPoints(a, 0);
    f.AddPoints(b, 0);
    f.Combine(false);
    ASSERT_EQ(f.Count(), 1);
    const TList_Point3D& r = f.Face(0);
    for (int32_t i = 0; i + 1 < r.Count(); ++i) {
        const TPoint3D p = r.Items()[i], q = r.Items()[i + 1];
        int want = (p.Y == 0 && q.Y == 0) ? 10 : (p.X == 10 && q.X == 10 && p.Y < 5) ? 11 : (p.Y == 15 && q.Y == 15) ? 22 : -1;
        if (want >= 0) {
            EXPECT_EQ(r.Tags()[i], want) << p.X << "," << p.Y;
        }
    }
}

// Union and common part of two wobbly 60-point stars checked point by point
// against the even-odd test of the inputs, and by area.
TEST_F(FaceListTest, CombineAgreesWithAnIndependentPointTest) {
    const TestRing A = StarRing(60, 0, 0, 10, 0.2, 0.3), B = StarRing(60, 6, 2, 9, 0.25, 1.1);
    for (bool intersect : {false, true}) {
        TList_Face3D f;
        f.AddPoints(FaceOf(A), 0);
        f.AddPoints(FaceOf(B), 0);
        f.Combine(intersect);
        ASSERT_GE(f.Count(), 1);
        int checked = 0;
        for (double x = -15; x <= 22; x += 0.37) {
            for (double y = -14; y <= 15; y += 0.41) {
                if (DistToRing(A, x, y) < 1e-3 || DistToRing(B, x, y) < 1e-3) continue;
                bool ia = EvenOddInside(A, x, y), ib = EvenOddInside(B, x, y);
                bool want = intersect ? (ia && ib) : (ia || ib);
                ASSERT_EQ(Coverage(f, x, y) > 0, want) << (intersect ? "common " : "union ") << x << "," << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 5000);
        // inclusion-exclusion on the shoelace areas
        TList_Face3D other;
        other.AddPoints(FaceOf(A), 0);
        other.AddPoints(FaceOf(B), 0);
        other.Combine(!intersect);
        EXPECT_NEAR(SignedAreaSum(f) + SignedAreaSum(other), ShoelaceSigned(A) + ShoelaceSigned(B), 1e-6);
    }
}

TEST_F(FaceListTest, CombineOnPlaneKeepsThePlaneHeights) {
    // two overlapping squares in the vertical plane y = 5
    auto wall = [](double x1, double z1, double x2, double z2) {
        return TList_Point3D{{x1, 5, z1}, {x2, 5, z1}, {x2, 5, z2}, {x1, 5, z2}, {x1, 5, z1}};
    };
    TList_Face3D f;
    f.AddPoints(wall(0, 0, 10, 10), 0);
    f.AddPoints(wall(5, 5, 15, 15), 0);
    f.CombineOnPlane(true, {0, -1, 0});
    ASSERT_EQ(f.Count(), 1);
    EXPECT_NEAR(FanArea3D({0, -1, 0}, f.Face(0).Count() - 1, f.Face(0).Items()), 25, 1e-9);
    for (int32_t k = 0; k < f.Face(0).Count(); ++k) EXPECT_EQ(f.Face(0).Items()[k].Y, 5);
}

TEST_F(FaceListTest, SplitCrossingsOfAFigureEight) {
    const TestRing eight = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    TList_Face3D keep;
    keep.AddPoints(FaceOf(eight), 6);
    keep.SplitCrossings(true);
    ASSERT_EQ(keep.Count(), 2);
    EXPECT_EQ(keep.Tag(0), 6);
    EXPECT_EQ(keep.Tag(1), 6);
    EXPECT_NEAR(std::fabs(ShoelaceSigned(RingOf(keep.Face(0)))) + std::fabs(ShoelaceSigned(RingOf(keep.Face(1)))), 50, 1e-9);
    TList_Face3D drop;
    drop.AddPoints(FaceOf(eight), 6);
    drop.SplitCrossings(false);
    ASSERT_EQ(drop.Count(), 1);
    EXPECT_EQ(drop.Face(0).Items()[0].X, 0);  // the loop that keeps the first point
    EXPECT_EQ(drop.Face(0).Items()[0].Y, 0);
}

// A wall ring shrunk past its corner posts: at each corner the offset sides
// cross and leave a small reversed loop. At the first corner three points
// lie in line before the crossing (a post moved along a wall to where its
// face's offset meets the other post's), and the cut of a later corner
// drops the middle one: the crossings after it are asked all the same.
// The ring inside is the square the offset sides bound, 542,500 a side.
TEST_F(FaceListTest, SplitCrossingsAfterAPointInLineBeforeTheCut) {
    const TestRing shrunk = {{1750, 1000},     {1000, 1000},     {-1000, 1000},    {-1000, 1750},
                             {547000, 1750},   {547000, 1000},   {545000, 1000},   {545000, -1000},
                             {544250, -1000},  {544250, 547000}, {545000, 547000}, {545000, 545000},
                             {547000, 545000}, {547000, 544250}, {-1000, 544250},  {-1000, 545000},
                             {1000, 545000},   {1000, 547000},   {1750, 547000}};
    TList_Face3D f;
    f.AddPoints(FaceOf(shrunk), 0);
    f.SplitCrossings(true);
    int inside = 0;
    for (int32_t i = 0; i < f.Count(); ++i) {
        EXPECT_FALSE(f.Face(i).SelfIntersects()) << i;
        const double a = ShoelaceSigned(RingOf(f.Face(i)));
        if (a > 0) {
            ++inside;
            EXPECT_NEAR(a, 542500.0 * 542500.0, 1e-3);
        }
    }
    EXPECT_EQ(inside, 1);
}

TEST_F(FaceListTest, SortNested) {
    TList_Face3D f;
    f.AddPoints(FaceOf(Reversed(Rect(3, 3, 6, 6))), 1);
    f.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 2);
    f.SortNested();
    ASSERT_EQ(f.Count(), 2);
    EXPECT_EQ(f.Tag(0), 2);
    EXPECT_EQ(f.Tag(1), 1);
    TList_Face3D nested;
    nested.AddPoints(FaceOf(Rect(3, 3, 6, 6)), 1);
    nested.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 2);
    nested.SortNested();
    EXPECT_EQ(nested.Tag(0), 2);
    TList_Face3D lone;
    lone.AddPoints(FaceOf(Reversed(Rect(3, 3, 6, 6))), 1);
    lone.SortNested();
    EXPECT_EQ(lone.Count(), 0);
}

TEST_F(FaceListTest, SplitConvex) {
    TList_Face3D l;
    l.AddPoints(FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 4.0), 3);
    l.SplitConvex();
    ASSERT_EQ(l.Count(), 2);
    double areas[2] = {std::fabs(ShoelaceSigned(RingOf(l.Face(0)))), std::fabs(ShoelaceSigned(RingOf(l.Face(1))))};
    EXPECT_NEAR(areas[0], 200, 1e-9);
    EXPECT_NEAR(areas[1], 200, 1e-9);
    EXPECT_EQ(l.Face(0).Items()[0].Z, 0);
    EXPECT_EQ(l.Tag(0), 0);

    TList_Face3D square;
    square.AddPoints(FaceOf(Rect(0, 0, 5, 5), 2.0), 0);
    square.SplitConvex();
    ASSERT_EQ(square.Count(), 1);
    EXPECT_EQ(square.Face(0).Count(), 5);
    EXPECT_EQ(square.Face(0).Items()[2].Z, 0);

    // a square with a square hole: bridged, then cut into pieces that cover
    // the ring and never the hole
    TList_Face3D holed;
    holed.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    holed.AddPoints(FaceOf(Reversed(Rect(4, 4, 6, 6))), 0);
    holed.SplitConvex();
    ASSERT_GE(holed.Count(), 2);
    for (int32_t i = 0; i < holed.Count(); ++i) {
        EXPECT_GT(ShoelaceSigned(RingOf(holed.Face(i))), 0);
        EXPECT_FALSE(EvenOddInside(RingOf(holed.Face(i)), 5, 5));
    }
    for (double x = 0.25; x < 10; x += 0.5)
        for (double y = 0.25; y < 10; y += 0.5) {
            if (x > 4 && x < 6 && y > 4 && y < 6) continue;
            bool covered = false;
            for (int32_t i = 0; i < holed.Count(); ++i) covered = covered || EvenOddInside(RingOf(holed.Face(i)), x, y);
            EXPECT_TRUE(covered) << x << "," << y;
        }
}

TEST_F(FaceListTest, StrictlyReflexCornersOfCounterClockwiseFaces) {
    // The bottom edge of a 1000 x 1000 square bent at its midpoint by Dip
    // (up, into the face, makes the corner reflex): the corner turns by
    // about 2 * Dip / 500 radians, against the angle tolerance of 1e-7.
    struct TCase {
        double Dip;
        bool Reflex;
    } cases[] = {
        {0, false},       // straight
        {1e-5, false},    // reflex by 4e-8, within the tolerance
        {1e-3, true},     // reflex by 4e-6
        {-1e-8, false},   // convex by 4e-11
        {-1e-5, false},   // convex by 4e-8
        {-1e-3, false},   // convex by 4e-6
        {-100, false},
        {100, true},
    };
    for (const TCase& c : cases) {
        const TList_Point3D face = FaceOf({{0, 0}, {500, c.Dip}, {1000, 0}, {1000, 1000}, {0, 1000}});
        EXPECT_EQ(HasStrictlyReflexCorner(face), c.Reflex) << c.Dip;
    }
    EXPECT_FALSE(HasStrictlyReflexCorner(FaceOf(Rect(0, 0, 5, 5))));
    EXPECT_TRUE(HasStrictlyReflexCorner(FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}})));
}

TEST_F(FaceListTest, SplitConvexBudgetUsesTheInstalledTickCounter) {
    // A counter that jumps 6000 ms per read: every phase ends at once.
    uint64_t now = 0;
    SetTickCountSource([&] { return now += 6000; });
    TList_Face3D l;
    l.AddPoints(FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), 0);
    l.SplitConvex();
    EXPECT_EQ(l.Count(), 1);
    // Near the wrap-around of the 32-bit counter the budget still holds.
    now = 0xFFFFFFF0u;
    SetTickCountSource([&] { return now += 1; });
    l.SplitConvex();
    EXPECT_EQ(l.Count(), 2);
    SetTickCountSource(nullptr);
}

}  // namespace

namespace {

TEST_F(FaceListTest, PlaneVariantsWorkInAVerticalWall) {
    // faces in the plane y = 0, seen along -Y (X right, Z up)
    auto wall = [](std::initializer_list<std::pair<double, double>> xz) {
        TList_Point3D l;
        for (auto [x, z] : xz) l.AddPoint(x, 0, z, 0);
        l.AddPoint(xz.begin()->first, 0, xz.begin()->second, 0);
        return l;
    };
    const TPoint3D n{0, -1, 0};
    TList_Face3D f;
    f.AddPoints(wall({{3, 3}, {3, 6}, {6, 6}, {6, 3}}), 1);  // a hole (clockwise about n)
    f.AddPoints(wall({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 2);
    f.SortNestedOnPlane(n);
    ASSERT_EQ(f.Count(), 2);
    EXPECT_EQ(f.Tag(0), 2);
    EXPECT_EQ(f.Tag(1), 1);
    TList_Face3D eight;
    eight.AddPoints(wall({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 5);
    eight.SplitCrossings3D(true);
    ASSERT_EQ(eight.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) EXPECT_NEAR(FanArea3D(n, eight.Face(i).Count() - 1, eight.Face(i).Items()), 25, 1e-9);

    TList_Line3D l;
    l.AddSegment(-5, 0, 5, 15, 0, 5, 3);
    TList_Face3D square;
    square.AddPoints(wall({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0);
    l.ClipByFaces3D(n, square, false, true, false);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_NEAR(std::fabs(l.Items()[0].P2.X - l.Items()[0].P1.X), 10, 1e-9);
    EXPECT_EQ(l.Tags()[0], 3);
}

}  // namespace

// The regions of a clockwise face with a strip across it: whatever way the
// first ring runs, the rings against it are cut out (areas by hand).
TEST_F(FaceListTest, TraceRegionsCutsOutTheRingsRunningAgainstTheFirst) {
    struct Case {
        const char* name;
        bool clockwise;
    };
    for (const Case c : {Case{"counter-clockwise face", false}, Case{"clockwise face", true}}) {
        SCOPED_TRACE(c.name);
        TList_Face3D f;
        const TestRing face = Rect(0, 0, 10, 10), strip = Rect(4, -2, 6, 12);
        f.AddPoints(FaceOf(c.clockwise ? Reversed(face) : face), 0);
        f.AddPoints(FaceOf(c.clockwise ? strip : Reversed(strip)), 0);
        f.TraceRegions(0, 0, -1);
        ASSERT_EQ(f.Count(), 2);
        EXPECT_NEAR(SignedAreaSum(f), 80, 1e-9);
    }
    TList_Face3D hole;
    hole.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    hole.AddPoints(FaceOf(Reversed(Rect(3, 3, 6, 6))), 0);
    hole.TraceRegions(0, 0, -1);
    EXPECT_NEAR(SignedAreaSum(hole), 91, 1e-9);
    TList_Face3D empty;
    empty.TraceRegions(0, 0, -1);
    EXPECT_EQ(empty.Count(), 0);
}

// A face with an edge too short to give a direction (7e-7 long, two points
// of a turned roof's ridge end) keeps its area, alone and cut by a box
// below it: the union of a face with nothing it meets is the face, so its
// shoelace area is the answer.
TEST_F(FaceListTest, AnEdgeTooShortToDirectKeepsItsFace) {
    const double R = 4 * 2147483647.0, h = 180000;
    TList_Point3D f, box;
    for (auto [x, y] : {std::pair{45396.764468273293, 625000.0}, {642154.69662730722, 625000.0},
                        {642154.69662730722, 641138.47779475502}, {363952.34835363476, 752400.0},
                        {363952.34835296776, 752399.99999973318}, {45396.764468273293, 625000.0}})
        f.AddPoint(x, y, 0, 0);
    for (auto [x, y] : {std::pair{-R, -R}, {-R, h}, {R, h}, {R, -R}, {-R, -R}}) box.AddPoint(x, y, 0, 0);
    const double area = PolygonArea(f.Count(), f.Items());
    for (const bool withBox : {false, true}) {
        TList_Face3D l;
        l.AddPoints(f, 0);
        if (withBox) l.AddPoints(box, 0);
        l.Combine(false);
        ASSERT_EQ(l.Count(), 1) << withBox;
        EXPECT_NEAR(PolygonArea(l.Face(0).Count(), l.Face(0).Items()), area, 1e-3) << withBox;
    }
}
