#pragma once

// The quarter-division balance check (四分割法) of one storey.

#include <cstdint>

#include "geometry/face_list.h"
#include "geometry/number_lists.h"
#include "geometry/point_lists.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;
struct TCalcStoreyRegions;

void CheckQuarterBalance(const BuildingModel& Building, int32_t Storey, TKeisanMain& Root,
                         TList_KeisanWarning& Warnings, const TDataWorkFile& Work, const TKeisanEnv& Env,
                         const TCalcStoreyRegions& Regions);

// Direction 0 (Y: cut by lines of constant X) or 1 (X). The pieces of the
// outline beyond the quarter lines, and the two line coordinates.
void SplitQuarterZones(uint8_t Direction, const TList_Point3D& Outline, TList_Face3D& Minus, TList_Face3D& Plus,
                       double& MinusLine, double& PlusLine);
// Area (internal units squared) of the parts of the faces beyond the line
// on the side (0 minus, 1 plus).
double SideFaceArea(uint8_t Direction, uint8_t Side, const TList_Face3D& Faces, double Line);
// The coefficient (m/㎡, before the ground factor) of a zone of storey K.
double ZoneUnitReqWall(const BuildingModel& Building, int32_t Storey, const TList_Face3D& Zone,
                       const TDataWorkFile& Work, const TKeisanEnv& Env, const TCalcStoreyRegions& Regions);
// The 令46条 wall quantity in the zone (m); Perf the performance
// indication's; Indices the counted walls.
double CollectZoneWalls(const BuildingModel& Building, int32_t Storey, uint8_t Side, uint8_t Direction,
                        const TList_Face3D& Zone, const TKeisanMain& Root, double& Perf, TList_Longint& Indices);
