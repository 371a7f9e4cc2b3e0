#pragma once

// What a box grid did, for the tests: the boxes its last query tested
// against the query box, those read by every query among them.

#include <cstdint>

#include "geometry/box_grid.h"

int32_t BoxesTestedByLastQuery(const TBoxGrid& Grid);
