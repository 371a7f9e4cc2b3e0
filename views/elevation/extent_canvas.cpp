/*
 * Passes text drawing on to a target canvas while one bounding box grows around the turned extent
 * of the texts. The four text calls draw first and then hand the same arguments to Widen, which
 * asks the target for the extent and takes the corners from TextBoxCorners. Lines and shapes do
 * not enter the box, so a caller that fits a figure has to join it with the box of its lines.
 */
#include "views/elevation/extent_canvas.h"

#include <algorithm>
#include <cmath>

std::array<TPoint2D, 4> TextBoxCorners(uint8_t Align, double X, double Y, double Angle, double Width,
                                       double Height) {
    // A code outside 1 to 9 is treated as 1, left top. Code 5 gives column 1 and row 1, so left =
    // -Width / 2 and bottom = -Height / 2, and the anchor is the box's centre.
    const int code = Align >= 1 && Align <= 9 ? Align - 1 : 0;
    const int column = code / 3, row = code % 3;
    // The box's lower left corner relative to the anchor, before turning.
    const double left = -Width * column / 2, bottom = -Height + Height * row / 2;
    const TPoint2D local[4] = {{left, bottom}, {left + Width, bottom}, {left + Width, bottom + Height},
                               {left, bottom + Height}};
    const double c = std::cos(Angle), s = std::sin(Angle);
    std::array<TPoint2D, 4> out;
    for (size_t i = 0; i < 4; ++i)
        out[i] = {X + local[i].X * c - local[i].Y * s, Y + local[i].X * s + local[i].Y * c};
    return out;
}

bool TExtentCanvas::TextBox(double& X1, double& Y1, double& X2, double& Y2) const {
    // The four outputs stay untouched when no text has widened the box.
    if (!fAny) return false;
    X1 = fX1, Y1 = fY1, X2 = fX2, Y2 = fY2;
    return true;
}

void TExtentCanvas::Widen(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height) {
    if (Text.empty()) return;
    TExTextSize size;
    fTarget.TextExtent(Text, Align, X, Y, Angle, Height, size);
    if (size.cx <= 0 && size.cy <= 0) return;
    for (const TPoint2D& p : TextBoxCorners(Align, X, Y, Angle, size.cx, size.cy)) {
        // The first corner sets all four bounds; starting from the zero initial values would pull
        // the world origin into the box.
        if (!fAny) {
            fX1 = fX2 = p.X, fY1 = fY2 = p.Y;
            fAny = true;
        }
        fX1 = std::min(fX1, p.X), fY1 = std::min(fY1, p.Y);
        fX2 = std::max(fX2, p.X), fY2 = std::max(fY2, p.Y);
    }
}

void TExtentCanvas::TextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle, double Height,
                            uint8_t MultiLine) {
    fTarget.TextOut(Text, Align, X, Y, Angle, Height, MultiLine);
    Widen(Text, Align, X, Y, Angle, Height);
}

void TExtentCanvas::StyledTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                  double Height, uint8_t Unused) {
    fTarget.StyledTextOut(Text, Align, X, Y, Angle, Height, Unused);
    Widen(Text, Align, X, Y, Angle, Height);
}

void TExtentCanvas::MarkupTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                  double Height, uint8_t Style) {
    fTarget.MarkupTextOut(Text, Align, X, Y, Angle, Height, Style);
    Widen(Text, Align, X, Y, Angle, Height);
}

void TExtentCanvas::FormulaTextOut(const std::string& Text, uint8_t Align, double X, double Y, double Angle,
                                   double Height, uint8_t Unused) {
    fTarget.FormulaTextOut(Text, Align, X, Y, Angle, Height, Unused);
    Widen(Text, Align, X, Y, Angle, Height);
}
