// The two-point input shared by walls, beams, sills, foundations, joists,
// braces, receivers, furring strips and lines. Completing a member is the
// business of the wall and horizontal member inputs; this file takes the
// points, the end members and the side.

#include "commands/lines/linear_member_input.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/lines/horizontal_member_input.h"
#include "commands/lines/wall_input.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/member_pair.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"

namespace {

constexpr double kEps = 1e-4;
// Given in screen pixels and converted by SideBand, so the zone that counts as the centre looks
// equally wide at every zoom.
constexpr double kSideBandPixels = 20;
constexpr double kDefaultWidth = 10500;  // 105 mm
// The reach of AlignLineToGridAxis around the middle of a line.
constexpr double kAxisSearch = 10000;    // 100 mm
const char* const kFloorRefused = "この階には入力できません";

bool IsOneOf(TOpeType Op, std::initializer_list<TOpeType> Ops) {
    for (TOpeType o : Ops)
        if (o == Op) return true;
    return false;
}

// After the second point these look for a column or strut at both ends, build the face lines and
// then wait for the side.
bool IsSideOp(TOpeType Op) {
    return IsOneOf(Op, {cOpWall_Inp, cOpWall_Inp1, cOpWall_Inp2, cOpWall_Inp3, cOpBord_Inp, cOpDouB_Inp,
                        cOpDouB_InpC});
}
// Both ends of these must be columns or roof struts; clicks beside one are ignored.
bool IsCentreToCentreOp(TOpeType Op) { return IsOneOf(Op, {cOpWall_CtoC, cOpWall_CtoC1, cOpWall_CtoC2}); }
// Their line stays in place after the second point while further clicks choose members, until the
// confirm.
bool IsSelectionOp(TOpeType Op) { return IsOneOf(Op, {cOpMaba_Inp, cOpAdjstLine_Inp}); }
// These have no side to choose: the second point posts the confirm by itself.
bool IsOnLineWallOp(TOpeType Op) { return IsOneOf(Op, {cOpWall_InpA, cOpWall_Inp1A, cOpWall_Inp2A}); }
// The walls that are made on the confirm their side click posts.
bool WallOnConfirm(TOpeType Op) {
    // cOpWall_Inp3 is a side operation too but is not in this set, so its side click completes
    // directly instead of posting a confirm.
    return IsOneOf(Op, {cOpWall_Inp, cOpWall_Inp1, cOpWall_Inp2}) || IsCentreToCentreOp(Op) || IsOnLineWallOp(Op);
}

// Which side of the line P lies on: +1 left (Y up), -1 right, 0 on it.
int SideOf(const TSegment2D& L, const TPoint2D& P) {
    // The cross product divided by the length is the signed distance from the line. For
    // (0,0)-(100,0) and the point (50,20) it is 2000 / 100 = 20, so the answer is 1.
    const double c = (L.P2.X - L.P1.X) * (P.Y - L.P1.Y) - (L.P2.Y - L.P1.Y) * (P.X - L.P1.X);
    const double len = std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y);
    // Distances below the tolerance count as on the line. A line without length has no sides, and
    // testing it first avoids dividing by zero.
    if (len <= 0 || std::fabs(c / len) < kEps) return 0;
    return c > 0 ? 1 : -1;
}

// A positive D moves to the left, the side SideOf calls +1, so multiplying a distance by the side
// lands on the side meant.
TSegment2D Offset(const TSegment2D& L, double D) {
    TSegment2D r;
    const double len = std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y);
    if (len <= 0) return L;
    const double nx = -(L.P2.Y - L.P1.Y) / len * D, ny = (L.P2.X - L.P1.X) / len * D;
    r.P1 = {L.P1.X + nx, L.P1.Y + ny};
    r.P2 = {L.P2.X + nx, L.P2.Y + ny};
    return r;
}

// The column or roof strut under the point: its OfsID, 0 when none.
Integer PointMemberAt(TEditorServices& Form, const TPoint2D& P) {
    Byte side = 0;
    return PickElementAt(Form.Building(), false, true, P, Form.PickDistance(), {kKindColumn, kKindTuka}, side, nullptr,
                         nullptr, false);
}

TPoint2D MemberPosition(const BuildingModel& Building, Integer OfsID) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    return info.P1;
}

