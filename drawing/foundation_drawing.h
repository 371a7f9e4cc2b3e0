#pragma once

#include <cstdint>

#include "drawing/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Foundations of the ground storey: strip and mat foundations, foundation
// blocks, dampers, foundation posts, ground beams and the items of the
// foundation list (rising wall with its footing).

// Most blocks one foundation-block line is cut into; a longer line (or a
// block length of 0 or less from a file) is drawn as one block.
constexpr int32_t cMaxFoundationBlocks = 10000;

void DrawPlan_StripFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_MatFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FoundationBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Damper(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FoundationPost(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_GroundBeam(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
// Index: 0-based item of the foundation list.
void DrawPlan_Kiso(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
