#pragma once

#include <array>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"

// Position tests shared by the member edit repairs (internal units).

// Position of P against the directed line A->B: signed distance D (left
// positive), A = minus the distance along, R = that distance minus the
// length. False for a line of no length; the outputs are then 0.
struct TEditRelPos {
    double D = 0, A = 0, R = 0;
};
inline bool EditRelPos(const TPoint2D& p, const TPoint2D& a, const TPoint2D& b, TEditRelPos& out) {
    out = {};
    return Pt_LineRelPos(a.X, a.Y, b.X, b.Y, p.X, p.Y, out.D, out.A, out.R);
}
// The foot lies strictly between the ends (not within 1e-4 of either).
inline bool EditStrictlyWithin(const TEditRelPos& r) { return LessEps(r.A, 0, 1e-4) && LessEps(r.R, 0, 1e-4); }
// The foot lies within the span, ends included.
inline bool EditWithinInclusive(const TEditRelPos& r) { return LessEqEps(r.A, 0, 1e-4) && LessEqEps(r.R, 0, 1e-4); }

// The square-ended outline of a line member: 0 start + w, 1 end + w, 2 end - w,
// 3 start - w, 4 = 0, w of length width / 2 to the right of start -> end.
// A member of no length gives its start point five times.
inline std::array<TPoint2D, 5> EditMemberOutline(const TPoint2D& p1, const TPoint2D& p2, double width) {
    double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    double l = std::sqrt(dx * dx + dy * dy);
    TPoint2D w{0, 0};
    if (l > 0) w = {dy / l * width / 2, -dx / l * width / 2};
    std::array<TPoint2D, 5> o;
    o[0] = {p1.X + w.X, p1.Y + w.Y};
    o[1] = {p2.X + w.X, p2.Y + w.Y};
    o[2] = {p2.X - w.X, p2.Y - w.Y};
    o[3] = {p1.X - w.X, p1.Y - w.Y};
    o[4] = o[0];
    return o;
}
