#pragma once

#include "drawing/params/draw_params.h"
#include "platform/graphics.h"
#include "platform/types.h"

class TExCanvas;
struct THojoData;

// One annotation figure (line, rectangle, circle, polyline, ellipse, arc)
// in its own pen, or in Highlight while it is marked.
void DrawHojoData(TExCanvas& Canvas, const THojoData& Figure, const TDrawParam& DrawParam, TColor Highlight);
// The plan figures of one type on the drawn storey in the current pattern;
// each drawn one gets the drawn flag that the picks and boxes test.
void DrawPlan_HojoData(TExCanvas& Canvas, Byte FigType, const TDrawParam& DrawParam);
