/*
 * Draws figures given in world coordinates on a pixel canvas, using the paint box for the window
 * and the conversions. Pen, Font and Brush are copies of the device's tools: their OnChange
 * handlers push changes out, and the getters read the device back. Rectangles and dimension boxes
 * end in Polygon, which fills first and then draws its edges with Line. Lines and fills are
 * clipped in world units before conversion, and the text methods convert height and position and
 * pass the rest to the text routines.
 */
#include "geometry/vcl_canvas.h"

#include <cmath>
#include <vector>

#include "geometry/formula_objects.h"
#include "geometry/paint_box.h"
#include "geometry/text_draw.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

// The fill of a polygon is clipped to the world window widened by this many
// pixels, so that its vertices become pixels without overflow and its
// clipped border stays off the screen.
constexpr double cFillMargin = 16;

// Expects X1 <= X2 and Y1 <= Y2; points on the border count as inside.
struct TWorldRect {
    double X1, Y1, X2, Y2;
};

// Sutherland-Hodgman against one side of the rectangle.
template <typename Inside, typename Cut>
std::vector<TPoint2D> ClipSide(const std::vector<TPoint2D>& In, Inside inside, Cut cut) {
    std::vector<TPoint2D> out;
    if (In.empty()) return out;
    out.reserve(In.size() + 4);
    // Starting from the last vertex tests the closing edge too, so In need not repeat its first
    // point.
    TPoint2D prev = In.back();
    bool prevIn = inside(prev);
    for (const TPoint2D& p : In) {
        bool pIn = inside(p);
        // A cut is made only when the two ends lie on different sides of the line. Their
        // coordinates across it therefore differ, and the divisions in atX and atY never divide by
        // zero.
        if (pIn != prevIn) out.push_back(cut(prev, p));
        if (pIn) out.push_back(p);
        prev = p;
        prevIn = pIn;
    }
    return out;
}

