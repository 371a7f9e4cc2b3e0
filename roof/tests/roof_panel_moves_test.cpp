// Roof panel moves: a column of boards moved along the slope, an edge
// offset, and a joint moved between two panels.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/shapes/point_helpers.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/commands/roof_panel_commands.h"
#include "roof/geometry/roof_panel_edits.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/tests/roof_fixture.h"

namespace roof_panel_moves_test {

namespace {

// Coordinates and lengths here are in 0.01 mm, so 50000 is 500 mm. The factor is about 0.92848:
// outlines are held in plan, while move distances and board sizes are measured on the slope.
const double kPlan = 10 / std::sqrt(116.0);  // plan length of a unit up a 4/10 slope

// The face (0,0)-(364000,0)-(364000,300000)-(0,300000), eave along +x, 4/10.
struct TMoveFace {
    TRoofFixture r;
    int32_t keta = 0, face = 0;
    // Holds the global master set while the test's own one is installed. The destructor swaps them
    // back, so the original returns to gMastSet and the test set is freed with this member.
    std::unique_ptr<TMastSet> saved;
    Integer width910 = 0, length1820 = 0;
    TMoveFace() {
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
        saved.swap(gMastSet);
        gMastSet = std::make_unique<TMastSet>();
        // The returned codes go into each panel's WidthCode and DepthCode, so the new set must be
        // in gMastSet before a panel is built.
        width910 = gMastSet->GetSheet(1).AddRow("910");
        length1820 = gMastSet->GetSheet(2).AddRow("1820");
    }
    ~TMoveFace() { saved.swap(gMastSet); }
    // Appends one panel and returns its row. kinds[k] belongs to the edge from point k to point k
    // + 1, so both lists need the same length and order.
    int32_t Panel(std::vector<TPoint2D> pts, std::vector<Byte> kinds, Byte kind = cKindSheathing, Word frame = 0) {
        TRoplRec p{};
        p.Kind = kind;
        p.Floor = r.Storey;
        p.FaceNo = r.M->RoofFaces[face].FaceNo;
        // A frame of 0 asks for a fresh number. Passing an existing one ties the new row to that
        // panel, which is how the layer test stacks kind 55 on its roof panels.
        p.PanelNo = frame ? frame : NewPanelFrameId(Model());
        p.Orientation = 0;  // 縦割付: the long side up the slope
        p.WidthCode = width910;
        p.DepthCode = length1820;
        p.Width = 91000;
        p.Depth = 182000;
        return AddRopl(Model(), p, pts, kinds);
    }
    // Corners run from the lower left through the lower right, so kinds reads eave side, right,
    // top, left. {0, 99, 99, 1} is a board on the eave and the left verge with joints on its other
    // two sides.
    int32_t Box(double x1, double y1, double x2, double y2, std::vector<Byte> kinds, Byte kind = cKindSheathing,
                Word frame = 0) {
        return Panel({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, kinds, kind, frame);
    }
};

struct TBounds {
    double X1, Y1, X2, Y2;
};
// Plan extents of the outline. The start box is inside out, so the first corner replaces all four
// values; a panel without points would come back with X1 above X2.
TBounds BoundsOf(const TRoplRec& p) {
    TBounds b{1e300, 1e300, -1e300, -1e300};
    for (size_t k = 0; k < p.PointCount; ++k) {
        const TPoint2D q = p.Outline.get(k);
        b = {std::min(b.X1, q.X), std::min(b.Y1, q.Y), std::max(b.X2, q.X), std::max(b.Y2, q.Y)};
    }
    return b;
}

// Compares by nearness and ignores position in the ring, so a test does not depend on which corner
// an edit puts first.
bool HasCorner(const TRoplRec& p, TPoint2D c) {
    for (size_t k = 0; k < p.PointCount; ++k)
        if (Pt_IsNear(p.Outline.get(k), c)) return true;
    return false;
}

// A column of two full-length boards at the left verge beside one board
// reaching over the whole face; the eave and verges carry their kinds.
struct TColumn : TMoveFace {
    // Plan depth of a board 1820 mm long on the slope: 182000 x 0.92848, about 168983.
    const double L = 182000 * kPlan;
    int32_t low = 0, up = 0, right = 0;
    Word lowFrame = 0, upFrame = 0;
    explicit TColumn(Byte kind = cKindSheathing) {
        low = Box(0, 0, 91000, L, {0, 99, 99, 1}, kind);
        // Two full boards would reach 2 x L, about 337966, past the face's end at 300000. The
        // upper one is therefore cut to about 131017 in plan, and a move can uncover more of it or
        // cut it further.
        up = Box(0, L, 91000, 300000, {99, 99, 2, 1}, kind);
        right = Box(91000, 0, 182000, 300000, {0, 99, 2, 99}, kind);
        // Frame numbers are kept because a move followed by a purge may renumber rows; ByFrame
        // finds the boards again by them.
        lowFrame = r.M->Ropl[low].PanelNo;
        upFrame = r.M->Ropl[up].PanelNo;
        // Has to follow the three boxes, since the edit lines are built from the panels present at
        // the time.
        BuildRoplEditLines(Model(), kind, 1);
    }
    // Returns the first row with this frame, or 0 when there is none; rows count from 1.
    int32_t ByFrame(Word frame) {
        for (int32_t i = 1; i <= r.M->Ropl.Count(); ++i)
            if (r.M->Ropl[i].PanelNo == frame) return i;
        return 0;
    }
};

TEST(RoplMove, AColumnMovedUpTheSlopeBy500MovesItsProjectionInPlan) {
    TColumn c;
    // Direction 1 is up the slope, and 255 reports a move done where 0 reports a refusal. Only the
    // low board is named, yet the whole column above it has to follow.
    ASSERT_EQ(MoveRoofPanels(Model(), 1, c.low, 50000), 255);
    PurgeMarkedRopl(Model());
    const double shift = 50000 * kPlan;  // 464.24 mm
    EXPECT_NEAR(shift, 46424, 1);
    ASSERT_EQ(c.r.M->Ropl.Count(), 4);
    // Traced: the low board goes from 0..168983 to about 46424..215407. The upper one then starts
    // at 215407 and would end near 384389, so the face cuts it at 300000.
    const TBounds low = BoundsOf(c.r.M->Ropl[c.ByFrame(c.lowFrame)]);
    EXPECT_NEAR(low.Y1, shift, 1e-3);
    EXPECT_NEAR(low.Y2, c.L + shift, 1e-3);
    EXPECT_NEAR(low.X1, 0, 1e-3);
    EXPECT_NEAR(low.X2, 91000, 1e-3);
    // The upper board is a full board again, moved, and cut at the ridge side.
    const TBounds up = BoundsOf(c.r.M->Ropl[c.ByFrame(c.upFrame)]);
    EXPECT_NEAR(up.Y1, c.L + shift, 1e-3);
    EXPECT_NEAR(up.Y2, 300000, 1e-3);
    // The strip left at the eave gets a new board of its own frame, 500 mm on the slope.
    int32_t fill = 0;
    // The filler is found by elimination: it is neither the untouched right board nor a row with
    // one of the two remembered frames. No row may still be marked after the purge.
    for (int32_t i = 1; i <= c.r.M->Ropl.Count(); ++i) {
        const TRoplRec p = c.r.M->Ropl[i];
        EXPECT_EQ(p.Mark, 0) << i;
        const Word frame = p.PanelNo;
        if (i != c.right && frame != c.lowFrame && frame != c.upFrame) fill = i;
    }
    ASSERT_NE(fill, 0);
    const TRoplRec f = c.r.M->Ropl[fill];
    const TBounds fb = BoundsOf(f);
    EXPECT_NEAR(fb.Y1, 0, 1e-3);
    EXPECT_NEAR(fb.Y2, shift, 1e-3);
    // Width and Depth are slope sizes, so the strip's plan depth of 46424 reads as 50000 again.
    // Taking the larger and smaller value leaves open which field holds which side.
    const double fw = f.Width, fd = f.Depth;
    EXPECT_NEAR(std::max(fw, fd), 91000, 1e-3);
    EXPECT_NEAR(std::min(fw, fd), 50000, 1e-2);
    // Its bottom lies on the eave, its top is a joint.
    bool eave = false, joint = false;
    // Edge k runs to point k + 1, so the last pass reads index PointCount. That entry has to
    // repeat the first corner for the closing edge to be examined.
    for (size_t k = 0; k < f.PointCount; ++k) {
        const TPoint2D a = f.Outline.get(k), b = f.Outline.get(k + 1);
        if (std::fabs(a.Y) < 1 && std::fabs(b.Y) < 1) eave = f.EdgeKinds.get(k) == 0;
        if (std::fabs(a.Y - shift) < 1 && std::fabs(b.Y - shift) < 1) joint = f.EdgeKinds.get(k) == cRoplJointEdge;
    }
    EXPECT_TRUE(eave);
    EXPECT_TRUE(joint);
    // The board beside the column stays where it was.
    const TBounds right = BoundsOf(c.r.M->Ropl[c.right]);
    EXPECT_NEAR(right.Y1, 0, 1e-3);
    EXPECT_NEAR(right.X1, 91000, 1e-3);
}

TEST(RoplMove, ABoardLengthOfZeroIsRefusedAndChangesNothing) {
    TColumn c;
    // Swaps the fixture's set out and the earlier global back in. The second swap below must come
    // before the fixture ends, or its destructor would leave the test set in the global and free
    // the original.
    c.saved.swap(gMastSet);  // no master set: no board length
    const TRoplRec before = c.r.M->Ropl[c.low];
    EXPECT_EQ(MoveRoofPanels(Model(), 1, c.low, 50000), 0);
    c.saved.swap(gMastSet);
    ASSERT_EQ(c.r.M->Ropl.Count(), 3);
    const TBounds low = BoundsOf(c.r.M->Ropl[c.low]);
    EXPECT_NEAR(low.Y1, 0, 1e-6);
    EXPECT_EQ(c.r.M->Ropl[c.low].PointCount, before.PointCount);
}

TEST(RoplMove, APanelFillingItsFaceIsNotMoved) {
    TMoveFace s;
    // The box covers all 3640 x 3000 mm of the face and has no joint edge, so there is no room to
    // move it along the slope and the call returns 0.
    const int32_t p = s.Box(0, 0, 364000, 300000, {0, 1, 2, 1});
    BuildRoplEditLines(Model(), cKindSheathing, 1);
    EXPECT_EQ(MoveRoofPanels(Model(), 1, p, 50000), 0);
    EXPECT_NEAR(BoundsOf(s.r.M->Ropl[p]).Y1, 0, 1e-6);
}

TEST(RoplMove, MovedDownToTheEaveTheStripAtTheTopIsFilled) {
    TColumn c;
    // Direction 3 is down the slope. The low board loses 46424 at the eave and ends near 122559,
    // while the upper one regains its full length and spans about 122559..291542.
    ASSERT_EQ(MoveRoofPanels(Model(), 3, c.low, 50000), 255);
    PurgeMarkedRopl(Model());
    const double shift = 50000 * kPlan;
    ASSERT_EQ(c.r.M->Ropl.Count(), 4);
    const TBounds low = BoundsOf(c.r.M->Ropl[c.ByFrame(c.lowFrame)]);
    EXPECT_NEAR(low.Y1, 0, 1e-3);  // clipped at the eave
    EXPECT_NEAR(low.Y2, c.L - shift, 1e-3);
    const TBounds up = BoundsOf(c.r.M->Ropl[c.ByFrame(c.upFrame)]);
    EXPECT_NEAR(up.Y1, c.L - shift, 1e-3);
    EXPECT_NEAR(up.Y2, 2 * c.L - shift, 1e-3);
    // Three boards existed before the move, so the new one is read as row 4. It closes the
    // remaining strip of about 8458 in plan below the ridge side.
    const TBounds fill = BoundsOf(c.r.M->Ropl[4]);
    EXPECT_NEAR(fill.Y1, 2 * c.L - shift, 1e-3);
    EXPECT_NEAR(fill.Y2, 300000, 1e-3);
}

TEST(RoplMove, ALeadingGypsumBoardAlreadyFullLengthStaysWhereItWas) {
    TColumn c(55);  // 石膏ボード: the board sizes are its own extents, 910 x 1820 on the slope
    ASSERT_EQ(MoveRoofPanels(Model(), 1, c.low, 50000), 255);
    PurgeMarkedRopl(Model());
    const double shift = 50000 * kPlan;
    const TBounds low = BoundsOf(c.r.M->Ropl[c.ByFrame(c.lowFrame)]);
    EXPECT_NEAR(low.Y1, shift, 1e-3);
    // A sheathing board would now start at L + shift, about 215407. This one already has its full
    // length as its own extent, so it still starts at L, about 168983.
    const TBounds up = BoundsOf(c.r.M->Ropl[c.ByFrame(c.upFrame)]);
    EXPECT_NEAR(up.Y1, c.L, 1e-3);
    EXPECT_NEAR(up.Y2, 300000, 1e-3);
}

TEST(RoplEdgeOffset, ShrinksTowardAPointInsideGrowsTowardOneOutside) {
    struct TCase {
        // Quarter turn from the edge's own direction to the direction of the offset: 1 is to its
        // left, -1 to its right. The edge below runs toward +y, so 1 means -x and -1 means +x.
        int turns;
        TPoint2D test;
        double distance;
        Byte result;
        // Expected right side: 91000 - 10000 = 81000 when cut, 91000 + 10000 = 101000 when
        // extended, and still 91000 when the call refuses.
        double x2;
    } cases[] = {
        {1, {80000, 50000}, 10000, 255, 81000},    // toward -x, point inside: cut off
        {-1, {95000, 50000}, 10000, 255, 101000},  // toward +x, point outside: added
        {1, {80000, 50000}, 0, 0, 91000},          // no distance
        {1, {80000, 50000}, 100000, 0, 91000},     // more than the width: nothing left
    };
    for (const TCase& t : cases) {
        // A fresh fixture for each case, because a successful offset changes the panel the next
        // case would start from.
        TMoveFace s;
        const int32_t p = s.Box(0, 0, 91000, 182000, {0, 99, 99, 1}, 55);
        // With true the distance is taken in plan; with false, as in the next test, it is measured
        // on the face and shortened by the slope.
        EXPECT_EQ(OffsetRoofPanelEdge(Model(), p, t.turns, true, t.test, {{91000, 0}, {91000, 182000}}, t.distance),
                  t.result)
            << t.distance;
        EXPECT_NEAR(BoundsOf(s.r.M->Ropl[p]).X2, t.x2, 1e-3) << t.distance;
        EXPECT_EQ(s.r.M->Ropl[p].PointCount, 4);
    }
}

TEST(RoplEdgeOffset, AnEdgeMovedOnTheFaceMovesItsProjectionInPlan) {
    TMoveFace s;
    const int32_t p = s.Box(0, 0, 91000, 182000, {0, 99, 99, 1}, 55);
    // The edge runs toward -x, so a turn of -1 points to +y, and the test point at y 190000 lies
    // outside the panel. The edge therefore moves outward to 182000 + 46424 = 228424 in plan.
    ASSERT_EQ(OffsetRoofPanelEdge(Model(), p, -1, false, {45500, 190000}, {{91000, 182000}, {0, 182000}}, 50000), 255);
    const TRoplRec r = s.r.M->Ropl[p];
    EXPECT_NEAR(BoundsOf(r).Y2, 182000 + 50000 * kPlan, 1);
    const double rw = r.Width, rd = r.Depth;
    // On the slope the old 182000 in plan is about 196020, and the offset adds its full 50000,
    // giving about 246020.
    EXPECT_NEAR(std::max(rw, rd), (182000 * std::sqrt(116.0) / 10) + 50000, 2);
}

TEST(RoplEdgeOffset, ASheathingAreaKeepsItsSlantedNeighbour) {
    TMoveFace s;
    // The slanted edge gains 50000 in x over 100000 in y. Extended to y 120000 it reaches x
    // 160000, so the corner must slide there instead of rising straight up from 150000.
    const int32_t p = s.Panel({{0, 0}, {100000, 0}, {150000, 100000}, {0, 100000}}, {0, 99, 99, 1}, 61);
    // The top edge up by 200 mm: its right end slides along the slanted edge.
    ASSERT_EQ(OffsetRoofPanelEdge(Model(), p, -1, true, {50000, 110000}, {{150000, 100000}, {0, 100000}}, 20000), 255);
    const TRoplRec r = s.r.M->Ropl[p];
    EXPECT_EQ(r.PointCount, 4);
    EXPECT_TRUE(HasCorner(r, {160000, 120000}));
    EXPECT_TRUE(HasCorner(r, {0, 120000}));
    EXPECT_TRUE(HasCorner(r, {100000, 0}));
}

// Two boards side by side; the joint piece between them is picked.
struct TJoint : TMoveFace {
    int32_t a = 0, b = 0;
    Word frameA = 0, frameB = 0;
    explicit TJoint(Byte kind = cKindSheathing) {
        a = Box(0, 0, 91000, 182000, {0, 99, 99, 1}, kind);
        b = Box(91000, 0, 182000, 182000, {0, 99, 99, 99}, kind);
        frameA = r.M->Ropl[a].PanelNo;
        frameB = r.M->Ropl[b].PanelNo;
        BuildRoplEditLines(Model(), kind, 1);
        // The joint is picked by hand: a line with Tag 0, of the joint kind and with both ends on
        // x 91000 gets its flag set. The lines must have been built first.
        auto& t = r.M->RoofRec40;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            TRoofRec40 l = t[i];
            const TPoint2D p1 = l.P1, p2 = l.P2;
            if (l.Tag == 0 && l.LineKind == cRoplJointEdge && std::fabs(p1.X - 91000) < 1 && std::fabs(p2.X - 91000) < 1) {
                l.Flags = 1;
                // l is a copy of the row, so the flag counts only once it is written back.
                t[i] = l;
            }
        }
    }
};

TEST(RoplJointMove, TheBoardBehindGrowsAndTheOneAheadShrinks) {
    TJoint j;
    // The last argument chooses the direction: false moves the joint toward +x, from 91000 to
    // 111000, and true moves it back.
    ASSERT_EQ(MoveRoofPanelJoints(Model(), cKindSheathing, true, 1, 20000, false), 255);
    ASSERT_EQ(j.r.M->Ropl.Count(), 2);
    const TBounds a = BoundsOf(j.r.M->Ropl[j.a]), b = BoundsOf(j.r.M->Ropl[j.b]);
    EXPECT_NEAR(a.X2, 111000, 1e-3);
    EXPECT_NEAR(b.X1, 111000, 1e-3);
    EXPECT_NEAR(b.X2, 182000, 1e-3);
    const Word fa = j.r.M->Ropl[j.a].PanelNo, fb = j.r.M->Ropl[j.b].PanelNo;
    EXPECT_EQ(fa, j.frameA);
    EXPECT_EQ(fb, j.frameB);
    // Across the eave 1110 mm now; up the slope still 1820 x sqrt(116)/10.
    const double w = j.r.M->Ropl[j.a].Width, d = j.r.M->Ropl[j.a].Depth;
    EXPECT_NEAR(std::min(w, d), 111000, 1e-3);
    EXPECT_NEAR(std::max(w, d), 182000 * std::sqrt(116.0) / 10, 1e-3);
    // The moved line is still picked: backwards it goes home again.
    ASSERT_EQ(MoveRoofPanelJoints(Model(), cKindSheathing, true, 1, 20000, true), 255);
    EXPECT_NEAR(BoundsOf(j.r.M->Ropl[j.a]).X2, 91000, 1e-3);
    EXPECT_NEAR(BoundsOf(j.r.M->Ropl[j.b]).X1, 91000, 1e-3);
}

TEST(RoplJointMove, PastTheFarEdgeThePanelAheadGoesIntoTheOneBehind) {
    TJoint j;
    // The joint would land at 191000, beyond the far edge of the panel ahead at 182000. That panel
    // disappears, and the one behind grows only to 182000 and keeps its frame. The row is already
    // gone without a purge call.
    ASSERT_EQ(MoveRoofPanelJoints(Model(), cKindSheathing, true, 1, 100000, false), 255);
    ASSERT_EQ(j.r.M->Ropl.Count(), 1);
    const TBounds a = BoundsOf(j.r.M->Ropl[1]);
    EXPECT_NEAR(a.X1, 0, 1e-3);
    EXPECT_NEAR(a.X2, 182000, 1e-3);
    const Word fa = j.r.M->Ropl[1].PanelNo;
    EXPECT_EQ(fa, j.frameA);
}

TEST(RoplJointMove, RoofPanelsLoseTheirLayersAndOtherKindsAreLeftAlone) {
    TJoint j(50);
    // These two rows share the frames of the roof panels below them, which makes them their
    // layers. The kind 58 panel has frame 999 of its own and must survive, so five rows become
    // three.
    j.Box(0, 0, 91000, 182000, {0, 99, 99, 1}, 55, j.frameA);
    j.Box(91000, 0, 182000, 182000, {0, 99, 99, 99}, 55, j.frameB);
    const int32_t other = j.Box(200000, 0, 280000, 100000, {0, 99, 99, 99}, 58, 999);
    ASSERT_EQ(MoveRoofPanelJoints(Model(), 50, true, 1, 20000, false), 255);
    ASSERT_EQ(j.r.M->Ropl.Count(), 3);
    for (int32_t i = 1; i <= j.r.M->Ropl.Count(); ++i) EXPECT_NE(j.r.M->Ropl[i].Kind, 55) << i;
    (void)other;
    // Nothing of another kind or storey is picked up.
    EXPECT_EQ(MoveRoofPanelJoints(Model(), cKindSheathing, true, 1, 20000, false), 0);
    EXPECT_EQ(MoveRoofPanelJoints(Model(), 50, true, 2, 20000, false), 0);
}

TEST(RoplMoveCommand, ThePointerChoosesTheDirection) {
    struct TCase {
        double dx, dy;
        bool alongY, alongX;
        // The same codes MoveRoofPanels takes: 1 is +y, 3 is -y, 2 is -x and -1 is +x. The larger
        // offset picks the axis, a tie goes to x, and an offset of 0 counts as negative.
        int direction;
    } cases[] = {
        {300, 300, true, true, -1},    // exactly diagonal: the x axis
        {-300, 300, true, true, 2},    // diagonal to the left
        {100, 400, true, true, 1},     // mostly up
        {100, -400, true, true, 3},    // mostly down
        {0, 0, true, true, 2},         // on the centre: -x
        {400, 0, true, false, 3},      // only y: dy = 0 is -y
        {100, 400, false, true, -1},   // only x: the y offset is ignored
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RoplMoveDirection(c.dx, c.dy, c.alongY, c.alongX), c.direction) << c.dx << "," << c.dy;
}

// Two fascias on the 4/10 face, 24 mm wide and 200 mm high, their top on the face plane.
struct TCorner : TMoveFace {
    // Adds a fascia whose two end heights are taken from the face plane, so its top follows the
    // slope.
    int32_t Board(TPoint2D a, TPoint2D b) {
        const Integer f = FindRoofFace(Model(), RoofMemberCategory(35), r.M->RoofFaces[face].FaceNo);
        TRoofBoardRec rb{};
        rb.Kind = 35;
        rb.Floor = r.Storey;
        rb.FaceNo = r.M->RoofFaces[face].FaceNo;
        rb.Width = 2400;
        rb.Depth = 20000;
        rb.P1 = a;
        rb.P2 = b;
        // HeightAt is given millimetres, hence the division of the plan coordinates by 100.
        rb.Z1 = r.HeightAt(f, a.X / 100, a.Y / 100);
        rb.Z2 = r.HeightAt(f, b.X / 100, b.Y / 100);
        return AddRoofBoard(Model(), rb, false);
    }
    TPoint2D P1(int32_t i) { return r.M->RoofBoards[i].P1; }
    TPoint2D P2(int32_t i) { return r.M->RoofBoards[i].P2; }
};

TEST(RoofBoardCorner, CentreLinesCrossingInsideBothReachTheOtherOuterFace) {
    TCorner c;
    const int32_t a = c.Board({0, 0}, {100000, 0}), b = c.Board({100000, 0}, {100000, 100000});
    ASSERT_TRUE(SwapRoofBoardCorner(Model(), a, b, 35));
    // Half the 2400 width is 1200: the first board runs on to 100000 + 1200 and the second starts
    // at 0 - 1200. The ends away from the corner stay put.
    EXPECT_TRUE(Pt_IsNear(c.P2(a), {101200, 0}));
    EXPECT_TRUE(Pt_IsNear(c.P1(a), {0, 0}));
    EXPECT_TRUE(Pt_IsNear(c.P1(b), {100000, -1200}));
    EXPECT_TRUE(Pt_IsNear(c.P2(b), {100000, 100000}));
}

TEST(RoofBoardCorner, AShortBoardMeetsParallelAndApartBoardsDoNot) {
    {
        TCorner c;  // 10 mm short of the other's centre line: less than half its width
        // The gap is 1000, under the half width of 1200, so the end is still carried to 101200. In
        // the next block the gap is 2000, and the refusal must leave the end at 98000.
        const int32_t a = c.Board({0, 0}, {99000, 0}), b = c.Board({100000, 0}, {100000, 100000});
        ASSERT_TRUE(SwapRoofBoardCorner(Model(), a, b, 35));
        EXPECT_TRUE(Pt_IsNear(c.P2(a), {101200, 0}));
    }
    {
        TCorner c;  // 20 mm short: too far
        const int32_t a = c.Board({0, 0}, {98000, 0}), b = c.Board({100000, 0}, {100000, 100000});
        EXPECT_FALSE(SwapRoofBoardCorner(Model(), a, b, 35));
        EXPECT_TRUE(Pt_IsNear(c.P2(a), {98000, 0}));
    }
    {
        TCorner c;
        // Parallel centre lines have no crossing to extend to, and a board paired with itself is
        // refused too.
        const int32_t a = c.Board({0, 0}, {100000, 0}), b = c.Board({0, 5000}, {100000, 5000});
        EXPECT_FALSE(SwapRoofBoardCorner(Model(), a, b, 35));
        EXPECT_FALSE(SwapRoofBoardCorner(Model(), a, a, 35));
    }
}

TEST(RoplJointMove, AnEndAtAnObliqueCornerReachesTheSlantedEdge) {
    TMoveFace s;
    // A hip edge runs from (0, 100000) through (91000, 182000) to (182000, 264000).
    const int32_t a = s.Panel({{0, 0}, {91000, 0}, {91000, 182000}, {0, 100000}}, {0, 99, 3, 1});
    const int32_t b = s.Panel({{91000, 0}, {182000, 0}, {182000, 264000}, {91000, 182000}}, {0, 1, 3, 99});
    BuildRoplEditLines(Model(), cKindSheathing, 1);
    auto& t = s.r.M->RoofRec40;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TRoofRec40 l = t[i];
        const TPoint2D p1 = l.P1;
        // Testing one end is enough here: the only joint edges given are the two on x 91000, while
        // the hip edges carry kind 3.
        if (l.Tag == 0 && l.LineKind == cRoplJointEdge && std::fabs(p1.X - 91000) < 1) {
            l.Flags = 1;
            t[i] = l;
        }
    }
    ASSERT_EQ(MoveRoofPanelJoints(Model(), cKindSheathing, true, 1, 20000, false), 255);
    // The hip climbs 82000 over 91000 in x, so 20000 further along it rises about 18022, to y
    // 200022. Both panels must get this corner and still have four points; keeping y at 182000
    // would leave the hip line.
    const double y = 182000 + 20000 * 82000.0 / 91000;  // on the hip at x 111000
    const TRoplRec ra = s.r.M->Ropl[a], rb = s.r.M->Ropl[b];
    EXPECT_EQ(ra.PointCount, 4);
    EXPECT_TRUE(HasCorner(ra, {111000, 0}));
    EXPECT_TRUE(HasCorner(ra, {111000, y}));
    EXPECT_TRUE(HasCorner(ra, {0, 100000}));
    EXPECT_EQ(rb.PointCount, 4);
    EXPECT_TRUE(HasCorner(rb, {111000, 0}));
    EXPECT_TRUE(HasCorner(rb, {111000, y}));
}

}  // namespace

}  // namespace roof_panel_moves_test
