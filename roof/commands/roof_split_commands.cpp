/*
 * Runs three interactive commands on roof members: splitting one member at a point, sliding one
 * member end along its line, and splitting the rafters of a face along a line. Each is a small
 * state machine whose position, points and picked record are kept in TInpVar between events, while
 * the picked items are marked in the building model. TableOf first maps the element kind to one of
 * three record tables, so the one-member commands share their picking, marking and reading code.
 * Guide graphics are erased by drawing them a second time from the same state, so erasing must
 * come before any change to the points, side or step they depend on.
 */
#include "roof/commands/roof_command_support.h"
#include "roof/commands/roof_split_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/shape_input.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_member_split.h"
#include "roof/placement/roof_member_shape.h"

namespace {

// Tolerance in plan units for the comparisons along a member, so rounding does not push a point at
// the very end off the line.
constexpr double kEps = 1e-4;

double Pt_Distance(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }
constexpr Byte kKindRafter = 33, kKindFascia = 35, kKindBargeBase = 37;

// The table a command's element kind works on.
enum class TTable { Rosu, Taru, Board };

// Kinds that are not named here fall through to the Rosu table, so a new kind stored elsewhere
// needs its own line.
TTable TableOf(Byte Kind) {
    if (Kind == kKindRafter) return TTable::Taru;
    if (Kind == kKindFascia || Kind == kKindBargeBase) return TTable::Board;
    return TTable::Rosu;
}
int BaseOf(TTable T) { return T == TTable::Taru ? kBaseTaru : T == TTable::Board ? kBaseRoofBoard : kBaseRosu; }
int32_t CountOf(BuildingModel& Building, TTable T) {
    const BuildingModel& m = Building;
    return T == TTable::Taru ? m.Taru.Count() : T == TTable::Board ? m.RoofBoards.Count() : m.Rosu.Count();
}

// A member's plan line, width and end heights as the table holds them.
struct TMemberLine {
    TPoint2D A, B;
    double W = 0, Z1 = 0, Z2 = 0;
    Byte Kind = 0;
    Integer ID = 0;
};
TMemberLine LineOf(BuildingModel& Building, TTable T, int32_t I) {
    const BuildingModel& m = Building;
    switch (T) {
        case TTable::Taru: {
            const TTaruRec r = m.Taru[I];
            return {r.P1, r.P2, r.Width, r.Z1, r.Z2, r.Kind, r.ID};
        }
        case TTable::Board: {
            const TRoofBoardRec r = m.RoofBoards[I];
            return {r.P1, r.P2, r.Width, r.Z1, r.Z2, r.Kind, r.ID};
        }
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        case TTable::Rosu: break;
    }
    const TRosuRec r = m.Rosu[I];
    return {r.P1, r.P2, r.Width, r.Z1, r.Z2, r.Kind, r.ID};
}

std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

void Redraw(TEditorServices& F, TQPaintBox* Box, TTable T, int32_t I) {
    // Records count from 1. Index 0, meaning nothing picked, and an index past the end are
    // ignored, so callers can pass a remembered record number without testing it.
    if (I < 1 || I > CountOf(F.Building(), T)) return;
    if (T == TTable::Taru) RedrawOnPlan(F, Box, I, DrawPlan_Rafter);
    else if (T == TTable::Board) RedrawOnPlan(F, Box, I, DrawPlan_RoofBoard);
    else RedrawOnPlan(F, Box, I, DrawPlan_RoofMember);
}

// Stores the mark before redrawing, so that the redraw finds the new state in the record.
void SetMark(TEditorServices& F, TQPaintBox* Box, TTable T, int32_t I, Byte Mark) {
    if (I < 1 || I > CountOf(F.Building(), T)) return;
    BuildingModel& m = F.Building();
    if (T == TTable::Taru) m.Taru[I].Mark = Mark;
    else if (T == TTable::Board) m.RoofBoards[I].Mark = Mark;
    else m.Rosu[I].Mark = Mark;
    Redraw(F, Box, T, I);
}

TPanelCall CallAt(TEditorServices& F, const std::string& Caption) {
    return RoofPanelCallAt(F, Caption, F.IsContinuous());
}

// Step 0 of the one-member commands: the element under P completes as
// event 12, several ask through the candidate menu.
void PickMember(TEditorServices& F, const TPoint2D& P, TInpVar& V) {
    TStringList list;
    Byte side = 0;
    const Integer found =
        PickElementAt(F.Building(), true, true, P, F.PickDistance(), {F.OpElementKind()}, side, &list, nullptr, false);
    // The pointer position outlives this event: the split command later projects it onto the
    // member, and the end edit uses it to decide which end moves. It is stored even when the
    // choice goes to the candidate menu.
    V.Pt4 = P;
    if (found >= 1) {
        V.Pick1 = found;
        F.PostCommandEvent(ceIndexPicked);
    } else if (list.Count() > 0) {
        OfferRoofCandidates(F, list);
    }
}

// The record index the picked element address names in the table, 0 when
// it lies in another one.
int32_t PickedIndex(BuildingModel& Building, TTable T, Integer Picked) {
    // A table's addresses run from its base + 1 to base + count. With 5 records, base + 5 gives
    // index 5, while base + 6 and the base itself both give 0.
    const Integer index = ResolveMemberId(Building, Picked), base = OfsBaseValue(BaseOf(T));
    const int32_t i = index > base && index - base <= CountOf(Building, T) ? index - base : 0;
    return i;
}

// ---- member split at a point -------------------------------------------

// Point 1 in Pt1, arrow point 0 in Pt2, the arrow ends of sides -1 and +1
// in the first point array (0, 1), line 0 there (2, 3), the side in IntA.
TPoint2D SplitArrowEnd(const TInpVar& V) { return V.PointArrays[0][V.IntA < 0 ? 0 : 1]; }

// The return value becomes GuideShown: 255 when something was drawn, 0 when the step has no marks.
// Step 1 shows the cross alone, step 2 adds the arrow.
uint8_t DrawSplitMarks(TShapeGuide& G, const TInpVar& V) {
    if (V.Step != 1 && V.Step != 2) return 0;
    G.Cross(V.Pt1);
    if (V.Step == 2) {
        G.Line(V.Pt2, SplitArrowEnd(V));
        RoofGuideArrowHead(G, V.Pt2, SplitArrowEnd(V));
    }
    return 255;
}
// Draws the same marks again to remove them, so the step, the points and IntA must still be as
// they were when the marks were put up.
void EraseSplitMarks(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawSplitMarks(G, V);
    GuideShown = 0;
}

// +1 on A's side of line 0, -1 on B's; on the line counts as +1.
int32_t SplitSide(const TInpVar& V, const TMemberLine& L, const TPoint2D& R) {
    // Only the sign of the dot product with the direction from A to B matters, so nothing is
    // normalised. With A (0,0), B (1000,0) and Pt2 (400,0), a pointer at (700,50) gives 300 * 1000
    // > 0 and so -1, B's side.
    const double dot = (R.X - V.Pt2.X) * (L.B.X - L.A.X) + (R.Y - V.Pt2.Y) * (L.B.Y - L.A.Y);
    return dot > 0 ? -1 : 1;
}

// Keeps the split point on the member while the pointer moves. The snapped pointer is projected
// onto the member's line, and a projection beyond either end leaves the last valid point in place.
void TrackSplitPoint(const BuildingModel& Building, TShapeGuide& G, TInpVar& V, const TMemberLine& L, const TPoint2D& R,
                     uint8_t& GuideShown) {
    const TPoint2D s = RoofSnappedPlanPoint(Building, R);
    TPoint2D p = Pt_ProjectOnLine(L.A, L.B, s);
    const double len = Pt_Distance(L.A, L.B);
    // Signed distance of the projection from A, measured towards B: 0 at A, len at B. A member of
    // zero length gets 0 instead of a division by zero.
    const double along = len > 0 ? ((p.X - L.A.X) * (L.B.X - L.A.X) + (p.Y - L.A.Y) * (L.B.Y - L.A.Y)) / len : 0;
    if (along < -kEps || along > len + kEps) {
        p = V.Pt1;
    } else {
        // The distances are taken from the raw pointer, not the snapped one, so an end wins where
        // snapping has pulled the point away. On a line from (0,0) to (1000,0), a pointer at
        // (10,0) snapped to (100,0) is 90 from the projection but 10 from A, so A is taken.
        const double toP = Pt_Distance(R, p);
        if (Pt_Distance(R, L.A) < toP - kEps) p = L.A;
        else if (Pt_Distance(R, L.B) < toP - kEps) p = L.B;
    }
    // An unchanged point is skipped only while the marks are visible; after a step back they are
    // hidden and must be drawn even at the same point.
    if (GuideShown && Pt_IsNear(p, V.Pt1)) return;
    EraseSplitMarks(G, V, GuideShown);
    V.Pt1 = p;
    GuideShown = DrawSplitMarks(G, V);
}

// Freezes the tracked point and prepares both possible arrows, so that later moves only switch
// IntA between them. The first erase has to run while Step is still 1 and Pt1 is unchanged.
void FixSplitPoint(TEditorServices& F, TShapeGuide& G, TInpVar& V, const TMemberLine& L, const TPoint2D& R,
                   uint8_t& GuideShown) {
    const double d = Pt_Angle(L.A.X, L.A.Y, L.B.X, L.B.Y);
    const double half = std::trunc(F.GridModule() / 2), full = F.GridModule();
    EraseSplitMarks(G, V, GuideShown);
    V.Pt2 = V.Pt1;
    // Entry 0 points towards B and entry 1 towards A. This order has to agree with SplitSide,
    // where -1 is B's side, and with SplitArrowEnd, which takes entry 0 for a negative side.
    V.PointArrays[0][0] = Pt_Polar(V.Pt2, d, half);
    V.PointArrays[0][1] = Pt_Polar(V.Pt2, d + std::numbers::pi, half);
    V.PointArrays[0][2] = Pt_Polar(V.Pt2, d - std::numbers::pi / 2, full);
    V.PointArrays[0][3] = Pt_Polar(V.Pt2, d + std::numbers::pi / 2, full);
    V.IntA = SplitSide(V, L, R);
    V.Step = 2;
    GuideShown = DrawSplitMarks(G, V);
}

void BackToPick(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TTable T, TInpVar& V, uint8_t& GuideShown) {
    // Must precede the step change: DrawSplitMarks draws nothing at step 0, so the cross would
    // stay on the plan.
    EraseSplitMarks(G, V, GuideShown);
    V.Step = 0;
    SetMark(F, Box, T, V.PickedRecord, 0);
}

// ---- member end edit ----------------------------------------------------

// Fixed end Pt1, old moving end Pt2, new end Pt3, moving-first-end flag
// IntA, width Len1.
uint8_t DrawMemberEndBand(TShapeGuide& G, const TInpVar& V) {
    if (V.Step != 1) return 0;
    std::array<TPoint2D, 5> o{};
    // Built from the fixed end and the new end, so the band shows the member as it would be
    // stored. Four corners are used, and the modulo closes the last side back to the first.
    MemberOutline(V.Pt1, V.Pt3, V.Len1, o, 0, 0);
    for (size_t k = 0; k < 4; ++k) G.Line(o[k], o[(k + 1) % 4]);
    return 255;
}
void EraseEndBand(TShapeGuide& G, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawMemberEndBand(G, V);
    GuideShown = 0;
}

// Tells which members keep their slope when an end moves. For these ConfirmEndEdit works out a new
// height for the moving end; other kinds keep both end heights as stored.
bool IsSlopedKind(TTable T, Byte Kind) {
    switch (T) {
        case TTable::Rosu: return Kind == kKindSumigi || Kind == kKindTanigi || Kind == kKindNoboriBari;
        case TTable::Taru: return Kind == kKindRafter;
        case TTable::Board: return Kind == kKindBargeBase;
    }
    return false;
}

// Begins the end edit on the picked member; an address that belongs to another table is ignored
// and the command stays at step 0.
void StartEndEdit(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TTable T, TInpVar& V, uint8_t& GuideShown) {
    const int32_t i = PickedIndex(F.Building(), T, V.Pick1);
    if (i < 1) return;
    const TMemberLine l = LineOf(F.Building(), T, i);
    const TPoint2D r = V.Pt4;
    // The end nearer to the picked point moves and the other stays fixed. At equal distances the
    // comparison is false, so the second end moves.
    const bool firstMoves = Pt_Distance(r, l.B) > Pt_Distance(r, l.A);
    V.IntA = firstMoves ? 1 : 0;
    V.Pt1 = firstMoves ? l.B : l.A;
    V.Pt2 = firstMoves ? l.A : l.B;
    SetMark(F, Box, T, i, 1);
    V.Len1 = l.W;
    V.PickedRecord = i;
    // The new end starts at the old one, so confirming without any slide and with a zero distance
    // leaves the end where it was. Pt2 itself keeps the old position, which later gives the
    // direction and a snap target.
    V.Pt3 = V.Pt2;
    V.Step = 1;
    GuideShown = DrawMemberEndBand(G, V);
}

// Slides the new end along the member's line. The point is snapped to the input, then to the model
// along the line, and is finally projected so that it cannot leave the axis. No limit is set at
// the old end, so the member can grow as well as shrink.
void SlideEnd(const BuildingModel& Building, TShapeGuide& G, TInpVar& V, const TPoint2D& R, uint8_t& GuideShown) {
    TPoint2D s;
    SnapInputPoint(Building, R, false, s);
    TPoint2D q = s;
    SnapToModelAlongLine(Building, ModelEditorServices().IsZoomUnchanged(),
                         ModelEditorServices().GetSnapFlags(), R, q, TSegment2D{V.Pt1, V.Pt2}, s);
    TPoint2D p = Pt_ProjectOnLine(V.Pt1, V.Pt2, q);
    // Lets the pointer return to the old end: when that lies nearer to the raw pointer than the
    // snapped projection does, it is taken exactly.
    if (Pt_Distance(R, V.Pt2) < Pt_Distance(R, p)) p = V.Pt2;
    if (Pt_Distance(p, V.Pt3) < NearDist) return;
    EraseEndBand(G, V, GuideShown);
    V.Pt3 = p;
    GuideShown = DrawMemberEndBand(G, V);
}

template <class TRec>
void WriteEnds(TRec& R, const TInpVar& V, double ZFixed, double ZMoving) {
    if (V.IntA) {
        R.P1 = V.Pt3;
        R.Z1 = ZMoving;
        R.P2 = V.Pt1;
        R.Z2 = ZFixed;
    } else {
        R.P1 = V.Pt1;
        R.Z1 = ZFixed;
        R.P2 = V.Pt3;
        R.Z2 = ZMoving;
    }
    R.Length = RoofMemberLength(R.P1, R.Z1, R.P2, R.Z2);
    R.Mark = 0;
}

// Applies the slid end plus the typed distance. Everything is derived from the record's old line,
// which is read before the switch below overwrites it.
uint8_t ConfirmEndEdit(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TTable T, TInpVar& V,
                       uint8_t& GuideShown) {
    TMoveAmountValues page;
    // A panel that yields no values ends the event before anything is changed, so the band stays
    // up and the edit can be confirmed again.
    if (!RoofParameterPanel(F).ReadGneMov(CallAt(F, "移動距離"), page)) return crNothing;
    const int32_t i = V.PickedRecord;
    if (i < 1 || i > CountOf(F.Building(), T)) return crNothing;
    EraseEndBand(G, V, GuideShown);
    // Direction from the fixed end to the old moving end, so a positive amount lengthens and a
    // negative one shortens. The amount adds to the slide: fixed (0,0), old end (3000,0), slid to
    // (3500,0) with 200 typed gives (3700,0).
    const double a = Pt_Angle(V.Pt1.X, V.Pt1.Y, V.Pt2.X, V.Pt2.Y);
    if (!IsZeroEps(page.Amount)) V.Pt3 = Pt_Polar(V.Pt3, a, page.Amount);
    if (Pt_IsNear(V.Pt3, V.Pt1)) {
        MessageDlg(cZeroLengthMessage, mtWarning, {mbOK});
        // Nothing changed: the command starts over without an undo step.
        V.Step = 0;
        SetMark(F, Box, T, i, 0);
        return crNothing;
    }
    const TMemberLine l = LineOf(F.Building(), T, i);
    const double zFixed = V.IntA ? l.Z2 : l.Z1;
    double zMoving = V.IntA ? l.Z1 : l.Z2;
    if (IsSlopedKind(T, l.Kind)) {
        // Carries the old slope over to the new length. With heights 0 and 900 over 3000, l0 is 30
        // and the slope 0.3; a new length of 4000 makes l1 40, so the moving end rises to 0.3 * 40
        // * 100 = 1200. A line without length counts as level, which avoids dividing by zero.
        const double l0 = Pt_Distance(l.A, l.B) / 100, l1 = Pt_Distance(V.Pt1, V.Pt3) / 100;
        zMoving = zFixed + (l0 > 1e-11 ? (zMoving - zFixed) / 100 / l0 : 0) * l1 * 100;
    }
    BuildingModel& m = F.Building();
    switch (T) {
        case TTable::Taru: {
            TTaruRec r = m.Taru[i];
            WriteEnds(r, V, zFixed, zMoving);
            m.Taru[i] = r;
            break;
        }
        case TTable::Board: {
            TRoofBoardRec r = m.RoofBoards[i];
            WriteEnds(r, V, zFixed, zMoving);
            m.RoofBoards[i] = r;
            break;
        }
        case TTable::Rosu: {
            TRosuRec r = m.Rosu[i];
            WriteEnds(r, V, zFixed, zMoving);
            m.Rosu[i] = r;
            // Both calls need the new ends to be in the table already, as they are told only which
            // member to work on. The first takes the table index, the second an address made from
            // the record's ID.
            UpdateRosuShape(F.Building(), i, false);
            CheckBoltsOfMember(F.Building(), OfsAddress(kBaseRosu, r.ID));
            break;
        }
    }
    Redraw(F, Box, T, i);
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

// ---- rafters split along a line ------------------------------------------

// The picked face in Pick1, SplitHoriz in Flag4, the pointer point the line
// follows in Pt1, the fixed line in the second point array (0, 1), the arrow
// foot in Pt4 with its tips for sides -1 and +1 in the first point array.
constexpr double kArrowLength = 60000;

// Gives the split line its ends at the borders of the visible plan. The corners are sorted because
// their order is not assumed. Without a paint box the line reaches 1e9 to either side of P
// instead.
void LineAcross(const TQPaintBox* Box, bool Horizontal, const TPoint2D& P, TPoint2D& A, TPoint2D& B) {
    double x1 = P.X - 1e9, y1 = P.Y - 1e9, x2 = P.X + 1e9, y2 = P.Y + 1e9;
    if (Box) {
        x1 = std::min(Box->GetWorldRect(0), Box->GetWorldRect(2));
        x2 = std::max(Box->GetWorldRect(0), Box->GetWorldRect(2));
        y1 = std::min(Box->GetWorldRect(1), Box->GetWorldRect(3));
        y2 = std::max(Box->GetWorldRect(1), Box->GetWorldRect(3));
    }
    if (Horizontal) A = {x1, P.Y}, B = {x2, P.Y};
    else A = {P.X, y1}, B = {P.X, y2};
}

// The line shows from step 1, the arrow from step 2. Since the ends come from the paint box's
// current world rectangle, erasing matches only while that rectangle is the same as when drawing.
uint8_t DrawSplitLine(TShapeGuide& G, const TQPaintBox* Box, const TInpVar& V) {
    if (V.Step < 1 || V.Step > 3) return 0;
    TPoint2D a, b;
    LineAcross(Box, V.Flag4 != 0, V.Pt1, a, b);
    G.Line(a, b);
    if (V.Step >= 2) {
        const TPoint2D tip = V.PointArrays[0][V.IntA < 0 ? 0 : 1];
        G.Line(V.Pt4, tip);
        RoofGuideArrowHead(G, V.Pt4, tip);
    }
    return 255;
}
void EraseSplitLine(TShapeGuide& G, const TQPaintBox* Box, const TInpVar& V, uint8_t& GuideShown) {
    if (GuideShown) DrawSplitLine(G, Box, V);
    GuideShown = 0;
}

// A point on the line counts as +1. For a horizontal line +1 means greater or equal Y, for a
// vertical one smaller or equal X; the arrow tips set up in RoofCmdSplitTaru follow the same rule,
// with tip 1 on that side.
int32_t LineSide(const TInpVar& V, const TPoint2D& P) {
    if (V.Flag4) return P.Y >= V.Pt1.Y ? 1 : -1;
    return P.X <= V.Pt1.X ? 1 : -1;
}

// Horizontal for faces whose eave runs within 1 degree of the X axis either way.
bool EaveRunsAlongX(BuildingModel& Building, int32_t Face) {
    const BuildingModel& m = Building;
    const int32_t k = FindKeta(m, m.RoofFaces[Face].KetaID);
    // With no eave record found for the face, the split line runs vertically.
    if (k < 1) return false;
    const TKetaRec e = m.Keta[k];
    // The angle in tenths of a degree, folded to a half turn so that the eave's direction does not
    // matter. An eave at 179.5 degrees gives 1795, and 1800 - 1795 = 5 is below 10, so it counts
    // as horizontal; one at 2 degrees gives 20 and does not.
    const double tenths = std::fmod(Pt_Angle(e.P1.X, e.P1.Y, e.P2.X, e.P2.Y) * 1800 / std::numbers::pi, 1800.0);
    return tenths < 10 || 1800 - tenths < 10;
}

// Sets the mark it is given; the toggling itself is worked out by the caller.
void ToggleRafterMark(TEditorServices& F, TQPaintBox* Box, int32_t I, Byte Mark) {
    SetMark(F, Box, TTable::Taru, I, Mark);
}

// Goes through the whole table, so marks on rafters of other faces are cleared as well.
void UnmarkRafters(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Taru.Count(); ++i)
        if (m.Taru[i].Mark != 0) ToggleRafterMark(F, Box, i, 0);
}

// True for a segment that merely touches or passes through the band. C1 must hold the smaller and
// C2 the larger coordinates, otherwise the inside test can never succeed.
bool SegmentInBand(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C1, const TPoint2D& C2) {
    const auto in = [&](const TPoint2D& P) { return P.X >= C1.X && P.X <= C2.X && P.Y >= C1.Y && P.Y <= C2.Y; };
    return in(A) || in(B) || Seg_CrossRect(A, B, C1, C2);
}

// Splits the marked rafters. The roof face loses its mark whatever the outcome, but the result
// differs: crModelChanged after a split, crStepReset after a refusal, and crNothing when no rafter
// was marked.
uint8_t ConfirmTaruSplit(TEditorServices& F, TQPaintBox* Box, TShapeGuide& G, TInpVar& V, uint8_t& GuideShown) {
    const BuildingModel& m = F.Building();
    bool any = false;
    for (int32_t i = 1; i <= m.Taru.Count() && !any; ++i) any = m.Taru[i].Mark == 1;
    uint8_t result = crNothing;
    if (any) {
        const TPoint2D tip = V.PointArrays[0][V.IntA < 0 ? 0 : 1];
        // The direction from the arrow's foot to the tip on the chosen side; together with the
        // foot it tells the split where to measure from and which way.
        const double angle = Pt_Angle(V.Pt4.X, V.Pt4.Y, tip.X, tip.Y);
        EraseSplitLine(G, Box, V, GuideShown);
        if (SplitMarkedMembers(F.Building(), RoofParameterPanel(F), CallAt(F, "垂木分割"), kKindRafter, angle, V.Pt4,
                               -1)) {
            result = crModelChanged;
        } else {
            // A refused split leaves the marks in the table, so they are removed here before the
            // command starts over.
            UnmarkRafters(F, Box);
            result = crStepReset;
        }
    }
    UnmarkRoofFaces(F, Box);
    return result;
}

}  // namespace

