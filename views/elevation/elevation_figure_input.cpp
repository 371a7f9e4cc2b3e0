/*
 * Lets the user draw a line, rectangle or circle on the chosen section mark with two clicks.
 * Pointer movement snaps the current point and redraws the preview, the first click fixes point A,
 * and the second asks for a style and adds the figure to the model. The points and the step live
 * in the shared input state between events. The preview is erased by repeating it, so it must be
 * hidden before a point or the step changes.
 */
#include "views/elevation/elevation_figure_input.h"

#include <cmath>

#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint2D& PointA(TInpVar& Inp) { return Inp.Pt1; }
TPoint2D& PointB(TInpVar& Inp) { return Inp.Pt2; }

struct TFigureKind {
    uint8_t Shape;
    const char* Caption;
};

// Other operations fall back to shape 0 with an empty caption.
TFigureKind KindOf(TOpeType Op) {
    if (Op == cOpHojoLine_Inp) return {0, "記入線入力"};
    if (Op == cOpHojoRect_Inp) return {1, "記入矩形入力"};
    if (Op == cOpHojoCircle_Inp) return {2, "記入円入力"};
    return {0, ""};
}

// Ten pixels in world units, so the snapping reach looks the same on screen at each zoom.
double SnapDistance(const TQPaintBox& Box) { return Box.PixelToWorldLen(10); }

// Step 0 shows a cross at the first point alone. In step 1 point A stays fixed and B shapes the
// figure: the far end, the opposite corner, or a point on the circle around A.
uint8_t DrawPreview(TQPaintBox& Box, TInpVar& Inp, uint8_t Shape) {
    TCanvas* c = Box.Canvas();
    if (!c) return 255;
    const TPoint2D A = PointA(Inp), B = PointB(Inp);
    if (Inp.Step == 0) {
        DrawCrossMark(*c, Box, A.X, A.Y);
        return 255;
    }
    if (Inp.Step != 1) return 0;
    DrawCrossMark(*c, Box, A.X, A.Y);
    if (Shape == 0) {
        DrawWorldLine(*c, Box, A.X, A.Y, B.X, B.Y);
        DrawCrossMark(*c, Box, B.X, B.Y);
    } else if (Shape == 1) {
        DrawXorRect(*c, Box, A.X, A.Y, B.X, B.Y);
        DrawCrossMark(*c, Box, B.X, B.Y);
    } else {
        DrawXorArc(*c, Box, A.X, A.Y, 0, 2 * kPi, Pt_Dist(A.X, A.Y, B.X, B.Y));
    }
    return 255;
}

void Hide(TQPaintBox& Box, TInpVar& Inp, uint8_t& Shown, uint8_t Shape) {
    if (Shown) DrawPreview(Box, Inp, Shape);
    Shown = 0;
}

// The pointer snapped to the plan's grid or, nearer still, to the drawn
// segments; Grid gets the grid snap alone.
TPoint2D Candidate(const TSectionWindowModel& Form, const TQPaintBox& Box, const TPoint2D& P, TPoint2D& Grid) {
    Grid = P;
    ISectionWindowHost* host = SectionWindowHost();
    if (host) Grid = host->SnapPoint(-1, P.X, P.Y);
    const double dist = SnapDistance(Box);
    double x = 0, y = 0;
    const bool onDrawing = Form.SnapToDrawing(P, x, y, dist);
    // With a reach of 100, a grid point 60 away and a segment 40 away, the segment wins; at 70
    // away the grid wins. If neither is in reach the pointer itself is used. The host test matters
    // because without a host Grid equals P, which would pass as a hit at distance 0.
    if (host && Pt_Dist(P.X, P.Y, Grid.X, Grid.Y) < dist - 1e-4) {
        if (onDrawing && Pt_Dist(P.X, P.Y, x, y) < Pt_Dist(P.X, P.Y, Grid.X, Grid.Y)) return {x, y};
        return Grid;
    }
    return onDrawing ? TPoint2D{x, y} : P;
}

