/*
 * Lays one rafter line on a roof face and stores the pieces left over after posts and crossing
 * rafters have been cut out. PlaceRafters first collects occupied stretches as spans, then cuts
 * the line at their bounds and keeps pieces that are long enough, uncovered and not already
 * present as a rafter or roof board. Piece heights come from the face plane, not from the caller.
 * The result is the number of pieces handed to AddTaru, 0 when the face is not found or the line
 * has no length.
 */
#include "roof/placement/rafter_placement.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/placement/placement_spans.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kHeightTol = 2;

double FaceHeight(const TRoofFaceRec& f, const TPoint2D& p) {
    return PlaneHeightAt(p.X / 100, p.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

bool InRing(const TPoint2D& p, const TPoint2D* ring, int32_t edges) { return Poly_PointInside(p, ring, edges) != 0; }

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

}  // namespace

Integer PlaceRafters(BuildingModel& building, Byte Kind, Byte Method, Integer ExistingCount, Byte Floor,
                     const TPoint2D& StartPt, const TPoint2D& EndPt, Integer MaterialCode, Integer WidthCode,
                     Integer DepthCode, Double Width, Double Depth, Word FaceNo, Integer Aux2, Integer Aux1,
                     Byte FaceLayer) {
    BuildingModel& m = building;
    int32_t faceIdx = FindRoofFace(building, FaceLayer, FaceNo);
    if (faceIdx <= 0) return 0;
    const TRoofFaceRec face = m.RoofFaces[faceIdx];
    // Posts cut the rafter only for rl 0 or 1: a category of 0 gives 1 and 2 gives 0, while 1
    // gives 2 and leaves the posts out.
    Byte rl = static_cast<Byte>((RoofMemberCategory(33) + 1) % 3);

    bool startOnOutline = false, endOnOutline = false;
    for (int32_t k = 0; k < face.PointCount && !(startOnOutline && endOnOutline); ++k) {
        TPoint2D x;
        int32_t c = Seg_Cross(StartPt, EndPt, face.Outline[size_t(k)], face.Outline[size_t(k + 1)], x);
        if (c == 2 || c == 3) {
            // One crossing settles at most one end, and the loop stops once both ends are known to
            // lie on the face outline.
            if (!startOnOutline && Pt_IsNear(x, StartPt)) startOnOutline = true;
            else if (!endOnOutline && Pt_IsNear(x, EndPt)) endOnOutline = true;
        }
    }

    std::array<TPoint2D, 5> outline{};
    MemberOutline(StartPt, EndPt, Width, outline, 0, 0);
    double L = Dist(StartPt, EndPt);
    if (IsZeroEps(L)) return 0;
    double theta = Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y);
    int32_t dir10 = RadToDeg10(theta);
    TPlacementSpanList spans;

    // The edge count is passed in because post footprints have 4 edges but rafter outlines up to
    // 50.
    auto startInside = [&](const TPoint2D* ring, int32_t edges) {
        return InRing(StartPt, ring, edges) || InRing(outline[0], ring, edges) || InRing(outline[3], ring, edges);
    };
    auto endInside = [&](const TPoint2D* ring, int32_t edges) {
        return InRing(EndPt, ring, edges) || InRing(outline[1], ring, edges) || InRing(outline[2], ring, edges);
    };

    if (rl <= 1) {
        for (const TPostSnapshotRec& p : PostSnapshot()) {
            double zp = m.LevelHeight(Floor) + FaceHeight(face, p.Pos);
            // The face must pass the post between its foot and head at the post's centre: with a
            // head at 30000, a face height of 30002 still counts and 30003 does not.
            if (!(m.LevelHeight(p.Floor1) + p.Z1 - kHeightTol <= zp && zp <= m.LevelHeight(p.Floor2) + p.Z2 + kHeightTol))
                continue;
            std::array<TPoint2D, 5> foot{};
            PointMemberOutline(p.Pos, foot, p.Width, p.Depth, p.Angle);
            TPoint2D a, b;
            if (MemberSpanOnFace(outline.data(), foot.data(), 4, 4, StartPt, EndPt, a, b) <= 0) continue;
            if (startInside(foot.data(), 4)) {
                // An end lying on the face outline is not shortened by a post that holds it.
                if (!startOnOutline) spans.AddPlacementSpan(1, 0, Dist(StartPt, a));
            } else if (endInside(foot.data(), 4)) {
                if (!endOnOutline) spans.AddPlacementSpan(1, Dist(StartPt, b), L);
            } else {
                spans.AddPlacementSpan(1, Dist(StartPt, a), Dist(StartPt, b));
            }
        }
    }

    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        if (r.Kind != Kind || r.Floor != Floor) continue;
        double d = std::fabs(double(dir10 - RadToDeg10(Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y))));
        if (IsZeroEps(FloatModTol(d, 1800, 1e-7))) continue;
        if (FindRoofFace(building, FaceLayer, r.FaceNo) != faceIdx) continue;
        int32_t ti = FindTaru(building, r.ID);
        if (ti <= 0) continue;
        const TRosuExtRec ext = m.Taru.Par(ti);
        // PointCount corners, then the closing point.
        int32_t n = ext.PointCount;
        // The outline must be a real polygon, and the copy below reads n + 1 points, the last
        // closing the ring.
        if (n < 3 || n > 50) continue;
        std::vector<TPoint2D> ring(size_t(n + 1));
        for (int32_t k = 0; k <= n; ++k) ring[size_t(k)] = ext.Outline[size_t(k)];
        TPoint2D a, b, x;
        // Used here only to test for overlap; the bounds come from the centre line's own crossings
        // with the ring, and a and b are not read again.
        if (MemberSpanOnFace(outline.data(), ring.data(), n, 4, StartPt, EndPt, a, b) < 1) continue;
        if (Seg_Cross(StartPt, EndPt, r.P1, r.P2, x) == -1) continue;
        std::vector<TPoint2D> pts;
        for (int32_t k = 0; k < n && pts.size() < 11; ++k) {
            int32_t c = Seg_Cross(StartPt, EndPt, ring[size_t(k)], ring[size_t(k + 1)], x);
            if (c == 2 || c == 3) pts.push_back(x);
        }
        if (pts.size() < 2) {
            TPoint2D lo = StartPt, hi = EndPt, rlo = r.P1, rhi = r.P2;
            if (GreaterEps(FaceHeight(face, StartPt), FaceHeight(face, EndPt), kEps)) std::swap(lo, hi);
            if (GreaterEps(FaceHeight(face, r.P1), FaceHeight(face, r.P2), kEps)) std::swap(rlo, rhi);
            double up = Pt_Angle(lo.X, lo.Y, hi.X, hi.Y), rup = Pt_Angle(rlo.X, rlo.Y, rhi.X, rhi.Y);
            // The second try also accepts crossing result 1, but only when the uphill angles of
            // both rafters differ by less than 900 tenths of a degree; the swaps above put the
            // lower ends in lo and rlo for this.
            if (RadToDeg10(std::fabs(up - rup)) < 900) {
                pts.clear();
                for (int32_t k = 0; k < n && pts.size() < 11; ++k) {
                    int32_t c = Seg_Cross(StartPt, EndPt, ring[size_t(k)], ring[size_t(k + 1)], x);
                    if (c >= 1) pts.push_back(x);
                }
            }
            if (pts.size() < 2) continue;
        }
        auto signedDist = [&](const TPoint2D& q) {
            double dq = Dist(StartPt, q);
            double ang = Pt_Angle(StartPt.X, StartPt.Y, q.X, q.Y);
            // Points behind StartPt get a negative distance, so the sort puts the points in order
            // along the line and its first and last are the outermost crossings.
            return NormAngle(theta - ang) > 1e-5 && !IsZeroEps(dq) ? -dq : dq;
        };
        for (size_t s = 0; s + 1 < pts.size(); ++s)
            for (size_t t = s + 1; t < pts.size(); ++t)
                if (GreaterEps(signedDist(pts[s]), signedDist(pts[t]), kEps)) std::swap(pts[s], pts[t]);
        const TPoint2D& e1 = pts.front();
        const TPoint2D& e2 = pts.back();
        if (startInside(ring.data(), n)) spans.AddPlacementSpan(2, 0, Dist(StartPt, e2));
        else if (endInside(ring.data(), n)) spans.AddPlacementSpan(2, Dist(StartPt, e1), L);
        else spans.AddPlacementSpan(2, Dist(StartPt, e1), Dist(StartPt, e2));
    }

    std::vector<Double> cuts = PlacementCutPoints(spans, L);
    double minLen = gRoofSettings.ShortestRafter;
    Integer placed = 0;
    double c = std::cos(theta), s = std::sin(theta);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        double ti = cuts[k], tj = cuts[k + 1];
        if (!LessEqEps(minLen, tj - ti, kEps)) continue;
        // Every span bound inside the line is a cut point, so a piece is occupied or free as a
        // whole and its midpoint decides: with cuts 0, 1000, 1500 and 4000 and a span from 1000 to
        // 1500, 1250 is covered and the outer pieces stay.
        if (spans.Covers((ti + tj) / 2)) continue;
        TPoint2D p1{StartPt.X + ti * c, StartPt.Y + ti * s}, p2{StartPt.X + tj * c, StartPt.Y + tj * s};
        double z1 = FaceHeight(face, p1), z2 = FaceHeight(face, p2);
        double lo = LessEps(z1, z2, kEps) ? z1 : z2, hi = LessEps(z1, z2, kEps) ? z2 : z1;
        auto duplicate = [&](const TPoint2D& q1, const TPoint2D& q2, double qz1, double qz2, double qw) {
            double hw = (qw + Width) / 2;
            if (!Seg_Relation(q1, q2, p1, p2, hw, 0, 4)) return false;
            // Members lying exactly side by side, hw apart, are no duplicates: widths 450 and 450
            // give hw 450.
            if (EqualEps(std::fabs(Pt_SignedLineDist(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y)), hw, kEps)) return false;
            double mlo = std::min(qz1, qz2), mhi = std::max(qz1, qz2);
            // Height ranges that only touch count as overlapping.
            return LessEqEps(lo, mhi, kEps) && LessEqEps(mlo, hi, kEps);
        };
        bool dup = false;
        // ExistingCount caps the comparison, so the caller decides which later rafters are left
        // out.
        for (int32_t i = 1; i <= std::min(ExistingCount, m.Taru.Count()) && !dup; ++i) {
            const TTaruRec r = m.Taru[i];
            if (r.Floor == Floor && r.FaceNo == FaceNo) dup = duplicate(r.P1, r.P2, r.Z1, r.Z2, r.Width);
        }
        for (int32_t i = 1; i <= m.RoofBoards.Count() && !dup; ++i) {
            const TRoofBoardRec b = m.RoofBoards[i];
            if (b.Floor == Floor && b.FaceNo == FaceNo) dup = duplicate(b.P1, b.P2, b.Z1, b.Z2, b.Thickness);
        }
        if (dup) continue;
        TTaruRec r{};
        r.Kind = Kind;
        r.Method = Method;
        r.Floor = Floor;
        r.MaterialCode = MaterialCode;
        r.WidthCode = WidthCode;
        r.DepthCode = DepthCode;
        r.FaceNo = FaceNo;
        r.Width = Width;
        r.Depth = Depth;
        r.P1 = p1;
        r.P2 = p2;
        r.Z1 = z1;
        r.Z2 = z2;
        // The two values come in as Aux2, Aux1 in the parameter list, the reverse of the order
        // stored here.
        r.Reserved96 = Aux1;
        r.Reserved100 = Aux2;
        AddTaru(building, r, false, false);
        ++placed;
    }
    return placed;
}
