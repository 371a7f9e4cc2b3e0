#include "report/output/report_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/views/member_diagrams.h"
#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "drawing/params/draw_params.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/roof_plan_drawing.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/building_model.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/service_seams.h"
#include "platform/sysutils.h"
#include "report/output/page_painting.h"
#include "views/elevation/section_window_model.h"

namespace {

TReportPlanHost& Host() {
    static TReportPlanHost host;
    return host;
}

double RoundEven(double V) { return std::nearbyint(V); }

// Draws the storey plan of a pattern through Canvas over Box, aimed at the
// plan's extent; false when the host lacks a plan.
bool DrawStoreyPlan(const BuildingModel& Building, TVCLCanvas& Canvas, TQPaintBox& Box, TFigureViewKind Kind,
                    int32_t Pattern, const std::string& StoreyText) {
    const TReportPlanHost& h = Host();
    if (!h.FigureDrawParams || !h.PlanExtent) return false;
    const int storey = FigureStorey(StoreyText, h.StoreyCount ? h.StoreyCount() : 0);
    const uint8_t s = static_cast<uint8_t>(storey < 0 ? 0 : storey);
    TRect2D extent{};
    if (!h.PlanExtent(s, extent)) return false;
    const BuildingModel& m = Building;
    extent = PlanFigureExtent(extent, m.AxisPosX.Count() > 0 || m.AxisPosY.Count() > 0 || m.AxisLines.Count() > 0);
    const std::array<double, 4> w =
        FigureViewWindow(Kind, extent, 4000 * 100, 4000 * 100, Box.GetPixelRect(2) - Box.GetPixelRect(0),
                         Box.GetPixelRect(3) - Box.GetPixelRect(1), gEnvSettings.ViewMarginPx, Box.FixedOn());
    const double minW = Box.MinW(), maxW = Box.MaxW();
    Box.SetMinW(1e-9);
    Box.SetMaxW(1e12);
    Box.ZoomToWorldRect(false, w[0], w[1], w[2], w[3]);
    TDrawParam p;
    h.FigureDrawParams(Pattern, s, p);
    // The plan passes mark the records they have drawn.
    p.Building = const_cast<BuildingModel*>(&Building);
    p.PaintBox = &Box;
    p.WorldRect = {Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2), Box.GetWorldRect(3)};
    p.PixelSize = {Box.GetPixelRect(2), Box.GetPixelRect(3)};
    // A figure of the report, not of the window: no snap dots at the
    // window's grid division.
    p.SnapGridDots = false;
    p.ReportFigure = true;
    p.RoofBodyFilter = -1;
    DrawGridAxes(Canvas, 0, p);
    DrawPlanAll(Canvas, p);
    DrawRoofPlan(Canvas, p);
    DrawCornerBraces(Canvas, p);
    Box.SetMinW(minW);
    Box.SetMaxW(maxW);
    return true;
}

// The page view as it was before a figure aimed the box elsewhere.
void RestoreView(TQPaintBox& Box, const std::array<double, 4>& View, const std::array<int32_t, 4>& Pixels,
                 double Scale) {
    const double minW = Box.MinW(), maxW = Box.MaxW();
    Box.SetMinW(1e-9);
    Box.SetMaxW(1e12);
    Box.ZoomToWorldRect(false, View[0], View[1], View[0] + (Pixels[2] - Pixels[0]) * Scale,
                        View[1] + (Pixels[3] - Pixels[1]) * Scale);
    Box.SetMinW(minW);
    Box.SetMaxW(maxW);
}

// The legend of the example figures the last plan drawing registered: a
// framed table titled "凡例" of one row per figure from the top down, the
// symbol in its own cell on the left, the name beside it. Laid out in the
// legend's own millimetres from the name's text height; each symbol keeps
// its kind's size at 1:20 of the plan, made smaller where that does not fit
// its cell, and the table is made smaller as a whole where it does not fit
// the legend area.
struct TLegendLayout {
    double Text = 3;                      // name height, the largest text size of the items (at least 3)
    double Band = 0, CellWidth = 0, Pad = 0, NameX = 0, Right = 0, Bottom = 0, Top = 0, Title = 0;
    double Left = 0;
    int Rows = 0;
    // The top of row I's band.
    double RowTop(int I) const { return -Band * I; }
};

