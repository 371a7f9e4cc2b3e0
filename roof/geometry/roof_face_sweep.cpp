/*
 * Cuts the generous starting faces of a roof body against each other, sweep by sweep, until each
 * keeps only its own part, then stores them in the final face sets and adds roof lines along their
 * edges. SolveRoofFaces prepares eave lines and starting faces and steps TSolve through its
 * phases: touching neighbours, other non-parallel pairs, opposite pairs until the cuts settle,
 * merging of same-direction faces, and one more cutting pass if a merge took place. Sweep filters
 * the pairs with PairPasses, trims the crossing of two planes to one segment with ReduceCrossing,
 * and cuts or merges a working copy. That copy is appended to the face table and the old record
 * marked, so the purge after each sweep and the refreshed LastFace are part of the algorithm.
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

namespace {

// Phase 3 ends by its stability rule; a roof that never settles stops here
// and keeps the faces of its last sweep.
constexpr int32_t cMaxSweeps = 64;

// Drops the height and changes millimetres to outline units: X 1234.5 becomes 123450.
TPoint2D Plan(const TPoint3D& p) { return {p.X * 100, p.Y * 100}; }

// State carried from sweep to sweep. FirstFace stays fixed, while LastFace is read again after
// each purge because every sweep rewrites the faces at the end of the table.
struct TSolve {
    Integer RoofBody = 0;
    Byte Storey = 0;
    const TRoofFaceRec* Attributes = nullptr;
    Integer FirstFace = 0, LastFace = 0;
    Integer FirstGirder = 0, LastGirder = 0;
    // Entry k - FirstGirder holds the line that now stands for eave line k; a merge in phase 4
    // points it at the line of the surviving face.
    std::vector<Integer> GirderList;
    // LastPhase becomes 5 as soon as two faces merge, since the merged outline has to be cut
    // again.
    int32_t Phase = 1, LastPhase = 4;
    // Faces that came through the current phase 3 sweep without a cut; the settling test compares
    // it with the two sweeps before.
    int32_t Count = 0;
    // Once set it stays set, and from then on it is passed to the chain cut as its Parallel
    // argument.
    bool Stable = false;
};

// Accepts a quarter turn to either side.
bool PerpendicularTo(double phi, double theta) {
    return SameDir(phi, theta - M_PI / 2) || SameDir(phi, theta + M_PI / 2);
}

// The working outline of face i: plan ring (closed) and its plane.
struct TWorkFace {
    Ring R;
    TRoofFaceRec F;
    // Heights are computed from the plane at each call, so the points follow whenever R has been
    // replaced; a result taken before a cut is out of date.
    std::vector<TPoint3D> P3() const { return To3D(R, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD); }
};

// Replaces the outline only if the result is usable; on false w keeps its old ring. The lower
// limit is 4 because a closed triangle repeats its first point.
bool SetFromRing(TWorkFace& w, const Ring& ring) {
    const Ring r = Closed(ring);
    // A result beyond the record's 50 points leaves the face uncut.
    if (r.size() < 4 || r.size() > size_t(cMaxPts) + 1) return false;
    w.R = r;
    return true;
}

// True if a and b both lie on one and the same edge, corners included. A cut between such points
// runs along the outline and divides nothing.
bool OnOneEdge(const Ring& r, const TPoint2D& a, const TPoint2D& b) {
    for (size_t k = 0; k + 1 < r.size(); ++k) {
        auto on = [&](const TPoint2D& p) {
            return Pt_IsNear(p, r[k]) || Pt_IsNear(p, r[k + 1]) || Pt_OnSegment(p, r[k], r[k + 1]);
        };
        if (on(a) && on(b)) return true;
    }
    return false;
}

// Decides whether face j may act on face i in the current phase, from the directions theta and phi
// of their eave lines. Non-parallel pairs pass in every phase but 4, opposite pairs in 3 and 5,
// and same-direction pairs in 4 alone, where they are merged rather than cut.
bool PairPasses(const BuildingModel& building, const TSolve& s, Integer i, Integer j, const TWorkFace& wi,
                const TRoofFaceRec& fj, double theta, double phi, Integer gI, Integer gJ) {
    const int32_t ph = s.Phase;
    const bool differs = !SameDir(phi, theta) && !SameDir(phi, theta + M_PI);
    const bool ok = (differs && ph != 4) || (SameDir(phi, theta + M_PI) && (ph == 3 || ph == 5)) ||
                    (SameDir(phi, theta) && ph == 4);
    if (!ok) return false;
    if (ph == 1) {
        // Neighbours are taken round the body, so for faces 11 to 14 the face before 11 is 14. The
        // eave lines themselves must also meet, which leaves phase 1 with the cuts at the
        // outline's corners.
        const Integer next = i == s.LastFace ? s.FirstFace : i + 1, prev = i == s.FirstFace ? s.LastFace : i - 1;
        if (j != next && j != prev) return false;
        const TKetaRec& a = building.Keta[gI];
        const TKetaRec& b = building.Keta[gJ];
        TPoint2D x;
        if (Seg_Cross(a.P1, a.P2, b.P1, b.P2, x) != 3) return false;
    }
    // Perpendicular faces can have crossing planes although their eaves face away from each other,
    // so the position where the eave edges or their extensions meet is checked as well.
    if (PerpendicularTo(phi, theta)) {
        const Ring& ri = wi.R;
        const Ring rj = FaceRing(fj);
        if (ri.size() < 3 || rj.size() < 3) return true;
        TPoint2D e1 = ri[0], e2 = ri[1];
        // A corner face can start with an edge of no length, which has no direction to cross with;
        // the next edge stands in.
        if (Pt_IsNear(e1, e2) && ri.size() > 3) e1 = ri[1], e2 = ri[2];
        TPoint2D x;
        const int32_t rel = Seg_Cross(e1, e2, rj[0], rj[1], x);
        if (rel != -1 && rel != 3) {
            const bool onI = Pt_InBoxNear(x, e1, e2), onJ = Pt_InBoxNear(x, rj[0], rj[1]);
            const bool plus = SameDir(phi, theta + M_PI / 2);
            if (onI && !onJ) {
                // The crossing lies on i's edge but only on the extension of j's. If it falls on
                // the corner named here for the turn direction, the pair is dropped; the branch
                // below does the same with the roles exchanged.
                if (Pt_IsNear(x, plus ? ri[0] : ri[1])) return false;
            } else if (onJ && !onI) {
                if (Pt_IsNear(x, plus ? rj[1] : rj[0])) return false;
            } else if (!onI && !onJ) {
                // Edges that meet only when both are extended wait for a later phase, when the
                // faces in between have already been cut.
                if (ph == 2) return false;
            }
        }
    }
    return true;
}

// Brings the crossing points of two faces down towards the two ends of one segment, since Sweep
// cuts only with exactly two. It may also leave fewer or more than two, and the pair is then not
// cut.
void ReduceCrossing(const TSolve& s, std::vector<TPoint3D>& P, const TWorkFace& wi) {
    const auto p3 = wi.P3();
    if (P.size() == 3) {
        const TPoint2D a = Plan(P[0]), b = Plan(P[1]), c = Plan(P[2]);
        // Three points within 1 mm of one line describe a single segment, so the middle one goes.
        if (Pt_LineDistRound(P[0].X, P[0].Y, P[1].X, P[1].Y, P[2].X, P[2].Y) < 1) {
            const TPoint2D q[3] = {a, b, c};
            for (int k = 0; k < 3; ++k) {
                const TPoint2D& m = q[k];
                const TPoint2D& u = q[(k + 1) % 3];
                const TPoint2D& v = q[(k + 2) % 3];
                // A negative product means that u and v lie on opposite sides of m: with m.X 500,
                // u.X 100 and v.X 900 it is 400 * -400, so m is the middle point.
                if ((m.X - u.X) * (m.X - v.X) < 0 || (m.Y - u.Y) * (m.Y - v.Y) < 0) {
                    P.erase(P.begin() + k);
                    break;
                }
            }
        }
    }
    if (P.size() >= 3 && !p3.empty()) {
        // The first outline point lies on the eave edge, so its height is the level below which
        // crossing points are discarded.
        const double z0 = p3[0].Z;
        P.erase(std::remove_if(P.begin(), P.end(), [&](const TPoint3D& p) { return LessEps(p.Z, z0, cEps); }),
                P.end());
    }
    if (s.Phase == 1 && P.size() >= 3) {
        // The corner cut of phase 1 starts at the eave, so the two lowest points are kept; the
        // stable sort leaves points of equal height in their order.
        std::stable_sort(P.begin(), P.end(), [](const TPoint3D& a, const TPoint3D& b) { return a.Z < b.Z; });
        P.resize(2);
    }
    if (s.Phase == 5 && P.size() >= 3) {
        // After a merge the crossing can come back in several pieces; pieces that overlap are
        // joined, and if a single one remains its ends become the result.
        std::vector<std::pair<TPoint2D, TPoint2D>> segs;
        for (size_t k = 0; k + 1 < P.size(); ++k) segs.push_back({Plan(P[k]), Plan(P[k + 1])});
        // Going from the back means the entry moved into the gap at cur has already been compared
        // with those before it.
        for (size_t cur = segs.size(); cur-- > 1;) {
            for (size_t e = cur; e-- > 0;) {
                TPoint2D c1 = segs[e].first, c2 = segs[e].second;
                if (!Seg_OverlapPart(segs[e].first, segs[e].second, segs[cur].first, segs[cur].second, 100, c1, c2))
                    continue;
                segs[e] = {c1, c2};
                segs[cur] = segs.back();
                segs.pop_back();
                break;
            }
        }
        if (segs.size() == 1) {
            // Finds the crossing point within 10 units (0.1 mm) on both axes to get its height
            // back. The height 0 of the fallback is not read later, as the code from here on uses
            // plan positions.
            auto match = [&](const TPoint2D& q) {
                for (const TPoint3D& p : P)
                    if (std::fabs(p.X * 100 - q.X) <= 10 && std::fabs(p.Y * 100 - q.Y) <= 10) return p;
                return TPoint3D{q.X / 100, q.Y / 100, 0};
            };
            P = {match(segs[0].first), match(segs[0].second)};
        }
    }
    for (TPoint3D& p : P)
        for (size_t k = 0; k + 1 < p3.size(); ++k)
            if (Pt_IsNear(Plan(p), Plan(p3[k]))) {
                // Snapping to a corner of the face removes small rounding differences, so that the
                // cut starts exactly on the outline.
                p = p3[k];
                break;
            }
}

// Compares the coefficients as stored, so one plane written with opposite signs does not count as
// agreeing.
bool PlanesAgree(const TRoofFaceRec& a, const TRoofFaceRec& b) {
    return std::fabs(a.PlaneA - b.PlaneA) < 0.1 && std::fabs(a.PlaneB - b.PlaneB) < 0.1 &&
           std::fabs(a.PlaneC - b.PlaneC) < 0.1 && std::fabs(a.PlaneD - b.PlaneD) < 0.1;
}

// Keeps the first ring of the result and drops further ones. The sizes passed are one less than
// the ring sizes because the closing point is not counted; out is untouched when there is no
// result.
bool BooleanRing(const Ring& a, const Ring& b, uint8_t op, Ring& out) {
    const int32_t n = Poly_Boolean(a.data(), static_cast<int32_t>(a.size()) - 1, b.data(),
                                   static_cast<int32_t>(b.size()) - 1, op);
    bool ok = false;
    if (n >= 1) {
        int32_t high = 0;
        Poly_GetP(1, out, high);
        ok = true;
    }
    // The work storage is released on both paths, and only after the ring has been copied out.
    Poly_FreeWork();
    return ok;
}

// One pass over the body's faces.
void Sweep(BuildingModel& building, TSolve& s) {
    BuildingModel& m = building;
    const TRoofBodyRec body = m.RoofBodies[s.RoofBody];
    // The loop bounds are those from before the sweep, and faces appended below lie beyond
    // LastFace. Every face is therefore cut by the outlines of the previous sweep, whatever the
    // order of i.
    for (Integer i = s.FirstFace; i <= s.LastFace; ++i) {
        // Passes over faces absorbed by a merge in this sweep (mark 1) and half-gable strips (mark
        // 2).
        if (m.RoofFaces[i].Mark != 0) continue;
        TWorkFace wi{FaceRing(m.RoofFaces[i]), m.RoofFaces[i]};
        if (wi.R.size() < 4) continue;
        const Integer gI = FindKeta(building, wi.F.KetaID);
        if (gI < 1) continue;
        const TKetaRec kI = m.Keta[gI];
        const double theta = Dir(kI.P1, kI.P2);
        std::vector<TPoint2D> cutSegments;
        bool cut = false;
        for (Integer j = s.FirstFace; j <= s.LastFace; ++j) {
            if (j == i) continue;
            const TRoofFaceRec fj = m.RoofFaces[j];
            // A face already rewritten in this sweep has mark 1, but its old outline must still
            // cut the later faces. In phase 4 the same mark means it is absorbed or finished and
            // must not be merged again.
            if (!(fj.Mark == 0 || (fj.Mark == 1 && s.Phase != 4))) continue;
            const Integer gJ = FindKeta(building, fj.KetaID);
            if (gJ < 1) continue;
            const double phi = Dir(m.Keta[gJ].P1, m.Keta[gJ].P2);
            if (!PairPasses(building, s, i, j, wi, fj, theta, phi, gI, gJ)) continue;
            const auto pj = To3D(FaceRing(fj), fj.PlaneA, fj.PlaneB, fj.PlaneC, fj.PlaneD);
            // Taken afresh for each j, because an earlier j may have changed the working outline.
            const auto pi = wi.P3();
            if (pi.size() < 4 || pj.size() < 4) continue;
            std::vector<TPoint3D> P;
            Poly_CrossPoints3D(static_cast<int32_t>(pi.size()) - 1, pi.data(), NormalOf(pi), wi.F.PlaneA, wi.F.PlaneB,
                               wi.F.PlaneC, wi.F.PlaneD, s.Phase == 4, static_cast<int32_t>(pj.size()) - 1, pj.data(),
                               NormalOf(pj), fj.PlaneA, fj.PlaneB, fj.PlaneC, fj.PlaneD, s.Phase == 4, P);
            if (P.size() > size_t(cMaxPts)) P.resize(size_t(cMaxPts));
            ReduceCrossing(s, P, wi);

            if (s.Phase == 4) {
                const Ring rj = FaceRing(fj);
                // Two common points are enough for a merge; failing that, the faces must lie in
                // the same plane and overlap in plan.
                bool merge = P.size() >= 2;
                if (!merge)
                    merge = PlanesAgree(wi.F, fj) && Poly_Overlap(wi.R.data(), static_cast<int32_t>(wi.R.size()),
                                                                   rj.data(), static_cast<int32_t>(rj.size())) != 0;
                if (!merge) continue;
                Ring snapped = rj;
                for (TPoint2D& q : snapped)
                    for (const TPoint2D& p : wi.R) {
                        // Coordinates within 100 units (1 mm) are made equal before the outlines
                        // are joined, so that a shared edge does not leave a sliver or gap.
                        if (std::fabs(q.X - p.X) <= 100) q.X = p.X;
                        if (std::fabs(q.Y - p.Y) <= 100) q.Y = p.Y;
                    }
                snapped = Closed(snapped);
                Ring u;
                if (!BooleanRing(wi.R, snapped, 3, u) || !SetFromRing(wi, u)) continue;
                m.RoofFaces[j].Mark = 1;
                s.LastPhase = 5;
                // A generated corner line gives way to the line of the absorbed face. Otherwise
                // the absorbed line's entry is redirected, so the hip-and-gable step later finds
                // the face that still exists.
                if (kI.Generated == 1) wi.F.KetaID = fj.KetaID;
                else if (gJ >= s.FirstGirder && gJ <= s.LastGirder) s.GirderList[size_t(gJ - s.FirstGirder)] = gI;
                cut = true;
                // The larger outline may now touch faces that were turned down before. This ends
                // because each restart has marked one more face, which phase 4 then skips.
                j = s.FirstFace - 1;  // start the pair loop again
                continue;
            }
            if (P.size() != 2) continue;
            TPoint2D S1 = Plan(P[0]), S2 = Plan(P[1]);
            const Ring& R = wi.R;
            // Orientation against the eave edge.
            {
                // Puts S1 and S2 in a fixed order when the cut crosses the eave edge A-B, as the
                // tracing depends on the direction of the cut. With A at 0, B at 1000, S1
                // projected to 200 and S2 to 600, either branch swaps them, leaving S1 nearer B.
                const TPoint2D A = R[0], B = R[1];
                TPoint2D x;
                if (LineCross(S1, S2, A, B, x) && Pt_InBoxNear(x, S1, S2) && Pt_InBoxNear(x, A, B)) {
                    const Ring rj = FaceRing(fj);
                    const TPoint2D j0 = Pt_ProjectOnLine(A, B, rj[0]);
                    const TPoint2D p1 = Pt_ProjectOnLine(A, B, S1), p2 = Pt_ProjectOnLine(A, B, S2);
                    if (LessEps(Dist(j0, A), Dist(j0, B), cEps)) {
                        if (LessEps(Dist(p1, A), Dist(p2, A), cEps)) std::swap(S1, S2);
                    } else if (GreaterEps(Dist(p1, B), Dist(p2, B), cEps)) {
                        std::swap(S1, S2);
                    }
                }
            }
            if (OnOneEdge(R, S1, S2)) continue;
            int32_t e1 = 0, e2 = 0;
            // e1 and e2 become the 1-based edges on which S1 and S2 lie, and the ends move exactly
            // onto them. A value of 0 means that this end does not reach the outline.
            for (size_t k = 0; k + 1 < R.size() && (e1 == 0 || e2 == 0); ++k) {
                TPoint2D x;
                if (!LineCross(R[k], R[k + 1], S1, S2, x)) continue;
                if (!Pt_InBoxNear(x, R[k], R[k + 1]) || !Pt_InBoxNear(x, S1, S2)) continue;
                if (e1 == 0 && Pt_IsNear(S1, x)) S1 = x, e1 = int32_t(k) + 1;
                else if (e2 == 0 && Pt_IsNear(S2, x)) S2 = x, e2 = int32_t(k) + 1;
            }
            if (e1 != 0 && e2 != 0) {
                // Direct cut along the one segment.
                Byte mode = 1;
                // In phase 1 the face of a generated corner line may still have a first edge of no
                // length; it needs its own turn rule, and the cut is reversed when its first real
                // edge stands a quarter turn ahead of the eave line.
                if (kI.Generated == 1 && s.Phase == 1) {
                    if (Pt_IsNear(R[0], R[1]) && R.size() > 3) {
                        mode = 3;
                        if (RadToDeg10(NormAngle(theta - Dir(R[1], R[2]))) == 2700) std::swap(S1, S2);
                    }
                } else {
                    for (size_t k = 1; k < R.size(); ++k)
                        if (Pt_IsNear(R[k], S1)) {
                            // The cut carries straight on from the edge that arrives at S1, so
                            // there is no turn there to follow and mode 4 is used.
                            if (std::fabs(Dir(R[k - 1], R[k]) - Dir(S1, S2)) <= cDirEps) mode = 4;
                            break;
                        }
                }
                std::vector<Ring> rings;
                const int32_t M = static_cast<int32_t>(R.size()) - 1;
                // Tracing starts on the first edge, the eave edge, so the first ring is the part
                // to keep. If it is unusable the face stays uncut and this segment is not kept for
                // the chain.
                if (TraceSegmentRings(mode, R, M, {S1, S2}, rings) >= 1 && SetFromRing(wi, rings[0])) cut = true;
                continue;
            }
            // Ridge cut: a ridge that does not reach the outline at both ends.
            if (s.Phase == 3 && (SameDir(Dir(S1, S2), theta) || SameDir(Dir(S1, S2), theta + M_PI))) {
                // The strip between the ridge and an outline edge running in the neighbour's eave
                // direction is worked out here and the outline cut with it.
                const Ring rj = FaceRing(fj);
                const double e = Dir(rj[0], rj[1]), p = e + M_PI / 2;
                const int32_t edges = static_cast<int32_t>(wi.R.size()) - 1;
                for (int32_t k = 1; k <= edges && k < static_cast<int32_t>(wi.R.size()); ++k) {
                    const Ring& W = wi.R;
                    const int32_t n = static_cast<int32_t>(W.size()) - 1;
                    // A successful cut replaces wi.R and can shorten it, so the edge count is read
                    // again in each round.
                    if (k > n) break;
                    const TPoint2D Vk = W[size_t(k - 1)], Vk1 = W[size_t(k)];
                    if (!SameDir(Dir(Vk, Vk1), e)) continue;
                    const int32_t nextEdge = k == n ? 1 : k + 1, prevEdge = k == 1 ? n : k - 1;
                    // The sides of the strip run square to the edge for 1000000 units (10 m), or
                    // straight to the ridge end where that end already lies on the adjoining edge.
                    TPoint2D Ck1 = e1 == nextEdge ? S1 : Pt_Polar(Vk1, p, 1000000);
                    TPoint2D Ck = e2 == prevEdge ? S2 : Pt_Polar(Vk, p, 1000000);
                    TPoint2D x1, x2;
                    const int32_t r1 = Seg_Cross(Vk1, Ck1, S1, S2, x1), r2 = Seg_Cross(Vk, Ck, S1, S2, x2);
                    if (r1 == -1 || r2 == -1 || (r1 & 2) == 0 || (r2 & 2) == 0) continue;
                    // The crossing has to lie on the p side of the edge; one behind it would turn
                    // the strip over.
                    if ((!Pt_IsNear(x1, Vk1) && !SameDir(Dir(Vk1, x1), p)) ||
                        (!Pt_IsNear(x2, Vk) && !SameDir(Dir(Vk, x2), p)))
                        continue;
                    Ring u;
                    const Ring cutPoly = Closed({Vk, Vk1, x1, x2});
                    if (BooleanRing(W, cutPoly, 2, u) && SetFromRing(wi, u)) cut = true;
                }
            }
            // A segment that ends inside the face cannot divide it alone, so it is kept until all
            // neighbours have been tried. Segments that would exceed the point limit are left out
            // in whole pairs.
            if (cutSegments.size() + 2 <= size_t(cMaxPts)) {
                cutSegments.push_back(S1);
                cutSegments.push_back(S2);
            }
        }
        // Together the kept segments may form a chain from edge to edge, which is cut in one go
        // after the pair loop.
        if (!cutSegments.empty()) {
            auto p3 = wi.P3();
            int32_t n = static_cast<int32_t>(p3.size()) - 1;
            if (CutFaceAlongChain(n, p3, wi.F.PlaneA, wi.F.PlaneB, wi.F.PlaneC, wi.F.PlaneD, theta,
                                  NormAngle(theta + M_PI), cutSegments, s.Stable)) {
                Ring r;
                for (const TPoint3D& q : p3) r.push_back(Plan(q));
                if (SetFromRing(wi, r)) cut = true;
            }
        }
        // The face again, at the end of the table; the old record goes after the sweep.
        const Integer g = GirderOfFace(building, wi.F);
        // If no eave line is found or the new face is not added, the old record keeps mark 0 and
        // goes into the next sweep unchanged.
        if (g > 0) {
            const TKetaRec k = m.Keta[g];
            // The height comes from the face's own plane at the start of the line, so the rebuilt
            // face keeps its level even if a merge changed its line.
            const double h = HeightAt(wi.F, k.P1);
            if (AddFace(building, g, wi.R, cFaceSet0, s.RoofBody, h, wi.F.RoofBodyID, s.Storey, s.Attributes) > 0)
                m.RoofFaces[i].Mark = 1;
        }
        if (s.Phase == 3 && !cut) ++s.Count;
    }
    (void)body;
}

}  // namespace

// The order of steps matters: eave lines are completed first, then heights and starting faces are
// made, then the sweeps run, and only the settled faces are shaped at hip-and-gable ends,
// renumbered and stored.
void SolveRoofFaces(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                    const TRoofFaceRec* Attributes) {
    BuildingModel& m = building;
    if (RoofBody < 1 || RoofBody > m.RoofBodies.Count()) return;
    TEdgeGirders edgeGirder{};
    TEdgeHeights edgeHeight{};
    MatchEdgeGirders(building, FirstGirder, RoofBody, edgeGirder);
    ComputeEdgeHeights(building, FirstGirder, RoofBody, Storey, edgeGirder, edgeHeight);
    // Old faces left marked (a body without a face of set 0) go now, so that
    // the later purges keep the new faces where FirstFace expects them.
    PurgeMarkedRoofFaces(building);

    TSolve s;
    s.RoofBody = RoofBody;
    s.Storey = Storey;
    s.Attributes = Attributes;
    // Everything this solve creates is appended from here on, so this index separates its faces
    // from those of other bodies.
    s.FirstFace = m.RoofFaces.Count() + 1;
    const bool ok = BuildGirderLineFaces(building, FirstGirder, RoofBody, Storey, Attributes, edgeGirder, edgeHeight);
    if (!ok || m.RoofFaces.Count() < s.FirstFace) {
        // Faces the failed attempt made go with the body; its eave lines stay.
        for (Integer f = s.FirstFace; f <= m.RoofFaces.Count(); ++f) m.RoofFaces[f].Mark = 1;
        PurgeMarkedRoofFaces(building);
        m.RoofBodies[RoofBody].Mark = 1;
        PurgeMarkedRoofBodies(building);
        return;
    }
    s.LastFace = m.RoofFaces.Count();
    const Byte bodyId = m.RoofBodies[RoofBody].ID;
    // The range is looked up only now because matching the edges may have added corner lines. It
    // relies on the lines of a body standing together in the table.
    for (Integer k = 1; k <= m.Keta.Count(); ++k)
        if (m.Keta[k].RoofBodyID == bodyId) {
            s.FirstGirder = k;
            break;
        }
    if (s.FirstGirder > 0) {
        s.LastGirder = s.FirstGirder;
        while (s.LastGirder < m.Keta.Count() && m.Keta[s.LastGirder + 1].RoofBodyID == bodyId) ++s.LastGirder;
        for (Integer k = s.FirstGirder; k <= s.LastGirder; ++k) s.GirderList.push_back(k);
    }

    // A single face has nothing to be cut against.
    if (s.LastFace - s.FirstFace >= 1) {
        int32_t prev1 = -1, prev2 = -1;
        bool trimmed = false;
        int32_t sweeps = 0;
        while (s.Phase <= s.LastPhase) {
            s.Count = 0;
            Sweep(building, s);
            PurgeMarkedRoofFaces(building);
            s.LastFace = m.RoofFaces.Count();
            ++sweeps;
            if (s.Phase == 1 || s.Phase == 2) {
                ++s.Phase;
            } else if (s.Phase == 3) {
                // prev2 is filled after the second phase 3 sweep, so settling is judged from the
                // third onwards.
                if (prev2 != -1) {
                    if (s.Count != 0 || prev1 != 0) {
                        // Ends phase 3 after three equal counts, or below after two zeros, but
                        // only once the half-gable strips are trimmed. With six faces and counts
                        // 2, 4, 4, 4, 4, Stable is set in the third sweep, trimming follows the
                        // fourth and phase 4 the fifth.
                        if (s.Count == prev1 && prev1 == prev2 && s.Stable && trimmed) s.Phase = 4;
                    } else if (s.Stable && trimmed) {
                        s.Phase = 4;
                    }
                    if (s.Stable && !trimmed && (s.Count == 0 || s.Count == prev1)) {
                        // Trimming waits for settled outlines and is done once; at least one more
                        // sweep then cuts the faces against the new hip faces.
                        TrimHalfGableFaces(building, s.FirstFace, s.LastFace, s.FirstGirder, s.LastGirder);
                        trimmed = true;
                    }
                }
                // Set after the tests above, so it takes effect in the next sweep at the earliest.
                if (s.Count == s.LastFace - s.FirstFace + 1 || s.Count == prev1) s.Stable = true;
                if (s.Phase == 3) {
                    prev2 = prev1;
                    prev1 = s.Count;
                    if (sweeps >= cMaxSweeps) s.Phase = 4;
                }
            } else {
                ++s.Phase;
            }
        }
    }

    // Hip-and-gable ends.
    if (s.FirstGirder > 0) {
        const auto at = [&](Integer k) { return s.GirderList[size_t(k - s.FirstGirder)]; };
        for (Integer k = s.FirstGirder; k <= s.LastGirder; ++k) {
            if (m.Keta[k].KetaKind != cKetaIrimoya) continue;
            // The neighbours are taken round the run of lines and through GirderList, so a line
            // whose face was merged away is replaced by the surviving one.
            const Integer p = at(k == s.FirstGirder ? s.LastGirder : k - 1);
            const Integer q = at(k == s.LastGirder ? s.FirstGirder : k + 1);
            if (m.Keta[p].KetaKind != cKetaEave || m.Keta[q].KetaKind != cKetaEave) continue;
            const TKetaRec e = m.Keta[at(k)];
            // The previous line is read backwards, so that dp and dq both point away from the end
            // line.
            const double d = Dir(e.P1, e.P2), dp = Dir(m.Keta[p].P2, m.Keta[p].P1), dq = Dir(m.Keta[q].P1, m.Keta[q].P2);
            auto between = [&](double x) {
                // Tests that x lies within the half turn after d, the second row covering the step
                // past 360 degrees: with d at 300 and x at 30, 390 lies between 300 and 480.
                return (LessEps(d, x, cEps) && LessEps(x, d + M_PI, cEps)) ||
                       (LessEps(d, x + 2 * M_PI, cEps) && LessEps(x + 2 * M_PI, d + M_PI, cEps));
            };
            if (between(dp) && between(dq))
                ShapeHipAndGableEnd(building, s.FirstFace, s.LastFace, RoofBody, at(k), p, q);
        }
    }

    // Face numbers move past the solve's own; past 65535 the lowest free number.
    const Integer faces = s.LastFace - s.FirstFace + 1;
    for (Integer f = s.FirstFace; f <= s.LastFace; ++f) {
        // Added as int32_t because the sum can pass the Word range: with 8 faces, 65530 gives
        // 65538 and a free number is looked up instead.
        const int32_t raised = int32_t(m.RoofFaces[f].FaceNo) + faces;
        m.RoofFaces[f].FaceNo = raised <= 65535 ? static_cast<Word>(raised) : LowestFreeRoofFaceNo(building);
    }

    // Final faces in their three face sets.
    const TRoofBodyRec body = m.RoofBodies[RoofBody];
    (void)body;
    // LastFace is not updated here, so the final faces appended in the loop are not visited
    // themselves.
    for (Integer f = s.FirstFace; f <= s.LastFace; ++f) {
        TRoofFaceRec& face = m.RoofFaces[f];
        if (face.Mark == 2) {
            // Half-gable strips still carrying mark 2 are not stored; mark 1 hands them to the
            // purge below.
            face.Mark = 1;
            continue;
        }
        // AddFace appends to the table that face refers into, so the values come from a copy and
        // the mark is set through the index afterwards.
        const TRoofFaceRec copy = face;
        const Integer g = GirderOfFace(building, copy);
        if (g == 0) continue;
        const double h = HeightAt(copy, m.Keta[g].P1);
        AddFace(building, g, FaceRing(copy), cAllFaceSets, RoofBody, h, copy.RoofBodyID, copy.Floor, Attributes);
        m.RoofFaces[f].Mark = 1;
    }
    // The faces removed all lie from FirstFace onwards, so the index stays valid and now points at
    // the first final face.
    const Integer firstFinal = s.FirstFace;
    PurgeMarkedRoofFaces(building);

    // Roof lines along the edges of the top faces.
    for (Integer f = firstFinal; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        // The same outline is stored in each face set; taking one set keeps its edges from being
        // entered once per set.
        if (face.Layer != 1) continue;
        const Integer g = FindKeta(building, face.KetaID);
        if (g < 1) continue;
        const Ring r = FaceRing(face);
        for (size_t j = 0; j + 1 < r.size(); ++j)
            AddRoofLine(building, r[j], r[j + 1], Storey, f, ClassifyRoofLine(building, r[j], r[j + 1], g));
    }
}
