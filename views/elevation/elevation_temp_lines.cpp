/*
 * Draws the stored temporary lines of a mark and runs the command that adds one by offset. The
 * command keeps its state in TInpVar: the first click stores a picked segment with an arrow to
 * either side, moving the mouse chooses the side, and the second click asks for the distance and
 * stores the line. The preview is taken away by drawing it a second time with the same values, so
 * PreviewShown must match the screen, and the side or step may change only after the old preview
 * is gone.
 */
#include "views/elevation/elevation_temp_lines.h"

#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr double kPiD = 3.14159265358979323846;

// Step fields: the base segment, the arrow's foot and its two tips, the side.
TPoint2D& BaseStart(TInpVar& Inp) { return Inp.PointArrays[0][0]; }
TPoint2D& BaseEnd(TInpVar& Inp) { return Inp.PointArrays[0][1]; }
// Sides -1, 0 and 1 map to entries 0, 1 and 2, with the foot in the middle.
TPoint2D& Arrow(TInpVar& Inp, int Side) { return Inp.PointArrays[1][static_cast<size_t>(Side + 1)]; }
int32_t& SideOf(TInpVar& Inp) { return Inp.Mode; }

// A result of 0 counts as side 1, so the arrow has a side even for a click on the segment itself.
int SideOfPoint(TInpVar& Inp, const TPoint2D& P) {
    const int s = Pt_Side(BaseStart(Inp).X, BaseStart(Inp).Y, BaseEnd(Inp).X, BaseEnd(Inp).Y, P.X, P.Y);
    return s == 0 ? 1 : s;
}

// Draws nothing and returns 0 outside step 1, so on a restart the result can be stored directly as
// PreviewShown.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp) {
    if (Inp.Step != 1) return 0;
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    const int side = SideOf(Inp) < 0 ? -1 : 1;
    const TPoint2D foot = Arrow(Inp, 0), tip = Arrow(Inp, side);
    DrawWorldLine(*c, Box, foot.X, foot.Y, tip.X, tip.Y);
    DrawArrowHead(*c, Box, foot, tip, false);
    DrawWorldLine(*c, Box, BaseStart(Inp).X, BaseStart(Inp).Y, BaseEnd(Inp).X, BaseEnd(Inp).Y);
    return 255;
}

}  // namespace

void DrawElevTempLines(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines) {
    const TDanmen* mark = SectionMarkAt(ElevBuilding(Param), Param.MarkIndex);
    if (!mark || Param.ReportMode) return;
    const TList_KariLine& lines = ElevBuilding(Param).Lists.KariLine;
    // The window's corners may come in either order.
    const double x1 = std::min(Param.WorldRect[0], Param.WorldRect[2]), x2 = std::max(Param.WorldRect[0], Param.WorldRect[2]);
    const double y1 = std::min(Param.WorldRect[1], Param.WorldRect[3]), y2 = std::max(Param.WorldRect[1], Param.WorldRect[3]);
    TPen* pen = Canvas.GetPen();
    if (pen) {
        pen->SetStyle(psDot);
        pen->SetColor(MemberColorDefault(4, Param.ReportMode, 0, 0));  // the dimension pen
    }
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TKariLine k = lines.GetItem(i);
        // Lines belong to a mark by its ID, while the conversion below takes the mark's index.
        if ((k.Flags & cElevShownFlag) == 0 || k.Section != mark->ID) continue;
        double e = 0, h = 0;
        SecPlanToElev(ElevBuilding(Param), Param.MarkIndex, {k.Point.X, k.Point.Y}, 0, k.Point.Z, e, h);
        // A point that has no finite place on this elevation is skipped.
        if (!std::isfinite(e) || !std::isfinite(h)) continue;
        // Only one coordinate of the stored point counts: its height for direction 1, its distance
        // along the mark otherwise. The other is replaced by the window's extent.
        if (k.Direction == 1) {
            Canvas.Line(x1, h, x2, h);
            PickLines.AddSegment(x1, h, 0, x2, h, 0, 0);
        } else {
            Canvas.Line(e, y1, e, y2);
            PickLines.AddSegment(e, y1, 0, e, y2, 0, 0);
        }
    }
    // Set back so that what is drawn next with this pen is not dotted.
    if (pen) pen->SetStyle(psSolid);
}

