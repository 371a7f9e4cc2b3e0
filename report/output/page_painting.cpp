/*
 * Paints one report page by walking the page's stored element lists and turning each entry into
 * pen, brush, font and drawing calls on the world canvas. PaintReportPage runs the painters in
 * turn, and whatever a later one draws covers the earlier ones. Drawings are handed to one
 * installed callable, which SetPageFigureDrawer must have supplied before they appear. The
 * polygon, line and circle painters set their own pen and brush, so they do not depend on what an
 * earlier painter left behind.
 */
#include "report/output/page_painting.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/params/draw_primitives.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

namespace {

// The drawer sits in a function-local static, built on first use, so it can be installed at any
// point of start-up. It begins empty, which PaintPageDrawings tests for.
TPageFigureDrawer& FigureDrawer() {
    static TPageFigureDrawer drawer;
    return drawer;
}

// The first of equal names wins; -1 makes PaintPageDrawings skip the figure.
int PatternPosition(const TStringList& Names, const std::string& Name) {
    for (int i = 0; i < Names.Count(); ++i)
        if (Names[i] == Name) return i;
    return -1;
}

// The colour is written after SetPlanPen, so the element's own colour is the one that stands. The
// changed pen has to be handed back through SetPen.
void SetPenOf(TExCanvas& World, int32_t Colour, int32_t Style, int32_t Width) {
    SetPlanPen(World, Style, Width);
    if (TPen* p = World.GetPen()) {
        p->SetColor(static_cast<TColor>(Colour));
        World.SetPen(*p);
    }
}

void SetBrushOf(TExCanvas& World, int32_t Colour, uint8_t Style) {
    if (TBrush* b = World.GetBrush()) {
        b->SetColor(static_cast<TColor>(Colour));
        // Only style 1 is clear; every other stored value paints solid.
        b->SetStyle(Style == 1 ? bsClear : bsSolid);
        World.SetBrush(*b);
    }
}

}  // namespace

void SetPageFigureDrawer(TPageFigureDrawer Drawer) {
    // Noted before the move, because a moved-from function no longer tells reliably whether it
    // held a drawer.
    NoteSeam("PageFigureDrawer", static_cast<bool>(Drawer));
    FigureDrawer() = std::move(Drawer);
}

double PageTextHeight(double FontSize) { return std::nearbyint(FontSize); }

