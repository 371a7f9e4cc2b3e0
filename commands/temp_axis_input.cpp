/*
 * Enters temporary axis lines parallel to a guide through a chosen point. Cmd_TempLineInput
 * advances V.Step on releases: step 0 follows the snapped point, step 1 turns the guide vertical
 * or horizontal, and step 2 picks the side, after which Place asks the panel for distance and
 * storeys and adds the lines. TInpVar carries the state between calls, and Shown tells whether the
 * guide picture is on the canvas. Erase redraws the picture from that state, so it has to run
 * before V.Step or a field read by DrawPicture changes.
 */
#include "commands/temp_axis_input.h"

#include <cmath>

#include "commands/command_support.h"
#include "core/input_state.h"
#include "core/panel_member_values.h"
#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/input_snap.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFar = 2147483647.0;
constexpr double kArrowLength = 91000;  // the side arrow on the canvas, model units

// The step state's fields under this command's names.
TPoint2D& BasePt(TInpVar& V) { return V.Pt1; }
uint8_t& GuideVertical(TInpVar& V) { return V.Flag5; }
TPoint2D& RefStart(TInpVar& V) { return V.Pt2; }
TPoint2D& RefEnd(TInpVar& V) { return V.Pt3; }
int32_t& Side(TInpVar& V) { return V.Count1; }
TPoint2D& ArrowBase(TInpVar& V) { return V.Pt4; }
TPoint2D& ArrowTipNeg(TInpVar& V) { return V.PointArrays[0][0]; }
TPoint2D& ArrowTipPos(TInpVar& V) { return V.PointArrays[0][1]; }
TPoint2D& CurPt(TInpVar& V) { return V.PointArrays[0][2]; }

TSegment2D AxisGuideLine(bool Vertical, const TPoint2D& P) {
    TSegment2D seg;
    if (Vertical) GridLineX(seg, P.X);
    else GridLineY(seg, P.Y);
    return seg;
}

// A point on the guide itself counts as side 1. Place multiplies the distance by this value, so a
// zero would put the new line on the guide.
int32_t SideOf(TInpVar& V, const TPoint2D& P) {
    const int s = Pt_Side(RefStart(V).X, RefStart(V).Y, RefEnd(V).X, RefEnd(V).Y, P.X, P.Y);
    return s == 0 ? 1 : s;
}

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

// Drawing the same picture again is what takes it off, which works only while V still holds the
// values it was drawn with. With Shown at 0 nothing is drawn, so a repeated Erase has no effect.
void Erase(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawPicture(Form, Box, V);
    Shown = 0;
}

void Show(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    DrawPicture(Form, Box, V);
    Shown = 255;
}

uint8_t Place(TEditorServices& Form, uint8_t Floor, TInpVar& V, TQPaintBox* Box, uint8_t& Shown) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const int storeys = gBuildInfo.FloorCount > 0 ? gBuildInfo.FloorCount : 2;
    TTempOffsetValues v;
    v.Storeys.assign(6, false);
    if (Floor >= 1 && Floor <= 6) v.Storeys[Floor - 1u] = true;
    // The picture stays up while the panel is asked and remains if the answer is false; it is
    // erased only once values have come back.
    if (!panel->ReadTmpOfs(PanelCallAtCursor(Form, "仮芯の入力"), v)) return crNothing;
    Erase(Form, Box, V, Shown);
    const double d = std::fabs(v.Distance);
    TPoint2D p1, p2;
    double coord = 0;
    if (GuideVertical(V)) {
        // Side 1 lies towards smaller X for a vertical guide but towards larger Y for a horizontal
        // one, hence the opposite signs. With the guide at 100000 and a distance of 91000, side 1
        // gives 9000 here and 191000 in the other branch.
        coord = RefStart(V).X - Side(V) * d;
        p1 = {coord, -kFar};
        p2 = {coord, kFar};
    } else {
        coord = RefStart(V).Y + Side(V) * d;
        p1 = {-kFar, coord};
        p2 = {kFar, coord};
    }
    // One bit stands for the current pattern: pattern 3 gives 8. The mask keeps the shift below
    // 32, since shifting by the full width is undefined.
    const Cardinal patterns = 1u << (Form.GetCurrentPattern() & 31u);
    bool added = false;
    for (int n = 1; n <= storeys + 1 && n <= static_cast<int>(v.Storeys.size()); ++n)
        if (v.Storeys[static_cast<size_t>(n - 1)] && AddAxisLine("", static_cast<Byte>(n), 2, patterns, coord, p1, p2) > 0)
            added = true;
    if (!added) {
        Show(Form, Box, V, Shown);
        return crNothing;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// The direction is folded into a half turn so that a line counts the same from either end: 270
// degrees becomes 90 and is vertical, 200 becomes 20 and is not.
bool IsMostlyVertical(const TPoint2D& A, const TPoint2D& B) {
    double a = Pt_Angle(A.X, A.Y, B.X, B.Y);
    if (GreaterEps(a, kPi, 0.0001)) a -= kPi;
    return AngleLessEps(kPi / 4, a, 0.0001) && AngleLessEps(a, 3 * kPi / 4, 0.0001);
}

uint8_t Cmd_TempLineInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t Floor,
                          TInpVar& V, uint8_t& Shown) {
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 128) {
        if (Event == ceRestart) Shown = DrawPicture(Form, Box, V);
        return crNothing;
    }
    if (code == 0) {
        if (V.Step == 0) {
            TPoint2D snapped;
            SnapInputPoint(p, true, snapped);
            BasePt(V) = SnapBySwitches(p, snapped);
            if (!Pt_Near(BasePt(V), CurPt(V))) {
                Erase(Form, Box, V, Shown);
                CurPt(V) = BasePt(V);
                Show(Form, Box, V, Shown);
            }
        } else if (V.Step == 1) {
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
                Erase(Form, Box, V, Shown);
                V.Step = 1;
                // The guide turns about CurPt, the snapped point of the last move, while the
                // release point only gives the direction.
                GuideVertical(V) = IsMostlyVertical(CurPt(V), p) ? 1 : 0;
                Show(Form, Box, V, Shown);
                return crNothing;
            case 1: {
                Erase(Form, Box, V, Shown);
                V.Step = 2;
                const TSegment2D g = AxisGuideLine(GuideVertical(V) != 0, CurPt(V));
                RefStart(V) = g.P1;
                RefEnd(V) = g.P2;
                // A quarter turn back from the guide's direction: for a guide running to +X,
                // ArrowTipNeg ends 45500 below the base and ArrowTipPos 45500 above it.
                const double angle = Pt_Angle(g.P1.X, g.P1.Y, g.P2.X, g.P2.Y) - kPi / 2;
                ArrowBase(V) = Pt_ProjectOnLine(g.P1, g.P2, p);
                const double half = kArrowLength / 2;
                ArrowTipNeg(V) = {ArrowBase(V).X + half * std::cos(angle), ArrowBase(V).Y + half * std::sin(angle)};
                ArrowTipPos(V) = {ArrowBase(V).X + half * std::cos(angle + kPi),
                                  ArrowBase(V).Y + half * std::sin(angle + kPi)};
                Side(V) = SideOf(V, p);
                Show(Form, Box, V, Shown);
                return crNothing;
            }
            case 2: return Place(Form, Floor, V, Box, Shown);
            default: return crNothing;
        }
    }
    if (code == 3 && V.Step > 0) {
        Erase(Form, Box, V, Shown);
        --V.Step;
    }
    return crNothing;
}

void InstallTempAxisCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_TempLineInput", Cmd_TempLineInput); }
