#pragma once

// Horizontal braces (火打ち) and their diaphragm regions into calculation
// records.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
struct TCalcRun;
class TKeisanHiuc;
class TKeisanEnv;

// Brace index i (1-based) of the model's brace table.
void ExtractHorizontalBrace(int32_t I, TCalcRun& Run);
// The shallowest beam or sill whose band meets the brace band (top T,
// depth D) and whose plan outline holds P; -1 for none.
Integer FindBraceEndMember(const TPoint2D& P, Double D, Double T, const TCalcRun& Run);

// The diaphragm multiplier of one brace carrying TributaryArea (m²): its
// two connected members' depths averaged with "火打ち構面の倍率計算に平均接続
// 材背を使用する", else the smaller of each pair.
double HorizontalBraceMultiplier(const BuildingModel& Building, const TKeisanHiuc& Brace, uint8_t Route,
                                 const TKeisanEnv& Env, double TributaryArea);

// A brace-diaphragm region of a level: its number and closed polygon.
struct TBraceRegion {
    int32_t No = 0;
    std::vector<TPoint2D> Polygon;
};
void ExtractBraceRegions(TCalcRun& Run, const std::vector<TBraceRegion>& Regions, uint8_t Level);
