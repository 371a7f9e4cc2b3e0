/*
 * Clears selection marks and deletes records, either the marked ones in a table or a single line
 * member together with what refers to it. The single deletes check the index, copy the record,
 * remove the references by member number and only then drop the record. Later records move down
 * after a delete, so callers should not keep table indexes across it.
 */
#include "model/edits/marked_deletes.h"

#include <string>

#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/outlines/load_flows.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/exceptions.h"

namespace {

template <class T>
void ClearMarkByte(TRecordTable<T>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// For tables whose mark is one bit of Flags; the other bits must survive.
template <class T, class P>
void ClearFlagMark(TRecordTable<T, P>& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~Cardinal(kFlagMarked);
}

// Removes what refers to a line member before its record goes.
void DeleteMemberRefs(BuildingModel& m, Integer member, Integer joint1, Integer joint2) {
    DeleteBoltsOfMember(m, member);
    // A joint number of -1 means that this end has no joint record.
    if (joint1 != -1) DeleteKanaRec(m, joint1);
    if (joint2 != -1) DeleteKanaRec(m, joint2);
    DeleteShikuEndsOfMember(m, member, 0);
    DeleteShikuEndsOfMember(m, member, 1);
    // Runs from the end because a delete shifts the later plates down; counting up would skip the
    // plate after each deleted one.
    for (int i = m.Tanzaku.Count() - 1; i >= 0; --i) {
        const TTanzaku& t = m.Tanzaku.GetItem(i);
        if (t.Member1 == member || t.Member2 == member) m.Tanzaku.Delete(i);
    }
    m.Lists.InpLowerH.DeleteOf(member);
    AdjstPosDeleteElem(m.Lists.AdjstPos, member);
    AdjstLineDeleteElem(m.Lists.AdjstLine, member);
    LoadFlowDeleteMember(m.Lists.LoadFlow, member);
    m.Lists.BuzaiMemo.DeleteMemo(member);
}

// Throws before anything has been changed. The index is 1-based and must fit both the caller's
// count and the table.
void CheckIndex(Integer count, Integer index, int32_t tableCount) {
    if (index < 1 || index > count || index > tableCount)
        throw ERangeError("Range check error (record " + std::to_string(index) + ")");
}

void DeleteSillLike(BuildingModel& Building, TRecordTable<TSillRec>& t, Integer base, Integer count, Integer index,
                    bool sill) {
    CheckIndex(count, index, t.Count());
    TSillRec r = t[index];
    // References use the member number, which is base plus ID and not the table index: base 1000
    // and ID 7 give 1007, wherever the record stands.
    Integer member = base + r.ID;
    DeleteMemberRefs(Building, member, r.JointNo1, r.JointNo2);
    if (sill) DeleteAnkBoltsOfOwner(Building, member);
    t.DeleteAt(index);
}

}  // namespace

void ClearSelect_Columns(BuildingModel& Building) { ClearMarkByte(Building.Columns); }
void ClearSelect_Beams(BuildingModel& Building) { ClearMarkByte(Building.Beams); }
void ClearSelect_Sills(BuildingModel& Building) { ClearMarkByte(Building.Sills); }
void ClearSelect_Sleepers(BuildingModel& Building) { ClearMarkByte(Building.Sleepers); }
void ClearSelect_Joists(BuildingModel& Building) { ClearMarkByte(Building.Joists); }
void ClearSelect_JoistLedgers(BuildingModel& Building) { ClearMarkByte(Building.JoistLedgers); }
void ClearSelect_HoldDowns(BuildingModel& Building) { ClearFlagMark(Building.HoldDowns); }
void ClearSelect_Openings(BuildingModel& Building) { ClearFlagMark(Building.Openings); }
void ClearSelect_WallFraming(BuildingModel& Building) { ClearFlagMark(Building.Hagara); }

bool DeleteMarked_HoldDowns(BuildingModel& Building) {
    auto& t = Building.HoldDowns;
    int32_t before = t.Count();
    // Counting down keeps the indexes still to be visited valid while records are removed.
    for (int32_t i = t.Count(); i >= 1; --i)
        if ((t[i].Flags & kFlagMarked) != 0) t.DeleteAt(i);
    if (t.Count() == before) return false;
    t.SetCapacity(t.Count());
    return true;
}

// DeleteMarked_Beams, DeleteMarked_Sills and DeleteMarked_Sleepers remove
// the references too: member_deletion.cpp.

bool DeleteMarked_WallFraming(BuildingModel& Building) {
    auto& t = Building.Hagara;
    // The predicate is true for records to keep, and a result of 0 means nothing was removed.
    if (t.Pack([&t](int32_t i) { return (t[i].Flags & kFlagMarked) == 0; }) == 0) return false;
    t.SetCapacity(t.Count());
    return true;
}

void DeleteSillWithRefs(BuildingModel& Building, Integer count, Integer index, Byte) {
    // Sills have base 0, so their ID is already the member number. They alone also take their
    // anchor bolts with them.
    DeleteSillLike(Building, Building.Sills, 0, count, index, true);
}

void DeleteSleeperWithRefs(BuildingModel& Building, Integer count, Integer index, Byte) {
    DeleteSillLike(Building, Building.Sleepers, OfsBaseValue(kBaseSleeper), count, index, false);
}

void DeleteBeamWithRefs(BuildingModel& Building, Integer count, Integer index, Byte) {
    auto& t = Building.Beams;
    CheckIndex(count, index, t.Count());
    // A copy, because the ID and joint numbers are needed while the references are being removed.
    TBeamRec r = t[index];
    DeleteMemberRefs(Building, OfsBaseValue(kBaseBeam) + r.ID, r.JointNo1, r.JointNo2);
    t.DeleteAt(index);
}
