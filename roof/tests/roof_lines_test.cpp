#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "roof/geometry/roof_lines.h"
#include "roof/tests/roof_fixture.h"

namespace {

// A gable roof of 10 x 10 m: eave 1 along y = 0 running +x, eave 2 along
// y = 10 m running -x, the ridge at y = 5 m.
struct TGable : TRoofFixture {
    int32_t South, North;
    TGable(Byte kind = 0) {
        South = Eave({0, 0}, {1000000, 0}, kind);
        North = Eave({1000000, 1000000}, {0, 1000000}, kind);
        RoofBody(9000, 0);
        Faces(South, {{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}});
        Faces(North, {{1000000, 1000000}, {0, 1000000}, {0, 500000}, {1000000, 500000}});
    }
};

// Two faces rising from eave lines at a right angle meet along the diagonal
// x = y (a climbing valley of the south face).
struct TCorner : TRoofFixture {
    int32_t South, West;
    TCorner() {
        South = Eave({0, 0}, {1000000, 0});
        West = Eave({0, 1000000}, {0, 0});
        RoofBody(9000, 0);
        Faces(South, {{0, 0}, {1000000, 0}, {1000000, 500000}, {500000, 500000}});
        Faces(West, {{0, 1000000}, {0, 0}, {500000, 500000}, {500000, 1000000}});
    }
};

}  // namespace