// Each pass clips the result of the one before, and a polygon wholly outside ends up empty.
// Cutting the edge from (0, 0) to (10, 20) at x = 4 gives y = 20 * 4 / 10 = 8.
std::vector<TPoint2D> ClipPolygonToRect(std::vector<TPoint2D> P, const TWorldRect& R) {
    auto atX = [](const TPoint2D& a, const TPoint2D& b, double x) {
        return TPoint2D{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
    };
    auto atY = [](const TPoint2D& a, const TPoint2D& b, double y) {
        return TPoint2D{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
    };
    P = ClipSide(P, [&](const TPoint2D& p) { return p.X >= R.X1; },
                 [&](const TPoint2D& a, const TPoint2D& b) { return atX(a, b, R.X1); });
    P = ClipSide(P, [&](const TPoint2D& p) { return p.X <= R.X2; },
                 [&](const TPoint2D& a, const TPoint2D& b) { return atX(a, b, R.X2); });
    P = ClipSide(P, [&](const TPoint2D& p) { return p.Y >= R.Y1; },
                 [&](const TPoint2D& a, const TPoint2D& b) { return atY(a, b, R.Y1); });
    P = ClipSide(P, [&](const TPoint2D& p) { return p.Y <= R.Y2; },
                 [&](const TPoint2D& a, const TPoint2D& b) { return atY(a, b, R.Y2); });
    return P;
}

}  // namespace

TVCLCanvas::TVCLCanvas(TCanvas* ACanvas, TQPaintBox* APaintBox) : PaintBox(APaintBox) {
    Pen.OnChange = [this] { PenChanged(); };
    Font.OnChange = [this] { FontChanged(); };
    Brush.OnChange = [this] { BrushChanged(); };
    SetCanvas(ACanvas);
}

TVCLCanvas::~TVCLCanvas() {
    // The handlers capture this, so they are detached before the members are destroyed.
    Pen.OnChange = nullptr;
    Font.OnChange = nullptr;
    Brush.OnChange = nullptr;
}

// Line and Arc draw through the two style objects, which hold their own style and width, so they
// must follow every pen change. Without a canvas nothing is sent; SetCanvas brings all of them
// into step later.
void TVCLCanvas::PenChanged() {
    if (!Canvas) return;
    Canvas->Pen()->Assign(Pen);
    StyleLine.SetStyle(LineStyleOfPen(Pen.Style()));
    StyleLine.SetWidth(Pen.Width());
    StyleArcLine.SetStyle(ArcStyleOfPen(Pen.Style()));
    StyleArcLine.SetWidth(Pen.Width());
}

void TVCLCanvas::FontChanged() {
    if (Canvas) Canvas->Font()->Assign(Font);
}

void TVCLCanvas::BrushChanged() {
    if (Canvas) Canvas->Brush()->Assign(Brush);
}

// The new device's tools win: its pen, font and brush are copied in, replacing those held here.
// Canvas is stored first because the handlers write to it. A null canvas detaches the style lines
// too and leaves the tools as they were.
void TVCLCanvas::SetCanvas(TCanvas* ACanvas) {
    Canvas = ACanvas;
    StyleLine.Canvas = ACanvas;
    StyleArcLine.Canvas = ACanvas;
    if (!ACanvas) return;
    Pen.Assign(*ACanvas->Pen());
    Font.Assign(*ACanvas->Font());
    Brush.Assign(*ACanvas->Brush());
    PenChanged();
    BrushChanged();
    FontChanged();
}

// The pointer returned is to the pen held here, so changes made through it reach the device by way
// of OnChange.
TPen* TVCLCanvas::GetPen() {
    // The device's pen read back: when it is this pen already, taking it
    // over would only set the device and the style lines to what they hold
    // (the drawing asks for the pen before every figure).
    if (Canvas) {
        const TPen& d = *Canvas->Pen();
        if (d.Color() != Pen.Color() || d.Width() != Pen.Width() || d.Style() != Pen.Style() || d.Mode() != Pen.Mode())
            Pen.Assign(d);
    }
    return &Pen;
}
void TVCLCanvas::SetPen(const TPen& Value) { Pen.Assign(Value); }
TBrush* TVCLCanvas::GetBrush() {
    if (Canvas) Brush.Assign(*Canvas->Brush());
    return &Brush;
}
void TVCLCanvas::SetBrush(const TBrush& Value) { Brush.Assign(Value); }
TFont* TVCLCanvas::GetFont() {
    // As for the pen: taking over a device font that is this font already
    // would only give both new handles, and every text routine would then
    // build its font again (the labels ask for the font before each text).
    if (Canvas) {
        const TFont& d = *Canvas->Font();
        if (d.PixelsPerInch() != Font.PixelsPerInch() || d.Height() != Font.Height() || d.Color() != Font.Color() ||
            d.Style() != Font.Style() || d.Charset() != Font.Charset() || d.Pitch() != Font.Pitch() ||
            d.Orientation() != Font.Orientation() || d.Width() != Font.Width() || d.Name() != Font.Name())
            Font.Assign(d);
    }
    return &Font;
}
void TVCLCanvas::SetFont(const TFont& Value) { Font.Assign(Value); }

void TVCLCanvas::Arc(double CX, double CY, double R, double StartAngle, double EndAngle) {
    if (Pen.Width() == 0) return;
    const TQPaintBox& b = *PaintBox;
    double wx1 = b.GetWorldRect(0), wy1 = b.GetWorldRect(1), wx2 = b.GetWorldRect(2), wy2 = b.GetWorldRect(3);
    // Skips circles that cannot touch the window, comparing with the circle around it: d is the
    // distance between the centres and h half the window's diagonal. For a window from (0, 0) to
    // (6, 8) h is 5. A circle at (13, 4) has d = 10, so radius 5 is skipped and radius 6 is drawn.
    // With R - d >= h the whole window lies inside the circle. The arc's angles are not
    // considered.
    double d = Distance2D(CX, CY, (wx1 + wx2) / 2, (wy1 + wy2) / 2);
    double h = Distance2D(wx1, wy1, wx2, wy2) / 2;
    if (R - d >= h || d - R >= h) return;
    StyleArcLine.DrawArc(b.WorldToPixelX(CX), b.WorldToPixelY(CY), b.WorldToPixelLen(R), StartAngle, EndAngle);
}

void TVCLCanvas::Circle(double CX, double CY, double R) {
    // Equal angles stand for the full circle.
    if (Pen.Width() != 0) Arc(CX, CY, R, 0, 0);
}

void TVCLCanvas::Ellipse(double X1, double Y1, double X2, double Y2) {
    if (Pen.Width() == 0) return;
    const TQPaintBox& b = *PaintBox;
    // Goes straight to the device, with neither the window test nor the styled arc used by Arc.
    Canvas->Ellipse(b.WorldToPixelX(X1), b.WorldToPixelY(Y1), b.WorldToPixelX(X2), b.WorldToPixelY(Y2));
}

void TVCLCanvas::Line(double X1, double Y1, double X2, double Y2) {
    if (Pen.Width() != 0) {
        const TQPaintBox& b = *PaintBox;
        double cx1, cy1, cx2, cy2;
        // Clipping before the conversion keeps far-away end points from becoming huge pixel
        // values.
        if (ClipSegmentToRect(X1, Y1, X2, Y2, b.GetWorldRect(0), b.GetWorldRect(1), b.GetWorldRect(2),
                              b.GetWorldRect(3), cx1, cy1, cx2, cy2)) {
            StyleLine.MoveTo(b.WorldToPixelX(cx1), b.WorldToPixelY(cy1));
            StyleLine.LineTo(b.WorldToPixelX(cx2), b.WorldToPixelY(cy2));
        }
    }
    // The current point moves to the unclipped end, even when nothing was drawn, so a following
    // LineTo starts from the true position.
    MoveTo(X2, Y2);
}

void TVCLCanvas::LineTo(double X, double Y) { Line(CurX, CurY, X, Y); }

void TVCLCanvas::MoveTo(double X, double Y) {
    CurX = X;
    CurY = Y;
}

void TVCLCanvas::FillPolygon(std::span<const TPoint2D> Points, int32_t Count) {
    const TQPaintBox& b = *PaintBox;
    double m = b.PixelToWorldLen(cFillMargin);
    TWorldRect r{b.GetWorldRect(0) - m, b.GetWorldRect(1) - m, b.GetWorldRect(2) + m, b.GetWorldRect(3) + m};
    // Clipping is needed only when some vertex lies beyond the widened window.
    bool inside = true;
    for (int32_t i = 0; i < Count && inside; ++i)
        inside = Points[i].X >= r.X1 && Points[i].X <= r.X2 && Points[i].Y >= r.Y1 && Points[i].Y <= r.Y2;
    std::vector<TPoint2D> world(Points.begin(), Points.begin() + Count);
    if (!inside) world = ClipPolygonToRect(std::move(world), r);
    // Covers polygons clipped away entirely as well as those given with fewer than three points.
    if (world.size() < 3) return;
    std::vector<TPoint> pixels;
    pixels.reserve(world.size());
    for (const TPoint2D& p : world) pixels.push_back(TPoint{b.WorldToPixelX(p.X), b.WorldToPixelY(p.Y)});
    TPenStyle saved = Canvas->Pen()->Style();
    // The fill must not draw an outline, since its border may include edges made by the clipping;
    // Polygon draws the real edges afterwards. The style is changed on the device's pen alone and
    // put back, so Pen and the style lines keep theirs.
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Polygon(pixels);
    Canvas->Pen()->SetStyle(saved);
}

void TVCLCanvas::Polygon(std::span<const TPoint2D> Points, int32_t Count) {
    // Points must hold one point more than Count, the last repeating the first, because the edge
    // loop reads Points[i + 1]. A square passes five points and Count 4. The sign is tested first,
    // as a negative Count would turn into a huge size_t.
    if (Count < 0 || Points.size() < size_t(Count) + 1) throw ERangeError("Range check error");
    if (Count == 0) return;
    FillPolygon(Points, Count);
    for (int32_t i = 0; i < Count; ++i) Line(Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y);
}

void TVCLCanvas::Segments(std::span<const TPoint2D> Points, int32_t Count) {
    // Segment i runs from point 2i to point 2i + 1, so three segments need six points.
    if (Count < 0 || Points.size() < 2 * size_t(Count)) throw ERangeError("Range check error");
    for (int32_t i = 0; i < Count; ++i)
        Line(Points[2 * i].X, Points[2 * i].Y, Points[2 * i + 1].X, Points[2 * i + 1].Y);
}

void TVCLCanvas::Rectangle(double X1, double Y1, double X2, double Y2) {
    // The window test below needs ordered corners. A rectangle that only touches the window's edge
    // is skipped, and then the current point does not move.
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    const TQPaintBox& b = *PaintBox;
    if (b.GetWorldRect(0) >= X2 || b.GetWorldRect(1) >= Y2 || b.GetWorldRect(2) <= X1 || b.GetWorldRect(3) <= Y1)
        return;
    const TPoint2D p[5] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}, {X1, Y1}};
    Polygon(p, 4);
}

