// A damper on a strip foundation, placed from the foundation's centre or from
// the end nearest the click.

#include <cmath>

#include "commands/beam_foundation_commands.h"
#include "commands/horizontal_member_input.h"
#include "core/input_state.h"
#include "core/panel_readers.h"
#include "core/point_helpers.h"
#include "core/step_fields.h"
#include "drawing/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/generation/foundation_placement.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void MarkFoundation(Integer Index, bool On) {
    auto& fs = Model().NunoKiso;
    if (Index > 0 && Index <= fs.Count()) fs[Index].Mark = On ? 1 : 0;
}

// Degrees in [0, 360).
double Degrees(const TPoint2D& A, const TPoint2D& B) {
    // atan2 answers within -180 to 180, so a line pointing to -y comes as -90 and becomes 270.
    double d = std::atan2(B.Y - A.Y, B.X - A.X) * 180 / kPi;
    if (d < 0) d += 360;
    return d;
}

// The direction of the same line within [-45, 135) degrees.
double CanonicalLineAngle(double Deg) {
    // fmod keeps the sign of its input, hence the lift of negative values. 150 becomes -30, 270
    // becomes 90 and 315 becomes -45.
    double d = std::fmod(Deg, 180.0);
    if (d < 0) d += 180;
    if (d >= 135) d -= 180;
    return d;
}

TPoint2D Along(const TPoint2D& P, double Deg, double Len) {
    const double r = Deg * kPi / 180;
    return {P.X + std::cos(r) * Len, P.Y + std::sin(r) * Len};
}

// Marks s.Pt1, which the caller must have set. The result goes into BandShown: 255 when a mark was
// drawn, 0 when there was no canvas and so nothing to erase.
uint8_t DrawDamperEndMark(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) return 0;
    DrawCrossMark(*c, *Box, s.Pt1.X, s.Pt1.Y);
    return 255;
}

}  // namespace

void DamperEnds(const TPoint2D& A, const TPoint2D& B, const TPoint2D& End, const TDamperValues& V, TPoint2D& P1,
                TPoint2D& P2) {
    const double theta = Degrees(A, B);
    // P2 is measured from P1 by the full width, so the dropped half of an odd width shifts the
    // damper but keeps its length: 455 gives 227 before the centre and 228 after it.
    const double h = std::trunc(V.Width / 2);
    if (V.Position == 1) {
        double s = V.Offset;
        // A reversed line differs by 180 from its canonical angle: from A (1000, 0) to B (0, 0)
        // theta is 180, so offset 50 turns to -50 and the damper's middle still moves to X 550.
        double diff = std::fabs(theta - CanonicalLineAngle(theta));
        if (diff > 180) diff = 360 - diff;
        if (diff > 90) s = -s;  // a positive offset always moves towards east or north
        const TPoint2D c = Pt_Mid(A, B);
        P1 = Along(c, theta, s - h);
        P2 = Along(P1, theta, V.Width);
        return;
    }
    const bool fromA = Pt_Dist(End.X, End.Y, A.X, A.Y) <= Pt_Dist(End.X, End.Y, B.X, B.Y);
    // phi points from the chosen end into the foundation. Basis 1 measures the offset to the
    // damper's middle, other values to its near edge: from B at X 1000 with A at 0, offset 100 and
    // width 200 give 800 to 1000 or 700 to 900.
    const double phi = fromA ? theta : theta + 180;
    const double r = V.Basis == 1 ? 1 : 0;
    P1 = Along(End, phi, V.Offset - h * r);
    P2 = Along(P1, phi, V.Width);
    if (!fromA) std::swap(P1, P2);  // P1 to P2 always runs from A towards B
}

uint8_t Cmd_DamperOnFoundation(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                               uint8_t, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    // Drawing the mark a second time removes it, so s.Pt1 must not change in between.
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
            MarkFoundation(s.Pick1, false);
            s.PointCount = 0;
            return crRedraw;
        }
        return crNothing;
    }
    if (code != 1 && code != 9) return crNothing;
    const BuildingModel& m = Model();
    if (s.PointCount == 0) {
        const Integer k = FindNearest_StripFoundations(p, Form.PickDistance());
        if (k <= 0) return crNothing;
        s.Pick1 = k;
        MarkFoundation(k, true);
        s.PointCount = 1;
        return crRedraw;
    }
    // The foundation was picked by an earlier event, so its index is checked against the table
    // again.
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
    v.PositionKind = 0;
    TPanelCall call;
    call.Caption = "ダンパーの入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    // On cancel PointCount stays 1 and the foundation stays marked, so the next click can choose
    // an end again.
    if (!panel->ReadDmpInp(call, v)) {
        erase();
        return crNothing;
    }
    TPoint2D p1, p2;
    DamperEnds(a, b, s.Pt1, v, p1, p2);
    const bool placed = PlaceDamper(s.Pick1, p1, p2, v.Width, v.Height, v.HeightBase, v.MountingHeight);
    // Unmarked before the result is looked at, so a refused placement leaves no mark either.
    MarkFoundation(s.Pick1, false);
    erase();
    if (!placed) {
        MessageDlg(cNotPlacedMessage, mtInformation, {mbOK});
        return crStepReset;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}
