#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

// Small frame helpers shared by the member placements.

// Tenths of a degree (rounded half up) of the direction from A to B.
Double PlacementDirection10(const TPoint2D& A, const TPoint2D& B);

// |A - B| in tenths of a degree is a multiple of Step (900 or 1800).
bool AngleMultipleOf(Double A, Double B, Double Step);

// P in the frame with its origin at Origin and its x axis at Angle (radians).
TPoint2D ToLocalFrame(const TPoint2D& P, const TPoint2D& Origin, Double Angle);
TPoint2D FromLocalFrame(const TPoint2D& P, const TPoint2D& Origin, Double Angle);

// Height ranges touching in an open overlap, or a range of zero length lying
// within the other one (tolerance 0).
bool HeightRangesOverlap(Double Lo1, Double Hi1, Double Lo2, Double Hi2);
