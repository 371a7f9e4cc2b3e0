#pragma once

#include <span>
#include <string>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Appends a floor opening and cuts it out of the floor panels of its level
// and level kind whose thickness holds its height. Outline holds the points
// 0..LastIndex of the opening's closed outline (at most 11). Negative sizes
// move the corner. An opening equal to one already there is ignored.
void PlaceFloorOpening(BuildingModel& Building, const TPoint2D& Corner, Byte Floor, Byte LevelKind,
                       std::span<const TPoint2D> Outline, Integer LastIndex, const std::string& Code, Double Z,
                       Double Depth, Double Width);
