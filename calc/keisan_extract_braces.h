#pragma once

// Horizontal braces (火打ち) and their diaphragm regions into calculation
// records.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

struct TCalcRun;

// Brace index i (1-based) of the model's brace table.
void ExtractHorizontalBrace(int32_t I, TCalcRun& Run);
// The shallowest beam or sill whose band meets the brace band (top T,
// depth D) and whose plan outline holds P; -1 for none.
Integer FindBraceEndMember(const TPoint2D& P, Double D, Double T, const TCalcRun& Run);

// A brace-diaphragm region of a level: its number and closed polygon.
struct TBraceRegion {
    int32_t No = 0;
    std::vector<TPoint2D> Polygon;
};
void ExtractBraceRegions(TCalcRun& Run, const std::vector<TBraceRegion>& Regions, uint8_t Level);
