#include "drawing/params/rubber_bands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/paint_box.h"
#include "geometry/text_draw.h"
#include "geometry/tolerance.h"
#include "platform/canvas.h"
#include "platform/sysutils.h"

namespace {

TColor RubberColour() { return gEnvColors[cColRowInput]; }

void SetRubberPen(TCanvas& Canvas, TColor Colour) {
    TPen* pen = Canvas.Pen();
    pen->SetStyle(psSolid);
    pen->SetMode(pmXor);
    pen->SetWidth(2);
    pen->SetColor(Colour);
}

TPoint ToPixel(const TQPaintBox& Box, double X, double Y) { return {Box.WorldToPixelX(X), Box.WorldToPixelY(Y)}; }

}  // namespace

void DrawXorLine(TCanvas& Canvas, const TQPaintBox& PaintBox, TColor Colour, double X1, double Y1, double X2,
                 double Y2) {
    SetRubberPen(Canvas, Colour);
    const TPoint a = ToPixel(PaintBox, X1, Y1), b = ToPixel(PaintBox, X2, Y2);
    Canvas.MoveTo(a.X, a.Y);
    Canvas.LineTo(b.X, b.Y);
}

void DrawWorldLine(TCanvas& Canvas, const TQPaintBox& PaintBox, double X1, double Y1, double X2, double Y2) {
    DrawXorLine(Canvas, PaintBox, RubberColour(), X1, Y1, X2, Y2);
}

void DrawCrossMark(TCanvas& Canvas, const TQPaintBox& PaintBox, double X, double Y) {
    const double d = PaintBox.PixelToWorldLen(10);
    DrawWorldLine(Canvas, PaintBox, X - d, Y - d, X + d, Y + d);
    DrawWorldLine(Canvas, PaintBox, X - d, Y + d, X + d, Y - d);
}

void DrawXorRect(TCanvas& Canvas, const TQPaintBox& PaintBox, double X1, double Y1, double X2, double Y2) {
    if (LessEps(X2, X1, 1e-4)) std::swap(X1, X2);
    if (LessEps(Y1, Y2, 1e-4)) std::swap(Y1, Y2);
    SetRubberPen(Canvas, RubberColour());
    Canvas.Rectangle(PaintBox.WorldToPixelX(X1) + 1, PaintBox.WorldToPixelY(Y1) + 1, PaintBox.WorldToPixelX(X2),
                     PaintBox.WorldToPixelY(Y2));
}

void DrawXorPolyline(TCanvas& Canvas, const TQPaintBox& PaintBox, std::span<const TPoint2D> Points,
                     int32_t Count) {
    SetRubberPen(Canvas, RubberColour());
    const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(Points.size()));
    if (n < 1) return;
    const TPoint first = ToPixel(PaintBox, Points[0].X, Points[0].Y);
    Canvas.MoveTo(first.X, first.Y);
    for (int32_t i = 1; i < n; ++i) {
        const TPoint p = ToPixel(PaintBox, Points[i].X, Points[i].Y);
        Canvas.LineTo(p.X, p.Y);
    }
}

void DrawArrowHead(TCanvas& Canvas, const TQPaintBox& PaintBox, const TPoint2D& A, const TPoint2D& B,
                   bool Reverse) {
    const double s = static_cast<double>(RoundHalfUp(PaintBox.PixelToWorldLen(15)));
    const double h = std::trunc(s / 2);
    double theta = Pt_Angle(A.X, A.Y, B.X, B.Y);
    if (Reverse) theta += static_cast<double>(cPi);
    const TPoint2D outline[8] = {{2 * s, 0}, {s, s}, {s, h}, {0, h}, {0, -h}, {s, -h}, {s, -s}, {2 * s, 0}};
    std::vector<TPoint> pixels;
    for (const TPoint2D& p : outline) {
        const TPoint2D r = Pt_Rotate(p, theta);
        pixels.push_back(ToPixel(PaintBox, B.X + r.X, B.Y + r.Y));
    }
    SetRubberPen(Canvas, RubberColour());
    Canvas.Polyline(pixels);
}

void DrawXorArc(TCanvas& Canvas, const TQPaintBox& PaintBox, double CX, double CY, double Angle1, double Angle2,
                double R) {
    SetRubberPen(Canvas, RubberColour());
    if (LessEqEps(R, 0, 1e-4)) R = PaintBox.PixelToWorldLen(10);
    const TPoint c1 = ToPixel(PaintBox, CX - R, CY - R), c2 = ToPixel(PaintBox, CX + R + 1, CY + R + 1);
    const TPoint s = ToPixel(PaintBox, CX + R * std::cos(-Angle1), CY + R * std::sin(-Angle1));
    const TPoint e = ToPixel(PaintBox, CX + R * std::cos(-Angle2), CY + R * std::sin(-Angle2));
    Canvas.Arc(std::min(c1.X, c2.X), std::min(c1.Y, c2.Y), std::max(c1.X, c2.X), std::max(c1.Y, c2.Y), s.X, s.Y, e.X,
               e.Y);
}

void DrawTextAtWorld(TCanvas& Canvas, const TQPaintBox& PaintBox, int32_t FontHeight, uint8_t Anchor, double X,
                     double Y, const std::string& Text) {
    const TColor back = gEnvColors[cColRowBackground];
    const TColor text = DeviceXorColor(back, RubberColour());
    DrawXorTextBlock(Canvas, gFontMincho, Text, text, back, FontHeight, PaintBox.WorldToPixelX(X),
                     PaintBox.WorldToPixelY(Y), 2, Anchor);
}

void DrawAngleText(TCanvas& Canvas, const TQPaintBox& PaintBox, const TPoint2D& A, const TPoint2D& B) {
    int32_t a = RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y));
    uint8_t anchor = 2;
    if (GreaterEps(a, 450, 1e-4) && LessEqEps(a, 1350, 1e-4))
        anchor = 6;
    else if (GreaterEps(a, 1350, 1e-4) && LessEqEps(a, 2250, 1e-4))
        anchor = 8;
    else if (GreaterEps(a, 2250, 1e-4) && LessEqEps(a, 3150, 1e-4))
        anchor = 4;
    const double d = static_cast<double>(RoundHalfUp(PaintBox.PixelToWorldLen(anchor == 8 ? 5 : 20)));
    const TPoint2D P = Pt_Polar(B, Deg10ToRad(a), d);
    if (GreaterEps(a, 1800, 1e-4)) a -= 3600;
    const std::string text = IntToStr(RoundHalfUp(static_cast<Extended>(a) / 10)) + "°";
    DrawTextAtWorld(Canvas, PaintBox, 30, anchor, P.X, P.Y, text);
}

void DrawTextBesideLine(TCanvas& Canvas, const TQPaintBox& PaintBox, int32_t Size, double X1, double Y1,
                        double X2, double Y2, const std::string& Text) {
    const double theta = Pt_Angle(X2, Y2, X1, Y1);
    const TPoint2D P = Pt_Polar(TPoint2D{X1, Y1}, theta, PaintBox.PixelToWorldLen(Size));
    DrawTextAtWorld(Canvas, PaintBox, Size, 5, P.X, P.Y, Text);
}
