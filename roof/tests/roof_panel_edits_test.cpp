// Roof panel edit lines, join and edge refresh on one sheathed face.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_panel_edits.h"
#include "roof/geometry/roof_sheathing.h"
#include "roof/tests/roof_fixture.h"

namespace {

// The face (0,0)-(364000,0)-(364000,300000)-(0,300000), eave along +x,
// slope 4/10, no overhangs.
struct TPanelFace {
    TRoofFixture r;
    // Both are record indices, not face numbers; panels store the FaceNo looked up through face.
    int32_t keta = 0, face = 0;
    // The order matters: Faces takes the index returned by Eave, and Face can find the record only
    // once the faces exist.
    TPanelFace() {
        keta = r.Eave({0, 0}, {364000, 0}, 0, 400, 1000);
        r.RoofBody(0, 0);
        r.Faces(keta, {{0, 0}, {364000, 0}, {364000, 300000}, {0, 300000}}, 0, 0);
        face = r.Face(keta, 1);
    }
    // A rectangular panel; Kinds gives the kinds of its bottom, right, top and left edges.
    int32_t Panel(double x1, double y1, double x2, double y2, std::vector<Byte> kinds, Byte kind = cKindSheathing,
                  Word frame = 0) {
        // Coordinates are in hundredths of a millimetre, so 91000 is 910 mm. The result is the
        // index of the new record in the 1-based Ropl table, which tests use for later access.
        TRoplRec p{};
        p.Kind = kind;
        p.Floor = r.Storey;
        p.FaceNo = r.M->RoofFaces[face].FaceNo;
        // With frame 0 the panel gets an id of its own. Passing another panel's id makes the new
        // record a layer of that panel, which is how the join and divide tests tie layers to a
        // base.
        p.PanelNo = frame ? frame : NewPanelFrameId(Model());
        p.Orientation = 1;
        const std::vector<TPoint2D> pts = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
        return AddRopl(Model(), p, pts, kinds);
    }
};

// Copies the matching edit lines out of the 1-based table. For joint edges, tag 2 gives the merged
// lines and tag 0 the pieces cut at crossings; the face edges carry tag 2 too, so the kind is
// needed to keep them out.
std::vector<TRoofRec40> Lines(Byte tag, Byte kind) {
    std::vector<TRoofRec40> v;
    const auto& t = Model().RoofRec40;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].Tag == tag && t[i].LineKind == kind) v.push_back(t[i]);
    return v;
}

// The ends may match in either order, so no test depends on the direction in which a line was
// stored.
bool SameSeg(const TRoofRec40& l, TPoint2D a, TPoint2D b) {
    const TPoint2D p1 = l.P1, p2 = l.P2;
    return (Pt_IsNear(p1, a) && Pt_IsNear(p2, b)) || (Pt_IsNear(p1, b) && Pt_IsNear(p2, a));
}

TEST(RoplEditLines, TheJointOfTwoPanelsMergesIntoOneLine) {
    TPanelFace s;
    s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    BuildRoplEditLines(Model(), cKindSheathing, 1);
    const auto& t = s.r.M->RoofRec40;
    // Four face edges, six panel edges copied as they are, one merged joint and one piece. The two
    // panels have eight edges; the pair given as 99 at x = 91000 becomes the joint.
    ASSERT_EQ(t.Count(), 4 + 6 + 1 + 1);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(t[i].Tag, 2);  // the face edges come first
    EXPECT_EQ(t[5].Tag, 0);
    EXPECT_EQ(t[5].LineKind, 0);  // an eave edge is copied with its kind, never merged
    const auto merged = Lines(2, cRoplJointEdge), pieces = Lines(0, cRoplJointEdge);
    ASSERT_EQ(merged.size(), 1u);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(SameSeg(merged[0], {91000, 0}, {91000, 182000}));
    EXPECT_TRUE(SameSeg(pieces[0], {91000, 0}, {91000, 182000}));
    const Word lineFace = merged[0].FaceNo, faceNo = s.r.M->RoofFaces[s.face].FaceNo;
    EXPECT_EQ(lineFace, faceNo);

    ClearRoplEditLines(Model());
    EXPECT_EQ(t.Count(), 0);
    // Clearing gives the storage back as well, not just the count.
    EXPECT_EQ(t.Capacity(), 0);
}

