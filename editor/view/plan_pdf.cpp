/*
 * Prints the plan with the window's own drawing calls, but through a separate paint box fitted to
 * the printer page. A copy of the draw parameters is pointed at that box, so the caller's
 * parameters stay as they were. The global gMonochrome is switched for the drawing and put back on
 * success and on failure.
 */
#include "editor/view/plan_pdf.h"

#include "core/settings/feature_switches.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/roof_plan_drawing.h"
#include "editor/view/plan_frame.h"
#include "editor/view/plan_view_state.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "platform/canvas.h"
#include "platform/printer.h"

void WritePlanPdf(const std::string& FileName, const TDrawParam& Params) {
    const TPaperSize& paper = CurrentPaper();
    TPrinter printer;
    printer.SetFileName(FileName);
    printer.SetTitle(GetProjectName() + " 平面図");
    // The millimetre size is the fallback when the printer does not accept the paper's name.
    if (!printer.SetPaperName(paper.Name)) printer.SetPaperSizeMm(paper.W, paper.H);
    const Byte monochrome = gMonochrome;
    try {
        printer.BeginDoc();
        TQPaintBox box(1, 1);
        box.SetMinW(1e-9);
        box.SetMaxW(1e12);
        box.SetPixelRect(0, 0, printer.PageWidth(), printer.PageHeight());
        const TPoint2D o = SheetOrigin();
        // Paper 420 x 297 at gScale 5000 covers 2100000 x 1485000 model units.
        box.ZoomToWorldRect(false, o.X, o.Y, o.X + double(paper.W) * gScale, o.Y + double(paper.H) * gScale);
        TVCLCanvas canvas(printer.Canvas(), &box);
        TDrawParam p = Params;
        p.PaintBox = &box;
        // Read back after the zoom, so the parameters describe what the box really shows.
        p.WorldRect = {box.GetWorldRect(0), box.GetWorldRect(1), box.GetWorldRect(2), box.GetWorldRect(3)};
        p.PixelSize = {box.GetPixelRect(2), box.GetPixelRect(3)};
        // The sheet, not the window: no snap dots, every roof body.
        p.SnapGridDots = false;
        p.RoofBodyFilter = -1;
        // Paper is white: the screen's colours on its background would vanish.
        gMonochrome = 1;
        PlanFrame().Draw(canvas, o, gScale);
        DrawGridAxes(canvas, 0, p);
        DrawPlanAll(canvas, p);
        DrawRoofPlan(canvas, p);
        DrawCornerBraces(canvas, p);
        gMonochrome = monochrome;
        printer.EndDoc();
    } catch (...) {
        gMonochrome = monochrome;
        // BeginDoc itself may have thrown, so Abort is called only while a document is open.
        if (printer.Printing()) printer.Abort();
        throw;
    }
}
