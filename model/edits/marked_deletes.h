#pragma once

#include <cstdint>

#include "platform/types.h"

class BuildingModel;

// Clearing the selection of element families and deleting marked records,
// or one record with everything that refers to it.

void ClearSelect_Columns(BuildingModel& Building);
void ClearSelect_Beams(BuildingModel& Building);
void ClearSelect_Sills(BuildingModel& Building);
void ClearSelect_Sleepers(BuildingModel& Building);
void ClearSelect_Joists(BuildingModel& Building);
void ClearSelect_JoistLedgers(BuildingModel& Building);
void ClearSelect_HoldDowns(BuildingModel& Building);
void ClearSelect_Openings(BuildingModel& Building);
void ClearSelect_WallFraming(BuildingModel& Building);

// Remove the marked records (mark byte 1, or bit value 2 of the flags word
// where the family has no mark byte), keeping the order of the others; true
// when the table shrank. Sills, sleepers and beams go with their references
// (the single-record deletions of member_deletion.h).
bool DeleteMarked_HoldDowns(BuildingModel& Building);
bool DeleteMarked_Beams(BuildingModel& Building);
bool DeleteMarked_Sills(BuildingModel& Building);
bool DeleteMarked_Sleepers(BuildingModel& Building);
bool DeleteMarked_WallFraming(BuildingModel& Building);

// Delete the record at a 1-based index with its joints, bolts, member-end
// bolt records, strip plates, anchor bolts (sills), lower-height item, load
// adjustments, load flows and memo. Count is the caller's table count; an
// index outside the table is a range error.
void DeleteSillWithRefs(BuildingModel& Building, Integer count, Integer index, Byte flag);
void DeleteSleeperWithRefs(BuildingModel& Building, Integer count, Integer index, Byte flag);
void DeleteBeamWithRefs(BuildingModel& Building, Integer count, Integer index, Byte flag);
