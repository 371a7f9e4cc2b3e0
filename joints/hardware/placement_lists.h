#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

// Model-wide facts the hardware placement needs that no one member record
// holds, built once per run.

// OfsIDs of the beams that carry something: a column standing on them, or
// the end of another beam, ridge or purlin with no column under it. In beam
// order.
std::vector<Integer> BuildCarryingBeamList();
// No column's footprint holds Point strictly inside with its top within 10
// of Level.
bool NoColumnCarriesAt(const TPoint2D& Point, double Level);
// OfsIDs of the columns whose opposite faces (0 and 2, or 1 and 3) meet
// walls whose first sizes differ by 5 or more. In column order.
std::vector<Integer> BuildWallChangeColumnList();

bool ListHolds(const std::vector<Integer>* List, Integer Id);

// A beam, ridge or purlin holds Position in its outline with its underside
// within 1 mm of Top.
bool IsColumnTopUnderBeam(const TPoint2D& Position, double Top);