void TVCLCanvas::StretchDraw(const TPoint2D& P1, const TPoint2D& P2, TGraphic* Graphic) {
    if (!Graphic) return;
    const TQPaintBox& b = *PaintBox;
    // The rectangle takes left, top, right and bottom, so P2 supplies the top and P1 the bottom:
    // with world Y growing upwards, P1 is the lower left corner. The corners are not sorted here.
    Canvas->StretchDraw(TRect{b.WorldToPixelX(P1.X), b.WorldToPixelY(P2.Y), b.WorldToPixelX(P2.X),
                              b.WorldToPixelY(P1.Y)},
                        *Graphic);
}

void TVCLCanvas::TextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                         uint8_t MultiLine) {
    const TQPaintBox& b = *PaintBox;
    // Name and colour come from the device's font, while the size comes from Height, converted
    // from world units to pixels.
    TFont& f = *Canvas->Font();
    DrawPlainText(*Canvas, f.Name(), b.WorldToPixelLen(Height), 0, Angle, f.Color(), Text, Align,
                  b.WorldToPixelX(X), b.WorldToPixelY(Y), 0, MultiLine);
}

void TVCLCanvas::StyledTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                               double Height, uint8_t) {
    const TQPaintBox& b = *PaintBox;
    TFont& f = *Canvas->Font();
    DrawStyledText(*Canvas, f.Name(), b.WorldToPixelLen(Height), 0, Angle, f.Color(), Text, Align,
                   b.WorldToPixelX(X), b.WorldToPixelY(Y), 0, f.Style());
}

