/*
 * Chooses beam and column hardware for scheme 1 from category, section, level and side codes, and
 * stores it in joint records and roof bolts. PlaceHost works in a fixed order: hardware at each
 * junction, then bolts at roof crossings, then a check that changes hardware whose bolts sit too
 * low in the host. A first value of -1 marks a joint without hardware; columns on hosts, beams at
 * columns and the foot of an upper column are filled only in that state. Horizontal keys are
 * chosen by PickHorizontalKey1, and key + 1 is the variant used where two beam lines cross at a
 * column or bolts come too low.
 */
#include "joints/schemes/scheme1.h"

#include <algorithm>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "joints/hardware/counterbores.h"
#include "joints/hardware/placement_lists.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"

namespace {

// Lengths are in hundredths of a millimetre, so this only absorbs rounding.
constexpr double kEps = 1e-4;
constexpr Integer kCategorySleeper = 3;
constexpr Integer kCategoryStrut = 7;
constexpr Integer kCategoryRidge = 8;
constexpr Integer kCategoryPurlin = 9;
constexpr Integer kCategorySloped = 12;
constexpr Integer kCategoryColumn = 0;

bool OnAxisY(double Angle) {
    const int32_t d = RadToDeg10(Angle);
    return d == 900 || d == 2700;
}

TKanaRec Kana(BuildingModel& Building, Integer Rec) { return Building.Kana[Rec]; }
void Store(BuildingModel& Building, Integer Rec, const TKanaRec& K) { Building.Kana[Rec] = K; }

// Owner, S1, S2 := 0 and T3 from the first beam row with Key; false when
// the master has none.
bool AssignBeam(BuildingModel& Building, Integer Rec, Integer Key, Integer Owner, const double* Height = nullptr) {
    // Height, when given, replaces the row's own offset instead of adding to it. An end without a
    // record also returns false and leaves everything unchanged.
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, Key);
    if (!row || Rec == 0) return false;
    TKanaRec k = Kana(Building, Rec);
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 0);
    k.Real161 = Height ? *Height : MetalHeightOffset(*row);
    Store(Building, Rec, k);
    return true;
}

double SectionWidth(const BuildingModel& Building, Integer Member) {
    // An empty slot counts as width 0, so the caller can take the larger of two slots without
    // checking them.
    if (Member == 0) return 0;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    return w;
}

Integer KeyOfSlot(const BuildingModel& Building, const TJunctionItem& It, size_t S, double& Height) {
    const Integer m = It.MemberId[S];
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, m, w, d, a);
    const Integer cat = GetMemberCategory(Building, m);
    // The ends of a beam are compared only for sloped beams; for other categories the flag has no
    // effect on the key.
    const bool higher = cat == kCategorySloped && SlopedBeamHigherEnd(Building, m, It.MemberEnd[S]);
    return PickHorizontalKey1(cat, higher, It.Kinds[S], w, d, It.Level[S], It.SideCode[S], Height);
}

void MarkPair(BuildingModel& Building, const TJunctionItem& It, size_t A, size_t B) {
    // Both callers run this after the hardware of the two slots has been assigned. It hands over
    // the joints, ends, levels and locks of both members together.
    const std::array<Integer, 2> recs{HardwareJointOf(Building, It.MemberId[A], It.MemberEnd[A]),
                                      HardwareJointOf(Building, It.MemberId[B], It.MemberEnd[B])};
    MarkEndCounterbores(Building, recs, {It.MemberId[A], It.MemberId[B]},
                        {static_cast<Byte>(It.MemberEnd[A]), static_cast<Byte>(It.MemberEnd[B])},
                        {It.Level[A], It.Level[B]}, {It.EndLocked[A], It.EndLocked[B]}, -1, 0, 0, 0);
}

bool CornerCode(Byte B) { return B == 1 || B == 2; }