uint8_t RoofCmdSplitMember(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                           uint8_t, TInpVar& Step, uint8_t& GuideShown) {
    const TTable t = TableOf(Form.OpElementKind());
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    switch (Event) {
        case ceRestart: GuideShown = DrawSplitMarks(g, Step); return crNothing;
        case ceCandidatePicked:
            Step.Pick1 = StepPickedCandidate(Step);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (Step.Step != 0) return crNothing;
            const int32_t i = PickedIndex(Form.Building(), t, Step.Pick1);
            if (i < 1) return crNothing;
            SetMark(Form, Box, t, i, 1);
            Step.PickedRecord = i;
            const TMemberLine l = LineOf(Form.Building(), t, i);
            // The first split point comes from the position that made the pick, which gives the
            // tracking a valid point to fall back on when the pointer is beyond an end.
            Step.Pt1 = Pt_ProjectOnLine(l.A, l.B, Step.Pt4);
            Step.Step = 1;
            return crNothing;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D r;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, r);
    if (Step.Step == 0) {
        if (code == 1) PickMember(Form, r, Step);
        return crNothing;
    }
    const int32_t i = Step.PickedRecord;
    // The record number was stored by an earlier event, so it is checked against the present table
    // size before LineOf reads the record.
    if (i < 1 || i > CountOf(Form.Building(), t)) return crNothing;
    const TMemberLine l = LineOf(Form.Building(), t, i);
    if (Step.Step == 1) {
        if (code == 0) TrackSplitPoint(Form.Building(), g, Step, l, r, GuideShown);
        else if (code == 1) FixSplitPoint(Form, g, Step, l, r, GuideShown);
        else if (code == 3) BackToPick(Form, Box, g, t, Step, GuideShown);
        return crNothing;
    }
    if (Step.Step != 2) return crNothing;
    switch (code) {
        // Redraws only when the pointer changes sides. The old arrow must be erased before IntA
        // changes, because IntA selects which arrow is drawn.
        case 0: {
            const int32_t side = SplitSide(Step, l, r);
            if (side != Step.IntA) {
                EraseSplitMarks(g, Step, GuideShown);
                Step.IntA = side;
                GuideShown = DrawSplitMarks(g, Step);
            }
            return crNothing;
        }
        case 1: {
            const TPoint2D tip = SplitArrowEnd(Step);
            const double angle = Pt_Angle(Step.Pt2.X, Step.Pt2.Y, tip.X, tip.Y);
            const std::string caption = ElementKindName(l.Kind) + "分割";
            int32_t splits = 0;
            // A false result leaves step, point and arrow untouched, so the same split can be
            // confirmed again.
            if (!SplitRoofMember(Form.Building(), RoofParameterPanel(Form), CallAt(Form, caption), Form.OpElementKind(),
                                 angle, Step.Pt2, i, &splits))
                return crNothing;
            if (splits > 0) return crModelChanged;
            // Refused at an end: nothing to undo, the command starts over.
            BackToPick(Form, Box, g, t, Step, GuideShown);
            return crNothing;
        }
        case 3:
            // The erase needs step 2 to remove the arrow along with the cross. The member stays
            // marked, and the next pointer move draws the cross again because GuideShown is now 0.
            EraseSplitMarks(g, Step, GuideShown);
            Step.Step = 1;
            return crNothing;
        default: return crNothing;
    }
}

