/*
 * Repaints the whole plan from back to front: later calls paint over earlier ones, so their order
 * is part of the result. Before the drawing pass it resets state left by the previous redraw,
 * namely a flag bit in four member tables and the report's example figures.
 */
#include "editor/view/plan_redraw.h"

#include "core/keisan/keisan_example.h"
#include "core/settings/environment_globals.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/roof_plan_drawing.h"
#include "editor/view/plan_frame.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/canvas.h"

namespace {

constexpr Cardinal cRedrawMark = 256;

template <class Table>
void ClearRedrawMarks(Table& T) {
    // Clears this one bit and keeps the other flags; the tables count from 1.
    for (int32_t i = 1; i <= T.Count(); ++i) T[i].Flags &= ~cRedrawMark;
}

}  // namespace

void DrawPlanView(TVCLCanvas& Canvas, TQPaintBox& Box, BuildingModel& M, const TDrawParam& Params) {
    if (TCanvas* c = Box.Canvas()) {
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(gEnvColors[0]);
        c->FillRect(TRect{0, 0, Box.Width(), Box.Height()});
    }
    // The sheet.
    const TPaperSize& p = CurrentPaper();
    const TPoint2D o = SheetOrigin();
    // Multiplied as double because gScale can reach 2000000000, where even 2 mm would overflow 32
    // bits.
    const double w = double(p.W) * gScale, h = double(p.H) * gScale;
    if (TPen* pen = Canvas.GetPen()) {
        pen->SetColor(clBlue);
        pen->SetStyle(psDot);
        pen->SetWidth(1);
        pen->SetMode(pmCopy);
    }
    Canvas.Line(o.X, o.Y, o.X + w, o.Y);
    Canvas.Line(o.X + w, o.Y, o.X + w, o.Y + h);
    Canvas.Line(o.X + w, o.Y + h, o.X, o.Y + h);
    Canvas.Line(o.X, o.Y + h, o.X, o.Y);
    // Back to solid so that the dotted style does not carry over into the frame and the plan;
    // colour and width stay as set.
    if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psSolid);
    PlanFrame().Draw(Canvas, o, gScale);
    ClearRedrawMarks(M.Sills);
    ClearRedrawMarks(M.Sleepers);
    ClearRedrawMarks(M.Beams);
    ClearRedrawMarks(M.Rosu);
    // The pass registers the report's example figures afresh.
    gKeisanExample.Clear();
    DrawGridAxes(Canvas, 0, Params);
    DrawPlanAll(Canvas, Params);
    DrawRoofPlan(Canvas, Params);
    DrawCornerBraces(Canvas, Params);
    // Must follow the four drawing calls, since they are what fills the list emptied above.
    gKeisanExample.DeleteUnnamed();
}
