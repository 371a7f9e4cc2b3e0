#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TCanvas;

// Text on a device canvas, in pixels with Y down, turned counter-clockwise
// by Angle (radians) and placed by an alignment code: code - 1 =
// 3 * column + row, column 0 left / 1 centre / 2 right, row 0 top /
// 1 middle / 2 bottom (1 left-top, 5 centre-middle, 9 right-bottom); the
// code names the point of the text's box that lies on (X, Y). Heights are
// font heights in pixels (negative: character height). Style flags: bit 0
// bold, 1 italic, 2 underline, 3 strike-out.
//
// The font is rebuilt only when its description or the surface changes.

void SelectRotatedFont(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                       TColor Color, uint8_t Flags);
void MeasureText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                 TColor Color, const std::string& Text, int32_t CharSpacing, uint8_t Flags, TSize& Size);
void DrawAlignedText(TCanvas& Canvas, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                     int32_t CharSpacing);
void DrawStyledText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                    TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                    int32_t CharSpacing, uint8_t Flags);
// LineMode 0: one line; 1, 2, 3: lines split at CR (LF dropped), each line
// left, centred or right in the block.
void DrawPlainText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                   TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y, int32_t CharSpacing,
                   uint8_t LineMode);
void DrawMultilineText(TCanvas& Canvas, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                       int32_t CharSpacing, uint8_t LineMode);
// One line with superscript runs "$^...$" and subscript runs "$_...$".
void DrawMarkupText(TCanvas& Canvas, const std::string& Face, int32_t Height, int32_t Width, double Angle,
                    TColor Color, const std::string& Text, uint8_t Align, int32_t X, int32_t Y,
                    int32_t CharSpacing, uint8_t Flags);
// Lines inverted onto the surface: on a BackColor background they show in
// Color, and a second identical call restores the surface.
void DrawXorTextBlock(TCanvas& Canvas, const std::string& Face, const std::string& Text, TColor Color,
                      TColor BackColor, int32_t Height, int32_t X, int32_t Y, uint8_t LineAlign, uint8_t Align);
// The colour of a pixel painted Color1 and then Color2 in exclusive-or mode.
TColor XorBlendColor(TColor Color1, TColor Color2);

// The rotation of the last font made (multi-line positions turn by it).
const TMatrix4& TextMatrix();
// How many fonts SelectRotatedFont has made so far (the cache's effect).
uint64_t RotatedFontsCreated();
