#include "geometry/polygon_cutting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

#include "geometry/geometry_routines.h"
#include "geometry/tests/geometry_test_support.h"

namespace polygon_cutting_test {

namespace {

TestRing Rect(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

class PolygonCuttingTest : public testing::Test {
protected:
    RuntimeZeroEps zeroEps;
};

TEST_F(PolygonCuttingTest, Overlap) {
    struct {
        const char* name;
        TestRing a, b;
        bool touching, strict;
    } cases[] = {
        {"shared edge", Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), true, false},
        {"identical", Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), true, true},
        {"inside", Rect(0, 0, 10, 10), Rect(2, 2, 4, 4), true, true},
        {"crossing", Rect(0, 0, 10, 10), Rect(5, 5, 15, 15), true, true},
        {"apart", Rect(0, 0, 10, 10), Rect(20, 0, 30, 10), false, false},
        {"corner touch", Rect(0, 0, 10, 10), Rect(10, 10, 20, 20), false, false},  // no test point on a boundary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonsOverlap(FaceOf(c.a), FaceOf(c.b), true), c.touching);
        EXPECT_EQ(PolygonsOverlap(FaceOf(c.a), FaceOf(c.b), false), c.strict);
    }
}

TEST_F(PolygonCuttingTest, ClipLineToPolygon) {
    const TList_Point3D sq = FaceOf(Rect(0, 0, 1, 1));
    TList_Line3D r;
    ASSERT_TRUE(ClipLineToPolygon({-1, 0.5, 0}, {2, 0.5, 3}, sq, true, false, r));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_NEAR(r.Items()[0].P1.Z, 1, 1e-12);  // Z interpolated along A-B
    EXPECT_NEAR(r.Items()[0].P2.Z, 2, 1e-12);
    ASSERT_TRUE(ClipLineToPolygon({-1, 0.5, 0}, {2, 0.5, 3}, sq, false, false, r));
    EXPECT_EQ(r.Count(), 2);
    EXPECT_FALSE(ClipLineToPolygon({-1, 0, 0}, {2, 0, 0}, sq, true, false, r));
    ASSERT_TRUE(ClipLineToPolygon({-1, 0, 0}, {2, 0, 0}, sq, true, true, r));
    EXPECT_EQ(r.Count(), 1);
    EXPECT_NEAR(r.Items()[0].P1.X, 0, 1e-12);
    EXPECT_NEAR(r.Items()[0].P2.X, 1, 1e-12);
}

TEST_F(PolygonCuttingTest, CutSquareByALine) {
    TList_Point3D sq = FaceOf(Rect(0, 0, 10, 10));
    for (int i = 0; i < 4; ++i) sq.Tags()[i] = 100 + i;
    TList_Face3D out;
    CutPolygonByLine(sq, {5, -20, 0}, {5, 20, 0}, 7, 8, out);
    ASSERT_EQ(out.Count(), 2);
    int along = 0, against = 0;
    for (int32_t f = 0; f < out.Count(); ++f) {
        const TList_Point3D& r = out.Face(f);
        EXPECT_NEAR(std::fabs(ShoelaceSigned(RingOf(r))), 50, 1e-9);
        for (int32_t i = 0; i + 1 < r.Count(); ++i) {
            const TPoint3D p = r.Items()[i], q = r.Items()[i + 1];
            if (p.X == 5 && q.X == 5) {
                (r.Tags()[i] == 7 ? along : against) += 1;
                EXPECT_TRUE(r.Tags()[i] == 7 || r.Tags()[i] == 8);
            } else if (p.Y == 0 && q.Y == 0) {
                EXPECT_EQ(r.Tags()[i], 100);
            } else if (p.X == 10 && q.X == 10) {
                EXPECT_EQ(r.Tags()[i], 101);
            }
        }
    }
    EXPECT_EQ(along, 1);
    EXPECT_EQ(against, 1);
    TList_Face3D same;
    same.AddPoints(sq, 4);
    CutFacesByLine(same, {50, -20, 0}, {50, 20, 0}, 7, 8, same);  // misses: unchanged copy, in place
    ASSERT_EQ(same.Count(), 1);
    EXPECT_EQ(same.Tag(0), 4);
}

TEST_F(PolygonCuttingTest, PolygonToFaceListOfAFigureEight) {
    const TestRing eight = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};  // right loop clockwise, left counter-clockwise
    TList_Face3D f;
    ASSERT_TRUE(PolygonToFaceList(1, FaceOf(eight), f));
    ASSERT_EQ(f.Count(), 1);
    EXPECT_NEAR(ShoelaceSigned(RingOf(f.Face(0))), 25, 1e-9);
    EXPECT_TRUE(EvenOddInside(RingOf(f.Face(0)), 2, 5));
    EXPECT_FALSE(EvenOddInside(RingOf(f.Face(0)), 8, 5));
    TList_Point3D two{{0, 0, 0}, {1, 0, 0}};
    EXPECT_FALSE(PolygonToFaceList(1, two, f));
}

