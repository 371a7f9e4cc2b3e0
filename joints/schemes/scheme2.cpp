/*
 * Chooses catalogue rows for beam and column hardware and writes their codes into the joint
 * records. Beam hardware is found by a key built from the member's depth class, the direction it
 * meets the host from, and its rank against the beam opposite. On a host the beams are done first,
 * because the height of their lowest bolt decides how much room is left for the column hardware.
 * The family at the end passes the run's data on to these functions. A record is copied, changed
 * and written back as a whole.
 */
#include "joints/schemes/scheme2.h"

#include <algorithm>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "joints/hardware/junction_list.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kDropped = -3300;  // a beam 33 mm below the host top

// Level is in hundredths of a mm. Both the smallest class and the exact drop are needed; a deeper
// beam at -3300 gets the normal key.
bool IsDroppedSmall(Integer Class, double Level) { return Class == 1 && EqualEps(Level, kDropped, kEps); }

// Rounds hundredths of a mm to the nearest whole mm before the lookup, so 10550 is looked up as
// 106 and 24049 as 240.
Integer ClassOfDepth(double Depth) { return LookupMetalSizeCode(static_cast<Integer>(std::floor(Depth / 100.0 + 0.5))); }

// Returns 0 for an empty slot or an end without a hardware joint, which PickPairKeys2 takes as no
// beam. A positive Cap limits the depth: a beam 30000 deep on a host of 24000 is classed as 240
// mm. A Cap of 0 means no limit.
Integer SlotClass(BuildingModel& Building, Integer Member, Integer End, double Cap) {
    if (Member == 0 || HardwareJointOf(Building, Member, End) == 0) return 0;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    if (Cap > 0 && GreaterEps(d, Cap, kEps)) d = Cap;
    return ClassOfDepth(d);
}

// Writes the beam row of Key; returns the row or nullptr when nothing was written.
const TMetalData* AssignBeam(BuildingModel& Building, Integer Member, Integer End, Integer Key, Integer Owner) {
    const Integer rec = HardwareJointOf(Building, Member, End);
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, Key);
    // Both the joint and the row must exist before anything is changed, so a failed lookup leaves
    // the record as it was.
    if (rec == 0 || !row) return nullptr;
    TKanaRec k = Building.Kana[rec];
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 0);
    k.Real161 = row->GetInt(TBeamHardwareColumns::ReferenceDepth);
    Building.Kana[rec] = k;
    return row;
}

}  // namespace

// A key is ten times the class plus 1 or 2 by Flag. Of two facing beams the smaller class gets 5
// more, and on a tie the second one does, so the two never end up with the same key. With Flag
// set, classes 2 and 4 give 26 and 41, and 3 and 3 give 31 and 36.
void PickPairKeys2(bool Flag, const std::array<Integer, 2>& Classes, const std::array<double, 2>& Levels,
                   std::array<Integer, 2>& Keys, std::array<double, 2>& Offsets) {
    Keys = {0, 0};
    Offsets = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        const size_t o = 1 - i;
        const Integer ci = Classes[i], co = Classes[o];
        if (ci < 1) continue;
        Keys[i] = IsDroppedSmall(ci, Levels[i]) ? 2 : 10 * ci + (Flag ? 1 : 2);
        // A dropped small beam opposite does not count as a partner, so the beam facing it keeps
        // its plain key.
        if (co >= 1 && !IsDroppedSmall(co, Levels[o]) && (ci < co || (ci == co && i == 1))) Keys[i] += 5;
    }
}

// Works through each junction in two steps: beam hardware in slots 0 and 1, then column hardware
// in slots 2 and 3. Depth serves as the cap for classing the beams and as the height from which
// the free room is worked out.
void PlaceHostMetals2(BuildingModel& Building, const TMetalPlaceSettings&, Integer Host, const TJunctionList& List,
                      double Angle,
                      double Depth) {
    const double deg10 = RadToDeg10(Angle);
    const Double s3 = (EqualEps(deg10, 900, kEps) || EqualEps(deg10, 2700, kEps)) ? 1.0 : 0.0;
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 2> classes{SlotClass(Building, it.MemberId[0], it.MemberEnd[0], Depth),
                                       SlotClass(Building, it.MemberId[1], it.MemberEnd[1], Depth)};
        std::array<double, 2> levels{it.Level[0], it.Level[1]};
        std::array<Integer, 2> keys{};
        std::array<double, 2> offsets{};
        PickPairKeys2(true, classes, levels, keys, offsets);
        double lowest = 0;
        for (size_t s = 0; s < 2; ++s) {
            // Locked ends keep their hardware, and their bolts do not count towards the lowest
            // one.
            if (keys[s] <= 0 || it.EndLocked[s] != 0) continue;
            const TMetalData* row = AssignBeam(Building, it.MemberId[s], it.MemberEnd[s], keys[s], Host);
            if (!row) continue;
            // The position table holds ten: a larger count is a data error.
            const int bolts = std::clamp<Integer>(row->GetInt(TBeamHardwareColumns::Holes), 0, 10);
            if (bolts == 0) continue;
            // The reference depth is brought to mm and the bolt positions are added as steps, so
            // mm ends at the last bolt. A reference of 30 mm and steps of 60 and 60 end at 150 mm;
            // for a beam at level -3300 that is 15000 + 3300 = 18300 below the host's top.
            double mm = row->GetInt(TBeamHardwareColumns::ReferenceDepth) / 100.0;
            for (int b = 0; b < bolts; ++b) mm += row->GetPosA(b).Y;
            lowest = std::max(lowest, Mul100(mm) - it.Level[s]);
        }
        // What is left of the host below the lowest bolt, never negative. Without beam hardware it
        // is the full depth.
        const double room = Depth >= lowest ? Depth - lowest : 0;
        // Set by slot 2 and used by slot 3 of the same junction, so the slots must be handled in
        // this order.
        const TMetalData* remembered = nullptr;
        for (size_t s = 2; s < 4; ++s) {
            if (it.MemberId[s] == 0 || it.EndLocked[s] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[s], it.MemberEnd[s]);
            if (rec == 0) continue;
            const TMetalData* row = remembered;
            if (!row) {
                // Room above 5000 and up to 7000 calls for kind 3, in slot 2 only. A host of 24000
                // with its lowest bolt at 18300 leaves 5700 and gets it.
                const bool narrow = s == 2 && LessEps(5000, room, kEps) && LessEqEps(room, 7000, kEps);
                row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, narrow ? 3 : 1);
            }
            if (!row) continue;
            TKanaRec k = Building.Kana[rec];
            k.Partner = Host;
            k.Values.set(0, static_cast<Double>(row->Code));
            k.Values.set(1, 0);
            k.Values.set(2, s3);
            // The offset is the room's difference from 5000, kept only while it is under 2500
            // either way: 5700 gives 700, 4000 gives -1000, and 8000 gives 0.
            k.Real161 = (s == 2 && std::fabs(room - 5000) < 2500) ? room - 5000 : 0;
            if (s == 2) {
                const Integer both = row->GetInt(TColumnHardwareColumns::Type);
                // For these two types slot 3 skips its own lookup and takes the first row of the
                // column catalogue.
                if ((both == 1 || both == 2) && gMastColmMetal->Count() > 0) {
                    remembered = gMastColmMetal->Get(0);
                    k.Values.set(1, 1);
                }
            }
            Building.Kana[rec] = k;
        }
    }
}

