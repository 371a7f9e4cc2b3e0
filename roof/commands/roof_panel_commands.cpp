/*
 * Edits roof panels, layer areas and boards that are already placed: joining, dividing and moving
 * them, shifting their joint lines or one edge, and closing the corner of two boards. Each handler
 * turns the event into a pointer code and keeps its progress in the TInpVar, where the step tells
 * which picks are already made. Picked records carry mark 1, or a flag on edit lines, which is
 * also what the plan shows. Guides are erased by being drawn again, so erasing must come before a
 * change to the values they are drawn from. After an edit, records that no longer fit are marked
 * and purged, and derived edit lines are rebuilt from the panels. Handlers return crModelChanged
 * only once the model was edited; picks and refusals return crNothing.
 */
#include "roof/commands/roof_panel_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/input_snap.h"
#include "core/panels/roof_panel_readers.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/commands/roof_command_support.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/geometry/roof_panel_edits.h"
#include "roof/geometry/roof_sheathing.h"
#include "model/access/master_code_check.h"
#include "platform/dialogs.h"

namespace {


// Falls back to a guide that draws nothing when there is no canvas or paint box, so the handlers
// need no test of their own.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

void RedrawPanel(TEditorServices& F, TQPaintBox* Box, int32_t I) {
    if (I >= 1 && I <= F.Building().Ropl.Count()) RedrawOnPlan(F, Box, I, DrawPlan_RoofPanel);
}

// Does nothing for an index outside 1 to Count, so a stale pick can be passed in. The mark is set
// first, because the redraw shows it.
void SetPanelMark(TEditorServices& F, TQPaintBox* Box, int32_t I, Byte Mark) {
    if (I < 1 || I > F.Building().Ropl.Count()) return;
    F.Building().Ropl[I].Mark = Mark;
    RedrawPanel(F, Box, I);
}

// Takes off mark 1 only; panels with another mark value keep it.
void UnmarkPanels(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
        if (m.Ropl[i].Mark == 1) SetPanelMark(F, Box, i, 0);
}

// Layers belong to a roof panel through its PanelNo. Joining therefore asks for equal panel
// numbers on them, and a changed roof panel edge drops the layers carrying its number.
bool IsLayerKind(Byte Kind) {
    return Kind == kKindInteriorGohan || Kind == kKindGypsumBoard || Kind == kKindNokitenZai || Kind == kKindOsbFront ||
           Kind == kKindOsbBack;
}

// ---- divide ----------------------------------------------------------------

// Step 0: the cross-hair through point 1; step 1 through the base point (Pt4).
uint8_t DrawDivideCrossHair(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V) {
    if (V.Step > 1) return 0;
    DrawPlanCrossHair(G, Box, V.Step == 0 ? V.Pt1 : V.Pt4);
    return 255;
}
// Uses the step and point held in V now, so it must run before either of them changes; otherwise
// the second drawing would miss the first.
void EraseCrossHair(TShapeGuide& G, TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawDivideCrossHair(G, Box, V);
    GuideShown = 0;
}

// Adds to the selection and never takes from it: panels already marked are skipped, and so are
// those of another kind or floor.
void MarkPanelsInBand(TEditorServices& F, TQPaintBox* Box, Byte Kind, uint8_t Floor) {
    if (!Box) return;
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    const TPoint2D a{r(Box->DragStartX), r(Box->DragStartY)}, b{r(Box->DragEndX), r(Box->DragEndY)};
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec p = m.Ropl[i];
        if (p.Mark == 1 || p.Kind != Kind || p.Floor != Floor) continue;
        // A panel counts only when every corner read lies within the dragged box, so one that
        // merely crosses the band is left out. Outlines with fewer than three points are never
        // taken, and at most 20 corners are read.
        bool inside = p.PointCount >= 3;
        for (size_t k = 0; inside && k < std::min<size_t>(p.PointCount, 20); ++k)
            inside = Pt_InSegmentBox(p.Outline.get(k), a, b);
        if (inside) SetPanelMark(F, Box, i, 1);
    }
}

// ---- move --------------------------------------------------------------------

// Pick in Pick1, centre in Pt4, the direction in IntA, the movable axes in
// Flag9 (y) and Flag10 (x).
TPoint2D ArrowTip(const TInpVar& V, double Module) {
    // The arrow is half a grid module long. With a module of 900 and the centre at (1000,1000),
    // direction 2 ends at (550,1000) and direction 1 at (1000,1450). The numbers are those
    // RoplMoveDirection returns.
    const double h = Module / 2;
    switch (V.IntA) {
        case -1: return {V.Pt4.X + h, V.Pt4.Y};
        case 1: return {V.Pt4.X, V.Pt4.Y + h};
        case 2: return {V.Pt4.X - h, V.Pt4.Y};
        default: return {V.Pt4.X, V.Pt4.Y - h};
    }
}
uint8_t DrawMoveArrow(TShapeGuide& G, const TInpVar& V, double Module) {
    if (V.Step != 1) return 0;
    const TPoint2D tip = ArrowTip(V, Module);
    G.Cross(V.Pt4);
    G.Line(V.Pt4, tip);
    RoofGuideArrowHead(G, V.Pt4, tip);
    return 255;
}
// Module, centre, direction and step must be the same as when the arrow was drawn.
void EraseMoveArrow(TShapeGuide& G, const TInpVar& V, double Module, uint8_t& GuideShown) {
    if (GuideShown) DrawMoveArrow(G, V, Module);
    GuideShown = 0;
}