// Plan units (1/100 mm) to legend millimetres at 1:20.
constexpr double cLegendSymbolScale = 1.0 / 100 / 20;

double TextWidth(const std::string& Text, double Height) { return Text.size() * Height / 2; }

TLegendLayout LayOutLegend(const TList_KeisanExample& List) {
    TLegendLayout l;
    double names = 0;
    for (int i = 0; i < List.Count(); ++i) {
        const TKeisanExample& f = *List.GetItem(i);
        for (int k = 0; k < f.Items.Count(); ++k)
            if (f.Items.GetItem(k)->Kind == cExampleText) l.Text = std::max<double>(l.Text, f.Items.GetItem(k)->StyleB);
    }
    for (int i = 0; i < List.Count(); ++i) names = std::max(names, TextWidth(List.GetItem(i)->Name, l.Text));
    const double t = l.Text;
    l.Rows = List.Count();
    l.Band = 2.6 * t, l.Pad = 0.3 * t, l.CellWidth = 5 * t;
    l.Left = 0, l.NameX = l.CellWidth + 0.6 * t, l.Right = l.NameX + names + 0.6 * t;
    l.Top = 0, l.Bottom = -l.Band * l.Rows, l.Title = 1.5 * t;
    return l;
}

// A symbol's extent in its own units: every point, a circle with its radius,
// a text at its anchor.
TRect2D SymbolExtent(const TKeisanExample& F) {
    TRect2D e{1e300, 1e300, -1e300, -1e300};
    auto add = [&e](double X, double Y) {
        e.X1 = std::min(e.X1, X), e.Y1 = std::min(e.Y1, Y), e.X2 = std::max(e.X2, X), e.Y2 = std::max(e.Y2, Y);
    };
    for (int k = 0; k < F.Items.Count(); ++k) {
        const TKeisanExampleZumen& z = *F.Items.GetItem(k);
        if (z.Kind == cExampleCircle) {
            add(z.X1 - z.Radius, z.Y1 - z.Radius);
            add(z.X1 + z.Radius, z.Y1 + z.Radius);
        } else if (z.Kind == cExampleText) {
            add(z.X1, z.Y1);
        } else {
            add(z.X1, z.Y1);
            add(z.X2, z.Y2);
        }
    }
    return e;
}

// Keeps a figure's drawing inside its frame for as long as it lives.
struct TFrameClip {
    TCanvas* Canvas;
    TFrameClip(TCanvas* C, const TRect& R) : Canvas(C) {
        if (Canvas) Canvas->SetClipRect(R);
    }
    ~TFrameClip() {
        if (Canvas) Canvas->ResetClipRect();
    }
    TFrameClip(const TFrameClip&) = delete;
    TFrameClip& operator=(const TFrameClip&) = delete;
};

// Draws figure F's symbol into the cell X1..X2 × Y1..Y2 (legend mm), centred.
void DrawLegendSymbol(TVCLCanvas& Canvas, const TKeisanExample& F, double X1, double Y1, double X2, double Y2) {
    const TRect2D e = SymbolExtent(F);
    if (e.X1 > e.X2) return;
    const double w = e.X2 - e.X1, h = e.Y2 - e.Y1;
    double k = cLegendSymbolScale;
    if (w * k > X2 - X1) k = (X2 - X1) / w;
    if (h * k > Y2 - Y1) k = (Y2 - Y1) / h;
    const double cx = (X1 + X2) / 2, cy = (Y1 + Y2) / 2, ox = (e.X1 + e.X2) / 2, oy = (e.Y1 + e.Y2) / 2;
    auto x = [&](double V) { return cx + (V - ox) * k; };
    auto y = [&](double V) { return cy + (V - oy) * k; };
    for (int i = 0; i < F.Items.Count(); ++i) {
        const TKeisanExampleZumen& z = *F.Items.GetItem(i);
        SetPlanPen(Canvas, z.StyleA, std::max(1, z.StyleB));
        switch (z.Kind) {
            case cExampleText:
                // A text keeps its size, up to the cell's height.
                Canvas.TextOut(z.Text, 5, x(z.X1), y(z.Y1), 0, std::min<double>(z.StyleB, Y2 - Y1), 0);
                break;
            case cExampleCircle: Canvas.Arc(x(z.X1), y(z.Y1), z.Radius * k, 0, 2 * 3.14159265358979323846); break;
            case cExampleRect:
                Canvas.Line(x(z.X1), y(z.Y1), x(z.X2), y(z.Y1));
                Canvas.Line(x(z.X2), y(z.Y1), x(z.X2), y(z.Y2));
                Canvas.Line(x(z.X2), y(z.Y2), x(z.X1), y(z.Y2));
                Canvas.Line(x(z.X1), y(z.Y2), x(z.X1), y(z.Y1));
                break;
            default: Canvas.Line(x(z.X1), y(z.Y1), x(z.X2), y(z.Y2)); break;
        }
    }
}

