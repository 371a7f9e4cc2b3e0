/*
 * Checks roof geometry helpers against results that follow from simple planes, slopes and squares:
 * heights on a plane, the offset of a point from an eave line and its inverse, the clean-up of a
 * polygon and the anchor point of a dialog. The offset tests share OneFace, which links a face,
 * its girder line and its body by ID; the other tests pass plain numbers and need no model.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// Plane through three points (mm): normal = (b - a) × (c - a).
std::array<double, 4> PlaneThrough(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
    // Worked with the first test's points: u = (1000, 0, 0) and v = (0, 1000, 400) give the normal
    // (0, -400000, 1000000) and D = 0, that is z = 0.4 y, or 1200 at y = 3000.
    const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
    const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
    const double A = uy * vz - uz * vy, B = uz * vx - ux * vz, C = ux * vy - uy * vx;
    return {A, B, C, -(A * a.X + B * a.Y + C * a.Z)};
}

// One roof body with one girder line (0,0)-(100000,0), slope 400/1000, and
// one face of the given layer.
void OneFace(BuildingModel& m, Byte layer, double top = 0, double bottom = 0) {
    // IDs 3 and 5 differ from the table indexes, which are 1 in an empty model, so an index taken
    // for an ID finds nothing.
    TRoofBodyRec b{};
    b.ID = 3;
    b.TopThickness = top;
    b.BottomThickness = bottom;
    m.RoofBodies.Append(b);
    TKetaRec k{};
    k.ID = 5;
    k.RoofBodyID = 3;
    k.P1 = {0, 0};
    k.P2 = {100000, 0};
    k.SlopeNum = 40000;
    k.SlopeDen = 100000;
    m.Keta.Append(k);
    TRoofFaceRec f{};
    f.Layer = layer;
    f.KetaID = 5;
    f.RoofBodyID = 3;
    m.RoofFaces.Append(f);
}

}  // namespace

TEST(RoofPlaneHelpers, PlaneHeightThroughThreePoints) {
    const auto p = PlaneThrough({0, 0, 0}, {1000, 0, 0}, {0, 1000, 400});
    EXPECT_NEAR(PlaneHeightAt(5000, 3000, p[0], p[1], p[2], p[3]), 120000, 1e-6);
    EXPECT_NEAR(PlaneHeightAtRaw(5000, 3000, p[0], p[1], p[2], p[3]), 1200, 1e-9);
    // x + z - 1000 = 0 at (200, 0): 800 mm.
    EXPECT_DOUBLE_EQ(PlaneHeightAtRaw(200, 0, 1, 0, 1, -1000), 800);
    EXPECT_DOUBLE_EQ(PlaneHeightAt(200, 0, 1, 0, 1, -1000), 80000);
    EXPECT_EQ(PlaneHeightAt(5000, 3000, 1, 1, 0, 5), 0);  // vertical plane
    EXPECT_EQ(PlaneHeightAtRaw(5000, 3000, 1, 1, 0, 5), 0);
}

TEST(RoofPlaneHelpers, EaveOffsetOnLayerZeroAndBack) {
    TScopedModel m;
    OneFace(*m, 0);
    TPoint2D dev, back;
    RoofFaceEaveOffset(Model(), 1, 1, {50000, 30000}, 0, dev);
    // 30000 / cos θ with cos θ = 1000 / √(1000² + 400²).
    EXPECT_NEAR(dev.X, 50000, 1e-6);
    EXPECT_NEAR(dev.Y, 32310.99, 0.005);
    EXPECT_NEAR(dev.Y, 30000 * std::sqrt(1.16), 1e-6);
    RoofFaceEaveOffsetBack(Model(), 1, 1, dev, back);
    EXPECT_NEAR(back.X, 50000, 1e-6);
    EXPECT_NEAR(back.Y, 30000, 1e-6);
    // Within 1 mm of the girder line the foot is taken.
    RoofFaceEaveOffset(Model(), 1, 1, {20000, 50}, 0, dev);
    EXPECT_NEAR(dev.X, 20000, 1e-9);
    EXPECT_NEAR(dev.Y, 0, 1e-9);
}

TEST(RoofPlaneHelpers, EaveOffsetLayerShiftAndFlag) {
    TScopedModel m;
    OneFace(*m, 1, 10000);
    // Layer 1 moves the line by e · sin θ toward α − 90°, i.e. to -y.
    const double shift = 10000 * 400 / std::sqrt(1000.0 * 1000 + 400 * 400);
    TPoint2D dev, flat;
    RoofFaceEaveOffset(Model(), 1, 1, {50000, 30000}, 0, dev);
    EXPECT_NEAR(dev.Y, (30000 + shift) * std::sqrt(1.16), 1e-6);
    RoofFaceEaveOffset(Model(), 1, 1, {50000, 30000}, 1, flat);  // thickness ignored
    EXPECT_NEAR(flat.Y, 30000 * std::sqrt(1.16), 1e-6);
    TPoint2D back;
    RoofFaceEaveOffsetBack(Model(), 1, 1, dev, back);
    EXPECT_NEAR(back.Y, 30000, 1e-6);
}

TEST(RoofPlaneHelpers, EaveOffsetWithoutFaceOrBodyKeepsThePoint) {
    TScopedModel m;
    OneFace(*m, 0);
    // No body has ID 99, so the link from the girder line to its body breaks and the input point
    // comes back unchanged.
    m->Keta[1].RoofBodyID = 99;
    TPoint2D out;
    RoofFaceEaveOffset(Model(), 1, 1, {50000, 30000}, 0, out);
    EXPECT_EQ(out.Y, 30000);
    RoofFaceEaveOffset(Model(), 0, 0, {1, 2}, 0, out);
    EXPECT_EQ(out.X, 1);
}

TEST(RoofPlaneHelpers, NormalizeRoofPolygon) {
    struct Case {
        std::vector<TPoint2D> in;
        int32_t count;
        bool ccwFromFirst;  // first corner kept at (0, 0)
    };
    const TPoint2D a{0, 0}, b{100000, 0}, c{100000, 100000}, d{0, 100000};
    const std::vector<Case> cases{
        {{a, d, c, b}, 4, true},                        // clockwise: reversed
        {{a, b, b, c, d}, 4, true},                     // repeated corner
        {{a, {50000, 0}, b, c, d}, 4, true},            // point on a straight edge
        {{a, b, {99950, 50000}, c, d}, 4, true},        // right turn well under 1°: dropped
    };
    for (const Case& k : cases) {
        std::vector<TPoint2D> pts = k.in;
        // One spare slot after the corners takes the closing copy, which is checked at index n; n
        // itself counts corners without it.
        pts.resize(pts.size() + 1);
        int32_t n = static_cast<int32_t>(k.in.size());
        NormalizeRoofPolygon(n, pts);
        ASSERT_EQ(n, k.count);
        EXPECT_EQ(pts[size_t(n)].X, pts[0].X);
        EXPECT_EQ(pts[size_t(n)].Y, pts[0].Y);
        double area = 0;
        for (int32_t i = 0; i < n; ++i) area += pts[size_t(i)].X * pts[size_t(i + 1)].Y - pts[size_t(i + 1)].X * pts[size_t(i)].Y;
        EXPECT_GT(area, 0);  // counter-clockwise
    }
    // A notch (left turn) stays.
    std::vector<TPoint2D> l{a, b, {100000, 50000}, {50000, 50000}, {50000, 100000}, d, {}};
    int32_t n = 6;
    NormalizeRoofPolygon(n, l);
    EXPECT_EQ(n, 6);
}

TEST(RoofPlaneHelpers, DialogAnchor) {
    TIntPoint p;
    // The centre of left, top, right, bottom: (100 + 801) / 2 = 450.5 drops to 450, and (50 + 600)
    // / 2 = 325.
    DialogAnchorPoint({100, 50, 801, 600}, p);
    EXPECT_EQ(p.X, 450);
    EXPECT_EQ(p.Y, 325);
}
