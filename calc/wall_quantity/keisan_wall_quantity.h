#pragma once

// The wall-quantity check of the building standard (令46条): required wall
// quantities against earthquake and wind, the wall lines of every storey,
// their existing wall quantity and the eccentricity from them.

#include <cstdint>

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
class TList_KeisanWallCompTori;

void CheckWallQuantity46(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                         const TDataWorkFile& Work, const TKeisanEnv& Env);

// The wall quantities a wall line sums: 令46条, the performance indication's.
enum TWallQuantityKind : uint8_t { kWallQuantity46 = 0, kWallQuantityPerf = 1 };
// Kind a TWallQuantityKind; direction 0 Y (walls along Y), 1 X. Refills Lines; the storey's existing
// wall quantity in m.
double CollectWallLines(const BuildingModel& Building, uint8_t Kind, uint8_t Direction, int32_t Storey,
                        TList_KeisanWallCompTori& Lines, const TKeisanMain& Root, const TKeisanEnv& Env);
int32_t CountLinesWithWall(const TList_KeisanWallCompTori& Lines, int32_t WallIndex);
double CalcStiffnessCentre(const TList_KeisanWallCompTori& Lines, double Total);
double CalcStiff2ndMoment(const TList_KeisanWallCompTori& Lines, double Centre);

// Coefficient of the floor-area table (m/㎡, before the ground factor) for
// a building of Storeys storeys at its storey Storey; 0 beyond three.
double FloorAreaCoefficient(const TKeisanEnv& Env, const TDataWorkFile& Work, int32_t Storeys, int32_t Storey);
