/*
 * Checks TList_Line3D: splitting at crossings, clipping by faces, searching, snapping, merging and
 * reordering. Most tests build a small list, run one operation in place and compare the result
 * through Segs and Has, which look at coordinates, direction and tag but not at position in the
 * list. Where the order is part of the result, the tags are read by index instead. The 3D split is
 * also compared bit for bit with SplitAgainstEveryOther, a plain version that tests each pair, on
 * repeatable random lists.
 */
#include "geometry/segment_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "geometry/tests/geometry_test_support.h"

namespace {

// A segment with its tag in one flat value, so that expected results can be written as a row of
// numbers.
struct Seg {
    double x1, y1, z1, x2, y2, z2;
    int tag;
};

std::vector<Seg> Segs(const TList_Line3D& l) {
    std::vector<Seg> out;
    for (int32_t i = 0; i < l.Count(); ++i) {
        const TLine3D s = l.Items()[i];
        out.push_back({s.P1.X, s.P1.Y, s.P1.Z, s.P2.X, s.P2.Y, s.P2.Z, l.Tags()[i]});
    }
    return out;
}

// Start and end must match in that order, so a reversed segment is not found. A negative tag in w
// accepts whatever tag the segment has.
bool Has(const std::vector<Seg>& v, const Seg& w) {
    return std::any_of(v.begin(), v.end(), [&](const Seg& s) {
        auto eq = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
        return eq(s.x1, w.x1) && eq(s.y1, w.y1) && eq(s.z1, w.z1) && eq(s.x2, w.x2) && eq(s.y2, w.y2) &&
               eq(s.z2, w.z2) && (w.tag < 0 || s.tag == w.tag);
    });
}

TList_Face3D Faces(std::initializer_list<TestRing> rings) {
    TList_Face3D f;
    for (const auto& r : rings) f.AddPoints(FaceOf(r), 0);
    return f;
}

class SegmentListTest : public testing::Test {
protected:
    RuntimeZeroEps zeroEps;
};

TEST_F(SegmentListTest, SplitAtCrossings) {
    TList_Line3D l;
    l.AddSegment(-5, 0, 0, 5, 0, 0, 1);
    l.AddSegment(0, -5, 0, 0, 5, 0, 2);
    l.SplitAtCrossings();
    auto s = Segs(l);
    // Each segment is cut in two at (0, 0), and both halves keep the tag of the segment they came
    // from.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(Has(s, {-5, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(Has(s, {0, 0, 0, 5, 0, 0, 1}));
    EXPECT_TRUE(Has(s, {0, -5, 0, 0, 0, 0, 2}));
    EXPECT_TRUE(Has(s, {0, 0, 0, 0, 5, 0, 2}));

    TList_Line3D slope;
    // Z equals X on this segment, so it is cut at height 5, while the other one passes below at
    // height 0. The crossing is judged in plan only.
    slope.AddSegment(0, 0, 0, 10, 0, 10, 1);
    slope.AddSegment(5, -5, 0, 5, 5, 0, 2);
    slope.SplitAtCrossings();
    s = Segs(slope);
    EXPECT_TRUE(Has(s, {0, 0, 0, 5, 0, 5, 1}));
    EXPECT_TRUE(Has(s, {5, 0, 5, 10, 0, 10, 1}));
    EXPECT_TRUE(Has(s, {5, 0, 0, 5, 5, 0, 2}));  // the cut point takes each segment's own height

    // a vertical post has no plan direction: it stays whole
    TList_Line3D post;
    post.AddSegment(1, 1, 0, 1, 1, 30, 4);
    post.AddSegment(0, 1, 0, 5, 1, 0, 5);
    post.SplitAtCrossings();
    EXPECT_TRUE(Has(Segs(post), {1, 1, 0, 1, 1, 30, 4}));

    TList_Line3D one;
    one.AddSegment(-5, 0, 0, 5, 0, 0, 1);
    one.AddSegment(0, -5, 0, 0, 5, 0, 2);
    one.AddSegment(20, -5, 0, 20, 5, 0, 3);
    // The list is left with the pieces of segment 0 alone. Its line meets X = 0 and X = 20, the
    // latter beyond its end at 5, and the result spans these two crossings. Its own ends at -5 and
    // 5 are not kept.
    one.SplitOneAtCrossings(0, true);  // crossings of the infinite lines
    s = Segs(one);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(Has(s, {0, 0, 0, 20, 0, 0, 1}));
}

TEST_F(SegmentListTest, SplitAtCrossings3DOnlyCutsWhereSegmentsMeetInSpace) {
    TList_Line3D l;
    l.AddSegment(0, 0, 0, 10, 0, 0, 1);
    l.AddSegment(5, -5, 1, 5, 5, 1, 2);  // crosses in plan one unit above
    // Z equals Y here, so the height is 0 where it passes Y = 0. The segment before it stays at
    // height 1 and therefore cuts nothing.
    l.AddSegment(2, -5, -5, 2, 5, 5, 3);  // meets the first at (2, 0, 0)
    l.SplitAtCrossings3D(0);
    auto s = Segs(l);
    EXPECT_TRUE(Has(s, {0, 0, 0, 2, 0, 0, 1}));
    EXPECT_TRUE(Has(s, {2, 0, 0, 10, 0, 0, 1}));
    EXPECT_TRUE(Has(s, {5, -5, 1, 5, 5, 1, 2}));
}

// The cut of every segment at every other, as the list made it before it
// looked only at segments near enough to meet.
TList_Line3D SplitAgainstEveryOther(TList_Line3D L) {
    // A segment without length has no direction to sort its cuts along. The removal can also
    // change the order of the list, so it has to come before the output order is built.
    L.RemoveZeroLength();
    TList_Line3D out;
    TList_Point3D pts;
    const TLine3D* items = L.Items();
    for (int32_t i = 0; i < L.Count(); ++i) {
        const TLine3D s = items[i];
        pts.Clear();
        pts.AddPoint(s.P1.X, s.P1.Y, s.P1.Z, 0);
        pts.AddPoint(s.P2.X, s.P2.Y, s.P2.Z, 0);
        for (int32_t e = 0; e < L.Count(); ++e) {
            TPoint3D x;
            // Only the result 3 of IntersectSegments3D adds a cut point; other answers leave the
            // segment as it is at that pair.
            if (e != i && IntersectSegments3D(s.P1, s.P2, items[e].P1, items[e].P2, GeomEps, AngleEps, x) == 3)
                pts.AddPoint(x.X, x.Y, x.Z, 0);
        }
        // Both ends are among the points, so after sorting along the segment each neighbouring
        // pair is one piece. Cuts at 2 and 5 on a segment from 0 to 10 give 0 to 2, 2 to 5 and 5
        // to 10.
        pts.SortAlongDirection(true, s.P2.X - s.P1.X, s.P2.Y - s.P1.Y, s.P2.Z - s.P1.Z);
        for (int32_t k = 0; k + 1 < pts.Count(); ++k) out.AddSegment(pts.Items()[k], pts.Items()[k + 1], L.Tags()[i]);
    }
    return out;
}

// Grids in plan, in an upright plane and in space, with segments that
// touch at ends, run along others, reach far or are shorter than the
// tolerance: the same segments, bit for bit, in the same order.
TEST_F(SegmentListTest, SplitAtCrossings3DGivesTheCutsOfTestingEveryPair) {
    // The fixed seed makes the rounds repeatable, so a failing round number leads back to the same
    // list.
    std::mt19937 random(153);
    std::uniform_int_distribution<int> grid(0, 12);
    std::uniform_real_distribution<double> any(-50, 50);
    for (int round = 0; round < 60; ++round) {
        const int kind = round % 4;
        TList_Line3D l;
        // The lists grow from 20 segments to 79 over the 60 rounds, and each kind gets 15 of them.
        const int n = 20 + round;
        for (int i = 0; i < n; ++i) {
            double a[3], b[3];
            if (kind == 3) {
                for (double* p : {a, b})
                    for (int k = 0; k < 3; ++k) p[k] = any(random);
            } else {
                // On grid lines: along the first or the second coordinate.
                const double c = grid(random) * 10.0, f = grid(random) * 10.0, t = grid(random) * 10.0 + (i % 7 == 0 ? 300 : 0);
                const bool first = random() % 2 == 0;
                const double u[2] = {first ? f : c, first ? c : f}, v[2] = {first ? t : c, first ? c : t};
                const double third = kind == 2 ? grid(random) * 5.0 : 0;
                // kind 0 in plan, 1 in the upright plane y = 0, 2 in space.
                const int k1 = kind == 1 ? 2 : 1, k2 = kind == 1 ? 1 : 2;
                a[0] = u[0], a[k1] = u[1], a[k2] = kind == 1 ? 0 : third;
                b[0] = v[0], b[k1] = v[1], b[k2] = kind == 1 ? 0 : third;
            }
            // Replaces the end chosen above, whatever the kind, by one 1e-8 away from the start.
            if (i % 11 == 5) b[0] = a[0] + 1e-8, b[1] = a[1], b[2] = a[2];
            // The index serves as tag, so the comparison also shows which segment a piece was cut
            // from.
            l.AddSegment(a[0], a[1], a[2], b[0], b[1], b[2], i);
        }
        const TList_Line3D expected = SplitAgainstEveryOther(l);
        l.SplitAtCrossings3D(0);
        ASSERT_EQ(l.Count(), expected.Count()) << "round " << round;
        for (int32_t i = 0; i < l.Count(); ++i) {
            const TLine3D p = l.Items()[i], q = expected.Items()[i];
            ASSERT_TRUE(std::memcmp(&p, &q, sizeof p) == 0 && l.Tags()[i] == expected.Tags()[i])
                << "round " << round << ", segment " << i;
        }
    }
}

TEST_F(SegmentListTest, ClipByFaces) {
    const TList_Face3D square = Faces({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    // in is clipped with the three flags, in the order ClipByFaces takes them, and want lists the
    // pieces that must remain. In the sloping row Z = X + 10, so the square's sides at X = 0 and
    // 10 give heights 10 and 20.
    struct {
        const char* name;
        Seg in;
        bool keepOutside, boundaryIn, extend;
        std::vector<Seg> want;
    } cases[] = {
        {"inside", {-5, 5, 0, 15, 5, 0, 1}, false, true, false, {{0, 5, 0, 10, 5, 0, 1}}},
        {"outside", {-5, 5, 0, 15, 5, 0, 1}, true, true, false, {{-5, 5, 0, 0, 5, 0, 1}, {10, 5, 0, 15, 5, 0, 1}}},
        {"extended", {2, 5, 0, 8, 5, 0, 1}, false, true, true, {{0, 5, 0, 10, 5, 0, 1}}},
        {"on an edge, boundary in", {2, 0, 0, 8, 0, 0, 1}, false, true, false, {{2, 0, 0, 8, 0, 0, 1}}},
        {"on an edge, boundary out", {2, 0, 0, 8, 0, 0, 1}, false, false, false, {}},
        {"sloping", {-10, 5, 0, 20, 5, 30, 1}, false, true, false, {{0, 5, 10, 10, 5, 20, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TList_Line3D l;
        l.AddSegment(c.in.x1, c.in.y1, c.in.z1, c.in.x2, c.in.y2, c.in.z2, c.in.tag);
        l.ClipByFaces(square, c.keepOutside, c.boundaryIn, c.extend);
        auto s = Segs(l);
        ASSERT_EQ(s.size(), c.want.size());
        for (const auto& w : c.want) EXPECT_TRUE(Has(s, w));
    }
    // The inner ring runs the other way round and acts as a hole. The line at Y = 5 loses its
    // stretch from X = 3 to 6 there.
    const TList_Face3D holed = Faces({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {3, 6}, {6, 6}, {6, 3}}});
    TList_Line3D l;
    l.AddSegment(-5, 5, 0, 15, 5, 0, 1);
    l.ClipByFaces(holed, false, true, false);
    auto s = Segs(l);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(Has(s, {0, 5, 0, 3, 5, 0, 1}));
    EXPECT_TRUE(Has(s, {6, 5, 0, 10, 5, 0, 1}));
}

TEST_F(SegmentListTest, FindNearAndSnap) {
    TList_Line3D a;
    a.AddSegment(0, 0, 0, 10, 0, 0, 0);
    a.AddSegment(3, 2, 0, 9, 2, 0, 0);
    int32_t idx;
    // Both segments are 1 away from (5, 1). The midpoints are (5, 0) at distance 1 and (6, 2) at
    // about 1.41, which decides for the first.
    ASSERT_TRUE(a.FindNear(idx, 5, 1, 2));
    EXPECT_EQ(idx, 0);  // equally near; its midpoint is nearer
    TList_Line3D b;
    b.AddSegment(0, 0, 0, 10, 0, 0, 0);
    b.AddSegment(4, 2, 0, 6, 2, 0, 0);
    ASSERT_TRUE(b.FindNear(idx, 5, 1, 2));
    EXPECT_EQ(idx, 1);  // a full tie: the higher index
    // The nearest segment is 8 away, beyond the reach of 2.
    EXPECT_FALSE(b.FindNear(idx, 5, 10, 2));

    TList_Line3D cross;
    cross.AddSegment(-5, 0, 0, 5, 0, 0, 1);
    cross.AddSegment(0, -5, 0, 0, 5, 0, 2);
    double sx = 99, sy = 99;
    // The crossing at (0, 0) is about 0.71 away, within the reach of 1. It is not an end of either
    // segment.
    ASSERT_TRUE(cross.SnapNear(true, sx, sy, 0.5, 0.5, 1));
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
    ASSERT_TRUE(cross.SnapNear(true, sx, sy, 5, 0.2, 1));
    EXPECT_EQ(sx, 5);
    EXPECT_EQ(sy, 0);
    sx = sy = 99;
    // With the flag off the end at (5, 0) is no longer a target although it is only 0.2 away. The
    // outputs must then keep their old values.
    EXPECT_FALSE(cross.SnapNear(false, sx, sy, 5, 0.2, 1));
    EXPECT_EQ(sx, 99);
}

TEST_F(SegmentListTest, RemoveZeroLengthMergeSortRotate) {
    // Puts the segment of no length first or second, to show where the last one moves when a gap
    // is filled.
    auto make = [](bool firstZero) {
        TList_Line3D l;
        l.AddSegment(0, 0, 0, firstZero ? 0 : 1, 0, 0, 1);
        l.AddSegment(0, 0, 0, firstZero ? 2 : 0, 0, 0, 2);
        l.AddSegment(0, 0, 0, 3, 0, 0, 3);
        return l;
    };
    TList_Line3D b = make(false);
    b.RemoveZeroLength();
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(b.Tags()[0], 1);
    EXPECT_EQ(b.Tags()[1], 3);
    TList_Line3D a = make(true);
    a.RemoveZeroLength();
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.Tags()[0], 3);  // (c, b): the last moved into the gap
    EXPECT_EQ(a.Tags()[1], 2);

    TList_Line3D m;
    m.AddSegment(0, 0, 0, 5, 0, 0, 0);
    m.AddSegment(4, 0, 0, 10, 0, 0, 7);
    m.MergeParallel(false);
    ASSERT_EQ(m.Count(), 1);
    // The stretches 0 to 5 and 4 to 10 overlap and become one from 0 to 10. The result carries 7
    // and not the 0 of the first segment.
    EXPECT_TRUE(Has(Segs(m), {0, 0, 0, 10, 0, 0, 7}));
    TList_Line3D opp;
    opp.AddSegment(0, 0, 0, 5, 0, 0, 0);
    opp.AddSegment(10, 0, 0, 4, 0, 0, 7);
    opp.MergeParallel(false);
    // Segments that run opposite ways are merged only when the flag is true.
    EXPECT_EQ(opp.Count(), 2);
    opp.MergeParallel(true);
    EXPECT_EQ(opp.Count(), 1);

    TList_Line3D s;
    s.AddSegment(3, 0, 0, 4, 0, 0, 3);
    s.AddSegment(1, 0, 0, 2, 0, 0, 1);
    s.AddSegment(2, 0, 0, 0, 0, 0, 2);
    // The start points at X = 1, 2 and 3 set the order. Midpoints would put tag 2 first, as its
    // segment runs back from 2 to 0.
    s.SortAlongDirection(1, 0, 0);
    EXPECT_EQ(s.Tags()[0], 1);
    EXPECT_EQ(s.Tags()[1], 2);
    EXPECT_EQ(s.Tags()[2], 3);
    // The segment at index 2 becomes the first and the others follow in their old cyclic order: 1,
    // 2, 3 turns into 3, 1, 2.
    s.RotateStart(2);
    EXPECT_EQ(s.Tags()[0], 3);
    EXPECT_EQ(s.Tags()[2], 2);
    // With three segments the last valid index is 2.
    EXPECT_THROW(s.Exchange(0, 3), ERangeError);

    TList_Line3D p;
    const TPoint2D pts[] = {{0, 0}, {1, 0}, {1, 1}};
    const int32_t tags[] = {4, 5};
    // Three points make two segments, so one tag per segment is enough.
    p.AddPolyline2D(pts, tags, 3);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Tags()[1], 5);
}

}  // namespace