TEST(RoplEditLines, AtATTheBarIsCutAndTheStemIsNot) {
    TPanelFace s;
    s.Panel(0, 0, 91000, 182000, {0, 99, 99, 1});
    s.Panel(91000, 0, 182000, 182000, {0, 5, 99, 99});
    s.Panel(0, 182000, 182000, 300000, {99, 5, 2, 1});
    BuildRoplEditLines(Model(), cKindSheathing, 1);
    const auto merged = Lines(2, cRoplJointEdge), pieces = Lines(0, cRoplJointEdge);
    // The two merged lines are the bar at y = 182000 and the stem at x = 91000. The stem's end
    // cuts the bar into two pieces, while the stem only touches the bar with its end and stays
    // whole: three pieces.
    ASSERT_EQ(merged.size(), 2u);
    ASSERT_EQ(pieces.size(), 3u);
    int bar = 0, stem = 0;
    for (const TRoofRec40& l : pieces) {
        bar += SameSeg(l, {0, 182000}, {91000, 182000}) || SameSeg(l, {91000, 182000}, {182000, 182000});
        stem += SameSeg(l, {91000, 0}, {91000, 182000});
    }
    EXPECT_EQ(bar, 2);
    EXPECT_EQ(stem, 1);
}

TEST(RoplEditLines, TwoJointsCrossingInsideAreBothCut) {
    TPanelFace s;
    // Two panels whose joint edges cross at (91000, 91000): a plus of four pieces.
    s.Panel(0, 91000, 182000, 182000, {99, 5, 5, 1});
    // The panels overlap on purpose, since only their joint edges count here. The bottom edge of
    // the first runs along y = 91000, the left edge of this one along x = 91000, and each is
    // halved by the other.
    s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    BuildRoplEditLines(Model(), cKindSheathing, 1);
    const auto pieces = Lines(0, cRoplJointEdge);
    EXPECT_EQ(pieces.size(), 4u);
    for (const TRoofRec40& l : pieces) {
        const TPoint2D a = l.P1, b = l.P2;
        EXPECT_TRUE(Pt_IsNear(a, {91000, 91000}) || Pt_IsNear(b, {91000, 91000}));
    }
}

TEST(RoplEditLines, OtherStoreysAndKindsGiveNothing) {
    TPanelFace s;
    s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    // With no panel on storey 2 even the face outline is left out, unlike the call for kind 50 on
    // storey 1, which still gives its four edges.
    BuildRoplEditLines(Model(), cKindSheathing, 2);
    EXPECT_EQ(s.r.M->RoofRec40.Count(), 0);
    BuildRoplEditLines(Model(), 50, 1);  // the face outline only: no roof panels there
    EXPECT_EQ(s.r.M->RoofRec40.Count(), 4);
}

TEST(RoplJoin, TwoSheathingBoardsSharingALongEdgeBecomeOneSquare) {
    TPanelFace s;
    const int32_t a = s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1});
    const int32_t b = s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99});
    const Word frameA = s.r.M->Ropl[a].PanelNo, frameB = s.r.M->Ropl[b].PanelNo;
    TPanelFrameRec fr{};
    fr.PanelNo = frameB;
    // The second panel's frame record goes in first, so the final check shows that the survivor is
    // chosen by its id and not by its position in the table.
    s.r.M->PanelFrames.Append(fr);
    fr.PanelNo = frameA;
    s.r.M->PanelFrames.Append(fr);

    // The first index given is the one that survives: the second record is removed and the joined
    // panel keeps the frame id of the first.
    ASSERT_TRUE(JoinRopl(Model(), a, b, cKindSheathing));
    ASSERT_EQ(s.r.M->Ropl.Count(), 1);
    const TRoplRec p = s.r.M->Ropl[1];
    ASSERT_EQ(p.PointCount, 4);
    const std::vector<TPoint2D> corners = {{0, 0}, {182000, 0}, {182000, 182000}, {0, 182000}};
    for (const TPoint2D& c : corners) {
        bool found = false;
        for (int k = 0; k < 4; ++k) found = found || Pt_IsNear(p.Outline.get(size_t(k)), c);
        EXPECT_TRUE(found) << c.X << "," << c.Y;
    }
    const Word frame = p.PanelNo;
    EXPECT_EQ(frame, frameA);
    // 1820 mm across the eave; up the 4/10 slope 1820 x sqrt(116)/10.
    EXPECT_NEAR(p.Width, 182000, 1e-3);
    // Width is taken along the eave, depth along the slope and not in plan. At 4/10 the factor is
    // sqrt(10² + 4²) / 10, about 1.077, so 182000 in plan becomes about 196020.
    EXPECT_NEAR(p.Depth, 182000 * std::sqrt(116.0) / 10, 1e-3);
    // The eave and the left verge lie on the face outline; the other two edges inside it.
    for (size_t k = 0; k < 4; ++k) {
        // Edge k runs from point k to point k + 1, so the last edge reads index 4, one past
        // PointCount.
        const TPoint2D e1 = p.Outline.get(k), e2 = p.Outline.get(k + 1);
        const bool onOutline = (std::fabs(e1.Y) < 1 && std::fabs(e2.Y) < 1) || (std::fabs(e1.X) < 1 && std::fabs(e2.X) < 1);
        EXPECT_EQ(p.EdgeKinds.get(k) != cRoplJointEdge, onOutline) << k;
    }
    ASSERT_EQ(s.r.M->PanelFrames.Count(), 1);
    const Word kept = s.r.M->PanelFrames[1].PanelNo;
    EXPECT_EQ(kept, frameA);
}