// A member without a usable width is taken as 105 mm wide, so the face lines do not fall together.
double MemberWidth(const BuildingModel& Building, Integer OfsID) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    return info.W > 0 ? info.W : kDefaultWidth;
}

// Marks without redrawing, so callers answer crRedraw to make the change visible. A pick of 0 is
// ignored, which lets them pass an empty one.
void Highlight(BuildingModel& Building, Integer OfsID, bool On) {
    if (OfsID > 0) MarkElementNoRedraw(Building, OfsID, On ? 1 : 0);
}

// Made anew for each event; what lasts between events is in the step state. PointCount is the
// step: at 0 the first point follows the pointer, at 1 the second, and at 2 the side or the
// members are chosen. Moves write the points, while clicks mostly fix what the last move wrote.
class TLinearInput {
public:
    TLinearInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V)
        : F(Form), B(Box), Op(Op), Floor(Floor), S(V) {}

    uint8_t Mouse(uint8_t Event, TShiftState Shift);
    uint8_t Other(uint8_t Event);

private:
    // Removes the band by drawing it a second time from the same state. It therefore has to run
    // before a point, the side or the point count changes; otherwise the second drawing covers
    // other pixels and the old band stays on screen.
    void Erase() {
        if (S.BandShown == 255) DrawLinearBand(F, B, Op, S.Var);
        S.BandShown = 0;
    }
    // Stores 0 when there is no canvas or box, and a later Erase then does nothing.
    void Draw() { S.BandShown = DrawLinearBand(F, B, Op, S.Var); }
    TPoint2D Candidate(const TPoint2D& Cursor, const TPoint2D& Snapped, TShiftState Shift) const;
    uint8_t Move(const TPoint2D& Cursor, const TPoint2D& Snapped, TShiftState Shift);
    uint8_t Click(const TPoint2D& Cursor, const TPoint2D& Snapped);
    uint8_t RightClick(const TPoint2D& Snapped);
    bool BuildFaceLines();
    double WallThicknessAt(const TPoint2D& P) const;
    uint8_t Complete();
    bool RefuseFloor() {
        if (LinearMemberFloorAllowed(Op, Floor)) return false;
        MessageDlg(kFloorRefused, mtInformation, {mbOK});
        return true;
    }
    // Without a box the zone shrinks to nothing, and just a pointer on the line counts as the
    // centre.
    double SideBand() const { return B ? B->PixelToWorldLen(kSideBandPixels) : 0; }

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    uint8_t Floor;
    TStepFields S;
};

// Finds where the point being entered would go. Column points are tried first, then Shift
// restricts the angle and Ctrl snaps to the model.
TPoint2D TLinearInput::Candidate(const TPoint2D& Cursor, const TPoint2D& Snapped, TShiftState Shift) const {
    TPoint2D c = Snapped;
    // Nuki may start at a column's centre or the middle of a face, furring strips at the centre
    // alone.
    if (Op == cOpNuki_Inp) SnapToColumnPoint(F.Building(), true, Cursor, c, Floor);
    if (Op == cOpDouB_Inp || Op == cOpDouB_InpC) SnapToColumnPoint(F.Building(), false, Cursor, c, Floor);
    const bool ctrl = Shift & ssCtrl, shift = Shift & ssShift;
    // Turning needs a base, so Shift has an effect on the second point only. With the first point
    // Shift and Ctrl together act like Ctrl.
    if (S.PointCount == 1 && shift) {
        c = TurnToStep15(S.Pt1, c);
        if (ctrl) {
            // The end snap keeps to the constrained direction.
            TPoint2D q = c;
            // Turning comes before snapping, and the snap is given the turned line, so that a
            // nearby model point cannot pull the end off its 15 degree direction.
            SnapToModelAlongLine(F.Building(), ModelEditorServices().IsZoomUnchanged(),
                                 ModelEditorServices().GetSnapFlags(), Cursor, q, {S.Pt1, c}, c);
            c = q;
        }
    } else if (ctrl) {
        TPoint2D q = c;
        SnapToModel(F.Building(), ModelEditorServices().IsZoomUnchanged(),
                    ModelEditorServices().GetSnapFlags(), Cursor, q, c);
        c = q;
    }
    return c;
}

