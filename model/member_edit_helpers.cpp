/*
 * Small edits and lookups on the members of the shared building model: clearing marks and flag
 * bits, deleting linear members, building a column record from a strut, swapping splice codes and
 * measuring a vertical stack of members. The functions that scan by kind collect elements into a
 * string list whose Objects slots carry member ids, then query each id for its name, kind, info or
 * heights. The delete functions work on element addresses instead, so an id has to be resolved
 * first.
 */
#include "model/member_edit_helpers.h"

#include <string>

#include "model/building_model.h"
#include "model/edit_geometry.h"
#include "model/edit_services.h"
#include "model/element_address.h"
#include "model/element_lists.h"
#include "model/joint_store.h"
#include "model/marked_deletes.h"
#include "model/member_access.h"
#include "model/member_info.h"

namespace {

// Record tables are indexed from 1 to Count() inclusive, so a zero-based loop would miss the last
// record.
template <class T, class P>
void ClearMarks(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

bool IsMaleSplice(Byte c) { return c == 5 || c == 7 || c == 29 || c == 34 || c == 36 || c == 38 || c == 57; }

}  // namespace

// Kinds that share a table are cleared together: asking for kind 17 resets every record in Rosu,
// whatever its own kind. A kind without a case changes nothing.
void ClearMarksOfKind(Byte Kind) {
    BuildingModel& m = Model();
    switch (Kind) {
        case 1: ClearSelect_Columns(); break;
        case 2: ClearSelect_Beams(); break;
        case 15: ClearMarks(m.Tuka); break;
        case 17: case 18: case 19: case 20: case 21: ClearMarks(m.Rosu); break;
        case 33: ClearMarks(m.Taru); break;
        case 34: case 35: ClearMarks(m.RoofBoards); break;
        case 88: ClearSelect_Sills(); break;
        case 89: ClearSelect_Sleepers(); break;
        case 96: ClearSelect_Joists(); break;
        case 97: ClearSelect_JoistLedgers(); break;
        default: break;
    }
}

// A joint number that is not found gives index 0 and is ignored. Otherwise the record is copied,
// its code zeroed and the whole record written back, which leaves its other fields as they were.
void ClearJointCode(Integer JointNo) {
    Integer k = FindKanaRec(JointNo);
    if (k == 0) return;
    TKanaRec r = Model().Kana[k];
    r.Code = 0;
    Model().Kana[k] = r;
}

void ColumnRecordFromStrut(TTukaRec s, TColmRec& c) {
    c.ID = s.ID;
    c.Mark = s.Mark;
    c.Attr5 = s.Reserved5;
    c.Flags = s.Flags;
    c.Name = s.Name;
    c.MatCode1 = s.MaterialCode;
    c.MatCode2 = s.WidthCode;
    c.MatCode3 = s.DepthCode;
    // Type 0 makes GetMemberKind report kind 1 for the new record; type 12 would make it 153.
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

bool HasNamedMembers() {
    TStringList list;
    ListElementsOfKinds(TElementKindSet{1, 2, 12, 15, 17, 18, 19, 20, 21, 33, 35, 37, 88, 89, 98}, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        std::string name;
        GetMemberName(static_cast<Integer>(list.Objects(i)), name);
        if (!name.empty()) return true;
    }
    return false;
}

// The address range selects the table and the remainder is the index in it: 2000005 deletes beam
// 5. An address outside the four ranges, 0 included, deletes nothing.
void DeleteLinearMemberOfIndex(Integer Index) {
    BuildingModel& m = Model();
    if (Index >= 1 && Index <= 1000000) DeleteSillWithRefs(m.Sills.Count(), Index, 1);
    else if (Index >= 1000001 && Index <= 2000000) DeleteSleeperWithRefs(m.Sleepers.Count(), Index - 1000000, 1);
    else if (Index >= 2000001 && Index <= 3000000) DeleteBeamWithRefs(m.Beams.Count(), Index - 2000000, 1);
    else if (Index >= 3000001 && Index <= 4000000) ModelRoofEngine().DeleteRosuAt(m.Rosu.Count(), Index - 3000000, 1);
}

void DeleteLinearMember(Integer Member) { DeleteLinearMemberOfIndex(ResolveMemberId(Member)); }

// Codes come in neighbouring pairs, the male one lower: 5 becomes 6 with SubKind 5, and 6 becomes
// 5 with SubKind 4. SubKind follows the resulting code, so an unpaired code such as 9 stays 9 and
// still sets SubKind to 5.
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

void ClearFlagBitOfKinds(const TElementKindSet& Kinds, Byte Bit) {
    TStringList list;
    ListElementsOfKinds(Kinds, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        Integer id = static_cast<Integer>(list.Objects(i));
        // The kind is checked again per member, so a listed element whose own kind is outside the
        // set keeps its bit.
        if (Kinds.Contains(GetMemberKind(id))) ClearMemberFlagBit(id, Bit);
    }
}

// Finds how far members stacked at a plan point extend up from HighStart and down from LowStart.
// If no member touches a start height, that height is returned unchanged.
void StackedMemberRange(const TPoint2D& Point, double& Low, double& High, double Width, double LowStart,
                        double HighStart) {
    TStringList list;
    ListElementsOfKinds(TElementKindSet{2, 17, 18, 88, 89}, &list, 0);
    // Runs backwards because Delete shifts the later entries down.
    for (int i = list.Count() - 1; i >= 0; --i) {
        TBuzaiInfoRec m;
        GetMemberInfo(static_cast<Integer>(list.Objects(i)), m);
        TEditRelPos r;
        // A member of no length has no plan rectangle to hold the point.
        bool keep = EditRelPos(Point, m.P1, m.P2, r) && LessEps(std::fabs(r.D), m.W / 2 + Width / 2, 1e-4) &&
                    LessEps(r.A, Width / 2, 1e-4) && LessEps(r.R, Width / 2, 1e-4);
        if (!keep) list.Delete(i);
    }
    auto heights = [&](int i, double& top, double& bottom) {
        GetMemberHeights(static_cast<Integer>(list.Objects(i)), 0, top, bottom);
    };
    // Orders the members by top height, lowest first; both walks below depend on this order.
    for (int i = 0; i + 1 < list.Count(); ++i)
        for (int j = i + 1; j < list.Count(); ++j) {
            double ti, bi, tj, bj;
            heights(i, ti, bi);
            heights(j, tj, bj);
            if (LessEps(tj, ti, 1e-4)) list.Exchange(i, j);
        }
    High = HighStart;
    bool matched = false;
    // Climbs while a member's bottom meets the height reached. From 3000, members at 3000-3120 and
    // 3120-3240 give 3240. Members before the first contact are skipped; after it, the first gap
    // ends the walk.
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

// Bit 16 wins when both bits are set, so flags of 48 give 1.
Byte GetEndCodeFromFlags(Cardinal Flags) {
    if (Flags & 16) return 1;
    if (Flags & 32) return 2;
    return 0;
}

// Keeps at most one of the two bits and leaves the others alone. A mode other than 1 or 2 clears
// both, which GetEndCodeFromFlags reads back as 0.
void SetEndCodeFlags(Integer Mode, Cardinal& Flags) {
    if (Mode == 1) Flags |= 16;
    else Flags &= ~Cardinal(16);
    if (Mode == 2) Flags |= 32;
    else Flags &= ~Cardinal(32);
}