// The panels share only the point (91000, 91000). Without a common stretch of edge the join
// answers false and leaves both records as they were.
TEST(RoplJoin, PanelsTouchingAtACornerAreNotJoined) {
    TPanelFace s;
    const int32_t a = s.Panel(0, 0, 91000, 91000, {0, 99, 99, 1});
    const int32_t b = s.Panel(91000, 91000, 182000, 182000, {99, 5, 5, 99});
    EXPECT_FALSE(JoinRopl(Model(), a, b, cKindSheathing));
    EXPECT_EQ(s.r.M->Ropl.Count(), 2);
    EXPECT_EQ(s.r.M->Ropl[1].PointCount, 4);
}

TEST(RoplJoin, JoiningRoofPanelsTakesTheirLayersAlong) {
    TPanelFace s;
    const int32_t a = s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 50);
    const int32_t b = s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99}, 50);
    const Word fa = s.r.M->Ropl[a].PanelNo, fb = s.r.M->Ropl[b].PanelNo;
    s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 55, fa);
    s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99}, 58, fb);
    s.Panel(200000, 0, 280000, 100000, {0, 5, 5, 5}, 55);  // another panel's layer stays
    // Five records shrink to two. The layers of both joined panels are deleted, not merged,
    // whatever their kind; the kind 55 layer at x = 200000 has its own frame id and stays.
    ASSERT_TRUE(JoinRopl(Model(), a, b, 50));
    ASSERT_EQ(s.r.M->Ropl.Count(), 2);
    EXPECT_EQ(s.r.M->Ropl[1].Kind, 50);
    EXPECT_EQ(s.r.M->Ropl[2].Kind, 55);
    const Word layerFrame = s.r.M->Ropl[2].PanelNo;
    EXPECT_NE(layerFrame, fa);
}

TEST(RoplJoin, JoiningSheathingAreasRemovesTheBoardsInside) {
    TPanelFace s;
    const int32_t a = s.Panel(0, 0, 91000, 182000, {0, 99, 5, 1}, 61);
    const int32_t b = s.Panel(91000, 0, 182000, 182000, {0, 5, 5, 99}, 61);
    s.Panel(0, 0, 91000, 91000, {0, 99, 99, 1});                // inside the first area
    s.Panel(100000, 0, 182000, 91000, {0, 5, 99, 99});          // inside the second
    // It reaches x = 250000 while the joined area ends at 182000. Only boards lying wholly inside
    // an area are removed, so this one is kept, and its first corner identifies it below.
    s.Panel(150000, 100000, 250000, 150000, {99, 99, 99, 99});  // sticks out
    ASSERT_TRUE(JoinRopl(Model(), a, b, 61));
    ASSERT_EQ(s.r.M->Ropl.Count(), 2);
    EXPECT_EQ(s.r.M->Ropl[1].Kind, 61);
    EXPECT_NEAR(s.r.M->Ropl[2].Outline.get(0).X, 150000, 1e-6);
}

TEST(RoplRefresh, AStripBelowTheMinimumIsMarkedForDeletion) {
    TPanelFace s;
    // 60 mm wide against the 70 mm minimum of sheathing.
    const int32_t narrow = s.Panel(0, 0, 6000, 182000, {9, 9, 9, 9});
    const int32_t wide = s.Panel(6000, 0, 97000, 182000, {9, 9, 9, 9});
    RefreshRoplEdges(Model(), narrow, s.face, s.keta);
    RefreshRoplEdges(Model(), wide, s.face, s.keta);
    // The refresh only sets the mark; the record stays in the table, so the index of the wide
    // board is still valid.
    EXPECT_EQ(s.r.M->Ropl[narrow].Mark, 2);
    EXPECT_EQ(s.r.M->Ropl[wide].Mark, 0);
    EXPECT_NEAR(s.r.M->Ropl[wide].Width, 91000, 1e-3);
    const TRoplRec w = s.r.M->Ropl[wide];
    EXPECT_NE(w.EdgeKinds.get(0), cRoplJointEdge);  // along the eave
    EXPECT_EQ(w.EdgeKinds.get(1), cRoplJointEdge);  // inside the face
    EXPECT_EQ(w.EdgeKinds.get(3), cRoplJointEdge);
}

