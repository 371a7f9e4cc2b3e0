/*
 * Deletes structural members together with the records that refer to them. The single-record
 * functions check the index, remove the references while the record can still be read, then drop
 * the record. The mark-driven ones either call these from the end of the table or pack it with a
 * test that clears references as it goes. Column deletions also mark the floor panels they cut,
 * and opening frames pass their members on by marking them, so both depend on leftover marks being
 * cleared first.
 */
#include "model/edits/member_deletion.h"

#include <cstring>
#include <string>

#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/marked_deletion.h"
#include "model/outlines/load_flows.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/exceptions.h"

namespace {

template <class T, class P>
void Shrink(TRecordTable<T, P>& t) {
    t.SetCapacity(t.Count());
}

// Has to run before the table is read at index. The count may be smaller than the table's but not
// larger, so a count kept from before some deletions is refused.
void CheckIndex(Integer count, Integer index, int32_t tableCount) {
    if (index < 1 || index > count || count > tableCount)
        throw ERangeError("Range check error (record " + std::to_string(index) + ")");
}

// -1 stands for an end without a joint.
void DeleteJoints(BuildingModel& Building, Integer joint1, Integer joint2) {
    if (joint1 != -1) DeleteKanaRec(Building, joint1);
    if (joint2 != -1) DeleteKanaRec(Building, joint2);
}

// From the end, so the indexes still to visit stay valid.
template <class T, class P, class DeleteAt>
bool DeleteMarkedFromEnd(TRecordTable<T, P>& t, DeleteAt deleteAt) {
    // deleteAt gets the current count on each call, since the table gets shorter as the loop runs,
    // and leaves the capacity to the single trim at the end.
    const int32_t before = t.Count();
    for (int32_t i = t.Count(); i >= 1; --i)
        if (t[i].Mark == 1) deleteAt(t.Count(), i);
    if (t.Count() == before) return false;
    Shrink(t);
    return true;
}

// Member slot g of an opening frame (head, foot, post 1, post 2).
void FrameGroupMembers(const TOpeningFrameRec& r, int g, Integer out[2], int& n) {
    const TFrameSlot s = g == 0 ? r.HeadSlot : g == 1 ? r.FootSlot : g == 2 ? r.Post1Slot : r.Post2Slot;
    // Brings the count into the two places a slot has: -1 gives 0 and 5 gives 2. Both IDs are
    // copied regardless, so the caller must read just the first n.
    n = s.Count < 0 ? 0 : s.Count > 2 ? 2 : static_cast<int>(s.Count);
    out[0] = s.First;
    out[1] = s.Second;
}

}  // namespace

void DeleteSillAt(BuildingModel& Building, Integer Count, Integer Index, bool ShrinkTable) {
    auto& t = Building.Sills;
    CheckIndex(Count, Index, t.Count());
    // Comes before the sill itself goes, because the ID is read from the record at Index, and
    // after the deletion that place holds another sill or none.
    DeleteHoldDownsOf(Building, 0, t[Index].ID);
    DeleteSillWithRefs(Building, Count, Index, 0);
    if (ShrinkTable) Shrink(t);
}

void DeleteSleeperAt(BuildingModel& Building, Integer Count, Integer Index, bool ShrinkTable) {
    auto& t = Building.Sleepers;
    CheckIndex(Count, Index, t.Count());
    DeleteSleeperWithRefs(Building, Count, Index, 0);
    if (ShrinkTable) Shrink(t);
}

void DeleteBeamAt(BuildingModel& Building, Integer Count, Integer Index, bool ShrinkTable) {
    auto& t = Building.Beams;
    CheckIndex(Count, Index, t.Count());
    // Beams are named as hosts by the table base plus the ID, where the sill above uses its plain
    // ID.
    DeleteHoldDownsOf(Building, 0, OfsBaseValue(kBaseBeam) + t[Index].ID);
    DeleteBeamWithRefs(Building, Count, Index, 0);
    if (ShrinkTable) Shrink(t);
}

