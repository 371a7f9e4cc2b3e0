#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TGraphic;

// Measured text size in world units, truncated toward zero.
struct TExTextSize {
    int32_t cx = 0;
    int32_t cy = 0;
};

// The drawing surface every view draws on, in world coordinates (the
// model's lengths, radians counter-clockwise from +X). Drawing code receives
// a TExCanvas and calls these operations only; the window canvas
// (TVCLCanvas) maps them to pixels of a device canvas. Every operation of the
// base does nothing and returns 0 or nullptr, except SetPixel and GetPixel,
// which a surface must provide.
class TExCanvas {
public:
    virtual ~TExCanvas() = default;

    virtual TPen* GetPen() { return nullptr; }
    virtual void SetPen(const TPen&) {}
    virtual TBrush* GetBrush() { return nullptr; }
    virtual void SetBrush(const TBrush&) {}
    virtual TFont* GetFont() { return nullptr; }
    virtual void SetFont(const TFont&) {}
    virtual int32_t ReservedA() { return 0; }
    virtual void ReservedB(int32_t) {}
    virtual void ReservedC() {}
    virtual void Arc(double /*CX*/, double /*CY*/, double /*R*/, double /*StartAngle*/, double /*EndAngle*/) {}
    virtual void Circle(double /*CX*/, double /*CY*/, double /*R*/) {}
    virtual void Ellipse(double /*X1*/, double /*Y1*/, double /*X2*/, double /*Y2*/) {}
    virtual void Line(double /*X1*/, double /*Y1*/, double /*X2*/, double /*Y2*/) {}
    virtual void LineTo(double /*X*/, double /*Y*/) {}
    virtual void MoveTo(double /*X*/, double /*Y*/) {}
    virtual void ReservedD(double, double) {}
    // Points holds at least Count + 1 points, the last repeating the first;
    // fewer raise ERangeError.
    virtual void Polygon(std::span<const TPoint2D> /*Points*/, int32_t /*Count*/) {}
    // Points holds at least 2 * Count points, two per segment.
    virtual void Segments(std::span<const TPoint2D> /*Points*/, int32_t /*Count*/) {}
    virtual void Rectangle(double /*X1*/, double /*Y1*/, double /*X2*/, double /*Y2*/) {}
    virtual void StretchDraw(const TPoint2D& /*P1*/, const TPoint2D& /*P2*/, TGraphic* /*Graphic*/) {}
    virtual void TextOut(const std::string& /*Text*/, uint8_t /*Align*/, double /*X*/, double /*Y*/,
                         double /*Angle*/, double /*Height*/, uint8_t /*MultiLine*/) {}
    virtual void StyledTextOut(const std::string& /*Text*/, uint8_t /*Align*/, double /*X*/, double /*Y*/,
                               double /*Angle*/, double /*Height*/, uint8_t /*Unused*/) {}
    virtual void MarkupTextOut(const std::string& /*Text*/, uint8_t /*Align*/, double /*X*/, double /*Y*/,
                               double /*Angle*/, double /*Height*/, uint8_t /*Style*/) {}
    virtual void FormulaTextOut(const std::string& /*Text*/, uint8_t /*Align*/, double /*X*/, double /*Y*/,
                                double /*Angle*/, double /*Height*/, uint8_t /*Unused*/) {}
    virtual void TextExtent(const std::string& /*Text*/, uint8_t /*Align*/, double /*X*/, double /*Y*/,
                            double /*Angle*/, double /*Height*/, TExTextSize& Size) {
        Size = TExTextSize{};
    }
    virtual void SetPixel(double X, double Y) = 0;
    virtual TColor GetPixel(double X, double Y) = 0;
    // The points of one row, as SetPixel of each in turn (a grid of dots);
    // a surface may map the row's height once.
    virtual void SetPixelRow(std::span<const double> Xs, double Y) {
        for (double x : Xs) SetPixel(x, Y);
    }
};

// The rectangle round a segment, drawn through any canvas: Left and Right
// are the widths to the left and right of P1->P2, Before and After the
// lengths beyond its ends.
void DrawDimensionBox(TExCanvas& Canvas, const TSegment2D& Seg, double Left, double Right, double Before,
                      double After);
