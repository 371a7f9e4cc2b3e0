/*
 * Enters temporary axis lines in two ways: parallel to a grid direction through a chosen point, or
 * offset from a line already drawn and cut between two clicked points. Each handler is a small
 * state machine on V.Step, where moves adjust the current choice, code 1 on release goes forward
 * and code 3 goes one step back. The picture is an XOR guide whose strokes depend on the step and
 * the stored points, so the order is erase, change the state, show. Both ask the same page for
 * distance and storeys and add one axis line per ticked storey.
 */
#include "commands/drawings/temp_axis_input.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/input_snap.h"
#include "model/picking/object_snap.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Ends put this far out make a line that runs across the whole plan in practice.
constexpr double kFar = 2147483647.0;
constexpr double kArrowLength = 91000;  // the side arrow on the canvas, model units

// The step state's fields under this command's names.
TPoint2D& BasePt(TInpVar& V) { return V.Pt1; }
// 1 for a guide of constant X, 0 for one of constant Y.
uint8_t& GuideVertical(TInpVar& V) { return V.Flag5; }
TPoint2D& RefStart(TInpVar& V) { return V.Pt2; }
TPoint2D& RefEnd(TInpVar& V) { return V.Pt3; }
// The sign that chooses the arrow tip and the direction of the offset; SideOf keeps it from being
// 0.
int32_t& Side(TInpVar& V) { return V.Count1; }
TPoint2D& ArrowBase(TInpVar& V) { return V.Pt4; }
TPoint2D& ArrowTipNeg(TInpVar& V) { return V.PointArrays[0][0]; }
TPoint2D& ArrowTipPos(TInpVar& V) { return V.PointArrays[0][1]; }
// The point last shown by the cross, which may lag behind the pointer by a move too small to
// redraw.
TPoint2D& CurPt(TInpVar& V) { return V.PointArrays[0][2]; }

TSegment2D AxisGuideLine(bool Vertical, const TPoint2D& P) {
    TSegment2D seg;
    if (Vertical) GridLineX(seg, P.X);
    else GridLineY(seg, P.Y);
    return seg;
}

// A point exactly on the line counts as side 1. The side is multiplied with the distance, so a 0
// would put the new line on top of the old one.
int32_t SideOf(TInpVar& V, const TPoint2D& P) {
    const int s = Pt_Side(RefStart(V).X, RefStart(V).Y, RefEnd(V).X, RefEnd(V).Y, P.X, P.Y);
    return s == 0 ? 1 : s;
}

// The picture grows with the step: the cross at 0, the guide line from 1 on, the side arrow at 2.
// Drawing it a second time in the same state removes it.
uint8_t DrawPicture(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step > 2) return 0;
    auto guide = CommandGuide(Form, Box);
    guide->Cross(CurPt(V));
    if (V.Step >= 1) {
        const TSegment2D g = AxisGuideLine(GuideVertical(V) != 0, CurPt(V));
        guide->Line(g.P1, g.P2);
    }
    if (V.Step == 2) guide->Line(ArrowBase(V), Side(V) < 0 ? ArrowTipNeg(V) : ArrowTipPos(V));
    return 255;
}

// Call this before changing the step, the point, the guide direction or the side, for DrawPicture
// reads all of them.
void Erase(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawPicture(Form, Box, V);
    Shown = 0;
}

// Expects the canvas to be free of the old picture; showing twice would wipe it out.
void Show(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    DrawPicture(Form, Box, V);
    Shown = 255;
}

