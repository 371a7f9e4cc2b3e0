// Machining data of fascias (鼻隠し) and barge-board backings (破風下地板):
// side profile, end cuts, splices with the next board of the face, face
// outlines and length.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_line_junctions.h"

namespace {

// Turns one fascia or barge-board record into machining data. The board's ends are ordered and
// matched against neighbours, stretched to its outline and given an end code from 0 to 4. Those
// codes then decide the side profile, the cut items, the face outlines and the marking lines, so
// an end must be classified before any of these is built. The profile corners are moved in place
// as the work goes on, and the later steps read the moved values.
constexpr double cEps = 1e-4;

// Measures in plan; heights never enter this distance.
double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// The order both ends of every board of a kind are taken in: fascias by
// plan direction, barge boards low end first.
void OrderEnds(Byte Kind, TPoint2D& S, TPoint2D& E, double& Zs, double& Ze) {
    const bool swap = Kind == kKindHanakakushi
                          ? GreaterEps(Pt_Angle(S.X, S.Y, E.X, E.Y), Pt_Angle(E.X, E.Y, S.X, S.Y), cEps)
                          : GreaterEps(Zs, Ze, cEps);
    if (swap) std::swap(S, E), std::swap(Zs, Ze);
}

// The plane coefficients expect plan coordinates divided by 100, while the height is used beside
// undivided values.
double PlaneZ(const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

// How far a fascia's skewed end stands back along its bottom edge: the
// vertical face of the end edge C1-C2 under the roof plane meets the
// board's tilted face along the long side A-B; the angle of that meeting
// line to A-B over depth D gives the setback. 0 when the faces do not meet.
double FasciaEndSetback(int End, const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& A, const TPoint2D& B,
                        const TRoofFaceRec& Face, double Rise, double Run, double D) {
    const double h1 = PlaneZ(Face, C1), h2 = PlaneZ(Face, C2);
    const std::array<TPoint3D, 5> f1{TPoint3D{C1.X, C1.Y, h1}, TPoint3D{C1.X, C1.Y, h1 - 10000},
                                     TPoint3D{C2.X, C2.Y, h2 - 10000}, TPoint3D{C2.X, C2.Y, h2},
                                     TPoint3D{C1.X, C1.Y, h1}};
    // For end 1 the line is read from B to A, so both ends give the same board direction and the
    // tilt below falls on the same side of the board.
    const double dir = End == 0 ? Pt_Angle(A.X, A.Y, B.X, B.Y) : Pt_Angle(B.X, B.Y, A.X, A.Y);
    // The board's face is square to the roof, so over a drop of 10000 it moves sideways by 10000 *
    // Rise / Run; a 4 in 10 roof gives 4000.
    const double t = static_cast<double>(SafeDiv(10000 * Rise, Run));
    const TPoint2D a2 = Pt_Polar(A, dir - cPi / 2, t), b2 = Pt_Polar(B, dir - cPi / 2, t);
    const double hA = PlaneZ(Face, A), hB = PlaneZ(Face, B);
    const std::array<TPoint3D, 5> f2{TPoint3D{A.X, A.Y, hA}, TPoint3D{a2.X, a2.Y, hA - 10000},
                                     TPoint3D{b2.X, b2.Y, hB - 10000}, TPoint3D{B.X, B.Y, hB},
                                     TPoint3D{A.X, A.Y, hA}};
    TPlane3D p1{}, p2{};
    PolygonPlaneNormal(f1.data(), 4, p1);
    PolygonPlaneNormal(f2.data(), 4, p2);
    TPoint3D x{}, d{};
    if (!PlanesIntersection(p1, p2, x, d)) return 0;
    // The point x need not lie at A. Going 1e7 along the line makes that offset negligible, so the
    // angle measured at A is in effect the angle of the line itself.
    const TPoint3D far{x.X + 1e7 * d.X, x.Y + 1e7 * d.Y, x.Z + 1e7 * d.Z};
    const double theta = SignedAngleAround({p2.X, p2.Y, p2.Z}, f2[0], f2[3], far);
    const Extended tn = TanSnap(theta);
    // A meeting line parallel to A-B would put the setback at infinity, so it counts as no
    // setback.
    if (std::fabs(static_cast<double>(tn)) < 1e-11) return 0;
    // With an angle of 45 degrees the setback equals D; a steeper meeting line gives a shorter
    // one.
    return std::fabs(D / static_cast<double>(tn));
}

}  // namespace

// Other kinds leave the data untouched, and so does a board whose face or eave line is not found,
// because nothing is written before those lookups succeed. A zero run or zero plan length throws
// instead. Record is the board's index in the roof board table and serves to skip the board itself
// in the neighbour search.
void MakeRoofBoardKakoData(TKakoBuild& b, Byte Kind, Integer Record) {
    if (Kind != kKindHanakakushi && Kind != kKindHafuShita) return;
    TKakoData& k = b.Kako;
    TSlopedBlock& s = k.SlopedBlock;
    const TNCEnvIni* env = b.Set.EnvIni.get();
    const BuildingModel& m = b.Building;
    const TMemberView& r = b.Member;
    const bool barge = Kind == kKindHafuShita;
    // The member's W field is the board's depth here and BoardWidth its width across; H is used
    // purely as a search distance.
    const double W = r.BoardWidth, D = r.W, search = r.H;
    TPoint2D S = r.P1, E = r.P2;
    double zS = r.ZOffS, zE = r.ZOffE;
    OrderEnds(Kind, S, E, zS, zE);
    // S and E are moved to the outline later. These copies keep the record's own line, on which
    // the two heights are known.
    const TPoint2D recS = S, recE = E;

    const int32_t face = FindRoofFace(m, RoofMemberCategory(Kind), r.FaceNo);
    std::vector<TPoint2D> q;
    // The outline is the record's own side table.
    if (const int32_t i = FindRoofBoard(m, r.RecordID); i > 0) {
        const TRosuExtRec& ext = m.RoofBoards.Par(i);
        // At most 11 outline points are read, whatever count is stored.
        const int32_t stored = ext.PointCount, n = std::min<int32_t>(stored, 11);
        for (int32_t j = 0; j < n; ++j) q.push_back(ext.Outline.get(size_t(j)));
    }

    // Boards of the same kind and face that continue this one.
    bool startJoins = false, endJoins = false;
    for (int32_t i = 1; i <= m.RoofBoards.Count() && !(startJoins && endJoins); ++i) {
        if (i == Record) continue;
        const TRoofBoardRec o = m.RoofBoards[i];
        if (o.FaceNo != r.FaceNo || o.Kind != r.RecordKind) continue;
        TPoint2D os = o.P1, oe = o.P2;
        double zs = o.Z1, ze = o.Z2;
        OrderEnds(Kind, os, oe, zs, ze);
        // A neighbour must touch in plan and also agree in height to less than 10, so 30000
        // against 30005 joins and 30000 against 30010 does not. One neighbour can set one flag at
        // most.
        if (Pt_Near(S, oe) && std::fabs(zS - ze) < 10) startJoins = true;
        else if (Pt_Near(E, os) && std::fabs(zE - zs) < 10) endJoins = true;
    }
    if (face == 0) return;
    const TRoofFaceRec& rf = m.RoofFaces[face];
    // The pitch is the face's eave line's; its roof body gives the default
    // side mode.
    const int32_t keta = FindKeta(m, rf.KetaID);
    if (keta == 0) return;
    const TKetaRec kr = m.Keta[keta];
    const int32_t body = FindRoofBody(m, kr.RoofBodyID);
    const Byte eaveShape = body > 0 ? Byte(m.RoofBodies[body].EaveEndShape) : Byte(0);
    const double rise = Div100(kr.SlopeNum), run = Div100(kr.SlopeDen);
    // Written as a negated comparison so that a NaN run is refused too; the run is a divisor in
    // several places below.
    if (!(std::fabs(run) >= 1e-11))
        throw EZeroDivide("屋根板 ID " + std::to_string(r.RecordID) + ": 屋根の勾配の水平長さが0のため加工データを作れません。");
    if (Dist(S, E) < 1e-11)
        throw EZeroDivide("屋根板 ID " + std::to_string(r.RecordID) + ": 部材の平面長さが0のため加工データを作れません。");
    // A barge board lies on the slope, so its depth measured plumb is D divided by the cosine of
    // the pitch. For 4 in 10 and D = 3000 this gives 3231. A fascia is level in its length and
    // keeps D.
    const double VT = barge ? D / run * std::sqrt(run * run + rise * rise) : D;
    // DR is D times the tangent of the pitch, 1200 in the same example. Moving a bottom corner by
    // DR up the slope turns a plumb end into one square to the slope.
    const double DR = static_cast<double>(SafeDiv(D * rise, run));
    k.PitchRatio = Mul100(rise / run * 10);

    bool eaveMode = GetKetaSideMode(m, eaveShape, keta) == 0;
    bool startAtRidge = false, endAtEave = false;
    const double eaveDist = keta ? m.Keta[keta].PosOffset[0] + m.Keta[keta].PosOffset[1] : 0;
    if (barge && eaveMode) {
        if (keta) {
            const TKetaRec& kr = m.Keta[keta];
            const TPoint2D a = kr.P1, c = kr.P2;
            // A barge board stays an eave board only if its low end lies within half a module of
            // the eave line.
            eaveMode = DistancePointSegment(a.X, a.Y, c.X, c.Y, S.X, S.Y) < DivTol(m.ModuleLength, 2, 1e-11);
        }
        // Along a face edge whose junction there is a lone valley meeting
        // no edge, the board is no eave board.
        for (int32_t i = 0; i < rf.PointCount && eaveMode; ++i) {
            const TPoint2D a = rf.Outline.get(size_t(i)), c = rf.Outline.get(size_t((i + 1) % rf.PointCount));
            if (!Seg_Relation(a, c, S, E, search / 2, 0, 1)) continue;
            if (RoofLineJunctionClass(m, r.FloorS, Pt_ProjectOnLine(a, c, S), 0) == 7) eaveMode = false;
            // The first face edge found along the board decides; later edges are not looked at.
            break;
        }
        if (FindRoofLineNear(m, S, r.FloorS, RoofLineKind(4), search) > 0) eaveMode = false;
    }
    // Looked up only when eaveMode is off, so the two ways of moving the low corner further down
    // exclude each other.
    if (barge && !eaveMode) startAtRidge = FindRoofLineNear(m, S, r.FloorS, RoofLineKind(2), Mul100(10)) > 0;
    // The side mode is asked for again because eaveMode may have been cleared for the low end,
    // while this test concerns the high end.
    if (barge && GetKetaSideMode(m, eaveShape, keta) == 0) {
        const Integer l = FindRoofLineNear(m, E, r.FloorS, RoofLineKind(0), W + eaveDist);
        if (l > 0) {
            const TRoofLineRec& rl = m.RoofLines[l];
            TPoint2D c{};
            endAtEave = Seg_Cross(rl.P1, rl.P2, S, E, c) != -1;
        }
    }

    // Plan: the ends reach the outline's farthest projections; the final
    // ends are where its edges cross the centre line.
    const double L0 = Dist(S, E);
    // Distance from recS along the record's line. It is negative before recS and exceeds L0 beyond
    // recE, which lets the heights below be extended past the record's ends.
    auto along = [&](const TPoint2D& p) {
        return ((p.X - recS.X) * (recE.X - recS.X) + (p.Y - recS.Y) * (recE.Y - recS.Y)) / L0;
    };
    // R[i] is the projection of q[i]. The end classification uses one index into both lists, so
    // they must stay parallel.
    std::vector<TPoint2D> R;
    for (const TPoint2D& p : q) R.push_back(Pt_ProjectOnLine(S, E, p));
    // With ends at 0 and 10000 and projections at -300, 0, 10000 and 10200, S moves to -300 here
    // and E then moves to 10200. E is measured from the S already moved.
    for (const TPoint2D& p : R)
        if (LessEps(Dist(E, S), Dist(E, p), cEps)) S = p;
    for (const TPoint2D& p : R)
        if (LessEps(Dist(S, E), Dist(S, p), cEps)) E = p;
    TPoint2D S2 = S, E2 = E;
    for (size_t i = 0; i + 1 < q.size(); ++i) {
        TPoint2D c{};
        if (Seg_Cross(S2, E2, q[i], q[i + 1], c) != 3) continue;
        (Dist(c, S2) <= Dist(c, E2) ? S2 : E2) = c;
    }
    // End codes. A board seen from its other side (SlopeSense 1) has the
    // corners of each end exchanged and its per-end values listed far end
    // first, as its profile is.
    const bool flip = k.SlopeSense == 1;
    std::array<int, 2> code{};
    std::array<double, 2> setback{}, spread{};
    // With fewer than four outline points both ends stay at code 0, which means a square end, and
    // the splice flags survive.
    for (int e = 0; e < 2 && q.size() >= 4; ++e) {
        const TPoint2D A = e == 0 ? S2 : E2, B = e == 0 ? E2 : S2;
        // Corner pairs of the two ends: (0, 3) at the start, (1, 2) at the far end.
        size_t p1 = e == 0 ? 0 : 1, p2 = e == 0 ? 3 : 2, o1 = e == 0 ? 1 : 0, o2 = e == 0 ? 2 : 3;
        if (flip) std::swap(p1, p2), std::swap(o1, o2);
        const TPoint2D r1 = R[p1], r2 = R[p2];
        if (Pt_Near(A, r1) && Pt_Near(A, r2)) continue;
        (e == 0 ? startJoins : endJoins) = false;
        const double d = Dist(A, B);
        // Codes 1 and 2 have both corners at one projection, 3 and 4 are skewed. With A at 0 and B
        // at 10000, corners at 500 leave the centre standing out and give 1; corners at -500 give
        // a notch and 2. Corners at 300 and -300 give 3, and the reverse gives 4.
        const int c = Pt_Near(r1, r2) ? (LessEps(Dist(B, r1), d, cEps) ? 1 : 2)
                                      : (LessEqEps(Dist(B, r1), d, cEps) ? 3 : 4);
        code[size_t(e)] = c;
        spread[size_t(e)] = Dist(r1, r2);
        if (!barge && eaveMode && (c == 3 || c == 4)) {
            // The long side is the one of the corner that the code names, p1 for code 3 and p2 for
            // code 4, together with the far corner on that same side.
            const size_t a1 = c == 3 ? p1 : p2, b1 = c == 3 ? o1 : o2;
            double v = FasciaEndSetback(flip ? 1 - e : e, q[p1], q[p2], q[a1], q[b1], rf, rise, run, D);
            // A negative setback makes the profile corner move outward instead of inward.
            if (FindRoofLineNear(m, A, r.FloorS, RoofLineKind(6), W + eaveDist) > 0) v = -v;
            setback[size_t(e)] = v;
        }
    }
    // Done after the loop because the loop works in plan order; from here on index 0 means the
    // left end of the profile.
    if (flip) {
        std::swap(code[0], code[1]), std::swap(setback[0], setback[1]), std::swap(spread[0], spread[1]);
        std::swap(startJoins, endJoins);
    }
    s.EndCodes = {code[0], code[1]};

    // Side profile in (distance along, height).
    const double slopeLen = Dist(S, E);
    // Heights are carried on along the record's slope. With 30000 and 34000 over 10000, a start
    // lying 500 before recS gets 29800.
    const double hS = zS + (zE - zS) * along(S) / L0, hE = zS + (zE - zS) * along(E) / L0;
    auto& pr = s.Profile;
    // A board seen from its other side is mirrored to negative X, with its far end on the left.
    const TPoint2D ps = flip ? TPoint2D{-slopeLen, hE} : TPoint2D{0, hS};
    const TPoint2D pe = flip ? TPoint2D{0, hS} : TPoint2D{slopeLen, hE};
    // The corners run bottom left, bottom right, top right, top left, and point 4 closes the ring.
    pr[0] = {ps.X, ps.Y - VT}, pr[1] = {pe.X, pe.Y - VT}, pr[2] = pe, pr[3] = ps, pr[4] = pr[0];
    s.ProfileHigh = 4;
    // Taken before the bottom corners move; the support cuts receive both this point and the moved
    // corner.
    const TPoint2D origin = pr[0];
    const double pitch = Pt_Angle(0, hS, slopeLen, hE);
    double slope = flip ? Pt_Angle(pe.X, pe.Y, ps.X, ps.Y) : pitch;
    if (barge) {
        // The low end's bottom point is 0, or 1 on a board seen from its
        // other side; both move along the slope from the low end up.
        const size_t low = flip ? 1 : 0, high = 1 - low;
        if (code[low] == 0 && eaveMode && DR != 0) pr[int(low)] = Pt_Polar(pr[int(low)], slope, DR);
        else if (code[low] == 0 && startAtRidge)
            pr[int(low)] = Pt_Polar(pr[int(low)], slope, std::tan(cPi / 2 - 2 * pitch) * D);
        if (endAtEave && DR != 0 && code[high] == 0) pr[int(high)] = Pt_Polar(pr[int(high)], slope, DR);
    } else {
        const double se = Pt_Angle(ps.X, ps.Y, pe.X, pe.Y);
        // Both moves go toward the middle of the board for a positive setback.
        if (code[0] == 3 || code[0] == 4) pr[0] = Pt_Polar(pr[0], se, setback[0]);
        if (code[1] == 3 || code[1] == 4) pr[1] = Pt_Polar(pr[1], se + cPi, setback[1]);
    }
    pr[4] = pr[0];
    // From here the slope runs from left to right, also for a board seen from its other side.
    slope = Pt_Angle(ps.X, ps.Y, pe.X, pe.Y);

    // End cuts and splices.
    const double A = barge ? (env ? env->HafuJointAngle : 45) : -(env ? env->HanakakushiJointAngle : 45);
    const double a = A * cPi / 180;
    const double spliceDir = barge && flip ? slope + a : slope - a;
    std::array<double, 2> hr{};
    for (int e = 0; e < 2; ++e) {
        // For a barge board this is half the width stretched along the slope: W = 4500 at 4 in 10
        // gives 2423. A skewed end crosses the full width and takes twice that. A fascia uses the
        // corner offset measured in plan.
        hr[size_t(e)] = barge ? W / 2 * std::sqrt(run * run + rise * rise) / run : spread[size_t(e)] / 2;
        if (code[size_t(e)] == 3 || code[size_t(e)] == 4) hr[size_t(e)] *= 2;
    }
    auto addTri = [&](const TPoint2D& p1, const TPoint2D& p2, const TPoint2D& p3) {
        // A full table is reported and the triangle dropped; those already stored stay.
        if (s.TriCutCount >= 50) {
            b.AddResult(BuildFailed);
            return;
        }
        s.TriCuts[++s.TriCutCount] = {3, p1, p2, p3};
    };
    auto bottomCross = [&](const TPoint2D& Through, double Dir, TPoint2D& Out) {
        TPoint2D c{};
        // Any non-negative result is accepted, not just a crossing inside both segments. If none
        // is found the corner keeps its place.
        if (Seg_Cross(Through, Pt_Polar(Through, Dir, 10000), pr[0], pr[1], c) >= 0) Out = c;
    };
    if (code[0] != 0) {
        AddSlopedCutItem(b, 3, code[0] == 2 || code[0] == 4 ? 2 : 1, 1, Pt_Polar(pr[0], slope, hr[0]),
                         Pt_Polar(pr[3], slope, hr[0]));
    } else if (startJoins) {
        bottomCross(pr[3], spliceDir, pr[0]);
        if (!barge) {
            // Centres the splice on the joint. For a level fascia of depth 3000 at 45 degrees the
            // bottom corner lands 3000 left of the top one; moving both by 1500 puts them at -1500
            // and +1500, where the neighbour's end splice also puts its corners.
            const double shift = DivTol(std::fabs(pr[0].X - pr[3].X), 2, 1e-11);
            pr[0].X += shift, pr[3].X += shift;
        }
        pr[4] = pr[0];
        s.StartSpliceCode = A < 90 ? 2 : 1;
    }
    if (code[1] != 0) {
        AddSlopedCutItem(b, 3, code[1] == 2 || code[1] == 4 ? 2 : 1, 2, Pt_Polar(pr[1], slope, -hr[1]),
                         Pt_Polar(pr[2], slope, -hr[1]));
    } else if (endJoins) {
        bottomCross(pr[2], spliceDir, pr[1]);
        if (!barge) {
            const double shift = DivTol(std::fabs(pr[1].X - pr[2].X), 2, 1e-11);
            pr[1].X += shift, pr[2].X += shift;
        }
        s.EndSpliceCode = A < 90 ? 1 : 2;
        addTri(pr[3], pr[2], pr[1]);
    }
    const int hi = s.ProfileHigh;
    addTri(pr[1], pr[0], pr[hi - 1]);
    addTri(pr[hi - 2], pr[hi - 3], pr[hi - 4]);

    // Called once both ends are settled, since it takes the finished bottom corners.
    BuildRoofMemberSupportCuts(b, false, Kind, S, E, recS, recE, origin, pr[0], pr[1], VT, D, W, hS, hE, r.FloorS);

    // Face outlines.
    double xmin = pr[0].X, xmax = pr[0].X;
    // Braced lists copy the packed fields rather than bind them.
    for (int i = 1; i <= s.ProfileHigh; ++i) xmin = std::min({xmin, pr[i].X}), xmax = std::max({xmax, pr[i].X});
    const TSlopedCut* sItem = nullptr;
    const TSlopedCut* eItem = nullptr;
    for (int i = 1; i <= s.CutCount; ++i) {
        // If several items match, the last one counts.
        if (s.Cuts[i].Kind == kOutlineProfile && s.Cuts[i].Flag2 == kCutStartEnd) sItem = &s.Cuts[i];
        if (s.Cuts[i].Kind == kOutlineProfile && s.Cuts[i].Flag2 == kCutFarEnd) eItem = &s.Cuts[i];
    }
    const TSlopedCut sCut = sItem ? *sItem : TSlopedCut{}, eCut = eItem ? *eItem : TSlopedCut{};
    // Packed fields: compare copies.
    const double s1 = sCut.P1.X, s2 = sCut.P2.X, e1 = eCut.P1.X, e2 = eCut.P2.X;
    // Without a start cut the outline begins at 0, whereas a missing end cut falls back on the
    // profile's largest X.
    const double startX = sItem ? std::min(s1, s2) : 0;
    const double endX = eItem ? std::max(e1, e2) : xmax;
    auto& so = s.SideOutline;
    auto& so2 = s.SideOutline2;
    s.SideOutlineHigh = s.PlanOutlineHigh = s.SideOutline2High = s.PlanOutline2High = 4;
    // A skewed end puts its two corners at different X, and the second outline is the same shape
    // mirrored across the width. With startX 2400 and xmin 0, code 3 gives 2400 at width 0 and 0
    // at width W, and the second outline the reverse.
    if (code[0] == 3) so[0] = {startX, 0}, so[3] = {xmin, W}, so2[0] = {xmin, 0}, so2[3] = {startX, W};
    else if (code[0] == 4) so[0] = {xmin, 0}, so[3] = {startX, W}, so2[0] = {startX, 0}, so2[3] = {xmin, W};
    else so[0] = so2[0] = {startX, 0}, so[3] = so2[3] = {startX, W};
    if (code[1] == 3) so[1] = {endX, 0}, so[2] = {xmax, W}, so2[1] = {xmax, 0}, so2[2] = {endX, W};
    else if (code[1] == 4) so[1] = {xmax, 0}, so[2] = {endX, W}, so2[1] = {endX, 0}, so2[2] = {xmax, W};
    else so[1] = so2[1] = {endX, 0}, so[2] = so2[2] = {endX, W};
    so[4] = so[0], so2[4] = so2[0];

    // Face lines.
    double topMin = 0, botMax = 0;
    bool anyTop = false, anyBot = false;
    for (int i = 1; i <= s.ProfileHigh; ++i) {
        const TPoint2D p = pr[i];
        // Y is read as height above the board's bottom edge, and points within 100 of the top or
        // bottom count as lying on it. If none does, the line falls at 0.
        if (LessEps(std::fabs(p.Y - D), 100, cEps)) topMin = anyTop ? std::min({topMin, p.X}) : p.X, anyTop = true;
        if (LessEps(std::fabs(p.Y), 100, cEps)) botMax = anyBot ? std::max({botMax, p.X}) : p.X, anyBot = true;
    }
    const double half = DivTol(W, 2, 1e-11);
    if (sItem) {
        double x1 = topMin, x2 = sCut.P2.X;
        if (code[0] == 3) AddSlopedCutItem(b, 1, 1, 0, {x1, W}, {x2, 0});
        else if (code[0] == 4) AddSlopedCutItem(b, 1, 1, 0, {x1, 0}, {x2, W});
        else {
            // For a peak the two lines meet at the outer X, for a notch at the inner one, so the
            // ends trade places.
            if (code[0] == 2) std::swap(x1, x2);
            AddSlopedCutItem(b, 1, 1, 0, {x1, half}, {x2, 0});
            AddSlopedCutItem(b, 1, 1, 0, {x1, half}, {x2, W});
        }
    } else {
        AddSlopedCutItem(b, 1, 1, 0, {topMin, W}, {topMin, 0});
    }
    if (eItem) {
        double x1 = botMax, x2 = eCut.P1.X;
        if (code[1] == 3) AddSlopedCutItem(b, 4, 1, 0, {x1, 0}, {x2, W});
        else if (code[1] == 4) AddSlopedCutItem(b, 4, 1, 0, {x1, W}, {x2, 0});
        else {
            if (code[1] == 2) std::swap(x1, x2);
            AddSlopedCutItem(b, 4, 1, 0, {x1, half}, {x2, 0});
            AddSlopedCutItem(b, 4, 1, 0, {x1, half}, {x2, W});
        }
    } else {
        AddSlopedCutItem(b, 4, 1, 0, {botMax, W}, {botMax, 0});
    }
    // Despite the field names, both plan outlines receive the cross section, W wide and D deep.
    const std::array<TPoint2D, 5> section{TPoint2D{0, 0}, TPoint2D{W, 0}, TPoint2D{W, D}, TPoint2D{0, D},
                                          TPoint2D{0, 0}};
    for (int i = 0; i <= 4; ++i) s.PlanOutline[i] = s.PlanOutline2[i] = section[size_t(i)];
    // The length includes whatever the splices and setbacks added or removed, as it is taken from
    // the final profile.
    k.Length = xmax - xmin;
    k.StockLength = k.Length;
}
