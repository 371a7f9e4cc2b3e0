/*
 * Chooses beam and column hardware for scheme 0 from the master tables and writes it into the
 * joint records of member ends. The family's methods unpack the run and pass its parts to the free
 * functions, which look up a master row, find the joint index of an end, then copy, change and
 * store the record. On a host, junction slots 0 and 1 hold the members framing in, and 2 and 3 the
 * columns or struts. On a column the slots are its faces, paired 0 with 2 and 1 with 3.
 * PlaceColumnFinish reads hardware kinds already stored, so earlier placement decides its result.
 */
#include "joints/schemes/scheme0.h"

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"

namespace {

constexpr Integer kCategoryColumn = 0;
constexpr Integer kCategoryStrut = 7;

// Gives one member end the first beam row of the kind Key. Without such a row or joint record
// nothing changes, so the end keeps what it had. Offset is added to the row's own height offset.
void AssignBeamByKey(BuildingModel& Building, Integer Member, Integer End, Integer Key, Integer Owner, double Offset) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, Key);
    const Integer rec = HardwareJointOf(Building, Member, End);
    if (!row || rec == 0) return;
    // The record is edited as a copy and stored back whole, so fields not set here keep their
    // values.
    TKanaRec k = Building.Kana[rec];
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 0);
    k.Real161 = MetalHeightOffset(*row) + Offset;
    Building.Kana[rec] = k;
}

// M is an index from DefaultIndex: 1 and 2 for through columns, 3 and 4 for other columns, 5 and 6
// for struts.
Integer ColumnDefault(const TMetalPlaceSettings& S, Integer M) {
    switch (M) {
        case 1: return S.ColumnMetalDefault1;
        case 2: return S.ColumnMetalDefault2;
        case 3: return S.ColumnMetalDefault3;
        case 4: return S.ColumnMetalDefault4;
        case 5: return S.ColumnMetalDefault5;
        case 6: return S.ColumnMetalDefault6;
        default: return -1;
    }
}

// Through columns (kind 0) get their own pair of defaults.
Integer DefaultIndex(BuildingModel& Building, Integer Member, int Slot) {
    // Slot 2 takes the even index of a pair and slot 3 the odd one, so a strut gives 6 or 5. Zero
    // means the member has no default, and the caller skips it.
    const Integer cat = GetMemberCategory(Building, Member);
    if (cat == kCategoryColumn) {
        const Integer idx = ResolveMemberId(Building, Member);
        bool through = false;
        // The resolved id packs a table and a row: the quotient tells whether it is a column, the
        // remainder is the row, counted from 1. A row outside the table leaves through false, so
        // the column uses the ordinary pair.
        if (idx / kOfsBaseStep == kBaseColumn) {
            const int32_t i = idx % kOfsBaseStep;
            if (i >= 1 && i <= Building.Columns.Count()) through = Building.Columns[i].ColmType == 0;
        }
        if (through) return Slot == 2 ? 2 : 1;
        return Slot == 2 ? 4 : 3;
    }
    if (cat == kCategoryStrut) return Slot == 2 ? 6 : 5;
    return 0;
}

}  // namespace

void PickPairKeys0(bool Flag, const std::array<Integer, 2>& Classes, std::array<Integer, 2>& Keys,
                   std::array<double, 2>& Offsets) {
    Keys = {0, 0};
    Offsets = {0, 0};
    const Integer c0 = Classes[0], c1 = Classes[1];
    const Integer odd = Flag ? 0 : 1;
    // A class 1 member opposite a larger one: both keys get the same unit digit and the larger
    // member's hardware is shifted by -1400, or 14 mm. With Flag true, classes 1 and 2 give keys
    // 12 and 22 with the shift on the second; classes 3 and 1 give 30 and 10 with the shift on the
    // first.
    if (c0 > 0 && c1 > 0 && ((c0 == 1 && c1 >= 2) || (c1 == 1 && c0 >= 2))) {
        if (c0 == 1) {
            Keys[0] = 12 + odd;
            Keys[1] = (c1 == 2 ? 22 : 32) + odd;
            Offsets[1] = -1400;
        } else {
            Keys[0] = (c0 == 2 ? 20 : 30) + odd;
            Keys[1] = 10 + odd;
            Offsets[0] = -1400;
        }
        return;
    }
    // Otherwise each side stands alone: the class gives the tens, the side adds 0 or 2, and Flag
    // false adds 1. Classes 2 and 3 give 20 and 32, or 21 and 33 with Flag false. Any class
    // outside 1 to 3 leaves key 0, which callers take as nothing to place.
    for (int i = 0; i < 2; ++i) {
        const Integer c = Classes[static_cast<size_t>(i)];
        if (c >= 1 && c <= 3) Keys[static_cast<size_t>(i)] = c * 10 + 2 * i + odd;
    }
}

void PlaceHostMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Host,
                      const TJunctionList& List, double Angle) {
    const int32_t deg10 = RadToDeg10(Angle);
    // Angles are compared in tenths of a degree, so 900 and 2700 are hosts running along Y.
    const Double s3 = (deg10 == 900 || deg10 == 2700) ? 1.0 : 0.0;
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 2> classes{HardwareSizeClass(Building, it.MemberId[0], it.MemberEnd[0]),
                                       HardwareSizeClass(Building, it.MemberId[1], it.MemberEnd[1])};
        std::array<Integer, 2> keys{};
        std::array<double, 2> offsets{};
        // Flag is fixed to true, so hosts use even keys; the odd ones come up only at columns.
        PickPairKeys0(true, classes, keys, offsets);
        for (size_t s = 0; s < 2; ++s)
            if (keys[s] > 0 && it.EndLocked[s] == 0)
                AssignBeamByKey(Building, it.MemberId[s], it.MemberEnd[s], keys[s], Host, offsets[s]);

        // Slot 2 must be handled before slot 3. If its hardware is of type 1 or 2, slot 3 reuses
        // the same default and the two records carry 1 and 2 as second value. A strut in slot 2
        // with default 6 thus gives slot 3 default 6 as well, not 5. If slot 2 is empty, locked or
        // without a record, slot 3 picks its own default.
        Integer paired = 0;
        for (size_t s = 2; s < 4; ++s) {
            if (it.MemberId[s] == 0 || it.EndLocked[s] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[s], it.MemberEnd[s]);
            if (rec == 0) continue;
            const Integer m = paired != 0 ? paired : DefaultIndex(Building, it.MemberId[s], static_cast<int>(s));
            if (m == 0) continue;
            TKanaRec k = Building.Kana[rec];
            k.Partner = Host;
            k.Values.set(0, static_cast<Double>(ColumnDefault(Settings, m)));
            k.Values.set(1, paired != 0 ? 2.0 : 0.0);
            k.Values.set(2, s3);
            k.Real161 = 0;
            if (s == 2 && gMastColmMetal) {
                Integer both = 0;
                // The type is looked up by the code just stored in k, so this has to follow the
                // setting of value 0.
                if (gMastColmMetal->GetIntOfCode(TColumnHardwareColumns::Type, both, k.Values.get(0)) &&
                    (both == 1 || both == 2)) {
                    paired = m;
                    k.Values.set(1, 1.0);
                }
            }
            Building.Kana[rec] = k;
        }
    }
}

// The hardware goes on the host's own end, not on the partner, which is only recorded.
void PlaceEndMetals0(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, 1);
    if (!row) return;
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (rec == 0) return;
    TKanaRec k = Building.Kana[rec];
    k.Partner = Partner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, PartnerFirst ? 1.0 : 0.0);
    k.Real161 = MetalHeightOffset(*row);
    Building.Kana[rec] = k;
}

void PlaceColumnMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List) {
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        for (size_t p = 0; p < 2; ++p) {
            const size_t q = p + 2;
            // For marked junctions with MpbOption 1, one hardware serves a face pair.
            // ColumnWinLose 0 selects faces 1 and 3, and also 0 and 2 when 1 and 3 are both empty.
            const bool pairOne = static_cast<Integer>(p) == (Settings.ColumnWinLose == 0 ? 1 : 0);
            const bool ownEmpty =
                static_cast<Integer>(p) == Settings.ColumnWinLose && it.MemberId[1] == 0 && it.MemberId[3] == 0;
            if (it.Marked != 0 && Settings.MpbOption == 1 && (pairOne || ownEmpty)) {
                const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, 2);
                // Without a kind 2 row the pair stays as it is; it does not fall back to the size
                // class keys.
                if (!row) continue;
                auto write = [&](Integer rec) {
                    TKanaRec k = Building.Kana[rec];
                    k.Partner = Column;
                    k.Values.set(0, static_cast<Double>(row->Code));
                    k.Values.set(1, 0);
                    k.Real161 = MetalHeightOffset(*row);
                    Building.Kana[rec] = k;
                };
                // The full record goes to the first face that has a joint and is not locked. Face
                // q gets it only when face p could not take it.
                bool served = false;
                const Integer a = HardwareJointOf(Building, it.MemberId[p], it.MemberEnd[p]);
                if (a != 0 && it.EndLocked[p] == 0) {
                    write(a);
                    served = true;
                }
                const Integer b = HardwareJointOf(Building, it.MemberId[q], it.MemberEnd[q]);
                if (b != 0 && it.EndLocked[q] == 0) {
                    if (!served) {
                        write(b);
                    } else {
                        // One hardware serves both faces.
                        TKanaRec k = Building.Kana[b];
                        k.Partner = Column;
                        k.Code = 0;
                        Building.Kana[b] = k;
                    }
                }
                continue;
            }
            std::array<Integer, 2> classes{HardwareSizeClass(Building, it.MemberId[p], it.MemberEnd[p]),
                                           HardwareSizeClass(Building, it.MemberId[q], it.MemberEnd[q])};
            std::array<Integer, 2> keys{};
            std::array<double, 2> offsets{};
            // The pair named by ColumnWinLose gets even keys and the crossing pair odd ones. With
            // ColumnWinLose 0 and class 2 all round, faces 0 and 2 get 20 and 22, faces 1 and 3
            // get 21 and 23.
            PickPairKeys0(static_cast<Integer>(p) == Settings.ColumnWinLose, classes, keys, offsets);
            const std::array<size_t, 2> faces{p, q};
            for (size_t j = 0; j < 2; ++j) {
                const size_t f = faces[j];
                if (keys[j] > 0 && it.EndLocked[f] == 0)
                    AssignBeamByKey(Building, it.MemberId[f], it.MemberEnd[f], keys[j], Column, offsets[j]);
            }
        }
    }
}

void PlaceStackedColumnMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Lower,
                               Integer Upper) {
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 8);
    if (!row) return;
    // Both columns get the same hardware; the second value tells the lower one's head (1) from the
    // upper one's foot (2). The partner is left as it was.
    auto write = [&](Integer Member, Integer End, double S2) {
        const Integer rec = HardwareJointOf(Building, Member, End);
        if (rec == 0) return;
        TKanaRec k = Building.Kana[rec];
        k.Values.set(0, static_cast<Double>(row->Code));
        k.Values.set(1, S2);
        k.Values.set(2, Settings.ColumnWinLose == 0 ? 1.0 : 0.0);
        k.Real161 = 0;
        Building.Kana[rec] = k;
    };
    write(Lower, 1, 1);
    write(Upper, 0, 2);
}

void PlaceColumnFinishMetals0(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column, double X,
                              double Y,
                              double Special) {
    const TMetalData* row = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, 7);
    if (!row || Settings.MpbOption != 1) return;
    const Integer rec = HardwareJointOf(Building, Column, 0);
    if (rec == 0) return;
    TKanaRec k = Building.Kana[rec];
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, 1);
    // The exact comparison works because the caller passes either 0 or the literal 900.
    k.Values.set(2, Special == 900 ? 1.0 : 0.0);
    k.Real161 = 0;
    k.Real145 = X;
    k.Real153 = Y;
    Building.Kana[rec] = k;
}

void TScheme0Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double) {
    PlaceHostMetals0(Run.Building, Run.Settings, Host, Run.Junctions, Angle);
}

void TScheme0Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    // Host and Partner change places in this call. Both are Integer, so the compiler would not
    // notice a mix-up.
    PlaceEndMetals0(Run.Building, End, Host, Partner, PartnerFirst);
}

void TScheme0Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals0(Run.Building, Run.Settings, Column, Run.Junctions);
}

void TScheme0Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double) {
    PlaceStackedColumnMetals0(Run.Building, Run.Settings, Lower, Upper);
}

// The offsets come from the first marked junction: the x and y distance of
// the members framing in, and 9 mm where a kind-14 hardware sits on face 0 or 2.
void TScheme0Family::PlaceColumnFinish(THardwareRun& Run, Integer Column) {
    const TJunctionList& list = Run.Junctions;
    int at = 0;
    for (int n = 1; n <= list.Count() && at == 0; ++n)
        if (list.Item(n).Marked != 0) at = n;
    if (at == 0) return;
    const TJunctionItem& it = list.Item(at);
    double special = 0;
    for (size_t s = 0; s < 4; ++s) {
        const Integer rec = HardwareJointOf(Run.Building, it.MemberId[s], it.MemberEnd[s]);
        if (rec == 0) continue;
        const TKanaRec k = Run.Building.Kana[rec];
        // The first kind 14 found in slot order decides: one on face 1 ends the search with 0,
        // even if face 2 has one too.
        if (GetKanaMetalKind(k) == 14) {
            if (s == 0 || s == 2) special = 900;
            break;
        }
    }
    TBuzaiInfoRec c;
    GetMemberInfo(Run.Building, Column, c);
    double x = 0, y = 0;
    // Faces 1 and 3 give the Y distance, faces 0 and 2 the X distance, the lower slot first. An
    // axis without a member keeps distance 0.
    const Integer ym = it.MemberId[1] != 0 ? it.MemberId[1] : it.MemberId[3];
    const Integer xm = it.MemberId[0] != 0 ? it.MemberId[0] : it.MemberId[2];
    if (ym != 0) {
        TBuzaiInfoRec m;
        GetMemberInfo(Run.Building, ym, m);
        y = m.P1.Y - c.P1.Y;
    }
    if (xm != 0) {
        TBuzaiInfoRec m;
        GetMemberInfo(Run.Building, xm, m);
        x = m.P1.X - c.P1.X;
    }
    PlaceColumnFinishMetals0(Run.Building, Run.Settings, Column, x, y, special);
}

void InstallScheme0Family() {
    // Static, because the registration takes its address and the object must outlive this call.
    static TScheme0Family family;
    SetHardwareSchemeFamily(0, &family);
}
