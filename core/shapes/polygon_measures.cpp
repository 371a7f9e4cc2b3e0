/*
 * Measures plan polygons and produces the line work that fills or marks them: areas, centroids,
 * winding, overlap, label positions, hatch strokes and small symbols. The functions hold no state
 * between calls; results go back by value or into buffers and lists that the caller supplies. Ring
 * conventions differ from function to function: some counts include the repeated closing point,
 * some cover distinct points and wrap by modulo, and some count edges and read one point past that
 * count. Label placement builds on the line crossing routine, which in turn rests on Seg_Cross.
 * Hatching first lays strokes over a bounding region and then cuts them to faces or to a circle.
 */
#include "core/shapes/polygon_measures.h"

#include <cmath>
#include <algorithm>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

// Rounds halves away from zero by shifting half a unit outward before truncating. For example
// -1.23456 becomes -12345.6, then -12346.1, is cut to -12346 and returns -1.2346.
double RoundTo4Dec(double X) {
    Extended v = static_cast<Extended>(X) * 10000;
    return static_cast<double>(std::trunc(X >= 0 ? v + 0.5L : v - 0.5L) / 10000);
}

// Sums the cross products of N-1 edges, so the ring must repeat its first point at the end or the
// closing edge is lost. A square of 1000 units a side, 10 mm, gives 100 or -100 depending on its
// direction.
double Poly_AreaInner100(int32_t N, const TPoint2D* Pts) {
    Extended s = 0;
    for (int32_t i = 0; i + 1 < N; ++i) {
        Extended x0 = Div100(Pts[i].X), y0 = Div100(Pts[i].Y), x1 = Div100(Pts[i + 1].X), y1 = Div100(Pts[i + 1].Y);
        s += x0 * y1 - y0 * x1;
    }
    return RoundTo4Dec(static_cast<double>(s / 2));
}

// The area keeps its sign here: for a clockwise ring both the sums and the divisor are negative,
// so the centroid comes out the same.
void Poly_CentroidInner100(int32_t N, const TPoint2D* Pts, TPoint2D& C) {
    double A = Poly_AreaInner100(N, Pts);
    // The area is already rounded to four decimals, so a sliver that rounds to 0 also leaves C as
    // the caller set it. The test also guards the divisions below.
    if (A == 0) return;
    Extended sx = 0, sy = 0;
    for (int32_t i = 0; i + 1 < N; ++i) {
        Extended x0 = Div100(Pts[i].X), y0 = Div100(Pts[i].Y), x1 = Div100(Pts[i + 1].X), y1 = Div100(Pts[i + 1].Y);
        Extended c = x0 * y1 - y0 * x1;
        sx += (x0 + x1) * c;
        sy += (y0 + y1) * c;
    }
    C = {Mul100(static_cast<double>(sx / (6 * A))), Mul100(static_cast<double>(sy / (6 * A)))};
}

double Poly_AreaList(const TList_Point2D& List) {
    return List.Count() < 2 ? 0 : Poly_AreaInner100(List.Count(), List.Items());
}

void Poly_CentroidList(const TList_Point2D& List, TPoint2D& C) {
    if (List.Count() >= 2) Poly_CentroidInner100(List.Count(), List.Items(), C);
}

// The modulo closes the ring, so the points may come with or without a repeated closing point; a
// repeated one adds a zero cross product. The sign is dropped at the end, so direction does not
// matter. A square of 100000 units a side gives 1.
double Poly_AreaM2(int32_t N, const TPoint2D* Pts) {
    Extended s = 0;
    for (int32_t i = 0; i < N; ++i) {
        const TPoint2D a = Pts[i], b = Pts[(i + 1) % N];
        Extended x0 = SafeDiv(Div100(a.X), 1000), y0 = SafeDiv(Div100(a.Y), 1000);
        Extended x1 = SafeDiv(Div100(b.X), 1000), y1 = SafeDiv(Div100(b.Y), 1000);
        s += SafeDiv(x0 * y1 - y0 * x1, 2);
    }
    return static_cast<double>(s < 0 ? -s : s);
}

