/*
 * Plane helpers for placing members: directions in tenths of a degree, moves into and out of a
 * turned frame, and an overlap test for height ranges.
 */
#include "model/generation/placement_geometry.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"

Double PlacementDirection10(const TPoint2D& A, const TPoint2D& B) {
    return static_cast<Double>(RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y)));
}

bool AngleMultipleOf(Double A, Double B, Double Step) {
    return IsZeroEps(FloatModTol(std::fabs(A - B), Step, 1e-7L));
}

TPoint2D ToLocalFrame(const TPoint2D& P, const TPoint2D& Origin, Double Angle) {
    return Pt_Rotate({P.X - Origin.X, P.Y - Origin.Y}, -Angle);
}

TPoint2D FromLocalFrame(const TPoint2D& P, const TPoint2D& Origin, Double Angle) {
    TPoint2D r = Pt_Rotate(P, Angle);
    return {r.X + Origin.X, r.Y + Origin.Y};
}

bool HeightRangesOverlap(Double Lo1, Double Hi1, Double Lo2, Double Hi2) {
    if (Lo1 < Hi2 && Lo2 < Hi1) return true;
    // A flat range can fail the strict test at a boundary, so closed bounds apply: 5..5 meets
    // 5..9, while 0..5 does not.
    if (Lo1 == Hi1) return Lo2 <= Lo1 && Lo1 <= Hi2;
    if (Lo2 == Hi2) return Lo1 <= Lo2 && Lo2 <= Hi1;
    return false;
}
