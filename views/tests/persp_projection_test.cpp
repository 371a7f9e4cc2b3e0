// Projection and clipping of the perspective, and the camera's placement
// and moves.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "views/pers/persp_projection.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Screen = view x, y for points at z = 1000; the window [-100, 100]^2.
TPerspCamera UnitCamera() {
    TPerspCamera c;
    c.Scale = 1000;
    c.ClipLeft = -100, c.ClipRight = 100, c.ClipBottom = -100, c.ClipTop = 100;
    return c;
}

std::vector<TPoint3S> Ring(std::initializer_list<TPoint3S> Pts) {
    std::vector<TPoint3S> v(Pts);
    v.push_back(v.front());
    return v;
}

double Area(const std::vector<TPoint3S>& R) {
    double a = 0;
    for (size_t i = 0; i + 1 < R.size(); ++i) a += double(R[i].X) * R[i + 1].Y - double(R[i + 1].X) * R[i].Y;
    return a / 2;
}

TEST(PerspProjection, PerspPointAndSegmentClipping) {
    TPoint3S q;
    PerspPoint({-300, 600, 2000}, q, 1000);
    EXPECT_FLOAT_EQ(q.X, -150);
    EXPECT_FLOAT_EQ(q.Y, 300);
    EXPECT_FLOAT_EQ(q.Z, 5000);
    PerspPoint({100, 50, 1000}, q, 800);
    EXPECT_FLOAT_EQ(q.X, 80);
    EXPECT_FLOAT_EQ(q.Y, 40);
    EXPECT_FLOAT_EQ(q.Z, 8000);
    PerspPoint({100, 50, 0}, q, 800);  // at the eye: all zero
    EXPECT_EQ(q.X, 0);
    EXPECT_EQ(q.Z, 0);

    float x1, y1, z1, x2, y2, z2;
    ASSERT_TRUE(ClipSegment(x1, y1, z1, 100, 1e6f, 100, 200, 50, 300, 400, 150, x2, y2, z2));
    EXPECT_FLOAT_EQ(x1, 200);
    EXPECT_FLOAT_EQ(y1, 300);
    EXPECT_FLOAT_EQ(z1, 100);
    EXPECT_FLOAT_EQ(x2, 300);
    EXPECT_FLOAT_EQ(y2, 400);
    EXPECT_FLOAT_EQ(z2, 150);
    EXPECT_FALSE(ClipSegment(x1, y1, z1, 100, 1e6f, 0, 0, 10, 0, 0, 50, x2, y2, z2));
    EXPECT_FALSE(ClipSegment(x1, y1, z1, 100, 1000, 0, 0, 2000, 0, 0, 3000, x2, y2, z2));
    // Lying on the limit counts as inside; both ends beyond opposite limits are cut twice.
    EXPECT_TRUE(ClipSegment(x1, y1, z1, 100, 1000, 1, 2, 100, 3, 4, 100, x2, y2, z2));
    ASSERT_TRUE(ClipSegment(x1, y1, z1, 100, 1000, 0, 0, 0, 1100, 0, 1100, x2, y2, z2));
    EXPECT_FLOAT_EQ(x1, 100);
    EXPECT_FLOAT_EQ(x2, 1000);
}

TEST(PerspProjection, ATriangleCrossingEveryWindowEdgeKeepsEveryCorner) {
    TPerspCamera c = UnitCamera();
    auto tri = Ring({{160, 140, 1000}, {-130, 90, 1000}, {-30, -140, 1000}});
    std::vector<TPoint3S> out;
    ASSERT_TRUE(ClipAndProject(c, tri, 3, out, true));
    // The triangle cut by the square has seven corners (worked apart by
    // Sutherland-Hodgman): area 28954.099.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_NEAR(Area(out), 28954.099, 0.05);
    const TPoint3S want[] = {{100, 51.5789f, 0}, {100, 100, 0}, {-72, 100, 0}, {-100, 95.1724f, 0},
                             {-100, 21, 0},      {-47.3913f, -100, 0}, {-2.85714f, -100, 0}};
    for (const auto& w : want) {
        bool found = false;
        for (const auto& p : out) found |= std::fabs(p.X - w.X) < 1e-3 && std::fabs(p.Y - w.Y) < 1e-3;
        EXPECT_TRUE(found) << w.X << "," << w.Y;
    }
    for (const auto& p : out) EXPECT_FLOAT_EQ(p.Z, 10000);
}

