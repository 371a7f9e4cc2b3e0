/*
 * Lengthens or shortens members at their splices by the length that belongs to the joint in use.
 * ApplySpliceLengths takes one category at a time, reads its joint rule and length, and has
 * SpliceDirections decide for each end whether it grows, shrinks or stays. Only then are the lines
 * changed, since the directions depend on ends that still meet. IsEndAtDrawnPosition holds back
 * ends that are already off their drawn position and members that run obliquely.
 */
#include "joints/runs/splice_lengths.h"

#include <array>
#include <cmath>
#include <vector>

#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/joint_environment.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;

// Code 64 passes here but has no length in SpliceLength, so ApplySpliceLengths leaves its category
// unchanged.
bool IsSpliceCode(int c) {
    return (c >= 5 && c <= 8) || c == 29 || c == 30 || (c >= 34 && c <= 39) || c == 57 || c == 58 || c == 64;
}

double SpliceLength(int code) {
    switch (code) {
        case 7: case 8: case 34: case 35: return ReadJointLength("蟻継手", "0");
        case 5: case 6: case 36: case 37: return ReadJointLength("鎌継手", "0");
        case 29: case 30: return ReadJointLength("相欠き継手", "0");
        case 38: case 39: return ReadJointLength("追掛け継手", "0");
        case 57: case 58: return ReadJointLength("台持ち継手", "0");
        default: return 0;
    }
}

// The members of one kind in table order.
std::vector<Integer> MembersOfKind(const BuildingModel& md, Byte kind) {
    std::vector<Integer> out;
    auto all = [&](auto& t, int base) {
        for (int32_t i = 1; i <= t.Count(); ++i) out.push_back(OfsAddress(base, t[i].ID));
    };
    if (kind == kKindSill) all(md.Sills, kBaseSill);
    if (kind == kKindSleeper) all(md.Sleepers, kBaseSleeper);
    if (kind == kKindBeam) all(md.Beams, kBaseBeam);
    // Both kinds share one table, so the exact kind is compared and a member is never paired with
    // one of the other kind.
    if (kind == kKindMunagi || kind == kKindMoya)
        for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
            const TRosuRec r = md.Rosu[i];
            if (r.Kind == kind) out.push_back(OfsAddress(kBaseRosu, r.ID));
        }
    return out;
}

// Angles are in tenths of a degree and opposite directions count as parallel: 900 and 2700 leave
// 0. The second test catches remainders just below 1800.
bool ParallelTenths(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 1800.0);
    return d < 1e-7 || 1800.0 - d < 1e-7;
}

}  // namespace

// Gives 1 for an end that is to grow, -1 for one that is to shrink and 0 where no neighbour meets
// it. The first matching neighbour in table order decides an end, and later ones are ignored.
void SpliceDirections(const BuildingModel& Building, Integer Member, int& Start, int& End) {
    Start = End = 0;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    bool decided[2] = {false, false};
    int* dirs[2] = {&Start, &End};
    for (Integer other : MembersOfKind(Building, m.Kind)) {
        if (other == Member) continue;
        TBuzaiInfoRec q;
        GetMemberInfo(Building, other, q);
        if (!ParallelTenths(m.Angle, q.Angle)) continue;
        const double qx = q.P2.X - q.P1.X, qy = q.P2.Y - q.P1.Y, len = std::hypot(qx, qy);
        if (len < kEps) continue;
        for (int e = 0; e < 2; ++e) {
            if (decided[e]) continue;
            const TPoint2D p = e == 0 ? m.P1 : m.P2;
            const double along = ((p.X - q.P1.X) * qx + (p.Y - q.P1.Y) * qy) / len;
            const double across = std::fabs((p.X - q.P1.X) * qy - (p.Y - q.P1.Y) * qx) / len;
            // The end may lie off the neighbour's axis by up to half its width, but must be level
            // with one of its two ends. For a neighbour 400000 long and 10500 wide, an end at
            // 400000 along and 1000 across is accepted.
            if (across > q.W / 2 + kEps) continue;
            if (std::fabs(along) > kEps && std::fabs(along - len) > kEps) continue;
            const double top = e == 0 ? m.ZTopS : m.ZTopE;
            const double qTop = std::fabs(along) <= kEps ? q.ZTopS : q.ZTopE;
            // The height ranges must at least touch: a top of 50000 with height 10500 reaches down
            // to 39500, so a neighbour with its top at 30000 is no splice.
            if (top < qTop - q.H || qTop < top - m.H) continue;
            int dir = 0;
            // Of two unequal members the lower one shrinks; at equal height it is the wider one.
            // Seen from the neighbour the comparison turns round, so one side grows as the other
            // shrinks. Only equal sections are decided by direction.
            if (std::fabs(m.H - q.H) <= kEps) {
                if (std::fabs(m.W - q.W) <= kEps) {
                    const TPoint2D mm{(m.P1.X + m.P2.X) / 2, (m.P1.Y + m.P2.Y) / 2};
                    const TPoint2D qm{(q.P1.X + q.P2.X) / 2, (q.P1.Y + q.P2.Y) / 2};
                    const double theta = NormAngle2Pi(std::atan2(qm.Y - mm.Y, qm.X - mm.X));
                    const double back = NormAngle2Pi(theta + M_PI);
                    dir = SpliceMaleByDirection(theta, back, ReadJointReference()) ? 1 : -1;
                } else {
                    dir = m.W > q.W ? -1 : 1;
                }
            } else {
                dir = m.H < q.H ? -1 : 1;
            }
            *dirs[e] = dir;
            decided[e] = true;
        }
        if (decided[0] && decided[1]) break;
    }
}

