#pragma once

#include "platform/types.h"

class BuildingModel;

// Deleting the marked records of the tables that marked_deletes.h does not
// cover. Each keeps the order of the kept records, shrinks the table to the
// kept count when something went and answers true when the table changed.
// Mark byte tables delete exactly the records whose byte is 1 (2 and 3 are
// other states); flag tables those with bit value 2 set.

// Clears the selection marks of every table and list of the model, the
// joint, bolt, brace, strip-plate, soffit and dimension-line records among
// them: what a command left marked (a pick it was cancelled on) is no pick
// of the next one.
void ClearEverySelectionMark(BuildingModel& Building);

bool DeleteMarked_Dampers(BuildingModel& Building);
bool DeleteMarked_StripFoundations(BuildingModel& Building);
bool DeleteMarked_MatFoundations(BuildingModel& Building);
bool DeleteMarked_FoundationBlocks(BuildingModel& Building);
bool DeleteMarked_FoundationPosts(BuildingModel& Building);
bool DeleteMarked_GroundBeams(BuildingModel& Building);
bool DeleteMarked_FloorSpacers(BuildingModel& Building);
bool DeleteMarked_Planes(BuildingModel& Building);
bool DeleteMarked_Annotations(BuildingModel& Building);  // by the delete byte, not the selection bit
bool DeleteMarked_KerabaRegions(BuildingModel& Building);
bool DeleteMarked_DummyMembers(BuildingModel& Building);
bool DeleteMarked_WallGrooves(BuildingModel& Building);
bool DeleteMarked_Canopies(BuildingModel& Building);
bool DeleteMarked_TempGrid(BuildingModel& Building);
bool DeleteMarked_Nuki(BuildingModel& Building);
// Also deletes the through-braces of every dropped information record.
bool DeleteMarked_NukiInfo(BuildingModel& Building);

// Remove the hold-down at a 1-based index (count is the caller's kept count);
// with Shrink the table is resized at once. An index outside the table is a
// range error.
void DeleteHoldDownAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink);
// Remove the hold-downs naming the member: mode 1 by either column
// reference, any other mode by the host reference.
bool DeleteHoldDownsOf(BuildingModel& Building, Byte Mode, Integer OfsID);
