#pragma once

// Roof faces and eave ceilings into calculation records, with the rafter
// check of each roof face.

#include <cstdint>

struct TCalcRun;

// Roof-face index i (1-based); faces of kind 1 only.
void ExtractRoofFace(int32_t I, TCalcRun& Run);
// False after warning 100 or 101.
bool CheckRafters(int32_t I, TCalcRun& Run);
// Soffit position i (0-based) of the model's soffit list.
void ExtractEaveCeiling(int32_t I, TCalcRun& Run);
// The largest rafter span in plan, internal units; 0 without the framing
// face or the roof body.
double CalcRafterSpan(int32_t I, const TCalcRun& Run);
