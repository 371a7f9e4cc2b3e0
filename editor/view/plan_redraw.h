#pragma once

#include <cstdint>

class BuildingModel;
class TVCLCanvas;
class TQPaintBox;
struct TDrawParam;

// The full redraw of the plan into the paint box's back buffer, in the
// order the figures must lie: background, the sheet's outline, the grid
// axes and the plan tables of Params' floor. Commands add their own guides
// afterwards (the repainted event).
void DrawPlanView(TVCLCanvas& Canvas, TQPaintBox& Box, BuildingModel& M, const TDrawParam& Params);
