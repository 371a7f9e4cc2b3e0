/*
 * Answers how plan segments cross and whether members meet in height, tests points against closed
 * rings, and combines two rings. The crossing tests intersect line equations and then compare
 * height ranges at the crossing. Poly_PointInside tries quick decisions before it sums angles, and
 * the overlap tests rest on its codes. Poly_Boolean leaves its result in the global work rings,
 * which Poly_GetP copies out by row until the next Poly_Boolean or Poly_FreeWork discards them.
 * Rings are closed arrays, so n edges need n + 1 points.
 */
#include "core/shapes/polygon_boolean.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/plan_segment_tests.h"
#include "core/shapes/point_helpers.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/plan_ring_clip.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"

// Slack in radians with which NormAngle treats an angle just short of a full turn as zero.
const double PolyEps = 0.00001;
// The count and the array below belong together and are replaced together. They are plain globals
// without locking, so one result exists at a time.
int32_t gPolyWorkCount = 0;
TPolyWorkRing* gPolyWork = nullptr;

// Writes the line as F*Y = M*X + L, which also covers upright lines, where F is 0 and the equation
// becomes X = A.X. For (0,5)-(10,25) it gives F = 1, M = 2 and L = 5.
void Seg_LineForm(const TPoint2D& A, const TPoint2D& B, double& F, double& M, double& L) {
    if (EqualEps(B.X, A.X, 1e-4L)) {
        F = 0, M = 1, L = -A.X;
    } else {
        F = 1, M = (B.Y - A.Y) / (B.X - A.X), L = A.Y - A.X * M;
    }
}

// Crosses the endless lines and returns -1 if there is no usable crossing, otherwise bits: 1 if it
// lies on P1-P2, 2 if on P3-P4. So 0 still means a valid crossing beyond both segments, and 3 a
// real one.
int32_t Seg_Cross(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4, TPoint2D& Cross) {
    double F1, M1, L1, F2, M2, L2;
    Seg_LineForm(P1, P2, F1, M1, L1);
    Seg_LineForm(P3, P4, F2, M2, L2);
    double det = F2 * M1 - F1 * M2;
    // For two lines that are not upright this is the difference of their slopes, so nearly
    // parallel lines are dropped before the division.
    if (std::fabs(det) < 0.001) {
        Cross = {0, 0};
        return -1;
    }
    double X = (F1 * L2 - F2 * L1) / det;
    // Crossings beyond the 32-bit integer range count as none.
    if (std::fabs(X) > 2147483647.0) {
        Cross = {0, 0};
        return -1;
    }
    double Y = (M2 * L1 - M1 * L2) / (F1 * M2 - F2 * M1);
    if (std::fabs(Y) > 2147483647.0) {
        Cross = {0, 0};
        return -1;
    }
    int32_t kind = 3;
    // The product is negative when the crossing lies between the two ends and zero at an end; the
    // small allowance admits a crossing a hair past one.
    if (!((P1.X - X) * (P2.X - X) <= 1e-4 && (P1.Y - Y) * (P2.Y - Y) <= 1e-4)) kind &= ~1;
    if (!((P3.X - X) * (P4.X - X) <= 1e-4 && (P3.Y - Y) * (P4.Y - Y) <= 1e-4)) kind &= ~2;
    Cross = {X, Y};
    return kind;
}

// True only if each segment has its ends strictly on opposite sides of the other. Touching at an
// end or lying on one line gives a zero sign and so false.
bool Seg_CrossProper(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D) {
    int s1 = SignOf((C.X - A.X) * (B.Y - A.Y) - (C.Y - A.Y) * (B.X - A.X));
    int s2 = SignOf((D.X - A.X) * (B.Y - A.Y) - (D.Y - A.Y) * (B.X - A.X));
    if (s1 * s2 >= 0) return false;
    int s3 = SignOf((A.X - C.X) * (D.Y - C.Y) - (A.Y - C.Y) * (D.X - C.X));
    int s4 = SignOf((B.X - C.X) * (D.Y - C.Y) - (B.Y - C.Y) * (D.X - C.X));
    return s3 * s4 < 0;
}

