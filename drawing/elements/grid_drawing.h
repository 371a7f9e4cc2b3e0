#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// The reference frame of the plan: the module grid of dots, the grid axes
// and free axis lines, their overall and pitch dimensions, and the
// temporary grid points.

// The number of grid divisions chosen in the main window (at least 1 there;
// 0 or less draws no module grid).
extern int32_t gGridDiv;

// Where the axis labels and dimensions stand ("X方向表記", "Y方向表記" of
// the project settings): 0 the minimum side, 1 the maximum side, 2 both.
struct TAxisNotation {
    Byte X = 0, Y = 0;
};

// The module grid; the index is ignored (it takes the per-kind signature).
void DrawGridAxes(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_GridLineX(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_GridLineY(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Stores the segment and its length of a kind-0 or kind-1 line drawn first.
void DrawPlan_AxisLine(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_TempGrid(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// The labels of X axis position Index (item 175 "通り芯名称").
void DrawGridLineLabelsX(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam, const TAxisNotation& N);
void DrawGridLineLabelsY(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam, const TAxisNotation& N);
void DrawAxisTotalDimensions(TExCanvas& Canvas, const TDrawParam& DrawParam, const TAxisNotation& N);
void DrawAxisPitchDimensions(TExCanvas& Canvas, const TDrawParam& DrawParam, const TAxisNotation& N);
