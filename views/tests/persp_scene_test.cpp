// Scene records and the member boxes: corners worked by hand, face order,
// degenerate members, level heights and texts cut on a character boundary.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/exceptions.h"
#include "views/pers/persp_scene.h"

namespace {

void ExpectPoint(const TPoint3S& P, float X, float Y, float Z, float Tol = 1e-3f) {
    EXPECT_NEAR(P.X, X, Tol);
    EXPECT_NEAR(P.Y, Y, Tol);
    EXPECT_NEAR(P.Z, Z, Tol);
}

TEST(PerspScene, FacesAreClosedAndTextsCutOnACharacterBoundary) {
    TSceneFace f;
    TPoint3S tri[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    SetSceneFace(f, 3, tri);
    EXPECT_EQ(f.Count, 3);
    ASSERT_EQ(f.Points.size(), 4u);
    ExpectPoint(f.Points[3], 0, 0, 0);
    std::vector<TPoint3S> many(256);
    EXPECT_THROW(SetSceneFace(f, 1, many), ERangeError);

    EXPECT_EQ(CutSceneText(std::string(60, 'A')), std::string(50, 'A'));
    // 49 single bytes then a two-byte character: the character does not fit.
    std::string t = std::string(49, 'A') + "\x92\xca";  // 通
    EXPECT_EQ(CutSceneText(t), std::string(49, 'A'));
    EXPECT_EQ(CutSceneText(std::string(48, 'A') + "\x92\xca" + "B"), std::string(48, 'A') + "\x92\xca");
}

TEST(PerspScene, LevelHeightsFromTheStoreys) {
    std::array<double, 7> H{0, 50000, 290000, 280000, 0, 0, 0};
    std::array<double, 6> F{0, 0, 300000, 0, 0, 0};
    TSceneLevels L = ComputeSceneLevels(2, H, F);
    const double want[] = {0, 50000, 340000, 620000, 620000, 620000, 620000};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(L.LevelZ[i], want[i]) << i;
    EXPECT_EQ(L.FloorZ[1], 50000);   // F[1] = 0: the storey height
    EXPECT_EQ(L.FloorZ[2], 350000);  // 1FL + F[2]
    EXPECT_EQ(L.FloorZ[3], 630000);  // the roof storey takes H
    TPerspScene s;
    EXPECT_THROW(s.LevelAt(7), ERangeError);
}

TEST(PerspScene, PostBoxCornersAndFaceOrder) {
    TPerspScene s;
    s.Levels.LevelZ[1] = 50000;
    s.Levels.LevelZ[2] = 340000;
    // Turned 90 degrees: along 120 mm runs along plan y.
    s.AddPostBox({0, 0}, 1, 2, 0, 1, 5, 432, 12, 0, 0, 900, 10500, 12000);
    ASSERT_EQ(s.Elems.size(), 1u);
    EXPECT_EQ(s.Elems[0].Flags, 2);  // selected
    ASSERT_EQ(s.Faces.size(), 6u);
    // Face 6 is the bottom (b3, b2, b1, b0); face 5 the top (t0 .. t3).
    const TSceneFace& top = s.Faces[4];
    const float cx[] = {52.5f, 52.5f, -52.5f, -52.5f}, cz[] = {-60, 60, 60, -60};
    for (int i = 0; i < 4; ++i) ExpectPoint(top.Points[i], cx[i], 3400, cz[i]);
    const TSceneFace& bottom = s.Faces[5];
    for (int i = 0; i < 4; ++i) ExpectPoint(bottom.Points[i], cx[3 - i], 500, cz[3 - i]);
    // (b1, t1, t0, b0) first.
    ExpectPoint(s.Faces[0].Points[0], 52.5f, 500, 60);
    ExpectPoint(s.Faces[0].Points[1], 52.5f, 3400, 60);
    ExpectPoint(s.Faces[0].Points[2], 52.5f, 3400, -60);
    for (const auto& f : s.Faces) EXPECT_EQ(f.Elem, 1);

    // Unturned at (1000 mm, 2000 mm).
    TPerspScene u;
    u.AddPostBox({100000, 200000}, 0, 0, 0, 0, 1, 432, 12, 0, 0, 0, 10500, 10500);
    const float ux[] = {947.5f, 1052.5f, 1052.5f, 947.5f}, uz[] = {1947.5f, 1947.5f, 2052.5f, 2052.5f};
    for (int i = 0; i < 4; ++i) ExpectPoint(u.Faces[4].Points[i], ux[i], 0, uz[i]);
}

TEST(PerspScene, BeamDepthOnItsSlope) {
    const struct {
        double StartH, EndH, Depth, WantT;
    } cases[] = {
        {0, 0, 24000, 240},                            // level: exactly the depth
        {0, 100000, 1000, 1000 * std::sqrt(2.0) / 100},  // 1:1 over 1000 mm
    };
    for (const auto& c : cases) {
        TPerspScene s;
        s.AddBeamBox({0, 0}, {100000, 0}, 0, 0, 0, 1, 444, 20, c.StartH, c.EndH, c.Depth, 10500);
        ASSERT_EQ(s.Faces.size(), 6u);
        const TSceneFace& right = s.Faces[0];  // b0, b1, t1, t0
        EXPECT_NEAR(right.Points[3].Y - right.Points[0].Y, c.WantT, 1e-3);
        ExpectPoint(right.Points[0], 0, float(-c.WantT), -52.5f);
    }
    // Ends together at one height: an element without faces.
    TPerspScene d;
    d.AddBeamBox({0, 0}, {50, 0}, 0, 0, 0, 1, 444, 20, 0, 5, 1000, 1000);
    EXPECT_EQ(d.Elems.size(), 1u);
    EXPECT_TRUE(d.Faces.empty());
    d.AddWallBox({0, 0}, {0, 0}, 0, 0, 0, 2, 449, 30, 0, 0, 0, 12000);
    EXPECT_EQ(d.Elems.size(), 2u);
    EXPECT_TRUE(d.Faces.empty());
}

TEST(PerspScene, BracesAndGableWalls) {
    // 45 degrees: 1000 mm run and rise, depth 90 mm: both offsets 45 x sqrt 2.
    TPerspScene s;
    s.AddBraceBox({0, 0}, {100000, 0}, 50, 4, 3, 463, 0, 100000, 9000, 4500);
    ASSERT_EQ(s.Faces.size(), 8u);
    EXPECT_EQ(s.Elems[0].Flags, 4);  // kept as given
    const TSceneFace& right = s.Faces[0];
    EXPECT_EQ(right.Count, 6);
    ExpectPoint(right.Points[1], float(45 * std::sqrt(2.0)), 0, 0);            // R1 = Q1 + e
    ExpectPoint(right.Points[2], 1000, float(1000 - 45 * std::sqrt(2.0)), 0);  // R2
    ExpectPoint(s.Faces[1].Points[0], 0, 0, 45);                              // L0 = R0 + width to the left
    // No run or no rise: an element without faces.
    TPerspScene flat;
    flat.AddBraceBox({0, 0}, {100000, 0}, 50, 0, 3, 463, 0, 0, 9000, 4500);
    flat.AddBraceBox({0, 0}, {0, 0}, 50, 0, 4, 463, 0, 100000, 9000, 4500);
    EXPECT_EQ(flat.Elems.size(), 2u);
    EXPECT_TRUE(flat.Faces.empty());

    TPerspScene g;
    g.Levels.LevelZ[2] = 340000;
    g.AddGableWall({0, 0}, {100000, 0}, 0, 0, 0, 1, 454, 30, 2, 0, 150000, 0, 12000);
    ASSERT_EQ(g.Faces.size(), 6u);
    const TSceneFace& top = g.Faces[2];  // t0, t1, t2, t3
    EXPECT_NEAR(top.Points[0].Y, 3400, 1e-3);
    EXPECT_NEAR(top.Points[1].Y, 4900, 1e-3);
}

TEST(PerspScene, AxisStripsAndTheirLabelPlates) {
    const struct {
        uint8_t Mode;
        size_t Plates;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 0}};
    for (const auto& c : cases) {
        TPerspScene s;
        s.AddAxisStrip({0, 0}, {100000, 0}, 0, 0, c.Mode, "X1", 1, 430, 3, 0, 50000, 2000);
        EXPECT_EQ(s.Elems.size(), 2u);
        EXPECT_EQ(s.Faces.size(), 1u);
        ASSERT_EQ(s.Lines.size(), c.Plates) << int(c.Mode);
        for (const auto& l : s.Lines) {
            EXPECT_EQ(l.Elem, 2);
            EXPECT_EQ(l.Text, "X1");
        }
        if (c.Mode == 0) {
            // A 500 mm square beyond P1, centred on the axis.
            ExpectPoint(s.Lines[0].TextPos, -250, 0, 0);
            ExpectPoint(s.Lines[0].Points[0], -500, 0, 250);
        }
    }
}

}  // namespace