// Asks the page and adds the lines. A cancelled page returns before the erase, so the picture and
// step 2 remain and the user can click again.
uint8_t Place(TEditorServices& Form, uint8_t Floor, TInpVar& V, TQPaintBox* Box, uint8_t& Shown) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const int storeys = Form.Building().StoreyCount();
    TTempOffsetValues v;
    v.Storeys.assign(6, false);
    // The page has six storey boxes, box 0 being storey 1; the current storey is ticked when it
    // lies in 1..6.
    if (Floor >= 1 && Floor <= 6) v.Storeys[Floor - 1u] = true;
    if (!panel->ReadTmpOfs(PanelCallAtCursor(Form, "仮芯の入力"), v)) return crNothing;
    Erase(Form, Box, V, Shown);
    // The sign typed on the page is dropped, since the side was already chosen with the arrow.
    const double d = std::fabs(v.Distance);
    TPoint2D p1, p2;
    double coord = 0;
    if (GuideVertical(V)) {
        // The signs differ between the two cases because the positive side lies a quarter turn
        // anticlockwise from the line. With a distance of 500, side 1 moves a vertical line from X
        // 1000 to 500 but a horizontal one from Y 1000 to 1500.
        coord = RefStart(V).X - Side(V) * d;
        p1 = {coord, -kFar};
        p2 = {coord, kFar};
    } else {
        coord = RefStart(V).Y + Side(V) * d;
        p1 = {-kFar, coord};
        p2 = {kFar, coord};
    }
    const Cardinal patterns = 1u << (Form.GetCurrentPattern() & 31u);
    bool added = false;
    // Goes one past the storey count, but not past the boxes on the page: two storeys allow boxes
    // 1 to 3. A single line added is enough for success.
    for (int n = 1; n <= storeys + 1 && n <= static_cast<int>(v.Storeys.size()); ++n)
        if (v.Storeys[static_cast<size_t>(n - 1)] &&
            AddAxisLine(Form.Building(), "", static_cast<Byte>(n), 2, patterns, coord, p1, p2) > 0)
            added = true;
    // The picture was erased above, so it is put back for another try at the same step.
    if (!added) {
        Show(Form, Box, V, Shown);
        return crNothing;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Folds the direction into a half turn, so that up and down count alike, then tests for 45 to 135
// degrees. From (0, 0) to (10, -100) the angle is about 276 degrees, folded to 96, which is
// vertical; to (100, 10) it is about 6, which is not.
bool IsMostlyVertical(const TPoint2D& A, const TPoint2D& B) {
    double a = Pt_Angle(A.X, A.Y, B.X, B.Y);
    if (GreaterEps(a, kPi, 0.0001)) a -= kPi;
    return AngleLessEps(kPi / 4, a, 0.0001) && AngleLessEps(a, 3 * kPi / 4, 0.0001);
}

// Step 0 places the point, step 1 turns the guide, step 2 chooses the side and opens the page.
// Only a release moves between steps.
uint8_t Cmd_TempLineInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                          TInpVar& V, uint8_t& Shown) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    // This code is settled before the pointer handling below, and only ceRestart draws anything
    // for it.
    if (code == 128) {
        if (Event == ceRestart) Shown = DrawPicture(Form, Box, V);
        return crNothing;
    }
    if (code == 0) {
        if (V.Step == 0) {
            TPoint2D snapped;
            SnapInputPoint(Form.Building(), p, true, snapped);
            BasePt(V) = SnapBySwitches(Form.Building(), p, snapped);
            // Moves that land on the same snapped point are ignored, so the cross does not
            // flicker.
            if (!Pt_Near(BasePt(V), CurPt(V))) {
                Erase(Form, Box, V, Shown);
                CurPt(V) = BasePt(V);
                Show(Form, Box, V, Shown);
            }
        } else if (V.Step == 1) {
            // The guide stays on the chosen point and flips only when the pointer's direction from
            // it changes between mostly vertical and mostly horizontal.
            const uint8_t v = IsMostlyVertical(CurPt(V), p) ? 1 : 0;
            if (v != (GuideVertical(V) ? 1 : 0)) {
                Erase(Form, Box, V, Shown);
                GuideVertical(V) = v;
                Show(Form, Box, V, Shown);
            }
        } else if (V.Step == 2) {
            const int32_t s = SideOf(V, p);
            if (s != Side(V)) {
                Erase(Form, Box, V, Shown);
                Side(V) = s;
                Show(Form, Box, V, Shown);
            }
        }
        return crNothing;
    }
    if (Event != ceRelease) return crNothing;
    if (code == 1) {
        switch (V.Step) {
            case 0:
                // Erased while the step is still 0; at step 1 DrawPicture would also draw the
                // guide line, which is not on the canvas yet.
                Erase(Form, Box, V, Shown);
                V.Step = 1;
                GuideVertical(V) = IsMostlyVertical(CurPt(V), p) ? 1 : 0;
                Show(Form, Box, V, Shown);
                return crNothing;
            case 1: {
                Erase(Form, Box, V, Shown);
                V.Step = 2;
                const TSegment2D g = AxisGuideLine(GuideVertical(V) != 0, CurPt(V));
                // The guide is frozen here as the reference line from which the side and the
                // offset are measured.
                RefStart(V) = g.P1;
                RefEnd(V) = g.P2;
                // A quarter turn clockwise from the line gives the negative tip, and half a turn
                // more the positive one. For a line running right the tips lie 45500 below and
                // 45500 above the arrow's base.
                const double angle = Pt_Angle(g.P1.X, g.P1.Y, g.P2.X, g.P2.Y) - kPi / 2;
                ArrowBase(V) = Pt_ProjectOnLine(g.P1, g.P2, p);
                const double half = kArrowLength / 2;
                ArrowTipNeg(V) = {ArrowBase(V).X + half * std::cos(angle), ArrowBase(V).Y + half * std::sin(angle)};
                ArrowTipPos(V) = {ArrowBase(V).X + half * std::cos(angle + kPi),
                                  ArrowBase(V).Y + half * std::sin(angle + kPi)};
                // The side is set at once from the click, because Show draws the arrow for it
                // straight away.
                Side(V) = SideOf(V, p);
                Show(Form, Box, V, Shown);
                return crNothing;
            }
            case 2: return Place(Form, Floor, V, Box, Shown);
            default: return crNothing;
        }
    }
    // Goes back one step; at step 0 there is nothing to take back here.
    if (code == 3 && V.Step > 0) {
        Erase(Form, Box, V, Shown);
        --V.Step;
    }
    return crNothing;
}

