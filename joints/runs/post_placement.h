#pragma once

#include <string>

#include "platform/string_list.h"
#include "platform/types.h"

// After the joint placement, for the maker's scheme 6: locked joints whose
// partner member has gone are released (the user is told how many).
void PostPlacementChecks(TStringList* ErrorLines);
class TNCSet;
// Housing joints of sill and sleeper ends whose cut meets a bolt or pin of
// the hardware on the same receiving member lose their housing (code 0),
// each reported once.
void CheckHousingConflicts(const TNCSet& NC, TStringList* ErrorLines);
// Returns the number of released ends.
int ReleaseOrphanedLocks();
// The text of the notice for Count released ends.
std::string ReleasedLocksText(int Count);
