// The perspective's geometric toolkit: angles, tests in a face, crossings,
// planes and the shading of a face.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "platform/exceptions.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_geometry.h"

namespace persp_geometry_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<TPoint3S> Square(float Size) {
    return {{0, 0, 0}, {Size, 0, 0}, {Size, Size, 0}, {0, Size, 0}, {0, 0, 0}};
}

TEST(PerspGeometry, ArcCosAcceptsTheEndsAndRejectsBeyond) {
    EXPECT_DOUBLE_EQ(static_cast<double>(ArcCos(1)), 0);
    EXPECT_NEAR(static_cast<double>(ArcCos(-1)), kPi, 1e-15);
    try {
        ArcCos(1.0000001L);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("ArcCosの引き数は-1<X<1:1.0000001"), std::string::npos) << e.what();
    }
}

TEST(PerspGeometry, DirectionAngles) {
    const struct {
        float X2, Y2;
        double Want;
    } cases[] = {{0, 0, kPi / 2}, {0, -1, 3 * kPi / 2}, {1, -1, 7 * kPi / 4}, {-1, 0, kPi}, {1, 1, kPi / 4}};
    for (const auto& c : cases) EXPECT_NEAR(DirAngle2D(0, 0, c.X2, c.Y2), c.Want, 1e-6) << c.X2 << "," << c.Y2;
    // -pi itself becomes pi, so the angle at a vertex never reaches -pi.
    EXPECT_NEAR(AngleAt2D({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}), kPi, 1e-6);
    EXPECT_NEAR(AngleAt2D({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}), kPi, 1e-6);
}

TEST(PerspGeometry, PointInFaceCodes) {
    auto sq = Square(10);
    EXPECT_EQ(PointInRing2D({0, 0, 0}, sq, 4), 1);   // a corner: undetermined
    EXPECT_EQ(PointInRing2D({5, 0, 0}, sq, 4), 2);   // on an edge
    EXPECT_EQ(PointInRing2D({5, 5, 0}, sq, 4), 3);   // inside
    EXPECT_EQ(PointInRing2D({50, 50, 0}, sq, 4), 0);  // outside
    EXPECT_TRUE(InsideConvexFace2D(sq, 5, 5));
    EXPECT_FALSE(InsideConvexFace2D(sq, 5, -1));
}

TEST(PerspGeometry, LineCrossings) {
    float x = 7, y = 8;
    EXPECT_EQ(LineCross2D(x, y, 0, 0, 10, 0, 0, 5, 10, 5), -1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    // Lines crossing at (20, 20), outside both segments.
    EXPECT_EQ(LineCross2D(x, y, 0, 0, 1, 1, 40, 0, 39, 1), 0);
    EXPECT_NEAR(x, 20, 1e-4);
    EXPECT_NEAR(y, 20, 1e-4);
    EXPECT_EQ(LineCross2D(x, y, 0, 0, 10, 10, 0, 10, 10, 0), 3);
    EXPECT_EQ(LineCross2D(x, y, 0, 0, 1, 1, 0, 10, 10, 0), 2);
}

TEST(PerspGeometry, PlanesBoundsAndSegmentCrossing) {
    TPlane3D p;
    PlaneOf3Points({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, p);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.Z, 0);
    EXPECT_EQ(p.D, 0);
    PlaneOf3Points({0, 0, 5}, {1, 0, 5}, {0, 1, 5}, p);
    EXPECT_NEAR(p.Z, 1, 1e-12);
    EXPECT_NEAR(p.D, -5, 1e-12);

    TBox3S b;
    std::vector<TPoint3S> none{{0, 0, 0}};
    EXPECT_THROW(FaceBounds(none, b), Exception);
    FaceBounds(Square(10), b);
    EXPECT_EQ(b.MaxX, 10);
    EXPECT_EQ(b.MinY, 0);

    TPoint3S q;
    EXPECT_FALSE(SegmentPlaneCross({0, 0, 0}, {0, 0, 0.0005f}, {0, 0, 0}, 0, 0, 1, q));
    EXPECT_FALSE(SegmentPlaneCross({0, 0, 0}, {1, 0, 0}, {0, 0, 5}, 0, 0, 1, q));  // parallel
    // The plane lies just beyond B (t = 1.00005): still accepted.
    EXPECT_TRUE(SegmentPlaneCross({0, 0, 0}, {0, 0, 100}, {0, 0, 100.005f}, 0, 0, 1, q));
    EXPECT_TRUE(WithinSegmentSpan({5, 0, 0}, {0, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(WithinSegmentSpan({11, 0, 0}, {0, 0, 0}, {10, 0, 0}));
}

TEST(PerspGeometry, VertexAngleAboutANormal) {
    TPoint3D up{0, 0, 1};
    EXPECT_NEAR(cadAngleVPD3({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, up), kPi / 2, 1e-9);
    EXPECT_NEAR(cadAngleVPD3({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, up), 3 * kPi / 2, 1e-9);
    // A degenerate vertex answers 2 pi and shows nothing while painting.
    EXPECT_DOUBLE_EQ(cadAngleVPD3({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, up), 6.283185307179586);
}

TEST(PerspGeometry, ShadingByTheLightAngle) {
    // Trunc((f + 0.53) x channel x 0.7) with f = -cos(angle), not below 0.
    const struct {
        double Angle;
        int Want100, Want255;
    } cases[] = {{kPi, 107, 255}, {120 * kPi / 180, 72, 183}, {60 * kPi / 180, 37, 94}, {kPi / 2, 37, 94}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShadeChannel(LightFactor(c.Angle), 100), c.Want100) << c.Angle;
        EXPECT_EQ(ShadeChannel(LightFactor(c.Angle), 255), c.Want255) << c.Angle;
    }
    EXPECT_EQ(ShadeColorOf(0x00FF6464, kPi), (255 << 16) | (107 << 8) | 107);

    // A face in the x-y plane (normal +z) lit along -z faces the light.
    TScopedGlobal colours(gEnvColors);
    gEnvColors[12] = 0x00646464;
    gEnvColors[7] = 0x000000FF;
    auto sq = Square(10);
    EXPECT_EQ(ShadeColor(sq, 12, 0, 0, 0, -1), 0x006B6B6B);
    EXPECT_EQ(ShadeColor(sq, 12, 2, 0, 0, -1), 0x000000FF);  // selected: the selection colour, capped
    EXPECT_NEAR(VecAngle3D(1, 2, 3, 1, 2, 3), 0, 1e-7);
}

}  // namespace

}  // namespace persp_geometry_test