uint8_t TLinearInput::Move(const TPoint2D& Cursor, const TPoint2D& Snapped, TShiftState Shift) {
    if (S.PointCount == 0 || S.PointCount == 1) {
        // Refers straight to the stored point, so assigning to it changes what the band is drawn
        // from. That is why Erase comes before each assignment.
        TPoint2D& target = S.PointCount == 0 ? S.Pt1 : S.Pt2;
        TPoint2D cand;
        if (IsCentreToCentreOp(Op)) {
            const Integer m = PointMemberAt(F, Cursor);
            // Away from a column or strut there is nothing to accept, so the band disappears and
            // the point just follows the pointer. Click makes the same test and refuses there.
            if (m == 0) {
                Erase();
                target = S.PointCount == 0 ? Cursor : Snapped;
                return crNothing;
            }
            cand = MemberPosition(F.Building(), m);
        } else {
            cand = Candidate(Cursor, Snapped, Shift);
        }
        const uint8_t showAngle = S.PointCount == 1 && (Shift & ssShift) ? 1 : 0;
        // Redraws when the point moved, no band stands or the angle text is switched on or off.
        // Skipping the rest avoids flicker while the pointer rests on one snap point.
        if (!Pt_IsNear(cand, target) || S.BandShown == 0 || showAngle != S.ShowAngle) {
            Erase();
            target = cand;
            // Changed between Erase and Draw because the angle text is part of the band.
            if (S.PointCount == 1) S.ShowAngle = showAngle;
            Draw();
        }
        return crNothing;
    }
    if (S.PointCount != 2) return crNothing;
    // These choose members at this step, so there is no side to follow.
    if (IsSelectionOp(Op)) return crNothing;
    const TSegment2D centre = S.SideLine(0);
    TSegment2D guide{S.GuidePoint(1), S.GuidePoint(2)};
    int side;
    // Nuki has no centre position: its arrow points left or right, and a pointer exactly on the
    // line counts as left.
    if (Op == cOpNuki_Inp) {
        side = SideOf(centre, Cursor);
        if (side == 0) side = 1;
    } else {
        side = 0;
        bool onMember = false;
        if (IsSideOp(Op) || IsCentreToCentreOp(Op)) {
            const Integer m = PointMemberAt(F, Cursor);
            // Just the two end members of this line offer a line of their own; other columns under
            // the pointer are treated like open space.
            if (m != 0 && (m == S.Pick1 || m == S.Pick2)) {
                // The line through that end member, parallel to the centre line.
                const TPoint2D pos = MemberPosition(F.Building(), m);
                const double d = std::fabs(Pt_SignedLineDist(centre.P1.X, centre.P1.Y, centre.P2.X, centre.P2.Y,
                                                             pos.X, pos.Y));
                const int s = SideOf(centre, pos) < 0 ? -1 : 1;
                // The guide is the centre line moved to the member's centre. A member 3000 to the
                // right gives s = -1, a shift of -3000 and side -2. A member centred on the line
                // gives side 2 with no shift.
                guide = Offset(centre, s * d);
                side = 2 * s;
                onMember = true;
            }
        }
        if (!onMember) {
            const double d =
                Pt_LineDistRound(centre.P1.X, centre.P1.Y, centre.P2.X, centre.P2.Y, Cursor.X, Cursor.Y);
            // Inside the pixel zone around the line the centre is chosen, outside it the side the
            // pointer is on.
            side = LessEqEps(d, SideBand(), kEps) ? 0 : (SideOf(centre, Cursor) < 0 ? -1 : 1);
        }
    }
    // This wall has no centre position either, so the left takes its place.
    if (Op == cOpWall_Inp3 && side == 0) side = 1;
    // Two end members on the same side give the same side number, so the guide is compared as
    // well. Otherwise moving from one to the other would leave the first line standing.
    const bool guideMoved = (side == 2 || side == -2) &&
                            (!Pt_IsNear(guide.P1, S.GuidePoint(1)) || !Pt_IsNear(guide.P2, S.GuidePoint(2)));
    if (side != S.Side || guideMoved) {
        Erase();
        S.Side = side;
        if (side == 2 || side == -2) {
            S.SetGuidePoint(1, guide.P1);
            S.SetGuidePoint(2, guide.P2);
        }
        Draw();
    }
    return crNothing;
}

