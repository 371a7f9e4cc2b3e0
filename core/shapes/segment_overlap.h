#pragma once

#include "geometry/vector_math.h"

// The union of two collinear plan segments (internal units): when B lies on
// A's line within 10 and reaches A within Tol, C1-C2 becomes A extended by
// the ends of B that lie beyond A's ends, in A's direction. False, C1 and C2
// untouched, when B is off A's line or too far along it.
bool Seg_OverlapPart(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Tol,
                     TPoint2D& C1, TPoint2D& C2);
