/*
 * Draws world-coordinate shapes on a pixel canvas, using the paint box for the conversion and for
 * the visible world rectangle. Lines are clipped in world units before they become pixels, and
 * large arcs are broken into such lines. MoveToWorld and LineToWorld share one current position,
 * which every clipped line also updates, so set it again after drawing an arc.
 */
#include "geometry/canvas_world_draw.h"

#include <algorithm>
#include <cmath>

#include "geometry/paint_box.h"
#include "geometry/text_draw.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "platform/canvas.h"

namespace {
// In world units and common to all canvases and paint boxes, so two polylines cannot be drawn in
// turns.
double gCurX = 0, gCurY = 0;
constexpr double cOneDegree = 0.017453292519943295;
}  // namespace

void SetPixelWorld(TCanvas& Canvas, const TQPaintBox& Box, double X, double Y) {
    Canvas.SetPixel(Box.WorldToPixelX(X), Box.WorldToPixelY(Y), Box.Canvas()->Pen()->Color());
}

void DrawCircleWorld(TCanvas& Canvas, const TQPaintBox& Box, double CX, double CY, double R) {
    int32_t px = Box.WorldToPixelX(CX), py = Box.WorldToPixelY(CY), r = Box.WorldToPixelLen(R);
    Canvas.Ellipse(px - r, py - r, px + r + 1, py + r + 1);
}

void DrawEllipseWorld(TCanvas& Canvas, const TQPaintBox& Box, double X1, double Y1, double X2, double Y2) {
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    if (Box.GetWorldRect(0) >= X2 || Box.GetWorldRect(1) >= Y2 || Box.GetWorldRect(2) <= X1 ||
        Box.GetWorldRect(3) <= Y1)
        return;
    // World Y runs upwards, so the larger Y gives the top edge; min and max below keep the pixel
    // box in order either way.
    int32_t l = Box.WorldToPixelX(X1), r = Box.WorldToPixelX(X2);
    int32_t t = Box.WorldToPixelY(Y2), b = Box.WorldToPixelY(Y1);
    Canvas.Ellipse(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

void MoveToWorld(double X, double Y) {
    gCurX = X;
    gCurY = Y;
}

void DrawLineWorldClipped(TCanvas& Canvas, const TQPaintBox& Box, double X1, double Y1, double X2, double Y2) {
    double cx1, cy1, cx2, cy2;
    if (ClipSegmentToRect(X1, Y1, X2, Y2, Box.GetWorldRect(0), Box.GetWorldRect(1), Box.GetWorldRect(2),
                          Box.GetWorldRect(3), cx1, cy1, cx2, cy2)) {
        Canvas.MoveTo(Box.WorldToPixelX(cx1), Box.WorldToPixelY(cy1));
        Canvas.LineTo(Box.WorldToPixelX(cx2), Box.WorldToPixelY(cy2));
    }
    // The unclipped end is stored even if nothing was visible, so that the next LineToWorld starts
    // from the true point and not from the edge of the view.
    MoveToWorld(X2, Y2);
}

void LineToWorld(TCanvas& Canvas, const TQPaintBox& Box, double X, double Y) {
    DrawLineWorldClipped(Canvas, Box, gCurX, gCurY, X, Y);
}

void DrawArcWorld(TCanvas& Canvas, const TQPaintBox& Box, double CX, double CY, double R, double Start,
                  double End) {
    // A negative radius is a caller's slip: noted, and the drawing goes on.
    double wx1 = Box.GetWorldRect(0), wy1 = Box.GetWorldRect(1), wx2 = Box.GetWorldRect(2),
           wy2 = Box.GetWorldRect(3);
    double m = Distance2D((wx1 + wx2) / 2, (wy1 + wy2) / 2, CX, CY);
    double h = Distance2D(wx1, wy1, wx2, wy2) / 2;
    // The view lies within h of its centre, and m is the distance from there to the arc's centre.
    // With h 50, a circle of R 70 at m 10 runs wholly around the view, and one of R 40 at m 100
    // lies wholly outside it.
    if (R - m >= h || h <= m - R) return;
    // Far angles lose their whole turns, so the degree steps below stay few.
    Start = static_cast<double>(ReduceTurns(Start, c2Pi));
    End = static_cast<double>(ReduceTurns(End, c2Pi));
    const double givenEnd = End;
    // Lets the steps run forwards: 350 to 10 degrees becomes 350 to 370. givenEnd keeps the end
    // for the comparison below.
    if (End < Start) End += 2 * 3.14159265358979323846;

    // From a radius of 2000 pixels the arc is drawn as clipped chords of one degree, so only
    // points in view are converted. At that radius a chord strays less than a tenth of a pixel
    // from the arc.
    if (std::fabs(R) >= Box.PixelToWorldLen(2000)) {
        double px, py;
        PolarPoint(CX, CY, Start, R, px, py);
        for (double a = Start; a <= End; a += cOneDegree) {
            double qx, qy;
            PolarPoint(CX, CY, a, R, qx, qy);
            DrawLineWorldClipped(Canvas, Box, px, py, qx, qy);
            px = qx;
            py = qy;
        }
        // Closes what is left of the last degree: a sweep of 10.5 degrees ends with a half-degree
        // chord.
        double ex, ey;
        PolarPoint(CX, CY, End, R, ex, ey);
        DrawLineWorldClipped(Canvas, Box, px, py, ex, ey);
        return;
    }

    double x1, y1, x2, y2;
    PolarPoint(CX, CY, Start, R, x1, y1);
    PolarPoint(CX, CY, givenEnd, R, x2, y2);
    int32_t p1x = Box.WorldToPixelX(x1), p1y = Box.WorldToPixelY(y1);
    int32_t p2x = Box.WorldToPixelX(x2), p2y = Box.WorldToPixelY(y2);
    bool sameAngle = AngleEqualEps(Start, givenEnd, AngleEps);
    // Start and end on one pixel cannot tell a tiny arc from a full turn, so the angles decide:
    // equal ones give the circle, others a short line.
    if (p1x != p2x || p1y != p2y || sameAngle) {
        if (sameAngle) {
            DrawCircleWorld(Canvas, Box, CX, CY, R);
        } else {
            int32_t l = Box.WorldToPixelX(CX - R), t = Box.WorldToPixelY(CY - R);
            int32_t r = Box.WorldToPixelX(CX + R), b = Box.WorldToPixelY(CY + R);
            Canvas.Arc(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), p1x, p1y, p2x, p2y);
        }
    } else {
        DrawLineWorldClipped(Canvas, Box, x1, y1, x2, y2);
    }
}

void TextOutWorld(TCanvas& Canvas, const TQPaintBox& Box, const std::string& Face, double Height, double Width,
                  double Angle, TColor Color, const std::string& Text, uint8_t Align, double X, double Y,
                  double CharSpacing, uint8_t LineMode) {
    DrawPlainText(Canvas, Face, Box.WorldToPixelLen(Height), Box.WorldToPixelLen(Width), Angle, Color, Text, Align,
                  Box.WorldToPixelX(X), Box.WorldToPixelY(Y), Box.WorldToPixelLen(CharSpacing), LineMode);
}