TEST(PerspProjection, NearLimitBackFacesAndDegenerateRings) {
    TPerspCamera c = UnitCamera();
    c.ClipLeft = c.ClipBottom = -1e6f;
    c.ClipRight = c.ClipTop = 1e6f;
    std::vector<TPoint3S> out{{1, 2, 3}};
    EXPECT_FALSE(ClipAndProject(c, Ring({{0, 0, 50}, {10, 0, 50}, {0, 10, 60}}), 3, out, false));
    EXPECT_EQ(out.size(), 1u);  // untouched

    // A square leaning through z = 100: the corners in front are cut onto it.
    auto sq = Ring({{-10, -10, 50}, {10, -10, 50}, {10, 10, 150}, {-10, 10, 150}});
    ASSERT_TRUE(ClipAndProject(c, sq, 4, out, true));
    EXPECT_EQ(out.size(), 5u);
    for (const auto& p : out) EXPECT_LE(p.Z, 1000 / 100.0 * 10000 + 1);

    // Culling keeps exactly one of the two windings.
    auto ccw = Ring({{-10, -10, 500}, {10, -10, 500}, {0, 10, 500}});
    auto cw = Ring({{0, 10, 500}, {10, -10, 500}, {-10, -10, 500}});
    EXPECT_TRUE(ClipAndProject(c, ccw, 3, out, true));
    EXPECT_FALSE(ClipAndProject(c, cw, 3, out, true));
    EXPECT_TRUE(ClipAndProject(c, cw, 3, out, false));
    // Two corners closer than 0.01: no face left.
    EXPECT_FALSE(ClipAndProject(c, Ring({{0, 0, 500}, {0.005f, 0, 500}, {0, 10, 500}}), 3, out, false));
    // Wholly outside the window.
    TPerspCamera w = UnitCamera();
    EXPECT_FALSE(ClipAndProject(w, Ring({{500, 500, 1000}, {600, 500, 1000}, {600, 600, 1000}}), 3, out, false));
}

TEST(PerspProjection, CameraPlacementAndView) {
    TPerspScene s;
    s.AddFace({{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 4000}});
    TSceneBounds b = ComputeSceneBounds(s);
    EXPECT_FLOAT_EQ(b.Center.X, 1000);
    EXPECT_FLOAT_EQ(b.Center.Z, 2000);

    TPerspCamera c;
    c.ViewWidth = 800, c.ViewHeight = 600;
    InitialView(c, b, 0, 0, 761);
    EXPECT_FLOAT_EQ(c.Eye.Z, 2000 - 8000);  // twice the larger plan extent in front
    EXPECT_FLOAT_EQ(c.Scale, 761);
    TPerspView v;
    TransformToView(c, s, v);
    // The target lands on +z at its distance.
    double yaw, pitch;
    ViewAngles(c, yaw, pitch);
    TPoint3S t = ToView(c, yaw, pitch, c.Target);
    EXPECT_NEAR(t.X, 0, 1e-3);
    EXPECT_NEAR(t.Y, 0, 1e-3);
    EXPECT_NEAR(t.Z, 8000, 1e-2);
    EXPECT_NEAR(c.LightVec.X * c.LightVec.X + c.LightVec.Y * c.LightVec.Y + c.LightVec.Z * c.LightVec.Z, 1, 1e-6);

    // X軸 30 raises the eye to look down; the target still lands on +z.
    InitialView(c, b, 30, 0, 761);
    EXPECT_NEAR(c.Eye.Y, 500 + 8000 * std::sin(kPi / 6), 0.1);
    ViewAngles(c, yaw, pitch);
    t = ToView(c, yaw, pitch, c.Target);
    EXPECT_NEAR(t.Y, 0, 1e-2);
    EXPECT_NEAR(t.Z, 8000, 1e-1);

    // Orbit keeps the distance to the centre; walking moves both along the heading.
    InitialView(c, b, 0, 0, 761);
    OrbitCamera(c, b, kPi / 2);
    EXPECT_NEAR(c.Eye.X, 1000 + 8000, 0.1);
    EXPECT_NEAR(c.Eye.Z, 2000, 0.1);
    WalkCamera(c, 1000);
    EXPECT_NEAR(c.Eye.X, 8000, 0.1);
    EXPECT_NEAR(c.Target.X, 0, 0.1);

    ResizeCamera(c, 400, 300, 1522);
    EXPECT_FLOAT_EQ(c.ClipLeft, -202);
    EXPECT_FLOAT_EQ(c.ClipRight, 202);
    EXPECT_FLOAT_EQ(c.ClipBottom, -152);
    EXPECT_FLOAT_EQ(c.ClipTop, 152);
    EXPECT_FLOAT_EQ(c.Scale, 1522);  // keeps its size relative to the width
}

}  // namespace