// The column hardware kind of the column or strut in slot 2 or 3.
Integer ColumnKind(const BuildingModel& Building, int Group, const TJunctionItem& It, size_t S) {
    const Integer m = It.MemberId[S];
    const Integer kinds = It.Kinds[S];
    const TSideCode& side = It.SideCode[S];
    // Gives kind 4 only in slot 3, outside group 1 and with bit 8 set; otherwise kind 3. Two of
    // the cases below share it.
    auto wallChange = [&] { return (S == 2 || Group == 1) ? 3 : ((kinds & 8) != 0 ? 4 : 3); };
    if (GetMemberCategory(Building, m) == kCategoryStrut) return 1;
    // This bit is tested before the side codes, so it wins even at a corner.
    if ((kinds & 4) != 0) return wallChange();
    if (CornerCode(side[0])) {
        // At such a corner slot 2 gets kind 3, while slot 3 depends on the floor of the member's
        // start: kind 1 above floor 1, kind 3 on it. Other corners give kind 1 in both slots.
        if (side[1] == 1 || side[0] == 2) {
            if (S == 2) return 3;
            Byte floor = 0;
            GetMemberFloor(Building, m, 0, floor);
            return floor > 1 ? 1 : 3;
        }
        return 1;
    }
    if (side[1] == 1) return wallChange();
    return 1;
}

// Sill and sleeper ends that stand at an outer corner with a column on top.
bool PlaceSillCorner(BuildingModel& Building, Integer Host, double Length, double Angle, const TJunctionItem& It) {
    const double w = std::max(SectionWidth(Building, It.MemberId[0]), SectionWidth(Building, It.MemberId[1]));
    const double half = DivTol(w, 2, 1e-11);
    // The junction counts as a corner only if it lies within half the width of the wider side
    // member from one end of the host. With a width of 12000 that is 6000, or 60 mm.
    const bool atStart = LessEqEps(It.Pos, half, kEps);
    const bool nearEnd = atStart || LessEqEps(Length - It.Pos, half, kEps);
    // A corner needs a member in slot 3 and must not have members on both sides; otherwise the
    // caller places the ordinary hardware.
    if (!nearEnd || It.MemberId[3] == 0) return false;
    if (It.MemberId[0] != 0 && It.MemberId[1] != 0) return false;
    const TSideCode& a = It.SideCode[0];
    const TSideCode& b = It.SideCode[1];
    if (!(CornerCode(a[0]) || CornerCode(b[0]))) return false;
    if (!(a[1] == 1 || a[0] == 2 || b[1] == 1 || b[0] == 2)) return false;

    const size_t s = It.MemberId[0] != 0 ? 0 : 1;
    int n = atStart ? 0 : 1;
    // Turning the host by 180 degrees or more swaps its start and end as seen in plan, so n is
    // flipped to keep the handedness of the corner.
    if (RadToDeg10(Angle) >= 1800) n = 1 - n;
    // Side and end together select one of two mirrored sets. A member in slot 0 at the host's end
    // gives t = 1 and key 13 at 90 degrees; at 270 degrees n flips, t is 0 and the key is 15.
    const int t = 2 * static_cast<int>(s) + n;
    const Integer key = (t == 1 || t == 2) ? 13 : 15;

    if (It.EndLocked[s] == 0) AssignBeam(Building, HardwareJointOf(Building, It.MemberId[s], It.MemberEnd[s]), key,
                                         Host);

    if (It.EndLocked[3] == 0) {
        const Integer rec = HardwareJointOf(Building, It.MemberId[3], It.MemberEnd[3]);
        const TMetalData* row =
            FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, key == 13 ? 5 : 6);
        if (rec != 0 && row) {
            TKanaRec k = Kana(Building, rec);
            // A partner already recorded for the column is kept; only an empty one is filled with
            // the host.
            if (k.Partner == 0) k.Partner = Host;
            k.Values.set(0, static_cast<Double>(row->Code));
            k.Values.set(1, 0);
            k.Values.set(2, OnAxisY(Angle) ? 1.0 : 0.0);
            k.Real161 = 0;
            Store(Building, rec, k);
        }
    }

    const Integer own = HardwareJointOrNew(Building, Host, atStart ? 0 : 1);
    // The host's own end takes the counterpart one below the side member's key: 12 for 13, 14 for
    // 15.
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, key - 1);
    if (own != 0 && row) {
        TKanaRec k = Kana(Building, own);
        k.Values.set(0, static_cast<Double>(row->Code));
        k.Values.set(1, 0);
        k.Real161 = MetalHeightOffset(*row);
        Store(Building, own, k);
    }
    // True means the corner case applied, even if a row or joint was lacking. The caller then
    // skips the ordinary side hardware and the counterbores.
    return true;
}

}  // namespace