void DeleteColumnWithRefs(BuildingModel& m, Integer Count, Integer Index, bool ShrinkTable, bool FloorFlag,
                          bool References) {
    auto& t = m.Columns;
    CheckIndex(Count, Index, t.Count());
    if (FloorFlag) ClearSelect_Floors(m);
    // Needs the column still in place, as it is found by Index. The panels it cuts are marked here
    // and regenerated later.
    FloorCutoutsPass(m, 1, Index);
    const TColmRec c = t[Index];
    const Integer member = OfsBaseValue(kBaseColumn) + c.ID;
    if (References) {
        MarkHoldDownsOf(m, 1, member);
        DeleteJoints(m, c.JointNo1, c.JointNo2);
        LoadFlowDeleteMember(m.Lists.LoadFlow, member);
        AdjstPosDeleteElem(m.Lists.AdjstPos, member);
        DeleteBoltsOfMember(m, member);
    }
    // Outside the References block: the memo belongs to the column itself and goes in either case.
    m.Lists.BuzaiMemo.DeleteMemo(member);
    t.DeleteAt(Index);
    if (ShrinkTable) Shrink(t);
    // Runs after the column has left the table, so the panels are rebuilt without it.
    if (FloorFlag) DeleteMarked_Floors(m, 0);
}

bool DeleteMarked_Columns(BuildingModel& Building, bool References) {
    ClearSelect_Floors(Building);
    // FloorFlag is false here so that panel marks add up over the whole loop: three columns
    // cutting one panel lead to one regeneration of it. With true, each column would clear the
    // floor marks and regenerate by itself.
    const bool changed = DeleteMarkedFromEnd(Building.Columns, [&Building, References](Integer count, Integer i) {
        DeleteColumnWithRefs(Building, count, i, false, false, References);
    });
    if (changed) DeleteMarked_Floors(Building, 0);
    return changed;
}

bool DeleteMarked_Sills(BuildingModel& Building) {
    return DeleteMarkedFromEnd(Building.Sills,
                               [&Building](Integer count, Integer i) { DeleteSillAt(Building, count, i, false); });
}

bool DeleteMarked_Sleepers(BuildingModel& Building) {
    return DeleteMarkedFromEnd(Building.Sleepers,
                               [&Building](Integer count, Integer i) { DeleteSleeperAt(Building, count, i, false); });
}

bool DeleteMarked_Beams(BuildingModel& Building) {
    return DeleteMarkedFromEnd(Building.Beams,
                               [&Building](Integer count, Integer i) { DeleteBeamAt(Building, count, i, false); });
}

bool DeleteMarked_Joists(BuildingModel& Building) {
    auto& t = Building.Joists;
    // The test does the clearing: for a marked joist it deletes the joints and the joint ends at
    // both ends (0 and 1), then answers false so that Pack drops the record.
    const bool changed = t.Pack([&t, &Building](int32_t i) {
        const TJoistRec& r = t[i];
        if (r.Mark != 1) return true;
        const Integer member = OfsBaseValue(kBaseJoist) + r.ID;
        DeleteJoints(Building, r.JointNo1, r.JointNo2);
        DeleteShikuEndsOfMember(Building, member, 0);
        DeleteShikuEndsOfMember(Building, member, 1);
        return false;
    }) > 0;
    if (changed) Shrink(t);
    return changed;
}

bool DeleteMarked_JoistLedgers(BuildingModel& Building) {
    auto& t = Building.JoistLedgers;
    const bool changed = t.Pack([&t, &Building](int32_t i) {
        const TJoistLedgerRec& r = t[i];
        if (r.Mark != 1) return true;
        DeleteJoints(Building, r.JointNo1, r.JointNo2);
        return false;
    }) > 0;
    if (changed) Shrink(t);
    return changed;
}

bool DeleteMarked_OpeningFrames(BuildingModel& m) {
    // The members are deleted by mark further down, so a mark left from another pick would take an
    // unrelated sill, beam or column along. The marks are cleared even when no frame turns out to
    // be marked.
    ClearSelect_Sills(m);
    ClearSelect_Beams(m);
    ClearSelect_Columns(m);
    auto& t = m.OpeningFrames;
    const bool changed = t.Pack([&t, &m](int32_t i) {
        const TOpeningFrameRec& r = t[i];
        if ((r.Flags & kFlagMarked) == 0) return true;
        for (int g = 0; g < 4; ++g) {
            Integer ids[2] = {0, 0};
            int n = 0;
            FrameGroupMembers(r, g, ids, n);
            // Marking instead of deleting at once lets two frames share a member: it is marked
            // twice and deleted once.
            for (int k = 0; k < n; ++k) MarkFrameMember(m, ids[k]);
        }
        return false;
    }) > 0;
    if (!changed) return false;
    Shrink(t);
    DeleteMarked_Sills(m);
    DeleteMarked_Beams(m);
    // With references, the columns' hold-downs are left marked, so the caller still has to run
    // DeleteMarked_HoldDowns.
    DeleteMarked_Columns(m, true);
    return true;
}
