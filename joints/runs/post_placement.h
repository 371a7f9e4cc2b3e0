#pragma once

#include <string>

#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// After the joint placement, for the maker's scheme 6: locked joints whose
// partner member has gone are released (the user is told how many).
void PostPlacementChecks(BuildingModel& Building, TStringList* ErrorLines);
class TNCSet;
// Housing joints of sill and sleeper ends whose cut meets a bolt or pin of
// the hardware on the same receiving member lose their housing (code 0),
// each reported once.
void CheckHousingConflicts(BuildingModel& Building, const TNCSet& NC, TStringList* ErrorLines);
// Returns the number of released ends.
int ReleaseOrphanedLocks(BuildingModel& Building);
// The text of the notice for Count released ends.
std::string ReleasedLocksText(int Count);
