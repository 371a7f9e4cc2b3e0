#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TCanvas;
class TQPaintBox;

// Rubber bands of the interactive commands: figures drawn on the paint
// box's canvas by exclusive or, so that drawing one again with the same
// arguments and view restores the pixels under it. World points become
// pixels through the paint box; sizes that must look the same at every
// zoom are pixel counts. Every operation leaves the rubber-band pen (solid,
// exclusive or, 2 pixels, colour entry 6 unless given) on the canvas.
//
// The multi-line XOR text writer is geometry's DrawXorTextBlock
// (geometry/text_draw.h).

void DrawXorLine(TCanvas& Canvas, const TQPaintBox& PaintBox, TColor Colour, double X1, double Y1, double X2,
                 double Y2);
void DrawWorldLine(TCanvas& Canvas, const TQPaintBox& PaintBox, double X1, double Y1, double X2, double Y2);
// Diagonal cross reaching 10 pixels from (X, Y) along each axis.
void DrawCrossMark(TCanvas& Canvas, const TQPaintBox& PaintBox, double X, double Y);
// The rectangle of two world corners in any order.
void DrawXorRect(TCanvas& Canvas, const TQPaintBox& PaintBox, double X1, double Y1, double X2, double Y2);
// Open polyline through the first Count points.
void DrawXorPolyline(TCanvas& Canvas, const TQPaintBox& PaintBox, std::span<const TPoint2D> Points,
                     int32_t Count);
// Block arrow with its tail on B along A->B (back towards A with Reverse).
void DrawArrowHead(TCanvas& Canvas, const TQPaintBox& PaintBox, const TPoint2D& A, const TPoint2D& B,
                   bool Reverse);
// Arc of the circle (CX, CY, R); R <= 0 draws one of 10 pixels.
void DrawXorArc(TCanvas& Canvas, const TQPaintBox& PaintBox, double CX, double CY, double Angle1, double Angle2,
                double R);
// Text at a world point in the rubber-band colour, anchored by code 1..9.
void DrawTextAtWorld(TCanvas& Canvas, const TQPaintBox& PaintBox, int32_t FontHeight, uint8_t Anchor, double X,
                     double Y, const std::string& Text);
// The direction of A->B in whole degrees beside B.
void DrawAngleText(TCanvas& Canvas, const TQPaintBox& PaintBox, const TPoint2D& A, const TPoint2D& B);
// Text centred Size pixels beyond (X1, Y1) on the line from (X2, Y2).
void DrawTextBesideLine(TCanvas& Canvas, const TQPaintBox& PaintBox, int32_t Size, double X1, double Y1,
                        double X2, double Y2, const std::string& Text);
