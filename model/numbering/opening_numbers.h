#pragma once

#include "platform/types.h"

// Rebuilds the program-wide opening number list (Model().OpeningNumbers):
// one entry per opening record, numbered from 1 in one sequence floor by
// floor, lower floors first and table order within a floor.
void RenumberOpenings();

// The number of the opening at a 1-based record index; 0 when the list does
// not hold it.
Integer OpeningNumberOf(Integer RecordIndex);
