#pragma once

#include "drawing/params/draw_params.h"
#include "platform/types.h"

class TExCanvas;
class TList_Point3D;

// Items 161 and 162: the loads of every foundation section written along
// the foundation lines of the first storey (calculation kinds 1, 3 and 4).
void DrawCalc_FoundationLoads(TExCanvas& Canvas, const TDrawParam& DrawParam);
// The texts of foundation result Index (0-based). TextPoints, when given,
// is cleared and receives the text point of every section; with Draw false
// only the points are computed (picking, moving the texts).
void DrawCalc_FoundationLoad(TExCanvas& Canvas, int32_t Index, uint32_t Flags, TList_Point3D* TextPoints, bool Draw,
                             const TDrawParam& DrawParam);
