/*
 * Gathers the members meeting a host into junction items with four slots, one per direction. A new
 * member joins an existing item if its slot there is free and its position or height range agrees;
 * otherwise it opens a new item. OrderJunctionSlots compares the finished items, so it belongs
 * after the last addition. The remaining functions derive size classes, kinds and offsets from the
 * hardware masters, with a fallback result when a master or row is absent.
 */
#include "joints/hardware/junction_list.h"

#include <cmath>

#include "core/masters/master_catalogue.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/member_edit_helpers.h"
#include "platform/exceptions.h"
#include "core/masters/master_columns.h"

namespace {
constexpr double kEps = 1e-4;

bool Overlap(double a0, double a1, double b0, double b1) { return a0 <= b1 && b0 <= a1; }

// Overwrites the slot's fields but merges its kind bits. Marked belongs to the whole item: one
// marked member sets it, and a later unmarked one does not clear it.
void FillSlot(const BuildingModel& Building, TJunctionItem& it, int Slot, Integer Member, Integer End, double Level,
              uint8_t Locked, const TJunctionKinds& Kinds, uint8_t Mark, const TSideCode& Side, int Scheme) {
    const size_t k = static_cast<size_t>(Slot);
    it.MemberId[k] = Member;
    it.MemberEnd[k] = End;
    it.Level[k] = Level;
    if (Mark == 1 && it.Marked == 0) it.Marked = 1;
    it.Kinds[k] |= Kinds.Bits();
    it.EndLocked[k] = Locked;
    it.EndCode[k] = 0;
    // Only scheme 9 pays for the member lookup; under other schemes the end code stays 0.
    if (Scheme == 9) {
        TBuzaiInfoRec m;
        GetMemberInfo(Building, Member, m);
        it.EndCode[k] = GetEndCodeFromFlags(End == 0 ? m.EndFlagsS : m.EndFlagsE);
    }
    it.SideCode[k] = Side;
}

// Must run before the slot is cast to size_t, where a negative number would become a huge array
// index.
void CheckSlot(int Slot) {
    if (Slot < 0 || Slot > 3) throw ERangeError("接合箇所の向きが範囲外です。");
}
}  // namespace

// Numbers run from 1 to Count, so both 0 and Count + 1 raise the error.
TJunctionItem& TJunctionList::Item(int I) {
    if (I < 1 || I > Count()) throw ERangeError("接合箇所の番号が範囲外です。");
    return fItems[static_cast<size_t>(I - 1)];
}
const TJunctionItem& TJunctionList::Item(int I) const { return const_cast<TJunctionList*>(this)->Item(I); }
TJunctionItem& TJunctionList::AddItem() { return fItems.emplace_back(); }

void AddJunctionPoint(const BuildingModel& Building, int Scheme, Integer Member, int Slot, double Level,
                      double Position, uint8_t Locked, const TJunctionKinds& Kinds, uint8_t Mark, Integer MemberEnd,
                      const TSideCode& Side, TJunctionList& List) {
    CheckSlot(Slot);
    const size_t k = static_cast<size_t>(Slot);
    for (int i = 1; i <= List.Count(); ++i) {
        TJunctionItem& it = List.Item(i);
        // With slot 0 taken at 1000, a member for slot 1 at 1005 joins that item, while another
        // for slot 0 at 1005 opens a new one. The item keeps the position of its first member.
        if (std::fabs(it.Pos - Position) < 10 && it.MemberId[k] == 0) {
            FillSlot(Building, it, Slot, Member, MemberEnd, Level, Locked, Kinds, Mark, Side, Scheme);
            return;
        }
    }
    TJunctionItem& it = List.AddItem();
    it.Pos = Position;
    FillSlot(Building, it, Slot, Member, MemberEnd, Level, Locked, Kinds, Mark, Side, Scheme);
}

void AddJunctionRange(const BuildingModel& Building, int Scheme, Integer Member, int Slot, double From, double To,
                      uint8_t Locked, const TJunctionKinds& Kinds, uint8_t Mark, Integer MemberEnd,
                      const TSideCode& Side, TJunctionList& List) {
    CheckSlot(Slot);
    const size_t k = static_cast<size_t>(Slot);
    for (int i = 1; i <= List.Count(); ++i) {
        TJunctionItem& it = List.Item(i);
        // The item grows to cover both ranges: 0 to 120 joined by 100 to 250 becomes 0 to 250.
        // Level is stored as 0 because the heights are held in the range.
        if (it.MemberId[k] == 0 && Overlap(it.RangeFrom, it.Pos, From, To)) {
            it.Pos = std::max(it.Pos, To);
            it.RangeFrom = std::min(it.RangeFrom, From);
            FillSlot(Building, it, Slot, Member, MemberEnd, 0, Locked, Kinds, Mark, Side, Scheme);
            return;
        }
    }
    TJunctionItem& it = List.AddItem();
    it.Pos = To;
    it.RangeFrom = From;
    FillSlot(Building, it, Slot, Member, MemberEnd, 0, Locked, Kinds, Mark, Side, Scheme);
}

