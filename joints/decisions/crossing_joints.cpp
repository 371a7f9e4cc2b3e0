/*
 * Places bolt-table records where one horizontal member crosses others in plan.
 * DecideCrossingJoints gathers candidates through the plan index, drops pairs that miss each other
 * in plan or height, and reads the joint rule of the two categories. Codes 1 and 40 lead straight
 * to the member's own record; code 32 first needs a side and a lap depth, and is given up when an
 * end joint already ties the pair together. Records are written for the member passed in, so a
 * cross-lap is complete after a run for both members: the second run takes number, depth and
 * opposite side from the first one's record.
 */
#include "joints/decisions/crossing_joints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Cardinal kLocked = 0x40;

// Tenths of a degree from P1 to P2. The same line drawn the other way differs by 1800, so the
// comparisons below work modulo 1800.
int Direction10(const TSegment2D& L) { return RadToDeg10(Pt_Angle(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y)); }

// Sills, sleepers, beams, then ridges, purlins, hips, valleys and inclined
// beams, each in table order. With a line, only those the plan index finds
// near its box: the others' lines lie farther than 1,000 units from it.
std::vector<Integer> CrossingCandidates(BuildingModel& Building, bool WithHipsAndInclined,
                                        const TSegment2D* Near = nullptr) {
    const BuildingModel& m = Building;
    std::vector<Integer> ids;
    std::array<std::vector<int32_t>, 4> at;
    constexpr std::array<TPlanTable, 4> tables = {TPlanTable::Sills, TPlanTable::Sleepers, TPlanTable::Beams,
                                                  TPlanTable::Rosu};
    for (size_t k = 0; k < tables.size(); ++k) {
        if (!Near) {
            const int32_t n = k == 0 ? m.Sills.Count() : k == 1 ? m.Sleepers.Count() : k == 2 ? m.Beams.Count()
                                                                                              : m.Rosu.Count();
            for (int32_t i = 1; i <= n; ++i) at[k].push_back(i);
            continue;
        }
        // A line may run either way, so its corners are sorted before the box is widened: x from
        // 5000 to 2000 searches 1000 to 6000.
        const TPoint2D a = Near->P1, b = Near->P2;
        constexpr double reach = 1000;
        m.PlanIndex().NearById(tables[k], {std::min(a.X, b.X) - reach, std::min(a.Y, b.Y) - reach},
                               {std::max(a.X, b.X) + reach, std::max(a.Y, b.Y) + reach}, at[k]);
    }
    // The lists hold table positions, while callers need member ids: the base of the kind plus the
    // record's own ID.
    for (int32_t i : at[0]) ids.push_back(OfsBaseValue(kBaseSill) + m.Sills[i].ID);
    for (int32_t i : at[1]) ids.push_back(OfsBaseValue(kBaseSleeper) + m.Sleepers[i].ID);
    for (int32_t i : at[2]) ids.push_back(OfsBaseValue(kBaseBeam) + m.Beams[i].ID);
    for (int32_t i : at[3]) {
        const TRosuRec r = m.Rosu[i];
        const bool take = r.Kind == kKindMunagi || r.Kind == kKindMoya ||
                          (WithHipsAndInclined &&
                           (r.Kind == kKindSumigi || r.Kind == kKindTanigi || r.Kind == kKindNoboriBari));
        if (take) ids.push_back(OfsBaseValue(kBaseRosu) + r.ID);
    }
    return ids;
}

// Whether the boxes of two lines lie more than one unit apart.
bool BoxesApart(const TSegment2D& A, const TSegment2D& B) {
    const TPoint2D a1 = A.P1, a2 = A.P2, b1 = B.P1, b2 = B.P2;
    // With a coordinate that is not finite the comparisons below mean nothing, so such a pair is
    // kept and left to Seg_Cross.
    if (!std::isfinite(a1.X + a1.Y + a2.X + a2.Y + b1.X + b1.Y + b2.X + b2.Y)) return false;
    // Ranges 0 to 100 and 102 to 200 are apart (101 < 102); 0 to 100 and 101 to 200 are not.
    return std::max(a1.X, a2.X) + 1 < std::min(b1.X, b2.X) || std::max(b1.X, b2.X) + 1 < std::min(a1.X, a2.X) ||
           std::max(a1.Y, a2.Y) + 1 < std::min(b1.Y, b2.Y) || std::max(b1.Y, b2.Y) + 1 < std::min(a1.Y, a2.Y);
}

double TopAt(const BuildingModel& Building, Integer Id, const TPoint2D& P) {
    Double t = 0, b = 0;
    GetMemberHeightsAtPoint(Building, Id, P, t, b);
    return t;
}

