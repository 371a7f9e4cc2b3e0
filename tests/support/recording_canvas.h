#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/ex_canvas.h"
#include "platform/graphics.h"

// One drawing call on a TRecordingCanvas, with the tools as they stood.
struct TRecordedCall {
    std::string Op;            // the operation's name: "Line", "LineTo", "Arc", "TextOut", ...
    std::vector<double> Args;  // its numeric arguments in order (points as X, Y pairs)
    std::string Text;          // text operations: the text
    uint8_t Align = 0;         // text operations: the alignment code
    uint8_t Flag = 0;          // text operations: the last byte argument
    TColor PenColor = clBlack;
    int32_t PenWidth = 1;
    TPenStyle PenStyle = psSolid;
    TPenMode PenMode = pmCopy;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = bsSolid;
    TColor FontColor = clBlack;
    std::string FontName;
};

// A drawing surface for tests: records every operation in world
// coordinates, so a test can check what a routine drew without pixels.
// TextExtent answers Height / 2 per byte wide and Height high (truncated).
class TRecordingCanvas : public TExCanvas {
public:
    TPen* GetPen() override { return &Pen; }
    void SetPen(const TPen& Value) override { Pen.Assign(Value); }
    TBrush* GetBrush() override { return &Brush; }
    void SetBrush(const TBrush& Value) override { Brush.Assign(Value); }
    TFont* GetFont() override { return &Font; }
    void SetFont(const TFont& Value) override { Font.Assign(Value); }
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

    // Calls named Op, in order.
    std::vector<TRecordedCall> CallsOf(const std::string& Op) const;
    // The first Line joining A and B either way round, each end within Tol;
    // nullptr when there is none.
    const TRecordedCall* FindLine(const TPoint2D& A, const TPoint2D& B, double Tol = 1e-3) const;
    int Count(const std::string& Op) const;
    // One line per call: the name and the arguments ("Line 0 0 10 5").
    std::string Dump() const;
    void Clear() { Calls.clear(); }

    TPen Pen;
    TBrush Brush;
    TFont Font;
    double CurX = 0, CurY = 0;
    TColor PixelColor = clWhite;  // what GetPixel answers
    std::vector<TRecordedCall> Calls;

private:
    TRecordedCall& Record(const std::string& Op, std::vector<double> Args);
    void RecordText(const std::string& Op, const std::string& Text, uint8_t Align, double X, double Y,
                    double Angle, double Height, uint8_t Flag);
};
