/*
 * Measures B in the plan frame of A, as distance from its line and position along it, so that each
 * relation becomes a comparison of the interval lo to hi with 0 to len.
 */
#include "geometry/segment_relation.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"

bool Seg_RelationPlan(const TLine3D& A, const TLine3D& B, int Relation, double LineTol, double Gap) {
    const double dx = A.P2.X - A.P1.X, dy = A.P2.Y - A.P1.Y, len = std::hypot(dx, dy);
    if (IsZeroEps(len)) return false;
    auto side = [&](const TPoint3D& P) { return (dx * (P.Y - A.P1.Y) - dy * (P.X - A.P1.X)) / len; };
    auto along = [&](const TPoint3D& P) { return (dx * (P.X - A.P1.X) + dy * (P.Y - A.P1.Y)) / len; };
    if (!LessEqEps(std::fabs(side(B.P1)), LineTol, 1e-9) || !LessEqEps(std::fabs(side(B.P2)), LineTol, 1e-9))
        return false;
    const double t1 = along(B.P1), t2 = along(B.P2), lo = std::min(t1, t2), hi = std::max(t1, t2);
    switch (Relation) {
        case 0: return LessEqEps(-Gap, hi, 1e-9) && LessEqEps(lo, len + Gap, 1e-9);
        case 1: return LessEqEps(-Gap, lo, 1e-9) && LessEqEps(hi, len + Gap, 1e-9);
        // B from 8 to 15 along an A of length 10 overlaps by 10 - 8 = 2, which must exceed Gap.
        case 4: return std::min(hi, len) - std::max(lo, 0.0) > Gap;
        default: return false;
    }
}
