/*
 * Moves the low ends of newly added rising beam pieces onto what bears them. The bearers are
 * gathered once from earlier framing rows, the post snapshot and the beams, and reduced to a
 * footprint and a top plane, so that one routine can seat a piece on all three sorts. A piece is
 * then viewed from its high to its low end, tested for a resting low end unless the clearance flag
 * waives this, and cut or extended at the first bearer that yields a valid point.
 */
#include "roof/placement/rising_beam_seating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/placement/member_line.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr double kWiden = 100;

using TRing = std::array<TPoint2D, 5>;

double Level(const BuildingModel& building, Byte storey) { return building.LevelHeight(storey); }

double Dist(const TPoint2D& a, const TPoint2D& b) { return Pt_Dist(a.X, a.Y, b.X, b.Y); }

struct TBearer {
    double Size = 0;
    TRoofPlane Plane;  // absolute top
    TRing Outline{};   // widened by 1 mm
    TRing Footprint{};
};

// The order of the list is the order of preference, since the caller stops at the first bearer
// that fits: earlier framing rows, then posts, then beams. Rows after existing are the pieces to
// be seated and stay out.
std::vector<TBearer> Bearers(const BuildingModel& building, Integer existing) {
    const BuildingModel& m = building;
    std::vector<TBearer> list;
    for (int32_t i = 1; i <= existing; ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya && r.Kind != kKindChukanBari) continue;
        TBearer b;
        b.Size = r.Width;
        MemberOutline(r.P1, r.P2, r.Width, b.Footprint, 0, 0);
        MemberOutline(r.P1, r.P2, r.Width + kWiden, b.Outline, 0, 0);
        b.Plane = MemberOutlinePlane(b.Footprint, r.Z1 + Level(building, r.Floor), r.Z2 + Level(building, r.Floor));
        list.push_back(b);
    }
    for (const TPostSnapshotRec& p : PostSnapshot()) {
        TBearer b;
        const double w = p.Width, d = p.Depth;
        b.Size = std::max(w, d);
        PointMemberOutline(p.Pos, b.Footprint, p.Width, p.Depth, p.Angle);
        PointMemberOutline(p.Pos, b.Outline, p.Width + kWiden, p.Depth + kWiden, p.Angle);
        const double top = p.Z2 + Level(building, p.Floor2);
        // A head plane through the footprint's corners (its first two lie along one side).
        std::array<Double, 4> x{}, y{}, z{};
        for (size_t k = 0; k < 4; ++k) {
            x[k] = Div100(b.Footprint[k].X);
            y[k] = Div100(b.Footprint[k].Y);
            // The same height at the four corners makes the post's head plane level.
            z[k] = Div100(top);
        }
        b.Plane = PlaneFromOutline(3, x, y, z);
        list.push_back(b);
    }
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec r = m.Beams[i];
        TBearer b;
        b.Size = r.Width;
        MemberOutline(r.Line.P1, r.Line.P2, r.Width, b.Footprint, 0, 0);
        MemberOutline(r.Line.P1, r.Line.P2, r.Width + kWiden, b.Outline, 0, 0);
        b.Plane = MemberOutlinePlane(b.Footprint, r.Z + Level(building, r.Floor), r.Z + Level(building, r.Floor));
        list.push_back(b);
    }
    return list;
}

// P rests on a beam, ridge beam or purlin of Floor whose top at P lies in
// Low < top <= High.
bool EndRestsOnBearer(const BuildingModel& building, Byte Floor, const TPoint2D& P, const TPoint2D& Q, double High,
                      double Low, double Width) {
    const BuildingModel& m = building;
    TRing own{};
    MemberOutline(P, Q, Width, own, 0, 0);
    const std::array<TPoint2D, 3> probes{own[0], own[3], P};
    // P rests on a bearer when it is near an end of the bearer's line, or when P or one of two
    // corners of the piece's outline lies inside the footprint. The caller uses the piece's
    // vertical depth as the height window: for a top of 3000 and a vertical depth of 130, bearer
    // tops above 2870 and up to 3000 qualify.
    auto holds = [&](const TPoint2D& a, const TPoint2D& b, double width) {
        if (Pt_IsNear(P, a) || Pt_IsNear(P, b)) return true;
        TRing foot{};
        MemberOutline(a, b, width, foot, 0, 0);
        for (const TPoint2D& q : probes)
            if (Poly_PointInside(q, foot.data(), 4) == 3) return true;
        return false;
    };
    auto inWindow = [&](double top) { return LessEps(Low, top, kEps) && GreaterEqEps(High, top, kEps); };
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec b = m.Beams[i];
        if (b.Floor != Floor || !holds(b.Line.P1, b.Line.P2, b.Width)) continue;
        if (inWindow(b.Z + Level(building, Floor))) return true;
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Floor != Floor || (r.Kind != kKindMunagi && r.Kind != kKindMoya)) continue;
        if (!holds(r.P1, r.P2, r.Width)) continue;
        // The row holds a height for each end, so its top is interpolated at P; a beam has a
        // single Z.
        const double top = InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, P.X, P.Y);
        if (inWindow(top + Level(building, Floor))) return true;
    }
    return false;
}