// ---- joint lines -------------------------------------------------------------

// Orientation of an edit line: 1 vertical, 2 horizontal, 0 slanted.
int LineOrientation(const TRoofRec40& L) {
    const TPoint2D a = L.P1, b = L.P2;
    // Up to 10 units of skew still count as straight: (100,0) to (108,500) is vertical. Vertical
    // is tested first, so a line shorter than that both ways is vertical too.
    if (std::fabs(a.X - b.X) <= 10) return 1;
    if (std::fabs(a.Y - b.Y) <= 10) return 2;
    return 0;
}

void RedrawLine(TEditorServices& F, TQPaintBox* Box, int32_t I, Byte Kind) {
    if (I < 1 || I > F.Building().RoofRec40.Count()) return;
    // The panel line drawing also needs the element kind, so a lambda carries it into the common
    // redraw call.
    RedrawOnPlan(F, Box, I, [Kind](TExCanvas& C, Integer Index, const TDrawParam& P) {
        DrawPlan_RoofPanelLine(C, Index, Kind, P);
    });
}

// Vertical lines picked: Flag9; horizontal: Flag10. True when the line
// joined or left the selection.
bool ToggleLine(TEditorServices& F, TQPaintBox* Box, TInpVar& V, int32_t I, Byte Kind, bool OnlyMark) {
    auto& t = F.Building().RoofRec40;
    TRoofRec40 l = t[I];
    const int o = LineOrientation(l);
    // Slanted lines can't be picked, since the joint move knows only the vertical and the
    // horizontal case.
    if (o == 0) return false;
    const bool set = V.Flag9 || V.Flag10;
    // A selection holds lines of one orientation. With Flag10 set by a horizontal line, a vertical
    // one is refused until the selection is empty again.
    if (set && ((o == 1) != (V.Flag9 != 0))) return false;
    // A band drag may only add lines, so one that is already picked is left alone rather than
    // switched off.
    if (OnlyMark && l.Flags == 1) return false;
    l.Flags = l.Flags == 1 ? 0 : 1;
    t[I] = l;
    V.Flag9 = o == 1 ? 1 : 0;
    V.Flag10 = o == 2 ? 1 : 0;
    // When the last picked line has been switched off, both flags are cleared, and the next pick
    // is free to choose either orientation.
    bool any = false;
    for (int32_t i = 1; i <= t.Count() && !any; ++i) any = t[i].Flags == 1;
    if (!any) V.Flag9 = V.Flag10 = 0;
    RedrawLine(F, Box, I, Kind);
    return true;
}

// True when the line's face exists in the category of this kind and its Par entry isn't 0.
bool LineOnShownFace(BuildingModel& Building, const TRoofRec40& L, Byte Kind) {
    const int32_t f = FindRoofFace(Building, RoofMemberCategory(Kind), L.FaceNo);
    return f != 0 && Building.RoofFaces.Par(f) != 0;
}

// ---- layer area edge -----------------------------------------------------------

// Area in Pick1, edge in Pt1-Pt2, midpoint Pt4, pointed side in IntA.
TPoint2D SideTip(const TInpVar& V, int Side, double Module) {
    // The tip lies square to the edge, half a module from its midpoint. Side 1 is a quarter turn
    // forward from the direction Pt1 to Pt2, any side not above 0 a quarter turn back.
    const double a = Pt_Angle(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y) + (Side > 0 ? 1 : -1) * std::numbers::pi / 2;
    return Pt_Polar(V.Pt4, a, Module / 2);
}
uint8_t DrawEdgeGuide(TShapeGuide& G, const TInpVar& V, double Module) {
    // The edge is known only from step 2 on. In an earlier step nothing is drawn, and the returned
    // 0 says so to GuideShown.
    if (V.Step != 2) return 0;
    const TPoint2D tip = SideTip(V, V.IntA, Module);
    G.Line(V.Pt1, V.Pt2);
    G.Cross(V.Pt4);
    G.Line(V.Pt4, tip);
    RoofGuideArrowHead(G, V.Pt4, tip);
    return 255;
}
// Must be called while the step is still 2 and the side unchanged, or the old arrow stays on the
// plan.
void EraseEdgeGuide(TShapeGuide& G, const TInpVar& V, double Module, uint8_t& GuideShown) {
    if (GuideShown) DrawEdgeGuide(G, V, Module);
    GuideShown = 0;
}
int PointedSide(const TInpVar& V, const TPoint2D& P) {
    // A result of 0 counts as side 1, so there is always a side to point to.
    return Pt_Side(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y, P.X, P.Y) < 0 ? -1 : 1;
}

