/*
 * Clears selection marks across the whole model and removes marked records from its tables.
 * Whatever is still marked when a delete runs goes, so stale marks have to be cleared before new
 * picks are set. A delete packs its table by one of two tests, a mark byte equal to 1 or the mark
 * bit of the flags word, and trims the capacity when something went. Hold-downs can also be
 * removed by index or by the member they name, which the sill and beam deletions use.
 */
#include "model/edits/marked_deletion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/strip_plates.h"
#include "platform/exceptions.h"

namespace {

// The caller's test says what goes while Pack is told what stays, hence the negation. A zero
// result means nothing went, and the capacity is then left alone.
template <class T, class P, class Marked>
bool PackTable(TRecordTable<T, P>& t, Marked marked) {
    if (t.Pack([&](int32_t i) { return !marked(t[i]); }) == 0) return false;
    t.SetCapacity(t.Count());
    return true;
}

template <class T, class P>
bool PackByMarkByte(TRecordTable<T, P>& t) {
    // Compared as a value, not tested as a bit: a byte of 3 contains bit 1, yet its record stays.
    return PackTable(t, [](const T& r) { return r.Mark == 1; });
}

template <class T, class P>
bool PackByFlagMark(TRecordTable<T, P>& t) {
    // Other bits do not matter: a flags word of 6 (4 + 2) goes, one of 4 stays.
    return PackTable(t, [](const T& r) { return (r.Flags & kFlagMarked) != 0; });
}

// ofsId has to be in the form the records store: the sill deletion passes the plain ID, the beam
// deletion its table base plus the ID.
bool HoldDownNames(const THoldDownRec& r, Byte mode, Integer ofsId) {
    return mode == 1 ? (r.UpperColumnID == ofsId || r.LowerColumnID == ofsId) : r.HostID == ofsId;
}

template <class L>
void ClearListMarks(L& List) {
    // These lists count from 0, unlike the record tables, which count from 1. The mask drops the
    // one bit and keeps the rest of the word.
    for (int32_t i = 0; i < List.Count(); ++i) List.GetItem(i).Flags &= ~static_cast<Integer>(kFlagMarked);
}

}  // namespace

// A table or list that gains a mark has to be added here, or a pick left on it carries over into
// the next command.
void ClearEverySelectionMark(BuildingModel& m) {
    for (void (*clear)(BuildingModel&) :
         {ClearSelect_Rooms, ClearSelect_GridLines, ClearSelect_Columns, ClearSelect_Beams, ClearSelect_Sills,
          ClearSelect_Sleepers, ClearSelect_StripFoundations, ClearSelect_MatFoundations, ClearSelect_FoundationBlocks,
          ClearSelect_Dampers, ClearSelect_FoundationPosts, ClearSelect_GroundBeams, ClearSelect_Kiso,
          ClearSelect_Joists, ClearSelect_JoistLedgers, ClearAllRoofMarks, ClearRoplLineMarks, ClearSelect_Walls,
          ClearSelect_WallFraming, ClearSelect_Openings, ClearSelect_Planes, ClearSelect_NukiInfo, ClearSelect_Nuki,
          ClearSelect_KerabaRegions, ClearSelect_Floors, ClearSelect_FloorOpenings, ClearSelect_FloorSpacers,
          ClearSelect_Annotations, ClearSelect_HoldDowns, ClearSelect_DummyMembers, ClearSelect_WallGrooves,
          ClearSelect_Canopies, ClearSelect_OpeningFrames, ClearSelect_TempGrid, ClearSelect_DXFData,
          ClearSelect_DanNet, ClearSelect_Gohan, ClearSelect_HojoData, ClearSelect_TsuukiSo, ClearSelect_FlplBeamLoad,
          ClearSelect_KouzouBlockLine, ClearSelect_KouzouBlock, ClearKanaMarks, ClearShikuEndMarks, ClearAnkBoltMarks,
          ClearBoltMarks, ClearHiuchiMarks, ClearMemberEndMarks})
        clear(m);
    ClearListMarks(m.Lists.AdjstPos);
    ClearListMarks(m.Lists.AdjstLine);
    ClearListMarks(m.Lists.AdjstFace);
    ClearListMarks(m.Lists.InclineCeilling);
    // A soffit's pick, and the flag a dropped roof face leaves on its soffits,
    // are one bit: the next 軒裏天井[削除] would take either for its own pick.
    ClearListMarks(m.Lists.Nktn);
    m.CoreLists.Dimensions->ClearMarks();
    for (int i = 0; i < m.Tanzaku.Count(); ++i) m.Tanzaku.GetItem(i).ClearMark();
}

