#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"

class TCanvas;
class TQPaintBox;

// Drawing in world coordinates straight on a device canvas, through the
// paint box's world window (used by the figure records). The lines share
// one current point, (0, 0) at start.

void SetPixelWorld(TCanvas& Canvas, const TQPaintBox& Box, double X, double Y);
void DrawCircleWorld(TCanvas& Canvas, const TQPaintBox& Box, double CX, double CY, double R);
void DrawEllipseWorld(TCanvas& Canvas, const TQPaintBox& Box, double X1, double Y1, double X2, double Y2);
void MoveToWorld(double X, double Y);
void LineToWorld(TCanvas& Canvas, const TQPaintBox& Box, double X, double Y);
void DrawLineWorldClipped(TCanvas& Canvas, const TQPaintBox& Box, double X1, double Y1, double X2, double Y2);
// Counter-clockwise in world coordinates from Start to End (radians); equal
// angles give the whole circle; radii above 2000 pixels become one-degree
// chords clipped to the view.
void DrawArcWorld(TCanvas& Canvas, const TQPaintBox& Box, double CX, double CY, double R, double Start,
                  double End);
// A text at a world point; Height, Width and CharSpacing are world lengths.
void TextOutWorld(TCanvas& Canvas, const TQPaintBox& Box, const std::string& Face, double Height, double Width,
                  double Angle, TColor Color, const std::string& Text, uint8_t Align, double X, double Y,
                  double CharSpacing, uint8_t LineMode);
