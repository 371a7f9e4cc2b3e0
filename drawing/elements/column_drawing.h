#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Columns and posts: the section rectangle about the centre, its X, the
// mark of through, veranda and free-standing columns; the same column as a
// lower column (下柱) on the plan of the storey above.

// Colour entry and drawing item of a column kind on the plan.
struct TColumnStyle {
    int32_t Entry, Item;
};
TColumnStyle ColumnStyleOfKind(Byte Kind);

void DrawPlan_Column(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_LowerColumn(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