namespace {

// Fields of the offset command beside the shared ones above.
TPoint2D& CurPt2(TInpVar& V) { return V.PointArrays[0][3]; }
TPoint2D& OffsetStart(TInpVar& V) { return V.PointArrays[0][4]; }
TPoint2D& OffsetEnd(TInpVar& V) { return V.PointArrays[0][5]; }
// Filled by OffsetPage and read by AddOffsetAxis two clicks later, as the page's own values are
// gone by then.
std::array<uint8_t, 6>& StoreyFlags(TInpVar& V) { return V.Work4; }

// Steps 0 and 1 show the reference line, with the arrow at 1; steps 2 and 3 show the offset line
// with its one or two crosses.
uint8_t DrawOffsetPicture(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (V.Step > 3) return 0;
    auto guide = CommandGuide(Form, Box);
    if (V.Step <= 1) guide->Line(RefStart(V), RefEnd(V));
    if (V.Step == 1) guide->Line(ArrowBase(V), Side(V) < 0 ? ArrowTipNeg(V) : ArrowTipPos(V));
    if (V.Step >= 2) {
        guide->Line(OffsetStart(V), OffsetEnd(V));
        guide->Cross(CurPt(V));
        // Two crosses on the same spot would cancel each other in XOR, so the second is drawn only
        // once it has moved away.
        if (V.Step == 3 && !Pt_Near(CurPt2(V), CurPt(V))) guide->Cross(CurPt2(V));
    }
    return 255;
}

// The same rule as for Erase holds here, with the offset line and the second point added to the
// state that must not change first.
void EraseOffset(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawOffsetPicture(Form, Box, V);
    Shown = 0;
}

void ShowOffset(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    DrawOffsetPicture(Form, Box, V);
    Shown = 255;
}

// The drawn line nearest the point within the pick distance: the centre
// lines of axes and members the plan shows, and the wall lines, which the
// centre-line search leaves out.
bool FindNearestDrawnLine(TEditorServices& Form, const TPoint2D& P, TSegment2D& Line) {
    double best = Form.PickDistance();
    bool found = false;
    TSegment2D seg;
    if (FindNearestCentreLine(Form.Building(), P, seg)) {
        // A centre line found first sets the distance a wall has to beat, so on a tie the centre
        // line stays.
        best = DistancePointSegment(seg.P1.X, seg.P1.Y, seg.P2.X, seg.P2.Y, P.X, P.Y);
        Line = seg;
        found = true;
    }
    const BuildingModel& m = Form.Building();
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (!(w.Flags & kFlagDisplayed)) continue;
        const TPoint2D a = w.P1, b = w.P2;
        const double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, P.X, P.Y);
        if (LessEps(d, best, 1e-4)) {
            best = d;
            Line = {a, b};
            found = true;
        }
    }
    return found;
}

// The ends may come in either order, so a line found the other way round is not redrawn.
bool SameLine(const TSegment2D& A, const TPoint2D& S, const TPoint2D& E) {
    return (Pt_Near(A.P1, S) && Pt_Near(A.P2, E)) || (Pt_Near(A.P1, E) && Pt_Near(A.P2, S));
}

