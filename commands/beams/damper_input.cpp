// A damper on a strip foundation, placed from the foundation's centre or from
// the end nearest the click.

#include <cmath>

#include "commands/beams/beam_foundation_commands.h"
#include "commands/lines/horizontal_member_input.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/generation/foundation_placement.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Index is 1-based like the table. An index outside the table, such as a pick of 0, is ignored, so
// callers can pass the stored pick without testing it.
void MarkFoundation(BuildingModel& Building, Integer Index, bool On) {
    auto& fs = Building.NunoKiso;
    if (Index > 0 && Index <= fs.Count()) fs[Index].Mark = On ? 1 : 0;
}

// Degrees in [0, 360).
double Degrees(const TPoint2D& A, const TPoint2D& B) {
    double d = std::atan2(B.Y - A.Y, B.X - A.X) * 180 / kPi;
    if (d < 0) d += 360;
    return d;
}

// The direction of the same line within [-45, 135) degrees.
double CanonicalLineAngle(double Deg) {
    // std::fmod keeps the sign of its argument, so a negative remainder is lifted first. For
    // example, 200 gives 20, 135 gives -45, and 350 gives 170 and then -10.
    double d = std::fmod(Deg, 180.0);
    if (d < 0) d += 180;
    if (d >= 135) d -= 180;
    return d;
}

TPoint2D Along(const TPoint2D& P, double Deg, double Len) {
    const double r = Deg * kPi / 180;
    return {P.X + std::cos(r) * Len, P.Y + std::sin(r) * Len};
}

// Returns 255 when the cross was drawn and 0 when there is nothing to draw on. The handler keeps
// that value in BandShown and erases by drawing the cross a second time, so Pt1 must still hold
// the marked end at that moment.
uint8_t DrawDamperEndMark(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) return 0;
    DrawCrossMark(*c, *Box, s.Pt1.X, s.Pt1.Y);
    return 255;
}


// Where the infinite line through G1-G2 crosses segment L; false when parallel
// or off the segment.
bool CrossOnSegment(const TSegment2D& L, const TPoint2D& G1, const TPoint2D& G2, TPoint2D& X) {
    const double dx = L.P2.X - L.P1.X, dy = L.P2.Y - L.P1.Y, ex = G2.X - G1.X, ey = G2.Y - G1.Y;
    // den is len * glen times the sine of the angle between the lines, so scaling the limit by
    // both lengths makes it a test of the angle alone.
    const double den = dx * ey - dy * ex;
    const double len = std::hypot(dx, dy), glen = std::hypot(ex, ey);
    if (len <= 0 || glen <= 0 || std::fabs(den) < 1e-9 * len * glen) return false;
    // t is the position along L, 0 at P1 and 1 at P2. With L from (0, 0) to (1000, 0) and G1-G2
    // from (250, 0) to (250, 100), den is 100000 and t is 25000 / 100000 = 0.25, which puts X at
    // (250, 0).
    const double t = ((G1.X - L.P1.X) * ey - (G1.Y - L.P1.Y) * ex) / den;
    // A distance of 1e-4 model units turned into a share of the length, so the reach past an end
    // is the same on short and long segments.
    const double tol = 1e-4 / len;
    if (t < -tol || t > 1 + tol) return false;
    X = {L.P1.X + t * dx, L.P1.Y + t * dy};
    return true;
}

// The arrow runs from the crossing, guide point 1, to guide point 0 or 2 as Side says. It is
// worked out from the step fields on each call, so it has to be erased before Side or PointCount
// changes; otherwise the second drawing misses the first.
uint8_t DrawDamperSideArrow(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box || s.PointCount != 2) return 0;
    const TPoint2D from = s.GuidePoint(1), to = s.GuidePoint(s.Side < 0 ? 0 : 2);
    DrawWorldLine(*c, *Box, from.X, from.Y, to.X, to.Y);
    DrawArrowHead(*c, *Box, from, to, false);
    return 255;
}

// PointCount decides how many crosses are drawn, so it must be the same when erasing as it was
// when drawing.
uint8_t DrawDamperGridMarks(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box || s.PointCount < 2) return 0;
    DrawCrossMark(*c, *Box, s.Pt1.X, s.Pt1.Y);
    if (s.PointCount == 3) DrawCrossMark(*c, *Box, s.Pt2.X, s.Pt2.Y);
    return 255;
}