// Fills side lines -1, 0 and 1, the right face, the centre and the left face, and starts at the
// centre. On false the side lines are untouched, and the callers stay at the second point.
bool TLinearInput::BuildFaceLines() {
    const TSegment2D centre{S.Pt1, S.Pt2};
    const bool slanted =
        std::fabs(S.Pt1.X - S.Pt2.X) >= kEps && std::fabs(S.Pt1.Y - S.Pt2.Y) >= kEps;
    // The faces come from the end members only when at least one is known and the line runs along
    // X or Y. Free or slanted lines take a plain width to both sides.
    if ((S.Pick1 == 0 && S.Pick2 == 0) || slanted) {
        double width = kDefaultWidth;
        // A slanted wall between two centres takes the width of its second member.
        if (IsCentreToCentreOp(Op) && S.Pick2 != 0) width = MemberWidth(F.Building(), S.Pick2);
        if (Op == cOpBord_Inp) width = WallThicknessAt(Pt_Mid(S.Pt1, S.Pt2));
        // The default of 10500 puts the faces 5250 to either side.
        const double h = DivTol(width, 2, 1e-11);
        S.SetSideLine(0, centre);
        S.SetSideLine(1, Offset(centre, h));
        S.SetSideLine(-1, Offset(centre, -h));
    } else {
        std::array<TSegment2D, 3> lines{};
        // The array is indexed from 0, so the centre sits at 1 and is handed in as the starting
        // line; the loop below maps it back to -1, 0 and 1.
        lines[1] = centre;
        if (!MemberPairPolygon(F.Building(), S.Pick1, S.Pick2, lines, 2)) return false;
        // Only the centre is drawn to the grid; the face lines stay as the end members gave them.
        AlignLineToGridAxis(F.Building(), lines[1]);
        for (int i = -1; i <= 1; ++i) S.SetSideLine(i, lines[static_cast<size_t>(i + 1)]);
    }
    S.Side = 0;
    return true;
}

double TLinearInput::WallThicknessAt(const TPoint2D& P) const {
    // The wall the receiver is fixed to: the nearest of the storey.
    const Integer i = FindNearest_Walls(F.Building(), P, Floor, {}, F.PickDistance(), nullptr, {}, {}, 1);
    // No wall within picking distance and a wall without thickness both lead to the default width.
    if (i <= 0) return kDefaultWidth;
    const double t = F.Building().Walls[i].Thickness;
    return t > 0 ? t : kDefaultWidth;
}

// Hands the finished points to the code that makes the member.
uint8_t TLinearInput::Complete() {
    // The wall, stud and adjustment line completions are entered with the band still standing. The
    // last one gets Erase as a callback to run at its own time.
    if (IsWallCompletionOp(Op)) return CompleteWallInput(F, B, Op, Floor, S.Var);
    if (Op == cOpMaba_Inp) return CompleteStudInput(F, B, Floor, S.Var);
    if (Op == cOpAdjstLine_Inp) return CompleteAdjustLine(F, S.Var, [this] { Erase(); });
    // CompleteHorizontalMember expects the band gone, since for a ground beam it may change the
    // points and draw a new band.
    Erase();
    if (IsHorizontalMemberOp(Op)) return CompleteHorizontalMember(F, B, Op, Floor, S.Var);
    // Making the member is not built yet: say so and keep the points.
    MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
    return crStepReset;
}

