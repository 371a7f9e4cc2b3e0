#pragma once

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;
class TVCLCanvas;

// The roof plan of the storey, drawn after the plan pass: the eave lines
// of the roof bodies, the roof faces and the roof framing that stands on
// the storey; then the corner braces.

void DrawRoofPlan(TVCLCanvas& Canvas, const TDrawParam& DrawParam);
void DrawCornerBraces(TVCLCanvas& Canvas, const TDrawParam& DrawParam);

void DrawRoofBodiesPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawRoofFaceLines(TExCanvas& Canvas, const TDrawParam& DrawParam);
// The rafters of one face layer (the rafter-split command).
void DrawRaftersPass(TExCanvas& Canvas, Byte FaceLayer, const TDrawParam& DrawParam);
// Struts, framing members, rafters, boards and sheathing of the storey,
// each kind while one of its drawing items is shown.
void DrawRoofFramingPass(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawHiuchiPass(TExCanvas& Canvas, const TDrawParam& DrawParam);

void DrawPlan_Hiuchi(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// Clears the drawn flags of every roof table (struts also the drawn-below flag).
void ClearRoofDrawnFlags(BuildingModel& Building);
