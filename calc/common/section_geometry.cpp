/*
 * Builds plan rings for line members and posts, clips them against each other, and decides whether
 * outlines overlap, rest on one another or lie along the same line. Rings are open: the last point
 * does not repeat the first, and edge loops wrap round. OpenRing brings closed input or input with
 * repeated points into that form. Contact regions and the overlap of slanted outlines come from
 * the convex clip and are judged by the area left. The line tests rest on two projections,
 * AlongLine for the distance along a line and SideOfLine for the signed distance across it.
 */
#include "model/outlines/post_faces.h"
#include "calc/common/section_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/near_reaches.h"

namespace {

// A length in plan units; a Cross value is divided by the edge's length before it is compared with
// this.
constexpr double kEps = 1e-4;

// Twice the signed area of the triangle O, A, B: positive when B lies left of O->A.
double Cross(const TPoint2D& O, const TPoint2D& A, const TPoint2D& B) {
    return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
}

bool Same(const TPoint2D& A, const TPoint2D& B) { return std::fabs(A.X - B.X) < kEps && std::fabs(A.Y - B.Y) < kEps; }

bool IsAxisBox(const TPlanRing& R) {
    if (R.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const TPoint2D &a = R[i], &b = R[(i + 1) % 4];
        // Each edge must hold X or Y constant within kEps, so a box turned by a quarter still
        // passes and one turned by a few degrees does not.
        if (std::fabs(a.X - b.X) >= kEps && std::fabs(a.Y - b.Y) >= kEps) return false;
    }
    return true;
}

void Box(const TPlanRing& R, double& x0, double& y0, double& x1, double& y1) {
    // An empty ring leaves these inverted bounds as the result.
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (const TPoint2D& p : R) {
        x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    }
}

}  // namespace

double RingSignedArea(const TPlanRing& Ring) {
    const size_t n = Ring.size();
    if (n < 3) return 0;
    // Large coordinate products cancel down to a small area here, hence the wider type. A
    // counter-clockwise ring gives a positive result, which ClipRingByConvex uses to find the
    // inside of its clip.
    long double s = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D &a = Ring[i], &b = Ring[(i + 1) % n];
        s += static_cast<long double>(a.X) * b.Y - static_cast<long double>(b.X) * a.Y;
    }
    return static_cast<double>(s / 2);
}

TPlanRing OpenRing(const TPoint2D* Points, int Count) {
    TPlanRing r;
    // Points are compared with the last one kept, not with their neighbour in the input, so a run
    // of tiny steps collapses until it has moved kEps away.
    for (int i = 0; i < Count; ++i)
        if (r.empty() || !Same(r.back(), Points[i])) r.push_back(Points[i]);
    while (r.size() > 1 && Same(r.front(), r.back())) r.pop_back();
    return r;
}

TPlanRing ClipRingByConvex(const TPlanRing& Subject, const TPlanRing& Clip) {
    TPlanRing out, work;
    ClipRingByConvex(Subject, Clip, out, work);
    return out;
}

// Cuts Subject by the half-plane of each Clip edge in turn, so Clip must be convex. Out and Work
// are the caller's buffers, which lets repeated calls reuse their storage; neither may be the same
// object as Subject or Clip, because both are overwritten while those are still read.
void ClipRingByConvex(const TPlanRing& Subject, const TPlanRing& Clip, TPlanRing& Out, TPlanRing& Work) {
    Out.clear();
    if (Subject.size() < 3 || Clip.size() < 3) return;
    // Cross is positive on the inner side of a counter-clockwise Clip; the factor flips it for a
    // clockwise one.
    const double orient = RingSignedArea(Clip) < 0 ? -1.0 : 1.0;
    Out = Subject;
    const size_t m = Clip.size();
    for (size_t e = 0; e < m && !Out.empty(); ++e) {
        const TPoint2D &a = Clip[e], &b = Clip[(e + 1) % m];
        Work.swap(Out);
        Out.clear();
        const size_t n = Work.size();
        for (size_t i = 0; i < n; ++i) {
            const TPoint2D &p = Work[i], &q = Work[(i + 1) % n];
            const double dp = orient * Cross(a, b, p), dq = orient * Cross(a, b, q);
            const bool pin = dp >= 0, qin = dq >= 0;
            if (pin) Out.push_back(p);
            if (pin != qin) {
                // One of the two is negative and the other is not, so the divisor cannot be 0.
                // With dp = 3 and dq = -1, t = 0.75 and the cut lies three quarters of the way
                // from p to q.
                const double t = dp / (dp - dq);
                Out.push_back({p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y)});
            }
        }
    }
    // OpenRing in place.
    size_t k = 0;
    // Cuts through a corner can yield the same point twice. k never overtakes i, so the kept
    // points can be written over the ones already read.
    for (size_t i = 0; i < Out.size(); ++i)
        if (k == 0 || !Same(Out[k - 1], Out[i])) Out[k++] = Out[i];
    Out.resize(k);
    while (Out.size() > 1 && Same(Out.front(), Out.back())) Out.pop_back();
    // Rings that share only an edge or a corner leave no area, and that counts as no overlap.
    if (Out.size() < 3 || RingArea(Out) <= 0) Out.clear();
}

