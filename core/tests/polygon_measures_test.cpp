/*
 * Checks the polygon helpers on small figures whose answers can be worked out by hand: signed
 * area, centroid, overlap, label point, edge runs, arc symbols, hatching and planes in space.
 * Every test runs on one fixture that switches the shared ZeroEps to its editing value first and
 * puts the old value back afterwards.
 */
#include "core/shapes/polygon_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shapes/polygon_planes.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

namespace {

class PolygonMeasuresTest : public testing::Test {
protected:
    // Read when the fixture is built, which is before SetUp runs, so it holds the value from
    // outside the test. Without the restore in TearDown the editing value would leak into later
    // tests of the same process.
    Extended saved = ZeroEps;
    void SetUp() override { UseEditingZeroEps(); }
    void TearDown() override { ZeroEps = saved; }
};

TEST_F(PolygonMeasuresTest, AreaCentroidOrientation) {
    const TPoint2D sq[] = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}};
    const TPoint2D cw[] = {{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {0, 0}};
    // The square covers 1e8 square units, so the result is the area divided by 100 squared. The
    // clockwise ring gives the same size with a minus sign.
    EXPECT_DOUBLE_EQ(Poly_AreaInner100(5, sq), 10000);
    EXPECT_DOUBLE_EQ(Poly_AreaInner100(5, cw), -10000);
    TPoint2D c{-1, -1};
    Poly_CentroidInner100(5, sq, c);
    EXPECT_DOUBLE_EQ(c.X, 5000);
    EXPECT_DOUBLE_EQ(c.Y, 5000);
    // Goes out and back along one line, so the area is 0; c is reset because (-1, -1) shows
    // whether the call wrote to it.
    const TPoint2D flat[] = {{0, 0}, {10, 0}, {0, 0}};
    c = {-1, -1};
    Poly_CentroidInner100(3, flat, c);
    EXPECT_EQ(c.X, -1);  // zero area leaves it
    EXPECT_DOUBLE_EQ(Poly_AreaM2(4, sq), 0.01);
    EXPECT_EQ(Poly_Orientation(sq, 4), 1);
    EXPECT_EQ(Poly_Orientation(cw, 4), -1);
    EXPECT_DOUBLE_EQ(RoundTo4Dec(1.23455), 1.2346);
    EXPECT_DOUBLE_EQ(RoundTo4Dec(-1.23455), -1.2346);
    TList_Point2D one{{5, 5}};
    EXPECT_EQ(Poly_AreaList(one), 0);
}

TEST_F(PolygonMeasuresTest, Overlap) {
    auto sq = [](double x, double y, double s) {
        return std::vector<TPoint2D>{{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}, {x, y}};
    };
    // Against a (0 to 1000), side only shares the edge X = 1000, half covers 500 to 1500, and
    // inner lies wholly within, so its overlap must be found without edges crossing.
    const auto a = sq(0, 0, 1000), side = sq(1000, 0, 1000), half = sq(500, 0, 1000), inner = sq(200, 200, 300);
    EXPECT_EQ(Poly_Overlap(a.data(), 5, side.data(), 5), 0);
    EXPECT_EQ(Poly_Overlap(a.data(), 5, half.data(), 5), 255);
    EXPECT_EQ(Poly_Overlap(a.data(), 5, inner.data(), 5), 255);
    EXPECT_EQ(Poly_Overlap(a.data(), 5, a.data(), 5), 255);  // shared edges, same side
    EXPECT_TRUE(Seg_CrossRect({-5, 5}, {15, 5}, {0, 0}, {10, 10}));
    EXPECT_TRUE(Seg_CrossRect({5, 5}, {6, 6}, {0, 0}, {10, 10}));
    EXPECT_FALSE(Seg_CrossRect({-5, 15}, {15, 15}, {0, 0}, {10, 10}));
}