// Among items at the same position, moves the higher member of a slot into the earlier item:
// levels -120 and 0 change places. Each slot is ordered by itself, and a slot empty in either item
// stays as it is.
void OrderJunctionSlots(TJunctionList& List) {
    for (int i = 1; i < List.Count(); ++i)
        for (int j = i + 1; j <= List.Count(); ++j) {
            TJunctionItem& a = List.Item(i);
            TJunctionItem& b = List.Item(j);
            if (std::fabs(a.Pos - b.Pos) > kEps) continue;
            for (size_t k = 0; k <= 1; ++k) {
                if (a.MemberId[k] == 0 || b.MemberId[k] == 0) continue;
                if (!(a.Level[k] < b.Level[k] - kEps)) continue;
                // Every per-slot field must move together, or a member would end up with another's
                // end, lock or codes. Pos and Marked stay with their items.
                std::swap(a.MemberId[k], b.MemberId[k]);
                std::swap(a.MemberEnd[k], b.MemberEnd[k]);
                std::swap(a.Level[k], b.Level[k]);
                std::swap(a.Kinds[k], b.Kinds[k]);
                std::swap(a.SideCode[k], b.SideCode[k]);
                std::swap(a.EndLocked[k], b.EndLocked[k]);
                std::swap(a.EndCode[k], b.EndCode[k]);
            }
        }
}

Integer LookupMetalSizeCode(Integer X) {
    if (X < kEps) return 0;
    const TList_MastGeneral* master = gMastMetalSize.get();
    if (!master) return 0;
    for (int i = 0; i < master->Count(); ++i) {
        const TMastGeneral* r = master->Get(i);
        if (!r) continue;
        using MS = TMetalSizeColumns;
        // The lower bound is included and the upper one is not, so with rows 105 to 120 and 120 to
        // 150 a value of 120 falls in the second. Rows without a positive class are passed over.
        if (r->GetInt(MS::DepthFrom) <= X && X < r->GetInt(MS::DepthTo) && r->GetInt(MS::Class) > 0)
            return r->GetInt(MS::Class);
    }
    return 0;
}

// Returns the index of the first limit that is not exceeded, with X in hundredths of the table's
// unit: 11000 passes 105 and stops at 120, giving 3. Anything above 48000 returns 0, the same as a
// depth of zero.
Byte GetDepthClass(double X) {
    static constexpr int kLimits[16] = {0, 90, 105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450, 480};
    for (int code = 0; code < 16; ++code)
        if (X <= kLimits[code] * 100.0 + kEps) return static_cast<Byte>(code);
    return 0;
}

bool HasSchemeKindMetals(int Scheme) {
    if (Scheme != 4 && Scheme != 5) return false;
    const TList_MetalData* master = gMastBeamMetal.get();
    if (!master) return false;
    for (int i = 0; i < master->Count(); ++i) {
        const TMetalData* m = master->Get(i);
        // A null row counts as kind 0, which lies outside the range tested.
        const Integer kind = m ? m->GetKind(TBeamHardwareColumns::Kind) : 0;
        if (kind >= 101 && kind <= 118) return true;
    }
    return false;
}

void GetEndMetalOffsets(const BuildingModel& Building, bool UseOwnHardware, Integer JointNo, Integer SizeClass,
                        double& Offset, double& Height, double InitialHeight, double Depth) {
    // Set before the first test, so a missing record, another joint code or an absent master row
    // leaves usable values.
    Height = InitialHeight;
    Offset = Depth;
    if (FindKanaRec(Building, JointNo) == 0) return;
    TKanaRec k{};
    CopyKanaRec(Building, JointNo, k);
    if (k.Code != 1) return;
    const TList_MetalData* master = gMastBeamMetal.get();
    if (UseOwnHardware) {
        // The record's own drop applies even if its item is not found; only Offset then stays 0.
        Height -= k.Real161;
        Offset = 0;
        if (master) {
            const int at = master->IndexOfCode(k.Values.get(0));
            if (at >= 0) Offset = master->Get(at)->GetInt(TBeamHardwareColumns::Length);
        }
        return;
    }
    if (!master) return;
    // Size class 3 looks for kind 31. A negative code means no such item and skips the second
    // lookup.
    const Integer code = master->CodeOfKind(TBeamHardwareColumns::Kind, SizeClass * 10 + 1);
    const int at = code < 0 ? -1 : master->IndexOfCode(code);
    if (at < 0) return;
    const TMetalData* m = master->Get(at);
    Offset = m->GetInt(TBeamHardwareColumns::Length);
    // Lines the item's lower end up with the member's underside: with height 3000, depth 300 and
    // length 200, Height becomes 2900, and 200 below that is 2700.
    if (m->GetInt(TBeamHardwareColumns::FromUnderside) == 1) Height -= Depth - Offset;
    else Height -= m->GetInt(TBeamHardwareColumns::ReferenceDepth);
}

Integer GetKanaMetalKind(const TKanaRec& Rec) {
    const TList_MetalData* master = gMastBeamMetal.get();
    if (!master) return 0;
    const int at = master->IndexOfCode(Rec.Values.get(0));
    return at >= 0 ? master->Get(at)->GetKind(TBeamHardwareColumns::Kind) : 0;
}

// A full list refuses the entry and keeps what it holds; the result tells the caller.
bool TRoofCrossings::Add(Byte Kind, const TPoint2D& Point, double Distance) {
    if (fCount >= kCapacity) return false;
    fItems[static_cast<size_t>(fCount)] = TRoofCrossing{Distance, Kind, Point};
    ++fCount;
    return true;
}

