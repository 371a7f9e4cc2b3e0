/*
 * Carries out small shared operations on building members: clearing marks, joint codes and flag
 * bits, deleting line members, copying a strut into a column, and reading or writing end modes and
 * splice codes. A member number is first resolved to an index, whose base offset tells which table
 * holds the record. Operations on whole kinds list the elements first and then work through that
 * list. The longest one gathers the members over a point, sorts them by height and follows the
 * stack while they touch.
 */
#include "model/edits/member_edit_helpers.h"

#include <string>

#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/roof_upkeep.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"

namespace {

template <class T, class P>
void ClearMarks(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

bool IsMaleSplice(Byte c) { return c == 5 || c == 7 || c == 29 || c == 34 || c == 36 || c == 38 || c == 57; }

}  // namespace

// Marks are cleared by table, not by kind: the five roof framing kinds share Rosu and the two
// board kinds share RoofBoards, so asking for one of them also clears the marks of its table
// mates. A kind without a case changes nothing.
void ClearMarksOfKind(BuildingModel& m, Byte Kind) {
    switch (Kind) {
        case kKindColumn:
            ClearSelect_Columns(m);
            break;
        case kKindBeam:
            ClearSelect_Beams(m);
            break;
        case kKindTuka: ClearMarks(m.Tuka); break;
        case kKindMunagi: case kKindMoya: case kKindSumigi: case kKindTanigi: case kKindNoboriBari:
            ClearMarks(m.Rosu); break;
        case kKindTaru: ClearMarks(m.Taru); break;
        case kKindRoofBoard: case kKindHanakakushi: ClearMarks(m.RoofBoards); break;
        case kKindSill:
            ClearSelect_Sills(m);
            break;
        case kKindSleeper:
            ClearSelect_Sleepers(m);
            break;
        case kKindJoist:
            ClearSelect_Joists(m);
            break;
        case kKindJoistLedger:
            ClearSelect_JoistLedgers(m);
            break;
        default: break;
    }
}

void ClearJointCode(BuildingModel& Building, Integer JointNo) {
    Integer k = FindKanaRec(Building, JointNo);
    // Record 0 means the joint number has no record, so there is nothing to clear.
    if (k == 0) return;
    TKanaRec r = Building.Kana[k];
    r.Code = 0;
    Building.Kana[k] = r;
}

// Fields without a strut counterpart get 0. The joint numbers are copied, not renewed, so strut
// and column name the same joint records until one of the two changes.
void ColumnRecordFromStrut(TTukaRec s, TColmRec& c) {
    c.ID = s.ID;
    c.Mark = s.Mark;
    c.Attr5 = s.Reserved5;
    c.Flags = s.Flags;
    c.Name = s.Name;
    c.MatCode1 = s.MaterialCode;
    c.MatCode2 = s.WidthCode;
    c.MatCode3 = s.DepthCode;
    c.ColmType = 0;
    c.Length = s.Length;
    c.Width = s.Width;
    c.Depth = s.Depth;
    c.Angle = s.Angle;
    c.JointNo1 = s.JointNo1;
    c.JointNo2 = s.JointNo2;
    c.Z1b = s.SavedZ1;
    c.Z2b = s.SavedZ2;
    c.Z1 = s.Z1;
    c.Z2 = s.Z2;
    c.FloorLo = s.Floor1;
    c.FloorHi = s.Floor2;
    c.HeadFlag = s.HeadWins;
    c.Attr119 = 0;
    c.Attr120 = s.Reserved119;
    c.Finish = s.Reserved120;
    c.Attr122 = 0;
    c.EndFlags1 = s.HardwareBits1;
    c.EndFlags2 = s.HardwareBits2;
    c.PostByte131 = s.FootWins;
    c.Attr132 = s.Reserved143;
    c.Attr133 = s.Reserved144;
    c.Exposure = static_cast<Cardinal>(s.Reserved145);
    for (int i = 0; i < 12; ++i) c.SideData[i] = s.Reserved129[i];
    c.Attr150 = s.Reserved141;
    c.Attr151 = s.Reserved142;
    c.Pos = s.Pos;
    c.RefPoint = s.Pos;
}

bool HasNamedMembers(const BuildingModel& Building) {
    TStringList list;
    ListElementsOfKinds(Building,
                        TElementKindSet{kKindColumn, kKindBeam, kKindRoofFace, kKindTuka, kKindMunagi, kKindMoya,
                                        kKindSumigi, kKindTanigi, kKindNoboriBari, kKindTaru, kKindHanakakushi,
                                        kKindHafuShita, kKindSill, kKindSleeper, kKindFloor},
                        &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        std::string name;
        GetMemberName(Building, static_cast<Integer>(list.Objects(i)), name);
        if (!name.empty()) return true;
    }
    return false;
}

// Index is a table's base offset plus the record's place in it, so subtracting the base gives the
// record number. An index from another table, such as a joist's, matches no branch and nothing is
// deleted.
void DeleteLinearMemberOfIndex(BuildingModel& m, Integer Index) {
    const int base = OfsBaseOf(Index);
    const Integer i = Index - OfsBaseValue(base);
    if (base == kBaseSill) DeleteSillWithRefs(m, m.Sills.Count(), i, 1);
    else if (base == kBaseSleeper) DeleteSleeperWithRefs(m, m.Sleepers.Count(), i, 1);
    else if (base == kBaseBeam) DeleteBeamWithRefs(m, m.Beams.Count(), i, 1);
    else if (base == kBaseRosu) DeleteRosuAt(m, m.Rosu.Count(), i, true);
}

void DeleteLinearMember(BuildingModel& Building, Integer Member) {
    DeleteLinearMemberOfIndex(Building, ResolveMemberId(Building, Member));
}

// Pairs are neighbours: 5 gives 6 with SubKind 5, and 6 gives 5 with SubKind 4. A code outside the
// pairs comes back unchanged with SubKind 5, so SubKind alone does not prove that a swap took
// place.
Byte SwapSpliceSex(Byte Code, Byte& SubKind) {
    Byte r = Code;
    switch (Code) {
        case 5: case 7: case 29: case 34: case 36: case 38: case 57: r = static_cast<Byte>(Code + 1); break;
        case 6: case 8: case 30: case 35: case 37: case 39: case 58: r = static_cast<Byte>(Code - 1); break;
        default: break;
    }
    SubKind = IsMaleSplice(r) ? 4 : 5;
    return r;
}

void ClearFlagBitOfKinds(BuildingModel& Building, const TElementKindSet& Kinds, Byte Bit) {
    TStringList list;
    ListElementsOfKinds(Building, Kinds, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        Integer id = static_cast<Integer>(list.Objects(i));
        if (Kinds.Contains(GetMemberKind(Building, id))) ClearMemberFlagBit(Building, id, Bit);
    }
}

// Works in three steps: drop the members not over the point, sort the rest by top height, then
// follow touching faces up from HighStart and down from LowStart. Where nothing touches, the start
// value comes back unchanged.
void StackedMemberRange(const BuildingModel& Building, const TPoint2D& Point, double& Low, double& High, double Width,
                        double LowStart, double HighStart) {
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper}, &list,
                        0);
    // Runs backwards because Delete moves the later items down by one.
    for (int i = list.Count() - 1; i >= 0; --i) {
        TBuzaiInfoRec m;
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), m);
        TEditRelPos r;
        // A member of no length has no plan rectangle to hold the point.
        bool keep = EditRelPos(Point, m.P1, m.P2, r) && LessEps(std::fabs(r.D), m.W / 2 + Width / 2, 1e-4) &&
                    LessEps(r.A, Width / 2, 1e-4) && LessEps(r.R, Width / 2, 1e-4);
        if (!keep) list.Delete(i);
    }
    auto heights = [&](int i, double& top, double& bottom) {
        GetMemberHeights(Building, static_cast<Integer>(list.Objects(i)), 0, top, bottom);
    };
    for (int i = 0; i + 1 < list.Count(); ++i)
        for (int j = i + 1; j < list.Count(); ++j) {
            double ti, bi, tj, bj;
            // Read again for each pair, as an exchange may have put another member at i.
            heights(i, ti, bi);
            heights(j, tj, bj);
            if (LessEps(tj, ti, 1e-4)) list.Exchange(i, j);
        }
    High = HighStart;
    bool matched = false;
    // Lowest top first. With HighStart 300 and members 300 to 420, 420 to 500 and 600 to 700, High
    // goes to 420, then 500, and the third ends the walk because its bottom does not touch.
    // Members before the first match are skipped.
    for (int i = 0; i < list.Count(); ++i) {
        double t, b;
        heights(i, t, b);
        if (EqualEps(High, b, 1e-4)) {
            High = t;
            matched = true;
        } else if (matched) {
            break;
        }
    }
    Low = LowStart;
    matched = false;
    // The same walk from the highest top down: LowStart 300 with a member from 180 to 300 gives
    // Low 180.
    for (int i = list.Count() - 1; i >= 0; --i) {
        double t, b;
        heights(i, t, b);
        if (EqualEps(Low, t, 1e-4)) {
            Low = b;
            matched = true;
        } else if (matched) {
            break;
        }
    }
}

// Value 16 is tested first, so a set with both bits, such as 48, reads as 1.
Byte GetEndCodeFromFlags(Cardinal Flags) {
    if (Flags & 16) return 1;
    if (Flags & 32) return 2;
    return 0;
}

// Other bits are kept and at most one of the two stays set: 37 with Mode 1 becomes 53, then 21. A
// Mode other than 1 or 2 clears both, which GetEndCodeFromFlags reads as 0.
void SetEndCodeFlags(Integer Mode, Cardinal& Flags) {
    if (Mode == 1) Flags |= 16;
    else Flags &= ~Cardinal(16);
    if (Mode == 2) Flags |= 32;
    else Flags &= ~Cardinal(32);
}