uint8_t SecCmd_TempLineOffset(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t, TOpeType, TShiftState) {
    if (!Box) return crNothing;
    // Without a chosen mark there is nothing to put a line on.
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Form.Building(), markIndex);
    if (!mark) return crNothing;
    if (Event == ceRestart) {
        PreviewShown = DrawPreview(*Box, Inp);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    // Bit 32 is masked out, so 33 is handled like 1.
    const int32_t code = Box->ClickState() & ~32;
    auto hide = [&] {
        if (PreviewShown) DrawPreview(*Box, Inp);
        PreviewShown = 0;
    };
    if (code == 0) {
        if (Inp.Step != 1) return crNothing;
        const int s = SideOfPoint(Inp, P);
        if (s != SideOf(Inp)) {
            // The old arrow has to go before SideOf changes, since DrawPreview reads the side;
            // afterwards it would draw the other arrow and leave the first on screen.
            if (PreviewShown) DrawPreview(*Box, Inp);
            else PreviewShown = 255;
            SideOf(Inp) = s;
            DrawPreview(*Box, Inp);
        }
        return crNothing;
    }
    if (code == 1 && Inp.Step == 0) {
        TSegment2D seg;
        if (!Form.PickDrawnSegment(P, seg, gEnvSettings.SectionSearchDist)) return crNothing;
        BaseStart(Inp) = seg.P1;
        BaseEnd(Inp) = seg.P2;
        TPoint2D foot = seg.P1;
        // A segment of no length has no direction for a foot, so its start is used.
        if (Pt_Dist(seg.P1.X, seg.P1.Y, seg.P2.X, seg.P2.Y) > 0) Pt_LineFootDist(seg.P1, seg.P2, P, foot);
        Arrow(Inp, 0) = foot;
        const double h = SectionHalfModule();
        // The tips lie a quarter turn either way from the segment. For a base from (0, 0) to (100,
        // 0), a foot at (40, 0) and h = 10, side -1 is (40, -10) and side 1 is (40, 10).
        const double a = Pt_Angle(seg.P1.X, seg.P1.Y, seg.P2.X, seg.P2.Y) - kPiD / 2;
        Arrow(Inp, -1) = {foot.X + h * std::cos(a), foot.Y + h * std::sin(a)};
        Arrow(Inp, 1) = {foot.X + h * std::cos(a + kPiD), foot.Y + h * std::sin(a + kPiD)};
        SideOf(Inp) = SideOfPoint(Inp, P);
        // The step is raised before the call below, which draws nothing at step 0.
        Inp.Step = 1;
        DrawPreview(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    if (code == 1 && Inp.Step == 1) {
        ISectionWindowHost* host = SectionWindowHost();
        TPF301Reader* panel = host ? host->Panel() : nullptr;
        if (!panel) return crNothing;
        TPanelCall call;
        call.Silent = Form.IsContinuous();
        call.Caption = "仮線の入力";
        const TPoint at = host->CursorScreenPoint();
        call.X = at.X;
        call.Y = at.Y;
        TMoveAmountValues v;
        // On false the step and preview stay, so another click asks again.
        if (!panel->ReadGneMov(call, v)) return crNothing;
        // The sign is dropped because the arrow alone decides the side: -500 and 500 give the same
        // line.
        const double d = std::fabs(v.Amount);
        const int side = SideOf(Inp) < 0 ? -1 : 1;
        const TPoint2D A = BaseStart(Inp), B = BaseEnd(Inp);
        const double a = Pt_Angle(A.X, A.Y, B.X, B.Y) + kPiD / 2;
        // With A at (0, 0), B at (100, 0), side 1 and d = 500, the angle is 90 degrees and the
        // line passes through (0, 500).
        const TPoint2D start{A.X + side * d * std::cos(a), A.Y + side * d * std::sin(a)};
        // One bit for the current pattern; the mask keeps the shift within 0 to 31.
        const Integer set = static_cast<Integer>(1u << (static_cast<uint32_t>(Form.GetPatternId()) & 31u));
        // Ends less than 10 apart in height make a level line. Any other base, sloping ones
        // included, gives an upright line.
        const Byte horizontal = std::fabs(A.Y - B.Y) < 10 ? 1 : 0;
        double x = 0, y = 0, z = 0;
        SecElevToPlan(Form.Building(), markIndex, start, x, y, z);
        // A negative result means the line was refused as a duplicate. The step and preview are
        // kept, so another distance can be given.
        if (Form.Building().Lists.KariLine.AddUnique(set, horizontal, mark->ID, {x, y, z}) < 0) {
            ++Form.ModalDepth;
            MessageDlg("重複する為配置できませんでした", mtError, {mbOK});
            --Form.ModalDepth;
            return crNothing;
        }
        hide();
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (code == 3 && Inp.Step == 1) {
        // Must come before the step is reset, because at step 0 DrawPreview no longer draws and
        // the arrow would stay on screen.
        hide();
        Inp.Step = 0;
    }
    return crNothing;
}