bool SlopedBeamHigherEnd(const BuildingModel& Building, Integer Member, Integer End) {
    Double t0 = 0, b0 = 0, t1 = 0, b1 = 0;
    GetMemberHeights(Building, Member, 0, t0, b0);
    GetMemberHeights(Building, Member, 1, t1, b1);
    // The second height of each end is compared. If they are equal within tolerance, end 0 counts
    // as the higher one.
    return LessEps(b0, b1, kEps) ? End == 1 : End == 0;
}

Integer PickHorizontalKey1(Integer Category, bool HigherEnd, Integer Kinds, double Width, double Depth, double Level,
                           const TSideCode& Side, double& Height) {
    // Height stays 0 unless the beam is sloped, so callers must pass it on only for sloped beams;
    // otherwise it would wipe out the row's own offset.
    Height = 0;
    if (Category == kCategorySloped) {
        // The level is taken off as an absolute value: at level -3000 the higher end gets 12500,
        // the other end -2500.
        Height = HigherEnd ? 15500 - std::fabs(Level) : 500 - std::fabs(Level);
        return HigherEnd ? 7 : 6;
    }
    // The order of these tests matters, as each relies on the ranges removed before it. Depths
    // from 270 mm give 10, up to 120 mm give 4 or 2, and below 180 mm give 6.
    if (GreaterEqEps(Depth, 27000, kEps)) return 10;
    if (LessEqEps(Depth, 12000, kEps)) return (Category == kCategoryRidge || Category == kCategoryPurlin) ? 4 : 2;
    if (LessEps(Depth, 18000, kEps)) return 6;
    // What remains is 180 mm or deeper but under 270 mm. Exactly 180 mm deep or 90 mm wide stays
    // at 6; a 120 by 240 mm beam gets 8 on the perimeter or with bit 16 or 2 set, and 6 elsewhere.
    if (EqualEps(Width, 9000, kEps) || EqualEps(Depth, 18000, kEps)) return 6;
    const bool perimeter = (Side[0] >= 1 && Side[0] <= 4) || (Side[2] >= 1 && Side[2] <= 4);
    return (perimeter || (Kinds & 16) != 0 || (Kinds & 2) != 0) ? 8 : 6;
}

void PlaceHostMetals1(BuildingModel& Building, int Group, Integer Host, double Length, double Angle,
                      const TJunctionList& List) {
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        if (Group == 1) {
            if (!PlaceSillCorner(Building, Host, Length, Angle, it)) {
                for (size_t s = 0; s < 2; ++s) {
                    const Integer m = it.MemberId[s];
                    if (m == 0 || it.EndLocked[s] != 0) continue;
                    // A sleeper lying 38 mm below the host's reference level takes kind 16 instead
                    // of 2.
                    const bool sunk =
                        EqualEps(it.Level[s], -3800, kEps) && GetMemberCategory(Building, m) == kCategorySleeper;
                    AssignBeam(Building, HardwareJointOf(Building, m, it.MemberEnd[s]), sunk ? 16 : 2, Host);
                }
                MarkPair(Building, it, 0, 1);
            }
        } else {
            for (size_t s = 0; s < 2; ++s) {
                const Integer m = it.MemberId[s];
                if (m == 0 || it.EndLocked[s] != 0) continue;
                double height = 0;
                const Integer key = KeyOfSlot(Building, it, s, height);
                const bool sloped = GetMemberCategory(Building, m) == kCategorySloped;
                AssignBeam(Building, HardwareJointOf(Building, m, it.MemberEnd[s]), key, Host,
                           sloped ? &height : nullptr);
            }
            // Counterbores are marked once both slots are done, since the two ends are passed as a
            // pair.
            MarkPair(Building, it, 0, 1);
        }
        for (size_t s = 2; s < 4; ++s) {
            if (it.MemberId[s] == 0 || it.EndLocked[s] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[s], it.MemberEnd[s]);
            // Hardware already present is kept. This also protects the column part that
            // PlaceSillCorner has just stored in slot 3.
            if (rec == 0 || Kana(Building, rec).Values.get(0) != -1) continue;
            const Integer kind = ColumnKind(Building, Group, it, s);
            const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, kind);
            if (!row) continue;
            const bool y = OnAxisY(Angle);
            TKanaRec k = Kana(Building, rec);
            k.Partner = Host;
            k.Values.set(0, static_cast<Double>(row->Code));
            k.Values.set(1, 0);
            // Kind 4 is turned by a quarter against the others: its third value is 1 when the host
            // does not run along Y.
            k.Values.set(2, (kind == 4 ? !y : y) ? 1.0 : 0.0);
            k.Real161 = 0;
            Store(Building, rec, k);
        }
    }
}

