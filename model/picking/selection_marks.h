#pragma once

#include "platform/types.h"

// Clearing the selection of the tables that marked_deletes.h does not cover,
// and marking the dependants of one element. Tables with a mark byte clear
// that byte; the others clear bit value 2 of the flags word and leave every
// other bit alone.

void ClearSelect_Rooms();
void ClearSelect_GridLines();  // both axis position tables and the axis lines
void ClearSelect_Walls();
void ClearSelect_NukiInfo();
void ClearSelect_Nuki();
void ClearSelect_StripFoundations();
void ClearSelect_MatFoundations();
void ClearSelect_FoundationBlocks();
void ClearSelect_Dampers();
void ClearSelect_FoundationPosts();
void ClearSelect_GroundBeams();
void ClearSelect_Floors();         // also the regeneration marks 2 and 3
void ClearSelect_FloorsForward();  // same as ClearSelect_Floors
void ClearSelect_FloorOpenings();
void ClearSelect_FloorSpacers();
void ClearSelect_Planes();
void ClearSelect_Annotations();  // selection bit and delete byte
void ClearSelect_KerabaRegions();
void ClearSelect_DummyMembers();
void ClearSelect_WallGrooves();
void ClearSelect_Canopies();
void ClearSelect_OpeningFrames();
void ClearSelect_TempGrid();

// Mark the hold-downs naming the member: mode 1 by either column reference,
// any other mode by the host reference.
void MarkHoldDownsOf(Byte Mode, Integer OfsID);
// Mark the through-braces owned by one through-brace information record.
void MarkNukiOfInfo(Integer InfoID);
// Mark framing of one kind by wall; kinds 1 to 3 by opening when OpeningID > 0.
void MarkWallFramingByKind(Integer WallID, Integer OpeningID, Byte Kind, bool ClearFirst);
// Set the mark byte of the sill, beam or column the OfsID resolves to.
void MarkFrameMember(Integer OfsID);