// Stretches L by the ratio of sloped to plan length, which turns a depth square to the slope into
// an upright one. With L 120, run 40000 and rise 30000 the result is 150. A level segment, or one
// without plan length, returns L.
double SlopeLength(const TPoint2D& P1, const TPoint2D& P2, double L, double H1, double H2) {
    double rise = std::fabs(H2 - H1);
    if (rise == 0) return L;
    double run = Pt_Dist(P1.X, P1.Y, P2.X, P2.Y);
    rise = Div100(rise), run = Div100(run);
    if (run == 0) return L;
    return L * std::hypot(run, rise) / run;
}

// Each range reaches from its End down by its Len. Flags are alternatives, and one match is
// enough: 0x02 and 0x04 ends meeting, 0x08 overlap, 0x10 equal tops, 0x20 equal bottoms, 0x40 the
// first covering the second.
bool Range_Relation(int32_t Flags, double End1, double Len1, double End2, double Len2, double Eps) {
    double S1 = End1 - Len1, S2 = End2 - Len2;
    if ((Flags & 0x02) && std::fabs(S1 - End2) <= Eps) return true;
    if ((Flags & 0x04) && std::fabs(S2 - End1) <= Eps) return true;
    if (Flags & 0x08) {
        if (End1 > S2 - Eps && End2 > S1 - Eps) return true;
        // A range without length fails the strict test when it sits on the other's end. With Eps
        // 0, a point at 5 against the range 0 to 5 is refused above and accepted here.
        bool z1 = IsZeroEps(Len1), z2 = IsZeroEps(Len2);
        if (z1 && z2) {
            if (std::fabs(End1 - End2) <= Eps) return true;
        } else if (z1) {
            if (S2 - Eps <= End1 && End1 <= End2 + Eps) return true;
        } else if (z2) {
            if (S1 - Eps <= End2 && End2 <= End1 + Eps) return true;
        }
    }
    if ((Flags & 0x10) && std::fabs(End1 - End2) <= Eps) return true;
    if ((Flags & 0x20) && std::fabs(S1 - S2) <= Eps) return true;
    if ((Flags & 0x40) && End1 >= End2 - Eps && S1 <= S2 + Eps) return true;
    return false;
}

// The plan crossing may lie beyond both segments, since only a missing one is refused. The depths
// are taken as upright, without the slope correction of Seg_CrossInHeight. Z and W are the top and
// underside of member A there, and stay 0 on false.
bool MemberAxesMeet(const TPoint2D& A0, const TPoint2D& A1, double DepthA, double TopA0, double TopA1,
                    const TPoint2D& B0, const TPoint2D& B1, double DepthB, double TopB0, double TopB1, TPoint2D& X,
                    double& Z, double& W) {
    X = {0, 0}, Z = 0, W = 0;
    TPoint2D c{};
    if (Seg_Cross(A0, A1, B0, B1, c) < 0) return false;
    const double za = InterpolateAlongSegment(A0.X, A0.Y, TopA0, A1.X, A1.Y, TopA1, c.X, c.Y);
    const double zb = InterpolateAlongSegment(B0.X, B0.Y, TopB0, B1.X, B1.Y, TopB1, c.X, c.Y);
    if (!Range_Relation(8, za, DepthA, zb, DepthB, 0)) return false;
    X = c, Z = za, W = za - DepthA;
    return true;
}

// Uses the flags of Range_Relation but takes the bottoms directly and has no special case for
// empty ranges. Flag 0x80 asks that neither middle lies above the other's top: 10 to 0 and 12 to 4
// pass, while 12 to 9 fails because its middle, 10.5, is above 10.
bool Val_Range(int32_t Flags, double Top1, double Bottom1, double Top2, double Bottom2, double Eps) {
    if ((Flags & 0x02) && std::fabs(Bottom1 - Top2) <= Eps) return true;
    if ((Flags & 0x04) && std::fabs(Bottom2 - Top1) <= Eps) return true;
    if ((Flags & 0x08) && Top1 > Bottom2 - Eps && Top2 > Bottom1 - Eps) return true;
    if ((Flags & 0x10) && std::fabs(Top1 - Top2) <= Eps) return true;
    if ((Flags & 0x20) && std::fabs(Bottom1 - Bottom2) <= Eps) return true;
    if ((Flags & 0x40) && Top1 >= Top2 - Eps && Bottom1 <= Bottom2 + Eps) return true;
    if ((Flags & 0x80) && (Top1 + Bottom1) / 2 <= Top2 && (Top2 + Bottom2) / 2 <= Top1) return true;
    return false;
}

