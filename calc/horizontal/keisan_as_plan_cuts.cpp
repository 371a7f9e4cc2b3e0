/*
 * Cuts plan polygons and segments by lines and strips and measures what is left. The ring cutters
 * share one half-plane pass, ClipHalf: a side of a line takes one pass and a strip takes two, and
 * the resulting ring can go on to CutRingArea or LineLengthInRing. Segments and load points are
 * measured directly, without building a ring. No state is kept between calls, and lengths come out
 * in the caller's units.
 */
#include "calc/horizontal/keisan_as_plan_cuts.h"

#include <algorithm>
#include <cmath>

namespace {

double Coord(const TPoint2D& P, int Axis) { return Axis == 0 ? P.X : P.Y; }

// One pass of polygon clipping against the half plane Inside(p) >= 0; the
// area of the result is that of the common part even for a concave ring.
template <class F>
TCutRing ClipHalf(const TCutRing& Ring, F&& Value) {
    TCutRing out;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D& a = Ring[i];
        const TPoint2D& b = Ring[(i + 1) % n];
        const double va = Value(a), vb = Value(b);
        if (va >= 0) out.push_back(a);
        // The signs differ here, so va - vb cannot be 0. With va = 3 and vb = -1, t is 0.75 and
        // the new point lies three quarters of the way from a to b.
        if ((va >= 0) != (vb >= 0)) {
            const double t = va / (va - vb);
            out.push_back({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
        }
    }
    return out;
}

}  // namespace

TCutRing CutRing(const TList_Point3D& Outline) {
    TCutRing r;
    for (int32_t i = 0; i < Outline.Count(); ++i) r.push_back({Outline.Items()[i].X, Outline.Items()[i].Y});
    return r;
}

TCutRing FaceCutRing(const TList_Point3D& Face, int AlongAxis) {
    TCutRing r;
    for (int32_t i = 0; i < Face.Count(); ++i) {
        const TPoint3D& p = Face.Items()[i];
        if (AlongAxis < 0) r.push_back({p.X, p.Y});
        else r.push_back({AlongAxis == 0 ? p.X : p.Y, p.Z});
    }
    return r;
}

int LineSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double c = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

TCutRing ClipToLineSide(const TCutRing& Ring, const TPoint2D& A, const TPoint2D& B, int Side) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, len = std::hypot(dx, dy);
    // Two equal points give no direction, so the result is empty rather than the whole ring.
    if (len <= 0) return {};
    return ClipHalf(Ring, [&](const TPoint2D& P) { return Side * (dx * (P.Y - A.Y) - dy * (P.X - A.X)) / len; });
}

TCutRing ClipToBand(const TCutRing& Ring, int Axis, double Lo, double Hi) {
    const TCutRing low = ClipHalf(Ring, [&](const TPoint2D& P) { return Coord(P, Axis) - Lo; });
    return ClipHalf(low, [&](const TPoint2D& P) { return Hi - Coord(P, Axis); });
}

double CutRingArea(const TCutRing& Ring) {
    double s = 0;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D& a = Ring[i];
        const TPoint2D& b = Ring[(i + 1) % n];
        // A closing copy of the first point adds a zero term, and the doubled edges a clip can
        // leave in a concave ring cancel out.
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2;
}

double LineLengthInRing(const TCutRing& Ring, int Axis, double At) {
    // Crossings of the line with the edges, half-open so a vertex counts once.
    std::vector<double> xs;
    const int other = Axis == 0 ? 1 : 0;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D& a = Ring[i];
        const TPoint2D& b = Ring[(i + 1) % n];
        const double ca = Coord(a, Axis), cb = Coord(b, Axis);
        // Skips edges lying on the line. A ring's low edge counts and its high edge does not: for
        // a square from 0 to 10, At = 0 gives 10 and At = 10 gives 0.
        if ((ca <= At) == (cb <= At)) continue;
        const double t = (At - ca) / (cb - ca);
        xs.push_back(Coord(a, other) + (Coord(b, other) - Coord(a, other)) * t);
    }
    std::sort(xs.begin(), xs.end());
    double len = 0;
    for (size_t i = 0; i + 1 < xs.size(); i += 2) len += xs[i + 1] - xs[i];
    return len;
}

double SegmentLengthInBand(const TPoint2D& A, const TPoint2D& B, int Axis, double Lo, double Hi) {
    const double ca = Coord(A, Axis), cb = Coord(B, Axis), full = std::hypot(B.X - A.X, B.Y - A.Y);
    // Parallel to the strip: all or nothing, limits included. This also keeps the divisions below
    // from dividing by zero.
    if (ca == cb) return ca >= Lo && ca <= Hi ? full : 0;
    // Limits as fractions of A-B: a segment from 0 to 10 and a band from 2 to 5 give 0.2 and 0.5,
    // so 3 of its 10 count.
    double t0 = (Lo - ca) / (cb - ca), t1 = (Hi - ca) / (cb - ca);
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0), t1 = std::min(t1, 1.0);
    return t1 > t0 ? (t1 - t0) * full : 0;
}

int32_t AdjustmentLine(const std::vector<double>& Lines, const TPoint2D& P, int Axis, double Reach) {
    const double c = Coord(P, Axis);
    // 1e-4 as the other comparisons of the phases: a reach of 0 keeps "on it".
    double best = std::max(Reach, 0.0) + 1e-4;
    int32_t at = -1;
    for (size_t i = 0; i < Lines.size(); ++i) {
        const double d = std::fabs(c - Lines[i]);
        // The first hit may lie exactly at the limit; after that only a strictly nearer line wins,
        // so of two equally near lines the earlier stays.
        if (d <= best && (at < 0 || d < best)) at = static_cast<int32_t>(i), best = d;
    }
    return at;
}

int32_t AdjustmentLine(const std::vector<double>& Lines, const TPoint2D& P1, const TPoint2D& P2, int Axis,
                       double Reach) {
    const int32_t a = AdjustmentLine(Lines, P1, Axis, Reach);
    if (a < 0 || AdjustmentLine(Lines, P2, Axis, Reach) != a) return -1;
    const double across = std::fabs(Coord(P2, Axis) - Coord(P1, Axis));
    const double along = std::fabs(Coord(P2, 1 - Axis) - Coord(P1, 1 - Axis));
    return along > across || across <= 1e-4 ? a : -1;
}

double SegmentLengthOnSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P1, const TPoint2D& P2, int Side) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    if (!(len > 0) || Side == 0) return 0;
    const auto toward = [&](const TPoint2D& P) {
        return Side * ((B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X)) / len;
    };
    const double d1 = toward(P1), d2 = toward(P2), full = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    if (d1 <= 0 && d2 <= 0) return 0;
    if (d1 > 0 && d2 > 0) return full;
    // One end is on the side and the other is not. With distances 3 and -1 and a length of 8, 3/4
    // of it, 6, counts.
    return full * std::max(d1, d2) / (std::fabs(d1) + std::fabs(d2));
}