// Two boards stacked in the left column, one full-height board right of them.
struct TColumns : TPanelFace {
    int32_t low = 0, up = 0, right = 0;
    TColumns() {
        low = Panel(0, 0, 91000, 150000, {0, 99, 99, 1});
        up = Panel(0, 150000, 91000, 300000, {99, 99, 2, 1});
        right = Panel(91000, 0, 182000, 300000, {0, 99, 2, 99});
        // The lines are built from the panels already in the table, so this must come last.
        // FindRoplStrip needs them to find the joints that bound a strip.
        BuildRoplEditLines(Model(), cKindSheathing, 1);
    }
};

TEST(RoplStrip, AColumnBoundByJointLinesFindsTheBoardAboveIt) {
    TColumns c;
    std::vector<TPoint2D> part;
    TSegment2D a{}, b{};
    // Here -1 asks for the column. Segments a and b are its left and right bounds, x = 0 and x =
    // 91000, running over the full height of the face.
    ASSERT_TRUE(FindRoplStrip(Model(), -1, c.low, true, part, a, b));
    EXPECT_NEAR(a.P1.X, 0, 1e-6);
    EXPECT_NEAR(b.P1.X, 91000, 1e-6);
    EXPECT_NEAR(a.P1.Y, 0, 1e-6);
    EXPECT_NEAR(a.P2.Y, 300000, 1e-6);
    EXPECT_GE(part.size(), 5u);
    // Mark 1 goes to the other boards found in the strip. The board the search started from keeps
    // 0, so a caller has to handle it separately.
    EXPECT_EQ(c.r.M->Ropl[c.up].Mark, 1);
    EXPECT_EQ(c.r.M->Ropl[c.right].Mark, 0);
    EXPECT_EQ(c.r.M->Ropl[c.low].Mark, 0);
}

TEST(RoplStrip, FailuresLeaveNoMarkBehind) {
    TColumns c;
    std::vector<TPoint2D> part;
    TSegment2D a{}, b{};
    // Alone in its column.
    EXPECT_FALSE(FindRoplStrip(Model(), -1, c.right, true, part, a, b));
    // The row joint stops at the column joint, short of the face edge.
    EXPECT_FALSE(FindRoplStrip(Model(), 0, c.low, true, part, a, b));
    // A failed search also empties the point list, so nothing from an earlier strip can be taken
    // for a result.
    EXPECT_TRUE(part.empty());
    for (int32_t i = 1; i <= c.r.M->Ropl.Count(); ++i) EXPECT_EQ(c.r.M->Ropl[i].Mark, 0) << i;
}

TEST(RoplStrip, AfterAMoveThePanelsThatFitKeepMarkZero) {
    TColumns c;
    const int32_t other = c.Panel(200000, 0, 280000, 100000, {0, 5, 5, 5}, 55);
    MarkRoplFitAfterMove(Model(), cKindSheathing, 1);
    EXPECT_EQ(c.r.M->Ropl[c.low].Mark, 0);
    EXPECT_EQ(c.r.M->Ropl[c.up].Mark, 0);
    // Mark 0 means the panel stays in place; 2 is the value the edge refresh uses for deletion. It
    // also falls on the kind 55 panel, although the call names sheathing.
    EXPECT_EQ(c.r.M->Ropl[c.right].Mark, 2);
    EXPECT_EQ(c.r.M->Ropl[other].Mark, 2);
}

}  // namespace