const char* LayerCaption(Byte Kind) {
    switch (Kind) {
        case kKindGypsumBoard: return "石膏ボードの変更";
        case kKindNokitenZai: return "軒天材の変更";
        case kKindOsbFront: return "表面ＯＳＢの変更";
        case kKindOsbBack: return "裏面ＯＳＢの変更";
        case kKindNojiArea: return "野地領域の変更";
        default: return "";
    }
}

// ---- board corner --------------------------------------------------------------

void RedrawBoard(TEditorServices& F, TQPaintBox* Box, int32_t I) {
    if (I >= 1 && I <= F.Building().RoofBoards.Count()) RedrawOnPlan(F, Box, I, DrawPlan_RoofBoard);
}

void SetBoardMark(TEditorServices& F, TQPaintBox* Box, int32_t I, Byte Mark) {
    if (I < 1 || I > F.Building().RoofBoards.Count()) return;
    F.Building().RoofBoards[I].Mark = Mark;
    RedrawBoard(F, Box, I);
}

// Tells the two operations that work on boards from those that join panels;
// RoofCmdSwapEndsJoinRopl uses it to choose the table for picks and marks.
bool CornerCode(TOpeType Op) { return Op == cOpNose_Swap || Op == cOpGabl_Swap; }

// Top (face plane) and bottom (the board's lower face) of a board at X.
struct TBoardSpan {
    double Top = 0, Bottom = 0;
};
// Gives the height range the board fills at plan point X. A board without plan length has no slope
// and returns false, with Out left untouched.
bool BoardSpanAt(BuildingModel& Building, const TRoofBoardRec& B, Integer Face, const TPoint2D& X, TBoardSpan& Out) {
    const TPoint2D p1 = B.P1, p2 = B.P2;
    const double len = Pt_Dist(p1.X, p1.Y, p2.X, p2.Y);
    if (len <= 0) return false;
    const TRoofFaceRec f = Building.RoofFaces[Face];
    // The plane equation is evaluated with plan coordinates divided by 100.
    Out.Top = PlaneHeightAt(X.X / 100, X.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    // The lower face runs at the section height below the top, measured square to the slope.
    const double z1 = B.Z1, z2 = B.Z2, h = B.Depth, dz = std::fabs(z1 - z2);
    // A depth measured square to the slope is longer when measured upright. For a depth of 100, a
    // rise of 300 over a length of 400 gives a slope of 0.75, a factor of 1.25 and a drop of 125.
    const double drop = h * std::sqrt(1 + (dz / len) * (dz / len));
    // The position along the board isn't limited to 0 to 1, so heights run on in a straight line
    // past the ends, where the corner point may lie. With heights 1000 and 1300 and t 0.5, a drop
    // of 125 gives a bottom of 1025.
    const double t = ((X.X - p1.X) * (p2.X - p1.X) + (X.Y - p1.Y) * (p2.Y - p1.Y)) / (len * len);
    Out.Bottom = z1 + t * (z2 - z1) - drop;
    return true;
}

bool WithinHalfWidth(const TPoint2D& X, const TRoofBoardRec& B) {
    // Half the width is cut to a whole number, so a width of 45 allows 22 from either end, plus a
    // small allowance for rounding.
    const double half = std::trunc(B.Width / 2) + 1e-4;
    const TPoint2D p1 = B.P1, p2 = B.P2;
    return Pt_Dist(X.X, X.Y, p1.X, p1.Y) <= half || Pt_Dist(X.X, X.Y, p2.X, p2.Y) <= half;
}

// The end of B nearer to X goes to X moved on by Reach along B.
void MoveNearEnd(TRoofBoardRec& B, const TPoint2D& X, double Reach) {
    const TPoint2D p1 = B.P1, p2 = B.P2;
    const double d1 = Pt_Dist(X.X, X.Y, p1.X, p1.Y), d2 = Pt_Dist(X.X, X.Y, p2.X, p2.Y);
    // At equal distance the P2 end is the one that moves. The direction runs from the far end to
    // the near one, so a positive Reach carries the board past X.
    if (d1 < d2 - 1e-4)
        B.P1 = Pt_Polar(X, Pt_Angle(p2.X, p2.Y, p1.X, p1.Y), Reach);
    else
        B.P2 = Pt_Polar(X, Pt_Angle(p1.X, p1.Y, p2.X, p2.Y), Reach);
}

}  // namespace

