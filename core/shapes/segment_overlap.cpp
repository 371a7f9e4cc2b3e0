/*
 * Joins two plan segments on a common line by measuring B's ends along A's direction and
 * stretching A where they pass its ends.
 */
#include "core/shapes/segment_overlap.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/point_helpers.h"

bool Seg_OverlapPart(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, double Tol,
                     TPoint2D& C1, TPoint2D& C2) {
    if (!Seg_Relation(A1, A2, B1, B2, 10, Tol, 0)) return false;
    const double dx = A2.X - A1.X, dy = A2.Y - A1.Y, len = std::hypot(dx, dy);
    // A point has no direction to divide by, so B itself is the union.
    if (len <= 0) {
        C1 = B1;
        C2 = B2;
        return true;
    }
    const double ux = dx / len, uy = dy / len;
    auto along = [&](const TPoint2D& p) { return (p.X - A1.X) * ux + (p.Y - A1.Y) * uy; };
    // With A from 0 to 100 and B from 80 to 150 along it, lo is 0 and hi is 150: C1 stays A1 and
    // C2 moves out. The order of B's ends does not matter.
    const double lo = std::min({0.0, along(B1), along(B2)}), hi = std::max({len, along(B1), along(B2)});
    // Ends of A that B does not pass stay exact.
    C1 = lo < 0 ? TPoint2D{A1.X + lo * ux, A1.Y + lo * uy} : A1;
    C2 = hi > len ? TPoint2D{A1.X + hi * ux, A1.Y + hi * uy} : A2;
    return true;
}
