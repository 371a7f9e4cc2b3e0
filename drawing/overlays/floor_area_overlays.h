#pragma once

#include "drawing/params/draw_params.h"

class TExCanvas;

// Item 155: the rectangles and right triangles into which the calculation
// divided the floor of the current storey, with their side lengths and
// their number and area. Returns at once while no calculated results are
// installed.
void DrawCalc_FloorAreaQuadrature(TExCanvas& Canvas, const TDrawParam& DrawParam);
