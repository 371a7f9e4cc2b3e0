#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/vector_math.h"
#include "platform/types.h"

// Grid-address names (番付): the X and Y names of a position from the grid
// axes it lies on or between. The settings files ("BanzukeFile.ini" of the
// master folder, "DataWork.ini" of the open project) are read at every call.

// True when both names are non-empty. Names are cut to their capacities
// (bytes, on a character boundary).
bool GridAddressName(const TPoint2D& Point, Byte& XIndex, Byte& YIndex, std::string& XName, size_t XCapacity,
                     std::string& YName, size_t YCapacity);

// X and Y name of the first point, Sep, X and Y name of the second point.
void GridAddressOfSegment(const TPoint2D& First, const TPoint2D& Second, std::string_view Sep, std::string& Name,
                          size_t Capacity);