void TVCLCanvas::MarkupTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                               double Height, uint8_t Style) {
    const TQPaintBox& b = *PaintBox;
    TFont& f = *Canvas->Font();
    DrawMarkupText(*Canvas, f.Name(), b.WorldToPixelLen(Height), 0, Angle, f.Color(), Text, Align,
                   b.WorldToPixelX(X), b.WorldToPixelY(Y), 0, Style);
}

void TVCLCanvas::FormulaTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                double Height, uint8_t) {
    const TQPaintBox& b = *PaintBox;
    TFont& f = *Canvas->Font();
    int32_t h = b.WorldToPixelLen(Height);
    // Draws nothing when the height rounds to zero pixels or exceeds 20 inches. At 96 pixels per
    // inch 1920 pixels is still drawn and 1921 is not; a resolution of 0 or less counts as 96.
    if (h == 0 || std::fabs(double(h)) / (f.PixelsPerInch() > 0 ? f.PixelsPerInch() : 96) > 20) return;
    DrawFormulaText(*Canvas, f.Name(), f.Color(), h, 0, 0, Angle, f.Style(), Text, Align, b.WorldToPixelX(X),
                    b.WorldToPixelY(Y));
}

void TVCLCanvas::TextExtent(const std::string& Text, uint8_t, double, double, double Angle, double Height,
                            TExTextSize& Size) {
    const TQPaintBox& b = *PaintBox;
    TFont& f = *Canvas->Font();
    TSize s;
    MeasureText(*Canvas, f.Name(), b.WorldToPixelLen(Height), 0, Angle, f.Color(), Text, 0, f.Style(), s);
    // The text is measured in pixels, scaled to world units and cut to whole numbers: 57 pixels at
    // a scale of 0.25 give 14.25, stored as 14.
    Size.cx = static_cast<int32_t>(std::trunc(s.cx * b.Scale()));
    Size.cy = static_cast<int32_t>(std::trunc(s.cy * b.Scale()));
}

void TVCLCanvas::SetPixel(double X, double Y) {
    const TQPaintBox& b = *PaintBox;
    // The colour is that of the pen on the paint box's canvas, not of the Pen held here.
    Canvas->SetPixel(b.WorldToPixelX(X), b.WorldToPixelY(Y), b.Canvas()->Pen()->Color());
}

void TVCLCanvas::SetPixelRow(std::span<const double> Xs, double Y) {
    if (Xs.empty()) return;
    const TQPaintBox& b = *PaintBox;
    // Row and colour are the same for all the points, so they are worked out once before the loop.
    const int32_t y = b.WorldToPixelY(Y);
    const TColor colour = b.Canvas()->Pen()->Color();
    for (double x : Xs) Canvas->SetPixel(b.WorldToPixelX(x), y, colour);
}

TColor TVCLCanvas::GetPixel(double X, double Y) {
    const TQPaintBox& b = *PaintBox;
    return Canvas->GetPixel(b.WorldToPixelX(X), b.WorldToPixelY(Y));
}

void DrawDimensionBox(TExCanvas& Canvas, const TSegment2D& Seg, double Left, double Right, double Before,
                      double After) {
    double length = Distance2D(Seg.P1.X, Seg.P1.Y, Seg.P2.X, Seg.P2.Y);
    double angle = std::atan2(Seg.P2.Y - Seg.P1.Y, Seg.P2.X - Seg.P1.X);
    // The corners are laid out with x running along the segment from P1 and y to its left, then
    // turned by the segment's angle and moved to P1. With length 10, Left 1, Right 2, Before 0 and
    // After 3 the box spans x from 0 to 13 and y from -2 to 1. A segment of zero length has angle
    // 0, which leaves the box parallel to the axes.
    const double corners[4][2] = {{-Before, -Right}, {length + After, -Right}, {length + After, Left}, {-Before, Left}};
    TPoint2D p[5];
    for (int i = 0; i < 4; ++i) {
        double x, y;
        RotateVector2D(corners[i][0], corners[i][1], angle, x, y);
        p[i] = TPoint2D{Seg.P1.X + x, Seg.P1.Y + y};
    }
    // Polygon reads one point beyond its Count, so the first corner is repeated.
    p[4] = p[0];
    Canvas.Polygon(p, 4);
}