uint8_t TLinearInput::Click(const TPoint2D& Cursor, const TPoint2D& Snapped) {
    (void)Snapped;
    switch (S.PointCount) {
        case 0: {
            // The storey is tested at the first and again at the second point, because it can be
            // changed in between.
            if (RefuseFloor()) return crNothing;
            if (IsCentreToCentreOp(Op)) {
                const Integer m = PointMemberAt(F, Cursor);
                if (m == 0) return crNothing;
                Erase();
                S.Pick1 = m;
                // The second point starts on the first, so no place left over from an earlier line
                // is used.
                S.Pt1 = S.Pt2 = MemberPosition(F.Building(), m);
                Highlight(F.Building(), m, true);
                S.PointCount = 1;
                return crRedraw;
            }
            // Pt1 already holds the point of the last move. The missing band makes the next move
            // draw the one for the second point.
            Erase();
            S.PointCount = 1;
            return crNothing;
        }
        case 1: {
            // A second click on the first point would give a line without length and is ignored.
            if (Pt_IsNear(S.Pt2, S.Pt1)) return crNothing;
            if (RefuseFloor()) return crNothing;
            if (IsCentreToCentreOp(Op)) {
                const Integer m = PointMemberAt(F, Cursor);
                if (m == 0) return crNothing;
                const TPoint2D pos = MemberPosition(F.Building(), m);
                // The member's centre can lie elsewhere than the tracked point, so the test is
                // repeated with the real end.
                if (Pt_IsNear(pos, S.Pt1)) return crNothing;
                Erase();
                // BuildFaceLines reads the second point and its member from the state, so they are
                // set first and put back if it fails.
                const TPoint2D keep = S.Pt2;
                const Integer keepPick = S.Pick2;
                S.Pt2 = pos;
                S.Pick2 = m;
                if (!BuildFaceLines()) {
                    S.Pt2 = keep;
                    S.Pick2 = keepPick;
                    return crNothing;
                }
                // Marked after the faces are known, so that a refused click leaves no mark behind.
                Highlight(F.Building(), m, true);
                S.PointCount = 2;
                return crRedraw;
            }
            if (IsSideOp(Op)) {
                // The search reaches as far as the picking distance and may return a column beside
                // the point. DropIfOutsideMember then keeps only those whose outline holds the
                // point.
                Integer m1 = PointMemberAt(F, S.Pt1), m2 = PointMemberAt(F, S.Pt2);
                DropIfOutsideMember(F.Building(), S.Pt1, m1);
                DropIfOutsideMember(F.Building(), S.Pt2, m2);
                S.Pick1 = m1;
                S.Pick2 = m2;
                if (!BuildFaceLines()) return crNothing;
                // Must run while the count is still 1, because the band of the next step has a
                // different shape.
                Erase();
                S.PointCount = 2;
                Draw();
                return crNothing;
            }
            if (IsOnLineWallOp(Op)) {
                Erase();
                S.Side = 0;
                S.SetSideLine(0, {S.Pt1, S.Pt2});
                S.PointCount = 2;
                // Posted rather than completed here: the event comes back through Other, which
                // finds two points and calls Complete.
                F.PostCommandEvent(ceConfirm);
                return crNothing;
            }
            if (Op == cOpNuki_Inp) {
                const TSegment2D centre{S.Pt1, S.Pt2};
                const TPoint2D mid = Pt_Mid(S.Pt1, S.Pt2);
                TPoint2D foot;
                Pt_LineFootDist(S.Pt1, S.Pt2, mid, foot);
                // The arrow that shows the side is half a grid module long: a module of 91000
                // gives 45500.
                const double half = DivTol(F.GridModule(), 2, 1e-11);
                // Just the start of this shifted line is used, as the tip of the arrow; its other
                // end serves to give the direction.
                const TSegment2D toLeft = Offset({foot, {foot.X + (S.Pt2.X - S.Pt1.X), foot.Y + (S.Pt2.Y - S.Pt1.Y)}}, half);
                const TSegment2D toRight = Offset({foot, {foot.X + (S.Pt2.X - S.Pt1.X), foot.Y + (S.Pt2.Y - S.Pt1.Y)}}, -half);
                Erase();
                S.SetSideLine(0, centre);
                // Guide point 1 is the root of the arrow at the middle of the line, 0 the tip on
                // the right and 2 the tip on the left. DrawLinearBand relies on this order.
                S.SetGuidePoint(1, foot);
                S.SetGuidePoint(0, toRight.P1);
                S.SetGuidePoint(2, toLeft.P1);
                const int side = SideOf(centre, Cursor);
                S.Side = side == 0 ? 1 : side;
                S.PointCount = 2;
                Draw();
                return crNothing;
            }
            if (IsSelectionOp(Op)) {
                S.PointCount = 2;
                return crNothing;
            }
            // The remaining operations are complete with two points. A ground beam on a strip
            // foundation returns from here with the count raised to 2 and waits for its side.
            return Complete();
        }
        case 2:
            // Walls on a line posted their confirm with the second point already. A click that
            // still finds one at this step goes on to Complete below instead of posting another.
            if (WallOnConfirm(Op) && !IsOnLineWallOp(Op)) {
                F.PostCommandEvent(ceConfirm);
                return crNothing;
            }
            if (Op == cOpMaba_Inp) return StudWallClick(F, Floor, S.Var, Cursor);
            if (Op == cOpAdjstLine_Inp) return AdjustLineClick(F, S.Var, Cursor);
            return Complete();
        default:
            return crNothing;
    }
}

