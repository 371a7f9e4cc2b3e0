#pragma once

#include <cstdint>

#include "platform/types.h"

// Clearing the selection of element families and deleting marked records,
// or one record with everything that refers to it.

void ClearSelect_Columns();
void ClearSelect_Beams();
void ClearSelect_Sills();
void ClearSelect_Sleepers();
void ClearSelect_Joists();
void ClearSelect_JoistLedgers();
void ClearSelect_HoldDowns();
void ClearSelect_Openings();
void ClearSelect_WallFraming();

// Remove the marked records (mark byte 1, or bit value 2 of the flags word
// where the family has no mark byte), keeping the order of the others; true
// when the table shrank. Sills, sleepers and beams go with their references
// (the single-record deletions of member_deletion.h).
bool DeleteMarked_HoldDowns();
bool DeleteMarked_Beams();
bool DeleteMarked_Sills();
bool DeleteMarked_Sleepers();
bool DeleteMarked_WallFraming();

// Delete the record at a 1-based index with its joints, bolts, member-end
// bolt records, strip plates, anchor bolts (sills), lower-height item, load
// adjustments, load flows and memo. Count is the caller's table count; an
// index outside the table is a range error.
void DeleteSillWithRefs(Integer count, Integer index, Byte flag);
void DeleteSleeperWithRefs(Integer count, Integer index, Byte flag);
void DeleteBeamWithRefs(Integer count, Integer index, Byte flag);
