#pragma once

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The building information (BUILD.DAT) and the levels derived from it.
// Heights of records are a level (0..6) and an offset above it; the absolute
// beam-top level of level i is Model().LevelHeight(i) (gBeamTopLevel).

// Arrays are indexed as the building information numbers them: FL[1..5],
// BL[1..6], CL[1..5]; element 0 is not used and stays 0.
struct TBuildInfoRec {
    Double Module = 0;       // planning module, internal units
    Byte FloorCount = 0;     // storeys, 1..5
    std::array<Double, 6> FL{};  // FL[1] first floor above GL, FL[i] rise from floor i-1 to floor i
    std::array<Double, 7> BL{};  // BL[1] GL to sill top, BL[i] rise to the next beam top
    std::array<Double, 6> CL{};  // ceiling height of storey i
    Byte LayoutCorner = 0;   // 0 lower left, 1 lower right, 2 upper left, 3 upper right

    bool operator==(const TBuildInfoRec&) const = default;
};

constexpr int cMaxFloorCount = 5;

// The building information and floor levels of the open document, for the
// callers above the editor; a layer handed a building reads that building's
// Info and FloorLevels.
TBuildInfoRec& OpenBuildInfo();
std::array<Double, 7>& OpenFloorLevels();

// Derive the beam-top levels and floor levels of a building from its
// information, and take its module as the building's planning module.
void DeriveBuildingLevels(BuildingModel& Building);

// Absolute bottom and top of a range stored against a level. With the
// floor-level flag, levels 1..5 whose FL is not 0 count from the floor level;
// height mode 1 means H is the bottom of the range (開口下部), any other mode
// its top (開口上部); the range is as tall as the larger of X1 and X2.
// ERangeError above level 6.
void LevelHeightRange(const BuildingModel& Building, Byte Level, bool FloorLevel, Byte HeightMode, Double H,
                      Double X1, Double X2, Double& Bottom, Double& Top);
// The stored height of an absolute top Z (the inverse of LevelHeightRange).
void LevelRelativeHeight(const BuildingModel& Building, Byte Level, bool FloorLevel, Byte HeightMode, Double Z,
                         Double X1, Double X2, Double& Stored);
// The bottom of a range above its base by the same rule, for callers that
// keep levels of their own.
Double RangeBottomAboveBase(Byte HeightMode, Double H, Double X1, Double X2);

struct TOpeningRec;
// An opening's absolute bottom and top: its Z is the bottom when HeightRef is
// 1 and the top otherwise; every reader of the stored heights goes here.
void OpeningHeightRange(const BuildingModel& Building, const TOpeningRec& Opening, Double& Bottom, Double& Top);
