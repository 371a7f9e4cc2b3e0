#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

// Common part (Op 1), A minus B (Op 2) or union (Op 3) of two closed plan
// rings (NA, NB: the index of the last point, which repeats the first),
// computed by the Clipper library on an integer grid and then put back on
// the exact input points and the exact crossings of their edges.
// Rings receives only the counter-clockwise result rings (holes are left
// out), each closed and without repeated or straight-through points. As
// the face combine gives them, a ring starts where its first piece along
// A's outline (then B's) starts and the rings follow that order; union and
// difference rings that touch at a point are one ring, the common part is
// split there.
// Returns false, leaving Rings empty, where the grid does not fit the input:
// a ring that is not counter-clockwise, or coordinates that are not finite
// or beyond +-2^30. The caller then takes its general path.
bool ClipPlanRings(const TPoint2D* A, int32_t NA, const TPoint2D* B, int32_t NB, uint8_t Op,
                   std::vector<std::vector<TPoint2D>>& Rings);
