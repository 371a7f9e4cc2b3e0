/*
 * Draws storey plans for report pages in two ways: straight onto the page inside a figure's frame,
 * or into bitmap files in a picture folder. Both end in DrawStoreyPlan, which gets the plan's
 * extent and draw parameters from callbacks in one shared host, so SetReportPlanHost has to come
 * before the first figure. FigureViewWindow turns the extent into the world rectangle to show, and
 * InstallReportFigures hands both drawers to the page painting.
 */
#include "report/report_figures.h"

#include <algorithm>
#include <cmath>

#include "core/environment_globals.h"
#include "drawing/draw_params.h"
#include "drawing/grid_drawing.h"
#include "drawing/plan_draw_pass.h"
#include "drawing/roof_plan_drawing.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "report/page_painting.h"

namespace {

TReportPlanHost& Host() {
    static TReportPlanHost host;
    return host;
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double RoundEven(double V) { return std::nearbyint(V); }

// Draws the storey plan of a pattern through Canvas over Box, aimed at the
// plan's extent; false when the host lacks a plan.
bool DrawStoreyPlan(TVCLCanvas& Canvas, TQPaintBox& Box, int Kind, int32_t Pattern, const std::string& StoreyText) {
    const TReportPlanHost& h = Host();
    if (!h.FigureDrawParams || !h.PlanExtent) return false;
    const int storey = FigureStorey(StoreyText, h.StoreyCount ? h.StoreyCount() : 0);
    // A storey text that cannot be read (-1) is drawn as storey 0.
    const uint8_t s = static_cast<uint8_t>(storey < 0 ? 0 : storey);
    TRect2D extent{};
    if (!h.PlanExtent(s, extent)) return false;
    const std::array<double, 4> w =
        FigureViewWindow(Kind, extent, 4000 * 100, 4000 * 100, Box.GetPixelRect(2) - Box.GetPixelRect(0),
                         Box.GetPixelRect(3) - Box.GetPixelRect(1), gEnvSettings.ViewMarginPx, Box.FixedOn());
    // The width limits are opened so the zoom can take the computed window, and put back after
    // drawing.
    const double minW = Box.MinW(), maxW = Box.MaxW();
    Box.SetMinW(1e-9);
    Box.SetMaxW(1e12);
    Box.ZoomToWorldRect(false, w[0], w[1], w[2], w[3]);
    TDrawParam p;
    h.FigureDrawParams(Pattern, s, p);
    p.PaintBox = &Box;
    // Read back from the box rather than copied from w, so the drawers work with the view the box
    // holds after the zoom.
    p.WorldRect = {Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2), Box.GetWorldRect(3)};
    p.PixelSize = {Box.GetPixelRect(2), Box.GetPixelRect(3)};
    // The axes belong to the plan extent, so the figure shows them too.
    DrawGridAxes(Canvas, 0, p);
    DrawPlanAll(Canvas, p);
    DrawRoofPlan(Canvas, p);
    Box.SetMinW(minW);
    Box.SetMaxW(maxW);
    return true;
}

// Borrows the page's own paint box for the figure: its pixel rectangle, view and gMonochrome are
// saved, changed for the plan and restored, since the page's remaining elements are painted
// through the same box.
void DrawPlanOnPage(TReportWindowState& Window, const TPagePaintTarget& Target, const TStatement_Page_Zumen& Z,
                    int PatternIndex) {
    if (Z.Kind != 0 || Z.Flag1 == 0) return;  // elevations and stress diagrams come with their drawers
    auto* world = dynamic_cast<TVCLCanvas*>(&Target.World);
    if (!world) return;
    TQPaintBox& box = Target.Box;
    std::array<int32_t, 4> pixels{};
    std::array<double, 4> view{};
    for (int i = 0; i < 4; ++i) pixels[size_t(i)] = box.GetPixelRect(i), view[size_t(i)] = box.GetWorldRect(i);
    const double scale = box.Scale();
    // The frame must be converted while the box still has the page's view. The corners may come in
    // either order, hence the min and max below.
    const int32_t x1 = box.WorldToPixelX(Z.Frame1.P1.X), x2 = box.WorldToPixelX(Z.Frame1.P2.X);
    const int32_t y1 = box.WorldToPixelY(Z.Frame1.P1.Y), y2 = box.WorldToPixelY(Z.Frame1.P2.Y);
    const uint8_t printing = gMonochrome;
    try {
        box.SetPixelRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
        gMonochrome = Window.Printing;
        DrawStoreyPlan(*world, box, 1, PatternIndex, Z.Param);
    } catch (const Exception&) {
        // A figure that cannot be drawn leaves the rest of the page.
    }
    gMonochrome = printing;
    box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
    const double minW = box.MinW(), maxW = box.MaxW();
    box.SetMinW(1e-9);
    box.SetMaxW(1e12);
    // The far corner is rebuilt from the saved origin and scale: 1000 pixels at 0.2 units each
    // span 200 units.
    box.ZoomToWorldRect(false, view[0], view[1], view[0] + (pixels[2] - pixels[0]) * scale,
                        view[1] + (pixels[3] - pixels[1]) * scale);
    box.SetMinW(minW);
    box.SetMaxW(maxW);
}

void RenderPictures(const TPlanBitmapRequest& R) {
    auto render = [&R](const std::string& Name, double Width, double Height) {
        if (Name.empty() || Width <= 0 || Height <= 0) return;
        // Millimetres to pixels at 72 per inch, rounded half up: 100 mm is 283.46 and becomes 283.
        const auto w = static_cast<int32_t>(std::floor(Width * 72 / 25.4 + 0.5));
        const auto h = static_cast<int32_t>(std::floor(Height * 72 / 25.4 + 0.5));
        TQPaintBox box(w, h);
        box.SetColor(clWhite);
        box.ReverseY = true;
        TBitmap& bitmap = *box.Buffer();
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(TRect{0, 0, w, h});
        TVCLCanvas canvas(bitmap.Canvas(), &box);
        if (TFont* f = canvas.GetFont()) f->SetName("ＭＳ 明朝");
        // Returning here leaves neither a folder nor a file behind when the plan cannot be drawn.
        if (!DrawStoreyPlan(canvas, box, 0, R.PatternIndex, R.Storey)) return;
        ForceDirectories(R.PictureFolder);
        bitmap.SaveToFile(IncludeTrailingPathDelimiter(R.PictureFolder) + Name);
    };
    try {
        render(R.FileName, R.Width, R.Height);
        render(R.FileName2, R.Width2, R.Height2);
    } catch (const Exception&) {
        // No picture: the page shows its other elements.
    }
}

}  // namespace