// Adds up the turn at each vertex b, which is half a full turn less the angle between its two
// edges, with the sign of that angle. A straight vertex adds nothing, and the four right angles of
// a square add up to one full turn, whose sign is the result.
int8_t Poly_Orientation(const TPoint2D* Pts, int32_t N) {
    Extended sum = 0;
    for (int32_t i = 0; i < N; ++i) {
        int32_t b = (i + 1) % N, c = (b + 1) % N;
        Extended h = Pt_AngleBetween(Pts[b].X, Pts[b].Y, Pts[c].X, Pts[c].Y, Pts[i].X, Pts[i].Y);
        sum += SignOf(static_cast<double>(h)) * cPi - h;
    }
    return SignOf(static_cast<double>(sum));
}

namespace {

// Winding of the ring at its lowest-left vertex (count includes the
// closing point).
int8_t LowLeftWinding(const TPoint2D* P, int32_t count) {
    const int32_t n = count - 1;
    // Fewer than three distinct positions enclose nothing, so there is no winding to report.
    if (n < 3) return 0;
    int32_t b = -1;
    TPoint2D best{2147483647.0, 2147483647.0};
    for (int32_t i = 0; i < n; ++i) {
        // Leftmost wins, and lowest Y decides among points whose X agrees within 1e-4. Such an
        // extreme vertex cannot be a reflex corner, so the turn there shows the winding of the
        // whole ring.
        if (P[i].X < best.X - 1e-4 || (EqualEps(P[i].X, best.X, 1e-4L) && P[i].Y < best.Y)) best = P[i], b = i;
    }
    auto differs = [&](int32_t k) {
        return std::fabs(P[k].X - best.X) >= 1e-4 || std::fabs(P[k].Y - best.Y) >= 1e-4;
    };
    // Both walks step over points that coincide with the chosen vertex, since a zero-length arm
    // would give no side. Each is limited to n steps so that a ring collapsed to one spot still
    // ends.
    int32_t next = b, prev = b;
    for (int32_t g = 0; g < n; ++g) {
        next = (next + 1) % n;
        if (differs(next)) break;
    }
    for (int32_t g = 0; g < n; ++g) {
        prev = (prev + n - 1) % n;
        if (differs(prev)) break;
    }
    return Pt_Side(best.X, best.Y, P[next].X, P[next].Y, P[prev].X, P[prev].Y);
}

}  // namespace

// Runs from cheap to costly tests: extents, proper edge crossings, edge midpoints strictly inside
// the other ring, and last the direction of shared edges. Rings that merely touch return 0.
uint8_t Poly_Overlap(const TPoint2D* A, int32_t CountA, const TPoint2D* B, int32_t CountB) {
    if (CountA < 2 || CountB < 2) return 0;
    TPoint2D amin, amax, bmin, bmax;
    Poly_Extent(A, CountA, amin, amax);
    Poly_Extent(B, CountB, bmin, bmax);
    // The comparisons are strict, so extents that share just a border count as apart.
    if (!(amax.X > bmin.X && bmax.X > amin.X && amax.Y > bmin.Y && bmax.Y > amin.Y)) return 0;
    const int32_t nA = CountA - 1, nB = CountB - 1;
    for (int32_t i = 0; i < nA; ++i)
        for (int32_t j = 0; j < nB; ++j)
            if (Seg_CrossProper(A[i], A[i + 1], B[j], B[j + 1])) return 255;
    // With no proper crossing left, a ring lying within the other shows up through an edge
    // midpoint. Result 2, on the boundary, is not enough, because neighbours with a common edge
    // produce it too.
    for (int32_t i = 0; i < nA; ++i)
        if (Poly_PointInside(Pt_Mid(A[i], A[i + 1]), B, nB) == 3) return 255;
    for (int32_t j = 0; j < nB; ++j)
        if (Poly_PointInside(Pt_Mid(B[j], B[j + 1]), A, nA) == 3) return 255;
    // Identical rings pass through the tests above unnoticed, as their midpoints lie on the
    // boundary. Shared edges settle it: with equal windings, edges running the same way have their
    // interiors on the same side. Two counter-clockwise squares side by side run their common edge
    // in opposite ways and do not overlap.
    const bool same = LowLeftWinding(A, CountA) == LowLeftWinding(B, CountB);
    for (int32_t i = 0; i < nA; ++i) {
        for (int32_t j = 0; j < nB; ++j) {
            if (!Seg_Relation(A[i], A[i + 1], B[j], B[j + 1], 1e-4, 1e-4, 4)) continue;
            double dxa = A[i + 1].X - A[i].X, dya = A[i + 1].Y - A[i].Y;
            double dxb = B[j + 1].X - B[j].X, dyb = B[j + 1].Y - B[j].Y;
            // The direction is compared along the longer axis of A's edge, because the sign of a
            // component near zero would be noise.
            bool useY = std::fabs(dya) >= std::fabs(dxa);
            double da = useY ? dya : dxa, db = useY ? dyb : dxb;
            bool sameWay = (da < 0) == (db < 0);
            if (sameWay == same) return 255;
        }
    }
    return 0;
}

