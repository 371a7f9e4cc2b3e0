#pragma once

#include "platform/types.h"

class BuildingModel;

// The outer outlines of one storey's framing, following the centre lines of
// its beams (the sills on storey 1 and below) in mode 2; mode 1 (the columns
// through the storey) joins nothing and gives no ring. With StraightOut set
// the points where an outline runs straight on are left out. The rings go
// to the polygon work store (cleared first), each closed and wound the same
// way; returns their number.
ShortInt BuildMemberRings(BuildingModel& Building, Byte Storey, Byte Mode, Integer StraightOut);
