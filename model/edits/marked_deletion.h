#pragma once

#include "platform/types.h"

class BuildingModel;

// Deleting the marked records of the tables that marked_deletes.h does not
// cover. Each keeps the order of the kept records, shrinks the table to the
// kept count when something went and answers true when the table changed.
// Mark byte tables delete exactly the records whose byte is 1 (2 and 3 are
// other states); flag tables those with bit value 2 set.

bool DeleteMarked_Dampers();
bool DeleteMarked_StripFoundations();
bool DeleteMarked_MatFoundations();
bool DeleteMarked_FoundationBlocks();
bool DeleteMarked_FoundationPosts();
bool DeleteMarked_GroundBeams();
bool DeleteMarked_FloorSpacers();
bool DeleteMarked_Planes(BuildingModel& Building);
bool DeleteMarked_Annotations();  // by the delete byte, not the selection bit
bool DeleteMarked_KerabaRegions();
bool DeleteMarked_DummyMembers();
bool DeleteMarked_WallGrooves();
bool DeleteMarked_Canopies();
bool DeleteMarked_TempGrid();
bool DeleteMarked_Nuki();
// Also deletes the through-braces of every dropped information record.
bool DeleteMarked_NukiInfo();

// Remove the hold-down at a 1-based index (count is the caller's kept count);
// with Shrink the table is resized at once. An index outside the table is a
// range error.
void DeleteHoldDownAt(Integer Count, Integer Index, bool Shrink);
// Remove the hold-downs naming the member: mode 1 by either column
// reference, any other mode by the host reference.
bool DeleteHoldDownsOf(Byte Mode, Integer OfsID);
