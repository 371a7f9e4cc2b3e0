/*
 * Low-level drawing for the plan: pens, number texts, styled lines and arcs, rotated text and
 * table cells. World geometry passes through DrawClippedSegment, which clips to the paint box,
 * converts to pixels and hands over to DrawStyledLinePixels; chains and member ends are built from
 * it. The text and cell routines work in pixels from the start. The routines change the pen, brush
 * or font of the canvas they are given, and only some of that state is put back, so set what you
 * need before each call.
 */
#include "drawing/params/draw_primitives.h"

#include <algorithm>
#include <cmath>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/canvas_style_line.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

void SetPlanPen(TExCanvas& Canvas, int32_t Style, int32_t Width) {
    TPen* pen = Canvas.GetPen();
    if (!pen) return;
    double f = gMonochrome == 1 ? gEnvSettings.PrintLineScale : 1.0;
    // The scale comes from the environment file: a value that is no number
    // or below zero scales nothing, and no pen grows past any page's width.
    if (!std::isfinite(f) || f < 0) f = 1.0;
    constexpr double cMaxPenWidth = 1000;
    // Rounds up so that a scaled pen does not get thinner than asked: width 3 at scale 1.5 is 4.5
    // and becomes 5. The small subtraction keeps floating-point noise just above a whole number
    // from adding a pixel.
    const double w = std::ceil(static_cast<double>(Width) * f - 1e-9);
    pen->SetWidth(static_cast<int32_t>(std::clamp(w, 0.0, cMaxPenWidth)));
    switch (Style) {
        case 1: pen->SetStyle(psDash); break;
        case 2: pen->SetStyle(psDashDot); break;
        case 3: pen->SetStyle(psDot); break;
        case 4: pen->SetStyle(psDashDotDot); break;
        default: pen->SetStyle(psSolid); break;
    }
}

// Shifts the value so that its last kept decimal is the units digit, rounds there by the item's
// mode, and shifts back. With one decimal and mode 0, 2.37 becomes 23.7, then 23, then 2.3. A mode
// outside 0..3 leaves the rounding to FloatToStrF.
std::string FormatNumberText(const TDrawParam& DrawParam, int16_t Kind, double Value) {
    const TDrawPtnParam& item = DrawItem(DrawParam, Kind);
    const int32_t n = item.Values[2];
    const int32_t m = item.Values[3];
    // Decimals outside 0..9 cannot be written; the pattern file is outside input.
    const int32_t digits = n < 0 ? 0 : (n > 9 ? 9 : n);
    const Extended p = std::pow(10.0L, static_cast<Extended>(digits));
    Extended x = static_cast<Extended>(Value) * p;
    switch (m) {
        case 0: x = std::floor(x); break;
        case 1: x = std::ceil(x); break;
        case 2: x = std::floor(x + 0.5L); break;
        // Rounds to the nearest half by the first digit after the point: 0 to 2 drop, 3 to 7 give
        // one half, 8 and 9 go up. So 12.4 becomes 12.5 and 12.8 becomes 13.
        case 3: {
            const Extended whole = std::floor(x);
            const int64_t tenth = static_cast<int64_t>(std::floor(x * 10)) % 10;
            // The remainder of a negative number is negative in C++, while whole was floored. For
            // -1.5, whole is -2 and the remainder -5, moved to 5, so the result is -2 + 0.5 =
            // -1.5.
            const int64_t r = tenth < 0 ? tenth + 10 : tenth;
            x = whole + (r >= 3 && r <= 7 ? 0.5L : (r >= 8 ? 1.0L : 0.0L));
            break;
        }
        default: break;
    }
    x /= p;
    // "%*.*f" with width n + 3: leading blanks fill the width.
    std::string text = FloatToStrF(x, ffFixed, 18, digits);
    if (static_cast<int32_t>(text.size()) < digits + 3) text.insert(0, static_cast<size_t>(digits + 3) - text.size(), ' ');
    return text;
}

// Converts paper millimetres to world length through gDrawScale, then to pixels by the ratio of
// pixel width to world width. At gDrawScale 10000, with 800 pixels across 8,000,000 world units, 5
// mm gives 5 pixels. An empty world width gives 0 instead of a division by zero.
int32_t PaperMmToPixels(double N, const TRect2D& World, const TPixelSize& Pixels) {
    const Extended w = static_cast<Extended>(World.X2) - World.X1;
    if (w == 0) return 0;
    return static_cast<int32_t>(RoundHalfUp(static_cast<Extended>(Pixels.Width) * N * gDrawScale / w));
}

