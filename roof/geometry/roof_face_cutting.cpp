/*
 * Reshapes roof faces at half-gable and hip-and-gable ends, and cuts a single face along loose
 * segments. Faces are handled as closed plan rings whose last point repeats the first, with
 * heights taken from the plane coefficients A to D. The two end shapers need the end's face and
 * both neighbouring faces in the table already; they change copies of the records and write these
 * back. The cutter works on the caller's points alone: it orders the segments into one directed
 * chain, then lets the ring tracer split outline and chain at their crossings and walk the pieces
 * into closed rings.
 */
#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/shapes/polygon_planes.h"
#include "core/shapes/segment_overlap.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_face_solver.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_solver_parts.h"

using namespace roofsolver;

// ---------------------------------------------------------------------------
// 3-D outlines and half-gable ends

int32_t RoofFaceOutline3D(const BuildingModel& building, Integer FaceIndex, std::vector<TPoint3D>& Points,
                          TPoint3D& Normal) {
    const TRoofFaceRec f = building.RoofFaces[FaceIndex];
    Points = To3D(FaceRing(f), f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    Normal = NormalOf(Points);
    // The closing point is not counted: a four-cornered face gives five points and returns 4.
    return static_cast<int32_t>(Points.size()) - 1;
}

namespace {

// 3-D outlines carry plan coordinates at a hundredth of the plan scale, so X 12.5 becomes 1250.
// Results of To3D and Poly_CrossPoints3D must pass through here before they are compared with face
// rings.
TPoint2D Plan(const TPoint3D& p) { return {p.X * 100, p.Y * 100}; }

// The plan crossings (mode 0) of two faces given as rings and records.
std::vector<TPoint3D> Crossing(const std::vector<TPoint3D>& a, const TRoofFaceRec& fa, const std::vector<TPoint3D>& b,
                               const TRoofFaceRec& fb, bool inPlane) {
    std::vector<TPoint3D> out;
    // A closed triangle has four points, so a shorter ring bounds no area and gives no crossings.
    if (a.size() < 4 || b.size() < 4) return out;
    Poly_CrossPoints3D(static_cast<int32_t>(a.size()) - 1, a.data(), NormalOf(a), fa.PlaneA, fa.PlaneB, fa.PlaneC,
                       fa.PlaneD, inPlane, static_cast<int32_t>(b.size()) - 1, b.data(), NormalOf(b), fb.PlaneA,
                       fb.PlaneB, fb.PlaneC, fb.PlaneD, inPlane, out);
    if (out.size() > size_t(cMaxPts)) out.resize(size_t(cMaxPts));
    return out;
}

void SegmentCrossings(const TPoint2D& s1, const TPoint2D& s2, const Ring& r, std::vector<TPoint2D>& out) {
    for (size_t t = 0; t + 1 < r.size(); ++t) {
        TPoint2D x;
        // Only the full result 3 counts; a crossing with just one of the two result bits set is
        // ignored.
        if (Seg_Cross(s1, s2, r[t], r[t + 1], x) == 3) out.push_back(x);
    }
}

// Sets only the plane of f. The ring is left alone, so the caller must set a matching one.
void PlaneThrough(const TPoint2D& p1, double z1, const TPoint2D& p2, double z2, const TPoint2D& p3, double z3,
                  TRoofFaceRec& f) {
    const double X[3] = {p1.X, p2.X, p3.X}, Y[3] = {p1.Y, p2.Y, p3.Y}, Z[3] = {z1, z2, z3};
    double A, B, C, D;
    Poly_PlaneCoef(2, X, Y, Z, A, B, C, D);
    f.PlaneA = A, f.PlaneB = B, f.PlaneC = C, f.PlaneD = D;
}

}  // namespace

// Turns each face marked 2 into a triangle that meets its two neighbours. The apex is where the
// edge opposite the base crosses both neighbour faces at one point and one height; the plane is
// then raised to that height and the base corners are moved to the neighbours. Faces without such
// an apex keep their mark and shape.
void TrimHalfGableFaces(BuildingModel& building, Integer FirstFace, Integer LastFace, Integer FirstGirder,
                        Integer LastGirder) {
    BuildingModel& m = building;
    for (Integer fi = FirstFace; fi <= LastFace && fi <= m.RoofFaces.Count(); ++fi) {
        if (m.RoofFaces[fi].Mark != 2) continue;
        const Integer g = FindKeta(building, m.RoofFaces[fi].KetaID);
        if (g < 1) continue;
        // The girders form a ring within FirstGirder..LastGirder: with 5..8, girder 5 has 8 before
        // it and girder 8 has 5 after it.
        const Integer gp = g - 1 < FirstGirder ? LastGirder : g - 1;
        const Integer gn = g + 1 > LastGirder ? FirstGirder : g + 1;
        if (gp < 1 || gn < 1 || gp > m.Keta.Count() || gn > m.Keta.Count()) continue;
        const Integer L = FindRoofFaceOfKeta(building, 0, m.Keta[gp].ID),
                      Y = FindRoofFaceOfKeta(building, 0, m.Keta[gn].ID);
        if (L == 0 || Y == 0) continue;
        TRoofFaceRec f = m.RoofFaces[fi];
        const TRoofFaceRec fl = m.RoofFaces[L], fy = m.RoofFaces[Y];
        const Ring r = FaceRing(f);
        // Corners 2 and 3 are read below as the edge opposite the base 0-1, so at least four
        // corners are needed.
        if (r.size() < 5) continue;
        std::vector<TPoint2D> A, B;
        SegmentCrossings(r[2], r[3], FaceRing(fl), A);
        SegmentCrossings(r[2], r[3], FaceRing(fy), B);
        bool found = false;
        TPoint2D R{};
        double zR = 0;
        for (const TPoint2D& a : A) {
            bool partner = false;
            for (const TPoint2D& b : B) partner = partner || Pt_IsNear(a, b);
            // The point must lie on both neighbours and their planes must agree there within 10,
            // otherwise the three faces would not meet in one apex.
            if (!partner || std::fabs(HeightAt(fl, a) - HeightAt(fy, a)) > 10) continue;
            // The face may only be raised. If it already stands above the neighbour at this point,
            // the crossing is no apex.
            if (GreaterEps(HeightAt(f, a), HeightAt(fl, a), cEps)) continue;
            R = a;
            zR = HeightAt(fl, a);
            found = true;
            break;
        }
        if (!found) continue;
        const double lift = std::fabs(zR - HeightAt(f, R));
        const TPoint2D p1 = r[0], p2 = r[1];
        // All three points rise by the same lift, so the plane keeps its slope. With the face at
        // 2700 and the neighbour at 3000 over R, the lift is 300 and both base points go up 300
        // too.
        PlaneThrough(p1, HeightAt(f, p1) + lift, p2, HeightAt(f, p2) + lift, R, zR, f);
        Ring tri = {p1, p2, R, p1};
        SetFaceRing(f, tri);
        // Clearing the mark keeps a later call from trimming the finished triangle again.
        f.Mark = 0;
        m.RoofFaces[fi] = f;
        // Base corners: where the lifted plane meets each neighbour, the point farther from R.
        for (int side = 0; side < 2; ++side) {
            const TRoofFaceRec& nb = side == 0 ? fl : fy;
            // Read again for each side, so the second side works with the corner the first has
            // just moved.
            const TRoofFaceRec cur = m.RoofFaces[fi];
            const auto pts = Crossing(To3D(FaceRing(cur), cur.PlaneA, cur.PlaneB, cur.PlaneC, cur.PlaneD), cur,
                                      To3D(FaceRing(nb), nb.PlaneA, nb.PlaneB, nb.PlaneC, nb.PlaneD), nb, false);
            // Two points are needed to tell the apex end of the common line from its base end;
            // with any other count this corner stays.
            if (pts.size() != 2) continue;
            const TPoint2D a = Plan(pts[0]), b = Plan(pts[1]);
            const TPoint2D far = LessEps(Dist(a, R), Dist(b, R), cEps) ? b : a;
            Ring nr = FaceRing(cur);
            // The previous girder's face bounds corner 0 and the next one's corner 1. Moving
            // corner 0 also moves the closing point, hence the line after.
            nr[side == 0 ? 0 : 1] = far;
            nr.back() = nr[0];
            TRoofFaceRec w = cur;
            SetFaceRing(w, nr);
            m.RoofFaces[fi] = w;
        }
    }
}

// ---------------------------------------------------------------------------
// Ring tracing along cut segments

namespace {

// A directed piece from A to B, walked only that way. Flag 1 may start a ring, 0 may be walked,
// and 2 is used up or shut out.
struct TPiece {
    Byte Flag;
    TPoint2D A, B;
};

// Splits the M outline edges and the cut segments wherever they meet, keeping their direction.
// Outside modes 1 and 3 it also shuts out the outline on the far side of the cut. For a square of
// side 1000 from (0,0), cut from (1000,500) to (0,500), the outline from the first cut point round
// to the second gets flag 2, and the lower half stays open.
std::vector<TPiece> SplitAtCrossings(Byte Mode, const Ring& outline, int32_t M, const Ring& cut) {
    std::vector<std::pair<TPoint2D, TPoint2D>> segs;
    for (int32_t i = 0; i < M; ++i) segs.push_back({outline[size_t(i)], outline[size_t(i + 1)]});
    for (size_t k = 0; k + 1 < cut.size(); ++k) segs.push_back({cut[k], cut[k + 1]});
    std::vector<TPiece> pieces;
    Byte carried = 0;
    for (size_t s = 0; s < segs.size(); ++s) {
        const auto [a, b] = segs[s];
        std::vector<TPoint2D> pts = {a, b};
        for (size_t o = 0; o < segs.size(); ++o) {
            if (o == s) continue;
            TPoint2D x;
            if (!LineCross(a, b, segs[o].first, segs[o].second, x)) continue;
            // LineCross works on endless lines, so the point must also lie within both segments,
            // with tolerance.
            if (Pt_InBoxNear(x, a, b) && Pt_InBoxNear(x, segs[o].first, segs[o].second)) pts.push_back(x);
        }
        for (size_t p = 0; p < pts.size(); ++p) {
            for (size_t q = p + 1; q < pts.size();) {
                const double dp = Dist(a, pts[p]), dq = Dist(a, pts[q]);
                // Sorts by distance from the start and drops points within 10 of one another, so
                // corners shared by adjoining segments make no tiny pieces. The last entry fills
                // the gap, so q must not advance.
                if (std::fabs(dq - dp) <= 10) {
                    pts[q] = pts.back();
                    pts.pop_back();
                    continue;
                }
                if (LessEps(dq, dp, cEps)) std::swap(pts[p], pts[q]);
                ++q;
            }
        }
        // A first edge no longer than 10 shrinks to one point. Doubling it still yields a piece
        // with flag 1, without which no ring could start.
        if (s == 0 && pts.size() == 1) pts.push_back(pts[0]);
        const bool onCut = s >= size_t(M);
        for (size_t p = 0; p + 1 < pts.size(); ++p) {
            TPiece piece{0, pts[p], pts[p + 1]};
            if (s == 0) piece.Flag = 1;
            else if (onCut || Mode == 1 || Mode == 3) piece.Flag = 0;
            else {
                // The state runs on from piece to piece along the outline, but the start mark 1
                // must not spread past the first edge.
                Byte f = carried == 1 ? 0 : carried;
                bool atCutEnd = false;
                for (size_t k = 0; k + 1 < cut.size() && !atCutEnd; ++k)
                    atCutEnd = Pt_IsNear(piece.A, cut[k]) || Pt_IsNear(piece.A, cut[k + 1]);
                // Each outline piece that begins at a cut point switches between open and shut
                // out.
                if (atCutEnd) f = f == 0 ? 2 : 0;
                piece.Flag = f;
            }
            if (!onCut) carried = piece.Flag;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// Angle at a corner from the way back to the way on, in tenths of a degree. Straight on is 1800
// and doubling back is 0; coming along +X, a turn to +Y gives 2700 and one to -Y gives 900.
int32_t TurnTenths(const TPoint2D& at, const TPoint2D& back, const TPoint2D& to) {
    const double t = NormAngle(Dir(at, to) - Dir(at, back));
    const int32_t v = static_cast<int32_t>(std::floor(t * 1800 / M_PI + 0.5));
    return v == 3600 ? 0 : v;
}

}  // namespace

// Walks the directed pieces from each unused piece of the first outline edge and collects the
// rings that close. Cut must therefore run in the sense in which the ring is to pass along it.
// Each piece is used once at most, even by a walk that fails, so the loops end.
int32_t TraceSegmentRings(Byte Mode, const std::vector<TPoint2D>& Outline, int32_t M, const std::vector<TPoint2D>& Cut,
                          std::vector<std::vector<TPoint2D>>& Rings) {
    Rings.clear();
    if (M < 1 || Outline.size() < size_t(M) + 1) return 0;
    std::vector<TPiece> pieces = SplitAtCrossings(Mode, Outline, M, Cut);
    for (;;) {
        size_t start = pieces.size();
        for (size_t p = 0; p < pieces.size(); ++p)
            if (pieces[p].Flag == 1) {
                start = p;
                break;
            }
        if (start == pieces.size()) break;
        Ring ring = {pieces[start].A};
        size_t cur = start;
        for (;;) {
            pieces[cur].Flag = 2;
            const TPiece c = pieces[cur];
            // The size test keeps a first piece of no length from closing the ring on itself.
            if (ring.size() > 1 && Pt_IsNear(c.B, ring[0])) {
                ring.push_back(c.B);
                Rings.push_back(ring);
                break;
            }
            // A piece of no length has no direction, so the angle after it means nothing and every
            // way on is accepted.
            const bool degenerate = Pt_IsNear(c.A, c.B);
            long best = -1, anyBest = -1, last = -1;
            int32_t bestAngle = 0, anyAngle = -1;
            for (size_t p = 0; p < pieces.size(); ++p) {
                if (pieces[p].Flag == 2 || !Pt_IsNear(pieces[p].A, c.B)) continue;
                const int32_t ang = TurnTenths(c.B, c.A, pieces[p].B);
                // Going straight on or back is only a fallback outside mode 4, so the walk turns
                // onto a cut rather than passing it: with ways at 1800 and 900 it takes 900. Among
                // real turns the largest angle wins, and the later piece among equals.
                const bool regular = degenerate || (ang != 0 && ang != 1800);
                last = long(p);
                if (ang >= anyAngle) anyAngle = ang, anyBest = long(p);
                if (Mode == 4 || regular) {
                    if (best < 0 || ang >= bestAngle) best = long(p), bestAngle = ang;
                }
            }
            long chosen = Mode == 3 ? last : best;
            if (chosen < 0) chosen = Mode == 3 ? last : anyBest;
            if (chosen < 0) break;  // dead end: the ring is dropped
            ring.push_back(pieces[size_t(chosen)].A);
            cur = size_t(chosen);
        }
    }
    return static_cast<int32_t>(Rings.size());
}

// Replaces the outline by the part that holds a piece of its first edge. N and Points change only
// on success, but Segments is used up along the way even when the result is false. Segments holds
// point pairs in any order and sense. With Parallel, runs along Theta or ThetaBack may also be
// joined across a gap.
bool CutFaceAlongChain(int32_t& N, std::vector<TPoint3D>& Points, double A, double B, double C, double D,
                       double Theta, double ThetaBack, std::vector<TPoint2D>& Segments, bool Parallel) {
    if (N < 3 || Points.size() < size_t(N) + 1) return false;
    Ring face(size_t(N) + 1);
    for (int32_t k = 0; k <= N; ++k) face[size_t(k)] = Plan(Points[size_t(k)]);
    Segments.resize(Segments.size() & ~size_t(1));
    // The last pair takes the place of the removed one, so after a removal index k holds an
    // untested pair and must be looked at again.
    auto removeSeg = [&](size_t k) {
        Segments[2 * k] = Segments[Segments.size() - 2];
        Segments[2 * k + 1] = Segments[Segments.size() - 1];
        Segments.resize(Segments.size() - 2);
    };
    // Duplicates in either sense go.
    for (size_t i = 0; i < Segments.size() / 2; ++i)
        for (size_t j = i + 1; j < Segments.size() / 2;) {
            const TPoint2D a1 = Segments[2 * i], a2 = Segments[2 * i + 1], b1 = Segments[2 * j], b2 = Segments[2 * j + 1];
            if ((Pt_IsNear(a1, b1) && Pt_IsNear(a2, b2)) || (Pt_IsNear(a1, b2) && Pt_IsNear(a2, b1))) removeSeg(j);
            else ++j;
        }
    Ring chain;
    int32_t startEdge = 0;
    for (int32_t r = 0; r < N && startEdge == 0; ++r)
        for (size_t k = 0; k < Segments.size() / 2; ++k) {
            const TPoint2D s1 = Segments[2 * k], s2 = Segments[2 * k + 1];
            TPoint2D x;
            if (!LineCross(face[size_t(r)], face[size_t(r + 1)], s1, s2, x)) continue;
            if (!Pt_InBoxNear(x, face[size_t(r)], face[size_t(r + 1)]) || !Pt_InBoxNear(x, s1, s2)) continue;
            // The chain must start on the outline and lead away from it, so the segment is turned
            // round if its second end is the one on the edge.
            if (Pt_IsNear(s1, x)) chain = {s1, s2};
            else if (Pt_IsNear(s2, x)) chain = {s2, s1};
            else continue;
            // Edge numbers count from 1 here, leaving 0 for none found.
            startEdge = r + 1;
            removeSeg(k);
            break;
        }
    if (startEdge == 0) return false;
    bool merged = false;
    if (!Parallel) {
        const double u = Dir(chain[0], chain[1]);
        for (size_t k = 0; k < Segments.size() / 2;) {
            const TPoint2D s1 = Segments[2 * k], s2 = Segments[2 * k + 1];
            const TPoint2D c1 = chain[chain.size() - 2], c2 = chain.back();
            const double d = Dir(s1, s2);
            const bool along = SameDir(d, u) || SameDir(d, u + M_PI);
            const bool onLine = Pt_LineDistRound(c1.X, c1.Y, c2.X, c2.Y, s1.X, s1.Y) <= 10 &&
                                Pt_LineDistRound(c1.X, c1.Y, c2.X, c2.Y, s2.X, s2.Y) <= 10;
            if (!along || !onLine) {
                ++k;
                continue;
            }
            const double ux = std::cos(Dir(c1, c2)), uy = std::sin(Dir(c1, c2));
            auto t = [&](const TPoint2D& p) { return (p.X - c1.X) * ux + (p.Y - c1.Y) * uy; };
            const double midC = (t(c1) + t(c2)) / 2, midS = (t(s1) + t(s2)) / 2;
            const double lc = Dist(c1, c2), ls = Dist(s1, s2);
            // The midpoints must be closer than half the summed lengths less 100, meaning an
            // overlap of more than 100. Spans 0..1000 and 800..1800 have midpoints 800 apart,
            // below 900, so they merge. A segment touching the chain's end is passed over, as it
            // would be a continuation.
            if (!(std::fabs(midC - midS) < (lc + ls) / 2 - 100) || Pt_IsNear(s1, c2) || Pt_IsNear(s2, c2)) {
                ++k;
                continue;
            }
            merged = true;
            TPoint2D n1, n2;
            if (Seg_OverlapPart(c1, c2, s1, s2, 100, n1, n2)) {
                chain[chain.size() - 2] = n1;
                chain.back() = n2;
            }
            removeSeg(k);
            // The chain may have changed, so segments refused earlier are tested again.
            k = 0;
        }
    }
    // Linking runs only when nothing was merged; a merged chain stays a single segment.
    if (!merged) {
        bool added = true;
        while (added) {
            added = false;
            for (size_t k = 0; k < Segments.size() / 2; ++k) {
                const TPoint2D s1 = Segments[2 * k], s2 = Segments[2 * k + 1];
                const TPoint2D tail = chain.back();
                if (Pt_IsNear(s1, tail)) chain.push_back(s2);
                else if (Pt_IsNear(s2, tail)) chain.push_back(s1);
                else if (Parallel) {
                    const TPoint2D c1 = chain[chain.size() - 2];
                    const double dc = Dir(c1, tail), ds = Dir(s1, s2);
                    const bool chainAlong = SameDir(dc, Theta) || SameDir(dc, ThetaBack);
                    const bool segAlong = SameDir(ds, Theta) || SameDir(ds, ThetaBack);
                    if (!chainAlong || !segAlong) continue;
                    // Parallel runs that do not touch are joined by a step square to Theta, looked
                    // for from the chain's end.
                    const double z = Theta + M_PI / 2;
                    const TPoint2D ray = Pt_Polar(tail, z, 1000000);
                    TPoint2D x;
                    if (!LineCross(tail, ray, s1, s2, x) || !Pt_InBoxNear(x, s1, s2)) continue;
                    // This branch adds two points, so room for both is checked first.
                    if (chain.size() >= size_t(cMaxPts) - 2) return false;
                    if (!Pt_IsNear(x, tail) && SameDir(Dir(tail, x), z)) {
                        const TPoint2D F = SameDir(ds, Theta) ? s2 : s1;
                        const TPoint2D other = SameDir(ds, Theta) ? s1 : s2;
                        TPoint2D y;
                        // The step is moved to the segment's end F if F lies opposite the last
                        // run. With Theta 0, a chain (1000,0)-(500,0) and a segment
                        // (200,300)-(800,300) become (1000,0), (800,0), (800,300), (200,300).
                        if (LineCross(c1, tail, F, Pt_Polar(F, z, 1000), y) && Pt_InBoxNear(y, c1, tail)) chain.back() = y;
                        chain.push_back(F);
                        chain.push_back(other);
                    } else {
                        chain.push_back(x);
                        chain.push_back(Pt_IsNear(x, s1) ? s2 : s1);
                    }
                } else {
                    continue;
                }
                if (chain.size() > size_t(cMaxPts)) return false;
                removeSeg(k);
                added = true;
                break;
            }
        }
    }
    int32_t endEdge = 0;
    // The chain's last point must lie on the outline too. Searching from the start edge onward
    // keeps the chain in the outline's order, which the directed walk in mode 2 relies on.
    for (int32_t r = startEdge; r <= N && endEdge == 0; ++r) {
        const TPoint2D c1 = chain[chain.size() - 2], c2 = chain.back();
        TPoint2D x;
        if (!LineCross(face[size_t(r - 1)], face[size_t(r)], c1, c2, x)) continue;
        if (Pt_InBoxNear(x, face[size_t(r - 1)], face[size_t(r)]) && Pt_InBoxNear(x, c1, c2) && Pt_IsNear(x, c2))
            endEdge = r;
    }
    if (endEdge == 0 || chain.empty()) return false;
    std::vector<Ring> rings;
    if (TraceSegmentRings(2, face, N, chain, rings) < 1) return false;
    const Ring& r1 = rings[0];
    // A result beyond the record's 50 points leaves the face uncut.
    if (r1.size() < 4 || r1.size() > size_t(cMaxPts) + 1) return false;
    // New corners get their heights from the face's plane, so the cut part stays in it.
    Points = To3D(r1, A, B, C, D);
    N = static_cast<int32_t>(r1.size()) - 1;
    return true;
}

// ---------------------------------------------------------------------------
// Hip-and-gable ends

namespace {

// Plan and height must both agree within 10, so a corner directly above or below another does not
// match.
bool SamePoint(const TPoint2D& a, double za, const TPoint2D& b, double zb) {
    return std::fabs(a.X - b.X) <= 10 && std::fabs(a.Y - b.Y) <= 10 && std::fabs(za - zb) <= 10;
}

// Closes a polygon counter-clockwise.
Ring Oriented(Ring r) {
    r = Closed(r);
    if (Poly_Orientation(r.data(), static_cast<int32_t>(r.size()) - 1) == -1) {
        // The closing point is left out of the reversal and then rewritten: A B C A becomes C B A
        // C.
        std::reverse(r.begin(), r.end() - 1);
        r.back() = r[0];
    }
    return r;
}

// Replaces the face's ring by the first ring of the boolean result; further rings are ignored.
// Without a result of 3 to cMaxPts corners the record stays as it was. The plane is kept in either
// case.
bool BooleanInto(BuildingModel& building, Integer FaceIndex, const Ring& with, uint8_t op) {
    BuildingModel& m = building;
    TRoofFaceRec f = m.RoofFaces[FaceIndex];
    const Ring a = FaceRing(f);
    const int32_t rings = Poly_Boolean(a.data(), static_cast<int32_t>(a.size()) - 1, with.data(),
                                       static_cast<int32_t>(with.size()) - 1, op);
    bool ok = false;
    if (rings >= 1) {
        std::vector<TPoint2D> r;
        int32_t high = 0;
        // The result is held in shared work storage, so it must be fetched before Poly_FreeWork,
        // which runs on failure too.
        Poly_GetP(1, r, high);
        r = Closed(r);
        if (r.size() >= 4 && r.size() <= size_t(cMaxPts) + 1) {
            SetFaceRing(f, r);
            m.RoofFaces[FaceIndex] = f;
            ok = true;
        }
    }
    Poly_FreeWork();
    return ok;
}

// Adds to a side face the strip between the apex and the verge. apexIndex counts from 1, and r
// points outward along the ridge.
bool ExtendFaceToGableVerge(BuildingModel& building, Integer RoofBody, Integer EndLine, Integer Face, double r,
                            const TPoint2D& apex, int32_t apexIndex) {
    const BuildingModel& m = building;
    const TRoofBodyRec b = m.RoofBodies[RoofBody];
    const TKetaRec e = m.Keta[EndLine];
    const double d = Dir(e.P1, e.P2), reach = b.GableWallOffset + b.GableVergeOverhang;
    // With a wall offset of 600 and an overhang of 300 the side face reaches 900 beyond the apex,
    // while the end face is cut at 600.
    const TPoint2D V = Pt_Polar(apex, r, reach), V2 = Pt_Polar(V, d, 10000);
    const Ring ring = FaceRing(m.RoofFaces[Face]);
    const int32_t n = static_cast<int32_t>(ring.size()) - 1;
    // Edge k runs from corner k to the next, so these are the two edges meeting at the apex. With
    // four corners and apex 1 they are edges 1 and 4.
    const int32_t edges[2] = {apexIndex, apexIndex == 1 ? n : apexIndex - 1};
    bool found = false;
    TPoint2D C{};
    for (int32_t edge : edges) {
        TPoint2D x;
        if ((Seg_Cross(ring[size_t(edge - 1)], ring[size_t(edge)], V, V2, x) & 1) == 0) continue;
        // -1 has every bit set and would pass the bit test above, so it is refused separately.
        if (Seg_Cross(ring[size_t(edge - 1)], ring[size_t(edge)], V, V2, x) == -1) continue;
        if (!Pt_IsNear(x, V) && !SameDir(Dir(V, x), d) && !SameDir(Dir(V, x), d + M_PI)) continue;
        C = x;
        found = true;
        break;
    }
    if (!found) return false;
    TPoint2D y;
    // Carries C back along r to the apex line, giving the strip its fourth corner.
    if (!LineCross(C, Pt_Polar(C, r, reach), apex, Pt_Polar(apex, d, 10000), y)) return false;
    return BooleanInto(building, Face, Oriented({apex, V, C, y}), 3);
}

}  // namespace

// Cuts the top off the triangular hip face at the gable wall and runs both side faces out to the
// verge. It returns true once the end face is cut; a side face that finds no verge edge stays
// unchanged without altering the result.
bool ShapeHipAndGableEnd(BuildingModel& building, Integer FirstFace, Integer LastFace, Integer RoofBody,
                         Integer EndLine, Integer PrevLine, Integer NextLine) {
    BuildingModel& m = building;
    const TKetaRec e = m.Keta[EndLine], pl = m.Keta[PrevLine], nl = m.Keta[NextLine];
    Integer endFace = 0, prevFace = 0, nextFace = 0;
    for (Integer i = FirstFace; i <= LastFace && i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec& f = m.RoofFaces[i];
        if (endFace == 0 && f.RoofBodyID == e.RoofBodyID && f.KetaID == e.ID && f.PointCount == 3) endFace = i;
        if (prevFace == 0 && f.RoofBodyID == pl.RoofBodyID && f.KetaID == pl.ID) prevFace = i;
        if (nextFace == 0 && f.RoofBodyID == nl.RoofBodyID && f.KetaID == nl.ID) nextFace = i;
        if (endFace && prevFace && nextFace) break;
    }
    if (!endFace || !prevFace || !nextFace) return false;
    const double d = Dir(e.P1, e.P2);
    // Square to the eave line; used only if neither side face shows a level ridge at the apex.
    double r = d - M_PI / 2;
    const TRoofFaceRec ef = m.RoofFaces[endFace];
    const Ring er = FaceRing(ef);
    TPoint2D apex = er[0];
    double za = HeightAt(ef, apex);
    for (size_t k = 1; k + 1 < er.size(); ++k)
        if (GreaterEps(HeightAt(ef, er[k]), za, cEps)) apex = er[k], za = HeightAt(ef, er[k]);
    bool rSet = false;
    auto findApex = [&](Integer face, int32_t& index) {
        const TRoofFaceRec f = m.RoofFaces[face];
        const Ring ring = FaceRing(f);
        const int32_t n = static_cast<int32_t>(ring.size()) - 1;
        for (int32_t k = 1; k <= n; ++k) {
            const TPoint2D p = ring[size_t(k - 1)];
            if (!SamePoint(p, HeightAt(f, p), apex, za)) continue;
            index = k;
            const TPoint2D km = ring[size_t(k == 1 ? n - 1 : k - 2)], kp = ring[size_t(k == n ? 0 : k)];
            // A neighbouring corner as high as the apex is the ridge's other end, so the way from
            // it to the apex points outward. The first side face to show one decides for both.
            if (!rSet && std::fabs(HeightAt(f, km) - za) <= 10) r = Dir(km, p), rSet = true;
            else if (!rSet && std::fabs(HeightAt(f, kp) - za) <= 10) r = Dir(kp, p), rSet = true;
            return true;
        }
        return false;
    };
    int32_t prevIndex = 0, nextIndex = 0;
    if (!findApex(prevFace, prevIndex) || !findApex(nextFace, nextIndex)) return false;
    const TRoofBodyRec b = m.RoofBodies[RoofBody];
    const TPoint2D W = Pt_Polar(apex, r, b.GableWallOffset), W2 = Pt_Polar(W, d, 10000);
    bool forward = false, backward = false;
    TPoint2D fx{}, bx{};
    bool cut = false;
    for (size_t g = 0; g + 1 < er.size(); ++g) {
        TPoint2D x;
        const int32_t rel = Seg_Cross(W, W2, er[g], er[g + 1], x);
        // W2 only gives the line its direction. The crossing must lie on the face edge, but may be
        // on either side of W.
        if (rel == -1 || (rel & 2) == 0) continue;
        if (SameDir(Dir(W, x), d)) forward = true, fx = x;
        else backward = true, bx = x;
        if (!forward || !backward) continue;
        Ring poly = {fx, bx};
        const TPoint2D a2 = Pt_Polar(apex, d, 10000);
        // Taking bx before fx keeps the corners in order round the quadrilateral; the other order
        // would make its sides cross.
        for (const TPoint2D& c : {bx, fx}) {
            TPoint2D y;
            if (LineCross(c, Pt_Polar(c, r, b.GableWallOffset), apex, a2, y)) poly.push_back(y);
        }
        if (poly.size() != 4) return false;
        cut = BooleanInto(building, endFace, Oriented(poly), 2);
        break;
    }
    // The side faces are extended only after a successful cut, so a failed end leaves all three
    // faces as they were.
    if (!cut) return false;
    ExtendFaceToGableVerge(building, RoofBody, EndLine, prevFace, r, apex, prevIndex);
    ExtendFaceToGableVerge(building, RoofBody, EndLine, nextFace, r, apex, nextIndex);
    return true;
}