// Works on copies and writes both boards back only after all tests have passed, so a false result
// leaves the model as it was. The stored end heights are not updated here; the handler refreshes
// them afterwards.
bool SwapRoofBoardCorner(BuildingModel& Building, int32_t First, int32_t Second, uint8_t Kind) {
    BuildingModel& m = Building;
    if (First == Second || First < 1 || Second < 1 || First > m.RoofBoards.Count() || Second > m.RoofBoards.Count())
        return false;
    TRoofBoardRec a = m.RoofBoards[First], b = m.RoofBoards[Second];
    const Byte layer = RoofMemberCategory(Kind);
    const Integer fa = FindRoofFace(m, layer, a.FaceNo), fb = FindRoofFace(m, layer, b.FaceNo);
    if (fa == 0 || fb == 0) return false;
    TPoint2D x;
    const TPoint2D a1 = a.P1, a2 = a.P2, b1 = b.P1, b2 = b.P2;
    // Code 3 is accepted as it is. With code 1 the crossing point must lie near an end of the
    // second board, with code 2 near an end of the first, and any other code is no corner.
    const int32_t cross = Seg_Cross(a1, a2, b1, b2, x);
    bool corner = false;
    if (cross == 3) corner = true;
    else if (cross == 1) corner = WithinHalfWidth(x, b);
    else if (cross == 2) corner = WithinHalfWidth(x, a);
    if (!corner) return false;
    TBoardSpan sa, sb;
    if (!BoardSpanAt(Building, a, fa, x, sa) || !BoardSpanAt(Building, b, fb, x, sb)) return false;
    // The boards must meet in height as well as in plan, with 2 units of play. Spans of 1000 to
    // 1100 and 1101 to 1200 still pass, because 1100 is not below 1101 - 2.
    const double t = 2;
    auto in = [t](double v, const TBoardSpan& s) { return v >= s.Bottom - t && v <= s.Top + t; };
    if (!in(sa.Top, sb) && !in(sa.Bottom, sb) && !in(sb.Top, sa) && !in(sb.Bottom, sa)) return false;
    // Each board reaches past the crossing by half the width of the other one: if the second is 45
    // wide, the first ends 22 beyond the point.
    const double reachA = std::trunc(b.Width / 2), reachB = std::trunc(a.Width / 2);
    MoveNearEnd(a, x, reachA);
    MoveNearEnd(b, x, reachB);
    m.RoofBoards[First] = a;
    m.RoofBoards[Second] = b;
    return true;
}

// The larger pointer offset decides, and a tie goes to x. An offset of (50,-80) gives 3 when both
// axes are free, but -1 when only x is. With neither axis free the result would still be a y
// direction, so the caller must refuse such a panel beforehand.
int RoplMoveDirection(double Dx, double Dy, bool AlongY, bool AlongX) {
    const bool useX = AlongX && (!AlongY || std::fabs(Dx) >= std::fabs(Dy));
    if (useX) return Dx > 0 ? -1 : 2;
    return Dy > 0 ? 1 : 3;
}

