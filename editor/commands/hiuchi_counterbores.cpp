/*
 * Decides which brace ends get a counterbore and rewrites these marks for the whole building. For
 * each end, AutoPlaceHiuchiCounterbores looks up the nearest carrying member, requires the brace
 * line to cut that member's outline exactly once, and drops the end when another brace meets the
 * opposite side, the master's bolt value is not 1 or the joint rules' side test refuses. Accepted
 * ends are collected first; then all old marks are reset and the new ones written. Lengths are in
 * hundredths of a millimetre, and record indexes start at 1, with 0 for none found.
 */
#include "editor/commands/hiuchi_counterbores.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kRestDistance = 10500;  // 105 mm
constexpr Byte kNoCounterbore = 255;

// A range without height is treated as a point and may lie on the other's edge: 100..100 meets
// 100..200. Two real ranges must share more than an edge, so 0..100 and 100..200 do not overlap.
bool RangesOverlap(double Lo1, double Hi1, double Lo2, double Hi2) {
    if (Hi1 - Lo1 < kEps) return Lo1 >= Lo2 - kEps && Lo1 <= Hi2 + kEps;
    if (Hi2 - Lo2 < kEps) return Lo2 >= Lo1 - kEps && Lo2 <= Hi1 + kEps;
    return Lo1 < Hi2 - kEps && Lo2 < Hi1 - kEps;
}

// Distance is taken in plan from P to the member's axis, and the height must overlap Z - Depth..Z.
// As bestD starts at MaxDist, a member exactly that far away is not taken; of two equally near
// members the lower index stays.
template <class Candidate>
int32_t Nearest(const BuildingModel& Building, int Base, int32_t Count, const TPoint2D& P, double Z, double Depth,
                double MaxDist, Candidate Ok) {
    int32_t best = 0;
    double bestD = MaxDist;
    for (int32_t i = 1; i <= Count; ++i) {
        TBuzaiInfoRec d;
        FillMemberInfo(Building, OfsAddress(Base, i), d);
        if (!Ok(d)) continue;
        const double dist = DistancePointSegment(P, d.P1, d.P2);
        if (dist >= bestD - kEps) continue;
        if (!RangesOverlap(d.ZBotS, d.ZTopS, Z - Depth, Z)) continue;
        best = i;
        bestD = dist;
    }
    return best;
}

// Proper crossing of two segments: X strictly inside both.
bool Crosses(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, TPoint2D& X) {
    const double r1 = B.X - A.X, r2 = B.Y - A.Y, s1 = D.X - C.X, s2 = D.Y - C.Y;
    const double den = r1 * s2 - r2 * s1;
    // Parallel segments leave here, and so does a segment without length, which keeps the
    // divisions by den and by the lengths below from meeting zero.
    if (std::fabs(den) < 1e-9) return false;
    const double t = ((C.X - A.X) * s2 - (C.Y - A.Y) * s1) / den;
    const double u = ((C.X - A.X) * r2 - (C.Y - A.Y) * r1) / den;
    // Turns the length kEps into a share of each segment: for a length of 1000 it is 1e-7. A
    // crossing at an end point therefore does not count.
    const double tl = kEps / std::hypot(r1, r2), ul = kEps / std::hypot(s1, s2);
    if (t <= tl || t >= 1 - tl || u <= ul || u >= 1 - ul) return false;
    X = {A.X + t * r1, A.Y + t * r2};
    return true;
}

// Depth 9001, level height 60000 and drop 500 give 4500 + 60000 - 500 = 64000; the half depth is
// cut to a whole unit.
double MidHeight(const BuildingModel& Building, const THiuchiRec& R) {
    return std::trunc(R.Depth2 / 2) + Building.LevelHeight(R.Floor) - R.Drop;
}

