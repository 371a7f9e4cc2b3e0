/*
 * Fits valley and hip lines to the eave lines of their roof body, and lays a member of kind 26
 * along a ridge beam. The valley and hip routines change the caller's end points in place: they
 * order the ends by height on the face plane, then cut at or run to eave lines that are not
 * generated. The ridge routine matches its ends to nearby rafters and hands the line to the
 * roof-face placement.
 */
#include "roof/placement/roof_auto_framing_helpers.h"

#include <cmath>
#include <numbers>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/placement/roof_member_placement.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kKindKoro = 26, kKindRafter = 33;

double HeightOn(const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

double Angle(const TPoint2D& A, const TPoint2D& B) { return Pt_Angle(A.X, A.Y, B.X, B.Y); }
double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

}  // namespace

// Shortens A-B from its low end at eave lines crossing it and returns the number of cuts. Because
// A moves with each cut, later eave lines are tested against what remains. Each cut appends one
// former end and one crossing behind what the lists already held.
Integer CutValleyAtEaveLines(const BuildingModel& building, Integer FaceIndex, TPoint2D& A, TPoint2D& B,
                             double PullBack, std::vector<TPoint2D>& FormerEnds, std::vector<TPoint2D>& Crossings) {
    const BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return 0;
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    const Integer e = FindKeta(building, f.KetaID);
    if (e == 0) return 0;
    const TKetaRec E = m.Keta[e];
    const TPoint2D a0 = A, b0 = B;
    const size_t formerSize = FormerEnds.size(), crossingSize = Crossings.size();
    Integer count = 0;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        if (k.Floor != E.Floor || k.RoofBodyID != E.RoofBodyID || k.Generated != 0) continue;
        TPoint2D x;
        if (Seg_Cross(A, B, k.P1, k.P2, x) != 3) continue;
        const double za = HeightOn(f, A), zb = HeightOn(f, B);
        // On a level line the heights cannot tell the ends apart, so the eave line's normal
        // decides which way A to B runs.
        if (EqualEps(za, zb, kEps)) {
            const double normal = Angle(k.P1, k.P2) + std::numbers::pi / 2;
            if (NormAngle(normal - Angle(A, B)) > NormAngle(normal - Angle(B, A))) std::swap(A, B);
        } else if (za > zb) {
            std::swap(A, B);
        }
        if (Pt_Near(A, x)) continue;
        FormerEnds.push_back(A);
        A = x;
        // Nothing would remain of the valley, so the ends and both lists go back to their state at
        // entry.
        if (Pt_Near(A, B)) {
            A = a0, B = b0;
            FormerEnds.resize(formerSize);
            Crossings.resize(crossingSize);
            return 0;
        }
        // Pulled back along the valley in 3-D towards its upper end.
        const double zx = HeightOn(f, x), zEnd = HeightOn(f, B);
        // PullBack is measured along the slope: with 3000 in plan, 4000 in height and a PullBack
        // of 500, l3 is 5000, t is 0.1 and the stored point moves 300 in plan. A keeps the exact
        // crossing.
        const double l3 = std::sqrt(Dist(x, B) * Dist(x, B) + (zEnd - zx) * (zEnd - zx));
        TPoint2D c = x;
        if (PullBack != 0 && l3 > 0) {
            const double t = PullBack / l3;
            c.X = x.X + double(RoundHalfUp((B.X - x.X) * t));
            c.Y = x.Y + double(RoundHalfUp((B.Y - x.Y) * t));
        }
        Crossings.push_back(c);
        ++count;
    }
    return count;
}

// Makes A the upper end, then puts B at the nearest eave crossing ahead of A, which can also
// shorten the line. Without a crossing B is not moved, though the ends may have been swapped.
void ExtendHipToEaveLine(const BuildingModel& building, Integer BodyIndex, Integer FaceIndex, TPoint2D& A,
                         TPoint2D& B) {
    const BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count() || BodyIndex < 1 || BodyIndex > m.RoofBodies.Count()) return;
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    if (LessEps(HeightOn(f, A), HeightOn(f, B), kEps)) std::swap(A, B);
    const int32_t d = RadToDeg10(Angle(A, B));
    const Byte body = m.RoofBodies[BodyIndex].ID;
    bool any = false, inGroup = false;
    double best = 0;
    TPoint2D to;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        if (k.RoofBodyID != body) {
            // The scan ends after the first run of rows for this body, so the eave lines of one
            // body must stand together in the table.
            if (inGroup) break;
            continue;
        }
        inGroup = true;
        if (k.Generated != 0) continue;
        // The hip's line, unbounded, against the eave line.
        TPoint2D x;
        const int32_t c = Seg_Cross(A, B, k.P1, k.P2, x);
        if (c < 2 || Pt_IsNear(x, A)) continue;
        // The unbounded line also meets eave lines behind A; their direction differs from d.
        if (RadToDeg10(Angle(A, x)) != d) continue;
        const double dist = Dist(A, x);
        if (!any || LessEps(dist, best, kEps)) best = dist, to = x, any = true;
    }
    if (any) B = to;
}

Integer PlaceKoroAlongRidge(BuildingModel& building, Integer RidgeIndex, const TKoroSection& S) {
    const BuildingModel& m = building;
    if (RidgeIndex < 1 || RidgeIndex > m.Rosu.Count()) return 0;
    const TRosuRec r = m.Rosu[RidgeIndex];
    const TPoint2D rs = r.P1, re = r.P2;
    TPoint2D start = rs, end = re;
    bool crossing = false, haveStart = false, haveEnd = false;
    double bestA = 0, bestB = 0;
    TPoint2D xs, xe;
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        if (t.Kind != kKindRafter || t.Floor != r.Floor) continue;
        TPoint2D x;
        const int32_t c = Seg_Cross(rs, re, t.P1, t.P2, x);
        if (c == 3) {
            crossing = true;
            continue;
        }
        if (c != 2) continue;  // on the rafter, beyond the ridge's ends
        const double a = Dist(rs, x), b = Dist(re, x);
        if (a >= b) {
            if (!haveEnd || b < bestB) bestB = b, xe = x, haveEnd = true;
        } else if (!haveStart || a < bestA) {
            bestA = a, xs = x, haveStart = true;
        }
    }
    // An end moves out to the closest rafter crossing beyond it only when that is less than the
    // ridge's width away: at a width of 120, one 45 away is taken and one 200 away is not.
    if (haveStart && LessEps(bestA, r.Width, kEps)) start = xs;
    if (haveEnd && LessEps(bestB, r.Width, kEps)) end = xe;
    // Option is passed on only when a rafter crosses the ridge between its ends; otherwise 0 is
    // used.
    return PlaceRoofMembersOnFaces(building, kKindKoro, start, end, start, end, S.Material, S.WidthCode, S.HeightCode,
                                   r.Floor, S.Width, S.Height, crossing ? S.Option : 0, S.StopLength, S.Method, -1, -1,
                                   0, S.Attr2);
}