bool IsEndAtDrawnPosition(const BuildingModel& Building, Integer Member, Byte End) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    const double a = m.Angle;
    const bool alongY = std::fabs(a - 900) < kEps || std::fabs(a - 2700) < kEps;
    const bool alongX = std::fabs(a) < kEps || std::fabs(a - 1800) < kEps;
    if (!alongX && !alongY) return false;
    const TPoint2D p = End == 0 ? m.P1 : m.P2;
    const TPoint2D d = End == 0 ? m.Line2.P1 : m.Line2.P2;
    // Only the coordinate along the member is compared; a sideways offset from the drawn line does
    // not matter.
    return alongY ? std::fabs(p.Y - d.Y) < kEps : std::fabs(p.X - d.X) < kEps;
}

void ApplySpliceLengths(BuildingModel& Building, const TMetalMaker& Maker, const std::set<int>& Categories) {
    static constexpr std::array<std::pair<int, Byte>, 5> kKinds = {
        {{2, 88}, {3, 89}, {1, 2}, {8, 17}, {9, 18}}};
    for (const auto& [category, kind] : kKinds) {
        if (!Categories.count(category)) continue;
        const int code = ReadJointRule(Maker, category, category, 2);
        if (!IsSpliceCode(code)) continue;
        const double length = SpliceLength(code);
        if (length == 0) continue;
        // All directions are worked out before the first line moves. Once an end had moved, its
        // neighbour would no longer find it at its own end and would get 0.
        std::vector<std::array<int, 2>> dirs;
        const std::vector<Integer> members = MembersOfKind(Building, kind);
        for (Integer id : members) {
            int s = 0, e = 0;
            SpliceDirections(Building, id, s, e);
            dirs.push_back({s, e});
        }
        for (size_t i = 0; i < members.size(); ++i) {
            const auto [s, u] = dirs[i];
            if (s == 0 && u == 0) continue;
            TSegment2D line;
            GetMemberLine(Building, members[i], line);
            const TSegment2D was = line;
            const double len = std::hypot(was.P2.X - was.P1.X, was.P2.Y - was.P1.Y);
            if (len < kEps) continue;
            // Unit vector from P2 towards P1, hence the opposite signs below. For a line from 0 to
            // 400000 and a length of 5000, direction 1 moves P1 to -5000 and P2 to 405000, while
            // -1 gives 5000 and 395000.
            const double ux = (was.P1.X - was.P2.X) / len, uy = (was.P1.Y - was.P2.Y) / len;
            if (s != 0 && IsEndAtDrawnPosition(Building, members[i], 0))
                line.P1 = {was.P1.X + s * length * ux, was.P1.Y + s * length * uy};
            if (u != 0 && IsEndAtDrawnPosition(Building, members[i], 1))
                line.P2 = {was.P2.X - u * length * ux, was.P2.Y - u * length * uy};
            SetMemberLine(Building, members[i], line);
        }
    }
}
