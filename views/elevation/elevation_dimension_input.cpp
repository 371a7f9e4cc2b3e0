/*
 * Turns mouse events on an elevation into one stored dimension line, in three steps kept in
 * Inp.Step: first point, second point, then the line's distance from them. SecCmd_DimensionInput
 * snaps the pointer, updates the fields in Inp and redraws the preview, and the last click hands
 * those fields to AddDimension, which converts them to plan coordinates. A preview is taken away
 * by drawing it again from the same fields, so Hide has to run before a point or the step changes.
 * The installer at the end registers this command along with the other elevation commands.
 */
#include "views/elevation/elevation_dimension_input.h"

#include <cmath>

#include "core/shapes/dimension_lines.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_annotations.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_delete.h"
#include "views/elevation/elevation_dimension_change.h"
#include "views/elevation/elevation_figure_edit.h"
#include "views/elevation/elevation_figure_input.h"
#include "views/elevation/elevation_temp_lines.h"
#include "views/elevation/elevation_vent_layers.h"
#include "views/elevation/elevation_wall_panels.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/elevation/elevation_text_input.h"
#include "views/elevation/elevation_text_move.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

// Angles are held in tenths of a degree, so 900 stands for a right angle and becomes pi/2.
constexpr double kTenthToRad = 3.14159265358979323846 / 1800.0;

// The step fields this command keeps between events.
TPoint2D& PointA(TInpVar& Inp) { return Inp.Pt1; }
TPoint2D& PointB(TInpVar& Inp) { return Inp.Pt2; }
TPoint2D& PointC(TInpVar& Inp) { return Inp.Pt3; }
double& AngleValue(TInpVar& Inp) { return Inp.Len1; }
double& OffsetValue(TInpVar& Inp) { return Inp.Len2; }
uint8_t& ShiftHeld(TInpVar& Inp) { return Inp.Flag4; }

// Snapping uses a few pixels of the current zoom.
double SnapDistance(const TQPaintBox& Box) { return Box.PixelToWorldLen(10); }

// Moves P by Dist at right angles to the given direction. With an angle of 0 and a Dist of 500,
// (X, Y) becomes (X, Y + 500); a negative Dist goes to the other side.
TPoint2D Offset(const TPoint2D& P, double AngleTenths, double Dist) {
    const double a = (AngleTenths + 900) * kTenthToRad;
    return {P.X + Dist * std::cos(a), P.Y + Dist * std::sin(a)};
}

// The result goes into PreviewShown, where any non-zero value means shown. Step 0 draws the cross
// at A alone, step 1 adds the line to B, and step 2 draws both legs and the dimension line between
// their ends.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp) {
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    const TPoint2D A = PointA(Inp), B = PointB(Inp);
    DrawCrossMark(*c, Box, A.X, A.Y);
    if (Inp.Step == 1) {
        DrawWorldLine(*c, Box, A.X, A.Y, B.X, B.Y);
        DrawCrossMark(*c, Box, B.X, B.Y);
    } else if (Inp.Step == 2) {
        const TPoint2D Q1 = Offset(A, AngleValue(Inp), OffsetValue(Inp)),
                       Q2 = Offset(B, AngleValue(Inp), OffsetValue(Inp));
        DrawCrossMark(*c, Box, B.X, B.Y);
        DrawWorldLine(*c, Box, A.X, A.Y, Q1.X, Q1.Y);
        DrawWorldLine(*c, Box, B.X, B.Y, Q2.X, Q2.Y);
        DrawWorldLine(*c, Box, Q2.X, Q2.Y, Q1.X, Q1.Y);
    }
    return 255;
}

// Must see the same Inp that the preview was drawn with, otherwise the second drawing falls on
// other lines and the first one stays on screen.
void Hide(TQPaintBox& Box, TInpVar& Inp, uint8_t& Shown) {
    if (Shown) DrawPreview(Box, Inp);
    Shown = 0;
}

