#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_outline_helpers.h"
#include "roof/tests/roof_fixture.h"

namespace {

const std::vector<TPoint2D> kPlainFace = {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}};

}  // namespace

// Slope 3/10, 90 mm above, eave along +x at height 0: L = sqrt(109), the
// top set lies t * L / 10 = 93.963 mm higher and its eave edge moves out by
// t * 3 / L = 25.861 mm, unless the eave end is cut vertical.
TEST(RoofFaces, ThreeFaceSetsOfOneEaveLine) {
    for (Byte shape : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(+shape);
        TRoofFixture r;
        const int32_t keta = r.Eave({0, 0}, {1000000, 0});
        r.RoofBody(9000, 0, shape);
        ASSERT_EQ(r.Faces(keta, kPlainFace), 3);
        ASSERT_EQ(r.M->RoofFaces.Count(), 3);
        const double expected[3] = {75000, 84396.3, 75000};
        for (int32_t i = 1; i <= 3; ++i) {
            const TRoofFaceRec& f = r.M->RoofFaces[i];
            EXPECT_EQ(+f.Layer, i - 1);
            EXPECT_EQ(+f.FaceNo, +r.M->RoofFaces[1].FaceNo);
            EXPECT_EQ(+f.KetaID, 1);
            EXPECT_EQ(+r.M->RoofFaces.Par(i), 255);
            EXPECT_NEAR(r.HeightAt(i, 5000, 2500), expected[i - 1], 0.05);
        }
        EXPECT_NEAR(TRoofFixture::MinY(r.Outline(1)), 0, 1e-6);
        EXPECT_NEAR(TRoofFixture::MinY(r.Outline(2)), shape == 1 ? 0 : -2586.1, 0.05);
        EXPECT_NEAR(TRoofFixture::MinY(r.Outline(3)), 0, 1e-6);
    }
}