// Another brace of the same height whose centre segment crosses S1-S2, near Q.
bool OtherBraceMeets(const BuildingModel& Building, int32_t Self, const TPoint2D& Q, double Z, double Within,
                     const TPoint2D& S1, const TPoint2D& S2) {
    const BuildingModel& m = Building;
    int32_t best = 0;
    double bestD = Within;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        if (i == Self) continue;
        const THiuchiRec o = m.Hiuchi[i];
        // Heights up to 10 units (0.1 mm) apart count as the same.
        if (std::fabs(MidHeight(m, o) - Z) > 10) continue;
        const TSegment2D l = o.Line;
        const double d = DistancePointSegment(Q, l.P1, l.P2);
        if (d >= bestD - kEps) continue;
        best = i;
        bestD = d;
    }
    // Only the nearest brace is tested for the crossing, not every brace within reach.
    if (best == 0) return false;
    const TSegment2D l = m.Hiuchi[best].Line;
    TPoint2D x;
    return Crosses(l.P1, l.P2, S1, S2, x);
}

}  // namespace

int32_t NearestSillAt(const BuildingModel& Building, const TPoint2D& P, double Z, double Depth, double MaxDist) {
    return Nearest(Building, kBaseSill, Building.Sills.Count(), P, Z, Depth, MaxDist,
                   [](const TBuzaiInfoRec&) { return true; });
}

int32_t NearestSleeperAt(const BuildingModel& Building, const TPoint2D& P, double Z, double Depth, double MaxDist) {
    return Nearest(Building, kBaseSleeper, Building.Sleepers.Count(), P, Z, Depth, MaxDist,
                   [](const TBuzaiInfoRec&) { return true; });
}

int32_t NearestBeamAt(const BuildingModel& Building, const TPoint2D& P, uint8_t Storey, double Z, double Depth,
                      double MaxDist) {
    return Nearest(Building, kBaseBeam, Building.Beams.Count(), P, Z, Depth, MaxDist,
                   [Storey](const TBuzaiInfoRec& d) { return d.FloorS == Storey; });
}