// Where R's top meets the bearer's top along R's axis from its high end P1
// towards its low end P2; false when this bearer does not decide.
bool SeatOn(const TBearer& b, const TPoint2D& p1, const TPoint2D& p2, double z1, double z2, double width,
            const TRoofPlane& top, TPoint2D& w) {
    const double dir = Pt_Angle(p1.X, p1.Y, p2.X, p2.Y);
    TRing reach{};
    // The piece is extended past its low end by the bearer's size, so that a bearer just beyond
    // the end is still found.
    MemberOutline(p1, Pt_Polar(p2, dir, b.Size), width, reach, 0, 0);
    if (Poly_Overlap(reach.data(), 5, b.Footprint.data(), 5) == 0) return false;
    int crossings = 0;
    TPoint2D nearPt, farPt;
    double nearD = 0, farD = 0;
    for (size_t k = 0; k < 4; ++k) {
        TPoint2D x;
        // Crossings beyond the ends of the piece are kept too. The bearer's top is a plane, so two
        // distinct points on the axis are enough to give its profile, even outside the footprint.
        if (Seg_Cross(p1, p2, b.Footprint[k], b.Footprint[k + 1], x) == -1) continue;
        const double d = Dist(p1, x);
        if (crossings == 0 || d < nearD) nearPt = x, nearD = d;
        if (crossings == 0 || d > farD) farPt = x, farD = d;
        ++crossings;
    }
    if (crossings < 2) return false;
    // Coinciding points give no line, so a second one is taken 1000 further along.
    if (Pt_Near(nearPt, farPt)) farPt = Pt_Polar(nearPt, dir, 1000);
    auto along = [&](const TPoint2D& q) { return Pt_Rotate({q.X - p1.X, q.Y - p1.Y}, -dir).X; };
    double sx = 0, sz = 0;
    // The two tops are intersected in a vertical section, with the distance from p1 across and the
    // height up. A piece falling from 4000 to 3000 over 2000 meets a level bearer top of 3200 at
    // sx = 1600.
    if (IntersectLines2D(sx, sz, 0, z1, Dist(p1, p2), z2, along(nearPt), PlaneHeightOf(b.Plane, nearPt),
                         along(farPt), PlaneHeightOf(b.Plane, farPt)) == 255)
        return false;
    w = Pt_Polar(p1, dir, sx);
    // The section ignores how far the bearer extends, so the point must also lie within its
    // outline; the widening lets a point on the edge pass.
    if (Poly_PointInside(w, b.Outline.data(), 4) == 0) return false;
    return std::fabs(PlaneHeightOf(top, w) - PlaneHeightOf(b.Plane, w)) < NearDist;
}

// Rejects a point beyond the fixed end, which would turn the piece round. Coinciding points have
// no direction, so the callers rule them out first.
bool SameDirection(const TPoint2D& a, const TPoint2D& b, const TPoint2D& c, const TPoint2D& d) {
    return RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)) == RadToDeg10(Pt_Angle(c.X, c.Y, d.X, d.Y));
}

}  // namespace

void SeatRisingBeamPieces(BuildingModel& building, Byte Floor, Integer ExistingCount) {
    BuildingModel& m = building;
    if (m.Rosu.Count() <= ExistingCount) return;
    const std::vector<TBearer> bearers = Bearers(building, ExistingCount);
    const bool always = gRoofClearance.GetExtFlag(1) == 1;
    for (int32_t i = ExistingCount + 1; i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        const double lv = Level(building, r.Floor);
        TPoint2D p1 = r.P1, p2 = r.P2;
        double z1 = r.Z1 + lv, z2 = r.Z2 + lv;
        // From here p1 is the high end and p2 the low one, while r keeps its own order.
        if (r.Z1 < r.Z2) {
            std::swap(p1, p2);
            std::swap(z1, z2);
        }
        const double len = Dist(p1, p2);
        if (IsZeroEps(len)) continue;
        const double vd = VerticalDepth(r.Depth, z1 - z2, len);
        if (!always && !EndRestsOnBearer(building, Floor, p2, p1, z2, z2 - vd, r.Width)) continue;
        TRing own{};
        MemberOutline(r.P1, r.P2, r.Width, own, 0, 0);
        const TRoofPlane top = MemberOutlinePlane(own, r.Z1 + lv, r.Z2 + lv);
        for (const TBearer& b : bearers) {
            TPoint2D w;
            if (!SeatOn(b, p1, p2, z1, z2, r.Width, top, w)) continue;
            // The low end moves, P2 when the heights are equal. A point at the high end would
            // leave no length, so the piece then stays as it is. The new height comes from the
            // plane of the original piece, which keeps the slope.
            if (LessEps(r.Z1, r.Z2, kEps)) {
                if (!Pt_IsNear(w, r.P2) && SameDirection(w, r.P2, r.P1, r.P2)) {
                    r.P1 = w;
                    r.Z1 = PlaneHeightOf(top, w) - lv;
                }
            } else if (!Pt_IsNear(w, r.P1) && SameDirection(r.P1, w, r.P1, r.P2)) {
                r.P2 = w;
                r.Z2 = PlaneHeightOf(top, w) - lv;
            }
            // The first bearer with a seat settles the piece, even when the end was not moved.
            break;
        }
        // The length follows the moved end.
        r.Length = RoofMemberLength(r.P1, r.Z1, r.P2, r.Z2);
        m.Rosu[i] = r;
    }
}