void SetCrossingBoltMetals1(BuildingModel& Building, Integer Host, const TRoofCrossings& Crossings, double Angle) {
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 1);
    if (!row || Crossings.Count() == 0) return;
    auto& bolts = Building.Bolts;
    for (int c = 1; c <= Crossings.Count(); ++c) {
        const Integer b = FindBoltAtPoint(Building, Host, Crossings.Item(c).Point, 255);
        if (b == 0) continue;
        TBoltRec r = bolts[b];
        // Only bolts with code 1 are given hardware; others at the crossing stay untouched.
        if (r.Code != 1) continue;
        r.Params.set(0, static_cast<Double>(row->Code));
        r.Params.set(2, OnAxisY(Angle) ? 1.0 : 0.0);
        bolts[b] = r;
    }
}

bool BoltsNearHostBottom(const BuildingModel& Building, Integer Host, double Reference, double Number) {
    if (!gMastBeamMetal) return false;
    const int i = gMastBeamMetal->IndexOfCode(Number);
    if (i < 0) return false;
    const TMetalData row = *gMastBeamMetal->Get(i);
    // The position table holds ten: a larger count is a data error.
    const int bolts = std::clamp<Integer>(row.GetInt(TBeamHardwareColumns::Holes), 0, 10);
    if (bolts == 0) return false;
    // Works in millimetres: Reference is scaled down, and each hole's Y is added as the step from
    // the one before, giving the lowest bolt.
    double depth = Reference / 100;
    for (int b = 0; b < bolts; ++b) depth += row.GetPosA(b).Y;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Host, w, d, a);
    // True when 30 mm or less remains below the lowest bolt. In a host 24000 deep, a Reference of
    // 3000 and three steps of 60 mm reach 210 mm, which leaves exactly 3000.
    return LessEqEps(d - Mul100(depth), 3000, kEps);
}