TEST_F(PolygonMeasuresTest, LabelPoint) {
    const TPoint2D rect[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    TPoint2D p = Poly_LabelPoint(4, rect, 0);
    EXPECT_DOUBLE_EQ(p.X, 50);
    EXPECT_DOUBLE_EQ(p.Y, 25);
    const TPoint2D tri[] = {{0, 0}, {30, 0}, {0, 30}};
    p = Poly_LabelPoint(3, tri, 0);
    EXPECT_DOUBLE_EQ(p.X, 10);
    // more than the old 199-point work ring: handled, inside
    std::vector<TPoint2D> big;
    // 500 points along the bottom, from X = 0 to 1000 at i = 499, plus two top corners make 502.
    for (int i = 0; i < 500; ++i) big.push_back({1000.0 * i / 499, 0});
    big.push_back({1000, 400});
    big.push_back({0, 400});
    p = Poly_LabelPoint(static_cast<int32_t>(big.size()), big.data(), 0);
    EXPECT_GT(p.Y, 0);
    EXPECT_LT(p.Y, 400);
}

TEST_F(PolygonMeasuresTest, EdgeRunsArcsAndHatch) {
    const TPoint2D fig[] = {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}, {0, 0}};
    TSegment2D out[20];
    EXPECT_EQ(BuildEdgeRuns(0b111, fig, 100, out, 20), 3);
    EXPECT_DOUBLE_EQ(out[0].P1.X, 0);  // the first middle run starts at Offset past the corner run
    EXPECT_DOUBLE_EQ(out[0].P1.Y, -100);
    // Bit 11 is run 12 counted from 1; this one bit brings three runs, so 3 + 3 = 6.
    EXPECT_EQ(BuildEdgeRuns(0b111 | (1u << 11), fig, 100, out, 20), 6);  // + run 12 and corner runs 13, 20
    TArcRecord arcs[4];
    EXPECT_THROW(BuildArcSymbol({0, 0}, 0, 1000, arcs, 3), Exception);
    // EXPECT_THROW drops the exception, so the call is made again to read its text; the check
    // above fails if nothing is thrown.
    try {
        BuildArcSymbol({0, 0}, 0, 1000, arcs, 3);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "内部エラー:  配列要素が足りません");
    }
    ASSERT_EQ(BuildArcSymbol({0, 0}, 0, 1000, arcs, 4), 4);
    EXPECT_DOUBLE_EQ(arcs[0].Centre.X, 2000);
    EXPECT_DOUBLE_EQ(arcs[0].Centre.Y, 250);
    EXPECT_DOUBLE_EQ(arcs[2].Centre.X, 3500);
    EXPECT_DOUBLE_EQ(arcs[1].Centre.X, 2500);
    EXPECT_DOUBLE_EQ(arcs[1].Centre.Y, -250);
    // horizontal hatch of a square: every stroke clipped to the square
    const TPoint2D sq[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    TList_Line3D lines;
    HatchPolygon(5, sq, 1, 0, 100, {0, 0}, 0, lines);
    // With spacing 100 there are nine levels strictly between Y = 0 and 1000; strokes on the two
    // edges may come on top, hence no exact count.
    ASSERT_GE(lines.Count(), 9);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        EXPECT_NEAR(std::fabs(lines.Items()[i].P2.X - lines.Items()[i].P1.X), 1000, 1e-6);
        EXPECT_NEAR(lines.Items()[i].P1.Y, lines.Items()[i].P2.Y, 1e-9);
    }
    // The same square run clockwise is hatched alike.
    const TPoint2D cw[] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {0, 0}};
    TList_Line3D back;
    HatchPolygon(5, cw, 1, 0, 100, {0, 0}, 0, back);
    ASSERT_EQ(back.Count(), lines.Count());
    for (int32_t i = 0; i < back.Count(); ++i)
        EXPECT_NEAR(std::fabs(back.Items()[i].P2.X - back.Items()[i].P1.X), 1000, 1e-6);
    TList_Line3D none;
    HatchPolygon(5, sq, 1, 0, 0, {0, 0}, 0, none);  // no spacing: no strokes, no endless loop
    EXPECT_EQ(none.Count(), 0);
    TList_Line3D circle;
    HatchCircle(1, 0, 100, {0, 0}, 0, {0, 0}, 500, circle);
    ASSERT_GT(circle.Count(), 5);
    for (int32_t i = 0; i < circle.Count(); ++i) {
        const TLine3D l = circle.Items()[i];
        EXPECT_NEAR(std::hypot(l.P1.X, l.P1.Y), 500, 1e-6);
        EXPECT_NEAR(std::hypot(l.P2.X, l.P2.Y), 500, 1e-6);
    }
}