// Stretches the offset line over the plan extent.
void StretchOffsetLine(TInpVar& V, double Alpha) {
    // The grid lines through 0 serve only to read the plan's extent: gx gives the range in Y, gy
    // the range in X.
    TSegment2D gx, gy;
    GridLineX(gx, 0);
    GridLineY(gy, 0);
    // Tenths of a degree make the test for right angles an integer comparison, 90 degrees being
    // 900.
    const int32_t a10 = RadToDeg10(Alpha);
    TPoint2D& s = OffsetStart(V);
    TPoint2D& e = OffsetEnd(V);
    if (a10 == 0 || a10 == 1800 || a10 == 3600) {
        s.X = std::min(gy.P1.X, gy.P2.X);
        e.X = std::max(gy.P1.X, gy.P2.X);
    } else if (a10 == 900 || a10 == 2700) {
        s.Y = std::min(gx.P1.Y, gx.P2.Y);
        e.Y = std::max(gx.P1.Y, gx.P2.Y);
    } else {
        // A slanting line is carried on to the lower and upper edges of the plan. Through (0, 0)
        // and (100, 100) with edges at -5000 and 5000 it runs from (-5000, -5000) to (5000, 5000).
        const double lo = std::min(gx.P1.Y, gx.P2.Y), hi = std::max(gx.P1.Y, gx.P2.Y);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Both crossings are found before either end is written, so a failure leaves the line as
        // it was.
        if (IntersectLines2D(x1, y1, s.X, s.Y, e.X, e.Y, 0, lo, 1, lo) == 255) return;
        if (IntersectLines2D(x2, y2, s.X, s.Y, e.X, e.Y, 0, hi, 1, hi) == 255) return;
        s = {x1, y1};
        e = {x2, y2};
    }
}

TPoint2D FootOnOffset(TInpVar& V, const TPoint2D& P) {
    // A line without length has no direction to project on, so its single point is returned.
    if (Pt_Near(OffsetStart(V), OffsetEnd(V))) return OffsetStart(V);
    return Pt_ProjectOnLine(OffsetStart(V), OffsetEnd(V), P);
}

// Sorts the line between the two clicked points by its angle: 1 for horizontal with its Y, 0 for
// vertical with its X, 2 for other directions with coordinate 0.
uint8_t AddOffsetAxis(TEditorServices& Form, TInpVar& V) {
    TPoint2D a = CurPt(V), b = CurPt2(V);
    const int32_t t = RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y));
    Byte kind = 2;
    double coord = 0;
    if (t == 0 || t == 1800 || t == 3600) kind = 1, coord = a.Y;
    else if (t == 900 || t == 2700) kind = 0, coord = a.X;
    // Lines pointing 180 degrees or more are turned round. From (5000, 0) to (1000, 0) the angle
    // is 1800 tenths, so the line is stored from 1000 to 5000.
    if (GreaterEqEps(t, 1800, 0.0001)) std::swap(a, b);
    const Cardinal patterns = 1u << (Form.GetCurrentPattern() & 31u);
    const int storeys = Form.Building().StoreyCount();
    bool added = false;
    for (int n = 1; n <= storeys + 1 && n <= 6; ++n)
        if (StoreyFlags(V)[static_cast<size_t>(n - 1)] &&
            AddAxisLine(Form.Building(), "", static_cast<Byte>(n), kind, patterns, coord, a, b) > 0)
            added = true;
    if (!added) return crNothing;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Asks for distance and storeys, builds the offset line and moves on to step 2. A cancelled page,
// or one with no usable storey ticked, leaves step 1 and its picture untouched.
uint8_t OffsetPage(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, TInpVar& V, const TPoint2D& P,
                   uint8_t& Shown) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const int storeys = Form.Building().StoreyCount();
    TTempOffsetValues v;
    v.Storeys.assign(6, false);
    if (Floor >= 1 && Floor <= 6) v.Storeys[Floor - 1u] = true;
    if (!panel->ReadTmpOfs(PanelCallAtCursor(Form, "仮芯の入力"), v)) return crNothing;
    bool any = false;
    for (int n = 1; n <= storeys + 1 && n <= static_cast<int>(v.Storeys.size()); ++n) any = any || v.Storeys[static_cast<size_t>(n - 1)];
    if (!any) return crNothing;
    EraseOffset(Form, Box, V, Shown);
    // The sign is kept here, so a negative distance lands on the side opposite to the arrow.
    const double d = v.Distance;
    const double alpha = Pt_Angle(RefStart(V).X, RefStart(V).Y, RefEnd(V).X, RefEnd(V).Y);
    ArrowBase(V) = Pt_ProjectOnLine(RefStart(V), RefEnd(V), P);
    // The shift runs a quarter turn anticlockwise from the reference line, matching the positive
    // arrow tip. For a line running right at Y 0 and a distance of 500, side 1 gives Y 500 and
    // side -1 gives Y -500.
    const double shift = Side(V) * d, dir = alpha + kPi / 2;
    OffsetStart(V) = {RefStart(V).X + shift * std::cos(dir), RefStart(V).Y + shift * std::sin(dir)};
    OffsetEnd(V) = {RefEnd(V).X + shift * std::cos(dir), RefEnd(V).Y + shift * std::sin(dir)};
    StretchOffsetLine(V, alpha);
    // Cleared first, so storeys that the page did not return count as unticked.
    StoreyFlags(V).fill(0);
    for (size_t n = 0; n < 6 && n < v.Storeys.size(); ++n) StoreyFlags(V)[n] = v.Storeys[n] ? 1 : 0;
    // The first cross starts at the foot of the click on the new line, so step 2 has a point to
    // show before any move.
    CurPt(V) = FootOnOffset(V, P);
    V.Step = 2;
    ShowOffset(Form, Box, V, Shown);
    return crNothing;
}

}  // namespace

