// The whole scene build over small fixtures: grid axes and their label
// plates, gable walls, braces, openings, the reservation and its roof caps,
// and a build that stops on a range error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_build.h"
#include "views/pers/persp_scene.h"

namespace {

class PerspSceneBuildTest : public ::testing::Test {
protected:
    PerspSceneBuildTest() {
        // Two storeys: sill top 500 mm, second beam top 3400, roof beams 6200.
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 2;
        OpenBuildInfo().BL = {0, 50000, 290000, 280000, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 290000, 0, 0, 0};
        DeriveBuildingLevels(Model());
        o.Visible.fill(true);
        o.ReadNotation = false;
    }
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedModel M;
    TPerspBuildOptions o;
    TPerspScene s;

    size_t KindCount(uint16_t Kind) const {
        return size_t(std::count_if(s.Elems.begin(), s.Elems.end(), [&](const TSceneElem& e) { return e.Kind == Kind; }));
    }
    // Height range (mm) of the faces of elements of Kind.
    std::pair<float, float> Heights(uint16_t Kind, float AtX = NAN) const {
        float lo = 1e30f, hi = -1e30f;
        for (const TSceneFace& f : s.Faces) {
            if (s.Elems[size_t(f.Elem) - 1].Kind != Kind) continue;
            for (const TPoint3S& p : f.Points)
                if (std::isnan(AtX) || std::fabs(p.X - AtX) < 1) lo = std::min(lo, p.Y), hi = std::max(hi, p.Y);
        }
        return {lo, hi};
    }
};

TEST_F(PerspSceneBuildTest, AxisLabelsByTheNotationOfEachDirection) {
    for (double x : {0.0, 91000.0}) {
        TAxisPosRec a{};
        a.Coord = x;
        a.Label.set("X1");
        M->AxisPosX.Append(a);
    }
    TAxisPosRec y{};
    y.Label.set("Y1");
    M->AxisPosY.Append(y);
    TAxisPosRec hidden{};
    hidden.NoNaming = 1;
    M->AxisPosY.Append(hidden);
    struct {
        uint8_t X, Y;
        size_t Lines;
    } cases[] = {{1, 2, 2 + 2}, {0, 3, 2}, {2, 2, 4 + 2}, {3, 3, 0}};
    for (const auto& c : cases) {
        o.XNotation = c.X, o.YNotation = c.Y;
        BuildPerspScene(s, *M, o);
        EXPECT_EQ(s.Lines.size(), c.Lines) << +c.X << " " << +c.Y;
        EXPECT_EQ(KindCount(430), 6u);  // strip and plate element of three shown axes
        EXPECT_EQ(s.Faces.size(), 3u);
    }
    // Axes off: nothing of them, the reservation stays.
    o.Visible[430] = false;
    BuildPerspScene(s, *M, o);
    EXPECT_TRUE(s.Elems.empty());
    EXPECT_EQ(PerspReservation(*M, o).Lines, 8);
}

TEST_F(PerspSceneBuildTest, GableWallTakesItsTopLineAndSwapsAReversedOne) {
    TWallRec w{};
    w.ID = 7, w.WallType = 5, w.FloorLo = 2, w.FloorHi = 3, w.Thickness = 12000, w.P2 = {364000, 0};
    M->Walls.Append(w);
    THagaraRec top{};
    top.WallID = 7, top.FrameKind = 6, top.FloorLo = 3, top.FloorHi = 3;
    top.Z1 = 150000, top.Z2 = 0;  // 1500 mm above the roof beams at P1
    top.P1 = {0, 0}, top.P2 = {364000, 0};
    const int32_t h = M->Hagara.Append(top);
    BuildPerspScene(s, *M, o);
    ASSERT_EQ(KindCount(454), 1u);
    EXPECT_FLOAT_EQ(Heights(454, 0).second, 6200 + 1500);
    EXPECT_FLOAT_EQ(Heights(454, 3640).second, 6200);
    EXPECT_FLOAT_EQ(Heights(454).first, 3400);
    // The top line drawn from the far end: its first height goes there.
    std::swap(M->Hagara[h].P1, M->Hagara[h].P2);
    BuildPerspScene(s, *M, o);
    EXPECT_FLOAT_EQ(Heights(454, 0).second, 6200);
    EXPECT_FLOAT_EQ(Heights(454, 3640).second, 6200 + 1500);
    // Without its top line a gable wall is not shown.
    M->Hagara[h].WallID = 8;
    BuildPerspScene(s, *M, o);
    EXPECT_EQ(KindCount(454), 0u);
}

TEST_F(PerspSceneBuildTest, WallFramingByItsTypeByte) {
    struct {
        int Type, Orientation;
        uint16_t Kind;
        uint8_t Color;
        bool Beam;
    } cases[] = {{7, 0, 463, 112, false}, {10, 0, 465, 121, false}, {11, 1, 466, 122, true},
                 {11, 0, 466, 122, false}, {12, 0, 470, 111, false}, {14, 0, 470, 111, true},
                 {17, 0, 477, 99, false},  {19, 0, 468, 109, true},  {13, 0, 0, 0, false}};
    for (const auto& c : cases) {
        const TPerspFramingKind k = PerspFramingKind(c.Type, c.Orientation);
        EXPECT_EQ(k.Kind, c.Kind) << c.Type;
        EXPECT_EQ(k.ColorNo, c.Color) << c.Type;
        EXPECT_EQ(k.Beam, c.Beam) << c.Type;
    }
}

TEST_F(PerspSceneBuildTest, BraceStandsOnItsRightFaceBetweenTheLevels) {
    THagaraRec b{};
    b.FrameKind = 7, b.FloorLo = 1, b.FloorHi = 2, b.Width = 4500, b.Depth = 9000;
    b.P1 = {0, 0}, b.P2 = {91000, 0};
    M->Hagara.Append(b);
    BuildPerspScene(s, *M, o);
    ASSERT_EQ(s.Elems.size(), 1u);
    EXPECT_EQ(s.Elems[0].Kind, 463);
    EXPECT_EQ(s.Elems[0].ColorNo, 112);
    EXPECT_EQ(s.Faces.size(), 8u);
    // Half the 45 mm width to the right of P1 -> P2 (towards -y), the rest to the left.
    float zlo = 1e30f, zhi = -1e30f;
    for (const TSceneFace& f : s.Faces)
        for (const TPoint3S& p : f.Points) zlo = std::min(zlo, p.Z), zhi = std::max(zhi, p.Z);
    EXPECT_FLOAT_EQ(zlo, -22.5f);
    EXPECT_FLOAT_EQ(zhi, 22.5f);
    EXPECT_FLOAT_EQ(Heights(463).first, 500);
    EXPECT_FLOAT_EQ(Heights(463).second, 3400);
}

TEST_F(PerspSceneBuildTest, OpeningTakesTheThicknessOfItsWall) {
    TWallRec w{};
    w.ID = 3, w.WallType = 0, w.FloorLo = 1, w.FloorHi = 2, w.Thickness = 12000, w.P2 = {364000, 0};
    M->Walls.Append(w);
    TOpeningRec op{};
    op.WallID = 3, op.Level = 1, op.Z = 200000, op.Height = 180000, op.Width = 160000;
    op.P1 = {0, 0}, op.P2 = {160000, 0};
    M->Openings.Append(op);
    o.Visible[449] = false;  // the wall itself out of the way
    BuildPerspScene(s, *M, o);
    ASSERT_EQ(KindCount(471), 4u);
    float across = 0;
    for (const TSceneFace& f : s.Faces)
        for (const TPoint3S& p : f.Points) across = std::max(across, std::fabs(p.Z));
    EXPECT_FLOAT_EQ(across, 90);  // 60 + 30 proud of the wall face
    EXPECT_FLOAT_EQ(Heights(471).first, 500 + 200);
    // The opening's storey button up: nothing.
    o.FloorShown = [](int Floor) { return Floor != 1; };
    BuildPerspScene(s, *M, o);
    EXPECT_EQ(KindCount(471), 0u);
}

TEST_F(PerspSceneBuildTest, ReservationHoldsEveryBuiltElementAndOneCapPerRoofFace) {
    // One roof face of two records: the old count / 3 gave no cap element.
    auto face = [&](uint8_t Layer) {
        TRoofFaceRec r{};
        r.Floor = 3, r.Layer = Layer, r.FaceNo = 1, r.PlaneC = 1, r.PointCount = 4;
        const TPoint2D pts[] = {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};
        for (size_t k = 0; k < 4; ++k) r.Outline.set(k, pts[k]);
        M->RoofFaces.Append(r);
    };
    face(1);
    face(2);
    TColmRec c{};
    c.FloorLo = 1, c.FloorHi = 2, c.Width = c.Depth = 10500;
    M->Columns.Append(c);
    THagaraRec b{};
    b.FrameKind = 7, b.FloorLo = 1, b.FloorHi = 2, b.Width = 4500, b.Depth = 9000, b.P2 = {91000, 0};
    M->Hagara.Append(b);
    const TPerspReservation r = PerspReservation(*M, o);
    EXPECT_EQ(r.Elems, 1 + 4 + 1 + 1);  // roof cap and sides, column, brace
    EXPECT_EQ(r.Faces, 6 + 6 + 8);
    BuildPerspScene(s, *M, o);
    EXPECT_EQ(KindCount(493), 5u);
    EXPECT_LE(int64_t(s.Elems.size()), r.Elems);
    EXPECT_LE(int64_t(s.Faces.size()), r.Faces);
    EXPECT_GE(int64_t(s.Elems.capacity()), r.Elems);
}

TEST_F(PerspSceneBuildTest, ALevelAboveSixStopsTheBuild) {
    TColmRec c{};
    c.FloorLo = 1, c.FloorHi = 7, c.Width = c.Depth = 10500;
    M->Columns.Append(c);
    EXPECT_THROW(BuildPerspScene(s, *M, o), ERangeError);
}

}  // namespace