void CheckLowBoltMetals1(BuildingModel& Building, Integer Host, const TJunctionList& List,
                         const TRoofCrossings& Crossings) {
    const TMetalData* k8row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 8);
    // -1 stands for no kind 8 row and sends every low junction down the flag-only branch below.
    const Integer k8 = k8row ? k8row->Code : -1;
    TSegment2D line{};
    GetMemberLine(Building, Host, line);
    auto low = [&](const TJunctionItem& It, size_t S) {
        const Integer rec = HardwareJointOf(Building, It.MemberId[S], It.MemberEnd[S]);
        if (rec == 0) return false;
        const TKanaRec k = Kana(Building, rec);
        return BoltsNearHostBottom(Building, Host, k.Real161, k.Values.get(0));
    };
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        // Junctions with an empty slot 2 are not checked.
        if (it.MemberId[2] == 0) continue;
        const std::array<bool, 2> near{low(it, 0), low(it, 1)};
        if (!near[0] && !near[1]) continue;
        // With a column in slot 3, or no kind 8 row, the hardware stays and only the ends with low
        // bolts are flagged. Column is category 0, so the slot is checked for a member first.
        if ((it.MemberId[3] != 0 && GetMemberCategory(Building, it.MemberId[3]) == kCategoryColumn) || k8 == -1) {
            for (size_t s = 0; s < 2; ++s)
                if (near[s]) SetMemberEndFlagBit(Building, it.MemberId[s], static_cast<Byte>(it.MemberEnd[s]), 0, 1);
            continue;
        }
        // Both sides move to the next kind even if only one is low, so the pair stays matched;
        // kind 8 becomes 9, for example. The stored height offset is not changed.
        for (size_t s = 0; s < 2; ++s) {
            const Integer rec = HardwareJointOf(Building, it.MemberId[s], it.MemberEnd[s]);
            if (rec == 0 || !gMastBeamMetal) continue;
            TKanaRec k = Kana(Building, rec);
            Integer key = 0;
            if (!gMastBeamMetal->GetKindOfCode(TBeamHardwareColumns::Kind, key, k.Values.get(0))) continue;
            const TMetalData* next = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, key + 1);
            if (!next) continue;
            k.Values.set(0, static_cast<Double>(next->Code));
            Store(Building, rec, k);
        }
        for (int c = 1; c <= Crossings.Count(); ++c) {
            const TRoofCrossing& x = Crossings.Item(c);
            const double along = Distance2D(line.P1.X, line.P1.Y, x.Point.X, x.Point.Y);
            // A crossing belongs to this junction if its distance along the host differs from Pos
            // by less than 1 mm.
            if (!LessEps(std::fabs(along - it.Pos), 100, kEps)) continue;
            const Integer b = FindBoltAtPoint(Building, Host, x.Point, 255);
            if (b == 0) continue;
            TBoltRec r = Building.Bolts[b];
            r.Params.set(0, static_cast<Double>(k8));
            Building.Bolts[b] = r;
            // Stops at the first matching crossing that has a bolt; one without a bolt lets the
            // search go on.
            break;
        }
        const Integer top = HardwareJointOf(Building, it.MemberId[3], it.MemberEnd[3]);
        if (top != 0) {
            TKanaRec k = Kana(Building, top);
            k.Values.set(0, static_cast<Double>(k8));
            Store(Building, top, k);
        }
    }
}

void PlaceColumnMetals1(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List) {
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        auto on = [&](size_t f) { return it.MemberId[f] > 0; };
        std::array<Integer, 4> flag{};
        // Decides which face pair takes key + 1. Where one pair is full and the other has a single
        // beam, the full pair takes it. Otherwise ColumnWinLose 1 selects faces 0 and 2, any other
        // value faces 1 and 3, and only if the crossing pair has a beam.
        if (on(0) && on(2) && (on(1) != on(3))) {
            flag[0] = flag[2] = 1;
        } else if (on(1) && on(3) && (on(0) != on(2))) {
            flag[1] = flag[3] = 1;
        } else if (Settings.ColumnWinLose == 1) {
            if (on(1) || on(3)) flag[0] = flag[2] = 1;
        } else if (on(0) || on(2)) {
            flag[1] = flag[3] = 1;
        }
        for (size_t f = 0; f < 4; ++f) {
            if (!on(f) || GetMemberCategory(Building, it.MemberId[f]) != kCategorySloped) continue;
            // The first sloped beam found overrides this choice: its own pair keeps the plain keys
            // and the crossing pair takes key + 1.
            flag = {};
            if (f == 0 || f == 2) flag[1] = flag[3] = 1;
            else flag[0] = flag[2] = 1;
            break;
        }
        for (size_t p = 0; p < 2; ++p) {
            for (size_t j = 0; j < 2; ++j) {
                const size_t h = p + 2 * j;
                if (!on(h) || it.EndLocked[h] != 0) continue;
                const Integer rec = HardwareJointOf(Building, it.MemberId[h], it.MemberEnd[h]);
                // Unlike at a host, a beam that already has hardware is not given new hardware
                // here.
                if (rec == 0 || Kana(Building, rec).Values.get(0) != -1) continue;
                double height = 0;
                const Integer key = KeyOfSlot(Building, it, h, height);
                const bool sloped = GetMemberCategory(Building, it.MemberId[h]) == kCategorySloped;
                AssignBeam(Building, rec, key + flag[h], Column, sloped ? &height : nullptr);
            }
            MarkPair(Building, it, p, p + 2);
        }
    }
}

