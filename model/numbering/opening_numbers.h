#pragma once

#include "platform/types.h"

class BuildingModel;

// Rebuilds the building's opening number list (its OpeningNumbers):
// one entry per opening record, numbered from 1 in one sequence floor by
// floor, lower floors first and table order within a floor.
void RenumberOpenings(BuildingModel& Building);

// The number of the opening at a 1-based record index; 0 when the list does
// not hold it.
Integer OpeningNumberOf(const BuildingModel& Building, Integer RecordIndex);