// Kind is set even when the result is false, while the other outputs are then 0. The crossing may
// lie outside the segments, so a caller that needs a real one must look at the bits of Kind. Top
// and Bottom belong to the first member.
bool Seg_CrossInHeight(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                       const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, int32_t& Kind,
                       TPoint2D& Cross, double& Top, double& Bottom) {
    Cross = {0, 0}, Top = 0, Bottom = 0;
    TPoint2D x;
    Kind = Seg_Cross(P1, P2, P3, P4, x);
    if (Kind < 0) return false;
    double T1 = InterpolateAlongSegment(P1.X, P1.Y, H1, P2.X, P2.Y, H2, x.X, x.Y);
    double V1 = SlopeLength(P1, P2, Depth1, H1, H2);
    double T2 = InterpolateAlongSegment(P3.X, P3.Y, H3, P4.X, P4.Y, H4, x.X, x.Y);
    double V2 = SlopeLength(P3, P4, Depth2, H3, H4);
    if (!Range_Relation(0x08, T1, V1, T2, V2, 0)) return false;
    Cross = x, Top = T1, Bottom = T1 - V1;
    return true;
}

bool Seg_CrossInHeightKind(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                           const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, int32_t& Kind) {
    TPoint2D c;
    double t, b;
    return Seg_CrossInHeight(P1, P2, Depth1, H1, H2, P3, P4, Depth2, H3, H4, Kind, c, t, b);
}

bool Seg_CrossInHeightRange(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                            const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4, double& Top,
                            double& Bottom) {
    int32_t k;
    TPoint2D c;
    return Seg_CrossInHeight(P1, P2, Depth1, H1, H2, P3, P4, Depth2, H3, H4, k, c, Top, Bottom);
}

bool Seg_CrossInHeightPoint(const TPoint2D& P1, const TPoint2D& P2, double Depth1, double H1, double H2,
                            const TPoint2D& P3, const TPoint2D& P4, double Depth2, double H3, double H4,
                            TPoint2D& Cross, double& Top, double& Bottom) {
    int32_t k;
    return Seg_CrossInHeight(P1, P2, Depth1, H1, H2, P3, P4, Depth2, H3, H4, k, Cross, Top, Bottom);
}

namespace {

// The code of the angle sum below, by crossings, for a closed ring whose
// every edge's box stays Clear away from P; false for an open ring, for a
// point or ring not finite or far beyond any plan, and for a point nearer
// an edge. From Clear away an edge spans less than half a turn by far more
// than the rounding of its angles, so the edges summed make whole turns less
// the ones skipped as lying on P's line (within 0.5 of it), each spanning
// less than 0.5 / Clear: at 100 units per edge, all of them less than 0.3
// degree, and the sum rounds to the whole turns.
bool CodeByCrossings(const TPoint2D& P, const TPoint2D* Pts, int32_t EdgeCount, int& Code) {
    constexpr double cFar = 1e15;
    const auto regular = [](double v) { return std::isfinite(v) && std::fabs(v) < cFar; };
    if (EdgeCount < 1 || Pts[EdgeCount].X != Pts[0].X || Pts[EdgeCount].Y != Pts[0].Y || !regular(P.X) || !regular(P.Y))
        return false;
    // The required distance grows with the edges: 4 edges need 1000, 20 edges 2000.
    const double clear = std::max(1000.0, 100.0 * EdgeCount);
    int w = 0;
    for (int32_t i = 0; i < EdgeCount; ++i) {
        // By value: the ring may lie inside a packed record.
        const TPoint2D a = Pts[i], b = Pts[i + 1];
        if (!regular(a.X) || !regular(a.Y) || !regular(b.X) || !regular(b.Y)) return false;
        const double x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
        const double y0 = std::min(a.Y, b.Y), y1 = std::max(a.Y, b.Y);
        // Too near this edge for the shortcut, so the caller falls back on the angle sum.
        if (P.X >= x0 - clear && P.X <= x1 + clear && P.Y >= y0 - clear && P.Y <= y1 + clear) return false;
        // One end counts at P's height and the other does not, so a corner exactly level with P is
        // counted once, not twice or never.
        const bool up = a.Y <= P.Y && b.Y > P.Y, down = b.Y <= P.Y && a.Y > P.Y;
        // Crossing the edge's height, P lies beside its box: left of it, it
        // lies left of the crossing.
        if ((up || down) && P.X < x0) w += up ? 1 : -1;
    }
    if (w < 0) w = -w;
    // One net turn is inside, and several turns give 1, just as the angle sum codes anything but
    // 0, 180 and 360 degrees.
    Code = w == 0 ? 0 : w == 1 ? 3 : 1;
    return true;
}

}  // namespace