// Slope 4/10 and 100 mm above: 107.70 mm higher, 37.14 mm out (L = sqrt(116)); likewise 3/10 and 10/10.
TEST(RoofFaces, TopSetOffsetBySlope) {
    struct Case {
        double rise, run, top, lift, shift;
    } cases[] = {{400, 1000, 10000, 10770.3, 3713.9}, {300, 1000, 9000, 9396.3, 2586.1}, {1000, 1000, 12000, 16970.6, 8485.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        TRoofFixture r;
        const int32_t keta = r.Eave({0, 0}, {1000000, 0}, 0, c.rise, c.run);
        r.RoofBody(c.top, 0);
        ASSERT_EQ(r.Faces(keta, kPlainFace, c.top), 3);
        EXPECT_NEAR(r.HeightAt(2, 3000, 1000) - r.HeightAt(1, 3000, 1000), c.lift, 0.1);
        EXPECT_NEAR(TRoofFixture::MinY(r.Outline(2)), -c.shift, 0.1);
    }
}

// A flat-roof eave line gives three equal faces; a sloped one without a run
// gives none rather than planes of infinities.
TEST(RoofFaces, FlatAndRunlessEaveLines) {
    TRoofFixture r;
    const int32_t flat = r.Eave({0, 0}, {1000000, 0}, 4, 0, 0, 30000);
    r.RoofBody(9000, 3000);
    ASSERT_EQ(r.Faces(flat, kPlainFace, 9000, 3000), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(r.HeightAt(i, 5000, 2500), 30000, 1e-6);
        EXPECT_NEAR(TRoofFixture::MinY(r.Outline(i)), 0, 1e-6);
    }
    const int32_t runless = r.Eave({0, 600000}, {1000000, 600000}, 0, 300, 0);
    EXPECT_EQ(r.Faces(runless, kPlainFace), 0);
    EXPECT_EQ(r.M->RoofFaces.Count(), 3);
}

// An outline given in the top set is turned back into the reference one first.
TEST(RoofFaces, OutlineOfTheTopSetGiven) {
    TRoofFixture r;
    const int32_t keta = r.Eave({0, 0}, {1000000, 0});
    r.RoofBody(9000, 0);
    const std::vector<TPoint2D> top = {{0, -2586.13}, {1000000, -2586.13}, {1000000, 500000}, {0, 500000}};
    ASSERT_EQ(MakeEaveLineFaces(Model(), keta, top, 4, 1, cFaceSet0 | cFaceSet1, 9000, 0, 0, 1, 1, nullptr), 2);
    EXPECT_NEAR(TRoofFixture::MinY(r.Outline(1)), 0, 0.01);
    EXPECT_NEAR(TRoofFixture::MinY(r.Outline(2)), -2586.13, 0.01);
}

TEST(RoofFaces, PlaneFromOutlineSkipsRepeatedStart) {
    // Points 0 and 1 are 0.3 mm apart: the plane comes from points 1, 2 and 3.
    const std::vector<Double> x{0, 0.3, 1000, 1000}, y{0, 0, 0, 1000}, z{0.2, 0, 0, 300};
    const TRoofPlane p = PlaneFromOutline(3, x, y, z);
    EXPECT_NEAR(-(p.A * 500 + p.B * 500 + p.D) / p.C, 150, 1e-9);
    // Three points on one line give no plane.
    const std::vector<Double> lx{0, 1000, 2000}, ly{0, 0, 0}, lz{0, 0, 0};
    const TRoofPlane none = PlaneFromOutline(2, lx, ly, lz);
    EXPECT_EQ(none.A, 0);
    EXPECT_EQ(none.C, 0);
    EXPECT_EQ(none.D, 0);
}

TEST(RoofFaces, StartOutlineAtEaveEdge) {
    TRoofFixture r;
    const int32_t keta = r.Eave({0, 0}, {1000000, 0});
    // Two edges run with the eave (left to right); the one starting at the smaller x comes first.
    std::vector<TPoint2D> ring = {{600000, 100000}, {900000, 100000}, {900000, 300000}, {0, 300000},
                                  {0, 0},           {0, 0},           {400000, 0},      {400000, 100000}};
    int32_t n = 8;
    StartOutlineAtEaveEdge(Model(), keta, n, ring);
    ASSERT_EQ(n, 7);  // the repeated corner is gone
    EXPECT_EQ(ring[0].X, 0);
    EXPECT_EQ(ring[0].Y, 0);
    EXPECT_EQ(ring[1].X, 400000);
    EXPECT_EQ(ring[7].X, ring[0].X);
}

// Eave lines of a 10 x 6 m rectangle with 600 mm eaves (measured
// horizontally) and 450 mm verges at the short sides.
TEST(RoofFaces, RoofBodyOutlineFromEaves) {
    TRoofFixture r;
    const Byte saved = gRoofSettings.EaveReference;
    gRoofSettings.EaveReference = 2;
    auto eave = [&](TPoint2D a, TPoint2D b, Byte kind, double over) {
        const int32_t i = r.Eave(a, b, kind);
        r.M->Keta[i].Overhang = over;
    };
    eave({0, 0}, {1000000, 0}, 0, 60000);
    eave({1000000, 0}, {1000000, 600000}, 1, 45000);
    eave({1000000, 600000}, {0, 600000}, 0, 60000);
    eave({0, 600000}, {0, 0}, 1, 45000);
    TRoofBodyRec body{};
    body.Floor = 1;
    body.EaveEndShape = 0;
    const int32_t b = AddRoofBody(Model(), 3, body, "屋根本体1");
    gRoofSettings.EaveReference = saved;
    const TRoofBodyRec rec = r.M->RoofBodies[b];
    EXPECT_EQ(+rec.ID, 1);
    ASSERT_EQ(+rec.PointCount, 4);
    const TPoint2D want[4] = {{-45000, -60000}, {1045000, -60000}, {1045000, 660000}, {-45000, 660000}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(rec.Outline[size_t(k)].X, want[k].X, 1e-6) << k;
        EXPECT_NEAR(rec.Outline[size_t(k)].Y, want[k].Y, 1e-6) << k;
    }
    EXPECT_EQ(rec.Outline[4].X, rec.Outline[0].X);
}

// Two faces meeting at the ridge form one outline; a face apart from them
// is left out rather than replacing what was gathered.
TEST(RoofFaces, UnionRoofBodyOutline) {
    TRoofFixture r;
    const int32_t a = r.Eave({0, 0}, {1000000, 0});
    const int32_t b = r.Eave({1000000, 1000000}, {0, 1000000});
    const int32_t c = r.Eave({3000000, 0}, {4000000, 0});
    const int32_t body = r.RoofBody(0, 0);
    r.Faces(a, {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}}, 0);
    r.Faces(b, {{1000000, 1000000}, {0, 1000000}, {0, 500000}, {1000000, 500000}}, 0);
    r.Faces(c, {{3000000, 0}, {4000000, 0}, {4000000, 500000}, {3000000, 500000}}, 0);
    UnionRoofBodyOutline(Model(), body);
    const TRoofBodyRec rec = r.M->RoofBodies[body];
    ASSERT_GE(+rec.PointCount, 4);
    double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;
    for (int k = 0; k < rec.PointCount; ++k) {
        minX = std::min(minX, rec.Outline[size_t(k)].X), maxX = std::max(maxX, rec.Outline[size_t(k)].X);
        minY = std::min(minY, rec.Outline[size_t(k)].Y), maxY = std::max(maxY, rec.Outline[size_t(k)].Y);
    }
    EXPECT_NEAR(minX, 0, 1e-6);
    EXPECT_NEAR(maxX, 1000000, 1e-6);
    EXPECT_NEAR(minY, 0, 1e-6);
    EXPECT_NEAR(maxY, 1000000, 1e-6);
    for (int32_t i = 1; i <= r.M->RoofFaces.Count(); ++i) EXPECT_EQ(+r.M->RoofFaces[i].Mark, 0);
}

