#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

// The columns, roof struts and studs that carry or stand on a horizontal
// member whose height, depth or place changed follow it: columns and struts
// are marked and refitted, studs on it move with it, studs under it end at
// its new underside. Tops are above the level's base; the band is the
// member's outline at NewWidth with the two end cut angles.
void UpdatePostsUnderMember(Byte Level, const TPoint2D& Start, const TPoint2D& End, Double Width, Double NewDepth,
                            Double NewTop, Double OldDepth, Double OldTop, Double CutAngle1, Double CutAngle2);
