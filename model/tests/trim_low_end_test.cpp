/*
 * Checks how TrimLowEndToHeight shifts a member's lower end along its plan line until the roof
 * above it reaches a target height. A helper fills the scoped model with one sloping face, and a
 * table of members is run against it, each in a fresh model. Lengths and heights are in hundredths
 * of a millimetre. The last test runs with level heights but no roof.
 */
#include <gtest/gtest.h>

#include "model/generation/joist_placement.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// A roof on level 3 (5800 mm) rising 1 in 2 from its eave line y = 0: at a
// plan point (x, y) its underside stands at 580000 + y / 2.
void RoofRisingOneInTwo(BuildingModel& m) {
    m.LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TKetaRec& k = m.Keta[m.Keta.Append()];
    k.ID = 3;
    k.Floor = 3;
    k.Height = 0;
    // 50000 / 100000 is the same 1 in 2 as PlaneB = -0.5 below; change the two together.
    k.SlopeNum = 50000;
    k.SlopeDen = 100000;
    k.P1 = {0, 0};
    k.P2 = {364000, 0};
    const int32_t fi = m.RoofFaces.Append();
    // This is a copy, unlike the reference k above, so the face takes effect only when written
    // back at the end.
    TRoofFaceRec f = m.RoofFaces[fi];
    f.Layer = 2;
    f.Floor = 3;
    f.KetaID = 3;
    f.PlaneA = 0;  // -0.5 y + z = 0 in millimetres
    f.PlaneB = -0.5;
    f.PlaneC = 1;
    f.PlaneD = 0;
    const TPoint2D ring[] = {{-50000, -50000}, {400000, -50000}, {400000, 250000}, {-50000, 250000}, {-50000, -50000}};
    // Four corners, though five points are stored: the last repeats the first to close the ring.
    f.PointCount = 4;
    for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
    m.RoofFaces[fi] = f;
}

}  // namespace

TEST(TrimLowEndToHeight, LowerEndMovesToTheTargetHeight) {
    // Along x = 0 the member rises 91000 over 182000; reaching 620000 takes a
    // rise of 40000, i.e. 80000 along the member from its low end.
    const struct {
        const char* what;
        TPoint2D p1, p2;
        Double target;
        // The 625000 row: (625000 - 580000) * 2 gives y = 90000, wherever the low end started.
        TPoint2D want1, want2;
    } cases[] = {
        {"low first point moves up the slope", {0, 0}, {0, 182000}, 620000, {0, 80000}, {0, 182000}},
        {"low second point moves up the slope", {0, 182000}, {0, 0}, 620000, {0, 182000}, {0, 80000}},
        {"low end already at the target stays", {0, 0}, {0, 182000}, 580000, {0, 0}, {0, 182000}},
        {"shorter member from 590000", {0, 20000}, {0, 182000}, 625000, {0, 90000}, {0, 182000}},
        {"level member: both points stay", {0, 100000}, {300000, 100000}, 620000, {0, 100000}, {300000, 100000}},
        {"no roof face above the target: nothing changes", {0, 0}, {0, 182000}, 630000, {0, 0}, {0, 182000}},
    };
    for (const auto& c : cases) {
        TScopedModel m;
        RoofRisingOneInTwo(*m);
        // The call moves its points in place, so it gets copies and the row keeps its inputs.
        TPoint2D a = c.p1, b = c.p2;
        TrimLowEndToHeight(Model(), a, b, c.target, 0);
        EXPECT_NEAR(a.X, c.want1.X, 1e-6) << c.what;
        EXPECT_NEAR(a.Y, c.want1.Y, 1e-6) << c.what;
        EXPECT_NEAR(b.X, c.want2.X, 1e-6) << c.what;
        EXPECT_NEAR(b.Y, c.want2.Y, 1e-6) << c.what;
    }
}

TEST(TrimLowEndToHeight, WithoutARoofNothingChanges) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TPoint2D a{0, 0}, b{0, 182000};
    TrimLowEndToHeight(Model(), a, b, 620000, 0);
    EXPECT_DOUBLE_EQ(a.Y, 0);
    EXPECT_DOUBLE_EQ(b.Y, 182000);
}