namespace {

TEST(RoplDivide, APointInsideOneBoardCutsItInFour) {
    TPanelFace s;
    const int32_t p = s.Panel(0, 0, 91000, 182000, {0, 99, 99, 1});
    s.Panel(0, 182000, 91000, 300000, {99, 99, 2, 1});  // not picked: stays whole
    const Word frame = s.r.M->Ropl[p].PanelNo;
    // Mark 1 is what picks a panel for the divide; the point alone selects nothing, as the
    // unmarked board above shows.
    s.r.M->Ropl[p].Mark = 1;
    // The answer is 255 when something was divided and 0 when nothing was. Cuts run along x =
    // 45500 and y = 91000, giving four pieces plus the untouched board: five records.
    ASSERT_EQ(DivideMarkedRoofPanels(Model(), {45500, 91000}), 255);
    ASSERT_EQ(s.r.M->Ropl.Count(), 5);
    const TRoplRec kept = s.r.M->Ropl[p];
    const Word keptFrame = kept.PanelNo;
    EXPECT_EQ(keptFrame, frame);
    // The divided record keeps the piece left of and below the point.
    for (size_t k = 0; k < 4; ++k) {
        const TPoint2D q = kept.Outline.get(k);
        EXPECT_LE(q.X, 45500 + 1e-6);
        EXPECT_LE(q.Y, 91000 + 1e-6);
    }
    int quarters = 0;
    for (int32_t i = 1; i <= s.r.M->Ropl.Count(); ++i) {
        const TRoplRec r = s.r.M->Ropl[i];
        EXPECT_EQ(r.Mark, 0);
        // The untouched board is 91000 wide, so the width test counts only the four pieces.
        if (r.PointCount == 4 && std::fabs(r.Width - 45500) < 1e-3) ++quarters;
        const Word f = r.PanelNo;
        // Only the piece kept in the divided record retains the old frame id; the three added ones
        // must differ from it. Index 2 is the board that was not picked.
        if (i != p && i != 2) {
            EXPECT_NE(f, frame);
        }
    }
    EXPECT_EQ(quarters, 4);
}

TEST(RoplDivide, AStripBelowTheMinimumGoesAndAPointOutsideDoesNothing) {
    TPanelFace s;
    const int32_t p = s.Panel(0, 0, 91000, 182000, {0, 99, 99, 1});
    s.r.M->Ropl[p].Mark = 1;
    // x = 100000 lies right of the board and y = 200000 above it, so neither cut meets it. The
    // mark is cleared even so, and has to be set again before the next divide.
    EXPECT_EQ(DivideMarkedRoofPanels(Model(), {100000, 200000}), 0);
    EXPECT_EQ(s.r.M->Ropl.Count(), 1);
    EXPECT_EQ(s.r.M->Ropl[p].Mark, 0);

    // 60 mm off the left edge (minimum 70), only the vertical cut.
    s.r.M->Ropl[p].Mark = 1;
    // y = 200000 misses the board, so only x = 6000 cuts, into 6000 and 85000. The narrow piece is
    // dropped and the board shrinks to the other one; the cut is not refused.
    ASSERT_EQ(DivideMarkedRoofPanels(Model(), {6000, 200000}), 255);
    ASSERT_EQ(s.r.M->Ropl.Count(), 1);
    const TRoplRec r = s.r.M->Ropl[1];
    EXPECT_NEAR(r.Width, 85000, 1e-3);
    for (size_t k = 0; k < 4; ++k) EXPECT_GE(r.Outline.get(k).X, 6000 - 1e-6);
}

TEST(RoplDivide, ABaseBoardTakesItsLayersAlongALayerKeepsItsBase) {
    TPanelFace s;
    const int32_t base = s.Panel(0, 0, 91000, 182000, {0, 99, 99, 1}, 50);
    const Word frame = s.r.M->Ropl[base].PanelNo;
    const int32_t layer = s.Panel(0, 0, 91000, 182000, {0, 99, 99, 1}, 55, frame);
    s.r.M->Ropl[layer].Mark = 1;
    // Only the vertical cut meets the layer. The base stays whole at index 1, and both layer
    // pieces keep its frame id, unlike the pieces of a base board, so they still belong to it.
    ASSERT_EQ(DivideMarkedRoofPanels(Model(), {45500, 200000}), 255);
    ASSERT_EQ(s.r.M->Ropl.Count(), 3);
    for (int32_t i = 2; i <= 3; ++i) {
        const Word f = s.r.M->Ropl[i].PanelNo;
        EXPECT_EQ(f, frame);
    }
    s.r.M->Ropl[base].Mark = 1;
    // Dividing the base deletes the layers tied to its frame id. Of three records the two layer
    // pieces go and the base becomes two, both of kind 50.
    ASSERT_EQ(DivideMarkedRoofPanels(Model(), {45500, 200000}), 255);
    ASSERT_EQ(s.r.M->Ropl.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) EXPECT_EQ(s.r.M->Ropl[i].Kind, 50);
}

}  // namespace