bool PointInRing(const TPlanRing& Ring, const TPoint2D& P) {
    const size_t n = Ring.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint2D &a = Ring[i], &b = Ring[j];
        // On an edge counts as inside.
        const double len = PlanDistance(a, b);
        if (len > 0 && std::fabs(Cross(a, b, P)) / len < kEps && AlongLine(a, b, P) >= -kEps &&
            AlongLine(a, b, P) <= len + kEps)
            return true;
        // Counts crossings of a ray towards +X. The half-open comparison counts a vertex between
        // two edges once and skips horizontal edges, which also keeps the divisor from being 0.
        if ((a.Y > P.Y) != (b.Y > P.Y) && P.X < (b.X - a.X) * (P.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    return inside;
}

// Stores each edge's length, box and coordinate size once, so many points can be tested against
// one ring by the rules of PointInRing. A ring of fewer than three points stores no edge, and
// Contains then answers false.
TRingPointTest::TRingPointTest(const TPlanRing& Ring) {
    const size_t n = Ring.size();
    if (n < 3) return;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint2D &a = Ring[i], &b = Ring[j];
        fEdges.push_back({a, b, PlanDistance(a, b), std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                          std::max(a.Y, b.Y), std::fabs(a.X) + std::fabs(a.Y) + std::fabs(b.X) + std::fabs(b.Y)});
    }
}

bool TRingPointTest::Contains(const TPoint2D& P) const {
    bool inside = false;
    const double sizeP = std::fabs(P.X) + std::fabs(P.Y);
    for (const TEdge& e : fEdges) {
        const TPoint2D &a = e.A, &b = e.B;
        // Passing the on-edge test puts the point within about twice the
        // tolerance of the edge, plus the rounding of the sizes involved: a
        // box farther than a whole unit cannot pass it. A point not finite
        // takes the test.
        const double off = std::max({e.X0 - P.X, P.X - e.X1, e.Y0 - P.Y, P.Y - e.Y1});
        // Skips only the on-edge test. The crossing count below must still see this edge, as the
        // ray can cross it however far away it is.
        const bool apart = off > 1 + 1e-9 * (sizeP + e.Size) && std::isfinite(sizeP + e.Size);
        if (!apart && e.Len > 0 && std::fabs(Cross(a, b, P)) / e.Len < kEps && AlongLine(a, b, P) >= -kEps &&
            AlongLine(a, b, P) <= e.Len + kEps)
            return true;
        if ((a.Y > P.Y) != (b.Y > P.Y) && P.X < (b.X - a.X) * (P.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    return inside;
}

TPoint2D RingBoxCentre(const TPlanRing& Ring) {
    double x0, y0, x1, y1;
    Box(Ring, x0, y0, x1, y1);
    return {(x0 + x1) / 2, (y0 + y1) / 2};
}

TPoint2D RingCentroid(const TPlanRing& Ring) {
    const double a = RingSignedArea(Ring);
    // The formula below divides by the area, so a ring with practically none takes the centre of
    // its box.
    if (std::fabs(a) < 1e-12) return RingBoxCentre(Ring);
    long double cx = 0, cy = 0;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D &p = Ring[i], &q = Ring[(i + 1) % n];
        const long double c = static_cast<long double>(p.X) * q.Y - static_cast<long double>(q.X) * p.Y;
        cx += (p.X + q.X) * c;
        cy += (p.Y + q.Y) * c;
    }
    // The area keeps its sign here: for a clockwise ring the sums are negative too, and the signs
    // cancel.
    return {static_cast<double>(cx / (6 * a)), static_cast<double>(cy / (6 * a))};
}

TPlanRing LineMemberRing(const TPoint2D& P1, const TPoint2D& P2, double W) {
    const double len = PlanDistance(P1, P2);
    // (nx, ny) is half the width along the left normal. From (0,0) to (100,0) with W = 20 it is
    // (0,10), and the ring runs (0,-10), (100,-10), (100,10), (0,10). Coincident ends leave it
    // zero and the ring without area.
    double nx = 0, ny = 0;
    if (len > 0) nx = -(P2.Y - P1.Y) / len * W / 2, ny = (P2.X - P1.X) / len * W / 2;
    // Right side P1->P2, end face, left side back, start face.
    return {{P1.X - nx, P1.Y - ny}, {P2.X - nx, P2.Y - ny}, {P2.X + nx, P2.Y + ny}, {P1.X + nx, P1.Y + ny}};
}

TPlanRing PostRing(const TPoint2D& Centre, double W, double D, double Angle10) {
    // The angle comes in tenths of a degree: 450 turns the post by 45 degrees.
    const double a = Angle10 / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double hx = W / 2, hy = D / 2;
    const double local[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    TPlanRing r;
    for (const auto& l : local) r.push_back({Centre.X + l[0] * c - l[1] * s, Centre.Y + l[0] * s + l[1] * c});
    return r;
}

TPlanRing PostSquareRing(const TPoint2D& Centre, double W, double D, double Angle10) {
    std::array<TPoint2D, 5> square{};
    PostCompassOutline(Centre, W, D, Angle10, square);
    // The fifth place, which PostSideOutline uses to close its outline, is left out because rings
    // here are open.
    return {square[0], square[1], square[2], square[3]};
}

bool OutlinesOverlap(const TPlanRing& A, const TPlanRing& B) {
    if (A.size() < 3 || B.size() < 3) return false;
    // Axis boxes are compared by their bounds, where touching or overlapping by no more than kEps
    // is no overlap. Other rings need a common area of more than 1 square unit, so a sliver does
    // not count.
    if (IsAxisBox(A) && IsAxisBox(B)) {
        double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
        Box(A, ax0, ay0, ax1, ay1);
        Box(B, bx0, by0, bx1, by1);
        return ax0 < bx1 - kEps && bx0 < ax1 - kEps && ay0 < by1 - kEps && by0 < ay1 - kEps;
    }
    // Member outlines are convex.
    return RingArea(ClipRingByConvex(A, B)) > 1;
}

// Tests twice: the whole member must overlap the square, and it must still do so with both ends
// drawn back. An end that barely reaches the post fails the second test, while a member running
// through passes it.
bool LineRestsOnPost(const TPoint2D& S, const TPoint2D& E, double W, const TPlanRing& Square, double PostW,
                     double PostD, bool Flush) {
    if (Square.size() < 4 || !OutlinesOverlap(Square, LineMemberRing(S, E, W))) return false;
    const double len = PlanDistance(S, E);
    const double sx = Square[1].X - Square[0].X, sy = Square[1].Y - Square[0].Y, sl = std::hypot(sx, sy);
    // Without a direction nothing can be drawn back, so the first overlap decides.
    if (len <= 0 || sl <= 0) return true;
    double back = 0;
    if (Flush) {
        // The end face's corners reach past its centre by half the width
        // times the sine of the member's angle off the square's sides: an
        // end whose centre stops at the post's face rests on nothing.
        const double c = std::fabs((E.X - S.X) * sx + (E.Y - S.Y) * sy) / (len * sl);
        // The smaller of cosine and sine belongs to the nearest side of the square; max guards the
        // root against c rounding above 1. At 30 degrees off is 0.5, so W = 1000 gives back = 251.
        const double off = std::min(c, std::sqrt(std::max(0.0, 1 - c * c)));
        back = std::fabs(W) / 2 * off + 1;
    } else {
        // Taking 1 off leaves an end that enters by exactly this reach one unit of overlap.
        back = NarrowerQuarterReach(W, std::min(std::fabs(PostW), std::fabs(PostD))) - 1;
    }
    // Drawing back a member this short would make its ends pass each other, so the first overlap
    // stands.
    if (back <= 0 || len <= 2 * back) return true;
    const double ux = (E.X - S.X) / len * back, uy = (E.Y - S.Y) / len * back;
    return OutlinesOverlap(Square, LineMemberRing({S.X + ux, S.Y + uy}, {E.X - ux, E.Y - uy}, W));
}

TPlanRing LineOnPostContact(const TPoint2D& S, const TPoint2D& E, double W, const TPlanRing& Square, double PostW,
                            double PostD, bool Flush) {
    if (!LineRestsOnPost(S, E, W, Square, PostW, PostD, Flush)) return {};
    // The contact comes from the member at full length, not from the shortened one that decided
    // the support.
    return ClipRingByConvex(LineMemberRing(S, E, W), Square);
}

void ExtendToPolyline(const TPoint2D* Poly, int Count, TPoint2D& P1, TPoint2D& P2) {
    const double len = PlanDistance(P1, P2);
    if (len <= 0 || Count <= 0) return;
    const int n = std::min(Count, 50);
    const TPoint2D a = P1, b = P2;
    // Starting from the present ends means the line can only grow. With ends at 0 and 100 and
    // points projecting to -20 and 150, the new ends are -20 and 150. At most the first 50 points
    // are read.
    double lo = 0, hi = len;
    for (int i = 0; i < n; ++i) {
        const double t = AlongLine(a, b, Poly[i]);
        lo = std::min(lo, t), hi = std::max(hi, t);
    }
    const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
    P1 = {a.X + ux * lo, a.Y + uy * lo};
    P2 = {a.X + ux * hi, a.Y + uy * hi};
}

double TSurface::HeightAt(const TPoint2D& P) const {
    // The plane through the first three points that are not collinear.
    const size_t n = Ring.size();
    for (size_t i = 0; i + 2 < n; ++i)
        for (size_t j = i + 1; j + 1 < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                const TPoint2D &a = Ring[i], &b = Ring[j], &c = Ring[k];
                const double d = Cross(a, b, c);
                if (std::fabs(d) < 1e-6) continue;
                // The weights u, v and 1 - u - v are 1 at a, b and c respectively and extend the
                // plane beyond the triangle. Heights must hold an entry for each ring point.
                const double u = Cross(P, b, c) / d, v = Cross(a, P, c) / d;
                return u * Heights[i] + v * Heights[j] + (1 - u - v) * Heights[k];
            }
    // Reached when all points are collinear or fewer than three.
    return Heights.empty() ? 0 : Heights.front();
}

bool FaceContactRegion(const TSurface& Surface, const TPlanRing& Face, double FaceHeight, double Reach,
                       TPlanRing& Region) {
    Region.clear();
    TPlanRing r = ClipRingByConvex(Surface.Ring, Face);
    if (r.empty()) r = ClipRingByConvex(Face, Surface.Ring);
    if (r.empty()) return false;
    // The surface may slope, so its height is taken at the centroid of the common region.
    const double h = Surface.HeightAt(RingCentroid(r));
    if (std::fabs(h - FaceHeight) > Reach + kEps) return false;
    Region = std::move(r);
    // Region is already filled here, so a sliver below 0.25 can remain in it with a false result;
    // the return value tells whether there is contact.
    return RingArea(Region) >= 0.25;
}

// Measures from A to the foot of P: negative before A, more than the length past B. For A (0,0), B
// (100,0) and P (30,40) it is 30, and SideOfLine gives 40.
double AlongLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double len = PlanDistance(A, B);
    if (len <= 0) return 0;
    return ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / len;
}

// Positive to the left of A->B, negative to the right.
double SideOfLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double len = PlanDistance(A, B);
    if (len <= 0) return 0;
    return Cross(A, B, P) / len;
}

bool LinesCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    const double dx1 = A2.X - A1.X, dy1 = A2.Y - A1.Y, dx2 = B2.X - B1.X, dy2 = B2.Y - B1.Y;
    const double d = dx1 * dy2 - dy1 * dx2;
    const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
    // Dividing by both lengths gives the sine of the angle between the lines, so the parallel test
    // does not depend on how long they are. X stays untouched on false.
    if (l1 <= 0 || l2 <= 0 || std::fabs(d) / (l1 * l2) < 1e-9) return false;
    // The lines are unbounded: t may be below 0 or above 1, placing X beyond the given ends.
    const double t = ((B1.X - A1.X) * dy2 - (B1.Y - A1.Y) * dx2) / d;
    X = {A1.X + t * dx1, A1.Y + t * dy1};
    return true;
}

double PlanDistance(const TPoint2D& A, const TPoint2D& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

bool LiesAlongLine(const TPoint2D& S, const TPoint2D& E, const TPoint2D& A, const TPoint2D& B, double Reach) {
    return LessEqEps(std::fabs(SideOfLine(S, E, A)), Reach, kEps) && LessEqEps(std::fabs(SideOfLine(S, E, B)), Reach, kEps);
}

bool MembersLieAlong(const TPoint2D& S, const TPoint2D& E, double WidthSE, const TPoint2D& A, const TPoint2D& B,
                     double WidthAB) {
    return LiesAlongLine(S, E, A, B, AlongAxisReach(std::min(std::fabs(WidthSE), std::fabs(WidthAB))));
}

bool EndInsideLineOutline(const TPoint2D& S, const TPoint2D& E, double Width, const TPoint2D& P, TEndReach Reach) {
    // AtEnds turns the tolerance outward. On a line of length 100, a point at t = 100 passes with
    // it and fails without it.
    const double t = AlongLine(S, E, P), e = Reach.AtEnds ? -kEps : kEps;
    if (!(t > e && t < PlanDistance(S, E) - e)) return false;
    const double off = std::fabs(SideOfLine(S, E, P)), half = std::fabs(Width) / 2;
    return Reach.OnFaces ? off <= half + kEps : off < half;
}

bool EndFlushAtCornerFace(const TPoint2D& S1, const TPoint2D& E1, const TPoint2D& S2, const TPoint2D& E2, double W2,
                          int End) {
    const TPoint2D& p = End == 0 ? S2 : E2;
    const TPoint2D& other = End == 0 ? E2 : S2;
    const double at = SideOfLine(S1, E1, p), beyond = SideOfLine(S1, E1, other);
    // An end on the same side of the first line as its other end, but nearer, has stopped short:
    // at = -5 with beyond = -100 fails, while at = 5 goes on.
    if ((at < 0) == (beyond < 0) && std::fabs(beyond) > std::fabs(at) + kEps) return false;
    constexpr TEndReach ends{.AtEnds = true};
    return EndInsideLineOutline(S2, E2, W2, S1, ends) || EndInsideLineOutline(S2, E2, W2, E1, ends);
}

TEndInside SecondsEndInside(const TPoint2D& S1, const TPoint2D& E1, double W1, const TPoint2D& S2, const TPoint2D& E2,
                            double W2, TEndReach Reach) {
    // S2 is tried first and wins when both ends lie inside.
    const int e = EndInsideLineOutline(S1, E1, W1, S2, Reach) ? 0 : EndInsideLineOutline(S1, E1, W1, E2, Reach) ? 1 : -1;
    constexpr TEndReach back{.AtEnds = true};
    // If an end of the first member lies in the second's outline in turn, the two meet at a corner
    // and no end is reported.
    if (e < 0 || EndInsideLineOutline(S2, E2, W2, S1, back) || EndInsideLineOutline(S2, E2, W2, E1, back)) return {};
    // The flag is true when the second member's other end lies left of S1->E1.
    return {e, SideOfLine(S1, E1, e == 0 ? E2 : S2) > 0};
}