// Builds the closed outline of an arrow with a head at both ends, Length from tip to tip. With
// Centre at the origin, Angle 0 and Length 8, the tips are (-4, 0) and (4, 0) and the wings lie at
// x = -2.27 and 2.27, y = -1 and 1. Inset moves from each wing towards the axis to the shaft edge,
// so the shaft is Length / 4 - 2 * Inset wide and Inset must stay below Length / 8. The result
// counts points; DrawSegmentChain counts segments, one fewer.
int32_t BuildDoubleArrow(const TPoint2D& Centre, std::span<TPoint2D> Points, double Angle, double Length,
                         double Inset) {
    if (Points.size() < 11) throw ERangeError("Range check error");
    const double t = Angle, L = Length, a = Inset, pi = static_cast<double>(cPi);
    auto polar = [](const TPoint2D& P, double d, double phi) {
        return TPoint2D{P.X + d * std::cos(phi), P.Y + d * std::sin(phi)};
    };
    Points[0] = polar(Centre, L / 2, t + pi);
    Points[5] = polar(Centre, L / 2, t);
    Points[1] = polar(Points[0], L / 4, t - pi / 6);
    Points[2] = polar(Points[1], a, t + pi / 2);
    Points[9] = polar(Points[0], L / 4, t + pi / 6);
    Points[8] = polar(Points[9], a, t - pi / 2);
    Points[4] = polar(Points[5], L / 4, t + pi + pi / 6);
    Points[3] = polar(Points[4], a, t + pi - pi / 2);
    Points[6] = polar(Points[5], L / 4, t + pi - pi / 6);
    Points[7] = polar(Points[6], a, t + pi + pi / 2);
    Points[10] = Points[0];
    return 11;
}

void DrawStyledLinePixels(TCanvas& Canvas, const TPoint& P1, const TPoint& P2, int32_t Style, int32_t Width) {
    Canvas.Pen()->SetMode(pmCopy);
    TStyleLine line;
    line.Canvas = &Canvas;
    line.SetWidth(Width);
    // Translates the plan's style numbers to those of TStyleLine. The arc class below numbers its
    // styles differently, so the two tables cannot be merged.
    switch (Style) {
        case 1: line.SetStyle(3); break;
        case 2: line.SetStyle(4); break;
        case 3: line.SetStyle(2); break;
        default: line.SetStyle(1); break;
    }
    line.MoveTo(P1.X, P1.Y);
    line.LineTo(P2.X, P2.Y);
}

void DrawStyledArcPixels(TCanvas& Canvas, int32_t CX, int32_t CY, int32_t R, double Angle1, double Angle2,
                         int32_t Style, int32_t Width) {
    Canvas.Pen()->SetMode(pmCopy);
    TStyleArcLine arc;
    arc.Canvas = &Canvas;
    arc.SetWidth(Width);
    switch (Style) {
        case 1: arc.SetStyle(2); break;
        case 2: arc.SetStyle(4); break;
        case 3: arc.SetStyle(3); break;
        default: arc.SetStyle(1); break;
    }
    arc.DrawArc(CX, CY, R, Angle1, Angle2);
}

// Clips in world units before converting, so ends far outside the view never turn into pixel
// coordinates. A segment that Seg_Clip rejects draws nothing.
void DrawClippedSegment(TCanvas& Canvas, const TQPaintBox& Box, const TPoint2D& P1, const TPoint2D& P2,
                        int32_t Style, int32_t Width) {
    const TPoint2D c1{Box.GetWorldRect(0), Box.GetWorldRect(1)}, c2{Box.GetWorldRect(2), Box.GetWorldRect(3)};
    TPoint2D q1, q2;
    if (!Seg_Clip(c1, c2, P1, P2, q1, q2)) return;
    DrawStyledLinePixels(Canvas, TPoint{Box.WorldToPixelX(q1.X), Box.WorldToPixelY(q1.Y)},
                         TPoint{Box.WorldToPixelX(q2.X), Box.WorldToPixelY(q2.Y)}, Style, Width);
}

void DrawSegmentChain(TCanvas& Canvas, const TQPaintBox& Box, std::span<const TPoint2D> Points, int32_t Count,
                      int32_t Style, int32_t Width) {
    // Count is the number of segments, so one more point is needed. A count of zero or less draws
    // nothing and raises no error.
    if (Count > 0 && Points.size() < static_cast<size_t>(Count) + 1) throw ERangeError("Range check error");
    for (int32_t i = 0; i < Count; ++i) DrawClippedSegment(Canvas, Box, Points[i], Points[i + 1], Style, Width);
}