#include "views/pers/persp_navigation.h"

namespace {

TEST(PerspNavigation, DefaultCameraOfAnEmptyScene) {
    const struct {
        int W, H;
        float WantZ;
    } cases[] = {{600, 600, -15000}, {800, 400, -35000}};
    for (const auto& c : cases) {
        TPerspRenderer r;
        r.Cam.ViewWidth = c.W, r.Cam.ViewHeight = c.H;
        TPerspNavigator n(r);
        n.Reset();
        EXPECT_FLOAT_EQ(r.Cam.Eye.X, 5000);
        EXPECT_FLOAT_EQ(r.Cam.Eye.Y, 5000);
        EXPECT_FLOAT_EQ(r.Cam.Eye.Z, c.WantZ);
        EXPECT_FLOAT_EQ(r.Cam.Target.Z, 5000);
    }
}

TEST(PerspNavigation, KeysButtonsAndDrags) {
    TPerspRenderer r;
    r.Cam.ViewWidth = r.Cam.ViewHeight = 600;
    TPerspNavigator n(r);
    n.Reset();
    const TPoint3S eye = r.Cam.Eye;
    n.Key(TPerspKey::Left);
    EXPECT_GT(std::fabs(r.Cam.Eye.X - eye.X), 100);
    n.Key(TPerspKey::Right);
    EXPECT_NEAR(r.Cam.Eye.X, eye.X, 0.05);
    EXPECT_NEAR(r.Cam.Eye.Z, eye.Z, 0.05);
    for (int i = 0; i < 4; ++i) n.Turn(90);
    EXPECT_NEAR(r.Cam.Eye.Z, eye.Z, 0.05);
    EXPECT_FALSE(n.Key(TPerspKey::Other));
    n.Key(TPerspKey::Up);
    EXPECT_FLOAT_EQ(r.Cam.Eye.Y, 5300);
    EXPECT_FLOAT_EQ(r.Cam.Target.Y, 5300);
    n.EyeUp(300);  // looks down: the target stays
    EXPECT_FLOAT_EQ(r.Cam.Target.Y, 5300);
    n.Move(1000);  // along the heading, heights kept
    EXPECT_FLOAT_EQ(r.Cam.Eye.Z, eye.Z + 1000);
    EXPECT_FLOAT_EQ(r.Cam.Eye.Y, 5600);
    const float scale = r.Cam.Scale;
    n.Zoom(true);
    n.Zoom(false);
    EXPECT_NEAR(r.Cam.Scale, scale, 1e-3);
    n.Key(TPerspKey::Space);
    EXPECT_FLOAT_EQ(r.Cam.Eye.Z, eye.Z);

    EXPECT_FALSE(n.BeginDrag(true, true, 0, 0));  // both buttons: nothing
    ASSERT_TRUE(n.BeginDrag(true, false, 300, 300));
    n.DragPass(300, 200);  // 100 pixels above: 50 forward
    EXPECT_FLOAT_EQ(r.Cam.Eye.Z, eye.Z + 50);
    n.EndDrag();
    ASSERT_TRUE(n.BeginDrag(false, true, 300, 300));
    n.DragPass(300, 220);
    EXPECT_FLOAT_EQ(r.Cam.Eye.Y, 5010);

    n.FloorShown = {true, false, true, true, false};
    const struct {
        int Floor;
        bool Want;
    } floors[] = {{0, true}, {1, true}, {2, false}, {3, true}, {5, false}, {6, false}, {7, true}};
    for (const auto& f : floors) EXPECT_EQ(n.IsFloorShown(f.Floor), f.Want) << f.Floor;
}

}  // namespace
