#pragma once

#include <cstdint>
#include <string>

#include "drawing/params/draw_params.h"

class TExCanvas;
class TDataWorkFile;
class TCalcOverlayResults;

// Overlays of the lateral-load checks on the plan of the current storey:
// shear strength, horizontal force and check ratio of wall lines and zones,
// vertical planes, centres and eccentricity, and (through the "計算情報"
// dispatcher) N values, floor diaphragms and column-end tension. Each
// returns at once while no calculated results are installed.

void DrawCalc_LineAllowShear(TExCanvas& Canvas, const TDrawParam& DrawParam);   // item 156
void DrawCalc_ZoneAllowShear(TExCanvas& Canvas, const TDrawParam& DrawParam);   // item 157
void DrawCalc_VerticalPlanes(TExCanvas& Canvas, const TDrawParam& DrawParam);   // item 158
void DrawCalc_LineShearForce(TExCanvas& Canvas, const TDrawParam& DrawParam);   // item 159
void DrawCalc_LineCheckRatio(TExCanvas& Canvas, const TDrawParam& DrawParam);   // item 160
void DrawCalc_Centres(TExCanvas& Canvas, const TDrawParam& DrawParam);          // item 164
void DrawCalc_LineInfo(TExCanvas& Canvas, const TDrawParam& DrawParam);         // item 165
void DrawCalc_ZoneInfo(TExCanvas& Canvas, const TDrawParam& DrawParam);         // item 166

// Called by the dispatcher of item 163.
void DrawCalc_NValueTexts(TExCanvas& Canvas, const TDrawParam& DrawParam, const TCalcOverlayResults& R,
                          int32_t Size);
void DrawCalc_FloorDiaphragm(TExCanvas& Canvas, const TDrawParam& DrawParam, const TCalcOverlayResults& R,
                             int32_t Direction, int32_t Storey, int32_t Size, const TDataWorkFile& Settings,
                             double Angle);
void DrawCalc_ColumnJointTexts(TExCanvas& Canvas, const TDrawParam& DrawParam, const TCalcOverlayResults& R,
                               int32_t Size);

// Newtons as kilonewtons: times 0.001, rounded half up at the fourth
// decimal, trimmed ("12.3457" for 12,345.67 N).
std::string CalcKiloNewtonText(double Newtons);