TEST(RoofOutlineHelpers, CutOutlineLoops) {
    // A figure eight: edge 0 (0,0)-(100000,100000) crosses edge 2 (100000,0)-(0,100000) at (50000,50000).
    const std::vector<TPoint2D> eight = {{0, 0}, {100000, 100000}, {100000, 0}, {0, 100000}};
    {
        // Crossing midway on edge 0: the loop (between the crossing edges) goes.
        std::vector<TPoint2D> p = eight;
        p.push_back(p[0]);
        int32_t n = 4;
        CutOutlineLoops(false, n, p);
        ASSERT_EQ(n, 3);
        EXPECT_EQ(p[0].X, 0);
        EXPECT_EQ(p[1].X, 50000);
        EXPECT_EQ(p[2].X, 0);
        EXPECT_EQ(p[2].Y, 100000);
    }
    {
        // Crossing near the start of edge 0: the lobe between the crossing edges stays.
        std::vector<TPoint2D> p = {{0, 0}, {400000, 400000}, {400000, 0}, {0, 100000}, {0, 0}};
        int32_t n = 4;
        CutOutlineLoops(false, n, p);
        ASSERT_EQ(n, 3);
        EXPECT_NEAR(p[0].X, 80000, 1e-6);
        EXPECT_NEAR(p[0].Y, 80000, 1e-6);
        EXPECT_EQ(p[1].X, 400000);
        EXPECT_EQ(p[2].X, 400000);
        EXPECT_EQ(p[2].Y, 0);
    }
    {
        // Collapse keeps the count and sets the removed corners onto the crossing.
        std::vector<TPoint2D> p = eight;
        p.push_back(p[0]);
        int32_t n = 4;
        CutOutlineLoops(true, n, p);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(p[1].X, 50000);
        EXPECT_EQ(p[2].X, 50000);
    }
    {
        std::vector<TPoint2D> p = kPlainFace;
        p.push_back(p[0]);
        int32_t n = 4;
        CutOutlineLoops(false, n, p);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(p[2].X, 1000000);
    }
}

TEST(RoofOutlineHelpers, EaveLineRunOfRoofBody) {
    TRoofFixture r;
    r.Body = 2;
    r.Eave({0, 0}, {100000, 0});
    r.Body = 1;
    const int32_t first = r.Eave({0, 0}, {100000, 0});
    r.Eave({100000, 0}, {100000, 100000});
    const int32_t last = r.Eave({100000, 100000}, {0, 100000});
    Integer f = 0, l = 0;
    EaveLineRunOfRoofBody(Model(), first + 1, f, l);  // no roof body: the plain run of the ID
    EXPECT_EQ(f, first);
    EXPECT_EQ(l, last);
    EXPECT_EQ(l, r.M->Keta.Count());
}

