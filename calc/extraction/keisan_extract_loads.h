#pragma once

// Openings, load adjustments and floor-beam load regions into their
// calculation records.

#include <cstdint>

struct TCalcRun;

// Opening index i (1-based) of the model's opening table.
void ExtractOpening(int32_t I, TCalcRun& Run);
// Positions k (0-based) of the model's lists.
void ExtractLineLoadAdj(int32_t K, TCalcRun& Run);
void ExtractFaceLoadAdj(int32_t K, TCalcRun& Run);
void ExtractFloorBeamLoad(int32_t K, TCalcRun& Run);