// The pointer point snapped to the plan's grid or, nearer still, to the
// segments of the last drawing.
TPoint2D Candidate(const TSectionWindowModel& Form, const TQPaintBox& Box, const TPoint2D& P, TPoint2D& Grid) {
    // Grid also goes back to the caller, which uses it when stepping back. Without a host it is
    // the raw pointer point.
    Grid = P;
    ISectionWindowHost* host = SectionWindowHost();
    if (host) Grid = host->SnapPoint(-1, P.X, P.Y);
    const double dist = SnapDistance(Box);
    double x = 0, y = 0;
    const bool onDrawing = Form.SnapToDrawing(P, x, y, dist);
    // The host test matters: without a host Grid equals P, and its distance of zero would win over
    // any drawn segment. With the grid 6 pixels away and a segment 4 pixels away the segment wins;
    // on a tie the grid does.
    if (host && Pt_Dist(P.X, P.Y, Grid.X, Grid.Y) < dist - 1e-6) {
        if (onDrawing && Pt_Dist(P.X, P.Y, x, y) < Pt_Dist(P.X, P.Y, Grid.X, Grid.Y)) return {x, y};
        return Grid;
    }
    return onDrawing ? TPoint2D{x, y} : P;
}

// Fails for an index without a mark and for coordinates that are not finite, so such values never
// reach the stored record. Z is measured from the height of level 1, not from elevation zero.
bool PlanOf(const BuildingModel& Building, int32_t Mark, const TPoint2D& E, TPoint2D& P, double& Z) {
    double x = 0, y = 0, z = 0;
    if (!SectionMarkAt(Building, Mark)) return false;
    SecElevToPlan(Building, Mark, E, x, y, z);
    P = {x, y};
    Z = z - Building.LevelHeight(1);
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

uint8_t AddDimension(TSectionWindowModel& Form, TInpVar& Inp, uint8_t Floor) {
    const int32_t mark = Form.GetMarkIndex();
    const TDanmen* m = SectionMarkAt(Form.Building(), mark);
    if (!m) return crNothing;
    TDimensionInit d;
    double z1 = 0, z2 = 0, z3 = 0;
    // The third stored point is the end of the leg at A. The leg at B need not be stored, since
    // angle and length are the same for both.
    const TPoint2D Q1 = Offset(PointA(Inp), AngleValue(Inp), OffsetValue(Inp));
    const BuildingModel& building = Form.Building();
    if (!PlanOf(building, mark, PointA(Inp), d.P1, z1) || !PlanOf(building, mark, PointB(Inp), d.P2, z2) ||
        !PlanOf(building, mark, Q1, d.P3, z3))
        return crNothing;
    const double scale = Form.GetScale();
    d.Floor = Floor;
    // One bit for the current pattern: id 3 gives 8. The mask keeps the shift within 0 to 31, so
    // id 33 gives the same bit as id 1, and the unsigned operand keeps a shift by 31 well defined.
    d.Layers = static_cast<int32_t>(1u << (static_cast<uint32_t>(Form.GetPatternId()) & 31u));
    d.Kind = cElevDimensionKind;
    d.Z1 = z1, d.Z2 = z2, d.Z3 = z3;
    d.CmdByte = Form.GetDirClass();
    d.CmdInt = m->ID;
    d.Scale = scale;
    d.LegModel = OffsetValue(Inp);
    d.Angle = AngleValue(Inp) * kTenthToRad;
    TList_Dimensions& dims = *Form.Building().CoreLists.Dimensions;
    dims.Add(d);
    // The new record is taken to be the last in the list, so nothing may be added between Add and
    // this line. LegLength is the offset divided by the scale, while LegModel above keeps it in
    // model units.
    TDimensions* added = dims.GetItem(dims.Count() - 1);
    added->Angle = AngleValue(Inp) * kTenthToRad;
    added->LegLength = OffsetValue(Inp) / scale;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t SecCmd_DimensionInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                              TInpVar& Inp, uint8_t Floor, TOpeType, TShiftState Shift) {
    if (!Box) return crNothing;
    // Nothing can be stored before a mark is chosen.
    if (Form.GetMarkIndex() < 0) return crNothing;
    if (Event == ceRestart) {
        // Draws without hiding first and leaves the preview marked as shown; the step and the
        // points are kept.
        if (PreviewShown) PreviewShown = DrawPreview(*Box, Inp);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D p{Box->MouseWorldX(), Box->MouseWorldY()};
    // Bit 32 is masked out before the comparisons. Below, state 0 follows the pointer, 1 confirms
    // the current step and 3 goes back one step.
    const int32_t s = Box->ClickState() & ~32;
    TPoint2D g;
    const TPoint2D c = Candidate(Form, *Box, p, g);
    auto show = [&] { PreviewShown = DrawPreview(*Box, Inp); };
    if (s == 0) {
        if (Inp.Step == 0) {
            // An unmoved point needs no redraw. PreviewShown is tested too, because with nothing
            // on screen the first preview must be drawn even if the point equals an old one.
            if (PreviewShown && Pt_Near(c, PointA(Inp))) return crNothing;
            Hide(*Box, Inp, PreviewShown);
            PointA(Inp) = c;
            show();
        } else if (Inp.Step == 1) {
            if (PreviewShown && Pt_Near(c, PointB(Inp))) return crNothing;
            Hide(*Box, Inp, PreviewShown);
            ShiftHeld(Inp) = (Shift & 1) ? 1 : 0;
            PointB(Inp) = c;
            show();
        } else if (Inp.Step == 2) {
            if (Pt_Near(c, PointC(Inp))) return crNothing;
            Hide(*Box, Inp, PreviewShown);
            const TPoint2D A = PointA(Inp), B = PointB(Inp);
            const int side = Pt_Side(A.X, A.Y, B.X, B.Y, c.X, c.Y);
            // The sign carries the side of A-B on which the pointer lies, the size its distance
            // from that line. Offset needs both in one number.
            OffsetValue(Inp) = side * Pt_LineDistRound(A.X, A.Y, B.X, B.Y, c.X, c.Y);
            AngleValue(Inp) = std::round(Pt_Angle(A.X, A.Y, B.X, B.Y) / kTenthToRad);
            // Rounding can reach a full turn: 359.97 degrees is 3599.7 tenths, rounds to 3600 and
            // becomes 0.
            if (AngleValue(Inp) >= 3600) AngleValue(Inp) -= 3600;
            PointC(Inp) = c;
            show();
        }
    } else if (s == 1) {
        if (Inp.Step == 0) {
            Hide(*Box, Inp, PreviewShown);
            // No preview is drawn here, as B gets its value from the next pointer move.
            Inp.Step = 1;
        } else if (Inp.Step == 1) {
            Hide(*Box, Inp, PreviewShown);
            Inp.Step = 2;
            show();
        } else if (Inp.Step == 2) {
            Hide(*Box, Inp, PreviewShown);
            const uint8_t r = AddDimension(Form, Inp, Floor);
            // A failed store brings the preview back and leaves the step at 2, so the user can
            // pick the position again.
            if (r == crNothing) show();
            return r;
        }
    } else if (s == 3) {
        if (Inp.Step == 1) {
            Hide(*Box, Inp, PreviewShown);
            Inp.Step = 0;
            // Stepping back uses the host's grid point whatever its distance, not the candidate
            // that the moves use.
            PointA(Inp) = g;
            show();
        } else if (Inp.Step == 2) {
            Hide(*Box, Inp, PreviewShown);
            Inp.Step = 1;
            PointB(Inp) = g;
            show();
        }
    }
    return crNothing;
}

// The last three calls let their own modules register several handlers; the others are registered
// here one by one under the function's own name.
void InstallElevationInputCommands() {
    InstallSectionCommand("SecCmd_DimensionInput", SecCmd_DimensionInput);
    InstallSectionCommand("SecCmd_TempLineOffset", SecCmd_TempLineOffset);
    InstallSectionCommand("SecCmd_Delete", SecCmd_Delete);
    InstallSectionCommand("SecCmd_TextChange", SecCmd_TextChange);
    InstallSectionCommand("SecCmd_TextInput", SecCmd_TextInput);
    InstallSectionCommand("SecCmd_TextInput1", SecCmd_TextInput1);
    InstallSectionCommand("SecCmd_TextMove", SecCmd_TextMove);
    InstallSectionCommand("SecCmd_AnnotationInput", SecCmd_AnnotationInput);
    InstallSectionCommand("SecCmd_AnnotationEdit", SecCmd_AnnotationEdit);
    InstallElevationWallUnderlayCommands();
    InstallElevationVentLayerCommands();
    InstallElevationWallPanelCommands();
}