void PaintPaperSheet(TReportWindowState& Window, const TPagePaintTarget& Target) {
    TCanvas& c = Target.Device;
    if (Target.Printing) return;  // the sheet is the paper itself
    c.Brush()->SetColor(clWhite);
    c.Brush()->SetStyle(bsSolid);
    // Filled in device pixels over the whole box, so the area round the sheet is wiped as well.
    c.FillRect(TRect{0, 0, Target.Box.Width(), Target.Box.Height()});
    const double w = Window.Kijun.Paper.SheetWidth(), h = Window.Kijun.Paper.SheetHeight();
    // The first corner is repeated at the end so that the chain closes the fourth side.
    const std::vector<TPoint2D> ring{{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    c.Pen()->SetColor(static_cast<TColor>(0xFF0000));
    c.Pen()->SetMode(pmCopy);
    c.Brush()->SetStyle(bsClear);
    DrawSegmentChain(c, Target.Box, ring, 4, 3, 1);
}

void PaintPageBitmaps(TReportWindowState& Window, const TPagePaintTarget& Target) {
    const std::string folder = IncludeTrailingPathDelimiter(Window.Kijun.Paper.ReportFolder) + "picture";
    TPagePictures own;
    // Without a shared store the pictures live in own and are gone when this call returns.
    TPagePictures& pictures = Target.Pictures ? *Target.Pictures : own;
    for (int i = 0; i < Window.Page.Bmps.Count(); ++i) {
        const TStatement_Page_Bmp& e = *Window.Page.Bmps.GetItem(i);
        if (e.FileName.empty()) continue;
        const std::string path = IncludeTrailingPathDelimiter(folder) + e.FileName;
        // The entry is made empty before the file is tried. A missing or unreadable picture
        // therefore stays as nullptr, and later elements or pages sharing the store do not try it
        // again.
        const auto [it, fresh] = pictures.Read.try_emplace(path);
        if (fresh && FileExists(path)) {
            auto bitmap = std::make_unique<TBitmap>();
            try {
                bitmap->LoadFromFile(path);
                // Stored only after loading succeeded, so an exception leaves the entry empty.
                it->second = std::move(bitmap);
            } catch (const Exception&) {
                // an unreadable picture is skipped like a missing one
            }
        }
        if (!it->second) continue;
        // The corners may be stored in either order: (50, 80) and (10, 20) become lo (10, 20) and
        // hi (50, 80).
        const TPoint2D lo{std::min(e.Corner1.X, e.Corner2.X), std::min(e.Corner1.Y, e.Corner2.Y)};
        const TPoint2D hi{std::max(e.Corner1.X, e.Corner2.X), std::max(e.Corner1.Y, e.Corner2.Y)};
        Target.World.StretchDraw(lo, hi, it->second.get());
    }
}

void PaintPageDrawings(TReportWindowState& Window, const TPagePaintTarget& Target) {
    const TPageFigureDrawer& drawer = FigureDrawer();
    if (!drawer) return;
    for (int i = 0; i < Window.Page.Zumens.Count(); ++i) {
        const TStatement_Page_Zumen& e = *Window.Page.Zumens.GetItem(i);
        int index = -1;
        if (e.Kind == kDrawingPlan || e.Kind == kDrawingSection) {
            // Plans and sections are looked up in separate name lists, so the index has meaning
            // only together with the kind. The lookup happens at each painting, and a name no
            // longer listed drops its figure.
            index = PatternPosition(e.Kind == kDrawingPlan ? Window.PatternNames : Window.SectionPatternNames, e.Name);
            if (index < 0) continue;
        } else if (e.Kind != kDrawingStressDiagram) {
            continue;
        }
        drawer(Window, Target, e, index);
    }
}

void PaintPagePolygons(TReportWindowState& Window, const TPagePaintTarget& Target) {
    TExCanvas& w = Target.World;
    for (int i = 0; i < Window.Page.Polygons.Count(); ++i) {
        const TStatement_Page_Polygon& e = *Window.Page.Polygons.GetItem(i);
        const int n = e.Points.Count();
        if (n < 2) continue;
        std::vector<TPoint2D> ring;
        for (int k = 0; k < n; ++k) ring.push_back(e.Points.Item(k));
        SetBrushOf(w, e.BrushColor, e.BrushStyle);
        SetPenOf(w, e.PenColor, e.PenStyle, e.PenWidth);
        // An unfilled polygon is drawn exactly as stored: four points give three lines, and it
        // stays open unless the last point repeats the first.
        if (e.BrushStyle == 1) {
            for (int k = 0; k + 1 < n; ++k) w.Line(ring[k].X, ring[k].Y, ring[k + 1].X, ring[k + 1].Y);
            continue;
        }
        // Filled, then its edges in the element's pen.
        const TPoint2D& a = ring.front();
        const TPoint2D& b = ring.back();
        // a and b refer into ring, and the push_back may move its storage, so neither may be used
        // after this line.
        if (a.X != b.X || a.Y != b.Y) ring.push_back(a);
        // The closing point is left out of the count: four corners become five points and pass 4,
        // and a ring stored already closed with five points passes 4 too.
        w.Polygon(ring, static_cast<int32_t>(ring.size()) - 1);
    }
}

void PaintPageLines(TReportWindowState& Window, const TPagePaintTarget& Target) {
    TExCanvas& w = Target.World;
    SetBrushOf(w, 0xFFFFFF, 1);
    for (int i = 0; i < Window.Page.Lines.Count(); ++i) {
        const TStatement_Page_Line& e = *Window.Page.Lines.GetItem(i);
        SetPenOf(w, e.Color, e.PenStyle, e.PenWidth);
        w.Line(e.Start.X, e.Start.Y, e.End.X, e.End.Y);
    }
}

void PaintPageCircles(TReportWindowState& Window, const TPagePaintTarget& Target) {
    TExCanvas& w = Target.World;
    for (int i = 0; i < Window.Page.Circles.Count(); ++i) {
        const TStatement_Page_Circle& e = *Window.Page.Circles.GetItem(i);
        // A circle without a positive pen width is skipped, whereas lines and polygons pass their
        // width on as stored.
        if (e.PenWidth <= 0) continue;
        SetBrushOf(w, e.BrushColor, e.BrushStyle);
        SetPenOf(w, e.PenColor, e.PenStyle, e.PenWidth);
        // Circles stay outlines: the stored fill has never shown.
        if (std::fabs(e.EndAngle - e.StartAngle) >= 2 * std::numbers::pi - 1e-9)
            w.Arc(e.Centre.X, e.Centre.Y, e.Radius, 0, 2 * std::numbers::pi);
        else
            w.Arc(e.Centre.X, e.Centre.Y, e.Radius, e.StartAngle, e.EndAngle);
    }
}

void PaintPageTexts(TReportWindowState& Window, const TPagePaintTarget& Target) {
    TExCanvas& w = Target.World;
    SetBrushOf(w, 0xFFFFFF, 1);
    for (int i = 0; i < Window.Page.Texts.Count(); ++i) {
        const TStatement_Page_Text& e = *Window.Page.Texts.GetItem(i);
        double h = 0;
        uint8_t style = 0;
        // An index past the font list leaves h at 0, and the text is skipped below.
        if (e.FontIndex < Window.Kijun.Fonts.Count()) {
            TStatement_Kijun_Font& f = *Window.Kijun.Fonts.GetItem(e.FontIndex);
            f.BuildFont();
            w.SetFont(f.Font);
            h = PageTextHeight(f.Size);
            style = static_cast<uint8_t>(f.Font.Style());
        }
        if (h <= 0) continue;
        // Anchors from 100 up mark a formula and carry the real anchor as the remainder: 105 is a
        // formula at anchor 5. This test comes first, so a formula containing "$^" is not taken
        // for markup.
        if (e.Anchor >= 100)
            w.FormulaTextOut(e.Text, static_cast<uint8_t>(e.Anchor - 100), e.Pos.X, e.Pos.Y, e.Angle, h, style);
        else if (e.Text.find("$^") != std::string::npos || e.Text.find("$_") != std::string::npos)
            w.MarkupTextOut(e.Text, e.Anchor, e.Pos.X, e.Pos.Y, e.Angle, h, style);
        else
            w.TextOut(e.Text, e.Anchor, e.Pos.X, e.Pos.Y, e.Angle, h, 0);
    }
}

void PaintReportPage(TReportWindowState& Window, const TPagePaintTarget& Target) {
    if (TPen* p = Target.World.GetPen()) {
        p->SetColor(clBlack);
        Target.World.SetPen(*p);
    }
    const double maxW = Target.Box.MaxW();
    Target.Box.SetMaxW(1e11);
    // This has to stay first, since its fill would cover anything painted earlier.
    PaintPaperSheet(Window, Target);
    PaintPageBitmaps(Window, Target);
    PaintPageDrawings(Window, Target);
    PaintPagePolygons(Window, Target);
    PaintPageLines(Window, Target);
    PaintPageCircles(Window, Target);
    PaintPageTexts(Window, Target);
    Target.Box.SetMaxW(maxW);
}
