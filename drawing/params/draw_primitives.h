#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/outlines/member_end_shape.h"
#include "platform/graphics.h"

class TCanvas;
class TExCanvas;
class TQPaintBox;

// Small drawing operations shared by the plan and several windows. World
// points become pixels through the paint box the canvas belongs to, the
// same mapping the rubber bands use, so a figure and its rubber band never
// differ by a pixel.

// Plan pen: style 1 dashed, 2 dash-dot, 3 dotted, 4 dash-dot-dot, other
// solid; the width is scaled by the print factor while gMonochrome is 1.
void SetPlanPen(TExCanvas& Canvas, int32_t Style, int32_t Width);

// Value rounded and written by the decimals ("小数(桁数)") and rounding
// method ("小数(方法)") of pattern entry Kind.
std::string FormatNumberText(const TDrawParam& DrawParam, int16_t Kind, double Value);

// Pixels of N millimetres of printed plan at gDrawScale.
int32_t PaperMmToPixels(double N, const TRect2D& World, const TPixelSize& Pixels);

// Closed double-headed arrow outline; Points holds at least 11. Returns 11.
int32_t BuildDoubleArrow(const TPoint2D& Centre, std::span<TPoint2D> Points, double Angle, double Length,
                         double Inset);

// Dash-patterned line and arc in pixels, copy mode.
void DrawStyledLinePixels(TCanvas& Canvas, const TPoint& P1, const TPoint& P2, int32_t Style, int32_t Width);
void DrawStyledArcPixels(TCanvas& Canvas, int32_t CX, int32_t CY, int32_t R, double Angle1, double Angle2,
                         int32_t Style, int32_t Width);

// The part of P1-P2 inside the paint box's world window.
void DrawClippedSegment(TCanvas& Canvas, const TQPaintBox& Box, const TPoint2D& P1, const TPoint2D& P2,
                        int32_t Style, int32_t Width);
// Count segments: point i to i + 1, i = 0 .. Count - 1 (Points holds Count + 1).
void DrawSegmentChain(TCanvas& Canvas, const TQPaintBox& Box, std::span<const TPoint2D> Points, int32_t Count,
                      int32_t Style, int32_t Width);

// The end outlines of a line member as the end-shape builder gives them
// (outline points and extra segments of each end).
// Flags bit value 4 draws the start end, 8 the end end.
void DrawMemberEndShapes(TCanvas& Canvas, const TQPaintBox& Box, const TPoint2D& A, const TPoint2D& B,
                         int32_t Flags, const TMemberEndShapeRec& Shapes, int32_t Width);

// A text in the plan font turned by Angle (radians) about Base (pixels).
// HAlign 1 starts the text at Base, 0 centres it, -1 ends it; VAlign 1
// stands it on Base, 0 centres it, -1 hangs it below. Corner1 and Corner2
// are the bottom-left and bottom-right corners of the turned text.
void DrawRotatedTextEx(TCanvas& Canvas, const std::string& Text, TColor Colour, double FontHeight,
                       const TPoint& Base, double Angle, int32_t HAlign, int32_t VAlign, TPoint& Corner1,
                       TPoint& Corner2, bool Draw);
void DrawRotatedText(TCanvas& Canvas, const std::string& Text, TColor Colour, int32_t FontHeight,
                     const TPoint& Base, double Angle, int32_t HAlign, int32_t VAlign);

// Framed cell filled with a hatch: 1 diagonal cross, 2 backward diagonal,
// 3 forward diagonal, 4 vertical, 5 cross, 100 triple 45° lines, other clear.
void DrawPatternCell(TCanvas& Canvas, const TPoint& TopRight, const TPoint& BottomLeft, int32_t Pattern,
                     int32_t Width);
// One grid cell: Mode 1 a line-style sample (style Align), Mode 2 a hatch
// sample (pattern Align), any other Mode the text placed by Align 1..9.
void DrawCellText(TCanvas& Canvas, const TRect& Rect, bool Fill, int32_t Mode, int32_t Align,
                  const std::string& Text);