// These packs drop the record alone and follow nothing that refers to it. The helper to use
// depends on where the record type keeps its mark.
bool DeleteMarked_Dampers(BuildingModel& Building) { return PackByMarkByte(Building.Dampers); }
bool DeleteMarked_StripFoundations(BuildingModel& Building) { return PackByMarkByte(Building.NunoKiso); }
bool DeleteMarked_MatFoundations(BuildingModel& Building) { return PackByMarkByte(Building.BetaKiso); }
bool DeleteMarked_FoundationBlocks(BuildingModel& Building) { return PackByMarkByte(Building.KisoBlocks); }
bool DeleteMarked_FoundationPosts(BuildingModel& Building) { return PackByMarkByte(Building.KisoTuka); }
bool DeleteMarked_GroundBeams(BuildingModel& Building) { return PackByMarkByte(Building.GroundBeams); }
bool DeleteMarked_FloorSpacers(BuildingModel& Building) { return PackByFlagMark(Building.FloorSpacers); }
bool DeleteMarked_Planes(BuildingModel& Building) { return PackByFlagMark(Building.Perimeters); }
bool DeleteMarked_Annotations(BuildingModel& Building) { return PackByMarkByte(Building.Annotations); }
bool DeleteMarked_KerabaRegions(BuildingModel& Building) { return PackByFlagMark(Building.KerabaAreas); }
bool DeleteMarked_DummyMembers(BuildingModel& Building) { return PackByFlagMark(Building.DummyMembers); }
bool DeleteMarked_WallGrooves(BuildingModel& Building) { return PackByFlagMark(Building.WallGrooves); }
bool DeleteMarked_Canopies(BuildingModel& Building) { return PackByFlagMark(Building.Canopies); }
bool DeleteMarked_TempGrid(BuildingModel& Building) { return PackByFlagMark(Building.TempGrids); }
bool DeleteMarked_Nuki(BuildingModel& Building) { return PackByFlagMark(Building.Nuki); }

bool DeleteMarked_NukiInfo(BuildingModel& m) {
    // Only the through-braces of the dropped records go: a mark a brace
    // kept from some earlier work (one stored in the file) is dropped first.
    ClearSelect_Nuki(m);
    // The test has a side effect: it marks the braces of a record on its way out, while the ID can
    // still be read. The braces lie in another table, so marking them does not disturb this pack.
    const bool changed = PackTable(m.NukiInfo, [&m](const TNukiInfoRec& r) {
        if ((r.Flags & kFlagMarked) == 0) return false;
        MarkNukiOfInfo(m, +r.ID);
        return true;
    });
    // Runs after the pack, when the brace marks are complete. Its result is ignored, since a
    // dropped record without braces is a change too.
    if (changed) DeleteMarked_Nuki(m);
    return changed;
}

void DeleteHoldDownAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink) {
    auto& t = Building.HoldDowns;
    // A Count below the table's own limits the index: with 10 records and a Count of 8, index 9 is
    // refused. A Count above the table's is refused as well.
    if (Index < 1 || Index > Count || Count > t.Count())
        throw ERangeError("Range check error (record " + std::to_string(Index) + ")");
    t.DeleteAt(Index);
    if (Shrink) t.SetCapacity(t.Count());
}

bool DeleteHoldDownsOf(BuildingModel& Building, Byte Mode, Integer OfsID) {
    auto& t = Building.HoldDowns;
    const int32_t before = t.Count();
    // Goes from the end because a removal moves the later records down: with 5 records, removing 4
    // puts the old 5 at 4, already checked, and 3 comes next.
    for (int32_t i = t.Count(); i >= 1; --i)
        if (HoldDownNames(t[i], Mode, OfsID)) DeleteHoldDownAt(Building, t.Count(), i, false);
    if (t.Count() == before) return false;
    t.SetCapacity(t.Count());
    return true;
}
