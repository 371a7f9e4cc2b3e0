#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

// Joists laid along StartPt-EndPt on floor level Floor: cut at the columns
// and member-line entries of their height band, set back Clr from what they
// abut, never side by side with one of the first ExistingCount joists.
void PlaceJoistLine(Integer ExistingCount, Byte Floor, const TPoint2D& StartPt, const TPoint2D& EndPt,
                    Integer Material, Integer WCode, Integer HCode, Double W, Double H, Double Z, Double Clr,
                    Byte Kind);