// Goes back one step, taking off the marks that step had set.
uint8_t TLinearInput::RightClick(const TPoint2D& Snapped) {
    if (S.PointCount == 1) {
        const bool unmark = IsCentreToCentreOp(Op) && S.Pick1 != 0;
        if (unmark) Highlight(F.Building(), S.Pick1, false);
        Erase();
        S.PointCount = 0;
        return unmark ? crRedraw : crNothing;
    }
    if (S.PointCount == 2) {
        if (Op == cOpMaba_Inp) UnmarkAllWalls(F.Building());
        if (Op == cOpAdjstLine_Inp) UnmarkAdjustLineMembers(F.Building());
        // The selection operations ask for a redraw even without a second pick, because their
        // member marks were cleared just above.
        const bool unmark = (IsCentreToCentreOp(Op) && S.Pick2 != 0) || IsSelectionOp(Op);
        if (unmark) Highlight(F.Building(), S.Pick2, false);
        Erase();
        // From here the second point follows the pointer again, starting at the place of the right
        // click.
        S.Pt2 = Snapped;
        S.PointCount = 1;
        Draw();
        return unmark ? crRedraw : crNothing;
    }
    return crNothing;
}

uint8_t TLinearInput::Mouse(uint8_t Event, TShiftState Shift) {
    TPoint2D cursor;
    const int32_t code = F.PaintBoxBandRect(B, Event, IsSelectionOp(Op) ? 1 : 0, cursor);
    TPoint2D snapped;
    SnapInputPoint(F.Building(), cursor, true, snapped);
    switch (code) {
        case 0:
            // A press takes nothing: the click uses the point of the last move,
            // so letting go of Shift just before it keeps the constrained end.
            return Event == ceMove ? Move(cursor, snapped, Shift) : uint8_t{crNothing};
        case 1:
        case 9:
            return Click(cursor, snapped);
        case 3:
            return RightClick(snapped);
        default:
            // A left drag chooses the walls of the stud input.
            if (Op == cOpMaba_Inp && S.PointCount == 2 && (code & 7) == 5 && B)
                return StudWallDrag(F.Building(), S.Var, {B->DragStartX, B->DragStartY}, {B->DragEndX, B->DragEndY});
            return crNothing;
    }
}

uint8_t TLinearInput::Other(uint8_t Event) {
    // Called for each event that is not a mouse event; it sorts out for itself which ones concern
    // the page.
    HorizontalMemberLifecycle(F, B, Op, Floor, Event);
    switch (Event) {
        case ceConfirm:
            // A confirm before the line is complete, or for an operation that does not work with
            // one, has no effect.
            if (S.PointCount == 2 && (WallOnConfirm(Op) || IsSelectionOp(Op))) return Complete();
            return crNothing;
        case ceRestart:
            // After a full redraw the band is gone already; otherwise it is
            // taken off first, so that the band and its flag stay in step.
            Erase();
            Draw();
            return crNothing;
        case ceCandidatePicked:
            if (S.PointCount == 2) {
                // The chosen candidate is copied into the pick and announced as an index event, so
                // that a choice from the list ends in the same toggles below.
                S.Pick1 = S.PickTag;
                F.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        case ceIndexPicked:
            if (S.PointCount == 2 && Op == cOpMaba_Inp) return StudWallToggle(F.Building(), S.Var);
            if (S.PointCount == 2 && Op == cOpAdjstLine_Inp) return AdjustLineToggle(F.Building(), S.Var);
            return crNothing;
        default:
            return crNothing;
    }
}

}  // namespace

// Beams are refused on storey 1, while sills, sleepers and foundations are accepted there alone.
// Everything else may go on any storey.
bool LinearMemberFloorAllowed(TOpeType Op, uint8_t Floor) {
    if (IsOneOf(Op, {cOpBeam_Inp, cOpBeam_Inp2})) return Floor != 1;
    if (IsOneOf(Op, {cOpBase_Inp, cOpBase_Inp2, cOpPull_Inp, cOpPull_Inp2, cOpFund_Inp, cOpBlck_Inp, cOpGbem_Inp,
                     cOpKiso_Inp}))
        return Floor == 1;
    return true;
}

