/*
 * Lays out a text of one or more lines around an anchor point, with an optional frame, and reports
 * the underline a leader can join. Sizes come from byte counts at half the text height per byte,
 * so the block can be measured without drawing. Offsets are worked out level and then turned about
 * the point.
 */
#include "drawing/texts/text_blocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"

namespace {

// Splits at the carriage return and drops line feeds, so "\r\n" is one break and a lone "\n" joins
// its neighbours. One empty line at the end is removed: "A\r\n" gives just "A".
std::vector<std::string> BlockLines(const std::string& Text, uint8_t LineAlign) {
    if (LineAlign == 0) return {Text};
    std::vector<std::string> lines(1);
    for (char c : Text) {
        if (c == '\n') continue;
        if (c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// Point + the offset (truncated toward zero), turned by Angle.
TPoint2D Placed(const TPoint2D& Point, double DX, double DY, double Angle) {
    const TPoint2D r = Pt_Rotate(TPoint2D{std::trunc(DX), std::trunc(DY)}, Angle);
    return {Point.X + r.X, Point.Y + r.Y};
}

// A is the top left corner; the outline runs right, down, left and back up in the turned frame.
void Frame(TExCanvas& Canvas, const TPoint2D& A, double W, double H, double Angle) {
    const double pi = static_cast<double>(cPi);
    const TPoint2D B = Pt_Polar(A, Angle, W);
    const TPoint2D C = Pt_Polar(B, Angle - pi / 2, H);
    const TPoint2D D = Pt_Polar(C, Angle + pi, W);
    DrawStyledSegment(Canvas, A, B, 0, 1);
    DrawStyledSegment(Canvas, B, C, 0, 1);
    DrawStyledSegment(Canvas, C, D, 0, 1);
    DrawStyledSegment(Canvas, D, A, 0, 1);
}

}  // namespace

void DrawTextBlock(TExCanvas& Canvas, const std::string& Text, const TPoint2D& Point, uint8_t Kind, bool Draw,
                   TPoint2D& End1, TPoint2D& End2, uint8_t LineAlign, uint8_t Anchor, int32_t Height,
                   TColor Colour, double Angle, double Scale) {
    if (Text.empty()) return;
    const std::vector<std::string> lines = BlockLines(Text, LineAlign);
    const double H = Height * Scale;
    double W = 0;
    for (const std::string& l : lines) W = std::max(W, static_cast<double>(l.size()) * H / 2);
    const double T = static_cast<double>(lines.size()) * H;
    // Anchor 5 gives column 1 and row 1, the centre; anchor 3 gives column 0 and row 2, the bottom
    // left.
    const int col = (Anchor - 1) / 3, row = (Anchor - 1) % 3;
    double x = 0, y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double w = static_cast<double>(lines[i].size()) * H / 2;
        x = -col * W / 2 + (W - w) * (LineAlign - 1) / 2;
        // y counts downward from the point and is negated when placed. Example: two lines at H =
        // 100 with a middle anchor start at -100 and 0.
        y = i == 0 ? -row * T / 2 : y + H;
        // Skips only the output; x and y must still advance, as the ends below are taken from the
        // last line.
        if (!Draw) continue;
        const TPoint2D at = Placed(Point, x, -y, Angle);
        // Sides 1 and -1 hang the text right of and below its point, which makes that point the
        // line's top left corner. Height goes in unscaled because the callee applies Scale.
        DrawMarkedTextInt(Canvas, lines[i], Colour, Scale, Height, at, Angle, 1, -1, "");
        if (Kind == kTextFrameLines) Frame(Canvas, at, W, H, Angle);
    }
    End1 = Placed(Point, x, -(y + H), Angle);
    End2 = Placed(Point, x + W, -(y + H), Angle);
    if (Kind == kTextFrameBlock && Draw) Frame(Canvas, Placed(Point, -col * W / 2, row * T / 2, Angle), W, T, Angle);
}

// Example: for an underline from (0, 0) to (500, 0) and a leader from (800, -200), 500 is left of
// 800, so the answer is true. A slanted underline meets neither case and gives false.
bool LeaderGoesToFarEnd(const TPoint2D& L, const TPoint2D& BL, const TPoint2D& BR) {
    if (EqualEps(BL.Y, BR.Y, 1e-4) && LessEps(BR.X, L.X, 1e-4)) return true;
    if (EqualEps(BL.X, BR.X, 1e-4) && LessEps(BR.Y, L.Y, 1e-4)) return true;
    return false;
}