bool AutoPlaceHiuchiCounterbores(BuildingModel& Building) {
    IModelJointRules& rules = ModelJointRules();
    BuildingModel& m = Building;
    // Every mark is decided before one is written: rules without the side
    // test refuse before anything changes.
    std::vector<std::pair<int32_t, Byte>> marks;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        const THiuchiRec r = m.Hiuchi[i];
        const double h = MidHeight(m, r);
        const TSegment2D line = r.Line;
        for (Byte end = 1; end <= 2; ++end) {
            const TPoint2D p = end == 1 ? line.P1 : line.P2;
            int base = kBaseBeam;
            int32_t host = 0;
            // On floor 1 a sill within reach wins even when a sleeper is nearer; sleepers are
            // searched only when no sill was found. Other floors look at beams of the brace's own
            // floor.
            if (r.Floor == 1) {
                base = kBaseSill;
                host = NearestSillAt(m, p, h, r.Depth2, kRestDistance);
                if (host == 0) {
                    base = kBaseSleeper;
                    host = NearestSleeperAt(m, p, h, r.Depth2, kRestDistance);
                }
            } else {
                host = NearestBeamAt(m, p, r.Floor, h, r.Depth2, kRestDistance);
            }
            if (host == 0) continue;
            TBuzaiInfoRec d;
            FillMemberInfo(m, OfsAddress(base, host), d);
            const double w = d.W, th = std::atan2(d.P2.Y - d.P1.Y, d.P2.X - d.P1.X);
            const TPoint2D right{std::cos(th - M_PI / 2), std::sin(th - M_PI / 2)};
            // The outline runs around the member: side 0 is the right-hand face seen from P1 to
            // P2, side 2 the left-hand face, sides 1 and 3 the end faces. A member from (0,0) to
            // (1000,0) with width 100 has the corners (0,-50), (1000,-50), (1000,50), (0,50).
            const TPoint2D c[4] = {{d.P1.X + right.X * w / 2, d.P1.Y + right.Y * w / 2},
                                   {d.P2.X + right.X * w / 2, d.P2.Y + right.Y * w / 2},
                                   {d.P2.X - right.X * w / 2, d.P2.Y - right.Y * w / 2},
                                   {d.P1.X - right.X * w / 2, d.P1.Y - right.Y * w / 2}};
            int crossed = 0, side = -1;
            TPoint2D x{};
            for (int k = 0; k < 4; ++k) {
                TPoint2D at;
                if (Crosses(line.P1, line.P2, c[k], c[(k + 1) % 4], at)) {
                    ++crossed;
                    side = k;
                    x = at;
                }
            }
            // A brace that enters the member and stops inside it crosses once. One that stops
            // short crosses no side, and one that runs right through crosses two; neither gets a
            // mark.
            if (crossed != 1) continue;
            // Steps one member width across to the opposite face: in the example above, entry at
            // (300,-50) on side 0 gives q = (300,50). The segment s1-s2 then lies along the member
            // there, as long as the brace is wide, and a brace crossing it rules this end out.
            const double step = side == 0 ? th + M_PI / 2 : th - M_PI / 2;
            const TPoint2D q{x.X + w * std::cos(step), x.Y + w * std::sin(step)};
            const TPoint2D s1{q.X + r.Width / 2 * std::cos(th), q.Y + r.Width / 2 * std::sin(th)};
            const TPoint2D s2{q.X - r.Width / 2 * std::cos(th), q.Y - r.Width / 2 * std::sin(th)};
            if (OtherBraceMeets(m, i, q, h, r.Width, s1, s2)) continue;
            Integer master = 0;
            // Without a master table or a matching code the value stays 0, and the end is dropped
            // below.
            if (gMastHiuchi && !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, master, r.MasterCode)) master = 0;
            // The centre line from mid c3-c0 to mid c1-c2, the foot of X on it.
            const TPoint2D a{(c[3].X + c[0].X) / 2, (c[3].Y + c[0].Y) / 2};
            const TPoint2D b{(c[1].X + c[2].X) / 2, (c[1].Y + c[2].Y) / 2};
            const double ux = std::cos(th), uy = std::sin(th);
            // t is the distance along the axis from a; entry at (300,-50) in the example gives t =
            // 300 and f = (300,0).
            const double t = (x.X - a.X) * ux + (x.Y - a.Y) * uy;
            const TPoint2D f{a.X + t * ux, a.Y + t * uy};
            const TPoint2D mid{(line.P1.X + line.P2.X) / 2, (line.P1.Y + line.P2.Y) / 2};
            // The sign tells on which side of the axis the brace's midpoint lies: positive is left
            // of a to b and gives code 10. A midpoint at (300,-400) gives -400000, so 11, as does
            // one on the axis itself.
            const double cross = (b.X - a.X) * (mid.Y - a.Y) - (b.Y - a.Y) * (mid.X - a.X);
            const Byte code = cross > kEps ? 10 : 11;
            if (master != 1) continue;
            if (!rules.PerimeterSideTest(m, f, code, w / 2, m.LevelHeight(r.Floor) - r.Drop)) continue;
            marks.emplace_back(i, end);
        }
    }
    // Keeps the old pair of each brace before the reset, since the result is judged on the final
    // values and not on the writes in between.
    std::vector<std::pair<Byte, Byte>> before;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        THiuchiRec r = m.Hiuchi[i];
        before.emplace_back(r.Counterbore1, r.Counterbore2);
        r.Counterbore1 = r.Counterbore2 = kNoCounterbore;
        m.Hiuchi[i] = r;
    }
    for (const auto& [i, end] : marks) {
        THiuchiRec r = m.Hiuchi[i];
        if (end == 1) r.Counterbore1 = 1;
        else r.Counterbore2 = 1;
        m.Hiuchi[i] = r;
    }
    // Counterbores entered by hand that no rule sets again are gone too: a
    // change the designer can undo, whether a mark was set or not.
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        const THiuchiRec r = m.Hiuchi[i];
        // The list counts from 0 and the records from 1. A run that arrives at the same marks as
        // before returns false, although every record was rewritten.
        if (before[static_cast<size_t>(i - 1)] != std::pair<Byte, Byte>{r.Counterbore1, r.Counterbore2}) return true;
    }
    return false;
}