// Keeps the distance from Base and turns the direction to the nearest multiple of 15 degrees. If
// the points coincide the distance is 0 and Base comes back.
TPoint2D TurnToStep15(const TPoint2D& Base, const TPoint2D& Free) {
    const double dist = std::hypot(Free.X - Base.X, Free.Y - Base.Y);
    double deg = std::atan2(Free.Y - Base.Y, Free.X - Base.X) * 180.0 / M_PI;
    // atan2 answers from -180 to 180 degrees; the steps are counted from 0 to 360.
    if (deg < 0) deg += 360;
    double steps = std::floor(deg / 15);
    // 52 degrees is 7 above 45 and goes down to 45, 53 is 8 above and goes up to 60, and exactly
    // half stays down. 359 goes up to 360, which has the same sine and cosine as 0.
    if (GreaterEps(deg - steps * 15, 7.5, 1e-7)) steps += 1;
    const double a = steps * 15 * M_PI / 180.0;
    return {Base.X + dist * std::cos(a), Base.Y + dist * std::sin(a)};
}

void SnapToColumnPoint(const BuildingModel& Building, bool FaceMidpoints, const TPoint2D& Cursor, TPoint2D& Snapped,
                       uint8_t Floor) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // Hidden columns and those that do not reach through the storey offer nothing.
        if (!(c.Flags & kFlagDisplayed) || c.FloorLo > Floor || c.FloorHi < Floor) continue;
        TPoint2D ring[5];
        PointMemberOutline(c.Pos, ring, c.Width, c.Depth, c.Angle);
        if (PointInPolygon2D(ring, 4, Cursor.X, Cursor.Y) == 0) continue;
        std::vector<TPoint2D> offers{c.Pos};
        // The ring has five places, so k + 1 stays inside the array at the fourth face.
        if (FaceMidpoints)
            for (int k = 0; k < 4; ++k) offers.push_back(Pt_Mid(ring[k], ring[k + 1]));
        TPoint2D best = offers.front();
        double bestDist = Pt_Dist(best.X, best.Y, Cursor.X, Cursor.Y);
        for (const TPoint2D& o : offers) {
            const double d = Pt_Dist(o.X, o.Y, Cursor.X, Cursor.Y);
            // The centre is the starting choice, and a face point has to be clearly nearer to
            // replace it.
            if (LessEps(d, bestDist, kEps)) {
                best = o;
                bestDist = d;
            }
        }
        // The column's point replaces the earlier snap just when it is nearer to the pointer.
        if (LessEps(bestDist, Pt_Dist(Snapped.X, Snapped.Y, Cursor.X, Cursor.Y), kEps)) Snapped = best;
        // The first column found under the pointer ends the search, even if its point was not
        // taken.
        return;
    }
}

void AlignLineToGridAxis(const BuildingModel& Building, TSegment2D& Line) {
    const TPoint2D mid = Pt_Mid(Line.P1, Line.P2);
    const bool vertical = std::fabs(Line.P2.Y - Line.P1.Y) > std::fabs(Line.P2.X - Line.P1.X);
    TAxisKindSet kinds;
    // The line looks for axes running its own way: kind 1 when it is steeper than 45 degrees, kind
    // 2 otherwise.
    kinds.set(vertical ? 1 : 2);
    Integer index = 0;
    Byte kind = 0;
    const BuildingModel& m = Building;
    if (FindNearest_GridAxis(Building, mid, index, kind, kAxisSearch, kinds, true)) {
        if (kind == kGridAxisX) {
            Line.P1.X = Line.P2.X = m.AxisPosX[index].Coord;
        } else if (kind == kGridAxisY) {
            Line.P1.Y = Line.P2.Y = m.AxisPosY[index].Coord;
        } else {
            const TAxisLineRec a = m.AxisLines[index];
            const double deg10 = std::nearbyint(Pt_Angle(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y) * 1800.0 / M_PI);
            // The line is laid on a free axis line only if that runs at a multiple of 90 degrees,
            // judged in rounded tenths of a degree.
            if (std::fmod(deg10, 900.0) == 0) {
                // The ends are read from a copy while the results are written into Line itself.
                const TSegment2D from = Line;
                Pt_LineFootDist(a.P1, a.P2, from.P1, Line.P1);
                Pt_LineFootDist(a.P1, a.P2, from.P2, Line.P2);
            }
        }
        // An axis that was found ends the work, even a slanted one that left the line unmoved.
        return;
    }
    // With no axis in reach the middle is snapped instead, and the line is moved sideways as a
    // whole. A line along neither X nor Y stays as it is.
    const TPoint2D q = ModelEditorServices().SnapPoint(-1, mid);
    if (EqualEps(Line.P1.X, Line.P2.X, kEps)) Line.P1.X = Line.P2.X = q.X;
    else if (EqualEps(Line.P1.Y, Line.P2.Y, kEps)) Line.P1.Y = Line.P2.Y = q.Y;
}

