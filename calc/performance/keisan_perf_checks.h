#pragma once

// The performance-indication route (性能表示) of the wall-quantity kinds:
// its wall quantity per storey and direction, and the wall lines (壁線)
// of every storey with their class and the merging of weak lines.

#include <array>
#include <cstdint>

#include "geometry/point_lists.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
class TList_SearchWallLine;
class TList_KeisanWallLineData;

// Diaphragm outlines indexed by level (entry 0 unused, levels 1..5).
using TCalcLevelOutlines = std::array<TList_Point3D, 6>;

void CalcPerformanceWallQuantity(const BuildingModel& Building, TKeisanMain& Root, const TCalcLevelOutlines& Outlines,
                                 const TDataWorkFile& Work, TList_KeisanWarning& Warnings, const TKeisanEnv& Env);

// The wall lines of storey s: Lines0 are the search lines of constant X
// (direction 0 "Ｙ方向"), Lines1 those of constant Y. PreviousValid carries
// the user's ties of the last results into the new lines.
void BuildWallLines(const BuildingModel& Building, int32_t Storey, const TList_Point3D& Outline,
                    const TList_SearchWallLine& Lines0, const TList_SearchWallLine& Lines1, TKeisanMain& Root,
                    const TKeisanEnv& Env, bool PreviousValid);

// The span of the outline along the line X = C (direction 0) or Y = C
// (direction 1), gaps included, in internal units; 0 when it misses.
double FloorLengthAlongLine(uint8_t Direction, const TList_Point3D& Outline, double C);
// 2 bearing-wall line, 1 an outer line short of it, 0 neither.
uint8_t ClassifyWallLine(bool Outer, double Quantity, double FloorLength60);
void MergeWeakWallLines(TList_KeisanWallLineData& Lines, bool PreviousValid);