TPanelCall DamperCall(TEditorServices& Form) {
    TPanelCall call;
    call.Caption = "ダンパーの入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// Last step of both grid-line commands. The foundation's mark is taken off before the result is
// looked at, because the pick ends either way; continuous input is enabled only after a damper was
// placed.
uint8_t Place(TEditorServices& Form, Integer Foundation, const TPoint2D& P1, const TPoint2D& P2,
              const TDamperValues& V) {
    const bool placed =
        PlaceDamper(Form.Building(), Foundation, P1, P2, V.Width, V.Height, V.HeightBase, V.MountingHeight);
    MarkFoundation(Form.Building(), Foundation, false);
    if (!placed) {
        MessageDlg(cNotPlacedMessage, mtInformation, {mbOK});
        return crStepReset;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// Turns the panel's position, offset and width into the damper's two ends. Position 1 measures
// from the middle of A-B and does not use End; any other position measures from End, which is then
// expected to be A or B.
void DamperEnds(const TPoint2D& A, const TPoint2D& B, const TPoint2D& End, const TDamperValues& V, TPoint2D& P1,
                TPoint2D& P2) {
    const double theta = Degrees(A, B);
    // The half width is cut to a whole unit, but P2 is set a full Width from P1, so an odd width
    // is not shortened: 101 gives 50 on one side of the centre and 51 on the other.
    const double h = std::trunc(V.Width / 2);
    if (V.Position == 1) {
        double s = V.Offset;
        // The two angles describe the same line, so they differ by 0, 180 or 360 degrees. 350
        // against -10 differs by 360, which is folded to 0 below, so only a line drawn the
        // opposite way has its offset reversed.
        double diff = std::fabs(theta - CanonicalLineAngle(theta));
        if (diff > 180) diff = 360 - diff;
        if (diff > 90) s = -s;  // a positive offset always moves towards east or north
        const TPoint2D c = Pt_Mid(A, B);
        // With theta 180, Width 1000 and Offset 300, s is -300 and the distance is -800: P1 lies
        // 800 east of the middle and P2 200 west, which centres the damper 300 to the east.
        P1 = Along(c, theta, s - h);
        P2 = Along(P1, theta, V.Width);
        return;
    }
    const bool fromA = Pt_Dist(End.X, End.Y, A.X, A.Y) <= Pt_Dist(End.X, End.Y, B.X, B.Y);
    // phi points from the chosen end into the foundation, so a positive offset moves the damper
    // inwards from either end.
    const double phi = fromA ? theta : theta + 180;
    // Basis 1 measures the offset to the damper's centre, any other basis to its nearer edge. With
    // Offset 2000 and Width 1000 the damper covers 1500 to 2500 from the end in the first case and
    // 2000 to 3000 in the second.
    const double r = V.Basis == 1 ? 1 : 0;
    P1 = Along(End, phi, V.Offset - h * r);
    P2 = Along(P1, phi, V.Width);
    if (!fromA) std::swap(P1, P2);  // P1 to P2 always runs from A towards B
}

// PointCount holds the step: at 0 a click picks and marks the foundation, at 1 a click chooses the
// end nearest to it, asks for the values and places the damper.
uint8_t Cmd_DamperOnFoundation(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    auto erase = [&] {
        if (s.BandShown == 255) DrawDamperEndMark(Form, Box, InpVar);
        s.BandShown = 0;
    };
    if (Event == ceRestart) {
        // Only the chosen end is marked, and only while the panel is open.
        s.BandShown = 0;
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 3) {
        if (s.PointCount == 1) {
            MarkFoundation(Form.Building(), s.Pick1, false);
            s.PointCount = 0;
            return crRedraw;
        }
        return crNothing;
    }
    if (code != 1 && code != 9) return crNothing;
    const BuildingModel& m = Form.Building();
    if (s.PointCount == 0) {
        const Integer k = FindNearest_StripFoundations(m, p, Form.PickDistance());
        if (k <= 0) return crNothing;
        s.Pick1 = k;
        MarkFoundation(Form.Building(), k, true);
        s.PointCount = 1;
        return crRedraw;
    }
    // The pick was stored by an earlier event, so it is checked against the table as it is now
    // before it is used as an index.
    if (s.Pick1 < 1 || s.Pick1 > m.NunoKiso.Count()) return crNothing;
    const TNunoKisoRec f = m.NunoKiso[s.Pick1];
    const TPoint2D a = f.Line.P1, b = f.Line.P2;
    s.Pt1 = Pt_Dist(p.X, p.Y, a.X, a.Y) <= Pt_Dist(p.X, p.Y, b.X, b.Y) ? a : b;
    s.BandShown = DrawDamperEndMark(Form, Box, InpVar);
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        erase();
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    TDamperValues v;
    // Tells the panel which command is asking: 0 here, 1 when measuring from one grid line and 2
    // when centring between two.
    v.PositionKind = 0;
    TPanelCall call;
    call.Caption = "ダンパーの入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // Without values the foundation stays picked and marked, so the next click can choose an end
    // again.
    if (!panel->ReadDmpInp(call, v)) {
        erase();
        return crNothing;
    }
    TPoint2D p1, p2;
    DamperEnds(a, b, s.Pt1, v, p1, p2);
    const bool placed = PlaceDamper(Form.Building(), s.Pick1, p1, p2, v.Width, v.Height, v.HeightBase, v.MountingHeight);
    MarkFoundation(Form.Building(), s.Pick1, false);
    erase();
    if (!placed) {
        MessageDlg(cNotPlacedMessage, mtInformation, {mbOK});
        return crStepReset;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Dist is the starting limit and shrinks to the best distance found. Kind, Index and Crossing are
// written only when a crossing is accepted, so they keep the caller's values when 0 is returned.
// On a tie the earlier offer stays, in the order X axes, Y axes, temporary axes.
int FindGridLineCrossing(const BuildingModel& Building, const TSegment2D& Line, const TPoint2D& P, Double Dist,
                         Byte& Kind, Integer& Index, TPoint2D& Crossing) {
    const BuildingModel& m = Building;
    int found = 0;
    double best = Dist;
    auto offer = [&](Byte k, Integer i, const TPoint2D& G1, const TPoint2D& G2) {
        TPoint2D x;
        if (!CrossOnSegment(Line, G1, G2, x)) return;
        const double d = Pt_Dist(x.X, x.Y, P.X, P.Y);
        if (!LessEps(d, best, 1e-4)) return;
        best = d;
        Kind = k;
        Index = i;
        Crossing = x;
        found = 1;
    };
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
        const TAxisPosRec a = m.AxisPosX[i];
        // The second line is taken as infinite, so the two points only give its place and
        // direction; 100 is just a length other than zero.
        if (a.Status != 1 && (a.Flags & kFlagDisplayed)) offer(kGridLineAtX, i, {a.Coord, 0}, {a.Coord, 100});
    }
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
        const TAxisPosRec a = m.AxisPosY[i];
        if (a.Status != 1 && (a.Flags & kFlagDisplayed)) offer(kGridLineAtY, i, {0, a.Coord}, {100, a.Coord});
    }
    // The roles are swapped for the first test: the axis is the bounded segment and the foundation
    // the infinite line. offer then tests the foundation's own length, so a crossing has to lie on
    // both.
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec a = m.AxisLines[i];
        if (a.Status == 1 || !(a.Flags & kFlagDisplayed)) continue;
        TPoint2D x;
        // A temporary line crosses only within its own length.
        if (CrossOnSegment({a.P1, a.P2}, Line.P1, Line.P2, x)) offer(kGridLineTemp, i, a.P1, a.P2);
    }
    return found;
}

namespace {

// The grid line through the crossing as a segment from the crossing on.
TSegment2D GridLineOf(BuildingModel& Building, Byte Kind, Integer Index, const TPoint2D& Crossing) {
    const BuildingModel& m = Building;
    if (Kind == kGridLineAtX) return {Crossing, {Crossing.X, Crossing.Y + 100}};
    if (Kind == kGridLineAtY) return {Crossing, {Crossing.X + 100, Crossing.Y}};
    // A temporary axis comes back with its own ends. The caller needs only the line's position and
    // direction, which do not depend on where the segment starts.
    const TAxisLineRec a = m.AxisLines[Index];
    return {a.P1, a.P2};
}

// The sign of the cross product: 1 when P is left of P1 to P2 or on the line, -1 when right of it.
// For a line running up from (0, 0) to (0, 100) and P at (50, 0) it is -5000, so -1 means east.
int SideAgainst(const TSegment2D& L, const TPoint2D& P) {
    const double c = (L.P2.X - L.P1.X) * (P.Y - L.P1.Y) - (L.P2.Y - L.P1.Y) * (P.X - L.P1.X);
    return c < 0 ? -1 : 1;
}

// Shared by the two grid-line handlers: steps 0 and 1 and the right click.
struct TGridDamper {
    TEditorServices& F;
    TQPaintBox* B;
    TInpVar& V;
    // A view of V: the drawing functions build their own TStepFields from the same TInpVar and see
    // what is written here.
    TStepFields S;
    TGridDamper(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) : F(Form), B(Box), V(InpVar), S(InpVar) {}

    bool Crossing(const TPoint2D& P, Byte& Kind, Integer& Index, TPoint2D& X) {
        const auto& fs = F.Building().NunoKiso;
        if (S.Pick1 < 1 || S.Pick1 > fs.Count()) return false;
        return FindGridLineCrossing(F.Building(), fs[S.Pick1].Line, P, F.PickDistance(), Kind, Index, X) == 1;
    }
    uint8_t PickFoundation(const TPoint2D& P) {
        const Integer k = FindNearest_StripFoundations(F.Building(), P, F.PickDistance());
        if (k <= 0) return crNothing;
        S.Pick1 = k;
        MarkFoundation(F.Building(), k, true);
        S.PointCount = 1;
        return crRedraw;
    }
};

}  // namespace

// Three clicks: the foundation, its crossing with a grid line, and the side of that line on which
// the damper goes. The values are asked at the third click, and the offset is measured from the
// crossing.
uint8_t Cmd_DamperDtml(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                       TInpVar& InpVar, uint8_t&) {
    TGridDamper g(Form, Box, InpVar);
    TStepFields& s = g.S;
    auto erase = [&] {
        if (s.BandShown == 255) DrawDamperSideArrow(Form, Box, InpVar);
        s.BandShown = 0;
    };
    auto draw = [&] { s.BandShown = DrawDamperSideArrow(Form, Box, InpVar); };
    if (Event == ceRestart) {
        draw();
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        if (Event == ceMove && s.PointCount == 2) {
            // The arrow is redrawn only when the pointer changes sides, with the erase done while
            // Side still has its old value.
            const int side = SideAgainst(s.SideLine(0), p);
            if (side != s.Side) {
                erase();
                s.Side = side;
                draw();
            }
        }
        return crNothing;
    }
    if (code == 3) {
        if (s.PointCount == 1) {
            MarkFoundation(Form.Building(), s.Pick1, false);
            s.PointCount = 0;
            return crRedraw;
        }
        // One step back only: the foundation stays picked and marked, and another crossing can be
        // clicked.
        if (s.PointCount == 2) {
            erase();
            s.PointCount = 1;
        }
        return crNothing;
    }
    if (code != 1 && code != 9) return crNothing;
    if (s.PointCount == 0) return g.PickFoundation(p);
    if (s.PointCount == 1) {
        Byte kind = 0;
        Integer index = 0;
        TPoint2D x;
        if (!g.Crossing(p, kind, index, x)) return crNothing;
        const TSegment2D line = GridLineOf(Form.Building(), kind, index, x);
        s.SetSideLine(0, line);
        s.Pt1 = x;
        s.SetGuidePoint(1, x);
        const double deg = Degrees(line.P1, line.P2);
        // This length shows only in the arrow. The placement takes just the direction from the
        // guide points.
        const double half = std::trunc(Form.GridModule() / 2);
        // Guide point 0 lies to the right of the line and 2 to the left, matching the -1 and 1 of
        // SideAgainst.
        s.SetGuidePoint(0, Along(x, deg - 90, half));
        s.SetGuidePoint(2, Along(x, deg + 90, half));
        s.Side = SideAgainst(line, p);
        s.PointCount = 2;
        draw();
        return crNothing;
    }
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    TDamperValues v;
    v.PositionKind = 1;
    // Refused values leave the arrow and the step as they are, which is why the erase comes after
    // the panel.
    if (!panel->ReadDmpInp(DamperCall(Form), v)) return crNothing;
    erase();
    const TPoint2D to = s.GuidePoint(s.Side < 0 ? 0 : 2);
    const double psi = Degrees(s.Pt1, to);
    const double h = std::trunc(v.Width / 2), r = v.Basis == 1 ? 1 : 0;
    // For a vertical grid line at X = 5000 with Side -1, psi is 0; Offset 2000, Width 1000 and
    // Basis other than 1 put the ends at X = 7000 and 8000.
    const TPoint2D p1 = Along(s.Pt1, psi, v.Offset - h * r), p2 = Along(p1, psi, v.Width);
    return Place(Form, s.Pick1, p1, p2, v);
}

// Picks a foundation and two of its grid-line crossings, then centres the damper between them,
// moved by the offset. PointCount reaches 3 only while the values are being asked.
uint8_t Cmd_DamperDtoD(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                       TInpVar& InpVar, uint8_t&) {
    TGridDamper g(Form, Box, InpVar);
    TStepFields& s = g.S;
    auto erase = [&] {
        if (s.BandShown == 255) DrawDamperGridMarks(Form, Box, InpVar);
        s.BandShown = 0;
    };
    auto draw = [&] { s.BandShown = DrawDamperGridMarks(Form, Box, InpVar); };
    if (Event == ceRestart) {
        draw();
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 3) {
        if (s.PointCount == 1) {
            MarkFoundation(Form.Building(), s.Pick1, false);
            s.PointCount = 0;
            return crRedraw;
        }
        if (s.PointCount == 2) {
            erase();
            s.PointCount = 1;
        }
        return crNothing;
    }
    if (code != 1 && code != 9) return crNothing;
    if (s.PointCount == 0) return g.PickFoundation(p);
    Byte kind = 0;
    Integer index = 0;
    TPoint2D x;
    if (s.PointCount > 2 || !g.Crossing(p, kind, index, x)) return crNothing;
    // Erased before Pt1, Pt2 or PointCount changes, since the crosses are drawn from them.
    erase();
    if (s.PointCount == 1) {
        s.Pt1 = x;
        s.PointCount = 2;
        draw();
        return crNothing;
    }
    s.Pt2 = x;
    s.PointCount = 3;
    draw();
    TPF301Reader* panel = Form.Panel();
    TDamperValues v;
    v.PositionKind = 2;
    // Without values the second crossing is dropped: both crosses are erased at count 3, then the
    // first is drawn again at count 2.
    if (!panel || !panel->ReadDmpInp(DamperCall(Form), v)) {
        erase();
        s.PointCount = 2;
        draw();
        if (!panel) MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    erase();
    const TNunoKisoRec f = Form.Building().NunoKiso[s.Pick1];
    TDamperValues centred = v;
    centred.Position = 1;
    TPoint2D p1, p2;
    // Centred between the crossings as the centre position is on the foundation.
    const TPoint2D c = Pt_Mid(s.Pt1, s.Pt2);
    // The foundation's line is shifted so that its middle falls on c. A foundation from X = 0 to
    // 10000 with crossings at 1000 and 4000 has c at 2500, so a and b become -2500 and 7500. The
    // direction is kept, and with it the sign rule for the offset.
    const TPoint2D a{f.Line.P1.X + (c.X - Pt_Mid(f.Line.P1, f.Line.P2).X),
                     f.Line.P1.Y + (c.Y - Pt_Mid(f.Line.P1, f.Line.P2).Y)};
    const TPoint2D b{f.Line.P2.X + (c.X - Pt_Mid(f.Line.P1, f.Line.P2).X),
                     f.Line.P2.Y + (c.Y - Pt_Mid(f.Line.P1, f.Line.P2).Y)};
    DamperEnds(a, b, c, centred, p1, p2);
    return Place(Form, s.Pick1, p1, p2, v);
}