// Gives each end a bit code for the sides of the rectangle it lies beyond. C1 and C2 may be any
// two opposite corners. A point on the border counts as outside, so a segment running along a side
// returns false.
bool Seg_CrossRect(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C1, const TPoint2D& C2) {
    double minX = std::fmin(C1.X, C2.X), maxX = std::fmax(C1.X, C2.X), minY = std::fmin(C1.Y, C2.Y),
           maxY = std::fmax(C1.Y, C2.Y);
    auto code = [&](const TPoint2D& p) {
        int c = p.X <= minX ? 1 : p.X >= maxX ? 2 : 0;
        c |= p.Y <= minY ? 4 : p.Y >= maxY ? 8 : 0;
        return c;
    };
    int ca = code(A), cb = code(B);
    // A common bit means both ends lie beyond the same side, so the segment cannot enter. A code
    // of 0 means an end strictly inside, which settles it the other way.
    if (ca & cb) return false;
    if (ca == 0 || cb == 0) return true;
    const TPoint2D corner[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    // Ends beyond different sides prove nothing yet, so the sides are tried in turn. With a
    // rectangle from 0 to 10, the segment (-5,5) to (15,5) has codes 1 and 2 and is found here.
    for (int k = 0; k < 4; ++k) {
        TPoint2D x;
        if (Seg_Cross(A, B, corner[k], corner[(k + 1) % 4], x) == 3) return true;
    }
    return false;
}

// N is the number of edges, and Pts[N] is read as the end of the last one.
void Seg_PolyCrossings(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Pts, int32_t N, std::vector<TPoint2D>& Out) {
    Out.clear();
    for (int32_t i = 0; i < N; ++i) {
        TPoint2D x;
        // Values 2 and 3 have the bit for the ring edge set, so a crossing beyond A or B is kept
        // as long as it lies on the ring. Edges parallel to the line give no point themselves.
        if (Seg_Cross(A, B, Pts[i], Pts[i + 1], x) <= 1) continue;
        bool dup = false;
        // A line through a vertex meets both edges that join there, and the duplicate would put a
        // zero-length chord between crossings.
        for (const TPoint2D& o : Out) dup = dup || Pt_Within1(o, x);
        if (!dup) Out.push_back(x);
    }
    if (Out.size() < 2) return;
    const double fwd = NormAngle(Pt_Angle(A.X, A.Y, B.X, B.Y));
    const double back = NormAngle(fwd + static_cast<double>(cPi));
    // Angles wrap, so the shorter way round is taken: 0.1 and 6.2 are about 0.18 apart, not 6.1.
    auto gap = [](double a, double b) {
        double d = std::fabs(a - b);
        return std::fmin(d, static_cast<double>(c2Pi) - d);
    };
    // An exchange sort without coordinates: a pair is swapped when the direction from the earlier
    // to the later point is nearer to B-to-A than to A-to-B. Callers rely on this order to treat
    // neighbours as chords.
    for (size_t i = 0; i < Out.size(); ++i)
        for (size_t j = i + 1; j < Out.size(); ++j) {
            double a = NormAngle(Pt_Angle(Out[i].X, Out[i].Y, Out[j].X, Out[j].Y));
            if (gap(a, back) < gap(a, fwd)) std::swap(Out[i], Out[j]);
        }
}

// Optionally removes short edges, then returns the mean of the corners for a triangle, or else the
// midpoint of a long chord through the extent. If no chord qualifies, the first remaining point is
// returned.
TPoint2D Poly_LabelPoint(int32_t N, const TPoint2D* Pts, double MinEdge) {
    if (N <= 0) return {0, 0};
    // The ring grows with the polygon: no fixed work buffer to overflow.
    std::vector<TPoint2D> r(Pts, Pts + N);
    auto closed = [&] {
        std::vector<TPoint2D> c(r);
        c.push_back(r[0]);
        return c;
    };
    if (MinEdge > 0) {
        bool again = true;
        // Each pass removes one point and starts over, because the indices and neighbouring edges
        // have changed. The loop ends when a pass finds nothing to remove or a triangle is left.
        while (again && r.size() > 3) {
            again = false;
            const int32_t n = static_cast<int32_t>(r.size());
            for (int32_t pos = 0; pos < n; ++pos) {
                const TPoint2D a = r[pos], b = r[(pos + 1) % n];
                if (Pt_Dist(a.X, a.Y, b.X, b.Y) > MinEdge) continue;
                const TPoint2D p0 = r[(pos + n - 1) % n], p3 = r[(pos + 2) % n];
                TPoint2D x;
                // The short edge is replaced by the point where its two neighbours meet when
                // extended. With MinEdge 20, the chamfer (100,90) to (90,100) between sides on
                // x=100 and y=100 becomes the corner (100,100). Parallel neighbours have no such
                // point, so that edge stays.
                if (Seg_Cross(p0, a, b, p3, x) == -1) continue;
                // For the last edge, b is r[0], so the new corner goes there and the last point is
                // dropped.
                if (pos == n - 1) {
                    r[0] = x;
                    r.pop_back();
                } else {
                    r[pos] = x;
                    r.erase(r.begin() + pos + 1);
                }
                again = true;
                break;
            }
        }
    }
    TPoint2D result = r[0];
    if (r.size() == 3) return {(r[0].X + r[1].X + r[2].X) / 3, (r[0].Y + r[1].Y + r[2].Y) / 3};
    // The crossing and inside tests take an edge count and need the closing point, while r holds
    // distinct points.
    const std::vector<TPoint2D> ring = closed();
    const int32_t edges = static_cast<int32_t>(r.size());
    TPoint2D mn, mx;
    Poly_Extent(r.data(), edges, mn, mx);
    const double midX = (mn.X + mx.X) / 2, midY = (mn.Y + mx.Y) / 2;
    // Horizontal and vertical middle lines come first, then the two diagonals of the extent; the
    // loop below treats the first two differently by index.
    const TPoint2D lines[4][2] = {{{mn.X, midY}, {mx.X, midY}},
                                  {{midX, mn.Y}, {midX, mx.Y}},
                                  {{mn.X, mn.Y}, {mx.X, mx.Y}},
                                  {{mn.X, mx.Y}, {mx.X, mn.Y}}};
    double bestLen = -1, bestClear = -1;
    // The two buffers must stay separate: clearance refills side while the loop is still walking
    // cr.
    std::vector<TPoint2D> cr, side;
    // Distance from c to the nearer end of the ring chord that holds it, along one axis; -1 when
    // no chord strictly contains it.
    auto clearance = [&](const TPoint2D& c, bool horizontal) {
        TPoint2D a = horizontal ? TPoint2D{mn.X, c.Y} : TPoint2D{c.X, mn.Y};
        TPoint2D b = horizontal ? TPoint2D{mx.X, c.Y} : TPoint2D{c.X, mx.Y};
        Seg_PolyCrossings(a, b, ring.data(), edges, side);
        for (size_t k = 0; k + 1 < side.size(); ++k) {
            double lo = horizontal ? side[k].X : side[k].Y, hi = horizontal ? side[k + 1].X : side[k + 1].Y;
            double v = horizontal ? c.X : c.Y;
            if (lo > hi) std::swap(lo, hi);
            if (lo < v && v < hi) return std::fmin(v - lo, hi - v);
        }
        return -1.0;
    };
    for (int l = 0; l < 4; ++l) {
        Seg_PolyCrossings(lines[l][0], lines[l][1], ring.data(), edges, cr);
        for (size_t k = 0; k + 1 < cr.size(); ++k) {
            double L = Pt_Dist(cr[k].X, cr[k].Y, cr[k + 1].X, cr[k + 1].Y);
            if (!(L > bestLen)) continue;
            TPoint2D cand = Pt_Mid(cr[k], cr[k + 1]);
            // For the two middle lines the chord length itself serves as the measure, so a
            // diagonal must be longer and also have a clearance above that length. In a 100 by 60
            // rectangle the horizontal chord sets both to 100; a diagonal of 116.6 has clearance
            // 50 and is refused.
            double R = l < 2 ? L : std::fmax(clearance(cand, true), clearance(cand, false));
            // Consecutive crossings can also span a notch, whose midpoint lies outside the ring.
            if (Poly_PointInside(cand, ring.data(), edges) == 0) continue;
            if (l >= 2 && !(R > bestClear)) continue;
            result = cand, bestLen = L, bestClear = R;
        }
    }
    return result;
}

TPoint2D Poly_LabelPoint3D(int32_t N, const TPoint3D* Pts, double MinEdge) {
    std::vector<TPoint2D> p;
    for (int32_t i = 0; i < N; ++i) p.push_back({Pts[i].X, Pts[i].Y});
    return Poly_LabelPoint(N, p.data(), MinEdge);
}

// Pts needs room for N+1 points, as the new first point is written again at the end. With N 4 and
// Start 1, A B C D becomes B C D A B. A Start of 0 or out of range changes nothing.
void Ring_RotateStart(int32_t Start, int32_t N, TPoint2D* Pts) {
    if (N <= 0 || Start <= 0 || Start >= N) return;
    std::vector<TPoint2D> t(Pts, Pts + N);
    for (int32_t k = 0; k < N; ++k) Pts[k] = t[(Start + k) % N];
    Pts[N] = Pts[0];
}

// Splits each of four offset edges into a corner piece, a quarter, a half, a quarter and another
// corner piece. Selected runs are written in index order, corner pieces last, and writing stops
// without notice once Capacity is reached.
int32_t BuildEdgeRuns(uint32_t Flags, const TPoint2D* Pts, double Offset, TSegment2D* Out, int32_t Capacity) {
    TSegment2D seg[21];
    bool flag[21] = {};
    for (int k = 1; k <= 12; ++k) flag[k] = (Flags >> (k - 1)) & 1;
    // Runs 13 to 20 are the corner pieces, not selectable by the caller. A pair appears when both
    // runs next to that corner are on, such as 3 and 4 for 14 and 15.
    flag[13] = flag[20] = flag[1] && flag[12];
    flag[14] = flag[15] = flag[3] && flag[4];
    flag[16] = flag[17] = flag[6] && flag[7];
    flag[18] = flag[19] = flag[9] && flag[10];
    for (int k = 0; k < 4; ++k) {
        const TPoint2D a = Pts[k], b = Pts[k + 1];
        const double th = Pt_Angle(a.X, a.Y, b.X, b.Y), len = Pt_Dist(a.X, a.Y, b.X, b.Y);
        // The start is moved sideways by Offset and then back along the edge by Offset, so the
        // five runs cover the edge length plus twice Offset. Length 400 with Offset 50 gives 50,
        // 100, 200, 100, 50.
        TPoint2D s = Pt_Polar(Pt_Polar(a, th - cPi / 2, Offset), th - static_cast<double>(cPi), Offset);
        const double runs[5] = {Offset, static_cast<double>(DivTol(len, 4, 1e-11L)),
                                static_cast<double>(DivTol(len, 2, 1e-11L)), static_cast<double>(DivTol(len, 4, 1e-11L)),
                                Offset};
        // Edge k=1, for instance, fills slots 15, 4, 5, 6 and 16.
        const int index[5] = {2 * k + 13, 3 * k + 1, 3 * k + 2, 3 * k + 3, 2 * k + 14};
        for (int r = 0; r < 5; ++r) {
            TPoint2D e = Pt_Polar(s, th, runs[r]);
            seg[index[r]] = {s, e};
            s = e;
        }
    }
    int32_t n = 0;
    for (int k = 1; k <= 20 && n < Capacity; ++k)
        if (flag[k]) Out[n++] = seg[k];
    return n;
}

namespace {

// The parallel strokes of a hatch across a region of centre M and half
// diagonal t; none when the spacings would never advance.
std::vector<TLine3D> HatchStrokes(int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing, const TPoint2D& Ref,
                                  double Angle, const TPoint2D& M, double t) {
    std::vector<TLine3D> out;
    const double step = GroupSpacing + (LinesPerGroup - 1) * InnerSpacing;
    if (LinesPerGroup < 1 || GroupSpacing <= 0 || InnerSpacing < 0 || step <= 0) return out;
    const TPoint2D d{static_cast<double>(CosSnap(Angle)), static_cast<double>(SinSnap(Angle))};
    const TPoint2D n{static_cast<double>(CosSnap(Angle + cPi / 2)), static_cast<double>(SinSnap(Angle + cPi / 2))};
    // The sweep starts t before the centre along the normal, so distances from 0 to 2t cross the
    // whole region at any angle.
    const TPoint2D S{M.X - t * n.X, M.Y - t * n.Y};
    // A stroke is 100 units long whatever the region's size; it fixes position and direction, and
    // the callers find the final ends.
    const TPoint2D b1{S.X + 50 * d.X, S.Y + 50 * d.Y}, b2{S.X - 50 * d.X, S.Y - 50 * d.Y};
    // Taking off whole steps ties the phase of the pattern to Ref and not to the region. A
    // distance of 150 with step 70 goes to 80, 10 and then -60, where the first group begins.
    double F = Pt_LineDistRound(b1.X, b1.Y, b2.X, b2.Y, Ref.X, Ref.Y);
    // Whole steps go at once from a reference a million steps away.
    if (F > 1e6 * step) F = std::fmod(F, step);
    while (F > 0) F -= step;
    // More strokes than this is no hatch a drawing shows.
    if (!((2 * t - F) / step * LinesPerGroup <= 1e6)) return out;
    // The limit is tested once per group, so the last group may run past the far side; those
    // strokes fall to the clipping.
    double H = F;
    while (H < 2 * t) {
        for (int32_t line = 1; line <= LinesPerGroup; ++line) {
            if (line > 1) H += InnerSpacing;
            out.push_back({{b1.X + H * n.X, b1.Y + H * n.Y, 0}, {b2.X + H * n.X, b2.Y + H * n.Y, 0}});
        }
        H += GroupSpacing;
    }
    return out;
}

}  // namespace

void HatchFaces(const TList_Face3D& Faces, int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing,
                const TPoint2D& Ref, double Angle, TList_Line3D& Out) {
    TBox3D box;
    Box3DInit(box);
    int32_t points = 0;
    for (int32_t f = 0; f < Faces.Count(); ++f) {
        Box3DExtend(box, Faces.Face(f).Items(), Faces.Face(f).Count());
        points += Faces.Face(f).Count();
    }
    // Without points the box has no real extent to place strokes on.
    if (points == 0) return;
    const TPoint2D M{(box.Min.X + box.Max.X) / 2, (box.Min.Y + box.Max.Y) / 2};
    const double t = Pt_Dist(box.Min.X, box.Min.Y, box.Max.X, box.Max.Y) / 2;
    // Strokes are clipped in a list of their own, so lines already in Out do not go through the
    // clip.
    TList_Line3D strokes;
    for (const TLine3D& s : HatchStrokes(LinesPerGroup, InnerSpacing, GroupSpacing, Ref, Angle, M, t))
        strokes.AddSegment(s.P1, s.P2, 0);
    strokes.ClipByFaces(Faces, false, false, true);
    Out.AddArrays(strokes.Items(), strokes.Tags(), strokes.Count());
}

void HatchPolygon(int32_t N, const TPoint2D* Pts, int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing,
                  const TPoint2D& Ref, double Angle, TList_Line3D& Out) {
    // The face clip counts a clockwise face as a hole; a single ring is
    // hatched inside whichever way it runs.
    double twiceArea = 0;
    for (int32_t i = 0; i < N; ++i) {
        const TPoint2D& a = Pts[i];
        const TPoint2D& b = Pts[(i + 1) % N];
        twiceArea += a.X * b.Y - b.X * a.Y;
    }
    // Declared outside the branch because Pts may point into it until the faces are filled. The
    // caller's array is left as it was.
    std::vector<TPoint2D> reversed;
    if (twiceArea < 0) {
        reversed.assign(Pts, Pts + N);
        std::reverse(reversed.begin(), reversed.end());
        Pts = reversed.data();
    }
    TList_Face3D faces;
    int32_t f = faces.AddFace();
    faces.Face(f).AddPoints2D(Pts, N, 0);
    HatchFaces(faces, LinesPerGroup, InnerSpacing, GroupSpacing, Ref, Angle, Out);
}

// Needs no faces: the circle's centre and radius serve directly as the region, and each stroke is
// cut at its two crossings with the circle. Strokes that miss it are skipped.
void HatchCircle(int32_t LinesPerGroup, double InnerSpacing, double GroupSpacing, const TPoint2D& Ref, double Angle,
                 const TPoint2D& Centre, double Radius, TList_Line3D& Out) {
    for (const TLine3D& s : HatchStrokes(LinesPerGroup, InnerSpacing, GroupSpacing, Ref, Angle, Centre, Radius)) {
        double x1, y1, x2, y2;
        if (IntersectLineCircle(-1, x1, y1, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, Centre.X, Centre.Y, Radius) == 0) continue;
        if (IntersectLineCircle(1, x2, y2, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, Centre.X, Centre.Y, Radius) == 0) continue;
        Out.AddSegment(x1, y1, 0, x2, y2, 0, 0);
    }
}

// Draws two S-curves, each of two quarter arcs, the second 1500 units further along Angle. Seen
// from O with Angle 0 and Size 400, the centres are (0,100) and (200,-100) and the radius is
// 141.4, so both arcs meet at (100,0).
int32_t BuildArcSymbol(const TPoint2D& P, double Angle, double Size, TArcRecord* Arcs, int32_t Capacity) {
    if (Capacity < 4) throw Exception("内部エラー:  配列要素が足りません");
    const double q = static_cast<double>(cPi) / 4;
    const TPoint2D O = Pt_Polar(P, Angle, 2000);
    TPoint2D c1 = Pt_Polar(O, Angle + 2 * q, RoundHalfUpInt(Size / 4));
    TPoint2D c2 = Pt_Polar(O, Angle - 2 * q, RoundHalfUpInt(Size / 4));
    c2 = Pt_Polar(c2, Angle, RoundHalfUpInt(Size / 2));
    // With this radius the chord of a quarter arc is Size/2, which is what makes the two arcs
    // join.
    const double r = Size / 2 / std::sqrt(2.0);
    const double s1 = RadToDeg10(NormAngle(Angle - q)), e1 = RadToDeg10(NormAngle(Angle + q));
    const double s2 = RadToDeg10(NormAngle(Angle + 3 * q)), e2 = RadToDeg10(NormAngle(Angle - 3 * q));
    Arcs[0] = {r, s1, e1, c1};
    Arcs[1] = {r, s2, e2, c2};
    Arcs[2] = {r, s1, e1, Pt_Polar(c1, Angle, 1500)};
    Arcs[3] = {r, s2, e2, Pt_Polar(c2, Angle, 1500)};
    return 4;
}

// Replaces the list's content; a null List is ignored, and with N 0 the list ends up empty. Tags
// may be null, as the shorter form below passes it.
void Point3DList_FromArrays(const TPoint2D* Pts, int32_t N, TList_Point3D* List, const int32_t* Tags) {
    if (!List) return;
    List->Clear();
    List->AddArrays2D(Pts, Tags, N, 0);
}

void Point3DList_FromArray(const TPoint2D* Pts, int32_t N, TList_Point3D* List) {
    Point3DList_FromArrays(Pts, N, List, nullptr);
}
