#pragma once

#include "platform/types.h"

class BuildingModel;

// Clearing the selection of the tables that marked_deletes.h does not cover,
// and marking the dependants of one element. Tables with a mark byte clear
// that byte; the others clear bit value 2 of the flags word and leave every
// other bit alone.

void ClearSelect_Rooms(BuildingModel& Building);
void ClearSelect_GridLines(BuildingModel& Building);  // both axis position tables and the axis lines
void ClearSelect_Walls(BuildingModel& Building);
void ClearSelect_NukiInfo(BuildingModel& Building);
void ClearSelect_Nuki(BuildingModel& Building);
void ClearSelect_StripFoundations(BuildingModel& Building);
void ClearSelect_MatFoundations(BuildingModel& Building);
void ClearSelect_FoundationBlocks(BuildingModel& Building);
void ClearSelect_Dampers(BuildingModel& Building);
void ClearSelect_FoundationPosts(BuildingModel& Building);
void ClearSelect_GroundBeams(BuildingModel& Building);
void ClearSelect_Floors(BuildingModel& Building);         // also the regeneration marks 2 and 3
void ClearSelect_FloorsForward(BuildingModel& Building);  // same as ClearSelect_Floors
void ClearSelect_FloorOpenings(BuildingModel& Building);
void ClearSelect_FloorSpacers(BuildingModel& Building);
void ClearSelect_Planes(BuildingModel& Building);
void ClearSelect_Annotations(BuildingModel& Building);  // selection bit and delete byte
void ClearSelect_KerabaRegions(BuildingModel& Building);
void ClearSelect_DummyMembers(BuildingModel& Building);
void ClearSelect_WallGrooves(BuildingModel& Building);
void ClearSelect_Canopies(BuildingModel& Building);
void ClearSelect_OpeningFrames(BuildingModel& Building);
void ClearSelect_TempGrid(BuildingModel& Building);

// Mark the hold-downs naming the member: mode 1 by either column reference,
// any other mode by the host reference.
void MarkHoldDownsOf(BuildingModel& Building, Byte Mode, Integer OfsID);
// Mark the through-braces owned by one through-brace information record.
void MarkNukiOfInfo(BuildingModel& Building, Integer InfoID);
// Mark framing of one kind by wall; kinds 1 to 3 by opening when OpeningID > 0.
void MarkWallFramingByKind(BuildingModel& Building, Integer WallID, Integer OpeningID, Byte Kind, bool ClearFirst);
// Set the mark byte of the sill, beam or column the OfsID resolves to.
void MarkFrameMember(BuildingModel& Building, Integer OfsID);