// The south face of a hip roof: its ridge edge meets a hip at (700000, 300000).
TEST(RoofOutlineHelpers, MemberHitsRidgeOrHip) {
    TRoofFixture r;
    const int32_t keta = r.Eave({0, 0}, {1000000, 0});
    r.RoofBody(0, 0);
    r.Faces(keta, {{0, 0}, {1000000, 0}, {700000, 300000}, {300000, 300000}}, 0);
    auto line = [&](Byte kind, TPoint2D a, TPoint2D b) {
        TRoofLineRec l{};
        l.Floor = 1;
        l.LineKind = kind;
        l.P1 = a;
        l.P2 = b;
        r.M->RoofLines.Append(l);
    };
    line(0, {0, 0}, {1000000, 0});
    line(3, {1000000, 0}, {700000, 300000});
    line(2, {700000, 300000}, {300000, 300000});
    line(3, {300000, 300000}, {0, 0});
    const TPoint2D a{690000, 100000}, b{690000, 400000};
    EXPECT_EQ(+MemberHitsRidgeOrHip(Model(), a, b, 1, 12000), 0);  // no ridge member yet
    TRosuRec ridge{};
    ridge.Kind = 17;
    ridge.Floor = 1;
    ridge.Width = 12000;
    ridge.P1 = {300000, 300000};
    ridge.P2 = {700000, 300000};
    r.M->Rosu.Append(ridge);
    EXPECT_EQ(+MemberHitsRidgeOrHip(Model(), a, b, 1, 12000), 255);
    // Crossing the ridge far from the hips, or with its midpoint on an edge: 0.
    EXPECT_EQ(+MemberHitsRidgeOrHip(Model(), {500000, 100000}, {500000, 400000}, 1, 12000), 0);
    EXPECT_EQ(+MemberHitsRidgeOrHip(Model(), {690000, 200000}, {690000, 400000}, 1, 12000), 0);
    EXPECT_EQ(+MemberHitsRidgeOrHip(Model(), a, b, 2, 12000), 0);  // another storey
}

TEST(RoofOutlineHelpers, RoofMemberLineKeepsEndsOutsideMode0) {
    TRoofFixture r;
    int32_t count = 0;
    std::vector<TPoint2D> starts, ends;
    Double offset = 5;
    RoofMemberLine(Model(), 2, 1, {1, 2}, {3, 4}, count, starts, ends, offset);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(offset, 0);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].X, 1);
    EXPECT_EQ(ends[0].Y, 4);
}

// The eave overhang by "軒出寸法の押え方" for 600 mm on a 3/10 slope, 90 mm
// of roof thickness: 0 along the slope (600 * 10 / sqrt(109)), 1 that plus
// the thickness's share (90 * 3 / sqrt(109)), 2 level, 3 level plus that share.
TEST(RoofFaces, EaveOverhangMeasuringMethods) {
    struct Case {
        Byte method, eaveEnd;
        double shift;
    } cases[] = {{0, 0, 57469.6}, {1, 0, 60055.7}, {2, 0, 60000}, {3, 0, 62586.1}, {3, 1, 60000}, {1, 1, 57469.6}};
    const Byte saved = gRoofSettings.EaveReference;
    for (const Case& c : cases) {
        SCOPED_TRACE(+c.method);
        TRoofFixture r;
        gRoofSettings.EaveReference = c.method;
        const int32_t first = r.Eave({0, 0}, {1000000, 0});
        r.Eave({1000000, 0}, {1000000, 600000}, 6);
        r.Eave({1000000, 600000}, {0, 600000}, 6);
        r.Eave({0, 600000}, {0, 0}, 6);
        r.M->Keta[first].Overhang = 60000;
        std::vector<TPoint2D> out;
        TRoofBodyValues v;
        v.TopThickness = 9000;
        ASSERT_EQ(RoofBodyOutlineFromEaves(Model(), first, c.eaveEnd, out, v), 4);
        EXPECT_NEAR(out[0].Y, -c.shift, 0.1);
        EXPECT_NEAR(out[0].X, 0, 1e-6);  // the wall-side line stays
    }
    gRoofSettings.EaveReference = saved;
}