// Both operations share one course: the first click picks and marks, the second names the partner
// and edits. A partner that is refused leaves the first pick standing, so another can be tried at
// once.
uint8_t RoofCmdSwapEndsJoinRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                uint8_t Floor, TInpVar& Step, uint8_t&) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    if (Event > 3) return crNothing;
    if (code == 3 && Step.Step == 1) {
        // The pick index belongs to either the board or the panel table, so the operation has to
        // decide whose mark is taken off.
        if (CornerCode(Op)) SetBoardMark(Form, Box, Step.Pick1, 0);
        else SetPanelMark(Form, Box, Step.Pick1, 0);
        Step.Step = 0;
        return crNothing;
    }
    const Byte kind = Form.OpElementKind();
    if (code == 1 && CornerCode(Op)) {
        const Integer board = FindRoofBoardNear(Form.Building(), kind, raw, Floor, Form.PickDistance());
        if (board == 0) return crNothing;
        if (Step.Step == 0) {
            Step.Pick1 = board;
            SetBoardMark(Form, Box, board, 1);
            Step.Step = 1;
            return crNothing;
        }
        Step.Pick2 = board;
        if (!SwapRoofBoardCorner(Form.Building(), Step.Pick1, board, kind)) return crNothing;

        // The first board still has its mark from the pick, which was copied back with the record,
        // so now both are marked for the height refresh.
        Form.Building().RoofBoards[board].Mark = 1;
        // Both boards take their face heights at their new ends; a board
        // whose face is gone stays marked and goes.
        RefreshRoofBoardHeights(Form.Building(), -1);
        PurgeMarkedRoofBoards(Form.Building());
        return crModelChanged;
    }
    if (code != 1 || (Op != cOpRopl_Plus && Op != cOpRoplA_Plus)) return crNothing;
    const Integer found = FindRoplAt(Form.Building(), kind, raw, Floor, 0, Form.PickDistance());
    if (found == 0) return crNothing;
    BuildingModel& m = Form.Building();
    if (Step.Step == 0) {
        Step.Pick1 = found;
        SetPanelMark(Form, Box, found, 1);
        Step.Step = 1;
        return crNothing;
    }
    const Integer first = Step.Pick1;
    // The stored first pick is checked against the table again before it is used as an index.
    if (found == first || first < 1 || first > m.Ropl.Count()) return crNothing;
    const TRoplRec a = m.Ropl[first], b = m.Ropl[found];
    // Panels can be joined only on the same roof face, and layers only when they belong to the
    // same panel as well.
    if (a.FaceNo != b.FaceNo) return crNothing;
    if (IsLayerKind(kind) && a.PanelNo != b.PanelNo) return crNothing;
    // The pick mark comes off before the join and is put back if the join is refused, so the first
    // pick stays valid.
    m.Ropl[first].Mark = 0;
    // JoinRopl purges the second panel's frame records itself; the first's
    // no longer fit the joined outline.
    if (!JoinRopl(Form.Building(), first, found, kind)) {
        m.Ropl[first].Mark = 1;
        return crNothing;
    }
    if (!IsLayerKind(a.Kind)) {
        // The panel number comes from the copy taken before the join, so it doesn't depend on
        // where the records stand now. Each table is purged only if something in it was marked.
        if (MarkPanelFramesOfPanel(m, a.PanelNo) > 0) PurgeMarkedPanelFrames(m);
        if (MarkUrethanePortsOfPanel(m, a.PanelNo) > 0) PurgeMarkedUrethanePorts(m);
        if (MarkScrewNailHolesOfPanel(m, a.PanelNo) > 0) PurgeMarkedScrewNailHoles(m);
        if (MarkLiftingFixturesOfPanel(m, a.PanelNo) > 0) PurgeMarkedLiftingFixtures(m);
    }
    return crModelChanged;
}