std::vector<TLegendRowCells> DrawLegendOn(TVCLCanvas& Canvas, TQPaintBox& Box, const TPageFrame& Area) {
    std::vector<TLegendRowCells> cells;
    gKeisanExample.DeleteUnnamed();
    if (gKeisanExample.Count() == 0) return cells;
    const int32_t x1 = Box.WorldToPixelX(Area.P1.X), x2 = Box.WorldToPixelX(Area.P2.X);
    const int32_t y1 = Box.WorldToPixelY(Area.P1.Y), y2 = Box.WorldToPixelY(Area.P2.Y);
    Box.SetPixelRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    TFrameClip clip(Canvas.GetCanvas(), TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    const TLegendLayout l = LayOutLegend(gKeisanExample);
    // The table with its title at its size where it fits the area, smaller
    // as a whole where it does not; from the area's top left.
    const double areaW = std::fabs(Area.P2.X - Area.P1.X), areaH = std::fabs(Area.P2.Y - Area.P1.Y);
    const double top = l.Top + 1.2 * l.Title, width = l.Right - l.Left + 1, height = top - l.Bottom + 1;
    if (areaW <= 0 || areaH <= 0) return cells;
    const double fit = std::min({1.0, areaW / width, areaH / height});
    const double minW = Box.MinW(), maxW = Box.MaxW();
    Box.SetMinW(1e-9);
    Box.SetMaxW(1e12);
    Box.ZoomToWorldRect(false, l.Left - 0.5, top + 0.5 - areaH / fit, l.Left - 0.5 + areaW / fit, top + 0.5);
    Box.SetMinW(minW);
    Box.SetMaxW(maxW);
    if (TFont* f = Canvas.GetFont()) {
        f->SetName("ＭＳ 明朝");
        f->SetColor(clBlack);
        f->SetStyle(0);
        Canvas.SetFont(*f);
    }
    for (int i = 0; i < l.Rows; ++i) {
        const TKeisanExample& f = *gKeisanExample.GetItem(i);
        const double rowTop = l.RowTop(i), rowBottom = rowTop - l.Band;
        DrawLegendSymbol(Canvas, f, l.Left + l.Pad, rowBottom + l.Pad, l.CellWidth - l.Pad, rowTop - l.Pad);
        SetPlanPen(Canvas, 0, 1);
        Canvas.TextOut(f.Name, 2, l.NameX, (rowTop + rowBottom) / 2, 0, l.Text, 0);
        if (i > 0) Canvas.Line(l.Left, rowTop, l.Right, rowTop);  // the separator between two rows
        auto pixels = [&Box](double X1, double Y1, double X2, double Y2) {
            const int32_t a = Box.WorldToPixelX(X1), b = Box.WorldToPixelX(X2);
            const int32_t c = Box.WorldToPixelY(Y1), d = Box.WorldToPixelY(Y2);
            return TRect{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
        };
        cells.push_back({pixels(l.Left, rowBottom, l.CellWidth, rowTop),
                         pixels(l.CellWidth, rowBottom, l.Right, rowTop)});
    }
    SetPlanPen(Canvas, 0, 1);
    Canvas.Line(l.CellWidth, l.Top, l.CellWidth, l.Bottom);
    // The frame as four lines: a rectangle would fill over the rows.
    Canvas.Line(l.Left, l.Top, l.Right, l.Top);
    Canvas.Line(l.Right, l.Top, l.Right, l.Bottom);
    Canvas.Line(l.Right, l.Bottom, l.Left, l.Bottom);
    Canvas.Line(l.Left, l.Bottom, l.Left, l.Top);
    Canvas.TextOut("凡例", 6, (l.Left + l.Right) / 2, l.Top + 0.2 * l.Title, 0, l.Title, 0);
    return cells;
}

void DrawPlanOnPage(const BuildingModel& Building, TReportWindowState& Window, const TPagePaintTarget& Target,
                    const TStatement_Page_Zumen& Z, int PatternIndex) {
    // Elevations and stress diagrams come with their drawers.
    if (Z.Kind != kDrawingPlan || (Z.Flag1 == 0 && Z.Flag2 == 0)) return;
    auto* world = dynamic_cast<TVCLCanvas*>(&Target.World);
    if (!world) return;
    TQPaintBox& box = Target.Box;
    std::array<int32_t, 4> pixels{};
    std::array<double, 4> view{};
    for (int i = 0; i < 4; ++i) pixels[size_t(i)] = box.GetPixelRect(i), view[size_t(i)] = box.GetWorldRect(i);
    const double scale = box.Scale();
    const int32_t x1 = box.WorldToPixelX(Z.Frame1.P1.X), x2 = box.WorldToPixelX(Z.Frame1.P2.X);
    const int32_t y1 = box.WorldToPixelY(Z.Frame1.P1.Y), y2 = box.WorldToPixelY(Z.Frame1.P2.Y);
    const uint8_t printing = gMonochrome;
    try {
        box.SetPixelRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
        gMonochrome = Window.Printing;
        gKeisanExample.Clear();
        if (Z.Flag1) {
            // Texts and marks of the plan are not cut at the view like lines.
            TFrameClip clip(world->GetCanvas(),
                            TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
            DrawStoreyPlan(Building, *world, box, kViewPagePlan, PatternIndex, Z.Param);
        }
        box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
        RestoreView(box, view, pixels, scale);
        if (Z.Flag2) DrawLegendOn(*world, box, Z.Frame2);
    } catch (const Exception&) {
        // A figure that cannot be drawn leaves the rest of the page.
    }
    gMonochrome = printing;
    box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
    RestoreView(box, view, pixels, scale);
}

// The load case a stress-diagram element names: 長期積雪 2, 短期積雪 3, else 長期.
uint8_t StressFigureLoadCase(const std::string& Text) {
    const bool snow = Text.find("積雪") != std::string::npos;
    if (snow && Text.find("長期") != std::string::npos) return 2;
    return snow ? 3 : 0;
}

// The shear, moment and deflection diagrams of one section-check member,
// measured, stacked 200 apart and fitted into the figure area, then drawn:
// a diagram left where it was measured draws the calls its measuring worked
// out, the others are worked out again at their place.
void DrawStressDiagramOnPage(const BuildingModel& Building, const TKeisanMain& Results, TReportWindowState& Window,
                             const TPagePaintTarget& Target, const TStatement_Page_Zumen& Z) {
    const TList_DSantei& members = Results.SectionChecks;
    int32_t index = -1;
    if (!TryStrToInt(Z.Param, index) || index < 0 || index >= members.Count()) return;
    const TDSantei& member = *members.GetItem(index);
    TQPaintBox& box = Target.Box;
    std::array<int32_t, 4> pixels{};
    std::array<double, 4> view{};
    for (int i = 0; i < 4; ++i) pixels[size_t(i)] = box.GetPixelRect(i), view[size_t(i)] = box.GetWorldRect(i);
    const double scale = box.Scale();
    const int32_t x1 = box.WorldToPixelX(Z.Frame1.P1.X), x2 = box.WorldToPixelX(Z.Frame1.P2.X);
    const int32_t y1 = box.WorldToPixelY(Z.Frame1.P1.Y), y2 = box.WorldToPixelY(Z.Frame1.P2.Y);
    const double minW = box.MinW(), maxW = box.MaxW();
    try {
        box.SetPixelRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
        if (TPen* p = Target.World.GetPen()) p->SetColor(clBlack);
        TDiagramScale s;
        InitDiagramScale(s);
        const uint8_t loadCase = StressFigureLoadCase(Z.Name);
        const uint8_t kinds[4] = {cDiagramLoad, cDiagramShear, cDiagramMoment, cDiagramDeflection};
        const double steps[4] = {0, s.QHeight, s.MHeight, s.DeltaHeight};
        const bool colour = !Window.Printing;
        double y[4], measuredAt[4];
        TDiagramExtent e[4];
        TDiagramCalls calls[4];
        double at = s.LoadHeight;
        for (int k = 0; k < 4; ++k) {
            at -= k == 0 ? 0 : steps[k] + 500;
            y[k] = measuredAt[k] = at;
            DrawMemberDiagrams(Building, Target.World, member, kinds[k], 0, y[k], loadCase, s, false, false, e[k], true,
                               colour, &calls[k]);
        }
        // Each diagram 200 below the one above it; an empty one takes no room.
        double bottom = 0;
        bool any = false;
        TDiagramExtent all{cDiagramExtentReset, cDiagramExtentReset, -cDiagramExtentReset, -cDiagramExtentReset};
        for (int k = 0; k < 4; ++k) {
            if (DiagramExtentEmpty(e[k])) continue;
            if (any) {
                const double shift = (bottom - 200) - e[k].MaxY;
                y[k] += shift, e[k].MinY += shift, e[k].MaxY += shift;
            }
            bottom = e[k].MinY;
            any = true;
            all.MinX = std::min(all.MinX, e[k].MinX), all.MinY = std::min(all.MinY, e[k].MinY);
            all.MaxX = std::max(all.MaxX, e[k].MaxX), all.MaxY = std::max(all.MaxY, e[k].MaxY);
        }
        if (any) {
            const TRect2D r{all.MinX - 100, all.MinY - 100, all.MaxX + 100, all.MaxY + 100};
            const std::array<double, 4> w = FigureViewWindow(
                kViewStressDiagram, r, r.X2 - r.X1, r.Y2 - r.Y1, box.GetPixelRect(2) - box.GetPixelRect(0),
                box.GetPixelRect(3) - box.GetPixelRect(1), gEnvSettings.ViewMarginPx, false);
            box.SetMinW(1e-9);
            box.SetMaxW(1e12);
            box.ZoomToWorldRect(false, w[0], w[1], w[2], w[3]);
            TDiagramExtent unused;
            for (int k = 0; k < 4; ++k) {
                if (DiagramExtentEmpty(e[k])) continue;
                if (y[k] == measuredAt[k])
                    calls[k].DrawOn(Target.World);
                else
                    DrawMemberDiagrams(Building, Target.World, member, kinds[k], 0, y[k], loadCase, s, false, true,
                                       unused, true, colour);
            }
        }
    } catch (const Exception&) {
        // A figure that cannot be drawn leaves the rest of the page.
    }
    box.SetMinW(minW);
    box.SetMaxW(maxW);
    box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
    RestoreView(box, view, pixels, scale);
}

// The elevation of the section mark the selector names, fitted into the
// figure's first rectangle, and the legend of what it registered in the
// second; the mark's ends are put back as they were.
void DrawSectionOnPage(TReportWindowState& Window, const TPagePaintTarget& Target, const TStatement_Page_Zumen& Z,
                       int PatternIndex) {
    TList_TDanmen& marks = *Window.Building->CoreLists.Danmen;
    bool swap = false;
    const int index = SelectSectionMark(marks, Z.Param, swap);
    if (index < 0 || (Z.Flag1 == 0 && Z.Flag2 == 0)) return;
    auto* world = dynamic_cast<TVCLCanvas*>(&Target.World);
    if (!world) return;
    TDanmen& mark = *marks.GetItem(index);
    const std::array<double, 4> ends{mark.X1, mark.Y1, mark.X2, mark.Y2};
    TQPaintBox& box = Target.Box;
    std::array<int32_t, 4> pixels{};
    std::array<double, 4> view{};
    for (int i = 0; i < 4; ++i) pixels[size_t(i)] = box.GetPixelRect(i), view[size_t(i)] = box.GetWorldRect(i);
    const double scale = box.Scale();
    const double minW = box.MinW(), maxW = box.MaxW();
    const int32_t x1 = box.WorldToPixelX(Z.Frame1.P1.X), x2 = box.WorldToPixelX(Z.Frame1.P2.X);
    const int32_t y1 = box.WorldToPixelY(Z.Frame1.P1.Y), y2 = box.WorldToPixelY(Z.Frame1.P2.Y);
    if (swap) {
        if (mark.Kind == kSectionAtX) std::swap(mark.Y1, mark.Y2);
        else std::swap(mark.X1, mark.X2);
    }
    try {
        gKeisanExample.Clear();
        if (Z.Flag1) {
            TFrameClip clip(world->GetCanvas(),
                            TRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
            box.SetPixelRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
            box.SetMinW(1e-9);
            box.SetMaxW(1e12);
            // The window's mode picks the drawing environment whose pattern
            // names the report looked the figure up in.
            const uint8_t structMode = Window.Mode == 2 ? 2 : 1;
            // The elevation marks the records it has drawn, as the plan passes do.
            DrawSectionForReport(const_cast<BuildingModel&>(*Window.Building), Window.Results, *world, box,
                                 structMode, static_cast<Byte>(PatternIndex), Window.Printing, index);
            box.SetMinW(minW);
            box.SetMaxW(maxW);
        }
        box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
        RestoreView(box, view, pixels, scale);
        if (Z.Flag2) DrawLegendOn(*world, box, Z.Frame2);
    } catch (const Exception&) {
        // A figure that cannot be drawn leaves the rest of the page.
    }
    mark.X1 = ends[0], mark.Y1 = ends[1], mark.X2 = ends[2], mark.Y2 = ends[3];
    box.SetMinW(minW);
    box.SetMaxW(maxW);
    box.SetPixelRect(pixels[0], pixels[1], pixels[2], pixels[3]);
    RestoreView(box, view, pixels, scale);
}

void DrawFigureOnPage(TReportWindowState& Window, const TPagePaintTarget& Target, const TStatement_Page_Zumen& Z,
                      int PatternIndex) {
    // A window not yet handed a building has no figures to draw.
    if (!Window.Building) return;
    const BuildingModel& building = *Window.Building;
    if (Z.Kind == kDrawingStressDiagram) {
        if (Window.Results) DrawStressDiagramOnPage(building, *Window.Results, Window, Target, Z);
    } else if (Z.Kind == kDrawingSection) {
        DrawSectionOnPage(Window, Target, Z, PatternIndex);
    } else {
        DrawPlanOnPage(building, Window, Target, Z, PatternIndex);
    }
}

void RenderPictures(const BuildingModel& building, const TPlanBitmapRequest& R) {
    auto render = [&R, &building](const std::string& Name, double Width, double Height) {
        if (Name.empty() || Width <= 0 || Height <= 0) return;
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
        if (!DrawStoreyPlan(building, canvas, box, kViewOffscreenPlan, R.PatternIndex, R.Storey)) return;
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

void SetReportPlanHost(TReportPlanHost H) {
    NoteSeam("ReportPlanHost", H.GetDrawPatternSet && H.SelectDrawPatternSet && H.FigureDrawParams && H.PlanExtent && H.StoreyCount);
    Host() = std::move(H);
}

void RenderPlanBitmap(TReportWindowState& Window, const TPlanBitmapRequest& Request) {
    if (Window.Building) RenderPictures(*Window.Building, Request);
}

std::vector<TLegendRowCells> DrawReportLegend(TVCLCanvas& Canvas, TQPaintBox& Box, const TPageFrame& Area) {
    return DrawLegendOn(Canvas, Box, Area);
}
const TReportPlanHost& ReportPlanHost() { return Host(); }

int FigureStorey(std::string_view Text, uint8_t StoreyCount) {
    if (Text == "R") return StoreyCount + 1;
    int v = 0;
    if (!TryStrToInt(std::string(Text), v) || v < 0 || v > 255) return -1;
    return v;
}

TRect2D PlanFigureExtent(const TRect2D& Plan, bool HasAxes) {
    if (!HasAxes) return Plan;
    // The sheet offset of the move-drawing command is left out: it places the
    // main window's paper, not the plan, and would shift a figure by whether
    // the report page had been fitted yet.
    const double x = gGridExtent.XFirst - gEnvSettings.AxisLegLeft, y = gGridExtent.YFirst - gEnvSettings.AxisLegBottom;
    const double x1 = Plan.X1, y1 = Plan.Y1, x2 = Plan.X2, y2 = Plan.Y2;  // packed record: copy out
    return {std::min(x1, x), std::min(y1, y), std::max(x2, x), std::max(y2, y)};
}

std::array<double, 4> FigureViewWindow(int Kind, const TRect2D& Extent, double W, double H, int32_t PixelWidth,
                                       int32_t PixelHeight, double Margin, bool FixedRange) {
    const bool plan = Kind == kViewOffscreenPlan || Kind == kViewPagePlan;
    double m = plan ? Margin : 1;
    double x0 = Extent.X1, y0 = Extent.Y1, x1 = Extent.X2, y1 = Extent.Y2;
    if (plan) x0 -= 500 * 100, y0 -= 500 * 100, x1 += 500 * 100, y1 += 500 * 100;
    double aw = PixelWidth - 2 * m, ah = PixelHeight - 2 * m;
    if (aw <= 0) aw = 1;
    if (ah <= 0) ah = 1;
    const double cx = DivTol(x0 + x1, 2, 1e-11), cy = DivTol(y0 + y1, 2, 1e-11);
    if (!FixedRange) {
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
    if (Kind == kViewLegend) {
        const double ww = w[2] - w[0], wh = w[3] - w[1];
        w = {Extent.X1, Extent.Y2 - wh, Extent.X1 + ww, Extent.Y2};
    }
    return w;
}

int SelectSectionMark(const TList_TDanmen& Marks, std::string_view Selector, bool& Swap) {
    Swap = false;
    const auto starts = [&](std::string_view Head) { return Selector.substr(0, Head.size()) == Head; };
    Byte direction = 1;
    std::string_view name;
    int outer = 0;  // -1 the smallest first coordinate, +1 the largest
    if (starts("X-") || starts("Y-")) {
        direction = Selector[0] == 'X' ? 0 : 1;
        name = Selector.substr(2);
    } else if (Selector == "X") {
        direction = 0;
    } else if (Selector == "X(+)" || Selector == "X(-)" || Selector == "Y(+)" || Selector == "Y(-)") {
        direction = Selector[0] == 'X' ? 0 : 1;
        outer = Selector[2] == '+' ? -1 : 1;
    }
    int found = -1;
    double best = 0;
    for (int i = 0; i < Marks.Count(); ++i) {
        const TDanmen& m = *Marks.GetItem(i);
        if (m.Kind != direction || (!name.empty() && m.Name.str() != name)) continue;
        if (outer == 0) return i;
        // Of equal coordinates the first mark stays.
        const double at = direction == 0 ? m.X1 : m.Y1;
        if (found < 0 || (outer < 0 && LessEps(at, best, 1e-4)) || (outer > 0 && GreaterEps(at, best, 1e-4)))
            found = i, best = at;
    }
    if (found < 0) return -1;
    // The ends face the way the selector reads the house.
    const TDanmen& m = *Marks.GetItem(found);
    if (Selector == "X(+)") Swap = LessEps(m.Y1, m.Y2, 1e-4);
    else if (Selector == "X(-)") Swap = GreaterEps(m.Y1, m.Y2, 1e-4);
    else if (Selector == "Y(+)") Swap = GreaterEps(m.X1, m.X2, 1e-4);
    else Swap = LessEps(m.X1, m.X2, 1e-4);
    return found;
}

void InstallReportFigures() {
    SetPageFigureDrawer(DrawFigureOnPage);
    SetPlanBitmapDrawer(RenderPlanBitmap);
}
