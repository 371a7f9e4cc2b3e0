#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Hold-downs, dummy members and canopies on the plan.

void DrawPlan_HoldDown(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_DummyMember(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Canopy(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// One DXF underlay (list position Index) in the "ＤＸＦ" colour, texts too;
// the selection colour while it is marked.
void DrawPlan_DXFData(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