// Flag 4 draws the shape at end 0 and flag 8 the one at end 1; other bits are ignored. From the
// first and last outline points a line runs along the member, a quarter of its length but at most
// 15000: a length of 40000 gives 10000, and 100000 gives 15000.
void DrawMemberEndShapes(TCanvas& Canvas, const TQPaintBox& Box, const TPoint2D& A, const TPoint2D& B,
                         int32_t Flags, const TMemberEndShapeRec& Shapes, int32_t Width) {
    if ((Flags & 12) == 0) return;
    Extended L = std::trunc(static_cast<Extended>(Pt_Dist(A.X, A.Y, B.X, B.Y)) / 4);
    if (GreaterEps(L, 15000, 1e-4)) L = 15000;
    const double theta = Pt_Angle(A.X, A.Y, B.X, B.Y);
    const int32_t w = Width + 2;
    auto drawEnd = [&](size_t e, double dir) {
        const auto& pts = Shapes.Outline[e];
        const int c = Shapes.OutlineCount[e] > 10 ? 10 : Shapes.OutlineCount[e];
        // An end without outline points draws nothing, not even its segments; this also keeps
        // pts[c - 1] valid below.
        if (c < 1) return;
        for (int i = 0; i + 1 < c; ++i) DrawClippedSegment(Canvas, Box, pts[i], pts[i + 1], 0, w);
        const int s = Shapes.SegmentCount[e] > 6 ? 6 : Shapes.SegmentCount[e];
        for (int i = 0; i < s; ++i)
            DrawClippedSegment(Canvas, Box, Shapes.Segments[e][i].P1, Shapes.Segments[e][i].P2, 0, w);
        for (const TPoint2D& p : {pts[0], pts[c - 1]})
            DrawClippedSegment(Canvas, Box, p, Pt_Polar(p, dir, static_cast<double>(L)), 0, w);
    };
    if (Flags & 4) drawEnd(0, theta);
    if (Flags & 8) drawEnd(1, theta + static_cast<double>(cPi));
}

void DrawRotatedTextEx(TCanvas& Canvas, const std::string& Text, TColor Colour, double FontHeight,
                       const TPoint& Base, double Angle, int32_t HAlign, int32_t VAlign, TPoint& Corner1,
                       TPoint& Corner2, bool Draw) {
    TFont saved;
    saved.Assign(*Canvas.Font());
    // Restores the caller's font on every way out, including the range error thrown for a negative
    // colour.
    struct TRestore {
        TCanvas& c;
        TFont& f;
        ~TRestore() { c.Font()->Assign(f); }
    } restore{Canvas, saved};

    const int32_t height = static_cast<int32_t>(Round(FontHeight));
    TFont* font = Canvas.Font();
    font->SetName(gFontMincho);
    font->SetHeight(height);
    font->SetWidth(0);
    // Orientation is counted in tenths of a degree: 0.5 rad is 28.64 degrees and gives 286.
    font->SetOrientation(static_cast<int32_t>(std::trunc(Angle * 180 / static_cast<double>(cPi) * 10)));
    font->SetStyle(0);
    font->SetCharset(SHIFTJIS_CHARSET);
    font->SetPitch(fpDefault);

    TSize size = Canvas.TextExtent(Text);
    // When the canvas measures nothing for a non-empty text, the size is estimated at half the
    // font height per byte: 6 bytes at height 20 give 60 by 20.
    if (!Text.empty() && (size.cx <= 0 || size.cy <= 0)) {
        size.cx = (height / 2) * static_cast<int32_t>(Text.size());
        size.cy = height;
    }
    const double cx = size.cx, cy = size.cy;
    // Top left corner of the unrotated text relative to Base, with Y upwards. HAlign 1 starts at
    // Base, 0 centres and -1 ends there; VAlign 1 stands on Base and -1 hangs below. A 60 by 20
    // text with HAlign 0 and VAlign 1 gives (-30, 20).
    const TPoint2D origin{(HAlign - 1) * cx / 2, (VAlign + 1) * cy / 2};
    const TPoint2D o = Pt_Rotate(origin, Angle);
    const TPoint2D k1 = Pt_Rotate(TPoint2D{origin.X, origin.Y - cy}, Angle);
    const TPoint2D k2 = Pt_Rotate(TPoint2D{origin.X + cx, origin.Y - cy}, Angle);
    auto toPixel = [&](const TPoint2D& p) {
        return TPoint{Base.X + static_cast<int32_t>(Round(p.X)), Base.Y - static_cast<int32_t>(Round(p.Y))};
    };
    // The corners are the two ends of the text's bottom edge and are set even when Draw is false,
    // so a caller can measure without drawing.
    Corner1 = toPixel(k1);
    Corner2 = toPixel(k2);
    if (Draw) {
        if (Colour < 0) throw ERangeError("Range check error");
        font->SetColor(Colour);
        const TPoint at = toPixel(o);
        Canvas.TextOut(at.X, at.Y, Text);
    }
}

