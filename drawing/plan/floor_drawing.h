#pragma once

#include <cstdint>

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;

// Floor framing: joists, joist ledgers, floor panels with their direction
// arrow, floor openings and floor spacers.

void DrawPlan_Joist(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_JoistLedger(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Floor(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FloorOpening(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_FloorSpacer(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
