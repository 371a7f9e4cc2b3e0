#pragma once

// What every input phase of a calculation run reads: the building it
// calculates, the result root and warning list it fills, the project and
// calculation settings, and the run's member list (element addresses in
// index form).

#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/results/basics/keisan_warning_codes.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;
class TDataWorkFile;
class TKeisanEnv;

struct TCalcRun {
    const BuildingModel& Building;
    TKeisanMain& Root;
    TList_KeisanWarning& Warnings;
    const TDataWorkFile& Work;
    const TKeisanEnv& Env;
    const std::vector<Integer>& Members;
    // The members by plan box while the model stays as it is; none: every
    // member is read.
    const class TCalcMemberIndex* MemberIndex = nullptr;
    // The openings, braces and rooms of each wall, likewise; none: every
    // record is read.
    const class TCalcWallParts* WallParts = nullptr;

    uint8_t Route() const;  // "計算ルート"
    int32_t StoreyCount() const;
    void Warn(TCalcWarning W, int32_t ElementId, uint8_t Storey, uint8_t Highlight = 0,
              std::string_view Prefix = {}) const;
};

// Level data of the building (internal units).
Double CalcLevelHeight(const BuildingModel& Building, int Level);
Double CalcFloorLevel(const BuildingModel& Building, int Level);
// The height of the storey standing on a level: the next beam-top level
// above it; 0 above level 5.
Double CalcStoreyHeight(const BuildingModel& Building, int Level);
// The building's ceiling height of a storey (levels 1..5, else 0).
Double CalcCeilingHeight(const BuildingModel& Building, int Level);