// A sill, sleeper, beam, ridge or purlin other than M running on from M
// through P, its top (or bottom) there level with M's.
bool FindContinuingMember(BuildingModel& Building, bool UseTop, const TPoint2D& P, Integer M, Integer& N) {
    // Heights are taken at P rather than at the ends, because a sloping member has a different
    // height there. The first match in candidate order wins, and N is written on success only.
    Double mt = 0, mb = 0;
    GetMemberHeightsAtPoint(Building, M, P, mt, mb);
    TSegment2D ml;
    GetMemberLine(Building, M, ml);
    const int ma = Direction10(ml);
    // A member running through P has P within half its width of its line:
    // the index finds every one at P.
    const TSegment2D at{P, P};
    for (Integer id : CrossingCandidates(Building, false, &at)) {
        if (id == M) continue;
        TBuzaiInfoRec c;
        GetMemberInfo(Building, id, c);
        double d, before, after;
        if (!Pt_LineRelPos(c.P1.X, c.P1.Y, c.P2.X, c.P2.Y, P.X, P.Y, d, before, after)) continue;
        // Both distances negative means P lies strictly between the ends; a member that merely
        // ends at P does not count as continuing M.
        if (!(std::fabs(d) < c.W / 2 && before < 0 && after < 0)) continue;
        Double t = 0, b = 0;
        GetMemberHeightsAtPoint(Building, id, P, t, b);
        if (!EqualEps(UseTop ? t : b, UseTop ? mt : mb, kEps)) continue;
        // Same and opposite directions both pass: 900 against 2700 leaves 1800, which is 0 modulo
        // 1800.
        if (!EqualEps(FloatModTol(std::fabs(static_cast<double>(ma) - c.Angle), 1800, 1e-7), 0, 1e-7)) continue;
        N = id;
        return true;
    }
    return false;
}

TKanaRec NearestEndJoint(const BuildingModel& Building, Integer Id, const TSegment2D& L, const TPoint2D& X) {
    // The end (1) must be nearer by more than kEps; a tie goes to the start (0).
    const double ds = Pt_Dist(L.P1.X, L.P1.Y, X.X, X.Y), de = Pt_Dist(L.P2.X, L.P2.Y, X.X, X.Y);
    Integer number = -1;
    GetMemberEndJointNo(Building, Id, LessEps(de, ds, kEps) ? 1 : 0, number);
    TKanaRec k;
    CopyKanaRec(Building, number, k);
    return k;
}

// Beam, ridge and purlin. Paired with category 12, the inclined beam, they take the lap depth that
// follows the slope.
bool IsBeamLikeCategory(Integer C) { return C == 1 || C == 8 || C == 9; }

}  // namespace

bool NotJoinedAtCrossing(BuildingModel& Building, const TKanaRec& EndJoint, Integer OtherId, const TPoint2D& Point) {
    if (EndJoint.Code == 0) return true;
    const Integer owner = EndJoint.Partner;
    if (owner == OtherId) return false;
    // The chain of continuing members is walked once by level tops and once by level bottoms,
    // since members of different depth may be flush on one face only.
    for (bool useTop : {true, false}) {
        // Two members running through the point continue each other, so the walk could go back and
        // forth for ever; the set, which starts with OtherId, ends it at the first repeat.
        std::set<Integer> seen{OtherId};
        Integer current = OtherId, next = 0;
        while (FindContinuingMember(Building, useTop, Point, current, next)) {
            if (next == owner) return false;
            if (!seen.insert(next).second) break;
            current = next;
        }
    }
    return true;
}