uint8_t RoofCmdDivideRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    // The last mode argument is 1 while panels are being chosen, the step in which code 5 is read
    // as a finished band.
    const int32_t code = Form.PaintBoxBandRect(Box, Event, Step.Step == 1 ? 1 : 0, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    const Byte kind = Form.OpElementKind();
    BuildingModel& m = Form.Building();
    if (Event == ceConfirm) {
        // Confirming needs at least one marked panel and a division that did something. Otherwise
        // the base point and the marks stay for another try.
        bool any = false;
        for (int32_t i = 1; i <= m.Ropl.Count() && !any; ++i) any = m.Ropl[i].Mark == 1;
        if (!any || DivideMarkedRoofPanels(Form.Building(), Step.Pt4) == 0) return crNothing;
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (Event == ceRestart) {
        GuideShown = DrawDivideCrossHair(g, Box, Step);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    if (Step.Step == 0) {
        if (code == 0) {
            const TPoint2D s = RoofSnappedPlanPoint(m, raw);
            // While the snapped point stays the same there is nothing to redraw, as long as the
            // cross-hair is showing.
            if (GuideShown && Pt_IsNear(s, Step.Pt1)) return crNothing;
            EraseCrossHair(g, Box, Step, GuideShown);
            Step.Pt1 = s;
            GuideShown = DrawDivideCrossHair(g, Box, Step);
        } else if (code == 1) {
            // The base point is the last snapped pointer, not the click itself.
            EraseCrossHair(g, Box, Step, GuideShown);
            // The base point moves from Pt1 to Pt4 before the step changes, because from step 1 on
            // the cross-hair is drawn through Pt4.
            Step.Pt4 = Step.Pt1;
            Step.Step = 1;
            GuideShown = DrawDivideCrossHair(g, Box, Step);
        }
        return crNothing;
    }
    switch (code) {
        case 1: {
            const Integer found = FindRoplAt(Form.Building(), kind, raw, Floor, 0, Form.PickDistance());
            // A click switches the panel on or off; a panel with any mark other than 0 goes back
            // to 0.
            if (found != 0) SetPanelMark(Form, Box, found, m.Ropl[found].Mark == 0 ? 1 : 0);
            return crNothing;
        }
        case 5: MarkPanelsInBand(Form, Box, kind, Floor); return crNothing;
        case 3:
            EraseCrossHair(g, Box, Step, GuideShown);
            // Cancelling gives up the whole selection along with the base point.
            UnmarkPanels(Form, Box);
            Step.Step = 0;
            return crNothing;
        default: return crNothing;
    }
}

// The pick decides which axes are free, the pointer then chooses the direction, and a second click
// asks for the amount. A refused amount page keeps the pick; a refused move drops it.
uint8_t RoofCmdMoveRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                        TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    const double module = Form.GridModule();
    const Byte kind = Form.OpElementKind();
    BuildingModel& m = Form.Building();
    if (Event == ceRestart) {
        GuideShown = DrawMoveArrow(g, Step, module);
        return crNothing;
    }
    if (Event > 3 || (kind != cKindSheathing && kind != kKindRoofPanel)) return crNothing;
    // Measured from the panel centre in Pt4 with the free axes in the flags, so these must be
    // stored before the first call.
    auto direction = [&](const TPoint2D& P) {
        return RoplMoveDirection(P.X - Step.Pt4.X, P.Y - Step.Pt4.Y, Step.Flag9 != 0, Step.Flag10 != 0);
    };
    if (Step.Step == 0) {
        if (code != 1) return crNothing;
        // The strip search reads the edit lines of the panels as they are now.
        BuildRoplEditLines(Form.Building(), kind, Floor);
        const Integer found = FindRoplAt(Form.Building(), kind, raw, Floor, 0, Form.PickDistance());
        if (found == 0 || m.Ropl[found].Mark == 2) return crNothing;
        // The two face tests decide the free axes, -1 for y and 0 for x. A panel that passes
        // neither can't be moved and isn't picked.
        Step.Flag9 = RoplFitsFace(Form.Building(), -1, found) ? 1 : 0;
        Step.Flag10 = RoplFitsFace(Form.Building(), 0, found) ? 1 : 0;
        if (!Step.Flag9 && !Step.Flag10) return crNothing;
        const TRoplRec p = m.Ropl[found];
        TPoint2D c{0, 0};
        const size_t n = std::min<size_t>(p.PointCount, 20);
        // The centre is the mean of the corner points, not the centre of area. Corners (0,0),
        // (900,0), (900,1800) and (0,1800) give (450,900).
        for (size_t k = 0; k < n; ++k) c = {c.X + p.Outline.get(k).X, c.Y + p.Outline.get(k).Y};
        if (n > 0) c = {c.X / double(n), c.Y / double(n)};
        Step.Pick1 = found;
        Step.Pt4 = c;
        Step.IntA = direction(raw);
        SetPanelMark(Form, Box, found, 1);
        Step.Step = 1;
        GuideShown = DrawMoveArrow(g, Step, module);
        return crNothing;
    }
    if (code == 3) {
        EraseMoveArrow(g, Step, module, GuideShown);
        Step.Step = 0;
        SetPanelMark(Form, Box, Step.Pick1, 0);
        // The free axes belong to the dropped panel, so they are cleared with it.
        Step.Flag9 = Step.Flag10 = 0;
        return crNothing;
    }
    // Every code left except the click is handled as pointer movement, and the arrow is redrawn
    // only when the direction changes.
    if (code != 1) {
        const int d = direction(raw);
        if (d != Step.IntA) {
            EraseMoveArrow(g, Step, module, GuideShown);
            Step.IntA = d;
            GuideShown = DrawMoveArrow(g, Step, module);
        }
        return crNothing;
    }
    TMoveAmountValues page;
    if (!RoofParameterPanel(Form).ReadGneMov(
            RoofPanelCallAt(Form, kind == cKindSheathing ? "野地合板の移動" : "屋根ﾊﾟﾈﾙの移動", Form.IsContinuous()), page))
        return crNothing;
    EraseMoveArrow(g, Step, module, GuideShown);
    // Only this stored length loses its sign; MoveRoofPanels below gets the amount as typed.
    Step.Len1 = std::fabs(page.Amount);
    // The move steps by the boards' size rows, the picked one's and those of
    // its strip: a name that is no size gives no length, and the move would
    // end without a word or leave that board behind.
    if (Step.Pick1 >= 1 && Step.Pick1 <= m.Ropl.Count() && m.Ropl[Step.Pick1].Kind == cKindSheathing) {
        if (const std::string p =
                MovedRoofBoardsSizeProblem(Form.Building(), Step.IntA, Step.Pick1, "野地合板の移動を実行できません");
            !p.empty()) {
            MessageDlg(p, mtError, {mbOK});
            // Back to the state before the pick, with the marks off and the flags cleared, so that
            // the next click chooses a panel afresh.
            for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
                if (m.Ropl[i].Mark == 1) SetPanelMark(Form, Box, i, 0);
            Step.Step = 0;
            Step.Flag9 = Step.Flag10 = 0;
            return crNothing;
        }
    }
    if (MoveRoofPanels(Form.Building(), Step.IntA, Step.Pick1, page.Amount) != 0) {
        // Records that hang on a panel are looked through only when panels were really removed.
        // The purge comes before the edit lines are rebuilt, as those are made from the panels
        // that remain.
        if (PurgeMarkedRopl(m)) PurgeRecordsWithoutPanel(Form.Building());
        // No mark stays behind: other panel commands read mark 2 as "to drop".
        BuildRoplEditLines(Form.Building(), kind, Floor);
        ClearRoplMarks(m);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    // A refused move changes nothing: the pick is dropped and a new one asked for.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i)
        if (m.Ropl[i].Mark == 1) SetPanelMark(Form, Box, i, 0);
    Step.Step = 0;
    Step.Flag9 = Step.Flag10 = 0;
    return crNothing;
}

// Lines are collected by clicks or a band drag, and the confirm event moves them all together. The
// flags hold the common orientation, so a set flag also means that something is picked.
uint8_t RoofCmdChangeRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                          uint8_t Floor, TInpVar& Step, uint8_t&) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, raw);
    const Byte kind = Form.OpElementKind();
    auto& lines = Form.Building().RoofRec40;
    if (Event == ceConfirm) {
        if ((kind != cKindSheathing && kind != kKindRoofPanel) || (!Step.Flag9 && !Step.Flag10)) return crNothing;
        TMoveLineValues page;
        page.Horizontal = Step.Flag10 != 0;
        if (!RoofCommandPanel(Form).ReadMoveLine(
                RoofPanelCallAt(Form, kind == cKindSheathing ? "野地合板の変更" : "屋根ﾊﾟﾈﾙの変更", Form.IsContinuous()),
                page))
            return crNothing;
        const bool changed =
            MoveRoofPanelJoints(Form.Building(), kind, Step.Flag9 != 0, Floor, page.Distance, page.Direction == 1) != 0;
        // The marks and flags are cleared together whether or not a joint moved, since the flags
        // must agree with the marked lines.
        ClearRoplLineMarks(Form.Building());
        Step.Flag9 = Step.Flag10 = 0;
        if (!changed) return crNothing;
        // The edit lines still show the old joints after the move and are built again from the
        // changed panels.
        BuildRoplEditLines(Form.Building(), kind, Floor);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (Event > 3) return crNothing;
    if (code == 1) {
        const Integer found = FindRoplLineNear(Form.Building(), cRoplJointEdge, raw, Form.PickDistance(), kind);
        if (found == 0) return crNothing;
        const TRoofRec40 l = lines[found];
        const TPoint2D a = l.P1, b = l.P2;
        // The distance is taken again to the segment itself, so a click beyond the line's ends by
        // more than the pick distance doesn't select it.
        if (DistancePointSegment(a.X, a.Y, b.X, b.Y, raw.X, raw.Y) > Form.PickDistance()) return crNothing;
        ToggleLine(Form, Box, Step, found, kind, false);
        return crNothing;
    }
    if (code == 5 && Box) {
        const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
        // The corners are put in order, so the drag may run in any direction: from (500,300) to
        // (100,700) becomes (100,300) and (500,700).
        const TPoint2D c1{r(std::min(Box->DragStartX, Box->DragEndX)), r(std::min(Box->DragStartY, Box->DragEndY))};
        const TPoint2D c2{r(std::max(Box->DragStartX, Box->DragEndX)), r(std::max(Box->DragStartY, Box->DragEndY))};
        for (int32_t i = 1; i <= lines.Count(); ++i) {
            const TRoofRec40 l = lines[i];
            if (l.Tag == 2 || l.LineKind != cRoplJointEdge || !LineOnShownFace(Form.Building(), l, kind)) continue;
            TPoint2D q1, q2;
            const TPoint2D l1 = l.P1, l2 = l.P2;
            // A line is taken when part of it lies in the band; unlike panels in the divide
            // command, it need not be wholly inside.
            if (!Seg_Clip(c1, c2, l1, l2, q1, q2)) continue;
            // If nothing is picked yet, the first line taken in table order sets the orientation,
            // and the lines of the other one in the band are passed over.
            ToggleLine(Form, Box, Step, i, kind, true);
        }
    }
    return crNothing;
}