uint8_t RoofCmdMoveMember(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                          TInpVar& Step, uint8_t& GuideShown) {
    const TTable t = TableOf(Form.OpElementKind());
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    switch (Event) {
        case ceRestart: GuideShown = DrawMemberEndBand(g, Step); return crNothing;
        case ceCandidatePicked:
            Step.Pick1 = StepPickedCandidate(Step);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (Step.Step == 0) StartEndEdit(Form, Box, g, t, Step, GuideShown);
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D r;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, r);
    if (Step.Step == 0) {
        if (code == 1) PickMember(Form, r, Step);
        return crNothing;
    }
    if (Step.Step != 1) return crNothing;
    switch (code) {
        case 0:
            SlideEnd(Form.Building(), g, Step, r, GuideShown);
            return crNothing;
        case 1: return ConfirmEndEdit(Form, Box, g, t, Step, GuideShown);
        case 3:
            // The band can be drawn over only while the step is still 1. The record itself has not
            // been changed apart from its mark, so removing that mark undoes the pick.
            EraseEndBand(g, Step, GuideShown);
            Step.Step = 0;
            SetMark(Form, Box, t, Step.PickedRecord, 0);
            return crNothing;
        default: return crNothing;
    }
}

uint8_t RoofCmdSplitTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    auto guide = Guide(Form, Box);
    TShapeGuide& g = *guide;
    BuildingModel& m = Form.Building();
    if (Event == ceRestart) {
        GuideShown = DrawSplitLine(g, Box, Step);
        return crNothing;
    }
    if (Event == ceConfirm) {
        // Confirming counts only once the side is fixed and rafters can be chosen; earlier it just
        // takes the mark off the face.
        if (Step.Step != 3) {
            UnmarkRoofFaces(Form, Box);
            return crNothing;
        }
        return ConfirmTaruSplit(Form, Box, g, Step, GuideShown);
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D r;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, r);
    switch (Step.Step) {
        case 0: {
            if (code != 1) return crNothing;
            const int32_t face =
                FindRoofFaceContaining(Form.Building(), r, Floor, RoofMemberCategory(kKindRafter), Form.PickDistance());
            if (face < 1) return crNothing;
            m.RoofFaces[face].Mark = m.RoofFaces[face].Mark == 0 ? 1 : 0;
            RedrawRoofFace(Form, Box, face);
            Step.Pick1 = face;
            // The split line runs roughly parallel to an eave along the X axis and vertically in
            // all other cases; the choice holds until another face is picked.
            Step.Flag4 = EaveRunsAlongX(Form.Building(), face) ? 255 : 0;
            Step.Step = 1;
            Step.Pt1 = RoofSnappedPlanPoint(m, r);
            GuideShown = DrawSplitLine(g, Box, Step);
            return crNothing;
        }
        case 1: {
            if (code == 3) {
                EraseSplitLine(g, Box, Step, GuideShown);
                UnmarkRoofFaces(Form, Box);
                Step.Step = 0;
                return crNothing;
            }
            const TPoint2D s = RoofSnappedPlanPoint(m, r);
            // Runs for a click too, so the line is first brought to the clicked point and that
            // position is the one frozen below.
            if (!Pt_IsNear(s, Step.Pt1) || !GuideShown) {
                EraseSplitLine(g, Box, Step, GuideShown);
                Step.Pt1 = s;
                GuideShown = DrawSplitLine(g, Box, Step);
            }
            if (code != 1) return crNothing;
            EraseSplitLine(g, Box, Step, GuideShown);
            LineAcross(Box, Step.Flag4 != 0, Step.Pt1, Step.PointArrays[1][0], Step.PointArrays[1][1]);
            // The foot sits on the line beside the pointer with one tip 30000 to either side. For
            // a horizontal line at Y 5000 and a pointer at X 2000, the foot is (2000,5000), tip 1
            // (2000,35000) and tip 0 (2000,-25000).
            const double h = kArrowLength / 2;
            if (Step.Flag4) {
                Step.Pt4 = {r.X, Step.Pt1.Y};
                Step.PointArrays[0][1] = {r.X, Step.Pt1.Y + h};
                Step.PointArrays[0][0] = {r.X, Step.Pt1.Y - h};
            } else {
                Step.Pt4 = {Step.Pt1.X, r.Y};
                Step.PointArrays[0][1] = {Step.Pt1.X - h, r.Y};
                Step.PointArrays[0][0] = {Step.Pt1.X + h, r.Y};
            }
            Step.IntA = LineSide(Step, r);
            Step.Step = 2;
            GuideShown = DrawSplitLine(g, Box, Step);
            return crNothing;
        }
        case 2: {
            if (code == 3) {
                // Erased under step 2 so that the arrow goes too; drawn again under step 1, the
                // line appears alone.
                EraseSplitLine(g, Box, Step, GuideShown);
                Step.Step = 1;
                GuideShown = DrawSplitLine(g, Box, Step);
                return crNothing;
            }
            // The side is brought up to date before the click is looked at, so a click fixes the
            // side it was made on.
            const int32_t side = LineSide(Step, r);
            if (side != Step.IntA) {
                EraseSplitLine(g, Box, Step, GuideShown);
                Step.IntA = side;
                GuideShown = DrawSplitLine(g, Box, Step);
            }
            if (code == 1) {
                EraseSplitLine(g, Box, Step, GuideShown);
                Step.Step = 3;
                GuideShown = DrawSplitLine(g, Box, Step);
            }
            return crNothing;
        }
        case 3: {
            const int32_t face = Step.Pick1;
            // Rafters can be chosen only while the picked face still carries its mark.
            if (face < 1 || face > m.RoofFaces.Count() || m.RoofFaces[face].Mark != 1) return crNothing;
            const Word faceNo = m.RoofFaces[face].FaceNo;
            if (code == 1) {
                const int32_t i = FindTaruNear(Form.Building(), kKindRafter, r, Form.PickDistance());
                // Rafters name their face by its number, not its table index, so the comparison
                // uses FaceNo. A click on a rafter of another face does nothing; a second click on
                // the same rafter takes its mark off.
                if (i >= 1 && m.Taru[i].FaceNo == faceNo) ToggleRafterMark(Form, Box, i, m.Taru[i].Mark == 0 ? 1 : 0);
            } else if (code == 5 && Box) {
                const auto rd = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
                // A drag may run in any direction, so the corners are sorted to meet the order
                // SegmentInBand relies on.
                const TPoint2D c1{rd(std::min(Box->DragStartX, Box->DragEndX)), rd(std::min(Box->DragStartY, Box->DragEndY))};
                const TPoint2D c2{rd(std::max(Box->DragStartX, Box->DragEndX)), rd(std::max(Box->DragStartY, Box->DragEndY))};
                for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
                    const TTaruRec tr = m.Taru[i];
                    // A drag only adds: rafters already marked are skipped rather than toggled, so
                    // overlapping drags build up one selection.
                    if (tr.Mark != 0 || tr.Kind != kKindRafter || tr.Floor != Floor || tr.FaceNo != faceNo) continue;
                    if (SegmentInBand(tr.P1, tr.P2, c1, c2)) ToggleRafterMark(Form, Box, i, 1);
                }
            } else if (code == 3) {
                EraseSplitLine(g, Box, Step, GuideShown);
                // Going back to choosing the side drops the whole rafter selection, while the face
                // stays marked for the next attempt.
                UnmarkRafters(Form, Box);
                Step.Step = 2;
                GuideShown = DrawSplitLine(g, Box, Step);
            }
            return crNothing;
        }
        default: return crNothing;
    }
}

void InstallRoofSplitCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdSplitMember", RoofCmdSplitMember);
    Table.Install("RoofCmdSplitTaru", RoofCmdSplitTaru);
    Table.Install("RoofCmdMoveMember", RoofCmdMoveMember);
}
