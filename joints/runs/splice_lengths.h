#pragma once

#include <set>

#include "core/paths/owner_info.h"
#include "platform/types.h"

class BuildingModel;

// Members of the categories whose same-category splice rule is a splice
// code are lengthened (or shortened) at their splice ends by the splice
// length of that code, once: an end already moved off its drawn position
// stays. Categories: the member categories to consider (2 sills, 3
// sleepers, 1 beams, 8 ridges, 9 purlins).
void ApplySpliceLengths(BuildingModel& Building, const TMetalMaker& Maker, const std::set<int>& Categories);

// 1 lengthens, -1 shortens, 0 no splice partner, for the start and the end.
void SpliceDirections(const BuildingModel& Building, Integer Member, int& Start, int& End);
bool IsEndAtDrawnPosition(const BuildingModel& Building, Integer Member, Byte End);