void PlaceStackedColumnMetals1(BuildingModel& Building, Integer Lower, const TSideCode& UpperSide, double HeadOffset,
                               bool BeamAtTop,
                               bool UpperListed, Integer Upper) {
    Integer kind = 0;
    // The wall change list is asked first and overrides the side code. After that a nonzero first
    // side code gives the plain kinds 2 or 1, and only then can the second one lead to 4 or 7.
    if (UpperListed) kind = BeamAtTop ? 4 : 7;
    else if (UpperSide[0] != 0) kind = BeamAtTop ? 2 : 1;
    else if (UpperSide[1] == 1 || UpperSide[1] == 2) kind = BeamAtTop ? 4 : 7;
    else kind = BeamAtTop ? 2 : 1;
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, kind);
    if (!row) return;
    const double t = EqualEps(HeadOffset, 900, kEps) ? 1 : 0;
    // Kind 4 is inverted here too: a head offset of 900 gives 0 for kind 4 and 1 for the other
    // kinds.
    const double v = kind == 4 ? 1 - t : t;
    auto write = [&](Integer Rec, double S2) {
        TKanaRec k = Kana(Building, Rec);
        k.Values.set(0, static_cast<Double>(row->Code));
        k.Values.set(1, S2);
        k.Values.set(2, v);
        k.Real161 = 0;
        Store(Building, Rec, k);
    };
    if (const Integer head = HardwareJointOf(Building, Lower, 1)) write(head, 1);
    const Integer foot = HardwareJointOf(Building, Upper, 0);
    // The lower column's head is written regardless, but the foot of the upper one only while it
    // has no hardware.
    if (foot != 0 && Kana(Building, foot).Values.get(0) == -1) write(foot, 2);
}

void PlaceColumnTopRoofMetals1(BuildingModel& Building, Integer Column, bool BeamAtTop, double HeadOffset) {
    // With no column above, the choice is just kind 2 or 1, and only the head is written.
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, BeamAtTop ? 2 : 1);
    if (!row) return;
    const Integer rec = HardwareJointOrNew(Building, Column, 1);
    if (rec == 0) return;
    TKanaRec k = Kana(Building, rec);
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 1);
    k.Values.set(2, EqualEps(HeadOffset, 900, kEps) ? 1.0 : 0.0);
    k.Real161 = 0;
    Store(Building, rec, k);
}

void PlaceEndMetals1(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, 1);
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (!row || rec == 0) return;
    TKanaRec k = Kana(Building, rec);
    k.Partner = Partner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, PartnerFirst ? 1.0 : 0.0);
    k.Real161 = MetalHeightOffset(*row);
    Store(Building, rec, k);
}

void TScheme1Family::PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double) {
    // The low bolt check must come last: it reads the hardware placed here and replaces bolt codes
    // set by the crossing step, which would otherwise overwrite them.
    PlaceHostMetals1(Run.Building, Group, Host, Length, Angle, Run.Junctions);
    SetCrossingBoltMetals1(Run.Building, Host, Run.RoofCrossings, Angle);
    CheckLowBoltMetals1(Run.Building, Host, Run.Junctions, Run.RoofCrossings);
}

void TScheme1Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    PlaceEndMetals1(Run.Building, End, Host, Partner, PartnerFirst);
}

void TScheme1Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals1(Run.Building, Run.Settings, Column, Run.Junctions);
}

void TScheme1Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) {
    TBuzaiInfoRec u;
    GetMemberInfo(Run.Building, Upper, u);
    // The upper column is treated as a point in plan, so its start serves for all three points.
    const TSideCode side = ComputeSideCode(Run.Building, Run.PerimeterEdges, u.FloorS, u.P1, u.P1, u.P1);
    PlaceStackedColumnMetals1(Run.Building, Lower, side, HeadOffset, Run.BeamAtTop,
                              ListHolds(&Run.WallChangeColumns, Upper), Upper);

}

void TScheme1Family::PlaceColumnTopRoof(THardwareRun& Run, Integer Column, bool BeamAtTop, double HeadOffset) {
    PlaceColumnTopRoofMetals1(Run.Building, Column, BeamAtTop, HeadOffset);
}

void InstallScheme1Family() {
    // The registered pointer stays valid because the object is static.
    static TScheme1Family family;
    SetHardwareSchemeFamily(1, &family);
}
