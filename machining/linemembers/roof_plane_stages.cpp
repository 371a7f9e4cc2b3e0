// The roof stages of the joint build of a line member: the seats of hips
// and valleys crossing it, and the seat cuts along its low side under a
// roof plane.
#include "machining/linemembers/roof_plane_stages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_lines.h"

namespace {

// Tolerance for the comparisons of lengths and heights below; the tests on angles use their own
// 1e-7 or whole tenths of a degree.
constexpr double cEps = 1e-4;

double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// The ring comes back closed, its first point repeated at the end, so a triangle gives four
// points. Callers therefore pass size minus one as the corner count to Poly_PointInside and may
// read ring[g + 1] without wrapping. A face without points gives an empty ring.
std::vector<TPoint2D> FaceRing(const TRoofFaceRec& F) {
    std::vector<TPoint2D> ring;
    const int32_t count = F.PointCount, n = std::clamp<int32_t>(count, 0, 50);
    for (int32_t k = 0; k < n; ++k) ring.push_back(F.Outline.get(size_t(k)));
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

// The height is relative to the face's own storey. Callers add LevelHeight of that storey before
// comparing it with a member's absolute top; comparing two points on one plane needs no level.
double PlaneZ(const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(Div100(P.X), Div100(P.Y), F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

// The eave line a face rises from, which holds its pitch; 0 without one.
int32_t FaceKeta(const BuildingModel& Building, int32_t Face) {
    // Face records count from 1 and 0 stands for no face, so the test must come before the table
    // is read.
    return Face > 0 ? FindKeta(Building, Building.RoofFaces[Face].KetaID) : 0;
}

// Rise in millimetres of a face's pitch; 0 without its eave line.
double FaceRise(const BuildingModel& Building, int32_t Face) {
    const int32_t k = FaceKeta(Building, Face);
    return k > 0 ? Div100(Building.Keta[k].SlopeNum) : 0;
}

// The two faces beside a hip or valley: those with an edge on its line
// (larger faces first, then triangles), else those holding its midpoint.
void FacesBeside(const BuildingModel& Building, const TRosuRec& H, Byte Layer, int32_t& Face1, int32_t& Face2) {
    // Face1 is filled before Face2, in table order. The triangles are tried only when the larger
    // faces did not give both.
    const auto& faces = Building.RoofFaces;
    Face1 = Face2 = 0;
    for (int pass = 0; pass < 2 && Face2 == 0; ++pass) {
        for (int32_t i = 1; i <= faces.Count(); ++i) {
            const TRoofFaceRec f = faces[i];
            const int32_t n = f.PointCount;
            if (f.Floor != H.Floor || f.Layer != Layer || (pass == 0 ? n <= 3 : n != 3)) continue;
            if (i == Face1 || i == Face2) continue;
            bool along = false;
            for (int32_t k = 0; k < n && !along; ++k)
                along = Seg_Relation(H.P1, H.P2, f.Outline.get(size_t(k)), f.Outline.get(size_t((k + 1) % n)), 100, 100,
                                     4);
            if (!along) continue;
            (Face1 == 0 ? Face1 : Face2) = i;
        }
    }
    // Fewer than two faces have an edge on the line, so the gap is filled by faces of the same
    // storey and layer around its midpoint.
    if (Face2 == 0) {
        const TPoint2D mid = Pt_Mid(H.P1, H.P2);
        for (int32_t i = 1; i <= faces.Count() && Face2 == 0; ++i) {
            const TRoofFaceRec f = faces[i];
            if (f.Floor != H.Floor || f.Layer != Layer || f.PointCount < 3) continue;
            const std::vector<TPoint2D> ring = FaceRing(f);
            // Result 3 alone is accepted here, a stricter test than the nonzero one used for
            // member corners and seat ends further down.
            if (Poly_PointInside(mid, ring.data(), int32_t(ring.size()) - 1) != 3) continue;
            (Face1 == 0 ? Face1 : Face2) = i;
        }
    }
    // With one face found both sides report it, so both pitches of the crossing come out equal.
    // With none found both stay 0, which FaceRise turns into a rise of 0.
    if (Face2 == 0) Face2 = Face1;
}

}  // namespace

// The range test has to come first, because FaceKeta reads the face table. The huge result acts as
// "no cut here": in a std::min with another face's height it drops out.
double RoofCutHeightAt(const TKakoBuild& b, int32_t Face, const TPoint2D& P) {
    if (Face < 1 || Face > b.Building.RoofFaces.Count() || FaceKeta(b.Building, Face) <= 0) return 2147483647.0;
    return b.RoofClearanceAt(Face, P);
}

// Works in two passes. The first scans the layer 1 faces and notes for the four outline corners
// which face cuts them and at what height; a later edge that qualifies replaces an earlier one.
// The second joins the two corners of an end into that end's cut record. Members on storey 1 or
// below are left alone.
void BuildUpperRoofCuts(TKakoBuild& b, const TMemberFrame& M, int Floor) {
    if (Floor <= 1) return;
    TKakoData& k = b.Kako;
    const BuildingModel& m = b.Building;
    const auto& faces = m.RoofFaces;
    std::array<int32_t, 4> cornerFace{};
    std::array<double, 4> cornerCut{};
    // Corners 0 and 3 at the start, 1 and 2 at the end; an end with a joint
    // keeps its corners.
    const bool startFree = k.StartJoint.Code == 0, endFree = k.EndJoint.Code == 0;
    for (int32_t fi = 1; fi <= faces.Count(); ++fi) {
        const TRoofFaceRec f = faces[fi];
        if (f.Layer != 1) continue;
        const int32_t keta = FindKeta(m, f.KetaID);
        if (keta <= 0) continue;
        const TKetaRec body = m.Keta[keta];
        const int32_t w = RadToDeg10(Pt_Angle(body.P1.X, body.P1.Y, body.P2.X, body.P2.Y));
        // The face is used when the member's direction and that of the face's eave line add up to
        // a multiple of 180 degrees: 900 and 900 give 1800 and pass, 0 and 900 leave 900 and do
        // not.
        if (!IsZeroEps(static_cast<double>(FloatModTol(M.DirAngle + w, 1800, 1e-7)))) continue;
        const std::vector<TPoint2D> ring = FaceRing(f);
        const int32_t n = int32_t(ring.size()) - 1;
        if (n < 3) continue;
        for (int32_t g = 0; g < n; ++g) {
            const TPoint2D a = ring[size_t(g)], c = ring[size_t(g + 1)];
            if (RoofLineKindAt(m, a, c, keta, -1, 99999) != 1) continue;
            const int32_t e = RadToDeg10(Pt_Angle(a.X, a.Y, c.X, c.Y));
            // How near a verge a corner counts: the least reference value of
            // the other eave lines of the roof across it, else the next line's.
            double u = 0;
            bool any = false;
            for (int32_t j = 1; j <= m.Keta.Count(); ++j) {
                if (j == keta) continue;
                const TKetaRec o = m.Keta[j];
                if (o.Floor != body.Floor || o.KetaKind != kKetaGable) continue;
                const int32_t d = RadToDeg10(Pt_Angle(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y));
                if (!IsZeroEps(static_cast<double>(FloatModTol(d + e, 1800, 1e-7)))) continue;
                if (!any || o.Overhang < u) u = o.Overhang, any = true;
            }
            if (!any) {
                const int32_t next = keta < m.Keta.Count() ? keta + 1 : keta - 1;
                u = next >= 1 ? double(m.Keta[next].Overhang) : double(body.Overhang);
            }
            const TPoint2D prev = ring[size_t(g == 0 ? n - 1 : g - 1)];
            // Turn from the previous edge into this one, brought into -1800 to 1799. An edge at 0
            // after one at 900 gives (0 - 900 + 5400) % 3600 - 1800 = -900. The added 5400 keeps
            // the left side of the remainder positive.
            const int32_t turn = (e - RadToDeg10(Pt_Angle(prev.X, prev.Y, a.X, a.Y)) + 5400) % 3600 - 1800;
            for (int j = 0; j < 4; ++j) {
                const bool startCorner = j == 0 || j == 3;
                if (!(startCorner ? startFree : endFree)) continue;
                const TPoint2D q = M.Outline[size_t(j)];
                double v = DistancePointSegment(a.X, a.Y, c.X, c.Y, q.X, q.Y);
                const bool footOn = Pt_OnSegment(Pt_ProjectOnLine(a, c, q), a, c);
                // Setting v to u makes the strict v < u test below fail on purpose. A corner whose
                // foot misses the edge, or that follows a short previous edge at a -900 turn, can
                // then qualify only by lying on the edge itself.
                if (!footOn || (turn == -900 && LessEps(Dist(a, prev), M.Width, cEps))) v = u;
                const TPoint2D other = startCorner ? M.P2 : M.P1;
                if (!(Pt_OnSegment(q, a, c) || LessEps(v, u, cEps))) continue;
                // The member's far end must lie on side 1 of the edge, so a member running off the
                // other way is not cut by it.
                if (Pt_Side(a.X, a.Y, c.X, c.Y, other.X, other.Y) != 1) continue;
                if (Poly_PointInside(q, ring.data(), n) == 0) continue;
                // The record with the same face number gives the lower plane; without it there is
                // no height band to test the member against.
                const int32_t under = FindRoofFace(m, 2, f.FaceNo);
                if (under <= 0) continue;
                const double hi = PlaneZ(f, q) + m.LevelHeight(f.Floor);
                const TRoofFaceRec lf = faces[under];
                const double lo = PlaneZ(lf, q) + m.LevelHeight(lf.Floor);
                // The member's top must lie above the lower plane and not above the upper one.
                // With planes at 100 and 150, a top of 150 is cut and a top of 100 is not.
                if (LessEps(lo, M.MemberTop, cEps) && LessEqEps(M.MemberTop, hi, cEps)) {
                    cornerFace[size_t(j)] = fi;
                    cornerCut[size_t(j)] = RoofCutHeightAt(b, fi, q);
                }
            }
        }
    }
    // Turns the two corners of one end into a record. When neither corner was hit it returns
    // before touching R, so the record keeps what it held.
    auto record = [&](int A, int B, Byte EndNo, const TPoint2D& P, TRoofEdgeCutRec& R) {
        const size_t a = size_t(A), c = size_t(B);
        if (cornerFace[a] == 0 && cornerFace[c] == 0) return;
        for (const auto& [self, other] : {std::pair{a, c}, std::pair{c, a}})
            if (cornerFace[self] == 0) {
                // A corner that was missed borrows the face of its partner, with the cut height
                // worked out at its own position. RoofClearanceAt can be called directly, since
                // the noted faces have already been found to have an eave line.
                cornerFace[self] = cornerFace[other];
                cornerCut[self] = b.RoofClearanceAt(cornerFace[self], M.Outline[self]);
            }
        R = TRoofEdgeCutRec{};
        // R is reset before this, so an end with no positive distance is left with a default
        // record apart from EdgeDist.
        R.EdgeDist = b.NearestCrossingDistance(EndNo, P);
        if (!GreaterEps(R.EdgeDist, 0, cEps)) return;
        // 2 means one face cuts both corners, 1 means two different faces meet over the end. An
        // end with a single corner hit has borrowed its partner's face by now and so counts as 2.
        R.CutKind = cornerFace[a] == cornerFace[c] ? 2 : 1;
        R.DropA = M.MemberTop - cornerCut[a];
        R.DropB = M.MemberTop - cornerCut[c];
        // The lower of the two cut heights at the end point counts, giving the deeper cut: a top
        // of 3000 under heights 2900 and 2950 gives a drop of 100.
        R.Drop = M.MemberTop - std::min(RoofCutHeightAt(b, cornerFace[a], P), RoofCutHeightAt(b, cornerFace[c], P));
        if (const int32_t keta = FaceKeta(m, cornerFace[a]); keta > 0) R.Pitch = m.Keta[keta].SlopeNum;
    };
    record(0, 3, 0, M.P1, k.StartRoofCut);
    record(1, 2, 1, M.P2, k.EndRoofCut);
}

// For each hip or valley the crossing with the centre line is found first, then the top and bottom
// of its section there. A record is added when the member's top falls between the two. Records are
// appended to those already in HipCuts.
void BuildHipValleyCrossings(TKakoBuild& b, const TMemberFrame& M) {
    TKakoData& k = b.Kako;
    const BuildingModel& m = b.Building;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec h = m.Rosu[i];
        if (h.Kind != kKindSumigi && h.Kind != kKindTanigi) continue;
        const double L = Dist(h.P1, h.P2);
        // The length divides the rise further down, so a hip of no length has to go here.
        if (L < 1e-11) continue;
        TPoint2D x{};
        const int32_t r = Seg_Cross(M.P1, M.P2, h.P1, h.P2, x);
        double overshoot = 0;
        // Result 2 is a crossing that is not on both lines proper. It still counts when the point
        // is less than one member width from the centre line.
        if (r == 2) {
            if (!LessEps(DistancePointSegment(M.P1.X, M.P1.Y, M.P2.X, M.P2.Y, x.X, x.Y), M.Width, cEps)) continue;
            const TPoint2D f = Pt_ProjectOnLine(M.P1, M.P2, x);
            const double dS = Dist(M.P1, f), dE = Dist(M.P2, f);
            // Signed by the nearer end: a crossing 40 before P1 gives -40, one 40 past P2 gives
            // 40. A crossing taken directly keeps 0.
            overshoot = LessEps(dS, dE, cEps) ? -dS : dE;
        } else if (r != 3) {
            continue;
        }
        auto topAt = [&](const TPoint2D& p) {
            return InterpolateAlongSegment(h.P1.X, h.P1.Y, h.Z1, h.P2.X, h.P2.Y, h.Z2, p.X, p.Y);
        };
        double vTop = 0;
        for (int s = 0; s < 2; ++s) {
            TPoint2D c{};
            // A side line that yields no crossing with the hip falls back to the point on the
            // centre line, so vTop always has two heights to choose the lower from.
            if (Seg_Cross(h.P1, h.P2, M.Side[size_t(s)][0], M.Side[size_t(s)][1], c) < 0) c = x;
            const double t = topAt(c);
            vTop = s == 0 ? t : std::min(vTop, t);
        }
        const double R = std::fabs(h.Z2 - h.Z1);
        int32_t face1 = 0, face2 = 0;
        FacesBeside(m, h, RoofMemberCategory(h.Kind), face1, face2);
        // The backing of the hip's sides lifts its seat.
        double B = 0;
        if (const int32_t keta = FaceKeta(m, face1); keta > 0) {
            const TKetaRec e = m.Keta[keta];
            const double a = Div100(e.SlopeNum), run = Div100(e.SlopeDen);
            if (run != 0) {
                // Dividing by the root of 2 turns the roof's rise into the rise along a hip at 45
                // degrees in plan. The steps reduce to B = Width / 2 * hh / run: a pitch of 4 in
                // 10 and a width of 10500 give about 1485. Without an eave line or with a zero run
                // B stays 0.
                const double hh = a / std::sqrt(2.0), s = run * hh / std::sqrt(hh * hh + run * run);
                const double half = h.Width / 2 * s / run;
                B = std::sqrt(hh * hh + run * run) * half / run;
            }
        }
        const double level = m.LevelHeight(h.Floor);
        // topAt gives heights relative to the storey and without backing, so both are added once
        // here and again in under, which starts afresh from topAt.
        vTop += B + level;
        // Slope is the rise per 10 of plan length, the scale on which the 100 below is 10 squared.
        const double slope = R / (L / 10);
        // Depth is measured square to the sloping hip, D plumb. A slope of 7.5 gives a root of
        // 12.5, so a depth of 12000 becomes 15000.
        const double D = RoundHalfUpInt(std::sqrt(slope * slope + 100) * h.Depth / 10);
        const double vBot = vTop - D;
        // The depth of the cut is taken at the centre crossing, while the test below uses the
        // lower of the two side heights; the two undersides differ on a sloping hip.
        const double under = topAt(x) + level - D + B;
        if (!(GreaterEqEps(vTop, M.MemberTop, cEps) && GreaterEqEps(M.MemberTop, vBot, cEps))) continue;
        if (k.HipCutCount >= 10) {
            b.AddResult(HipCutTableFull);
            continue;
        }
        // The count goes up before it is used as index, so the first record sits at 1.
        THipCutRec& c = k.HipCuts[++k.HipCutCount];
        c = THipCutRec{};
        c.IsValley = h.Kind == kKindTanigi ? 1 : 0;
        c.HipWidth = h.Width, c.HipDepth = h.Depth;
        c.CrossPos = Dist(M.P1, x);
        // CrossPos is a plain distance from P1 and cannot show on which side of it the crossing
        // lies; the signed copy turns negative when the overshoot is before the start.
        c.CrossPosSigned = LessEps(overshoot, 0, cEps) ? -c.CrossPos : c.CrossPos;
        c.Overshoot = c.Overshoot2 = overshoot;
        const bool firstHigh = h.Z1 >= h.Z2;  // a level one runs from its first end
        const TPoint2D hi = firstHigh ? h.P1 : h.P2, lo = firstHigh ? h.P2 : h.P1;
        double dir = RadToDeg10(Pt_Angle(hi.X, hi.Y, lo.X, lo.Y));
        // Directions are given relative to the member, so one along Y takes off a quarter turn.
        // The result can be negative and is not wrapped.
        if (k.AlongY == 1) dir -= 900;
        c.HipDir = dir;
        // Negative directions fall through to 3, as they should: -450 is the same direction as
        // 3150, which also ends there.
        c.Quadrant = dir >= 0 && dir < 900 ? 4 : dir >= 900 && dir < 1800 ? 2 : dir >= 1800 && dir < 2700 ? 1 : 3;
        c.CutDepth = M.MemberTop - under;
        c.Pitch1 = FaceRise(m, face1), c.Pitch2 = FaceRise(m, face2);
        c.HipSlope = slope;
        // A rafter meeting the hip right at the crossing.
        for (int32_t t = 1; t <= m.Taru.Count(); ++t) {
            const TTaruRec tr = m.Taru[t];
            if (tr.Floor != h.Floor) continue;
            TPoint2D q{};
            if (Seg_Cross(tr.P1, tr.P2, h.P1, h.P2, q) != 3) continue;
            const int32_t a = RadToDeg10(Pt_Angle(tr.P1.X, tr.P1.Y, tr.P2.X, tr.P2.Y)) + M.DirAngle;
            // Rafters parallel to the member are passed over. Of the others, one counts when it
            // crosses the hip less than its own width from the member's crossing, and the last
            // such rafter sets the depth.
            if (a % 1800 == 0) continue;
            if (LessEps(Dist(q, x), tr.Width, cEps)) c.RafterMeets = 1, c.RafterDepth = tr.Depth;
        }
    }
}

// Runs in three steps: every face leaves start marks (kind 0) and end marks (kind 1) along the
// member's low side, the marks are sorted and thinned, and each start is paired with an end into a
// seat. TaruMarks is scratch space, emptied before and after, and its marks are read from index 1.
void BuildRoofPlaneSeats(TKakoBuild& b, const TMemberFrame& M) {
    TKakoData& k = b.Kako;
    const BuildingModel& m = b.Building;
    const auto& faces = m.RoofFaces;
    const double length = k.Length;
    b.TaruMarkCount = 0;
    b.TaruMarks.clear();
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        const TRoofFaceRec f = faces[i];
        if (f.Layer != 0) continue;
        const std::vector<TPoint2D> ring = FaceRing(f);
        // Four points of a closed ring are three corners, the least that encloses an area.
        if (ring.size() < 4 || Poly_Overlap(ring.data(), int32_t(ring.size()), M.Outline.data(), 5) == 0) continue;
        const int32_t keta = FindKeta(m, f.KetaID);
        if (keta <= 0) continue;
        const TKetaRec e = m.Keta[keta];
        const int32_t w = RadToDeg10(Pt_Angle(e.P1.X, e.P1.Y, e.P2.X, e.P2.Y));
        if ((M.DirAngle + w) % 1800 != 0) continue;
        // The cutting plane is kept in the record two places on, when that
        // record is there and belongs to the same roof face.
        if (i + 2 > faces.Count()) continue;
        const TRoofFaceRec plane = faces[i + 2];
        if (plane.FaceNo != f.FaceNo || plane.KetaID != f.KetaID || plane.Floor != f.Floor) continue;
        const double rise = e.SlopeNum, run = e.SlopeDen;
        // The rise divides the drop below, and a level plane has no low side to cut.
        if (rise == 0) continue;
        const TPoint2D m0 = Pt_Mid(M.Side[0][0], M.Side[0][1]), m1 = Pt_Mid(M.Side[1][0], M.Side[1][1]);
        const double z0 = PlaneZ(plane, m0), z1 = PlaneZ(plane, m1);
        // The plane's height at the middle of the two long sides tells which one is low. Equal
        // heights choose side 1.
        const bool firstLow = LessEps(z0, z1, cEps);
        const TPoint2D a = firstLow ? M.Side[0][0] : M.Side[1][0], c = firstLow ? M.Side[0][1] : M.Side[1][1];
        const int p = firstLow ? -1 : 1;
        const Byte sideNo = p == 1 ? 1 : 0;
        const double z = (firstLow ? z0 : z1) + m.LevelHeight(f.Floor);
        // The plane must enter through the low side's face: at or above the member's underside and
        // below its top.
        if (!(LessEqEps(k.StartTop - k.Height, z, cEps) && LessEps(z, k.StartTop, cEps))) continue;
        const double drop = k.StartTop - z;
        // Plan distance over which the plane climbs from the low side to the member's top: a drop
        // of 1200 at 400 in 1000 gives 3000. The line s1 to s2 lies that far from the low side.
        const double across = std::nearbyint(drop / rise * run);
        const double toward = Deg10ToRad(M.DirAngle - p * 900);
        const TPoint2D s1 = Pt_Polar(a, toward, across), s2 = Pt_Polar(c, toward, across);
        auto inside = [&](const TPoint2D& q) { return Poly_PointInside(q, ring.data(), int32_t(ring.size()) - 1) != 0; };
        // A roof face that already covers the member's start opens the seat at 0, and one that
        // covers its end closes it at the full length. The crossings below cannot supply these
        // marks, as they keep strictly between the ends.
        if (inside(a) || inside(s1)) b.AppendTaruMark(sideNo, 0, 0, drop, rise);
        if (inside(c) || inside(s2)) b.AppendTaruMark(sideNo, 1, length, drop, rise);
        for (size_t g = 0; g + 1 < ring.size(); ++g) {
            TPoint2D q1{}, q2{};
            if (Seg_Cross(ring[g], ring[g + 1], a, c, q1) != 3 || Seg_Cross(ring[g], ring[g + 1], s1, s2, q2) != 3)
                continue;
            const double t1 = Dist(M.P1, Pt_ProjectOnLine(M.P1, M.P2, q1));
            const double t2 = Dist(M.P1, Pt_ProjectOnLine(M.P1, M.P2, q2));
            // Whether the face's edge climbs or falls along the ring tells whether the seat ends
            // or starts there. On the opposite side of the member the meaning is reversed, hence
            // the flip.
            Byte kind = PlaneZ(f, ring[g]) < PlaneZ(f, ring[g + 1]) ? 1 : 0;
            if (p == 1) kind = kind == 1 ? 0 : 1;
            // A slanting edge crosses the two lines at different places, and the seat takes the
            // wider reach: crossings at 500 and 800 start a seat at 500 but end one at 800.
            const double t = kind == 0 ? std::min(t1, t2) : std::max(t1, t2);
            if (LessEps(0, t, cEps) && LessEps(t, length, cEps)) b.AppendTaruMark(sideNo, kind, t, drop, rise);
        }
    }
    // Marks by position; one of two at the same place on the same side goes.
    auto& marks = b.TaruMarks;
    for (int i = 1; i <= b.TaruMarkCount; ++i) {
        int j = i + 1;
        while (j <= b.TaruMarkCount) {
            if (EqualEps(marks[size_t(i)].Pos, marks[size_t(j)].Pos, cEps) &&
                marks[size_t(i)].SideNo == marks[size_t(j)].SideNo) {
                // The next mark slides into place j, so j must not advance after an erase.
                marks.erase(marks.begin() + j);
                --b.TaruMarkCount;
                continue;
            }
            if (GreaterEps(marks[size_t(i)].Pos, marks[size_t(j)].Pos, cEps)) std::swap(marks[size_t(i)], marks[size_t(j)]);
            ++j;
        }
    }
    for (int i = 1; i < b.TaruMarkCount; ++i) {
        const TTaruSeatMark mi = marks[size_t(i)];
        if (mi.MarkKind != 0) continue;
        // As the marks are sorted, the first end mark on the same side is the nearest one. A start
        // without such an end gives no seat.
        for (int j = i + 1; j <= b.TaruMarkCount; ++j) {
            const TTaruSeatMark mj = marks[size_t(j)];
            if (mj.MarkKind != 1 || mj.SideNo != mi.SideNo) continue;
            TBeamTaru* item = k.TaruList[mi.SideNo].Add();
            // Marks at 500 and 2300 give a seat centred at 1400 and 1800 long. Drop and rise come
            // from the start mark.
            item->Centre = DivTol(mi.Pos + mj.Pos, 2, 1e-11);
            item->SeatLength = std::fabs(mi.Pos - mj.Pos);
            item->Drop = mi.Drop;
            item->Rise = mi.Rise;
            break;
        }
    }
    b.TaruMarkCount = 0;
    b.TaruMarks.clear();
}
