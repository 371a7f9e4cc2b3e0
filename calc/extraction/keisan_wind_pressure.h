#pragma once

// The wind-pressure figures of a run: mean height, gust and height
// factors, velocity pressure, wall and roof coefficients and the per-face,
// per-storey wind bands.

#include <cstdint>

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;

void CalcWindPressure(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                      const TDataWorkFile& Work, const TKeisanEnv& Env);
// Whether the top storey's band of a face (0..3) reaches the maximum height:
// the eave line of the level nearest the windward side is of kind 1 or 3.
bool TopIsFullHeight(const BuildingModel& Building, int32_t Level, int32_t Face);
