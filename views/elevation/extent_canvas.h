#pragma once

// A canvas that hands every call on to another and keeps the box of what
// went through it, texts by their extent, so a figure can be fitted to
// everything it shows and not to its lines only.

#include <array>
#include <string>

#include "geometry/ex_canvas.h"
#include "geometry/vector_math.h"

// The four corners of a text's box in world coordinates (Y up): Width and
// Height its extent, Align the canvas's alignment code (code - 1 = 3 *
// column + row; column 0 left, 1 centre, 2 right; row 0 top, 1 middle,
// 2 bottom) naming the box point on (X, Y), the box turned by Angle about
// that point.
std::array<TPoint2D, 4> TextBoxCorners(uint8_t Align, double X, double Y, double Angle, double Width, double Height);

class TExtentCanvas : public TExCanvas {
public:
    explicit TExtentCanvas(TExCanvas& Target) : fTarget(Target) {}

    // The box of the texts drawn so far; false when none was.
    bool TextBox(double& X1, double& Y1, double& X2, double& Y2) const;

    TPen* GetPen() override { return fTarget.GetPen(); }
    void SetPen(const TPen& Value) override { fTarget.SetPen(Value); }
    TBrush* GetBrush() override { return fTarget.GetBrush(); }
    void SetBrush(const TBrush& Value) override { fTarget.SetBrush(Value); }
    TFont* GetFont() override { return fTarget.GetFont(); }
    void SetFont(const TFont& Value) override { fTarget.SetFont(Value); }
    void Arc(double CX, double CY, double R, double StartAngle, double EndAngle) override {
        fTarget.Arc(CX, CY, R, StartAngle, EndAngle);
    }
    void Circle(double CX, double CY, double R) override { fTarget.Circle(CX, CY, R); }
    void Ellipse(double X1, double Y1, double X2, double Y2) override { fTarget.Ellipse(X1, Y1, X2, Y2); }
    void Line(double X1, double Y1, double X2, double Y2) override { fTarget.Line(X1, Y1, X2, Y2); }
    void LineTo(double X, double Y) override { fTarget.LineTo(X, Y); }
    void MoveTo(double X, double Y) override { fTarget.MoveTo(X, Y); }
    void Polygon(std::span<const TPoint2D> Points, int32_t Count) override { fTarget.Polygon(Points, Count); }
    void Segments(std::span<const TPoint2D> Points, int32_t Count) override { fTarget.Segments(Points, Count); }
    void Rectangle(double X1, double Y1, double X2, double Y2) override { fTarget.Rectangle(X1, Y1, X2, Y2); }
    void StretchDraw(const TPoint2D& P1, const TPoint2D& P2, TGraphic* Graphic) override {
        fTarget.StretchDraw(P1, P2, Graphic);
    }
    void TextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                 uint8_t MultiLine) override;
    void StyledTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                       uint8_t Unused) override;
    void MarkupTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                       uint8_t Style) override;
    void FormulaTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                        uint8_t Unused) override;
    void TextExtent(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                    TExTextSize& Size) override {
        fTarget.TextExtent(Text, Align, X, Y, Angle, Height, Size);
    }
    void SetPixel(double X, double Y) override { fTarget.SetPixel(X, Y); }
    TColor GetPixel(double X, double Y) override { return fTarget.GetPixel(X, Y); }
    void SetPixelRow(std::span<const double> Xs, double Y) override { fTarget.SetPixelRow(Xs, Y); }

private:
    void Widen(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height);

    TExCanvas& fTarget;
    bool fAny = false;
    double fX1 = 0, fY1 = 0, fX2 = 0, fY2 = 0;
};
