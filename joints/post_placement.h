#pragma once

#include "platform/string_list.h"
#include "platform/types.h"

// After the joint placement, for the maker's scheme 6: locked joints whose
// partner member has gone are released (the user is told how many).
void PostPlacementChecks(TStringList* ErrorLines);
// Returns the number of released ends.
int ReleaseOrphanedLocks();
// The text of the notice for Count released ends.
std::string ReleasedLocksText(int Count);