void DrawRotatedText(TCanvas& Canvas, const std::string& Text, TColor Colour, int32_t FontHeight,
                     const TPoint& Base, double Angle, int32_t HAlign, int32_t VAlign) {
    TPoint c1, c2;
    DrawRotatedTextEx(Canvas, Text, Colour, FontHeight, Base, Angle, HAlign, VAlign, c1, c2, true);
}

void DrawPatternCell(TCanvas& Canvas, const TPoint& TopRight, const TPoint& BottomLeft, int32_t Pattern,
                     int32_t Width) {
    const TBrushStyle savedStyle = Canvas.Brush()->Style();
    Canvas.Pen()->SetMode(pmCopy);
    Canvas.Pen()->SetWidth(Width);
    Canvas.Pen()->SetStyle(psSolid);
    const TRect r{BottomLeft.X, TopRight.Y, TopRight.X, BottomLeft.Y};
    // Must come before the brush changes: the background takes the caller's brush colour, while
    // the hatch below uses the pen's.
    Canvas.FillRect(r);
    Canvas.Brush()->SetColor(Canvas.Pen()->Color());
    switch (Pattern) {
        case 1: Canvas.Brush()->SetStyle(bsDiagCross); break;
        case 2: Canvas.Brush()->SetStyle(bsBDiagonal); break;
        case 3: Canvas.Brush()->SetStyle(bsFDiagonal); break;
        case 4: Canvas.Brush()->SetStyle(bsVertical); break;
        case 5: Canvas.Brush()->SetStyle(bsCross); break;
        default: Canvas.Brush()->SetStyle(bsClear); break;
    }
    Canvas.Rectangle(r);
    if (Pattern == 100) {
        TStyleLine line;
        line.Canvas = &Canvas;
        line.SetWidth(Width);
        line.SetStyle(1);
        const int32_t h = r.Bottom - r.Top;
        // A cell without height would never advance the groups.
        if (h > 0) {
            // Pattern 100 draws groups of three 45 degree strokes, 2 pixels apart, one group every
            // one and a half cell heights. In a cell 20 high and 50 wide, groups start at 0 and
            // 30; the stroke from 34 would reach 54, so it stops at 50 after rising 16.
            for (int32_t x = r.Left; x < r.Right; x += h + h / 2) {
                for (int32_t k = 0; k < 3; ++k) {
                    const int32_t x1 = x + 2 * k, y1 = r.Bottom - 2;
                    if (x1 >= r.Right) break;
                    int32_t x2 = x1 + h, y2 = y1 - h;
                    if (x2 > r.Right) {
                        y2 = y1 - (r.Right - x1);
                        x2 = r.Right;
                    }
                    line.MoveTo(x1, y1);
                    line.LineTo(x2, y2);
                }
            }
        }
    }
    Canvas.Brush()->SetStyle(savedStyle);
}

// Align changes its meaning with Mode: the line style in mode 1, the pattern number in mode 2,
// otherwise the text position. Positions 1 to 9 run down the columns from the left, so 1 is top
// left, 5 the centre and 8 the middle of the right side; other values centre the text.
void DrawCellText(TCanvas& Canvas, const TRect& Rect, bool Fill, int32_t Mode, int32_t Align,
                  const std::string& Text) {
    if (Fill) {
        Canvas.Brush()->SetColor(clWhite);
        Canvas.FillRect(Rect);
    }
    if (Mode == 1) {
        Canvas.FillRect(TRect{Rect.Left, Rect.Top, Rect.Right - 5, Rect.Bottom});
        const int32_t middle = (Rect.Top + Rect.Bottom) / 2;
        DrawStyledLinePixels(Canvas, TPoint{Rect.Right - 5, middle}, TPoint{Rect.Left, middle}, Align, 3);
        Canvas.Pen()->SetStyle(psSolid);
    } else if (Mode == 2) {
        DrawPatternCell(Canvas, TPoint{Rect.Right - 5, Rect.Top}, TPoint{Rect.Left, Rect.Bottom}, Align, 1);
    } else {
        const TSize size = Canvas.TextExtent(Text);
        int32_t x, y;
        if (Align >= 1 && Align <= 3)
            x = Rect.Left;
        else if (Align >= 7 && Align <= 9)
            x = Rect.Right - size.cx;
        else
            x = (Rect.Left + Rect.Right) / 2 - size.cx / 2;
        if (Align == 1 || Align == 4 || Align == 7)
            y = Rect.Top;
        else if (Align == 3 || Align == 6 || Align == 9)
            y = Rect.Bottom - size.cy;
        else
            y = (Rect.Top + Rect.Bottom) / 2 - size.cy / 2;
        Canvas.Pen()->SetColor(clBlack);
        Canvas.TextRect(Rect, x, y, Text);
    }
}