void DecideCrossingJoints(BuildingModel& Building, Integer MemberId, bool& HardwarePlaced) {
    BuildingModel& m = Building;
    const auto maker = CachedMetalMaker();
    TSegment2D ml;
    GetMemberLine(m, MemberId, ml);
    const int a = Direction10(ml);
    const Integer memberCat = GetMemberCategory(m, MemberId);
    // A line whose record the index leaves out lies apart as well.
    for (Integer c : CrossingCandidates(Building, true, &ml)) {
        if (c == MemberId) continue;
        TSegment2D cl;
        GetMemberLine(m, c, cl);
        // A crossing on both lines lies within 0.01 of both boxes.
        if (BoxesApart(ml, cl)) continue;
        TPoint2D x;
        if (Seg_Cross(ml.P1, ml.P2, cl.P1, cl.P2, x) != 3) continue;
        Double t1 = 0, b1 = 0, t2 = 0, b2 = 0;
        GetMemberHeightsAtPoint(m, MemberId, x, t1, b1);
        GetMemberHeightsAtPoint(m, c, x, t2, b2);
        if (!Range_Relation(8, t1, t1 - b1, t2, t2 - b2, 0)) continue;
        const Integer otherCat = GetMemberCategory(m, c);
        // Rule keys are ordered by category, so the pair is tried both ways; 15 is the crossing
        // situation. A rule stored as 0 reads like a missing one and also falls through to the
        // reversed pair.
        Byte j = ReadJointRule(*maker, memberCat, otherCat, 15);
        if (j == 0) j = ReadJointRule(*maker, otherCat, memberCat, 15);
        if (j != 1 && j != 32 && j != 40) continue;

        if (j == 1 || j == 40) {
            const Integer rc = FindBoltAtPoint(m, c, x, 255), rm = FindBoltAtPoint(m, MemberId, x, 255);
            // When the other member already has a record here and this one has none, its number is
            // reused so that both records of the crossing carry the same one.
            const Integer number = rc != 0 && rm == 0 ? TBoltRec(m.Bolts[rc]).BoltNo : NextFreeBoltNo(m);
            if (rm != 0) {
                TBoltRec r = m.Bolts[rm];
                if ((r.Flags & kLocked) == 0) {
                    r.Side = 0;
                    r.Code = j;
                    m.Bolts[rm] = r;
                }
            } else {
                const std::array<Double, 6> zero{};
                AddBolt(m, number, MemberId, 0, j, zero, x);
            }
            // Set even when the member's record was locked and left alone. Nothing here sets it
            // back to false, so the caller must initialise it.
            if (j == 1) HardwarePlaced = true;
            continue;
        }

        const int b = Direction10(cl);
        // A cross-lap needs a right angle in plan; codes 1 and 40 were handled above without this
        // test. Directions 0 and 2700 pass (2700 modulo 1800 is 900), 0 and 450 do not.
        if (!EqualEps(FloatModTol(std::abs(a - b), 1800, 1e-7), 900, kEps)) continue;
        double depth = 0;
        int s = 0;
        const bool inclined = (memberCat == 12 && IsBeamLikeCategory(otherCat)) ||
                              (otherCat == 12 && IsBeamLikeCategory(memberCat));
        if (inclined) {
            // bare: a hardware maker type; the maker settings number their makers without names
            if (maker->Kind == 1) {
                const bool memberRises = memberCat == 12;
                // The inclined beam counts as the lower piece (side 0) and the flat member as the
                // upper one (1), whichever of them is being processed.
                s = memberRises ? 0 : 1;
                const Integer rising = memberRises ? MemberId : c, flat = memberRises ? c : MemberId;
                Double w = 0, dp = 0;
                GetMemberSection(m, flat, w, dp);
                TSegment2D rl;
                GetMemberLine(m, rising, rl);
                const double dir = Pt_Angle(rl.P1.X, rl.P1.Y, rl.P2.X, rl.P2.Y);
                const double half = DivTol(w, 2, 1e-11);
                // The inclined beam's top is measured at both faces of the flat member, half its
                // width to either side of the crossing, and the lower value is used.
                const double tl =
                    std::min(TopAt(m, rising, Pt_Polar(x, dir, half)), TopAt(m, rising, Pt_Polar(x, dir, -half)));
                // The height of that top above the flat member's underside. Flat top 300, depth
                // 240, inclined top 200: 240 - (300 - 200) = 140.
                depth = dp - (TopAt(m, flat, x) - tl);
            } else {
                // 255 marks an inclined pair that gets no lap with this maker; the loop drops it
                // below.
                s = 255;
            }
        } else {
            s = GreaterEqEps(t1, t2, kEps) ? 1 : 0;
        }
        const TKanaRec em = NearestEndJoint(m, MemberId, ml, x), ec = NearestEndJoint(m, c, cl, x);
        if (s == 255) continue;
        // Both members are asked, each through the end nearest the crossing, because the joint
        // that ties them may be stored on either one.
        if (!NotJoinedAtCrossing(Building, em, c, x) || !NotJoinedAtCrossing(Building, ec, MemberId, x)) continue;
        // The partner is looked up on the opposite side, the member itself on its own.
        Integer rc = FindBoltAtPoint(m, c, x, static_cast<Byte>(1 - s));
        Integer rm = FindBoltAtPoint(m, MemberId, x, static_cast<Byte>(s));
        // Two members level at the crossing both read themselves as the
        // upper one: the second takes the other side of the first's record.
        if (rc == 0 && rm == 0) rc = FindBoltAtPoint(m, c, x, static_cast<Byte>(s));
        Integer number = 0;
        if (rc != 0 && rm == 0) {
            const TBoltRec r = m.Bolts[rc];
            s = r.Side == 0 ? 1 : 0;
            number = r.BoltNo;
            depth = r.Params.get(0);
            // The side may just have changed, so the member's own record is looked up again;
            // otherwise a repeated run on a level pair would add a second record.
            rm = FindBoltAtPoint(m, MemberId, x, static_cast<Byte>(s));
        } else {
            // The height the two share when they overlap partly: 300 to 180 against 240 to 0 gives
            // min(300, 60) = 60. An inclined pair keeps the depth worked out above.
            if (!inclined) depth = std::min(std::fabs(t1 - b2), std::fabs(t2 - b1));
            number = NextFreeBoltNo(m);
        }
        if (rm != 0) {
            TBoltRec r = m.Bolts[rm];
            if ((r.Flags & kLocked) != 0) continue;
            r.Side = static_cast<Byte>(s);
            r.Code = 32;
            r.Params.set(0, depth);
            m.Bolts[rm] = r;
        } else {
            const std::array<Double, 6> values{depth, 0, 0, 0, 0, 0};
            AddBolt(m, number, MemberId, static_cast<Byte>(s), 32, values, x);
        }
    }
}
