#pragma once

#include <cstdint>

#include "platform/graphics.h"

class TCanvas;

// The drawing font of annotation texts.
inline constexpr const char* cDrawingFontName = "ＭＳ 明朝";

// The cell of the letter "a" in the drawing font (Shift-JIS, normal weight,
// upright) at Height pixels, in pixels. The canvas keeps its font.
void GetCanvasFontHeight(TCanvas& Canvas, int32_t Height, TSize& Cell);
