// Slabs and opening frames of the perspective scene: element and face counts,
// heights and thicknesses worked by hand.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "views/pers/persp_scene.h"

namespace {

// Folds over the points of every face in the scene, in millimetres. A scene without faces gives
// back the start value 1e30, so a slab that built nothing fails a height check instead of passing
// it.
float MinHeight(const TPerspScene& S) {
    float h = 1e30f;
    for (const TSceneFace& f : S.Faces)
        for (const TPoint3S& p : f.Points) h = std::min(h, p.Y);
    return h;
}
float MaxHeight(const TPerspScene& S) {
    float h = -1e30f;
    for (const TSceneFace& f : S.Faces)
        for (const TPoint3S& p : f.Points) h = std::max(h, p.Y);
    return h;
}

// Levels 0 and 1 stay at zero and 2 to 6 share the given height. Level is in hundredths of a
// millimetre while face points are in millimetres: 290000 puts level 2 at 2900.
TPerspScene SceneWithLevel(double Level) {
    TPerspScene s;
    s.Levels.LevelZ = {0, 0, Level, Level, Level, Level, Level};
    return s;
}

TEST(PerspSlabs, RoofFaceSidesOnlyWhenBothSurfacesHaveAsManyCorners) {
    // Records are appended through m and read back by index through Model(), so m has to live as
    // long as the scene is being built.
    TScopedModel m;
    auto face = [&](uint8_t Layer, std::vector<TPoint2D> Pts) {
        TRoofFaceRec r{};
        r.Floor = 2;
        r.Layer = Layer;
        r.FaceNo = 1;
        // C is the divisor, so it cannot stay at the zero that r{} leaves; with A, B and D zero
        // every corner lies at height 0 of its plane.
        r.PlaneC = 1;  // a flat plane at height 0: y = -(A x + B z + D) / C
        r.PointCount = static_cast<Integer>(Pts.size());
        for (size_t k = 0; k < Pts.size(); ++k) r.Outline.set(k, Pts[k]);
        return m->RoofFaces.Append(r);
    };
    const int32_t up = face(1, {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
    const int32_t four = face(2, {{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}});
    const int32_t five = face(2, {{0, 0}, {100000, 0}, {100000, 50000}, {50000, 60000}, {0, 50000}});
    TPerspScene s = SceneWithLevel(290000);
    s.AddRoofFaceSlab(Model(), up, four);
    // Four corners on both surfaces: one element for the two caps and one for each of four sides,
    // hence 5 elements and 2 + 4 faces.
    EXPECT_EQ(s.Elems.size(), 5u);
    EXPECT_EQ(s.Faces.size(), 6u);
    EXPECT_EQ(s.Elems[0].Kind, 493);
    EXPECT_EQ(s.Elems[0].ColorNo, 142);
    TPerspScene t = SceneWithLevel(290000);
    t.AddRoofFaceSlab(Model(), up, five);
    // Four corners against five cannot be paired into sides, so just the cap element with its two
    // faces remains.
    EXPECT_EQ(t.Elems.size(), 1u);
    EXPECT_EQ(t.Faces.size(), 2u);
}

TEST(PerspSlabs, BraceSlabLiesHalfItsDepthAboveAndBelowItsCentre) {
    TScopedModel m;
    THiuchiRec r{};
    r.Floor = 2;
    r.Width = 9000;
    r.Depth2 = 9000;
    r.Drop = 0;
    r.JointNo1 = r.JointNo2 = -1;
    r.Line = {{46000, 6000}, {6000, 46000}};
    const int32_t b = m->Hiuchi.Append(r);
    TPerspScene s = SceneWithLevel(290000);
    s.AddHiuchiSlab(Model(), b);
    ASSERT_EQ(s.Elems.size(), 1u);
    EXPECT_EQ(s.Elems[0].Kind, 504);
    // The centre lies at level 2, 2900 mm, as Drop is 0. Half of the 90 mm depth is 45, giving
    // 2945 above and 2855 below.
    EXPECT_FLOAT_EQ(MaxHeight(s), 2945);
    EXPECT_FLOAT_EQ(MinHeight(s), 2855);
    // n sides and two caps.
    EXPECT_EQ(s.Faces.size(), static_cast<size_t>(s.Faces.back().Count) + 2);
}

// The 184 mm are measured along the normal, so the vertical extent is 184 / Nz: 184 for an upright
// normal, about 260.2 at 45 degrees. All ring points share height 0, which leaves the thickness as
// the whole height range.
TEST(PerspSlabs, KerabaRegionIsThickAlongItsNormal) {
    struct TCase {
        double Nx, Nz;
        double Thickness;  // vertical, mm
    };
    const double r2 = std::sqrt(2.0) / 2;
    for (const TCase c : {TCase{0, 1, 184}, TCase{r2, r2, 184 * std::sqrt(2.0)}}) {
        TScopedModel m;
        TKerabaAreaRec k{};
        k.Floor = 1;
        k.PointCount = 4;
        const TPoint3D pts[] = {{0, 0, 0}, {100000, 0, 0}, {100000, 50000, 0}, {0, 50000, 0}, {0, 0, 0}};
        // Five points are stored for a PointCount of 4, because the last repeats the first to
        // close the ring.
        for (size_t i = 0; i < 5; ++i) k.Points.set(i, pts[i]);
        k.Plane.set(0, c.Nx);
        k.Plane.set(2, c.Nz);
        const int32_t i = m->KerabaAreas.Append(k);
        TPerspScene s = SceneWithLevel(0);
        s.AddKerabaAreaSlab(Model(), i);
        EXPECT_EQ(s.Elems.size(), 5u);
        EXPECT_NEAR(MaxHeight(s) - MinHeight(s), c.Thickness, 0.01);
    }
}

TEST(PerspSlabs, SoffitRingOfFivePointsGivesSixFaces) {
    TPerspScene s;
    const std::vector<TPoint3D> ring = {{0, 0, 250000}, {100000, 0, 250000}, {100000, 50000, 250000},
                                        {0, 50000, 250000}, {0, 0, 250000}};
    s.AddSoffitPartSlab(0, ring, 1024);
    EXPECT_EQ(s.Elems.size(), 1u);
    EXPECT_EQ(s.Elems[0].Kind, 123);
    // The repeated fifth point adds no side: four sides and two caps.
    EXPECT_EQ(s.Faces.size(), 6u);
    // The ring lies at 2500 mm, so the underside is 100 mm below it.
    EXPECT_FLOAT_EQ(MinHeight(s), 2400);
}

TEST(PerspOpeningFrame, FourElementsAndTheBottomFromTheHead) {
    struct TCase {
        uint8_t Shape, HeightRef;
        // In hundredths of a millimetre, so 150000 is 1500 mm. Of the two shapes given it, just
        // shape 2 gains faces, 26 against 22, and the bottom stays at 200.
        double SideHeight;
        size_t Faces;
        float Bottom;  // mm
    };
    const TCase cases[] = {
        {0, 0, 0, 22, 200},     // head 2000 less the height 1800
        {0, 1, 0, 22, 2000},    // the head value is the bottom
        {2, 0, 150000, 26, 200},
        {1, 0, 150000, 22, 200},
    };
    for (const TCase& c : cases) {
        TPerspScene s = SceneWithLevel(0);
        s.AddOpeningFrame({0, 0}, {160000, 0}, c.Shape, 0, 0, 1, 471, 83, 1, c.HeightRef, 0, 200000, 12000,
                          c.SideHeight, 180000, 160000);
        // The unary plus promotes the uint8_t, which would otherwise print as a character in the
        // failure text.
        EXPECT_EQ(s.Elems.size(), 4u) << +c.Shape;
        EXPECT_EQ(s.Faces.size(), c.Faces) << +c.Shape;
        EXPECT_FLOAT_EQ(MinHeight(s), c.Bottom) << +c.Shape;
        // The frame stands 30 mm proud of a 120 mm wall on both sides.
        float across = 0;
        // The opening runs along plan x at y = 0, so |Z| is the distance from the wall's centre
        // line: 60 for half the wall plus 30.
        for (const TSceneFace& f : s.Faces)
            for (const TPoint3S& p : f.Points) across = std::max(across, std::fabs(p.Z));
        EXPECT_FLOAT_EQ(across, 90);
    }
}

}  // namespace