bool ReadStyle(TSectionWindowModel& Form, const char* Caption, TAnnotationStyleValues& V) {
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!panel) return false;
    TPanelCall call;
    call.Silent = Form.IsContinuous();
    call.Caption = Caption;
    const TPoint at = host->CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    V.LineTypeEnabled = true;
    V.WithHatching = false;
    // The depth is counted up for the time the panel is open and must come back down on each way
    // out, so the exception path lowers it before passing the exception on.
    ++Form.ModalDepth;
    bool ok = false;
    try {
        ok = panel->SetupHojoDataInp(call, V);
    } catch (...) {
        --Form.ModalDepth;
        throw;
    }
    --Form.ModalDepth;
    return ok;
}

// Converts an elevation point to plan and makes its height relative to the floor: 4000 on a level
// of 3000 gives Z = 1000. Returns false if a converted value is not finite.
bool PlanOf(const BuildingModel& Building, int32_t Mark, const TPoint2D& E, uint8_t Floor, TPoint2D& P, double& Z) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, Mark, E, x, y, z);
    P = {x, y};
    Z = z - Building.LevelHeight(Floor);
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

uint8_t AddFigure(TSectionWindowModel& Form, TInpVar& Inp, uint8_t Floor, const TFigureKind& Kind) {
    const int32_t mark = Form.GetMarkIndex();
    const TDanmen* m = SectionMarkAt(Form.Building(), mark);
    if (!m) return crNothing;
    TAnnotationStyleValues v;
    if (!ReadStyle(Form, Kind.Caption, v)) return crNothing;
    TPoint2D p0, p1;
    double z0 = 0, z1 = 0;
    const BuildingModel& building = Form.Building();
    // Both points are converted before anything is added, so a failure leaves the list unchanged.
    if (!PlanOf(building, mark, PointA(Inp), Floor, p0, z0) || !PlanOf(building, mark, PointB(Inp), Floor, p1, z1))
        return crNothing;
    const int32_t pattern = Form.GetPatternId();
    // The figure belongs to the current pattern only, as a single bit: pattern 3 gives 8. An id
    // outside 0 to 31 gives an empty set.
    const Integer set = pattern >= 0 && pattern <= 31 ? static_cast<Integer>(1u << static_cast<uint32_t>(pattern)) : 0;
    Form.Building().Lists.HojoData.Add(set, Kind.Shape, 1, Floor, Form.GetDirClass(), m->ID, v.Colour, v.LineType,
                                       v.LineWidth, p0, p1, z0, z1, 0, 0, 0);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t SecCmd_AnnotationInput(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                               TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState) {
    if (!Box) return crNothing;
    // Figures belong to a mark: nothing happens before one is chosen.
    if (Form.GetMarkIndex() < 0) return crNothing;
    const TFigureKind kind = KindOf(OpCode);
    if (Event == ceRestart) {
        PreviewShown = DrawPreview(*Box, Inp, kind.Shape);
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TPoint2D p{Box->MouseWorldX(), Box->MouseWorldY()};
    const int32_t s = Box->ClickState() & ~32;
    TPoint2D g;
    const TPoint2D c = Candidate(Form, *Box, p, g);
    auto show = [&] { PreviewShown = DrawPreview(*Box, Inp, kind.Shape); };
    if (s == 0) {
        TPoint2D& at = Inp.Step == 0 ? PointA(Inp) : PointB(Inp);
        if (Inp.Step > 1) return crNothing;
        // Skips the redraw while the snapped point stays the same, which avoids flicker when the
        // pointer moves within one snap position.
        if (PreviewShown && Pt_Near(c, at)) return crNothing;
        Hide(*Box, Inp, PreviewShown, kind.Shape);
        at = c;
        show();
    } else if (s == 1) {
        if (Inp.Step == 0) {
            // Must precede the step change, because the step decides what is drawn and therefore
            // what is erased. The next movement then draws the two-point preview.
            Hide(*Box, Inp, PreviewShown, kind.Shape);
            Inp.Step = 1;
        } else if (Inp.Step == 1) {
            // Two equal points would give a figure without size, so the click is ignored and the
            // step stays at 1.
            if (Pt_Near(PointA(Inp), PointB(Inp))) return crNothing;
            return AddFigure(Form, Inp, Floor, kind);
        }
    } else if (s == 3 && Inp.Step == 1) {
        Hide(*Box, Inp, PreviewShown, kind.Shape);
        Inp.Step = 0;
        // Going back to the first point restarts it at the grid snap alone, without the segment
        // snap.
        PointA(Inp) = g;
        show();
    }
    return crNothing;
}
