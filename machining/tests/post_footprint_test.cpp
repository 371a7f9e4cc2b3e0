// The post head cuts of the full build on drawn posts: the footprint the
// roof faces, rafters and hips are tested against is the one the plan
// draws. Plan y runs north, x east. The posts stand at (1,820, 1,820) mm,
// from storey 1 to storey 2, whose level is 3,300 mm: their tops are at
// 3,300 mm. The roof pitch is 5 in 10 (5寸), held by its eave line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "core/settings/roof_settings.h"
#include "machining/kako_build.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"

namespace {

using namespace machining_fixture;

class PostFootprint : public ::testing::Test {
protected:
    void SetUp() override { Roof(); }
    // The levels, the roof body and its eave line in the current model.
    void Roof() {
        Levels(Model());
        TRoofBodyRec body{};
        body.Floor = 2;
        body.ID = 1;
        body.SlopeNum = 500;
        body.SlopeDen = 1000;
        Model().RoofBodies.Append(body);
        TKetaRec k{};
        k.Floor = 2;
        k.RoofBodyID = 1;
        k.ID = 9;
        k.SlopeNum = 500;
        k.SlopeDen = 1000;
        k.P1 = {0, 0}, k.P2 = {364000, 0};
        AddKeta(Model(), k, "桁");
    }
    // A roof face over the whole plan, z = y / 2 + Lift mm on storey 0,
    // the bounding planes 200 mm above and 100 mm below right after it.
    void PlaneFaces(double Lift) {
        for (const auto& [layer, d] : {std::pair{Byte(0), -Lift}, std::pair{Byte(1), -Lift - 200},
                                      std::pair{Byte(1), -Lift + 100}}) {
            TRoofFaceRec f{};
            f.Layer = layer;
            f.RoofBodyID = 1;
            f.KetaID = 9;
            f.FaceNo = 1;
            f.PlaneB = -0.5;
            f.PlaneC = 1;
            f.PlaneD = d;
            AddRoofFace(Model(), f, std::array<TPoint2D, 4>{{{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}}});
        }
    }
    // The face the rafters lie in (its plane is not read for them).
    void RafterFace() {
        TRoofFaceRec f{};
        f.Floor = 2;
        f.Layer = 0;
        f.RoofBodyID = 1;
        f.KetaID = 9;
        f.FaceNo = 1;
        AddRoofFace(Model(), f, std::array<TPoint2D, 4>{{{0, 0}, {364000, 0}, {364000, 364000}, {0, 364000}}});
    }
    void Outline(TRosuExtRec& Ext, Integer Id, TPoint2D S, TPoint2D E, double W) {
        const double a = std::atan2(E.Y - S.Y, E.X - S.X), h = W / 2;
        const TPoint2D n{-std::sin(a) * h, std::cos(a) * h};
        const std::array<TPoint2D, 7> p{S, TPoint2D{S.X - n.X, S.Y - n.Y}, TPoint2D{E.X - n.X, E.Y - n.Y}, E,
                                        TPoint2D{E.X + n.X, E.Y + n.Y}, TPoint2D{S.X + n.X, S.Y + n.Y}, S};
        Ext.OwnerID = Id;
        Ext.PointCount = 6;  // the last point closes the ring
        for (size_t i = 0; i < p.size(); ++i) Ext.Outline.set(i, p[i]);
    }
    // A 45 x 45 rafter on storey 2 from A (ZA over the level) to B (ZB).
    void Rafter(TPoint2D A, double ZA, TPoint2D B, double ZB) {
        TTaruRec t{};
        t.Kind = kKindTaru;
        t.Floor = 2;
        t.FaceNo = 1;
        t.Width = t.Depth = 4500;
        t.Z1 = ZA, t.Z2 = ZB;
        t.P1 = A, t.P2 = B;
        const int32_t i = AddTaru(Model(), t, false, false);
        Outline(Model().Taru.Par(i), Model().Taru[i].ID, A, B, 4500);
    }
    // A hip 30 mm wide and 100 mm deep on storey 2.
    void Hip(TPoint2D A, double ZA, TPoint2D B, double ZB) {
        TRosuRec r{};
        r.Kind = kKindSumigi;
        r.Floor = 2;
        r.Width = 3000, r.Depth = 10000;
        r.Z1 = ZA, r.Z2 = ZB;
        r.P1 = A, r.P2 = B, r.Q1 = A, r.Q2 = B;
        const int32_t i = AddRosu(Model(), r, false);
        Outline(Model().Rosu.Par(i), Model().Rosu[i].ID, A, B, 3000);
    }
    // A post of Width x Depth mm turned Angle tenths of a degree, head cut on.
    void Build(double Width, double Depth, double Angle) {
        TColmRec c = ColumnRec({182000, 182000}, 1);
        c.Width = Width;
        c.Depth = Depth;
        c.Angle = Angle;
        c.HeadFlag = 1;
        const int32_t i = AddColm(Model(), c, false);
        ASSERT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseColumn, i), *kako), 0);
        ASSERT_NEAR(V(kako->EndTop), 330000, 1e-6);
    }

    TScopedModel model;
    TScopedGlobal<TClear> clear{gRoofClearance};
    TPrivateFolder folder{"nuperaku-footprint-"};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    std::unique_ptr<TKakoData> kako = std::make_unique<TKakoData>();
};

