#pragma once

#include "platform/types.h"

class BuildingModel;

// Floor panels are cut around the columns, walls, roof struts, floor
// openings and earlier panels they meet. When one of those goes, the panels
// around it are marked with the floor mark 2 and recomputed in one pass that
// also removes the panels marked 1. No mark 2 survives that pass.

// Marks with 2 the panels whose height range and box the element meets:
// kind 1 column, 3 wall, 15 roof strut (1-based index); other kinds do nothing.
void FloorCutoutsPass(BuildingModel& Building, Byte Kind, Integer Index);

// Removes the panels marked 1 and recomputes those marked 2, keeping the
// order of the kept panels. Mode 1 skips marking the later panels that
// overlapped a removed one. True when the panel count changed.
bool DeleteMarked_Floors(BuildingModel& Building, Byte Mode);
bool DeleteMarked_FloorsDefault(BuildingModel& Building);

// Removes the floor openings marked 1 with the boards, insulation and
// joists they generated, and recomputes the panels around them.
bool DeleteMarked_FloorOpenings(BuildingModel& Building);

// Lets the lower stud bearers that stand on a panel with the given mark
// (every panel for -1) drop to that panel's bottom.
void LowerStudBearersOffFloorPanels(BuildingModel& Building, Integer MarkValue);

// A recomputed outline holds at most this many points.
constexpr int32_t kFloorOutlinePoints = 60;