void SetReportPlanHost(TReportPlanHost H) { Host() = std::move(H); }

void RenderPlanBitmap(TReportWindowState&, const TPlanBitmapRequest& Request) { RenderPictures(Request); }
const TReportPlanHost& ReportPlanHost() { return Host(); }

int FigureStorey(std::string_view Text, uint8_t StoreyCount) {
    if (Text == "R") return StoreyCount + 1;
    int v = 0;
    if (!TryStrToInt(std::string(Text), v) || v < 0 || v > 255) return -1;
    return v;
}

// Fits the extent into the pixels without distortion, then adds the margin. Example for kind 0,
// extent 0..1000000 by 0..600000, 420 x 220 pixels, margin 10: padding gives 1100000 by 700000 and
// the usable area is 400 x 200. Height limits, so the half width becomes 350000 / 200 * 400 =
// 700000. The margin adds 35000 a side, and the result is -235000..1235000 by -85000..685000, 3500
// units per pixel both ways.
std::array<double, 4> FigureViewWindow(int Kind, const TRect2D& Extent, double W, double H, int32_t PixelWidth,
                                       int32_t PixelHeight, double Margin, bool FixedRange) {
    const bool plan = Kind == 0 || Kind == 1;
    double m = plan ? Margin : 1;
    double x0 = Extent.X1, y0 = Extent.Y1, x1 = Extent.X2, y1 = Extent.Y2;
    if (plan) x0 -= 500 * 100, y0 -= 500 * 100, x1 += 500 * 100, y1 += 500 * 100;
    double aw = PixelWidth - 2 * m, ah = PixelHeight - 2 * m;
    if (aw <= 0) aw = 1;
    if (ah <= 0) ah = 1;
    const double cx = DivTol(x0 + x1, 2, 1e-11), cy = DivTol(y0 + y1, 2, 1e-11);
    if (!FixedRange) {
        // A plan narrower than W is widened to W on each side of its centre, 2 * W in all; other
        // kinds are widened to W in total.
        const double hw = plan ? W : W / 2, hh = plan ? H : H / 2;
        if (x1 - x0 < W - 1e-4) x0 = cx - hw, x1 = cx + hw;
        if (y1 - y0 < H - 1e-4) y0 = cy - hh, y1 = cy + hh;
    }
    const double hw = DivTol(x1 - x0, 2, 1e-11), hh = DivTol(y1 - y0, 2, 1e-11);
    if (hw > 0 && ah / aw < hh / hw - 1e-4) {
        const double r = RoundEven(hh / ah * aw);
        x0 = cx - r, x1 = cx + r;
    } else {
        const double r = RoundEven(hw / aw * ah);
        y0 = cy - r, y1 = cy + r;
    }
    const double d = RoundEven((x1 - x0) / aw * m);
    std::array<double, 4> w{x0 - d, y0 - d, x1 + d, y1 + d};
    // Kind 2 keeps the window's size but pins it to the extent's X1 and Y2 edges instead of
    // centring it.
    if (Kind == 2) {
        const double ww = w[2] - w[0], wh = w[3] - w[1];
        w = {Extent.X1, Extent.Y2 - wh, Extent.X1 + ww, Extent.Y2};
    }
    return w;
}

void InstallReportFigures() {
    SetPageFigureDrawer(DrawPlanOnPage);
    SetPlanBitmapDrawer(RenderPlanBitmap);
}