// Returns 0 outside, 3 inside, 2 for a half turn as on an edge, and 1 for another sum. At the
// middle of a square's side that side is skipped and the other three add up to 180 degrees; at a
// corner two sides are skipped and 90 remains.
int Poly_PointInside(const TPoint2D& P, const TPoint2D* Pts, int32_t EdgeCount) {
    // Seen from well outside the box of a closed ring the edges turn through
    // nothing: even the edges skipped as lying on the point's line span far
    // less than half a degree from 1,000 units away, so the sum rounds to 0.
    if (EdgeCount > 0 && Pts[EdgeCount].X == Pts[0].X && Pts[EdgeCount].Y == Pts[0].Y) {
        double x0 = Pts[0].X, x1 = x0, y0 = Pts[0].Y, y1 = y0;
        for (int32_t i = 1; i < EdgeCount; ++i) {
            // By value: the ring may lie inside a packed record.
            const double x = Pts[i].X, y = Pts[i].Y;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        constexpr double cClear = 1000;
        if (P.X < x0 - cClear || P.X > x1 + cClear || P.Y < y0 - cClear || P.Y > y1 + cClear) return 0;
    }
    if (int code = 0; CodeByCrossings(P, Pts, EdgeCount, code)) return code;
    Extended sum = 0;
    for (int32_t i = 0; i < EdgeCount; ++i) {
        const TPoint2D a = Pts[i], b = Pts[i + 1];
        // On the line of an edge the angle is either nothing or a half turn whose sign hangs on
        // rounding, so such edges are left out of the sum.
        if (Pt_LineDistRound(a.X, a.Y, b.X, b.Y, P.X, P.Y) == 0) continue;
        sum += 10 * static_cast<Extended>(Pt_AngleBetween(P.X, P.Y, a.X, a.Y, b.X, b.Y)) * (180.0L / cPi);
    }
    int32_t a = RoundHalfUpInt(sum / 10);
    if (a < 0) a = -a;
    return a == 0 ? 0 : a == 180 ? 2 : a == 360 ? 3 : 1;
}

double TruncTo11(double X) {
    Extended v = std::trunc(static_cast<Extended>(X) * 1e11L) / 1e11L;
    return static_cast<double>(v);
}

// The result starts a little below 0 and ends PolyEps short of a full turn, so an angle just under
// two pi becomes a tiny negative one instead of a large one.
double NormAngle(double X) {
    Extended x = ReduceTurns(X, c2Pi);
    while (x < -PolyEps) x += c2Pi;
    while (x > c2Pi - PolyEps) x -= c2Pi;
    return TruncTo11(static_cast<double>(x));
}

// Returns 255 for overlap and 0 for none. The counts include the closing point. Crossing edges are
// tried first, then edge midpoints inside the other ring, and last the lowest left corners.
uint8_t Poly_OverlapSingle(const TPoint2D* A, int32_t CountA, const TPoint2D* B, int32_t CountB) {
    const int32_t nA = CountA - 1, nB = CountB - 1;
    for (int32_t i = 0; i < nA; ++i)
        for (int32_t j = 0; j < nB; ++j)
            if (Seg_CrossProper(A[i], A[i + 1], B[j], B[j + 1])) return 255;
    auto lowLeft = [](TPoint2D& best, const TPoint2D& p) {
        if (p.X < best.X || (EqualEps(p.X, best.X, 1e-4L) && p.Y < best.Y)) best = p;
    };
    TPoint2D la{2147483647.0, 2147483647.0}, lb = la;
    for (int32_t i = 0; i < nA; ++i) {
        // Only code 3 counts. A midpoint on the other's border gives another code, so neighbours
        // that share an edge do not overlap.
        if (Poly_PointInside(Pt_Mid(A[i], A[i + 1]), B, nB) == 3) return 255;
        lowLeft(la, A[i]);
    }
    for (int32_t j = 0; j < nB; ++j) {
        if (Poly_PointInside(Pt_Mid(B[j], B[j + 1]), A, nA) == 3) return 255;
        lowLeft(lb, B[j]);
    }
    // Two equal rings have neither proper crossings nor midpoints strictly inside; their lowest
    // left corners coinciding gives them away.
    return Pt_Near(la, lb) ? 255 : 0;
}

// Pointer and count are reset after the deletes, so a repeated call does nothing.
void Poly_FreeWork() {
    for (int32_t i = 0; i < gPolyWorkCount; ++i) delete[] gPolyWork[i].Pts;
    delete[] gPolyWork;
    gPolyWork = nullptr;
    gPolyWorkCount = 0;
}

// NA and NB count edges, so each array holds one point more. The previous result is freed before
// the new one is built, and the return value is the number of rings, read as rows 1 to n.
int32_t Poly_Boolean(const TPoint2D* A, int32_t NA, const TPoint2D* B, int32_t NB, uint8_t Op) {
    if ((Op != 1 && Op != 2 && Op != 3) || NA < 3 || NB < 3) RaiseInternalError();
    Poly_FreeWork();
    // Two counter-clockwise rings take the grid engine, which gives the
    // same rings in a fraction of the face combine's quadratic time.
    std::vector<std::vector<TPoint2D>> clipped;
    if (ClipPlanRings(A, NA, B, NB, Op, clipped)) {
        const int32_t n = static_cast<int32_t>(clipped.size());
        TPolyWorkRing* rings = new TPolyWorkRing[n > 0 ? n : 1];
        for (int32_t i = 0; i < n; ++i) {
            const std::vector<TPoint2D>& r = clipped[static_cast<size_t>(i)];
            rings[i].N = static_cast<int32_t>(r.size());
            rings[i].Pts = new TPoint2D[r.empty() ? 1 : r.size()];
            std::copy(r.begin(), r.end(), rings[i].Pts);
        }
        // The globals are set only after the rings are filled, so an exception on the way leaves
        // an empty result and not a half-built one.
        gPolyWork = rings;
        gPolyWorkCount = n;
        return n;
    }
    TList_Face3D faces;
    faces.AddFace();
    faces.AddFace();
    faces.Face(0).AddArrays2D(A, nullptr, NA + 1, 0);
    faces.Face(1).AddArrays2D(B, nullptr, NB + 1, 0);
    if (Op == 2) faces.Face(1).Reverse();
    faces.Combine(Op == 1, -1.0L);
    // Runs backwards because a deletion moves the later faces down by one.
    for (int32_t i = faces.Count() - 1; i >= 0; --i)
        if (PolygonTurnSign(faces.Face(i).Items(), faces.Face(i).Count() - 1) == -1) faces.Delete(i);
    const int32_t n = faces.Count();
    TPolyWorkRing* rings = new TPolyWorkRing[n > 0 ? n : 1];
    for (int32_t i = 0; i < n; ++i) {
        const TList_Point3D& f = faces.Face(i);
        rings[i].N = f.Count();
        rings[i].Pts = new TPoint2D[f.Count() > 0 ? f.Count() : 1];
        for (int32_t k = 0; k < f.Count(); ++k) rings[i].Pts[k] = {f.Items()[k].X, f.Items()[k].Y};
    }
    gPolyWork = rings;
    gPolyWorkCount = n;
    return n;
}

// Rows count from 1. Pts receives its own copy, which outlasts the work rings, and High is the
// last index, not the count.
void Poly_GetP(int32_t Row, std::vector<TPoint2D>& Pts, int32_t& High) {
    if (Row > gPolyWorkCount || Row <= 0) throw Exception("配列範囲を超えるIndexでPoly_GetPが呼び出されました");
    const TPolyWorkRing& r = gPolyWork[Row - 1];
    Pts.assign(r.Pts, r.Pts + r.N);
    High = r.N - 1;
}

// The end points are asked first because a segment wholly inside crosses no side. A nonzero code
// covers the border too. After that only a segment passing through is left, and it must cross a
// side within both segments, code 3.
bool SegmentMeetsSquare(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Sq) {
    if (Poly_PointInside(A, Sq, 4) != 0 || Poly_PointInside(B, Sq, 4) != 0) return true;
    for (int k = 0; k < 4; ++k) {
        TPoint2D x;
        if (Seg_Cross(A, B, Sq[k], Sq[k + 1], x) == 3) return true;
    }
    return false;
}
