/*
 * Checks that existing members are trimmed to the face of a newly placed one, and that joint data
 * is reset only where an end moved. Each test fills a scoped model, calls one of the LinkEnds
 * functions on Model(), and reads the record back at index 1, the first that Append hands out.
 * Coordinates are in 1/100 mm, and the width argument is half the new member's width.
 */
#include <gtest/gtest.h>

#include "model/edits/member_end_linking.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace member_end_linking_test {

namespace {

// Existing beam on storey 2 (top 300000, depth 24000) with joint data at
// both ends, 105 mm wide.
int32_t AddBeam(BuildingModel& m, TPoint2D a, TPoint2D b) {
    const int32_t k = m.Beams.Append();
    TBeamRec& r = m.Beams[k];
    r.ID = k;
    r.Floor = 2;
    r.Width = 10500;
    r.Depth = 24000;
    r.Line = {a, b};
    // The markers 7, 3 and 9 differ from the reset values -1, -1 and 0, so kept joint data can be
    // told from cleared data.
    r.JointNo1 = r.JointNo2 = 7;
    r.EndCode1 = r.EndCode2 = 3;
    r.EndFlags1 = r.EndFlags2 = 9;
    return k;
}

// The faces lie at 100000 - 6000 = 94000 and 100000 + 6000 = 106000. An end inside that band moves
// to the face on the side its beam comes from: 97000 and 104000 both go to 94000, a start at
// 103000 goes to 106000.
TEST(MemberEndLinking, BeamEndsMeetTheNewBeamsFace) {
    // The new beam: x = 100000, 120 mm wide (H = 6000), same storey height.
    const struct {
        const char* what;
        TPoint2D a, b;     // existing beam
        TPoint2D p1, p2;   // new beam
        Double top;        // new beam's top
        TPoint2D wantA, wantB;
        bool startReset, endReset;
    } cases[] = {
        {"end 30 mm short of the centre line", {0, 0}, {97000, 0}, {100000, -50000}, {100000, 50000}, 300000,
         {0, 0}, {94000, 0}, false, true},
        {"end stretched from outside the centre", {0, 0}, {104000, 0}, {100000, -50000}, {100000, 50000}, 300000,
         {0, 0}, {94000, 0}, false, true},
        {"start inside the band", {103000, 0}, {200000, 0}, {100000, -50000}, {100000, 50000}, 300000,
         {106000, 0}, {200000, 0}, true, false},
        {"270 degrees counts too", {0, 0}, {97000, 0}, {100000, 50000}, {100000, -50000}, 300000, {0, 0},
         {94000, 0}, false, true},
        {"crossing right through: unchanged", {0, 0}, {200000, 0}, {100000, -50000}, {100000, 50000}, 300000,
         {0, 0}, {200000, 0}, false, false},
        {"other height: unchanged", {0, 0}, {97000, 0}, {100000, -50000}, {100000, 50000}, 600000, {0, 0},
         {97000, 0}, false, false},
        {"89.9 degrees: unchanged", {0, 0}, {97000, 0}, {100000, -50000}, {100174.53, 50000}, 300000, {0, 0},
         {97000, 0}, false, false},
        {"already on the face keeps its joint", {0, 0}, {94000, 0}, {100000, -50000}, {100000, 50000}, 300000,
         {0, 0}, {94000, 0}, false, false},
        {"new beam beside the width band: unchanged", {0, 0}, {97000, 0}, {100000, 10000}, {100000, 50000}, 300000,
         {0, 0}, {97000, 0}, false, false},
    };
    for (const auto& c : cases) {
        // A fresh model for each row keeps the beam at index 1 and stops one row's trimming from
        // reaching the next.
        TScopedModel m;
        m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        AddBeam(*m, c.a, c.b);
        LinkEnds_Beam(Model(), c.p1, c.p2, 6000, 24000, c.top);
        const TBeamRec r = m->Beams[1];
        EXPECT_NEAR(r.Line.P1.X, c.wantA.X, 1e-6) << c.what;
        EXPECT_NEAR(r.Line.P1.Y, c.wantA.Y, 1e-6) << c.what;
        EXPECT_NEAR(r.Line.P2.X, c.wantB.X, 1e-6) << c.what;
        EXPECT_NEAR(r.Line.P2.Y, c.wantB.Y, 1e-6) << c.what;
        // The unary plus hands the macro a promoted temporary instead of a reference to the
        // record's field.
        EXPECT_EQ(+r.JointNo1, c.startReset ? -1 : 7) << c.what;
        EXPECT_EQ(+r.EndCode1, c.startReset ? -1 : 3) << c.what;
        EXPECT_EQ(+r.EndFlags1, c.startReset ? 0u : 9u) << c.what;
        EXPECT_EQ(+r.JointNo2, c.endReset ? -1 : 7) << c.what;
        EXPECT_EQ(+r.EndCode2, c.endReset ? -1 : 3) << c.what;
        EXPECT_EQ(+r.EndFlags2, c.endReset ? 0u : 9u) << c.what;
    }
}

TEST(MemberEndLinking, RotatedRecordAndStripFoundations) {
    TScopedModel m;
    // A strip along Y ending on the new strip's centre line y = 100000.
    const int32_t k = m->NunoKiso.Append();
    m->NunoKiso[k].Width = 15000;
    m->NunoKiso[k].Line = {{50000, 0}, {50000, 100000}};
    // The new strip runs along X with half width 7500, so the end at y = 100000 retreats to 92500.
    LinkEnds_StripFoundation(Model(), {0, 100000}, {200000, 100000}, 7500);
    const TNunoKisoRec r = m->NunoKiso[1];
    EXPECT_NEAR(r.Line.P2.X, 50000, 1e-6);
    EXPECT_NEAR(r.Line.P2.Y, 92500, 1e-6);
    EXPECT_NEAR(r.Line.P1.Y, 0, 1e-6);
}

TEST(MemberEndLinking, WallsByBottomAndTop) {
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const int32_t k = m->Walls.Append();
    TWallRec& w = m->Walls[k];
    // Levels 1 and 2 give this wall the height range 45000 to 300000. A new wall from 300000 to
    // 580000 shares only the boundary and must leave it alone, so that call comes first, while the
    // end is still at 98000.
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = 12000;
    w.P1 = {0, 0};
    w.P2 = {98000, 0};
    LinkEnds_Wall(Model(), {100000, -50000}, {100000, 50000}, 6000, 300000, 580000);  // storey 2: touches only
    EXPECT_NEAR(+m->Walls[1].P2.X, 98000, 1e-6);
    LinkEnds_Wall(Model(), {100000, -50000}, {100000, 50000}, 6000, 45000, 300000);
    EXPECT_NEAR(+m->Walls[1].P2.X, 94000, 1e-6);
}

}  // namespace

}  // namespace member_end_linking_test