// Treats opposite faces as a pair, 0 with 2 and then 1 with 3, and keys each pair by itself.
// Depths are not capped here, and levels are passed as 0, so the rule for dropped small beams does
// not apply.
void PlaceColumnMetals2(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List) {
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        for (size_t s = 0; s < 2; ++s) {
            const std::array<size_t, 2> faces{s, s + 2};
            std::array<Integer, 2> classes{SlotClass(Building, it.MemberId[s], it.MemberEnd[s], 0),
                                           SlotClass(Building, it.MemberId[s + 2], it.MemberEnd[s + 2], 0)};
            const bool own = it.MemberId[s] != 0 || it.MemberId[s + 2] != 0;
            const bool other = it.MemberId[1 - s] != 0 || it.MemberId[3 - s] != 0;
            // When beams come from both directions, the pair named by ColumnWinLose gets keys
            // ending in 1 or 6 and the other pair keys ending in 2 or 7. With ColumnWinLose 0,
            // lone class 3 beams at faces 0 and 1 get 31 and 32. A pair with no crossing beams
            // takes the first form.
            const bool flag = own && other ? static_cast<Integer>(s) == Settings.ColumnWinLose : true;
            std::array<Integer, 2> keys{};
            std::array<double, 2> offsets{};
            PickPairKeys2(flag, classes, {0, 0}, keys, offsets);
            for (size_t j = 0; j < 2; ++j) {
                const size_t f = faces[j];
                if (keys[j] > 0 && it.EndLocked[f] == 0)
                    AssignBeam(Building, it.MemberId[f], it.MemberEnd[f], keys[j], Column);

            }
        }
    }
}

// Uses the first beam row of kind 1 whatever the section. Without that row or a hardware joint at
// the end nothing is written.
void PlaceEndMetals2(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, 1);
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (!row || rec == 0) return;
    TKanaRec k = Building.Kana[rec];
    k.Partner = Partner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, PartnerFirst ? 1.0 : 0.0);
    k.Real161 = 0;
    Building.Kana[rec] = k;
}

// Writes the same column row to both sides of the stack: end 1 of the lower column and end 0 of
// the upper. Each record names the other column as its partner, and the second value, 1 or 2,
// tells the two apart.
void PlaceStackedColumnMetals2(BuildingModel& Building, Integer Lower, Integer Upper, double HeadOffset) {
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 1);
    if (!row) return;
    auto write = [&](Integer Member, Integer End, Integer Owner, double S2) {
        const Integer rec = HardwareJointOf(Building, Member, End);
        if (rec == 0) return;
        TKanaRec k = Building.Kana[rec];
        k.Partner = Owner;
        k.Values.set(0, static_cast<Double>(row->Code));
        k.Values.set(1, S2);
        // An exact comparison without tolerance: a HeadOffset of 900 gives 1, anything else gives
        // 0.
        k.Values.set(2, HeadOffset == 900 ? 1.0 : 0.0);
        k.Real161 = 0;
        Building.Kana[rec] = k;
    };
    write(Lower, 1, Upper, 1);
    write(Upper, 0, Lower, 2);
}

// Hands on the depth given by the caller, so the host's section is not read again here.
void TScheme2Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double Depth) {
    PlaceHostMetals2(Run.Building, Run.Settings, Host, Run.Junctions, Angle, Depth);
}
void TScheme2Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    PlaceEndMetals2(Run.Building, End, PartnerFirst, Partner, Host);
}
void TScheme2Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals2(Run.Building, Run.Settings, Column, Run.Junctions);
}
void TScheme2Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) {
    PlaceStackedColumnMetals2(Run.Building, Lower, Upper, HeadOffset);
}

// Registers the address of a static object, so it stays valid after the call and a second call
// registers the same one.
void InstallScheme2Family() {
    static TScheme2Family family;
    SetHardwareSchemeFamily(2, &family);
}