// The label point of a face without a reflex corner is the one the convex
// split gives, bit for bit: clockwise and anticlockwise, open and closed,
// with duplicate and nearly collinear points, thin, turned and degenerate
// faces, and faces with a reflex corner for comparison.
TEST_F(PolygonCuttingTest, LabelPointOfConvexFacesIsTheSplitOne) {
    auto bySplit = [](const TList_Point3D& Poly) {
        TList_Face3D pieces;
        pieces.AddPoints(Poly, 0);
        pieces.SplitConvex();
        TBox3D best{};
        for (int32_t i = 0; i < pieces.Count(); ++i) {
            const TList_Point3D& f = pieces.Face(i);
            TBox3D b;
            Box3DInit(b);
            Box3DExtend(b, f.Items(), f.Count() - 1);
            const double bw = std::fabs(best.Max.X - best.Min.X), pw = std::fabs(b.Max.X - b.Min.X);
            const double bh = std::fabs(best.Max.Y - best.Min.Y), ph = std::fabs(b.Max.Y - b.Min.Y);
            if (bw < pw || (bw == pw && bh < ph)) best = b;
        }
        return TPoint2D{(best.Min.X + best.Max.X) / 2, (best.Min.Y + best.Max.Y) / 2};
    };
    const double e = 1e-7;
    const TestRing rings[] = {
        Rect(0.1, 0.3, 1820.7, 910.9),
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}},  // clockwise
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{0, 0}, {10, e}, {20, 0}, {20, 10}, {0, 10}},   // a hair outward
        {{0, 0}, {10, -e}, {20, 0}, {20, 10}, {0, 10}},  // a hair inward
        {{0, 0}, {5, 3}, {1, 8}},
        {{0, 0}, {1e5, 1}, {1e5 + 1, 2}, {1, 1}},
        {{3, 3}, {3, 3}, {3, 3}},
        {{0, 0}, {10, 0}, {20, 0}},
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},
        {{0, 0}, {10, 5}, {20, 0}, {20, 10}, {0, 10}},
    };
    for (size_t i = 0; i < std::size(rings); ++i) {
        SCOPED_TRACE(i);
        for (bool closed : {false, true}) {
            TList_Point3D poly = FaceOf(rings[i]);
            if (closed) poly.AddPoint(rings[i][0].x, rings[i][0].y, 0, 0);
            TPoint2D c;
            PolygonLabelPoint(poly, c);
            const TPoint2D want = bySplit(poly);
            EXPECT_EQ(std::memcmp(&c, &want, sizeof c), 0) << c.X << " " << c.Y << " / " << want.X << " " << want.Y;
        }
    }
}

TEST_F(PolygonCuttingTest, LabelPointAndHelpers) {
    TPoint2D c;
    // an L whose bottom bar (20 wide) is wider than its upright (10 wide)
    PolygonLabelPoint(FaceOf({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), c);
    EXPECT_DOUBLE_EQ(c.X, 10);
    EXPECT_DOUBLE_EQ(c.Y, 5);
    PolygonBoxCenter(FaceOf(Rect(2, 4, 6, 10)), c);
    EXPECT_EQ(c.X, 4);
    EXPECT_EQ(c.Y, 7);
    TList_Face3D nested;
    nested.AddPoints(FaceOf(Rect(0, 0, 10, 10)), 0);
    nested.AddPoints(FaceOf(Rect(3, 3, 6, 6)), 0);
    EXPECT_EQ(PointInFaceList(nested, 1, 1), 3);
    EXPECT_EQ(PointInFaceList(nested, 4, 4), 0);  // parity: inside two faces
    EXPECT_EQ(PointInFaceList(nested, 3, 4), 2);
    const TList_Point3D sq = FaceOf(Rect(0, 0, 10, 10));
    EXPECT_TRUE(SegmentCrossesPolygon({-5, 5, 0}, {5, 5, 0}, sq));
    EXPECT_TRUE(SegmentCrossesPolygon({2, 2, 0}, {3, 3, 0}, sq));
    EXPECT_FALSE(SegmentCrossesPolygon({20, 2, 0}, {30, 3, 0}, sq));
    EXPECT_FALSE(SegmentCrossesPolygon({2, 2, 0}, {3, 3, 0}, TList_Point3D()));
}

}  // namespace

}  // namespace polygon_cutting_test
