#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class TList_HojoData;

// The plan annotation item of kind Kind (0 line, 1 rectangle, 2 circle, 3
// polyline) on Storey, shown in drawing pattern Pattern, whose outline lies
// nearest P and within Dist; -1 when none. Ties keep the earlier item.
int32_t FindNearestHojoData(const TList_HojoData& List, const TPoint2D& P, Byte Storey, Byte Pattern, Byte Kind,
                            double Dist);
