#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "geometry/canvas_style_line.h"
#include "geometry/ex_canvas.h"
#include "platform/graphics.h"

class TCanvas;
class TQPaintBox;

// The window canvas: draws world coordinates on a device canvas (of a
// window's back buffer, a bitmap or a printer page) through the paint box's
// world window. Lines are clipped in world coordinates before they become
// pixels, so far-away ends never overflow; dashes come from the style lines,
// scaled to the bound device.
//
// Pen, Font and Brush are the canvas's own: every change to them reaches
// the device at once. Binding another device (a printer page) and back
// recomputes the dash lengths for each.
class TVCLCanvas : public TExCanvas {
public:
    TVCLCanvas(TCanvas* Canvas, TQPaintBox* PaintBox);
    ~TVCLCanvas() override;
    TVCLCanvas(const TVCLCanvas&) = delete;
    TVCLCanvas& operator=(const TVCLCanvas&) = delete;

    virtual void SetCanvas(TCanvas* Canvas);
    TCanvas* GetCanvas() const { return Canvas; }

    TPen* GetPen() override;
    void SetPen(const TPen& Value) override;
    TBrush* GetBrush() override;
    void SetBrush(const TBrush& Value) override;
    TFont* GetFont() override;
    void SetFont(const TFont& Value) override;
    void Arc(double CX, double CY, double R, double StartAngle, double EndAngle) override;
    void Circle(double CX, double CY, double R) override;
    void Ellipse(double X1, double Y1, double X2, double Y2) override;
    void Line(double X1, double Y1, double X2, double Y2) override;
    void LineTo(double X, double Y) override;
    void MoveTo(double X, double Y) override;
    void Polygon(std::span<const TPoint2D> Points, int32_t Count) override;
    void Segments(std::span<const TPoint2D> Points, int32_t Count) override;
    void Rectangle(double X1, double Y1, double X2, double Y2) override;
    void StretchDraw(const TPoint2D& P1, const TPoint2D& P2, TGraphic* Graphic) override;
    void TextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                 uint8_t MultiLine) override;
    void StyledTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                       uint8_t Unused) override;
    void MarkupTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                       uint8_t Style) override;
    void FormulaTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                        uint8_t Unused) override;
    void TextExtent(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                    TExTextSize& Size) override;
    void SetPixel(double X, double Y) override;
    TColor GetPixel(double X, double Y) override;
    void SetPixelRow(std::span<const double> Xs, double Y) override;

    double CurX = 0, CurY = 0;
    TPen Pen;
    TFont Font;
    TBrush Brush;
    TCanvas* Canvas = nullptr;        // not owned
    TQPaintBox* PaintBox = nullptr;   // not owned
    TStyleLine StyleLine;
    TStyleArcLine StyleArcLine;

private:
    void PenChanged();
    void FontChanged();
    void BrushChanged();
    void FillPolygon(std::span<const TPoint2D> Points, int32_t Count);
};