// A rafter over the middle of a 105 x 105 post, its underside 20 mm above
// the post top there. Its vertical depth is 45 / 10 x sqrt(5^2 + 10^2) =
// 50.31 mm, so its centre line stands 20 + 50.31 mm over the level at the
// post's middle and rises 1 in 2 along it. The side it runs across on its
// way down is 52.5 mm from the middle, where the underside is 26.25 mm
// lower: 6.25 mm under the top. The cut is 6.25 mm deep over 6.25 / 5 x 10
// = 12.50 mm of run at 5 in 10 (500), and the rafter crosses the side at
// its middle, 52.5 mm from the side's first corner.
//   - Rising northwards it runs down to the south: side 1, from the
//     south-west corner.
//   - Rising eastwards it runs down to the west: side 4, from the
//     north-west corner.
TEST_F(PostFootprint, RafterCutIsTakenOnTheSideTheRafterCrosses) {
    const double t = 4500.0 / 10 * std::sqrt(5.0 * 5 + 10 * 10);
    const double mid = 2000 + t;  // over the level at the post's middle
    const struct {
        const char* Name;
        TPoint2D A, B;
        int Side;
    } cases[] = {{"north-south", {182000, 170000}, {182000, 364000}, 1},
                 {"east-west", {170000, 182000}, {364000, 182000}, 4}};
    for (const auto& c : cases) {
        TScopedModel fresh;
        Roof();
        gRoofClearance.RoofSpec = 0;
        RafterFace();
        const double run = (c.B.X - c.A.X) + (c.B.Y - c.A.Y);
        Rafter(c.A, mid - 12000 / 2.0, c.B, mid - 12000 / 2.0 + run / 2);
        Build(10500, 10500, 0);
        const TPostTopCutGroup& g = kako->PostTopCut;
        for (int e = 1; e <= 8; ++e) EXPECT_EQ(g.TopCutOn[e], e == c.Side ? 255 : 0) << c.Name << " " << e;
        EXPECT_NEAR(g.TopCutRise[c.Side], 625, 1e-6) << c.Name;
        EXPECT_NEAR(g.TopCutRun[c.Side], 1250, 1e-6) << c.Name;
        EXPECT_NEAR(g.TopCutPitch[c.Side], 500, 1e-6) << c.Name;
        ASSERT_EQ(g.TopCutCross[c.Side].Count, 1) << c.Name;
        EXPECT_NEAR(g.TopCutCross[c.Side].Dist.get(0), 5250, 1e-6) << c.Name;
    }
}

// A 105 x 210 post, 210 mm along y, under the face z = y / 2 + 2,300 mm.
// Its south face lies at y = 1,820 - 105 = 1,715 mm, where the face stands
// at 857.5 + 2,300 = 3,157.5 mm: cut 3,300 - 3,157.5 = 142.50 mm deep over
// 142.5 / 5 x 10 = 285 mm of run. Checked at the bounds: the plane above
// is at 3,357.5 mm there (not below the top), the one below at 3,057.5 mm.
TEST_F(PostFootprint, LongPostIsCutOnItsSouthFaceWhereThePlanDrawsIt) {
    gRoofClearance.RoofSpec = 2;
    PlaneFaces(2300);
    Build(10500, 21000, 0);
    const TPostTopCutGroup& g = kako->PostTopCut;
    for (int e = 1; e <= 8; ++e) EXPECT_EQ(g.TopCutOn[e], e == 1 ? 255 : 0) << e;
    EXPECT_NEAR(g.TopCutRise[1], 14250, 1e-6);
    EXPECT_NEAR(g.TopCutRun[1], 28500, 1e-6);
    EXPECT_NEAR(g.TopCutPitch[1], 500, 1e-6);
}

// A 105 x 105 post turned 30 degrees. Its plan corners, from the middle
// (cos 30 = 0.866025, sin 30 = 0.5, half side 52.5 mm):
//   1 (-52.5, -52.5) turned: (-19.216, -71.716)
//   2 ( 52.5, -52.5) turned: ( 71.716, -19.216)
//   3 ( 52.5,  52.5) turned: ( 19.216,  71.716)
//   4 (-52.5,  52.5) turned: (-71.716,  19.216)
// Over each in turn a hip runs outwards along the line from the middle
// through the corner, from 10 mm inside it for 300 mm, rising 150 mm
// (100 mm to 250 mm over the level): only that corner lies in its 30 mm
// width (the others are 74.2 mm off its line, the middle behind its start).
// Over the corner its line stands at 3,300 + 100 + 5 = 3,405 mm; it rises
// 5 in 10, so its underside is 100 / 10 x sqrt(25 + 100) = 111.80 mm lower,
// at 3,293.20 mm: the corner is cut 6.80 mm deep.
TEST_F(PostFootprint, TurnedPostsCornersAreItsPlanCorners) {
    const TPoint2D corners[4] = {{-19.216, -71.716}, {71.716, -19.216}, {19.216, 71.716}, {-71.716, 19.216}};
    for (int j = 1; j <= 4; ++j) {
        TScopedModel fresh;
        Roof();
        gRoofClearance.RoofSpec = 0;
        const TPoint2D c = corners[j - 1];
        const double r = std::hypot(c.X, c.Y), ux = c.X / r, uy = c.Y / r;
        auto at = [&](double Mm) { return TPoint2D{182000 + ux * Mm * 100, 182000 + uy * Mm * 100}; };
        Hip(at(r - 10), 10000, at(r + 290), 25000);
        Build(10500, 10500, 300);
        const TPostTopCutGroup& g = kako->PostTopCut;
        for (int e = 5; e <= 8; ++e) EXPECT_EQ(g.TopCutOn[e], e == 4 + j ? 255 : 0) << j << " " << e;
        EXPECT_EQ(g.TopCutKind[4 + j], kTopCutHip) << j;
        EXPECT_NEAR(g.TopCutRise[4 + j], 330000 - (340500 - 1000 * std::sqrt(125.0)), 0.1) << j;  // corners to 0.001 mm
    }
}

}  // namespace