TEST_F(PolygonMeasuresTest, Planes) {
    const double x[] = {0, 1000, 1000, 0, 0}, y[] = {0, 0, 1000, 1000, 0}, z[] = {0, 0, 0, 0, 0};
    double A, B, C, D;
    Poly_PlaneCoef(4, x, y, z, A, B, C, D);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);
    EXPECT_EQ(C, 1);
    EXPECT_EQ(D, 0);
    // The plane is Z = X / 2, or -0.5 X + Z = 0; checking A / C leaves the scaling of the
    // coefficients out.
    const double rz[] = {0, 500, 500, 0, 0};  // rising 1 in 2 along X
    Poly_PlaneCoef(4, x, y, rz, A, B, C, D);
    EXPECT_NEAR(A / C, -0.5, 1e-12);
    EXPECT_NEAR(D, 0, 1e-12);
    const double cx[] = {0, 1000, 2000}, cy[] = {0, 0, 0}, cz[] = {0, 0, 0};
    Poly_PlaneCoef(2, cx, cy, cz, A, B, C, D);
    EXPECT_EQ(C, 0);

    std::vector<TPoint2D> pts{{5000, 4000}, {5000, -4000}};
    std::vector<double> out(2, 99);
    Pts_RiseAlongDirection({0, 0}, {10000, 0}, 3.14159265358979323846 / 2, 1, 2, 1, pts, out);
    EXPECT_DOUBLE_EQ(out[0], -20);
    EXPECT_DOUBLE_EQ(out[1], 20);
    // The last index of these two-element lists is 1, so 2 runs past the end.
    EXPECT_THROW(Pts_RiseAlongDirection({0, 0}, {10000, 0}, 1, 1, 2, 2, pts, out), ERangeError);

    const TPoint3D sq[] = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}, {-10, -10, 0}};
    TPoint3D X;
    double T = 0;
    EXPECT_EQ(Seg_CrossPlane({0, 0, -10}, {0, 0, 10}, 4, sq, {0, 0, 1}, 0, 0, 1, 0, false, X, T), 255);
    EXPECT_DOUBLE_EQ(T, 0.5);
    EXPECT_EQ(X.Z, 0);
    // The segment lies wholly above Z = 0, yet T is still written: (0 - 5) / (10 - 5) = -1.
    EXPECT_EQ(Seg_CrossPlane({0, 0, 5}, {0, 0, 10}, 4, sq, {0, 0, 1}, 0, 0, 1, 0, false, X, T), 0);
    EXPECT_DOUBLE_EQ(T, -1);
    // The codes tell the places apart: 3 inside, 2 on an edge, 1 on a corner, 0 outside.
    EXPECT_EQ(Poly_PointInside3D({0, 0, 0}, 4, sq, {0, 0, 1}), 3);
    EXPECT_EQ(Poly_PointInside3D({10, 0, 0}, 4, sq, {0, 0, 1}), 2);
    EXPECT_EQ(Poly_PointInside3D({10, 10, 0}, 4, sq, {0, 0, 1}), 1);
    EXPECT_EQ(Poly_PointInside3D({30, 0, 0}, 4, sq, {0, 0, 1}), 0);

    const TPoint3D wall[] = {{0, -20, -10}, {0, 20, -10}, {0, 20, 10}, {0, -20, 10}, {0, -20, -10}};
    std::vector<TPoint3D> cut;
    // The square's edges meet the plane X = 0 at Y = -10 and 10. The wall's edges meet Z = 0 at Y
    // = -20 and 20, outside the square, so they add no points.
    ASSERT_EQ(Poly_CrossPoints3D(4, sq, {0, 0, 1}, 0, 0, 1, 0, false, 4, wall, {1, 0, 0}, 1, 0, 0, 0, false, cut), 2);
    EXPECT_EQ(cut[0].X, 0);
    EXPECT_EQ(cut[0].Y, -10);  // on edge 0 of the horizontal square first
    EXPECT_EQ(cut[1].Y, 10);
}

}  // namespace