TEST(RoofLineKinds, GableFixture) {
    TGable g;
    struct Case {
        const char* what;
        TPoint2D a, b;
        Byte kind;
    } cases[] = {
        {"along the eave", {100000, 0}, {900000, 0}, 0},
        {"shared ridge", {1000000, 500000}, {0, 500000}, 2},
        {"opposite, unshared", {1000000, 300000}, {0, 300000}, 4},
        {"square", {1000000, 0}, {1000000, 500000}, 1},
        {"square the other way", {0, 500000}, {0, 0}, 1},
        {"45 degrees, unshared", {0, 0}, {300000, 300000}, 1},
        {"135 degrees, unshared", {500000, 0}, {200000, 300000}, 1},
        {"matching no direction", {0, 0}, {300000, 100000}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(+ClassifyRoofLine(Model(), c.a, c.b, g.South), +c.kind) << c.what;
}

TEST(RoofLineKinds, SharedDiagonalIsAClimbingValley) {
    TCorner c;
    EXPECT_EQ(+ClassifyRoofLine(Model(), {0, 0}, {500000, 500000}, c.South), 6);
    // The same direction on a face that shares nothing there is a verge.
    TGable g;
    EXPECT_EQ(+ClassifyRoofLine(Model(), {0, 0}, {500000, 500000}, g.South), 1);
}

TEST(RoofLineKinds, FlatRoofAndHipAndGableEave) {
    {
        TGable flat(4);
        for (int32_t f = 1; f <= flat.M->RoofFaces.Count(); ++f) {
            const auto pts = flat.Outline(f);
            for (size_t k = 0; k < pts.size(); ++k)
                EXPECT_EQ(+ClassifyRoofLine(Model(), pts[k], pts[(k + 1) % pts.size()], flat.South), 0);
        }
    }
    {
        TGable irimoya(2);
        EXPECT_EQ(+ClassifyRoofLine(Model(), {1000000, 500000}, {0, 500000}, irimoya.South), 13);
        EXPECT_EQ(+ClassifyRoofLine(Model(), {1000000, 300000}, {0, 300000}, irimoya.South), 4);
    }
}

// A ridge-direction line over a beam of its height is a level wall-side line;
// a verge over a wall, sloping, a sloped wall-side line.
TEST(RoofLineKinds, AlongWallsAndBeams) {
    TGable g;
    g.M->LevelHeights = {0, 0, 0, 0, 0, 0, 0};
    TBeamRec beam{};
    beam.Floor = 1;
    beam.Width = 10500;
    beam.Depth = 24000;
    beam.Z = 160000;  // its top just above the top set along the ridge
    beam.Line = {{0, 500000}, {1000000, 500000}};
    g.M->Beams.Append(beam);
    EXPECT_EQ(+ClassifyRoofLine(Model(), {1000000, 500000}, {0, 500000}, g.South), 9);
    TWallRec wall{};
    wall.WallType = 1;
    wall.FloorLo = 0;
    wall.FloorHi = 1;
    wall.Thickness = 12000;
    wall.Z1 = 0;
    wall.Z2 = 400000;
    wall.P1 = {1000000, 0};
    wall.P2 = {1000000, 500000};
    g.M->Walls.Append(wall);
    EXPECT_EQ(+ClassifyRoofLine(Model(), {1000000, 0}, {1000000, 500000}, g.South), 8);
}

TEST(RoofLines, AddRoofLineMerges) {
    TGable g;
    const int32_t face = g.Face(g.South, 1);
    const Integer eave = AddRoofLine(Model(), {0, 0}, {400000, 0}, 1, face, 0);
    EXPECT_EQ(g.M->RoofLines.Count(), 1);
    // The same line again, reversed and 0.5 mm off: nothing new, the kind follows.
    EXPECT_EQ(AddRoofLine(Model(), {400000, 50}, {0, 0}, 1, face, 1), eave);
    EXPECT_EQ(+g.M->RoofLines[eave].LineKind, 1);
    g.M->RoofLines[eave].LineKind = 0;
    // An overlapping eave extends the existing one.
    EXPECT_EQ(AddRoofLine(Model(), {300000, 0}, {800000, 0}, 1, face, 0), eave);
    EXPECT_EQ(g.M->RoofLines.Count(), 1);
    EXPECT_NEAR(std::max(+g.M->RoofLines[eave].P1.X, +g.M->RoofLines[eave].P2.X), 800000, 1e-6);
    // An overlapping ridge leaves the existing ridge as it was.
    const Integer ridge = AddRoofLine(Model(), {0, 500000}, {600000, 500000}, 1, face, 2);
    EXPECT_EQ(AddRoofLine(Model(), {400000, 500000}, {1000000, 500000}, 1, face, 2), ridge);
    EXPECT_NEAR(std::max(+g.M->RoofLines[ridge].P1.X, +g.M->RoofLines[ridge].P2.X), 600000, 1e-6);
    EXPECT_NEAR(g.M->RoofLines[ridge].Z1, g.HeightAt(face, 0, 5000), 1e-6);
    // Another storey never merges.
    AddRoofLine(Model(), {0, 0}, {400000, 0}, 2, face, 0);
    EXPECT_EQ(g.M->RoofLines.Count(), 3);
}

TEST(RoofLines, VertexClassification) {
    TRoofFixture r;
    auto line = [&](Byte kind, TPoint2D a, TPoint2D b) {
        TRoofLineRec l{};
        l.Floor = 1;
        l.LineKind = kind;
        l.P1 = a;
        l.P2 = b;
        r.M->RoofLines.Append(l);
    };
    const TPoint2D p{500000, 500000};
    line(3, {0, 0}, p);
    line(3, {1000000, 0}, p);
    line(2, p, {500000, 1500000});
    EXPECT_EQ(ClassifyRoofVertex(Model(), 1, p, 0), 1);
    EXPECT_EQ(ClassifyRoofVertex(Model(), 1, p, 1), 100);
    line(3, {0, 0}, p);  // a duplicate hip counts once
    EXPECT_EQ(ClassifyRoofVertex(Model(), 1, p, 1), 100);

    TRoofFixture v;
    auto vline = [&](Byte kind, TPoint2D a, TPoint2D b) {
        TRoofLineRec l{};
        l.Floor = 1;
        l.LineKind = kind;
        l.P1 = a;
        l.P2 = b;
        v.M->RoofLines.Append(l);
    };
    const TPoint2D q{0, 0};
    vline(6, q, {300000, 300000});
    vline(0, q, {500000, 0});
    EXPECT_EQ(ClassifyRoofVertex(Model(), 1, q, 0), 8);
    vline(1, q, {0, 500000});
    EXPECT_EQ(ClassifyRoofVertex(Model(), 1, q, 0), 7);
}

// At a hip vertex of a 4/10 roof: t = 2.8284, sin = 0.27217, cos = 0.96225,
// (10500 - 5250 sin) / cos = 9427.
TEST(RoofLines, StrutHeightAtHipVertex) {
    TRoofFixture r;
    const int32_t south = r.Eave({0, 0}, {1000000, 0}, 0, 400, 1000);
    const int32_t west = r.Eave({0, 1000000}, {0, 0}, 0, 400, 1000);
    r.RoofBody(0, 0);
    r.Faces(south, {{0, 0}, {1000000, 0}, {500000, 500000}}, 0);
    r.Faces(west, {{0, 1000000}, {0, 0}, {500000, 500000}}, 0);
    auto line = [&](Byte kind, TPoint2D a, TPoint2D b) {
        TRoofLineRec l{};
        l.Floor = 1;
        l.LineKind = kind;
        l.P1 = a;
        l.P2 = b;
        r.M->RoofLines.Append(l);
    };
    line(3, {0, 0}, {500000, 500000});
    line(3, {1000000, 0}, {500000, 500000});
    line(3, {0, 1000000}, {500000, 500000});
    Integer keta = 5;
    Double h = 0;
    EXPECT_EQ(ProbeRoofHeightAt(Model(), 1, {500000, 500000}, keta, 4, h), 9427);
    EXPECT_EQ(keta, 0);
    EXPECT_NEAR(h, 200000 - 2625 * 0.4, 1);  // the highest probed face
    // A plain point of a face gives no extra height.
    Double h2 = 0;
    EXPECT_EQ(ProbeRoofHeightAt(Model(), 1, {300000, 100000}, keta, 4, h2), 0);
}

TEST(RoofLines, EaveLineBaseHeight) {
    TRoofFixture r;
    const int32_t k = r.Eave({0, 0}, {1000000, 0}, 0, 400, 1000, 280000);
    EXPECT_EQ(EaveLineBaseHeight(Model(), k), 280000);
    r.M->Keta[k].PosOffset[1] = 1500;   // raised 15 mm
    r.M->Keta[k].PosOffset[0] = 10000;  // shifted 100 mm along the slope
    EXPECT_NEAR(EaveLineBaseHeight(Model(), k), 280000 + 1500 + 4000, 1e-9);
}

// A low wall under the verge: not along it in height, but standing under it.
TEST(RoofLineKinds, WallSideUpgradeAndFaceEdgeKind) {
    TGable g;
    TWallRec wall{};
    wall.WallType = 1;
    wall.FloorLo = wall.FloorHi = 1;
    wall.Thickness = 12000;
    wall.Z2 = 1000;
    wall.P1 = {1000000, -100000};
    wall.P2 = {1000000, 600000};
    std::array<TPoint2D, 5> band{};
    MemberOutline(wall.P1, wall.P2, wall.Thickness, band, 0, 0);
    for (size_t k = 0; k < 5; ++k) wall.Outline.set(k, band[k]);
    g.M->Walls.Append(wall);
    EXPECT_EQ(+ClassifyRoofLine(Model(), {1000000, 0}, {1000000, 500000}, g.South), 1);
    std::vector<TPoint2D> outline;
    bool found = false;
    EXPECT_EQ(+ClassifyRoofLineWithWalls(Model(), {1000000, 0}, {1000000, 500000}, g.South, outline, found, 1000), 8);
    EXPECT_TRUE(found);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_NEAR(Pt_Dist(outline[0].X, outline[0].Y, outline[3].X, outline[3].Y), 14000, 1e-6);
    // The eave keeps its kind; the far verge has no wall.
    EXPECT_EQ(+ClassifyRoofLineWithWalls(Model(), {0, 0}, {1000000, 0}, g.South, outline, found), 0);
    EXPECT_EQ(+ClassifyRoofLineWithWalls(Model(), {0, 500000}, {0, 0}, g.South, outline, found), 1);
    EXPECT_FALSE(found);

    // The face edge over the wall: kind 8 with the wall's width; the eave edge 0 and 105 mm.
    const int32_t face = g.Face(g.South, 1);
    const auto pts = g.Outline(face);
    Integer line = -1;
    Double width = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        const TPoint2D a = pts[k], b = pts[(k + 1) % pts.size()];
        const int32_t end = static_cast<int32_t>(k + 1);
        const Byte kind = FaceEdgeLineKind(Model(), g.South, face, end, line, width);
        if (std::fabs(a.X - 1000000) < 1e-3 && std::fabs(b.X - 1000000) < 1e-3) {
            EXPECT_EQ(+kind, 8);
            EXPECT_NEAR(width, 12000, 1e-6);
        } else if (std::fabs(a.Y - b.Y) < 1e-3 && a.Y < -1000) {
            EXPECT_EQ(+kind, 0);
            EXPECT_EQ(width, 10500);
        }
        EXPECT_EQ(line, 0);
    }
}