// Three steps: pick the area, pick one of its edges, then point to a side and click for the
// distance.
uint8_t RoofCmdChangeRoofLayer(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, raw);
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    const double module = Form.GridModule();
    const Byte kind = Form.OpElementKind();
    BuildingModel& m = Form.Building();
    if (Event == ceRestart) {
        GuideShown = DrawEdgeGuide(g, Step, module);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    if (code == 3) {
        // Cancelling goes back one step at a time: from the side to the edge choice with the area
        // still marked, and from there to no pick at all.
        if (Step.Step == 1) {
            Step.Step = 0;
            SetPanelMark(Form, Box, Step.Pick1, 0);
        } else if (Step.Step == 2) {
            EraseEdgeGuide(g, Step, module, GuideShown);
            Step.Step = 1;
        }
        return crNothing;
    }
    if (Step.Step == 0) {
        if (code != 1) return crNothing;
        const Integer found = FindRoplAt(Form.Building(), kind, raw, Floor, 0, Form.PickDistance());
        if (found == 0) return crNothing;
        Step.Pick1 = found;
        SetPanelMark(Form, Box, found, 1);
        Step.Step = 1;
        return crNothing;
    }
    if (Step.Step == 1) {
        if (code != 1) return crNothing;
        TPoint2D e1, e2;
        if (!FindRoplEdgeNear(Form.Building(), Step.Pick1, raw, e1, e2, Form.PickDistance())) return crNothing;
        Step.Pt1 = e1;
        Step.Pt2 = e2;
        // The midpoint is stored with the edge because the arrow, its side tips and the later
        // target point all start from it.
        Step.Pt4 = {(e1.X + e2.X) / 2, (e1.Y + e2.Y) / 2};
        Step.IntA = PointedSide(Step, raw);
        Step.Step = 2;
        GuideShown = DrawEdgeGuide(g, Step, module);
        return crNothing;
    }
    if (code != 1) {
        const int side = PointedSide(Step, raw);
        if (side != Step.IntA) {
            EraseEdgeGuide(g, Step, module, GuideShown);
            Step.IntA = side;
            GuideShown = DrawEdgeGuide(g, Step, module);
        }
        return crNothing;
    }
    TRpnlMov1Values page;
    if (!RoofCommandPanel(Form).ReadRpnlMov1(RoofPanelCallAt(Form, LayerCaption(kind), Form.IsContinuous()), page))
        return crNothing;
    // The pick mark comes off first, since mark 1 is used further down for the records handed to
    // PurgeMarkedRopl.
    SetPanelMark(Form, Box, Step.Pick1, 0);
    EraseEdgeGuide(g, Step, module, GuideShown);
    // A negative distance turns the target to the other side: with side 1 and -150, it lies 150
    // from the midpoint on side -1. The edge offset itself still gets the pointed side and the
    // signed distance.
    const int moveSide = page.Distance >= 0 ? Step.IntA : -Step.IntA;
    const TPoint2D target = Pt_Polar(Step.Pt4, Pt_Angle(Step.Pt4.X, Step.Pt4.Y, SideTip(Step, moveSide, module).X,
                                                        SideTip(Step, moveSide, module).Y),
                                     std::fabs(page.Distance));
    // Ａ measures the distance in plan, Ｂ on the roof face.
    if (OffsetRoofPanelEdge(Form.Building(), Step.Pick1, Step.IntA, page.Side == 0, target, {Step.Pt1, Step.Pt2},
                            page.Distance) == 0)
        return crNothing;
    // Read after the edge has moved, so the outline used below is the changed one.
    const TRoplRec area = m.Ropl[Step.Pick1];
    if (area.Kind == kKindRoofPanel) {
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            // Layers are matched by panel number alone, without comparing face or floor. Those
            // already marked are left as they are.
            TRoplRec& s = m.Ropl[i];
            if (s.Mark == 0 && IsLayerKind(s.Kind) && s.PanelNo == area.PanelNo) s.Mark = 1;
        }
    } else if (area.Kind == kKindNojiArea) {
        // The boards laid wholly inside the changed area no longer fit it.
        std::vector<TPoint2D> ring;
        // The ring takes one point more than the corner count, to close it. Four corners give five
        // points, and the size less one passes 4 on as the count.
        for (size_t k = 0; k <= area.PointCount && k < 21; ++k) ring.push_back(area.Outline.get(k));
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            TRoplRec& s = m.Ropl[i];
            if (s.Mark != 0 || s.Kind != cKindSheathing || s.FaceNo != area.FaceNo || s.Floor != area.Floor) continue;
            // One corner outside is enough to keep a board, so boards crossing the area's edge
            // stay.
            bool inside = s.PointCount >= 3;
            for (size_t k = 0; inside && k < std::min<size_t>(s.PointCount, 20); ++k)
                inside = Poly_PointInside(s.Outline.get(k), ring.data(), int32_t(ring.size()) - 1) != 0;
            if (inside) s.Mark = 1;
        }
    }
    if (PurgeMarkedRopl(m)) PurgeRecordsWithoutPanel(Form.Building());
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Handlers are entered under their names as text, so a renamed function needs its string checked
// against whatever looks it up.
void InstallRoofPanelCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdChangeRopl", RoofCmdChangeRopl);
    Table.Install("RoofCmdChangeRoofLayer", RoofCmdChangeRoofLayer);
    Table.Install("RoofCmdSwapEndsJoinRopl", RoofCmdSwapEndsJoinRopl);
    Table.Install("RoofCmdDivideRopl", RoofCmdDivideRopl);
    Table.Install("RoofCmdMoveRopl", RoofCmdMoveRopl);
}