// Step 0 highlights a drawn line, step 1 chooses the side and opens the page, and steps 2 and 3
// set the two ends on the offset line.
uint8_t Cmd_TempLineOffsetB(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                            uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 128) {
        if (Event == ceRestart) Shown = DrawOffsetPicture(Form, Box, V);
        return crNothing;
    }
    if (code == 0) {
        switch (V.Step) {
            case 0: {
                TSegment2D found;
                // With no line in reach the last highlight stays, and a click still takes it.
                if (!FindNearestDrawnLine(Form, p, found)) break;
                if (Shown && SameLine(found, RefStart(V), RefEnd(V))) break;
                EraseOffset(Form, Box, V, Shown);
                RefStart(V) = found.P1;
                RefEnd(V) = found.P2;
                ShowOffset(Form, Box, V, Shown);
                break;
            }
            case 1: {
                const int32_t s = SideOf(V, p);
                if (s != Side(V)) {
                    EraseOffset(Form, Box, V, Shown);
                    Side(V) = s;
                    ShowOffset(Form, Box, V, Shown);
                }
                break;
            }
            case 2: case 3: {
                if (Pt_Near(OffsetStart(V), OffsetEnd(V))) break;
                BasePt(V) = FootOnOffset(V, p);
                TPoint2D& target = V.Step == 2 ? CurPt(V) : CurPt2(V);
                // At step 3 a position on the first point is refused as well, so moving cannot
                // bring the second end back onto the first.
                if (Pt_Near(BasePt(V), CurPt(V)) || (V.Step == 3 && Pt_Near(BasePt(V), CurPt2(V)))) break;
                EraseOffset(Form, Box, V, Shown);
                target = BasePt(V);
                ShowOffset(Form, Box, V, Shown);
                break;
            }
            default: break;
        }
        return crNothing;
    }
    if (Event != ceRelease) return crNothing;
    if (code == 1) {
        switch (V.Step) {
            case 0: {
                // Shown tells that a line is highlighted; without one, RefStart and RefEnd hold
                // nothing to work from.
                if (!Shown) return crNothing;
                EraseOffset(Form, Box, V, Shown);
                const double angle = Pt_Angle(RefStart(V).X, RefStart(V).Y, RefEnd(V).X, RefEnd(V).Y) - kPi / 2;
                ArrowBase(V) = Pt_ProjectOnLine(RefStart(V), RefEnd(V), p);
                const double half = kArrowLength / 2;
                ArrowTipNeg(V) = {ArrowBase(V).X + half * std::cos(angle), ArrowBase(V).Y + half * std::sin(angle)};
                ArrowTipPos(V) = {ArrowBase(V).X + half * std::cos(angle + kPi),
                                  ArrowBase(V).Y + half * std::sin(angle + kPi)};
                Side(V) = SideOf(V, p);
                V.Step = 1;
                ShowOffset(Form, Box, V, Shown);
                return crNothing;
            }
            // OffsetPage raises the step itself, and only after the page has been accepted.
            case 1: return OffsetPage(Form, Box, Floor, V, p, Shown);
            case 2:
                EraseOffset(Form, Box, V, Shown);
                // The second end starts on the first, so only one cross shows until the pointer
                // moves along the line.
                CurPt2(V) = CurPt(V);
                V.Step = 3;
                ShowOffset(Form, Box, V, Shown);
                return crNothing;
            case 3:
                EraseOffset(Form, Box, V, Shown);
                // Reset before the lines are added, so the command returns to choosing a line
                // whether or not one could be added.
                V.Step = 0;
                return AddOffsetAxis(Form, V);
            default: return crNothing;
        }
    }
    if (code == 3 && V.Step > 0) {
        // The erase has to come before the step goes down, as each step has its own picture.
        EraseOffset(Form, Box, V, Shown);
        --V.Step;
    }
    return crNothing;
}

void InstallTempAxisCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_TempLineInput", Cmd_TempLineInput);
    Table.Install("Cmd_TempLineOffsetB", Cmd_TempLineOffsetB);
}