// Clears the caller's pick when the point lies outside the member's outline.
void DropIfOutsideMember(const BuildingModel& Building, const TPoint2D& P, Integer& Member) {
    if (Member == 0) return;
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Member, info);
    TPoint2D ring[5];
    PointMemberOutline(info.P1, ring, info.W, info.H, info.Angle);
    if (PointInPolygon2D(ring, 4, P.X, P.Y) == 0) Member = 0;
}

// Draws the band from the step state alone, so a second call with unchanged state covers the same
// pixels and takes it off again. The answer goes into BandShown: 255 when drawn, 0 when not.
uint8_t DrawLinearBand(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& InpVar) {
    TCanvas* canvas = Form.GetCanvas();
    if (!canvas || !Box) return 0;
    TStepFields s(InpVar);
    TCanvas& c = *canvas;
    const TQPaintBox& b = *Box;
    auto line = [&](const TSegment2D& l) { DrawWorldLine(c, b, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y); };
    switch (s.PointCount) {
        case 0:
            DrawCrossMark(c, b, s.Pt1.X, s.Pt1.Y);
            return 255;
        case 1:
            DrawCrossMark(c, b, s.Pt1.X, s.Pt1.Y);
            DrawCrossMark(c, b, s.Pt2.X, s.Pt2.Y);
            line({s.Pt1, s.Pt2});
            if (s.ShowAngle) DrawAngleText(c, b, s.Pt1, s.Pt2);
            return 255;
        case 2: {
            DrawCrossMark(c, b, s.Pt1.X, s.Pt1.Y);
            DrawCrossMark(c, b, s.Pt2.X, s.Pt2.Y);
            // A side outside -2 to 2 is treated as the centre.
            const int side = s.Side < -2 || s.Side > 2 ? 0 : s.Side;
            const TSegment2D centre = s.SideLine(0);
            if (Op == cOpWall_Inp3) {
                const int k = side < -1 ? -1 : (side > 1 ? 1 : side);
                const TSegment2D chosen = s.SideLine(k);
                line(centre);
                // The arrow runs from the middle of the centre line to the middle of the chosen
                // face.
                const TPoint2D from = Pt_Mid(centre.P1, centre.P2), to = Pt_Mid(chosen.P1, chosen.P2);
                line({from, to});
                DrawArrowHead(c, b, from, to, false);
            } else if (Op == cOpNuki_Inp) {
                line(centre);
                const TPoint2D from = s.GuidePoint(1), to = s.GuidePoint(side < 0 ? 0 : 2);
                line({from, to});
                DrawArrowHead(c, b, from, to, false);
            } else if (IsSelectionOp(Op)) {
                line({s.Pt1, s.Pt2});
            } else if ((IsSideOp(Op) || IsCentreToCentreOp(Op)) && (side == 2 || side == -2)) {
                line({s.GuidePoint(1), s.GuidePoint(2)});
            } else {
                line(s.SideLine(side < -1 ? -1 : (side > 1 ? 1 : side)));
            }
            return 255;
        }
        default:
            return 0;
    }
}

uint8_t Cmd_LinearMemberInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown) {
    (void)BandShown;  // the same byte as the step state's, reached through it
    TLinearInput input(Form, Box, Op, Floor, InpVar);
    // Relies on the mouse events having consecutive codes from cePress to ceRelease, with ceMove
    // among them, since Mouse is where moves are handled.
    if (Event >= cePress && Event <= ceRelease) return input.Mouse(Event, Shift);
    return input.Other(Event);
}
