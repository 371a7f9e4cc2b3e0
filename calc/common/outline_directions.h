#pragma once

#include <cmath>

#include "geometry/near_reaches.h"
#include "geometry/vector_math.h"

// An outline's edge A-B runs in the direction Angle (radians) while it goes
// that way and its far end lies across the direction by no more than half
// the module member: an outline's corner a hair off, or a wing turned a
// hair, leaves its eave an eave. Outlines no longer know their members'
// widths, so the module member's stands for them. Plan units (0.01 mm).
inline bool OutlineEdgeRunsInDirection(const TPoint2D& A, const TPoint2D& B, double Angle) {
    const double ux = std::cos(Angle), uy = std::sin(Angle);
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double along = dx * ux + dy * uy, across = std::fabs(dy * ux - dx * uy);
    return along > across && across <= kModuleMemberHalfWidth;
}
