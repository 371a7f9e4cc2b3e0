#pragma once

// A stored project after its storey heights changed (building information
// confirmed with lock level 1): the heights of the framing around openings,
// the upper stud receivers and the foundation posts follow the new levels,
// the calculation results are dropped, and the project is written back; then
// the project open before is loaded again.

#include <array>
#include <functional>
#include <string>

#include "platform/types.h"

// BL[0..5] are 土台天, 2階梁天 .. 5階梁天, R階梁天; FL[0..4] are 1FL .. 5FL.
// NewInfo, when given, is the building information of the new levels that
// WriteAlongside writes with the change (BUILD.DAT, the settings): every
// file of the change is written, or none; a write that fails or is refused
// is said, naming the level change, and gives false.
struct TBuildInfoRec;
bool ApplyLevelChanges(const std::string& ProjectName, const std::array<Double, 6>& OldBL,
                       const std::array<Double, 6>& NewBL, const std::array<Double, 5>& OldFL,
                       const std::array<Double, 5>& NewFL, const TBuildInfoRec* NewInfo = nullptr,
                       const std::function<void()>& WriteAlongside = {});

// The main window's refresh of the roof shapes and opening lists after the
// open project was loaded again; runs when installed.
void InstallLevelChangeRefresh(std::function<void()> Refresh);

// The corrections on the model in memory (steps of ApplyLevelChanges between
// the load and the save); the level tables must hold the new levels.
void CorrectHeightsForLevelChanges(const std::array<Double, 6>& OldBL, const std::array<Double, 6>& NewBL,
                                   const std::array<Double, 5>& OldFL, const std::array<Double, 5>& NewFL);
