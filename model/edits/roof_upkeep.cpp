/*
 * Keeps the roof tables consistent when records are marked, removed or reloaded. A purge drops the
 * records whose Mark is 1, closes the gaps in order and shrinks the table, while outlines,
 * hardware, list entries and kind counters that belong to them are brought into line. Plain tables
 * share one forward pass; framing members and struts are deleted one by one from the end, since
 * each has entries elsewhere to remove. Tables are 1-based and the object lists 0-based. Soffit
 * boards and incline ceilings use a flag bit in place of Mark and are purged separately.
 */
#include "model/edits/roof_upkeep.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/settings/roof_settings.h"
#include "model/access/joint_store.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/outlines/load_flows.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_table_set.h"
#include "platform/exceptions.h"

namespace {

constexpr Cardinal kFlagForceSlopedEnd = 4096;
constexpr Cardinal kFlagForceVerticalEnd = 8192;
// Removal bit in the flags of soffit boards and incline ceilings, unrelated to the Mark field of
// the tables.
constexpr Integer kFlagRemove = 2;

// Resets the mark whatever its value, so marks other than 1 are lost as well.
template <class Table>
void ClearMarks(Table& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}

// Counters of a contiguous run of kinds First .. First + N - 1.
template <size_t N>
struct TKindTally {
    Byte First;
    std::array<Integer, N> Counts{};
    // Kinds outside the run are ignored. With First 17 and N 15 the run is 17 to 31: kind 20
    // raises slot 3, kind 32 raises nothing. The lower bound is tested first because the
    // subtraction is unsigned.
    void Add(Byte kind) {
        const size_t k = kind;
        if (k >= First && k < First + N) ++Counts[k - First];
    }
};

// The common purge: records whose mark is exactly 1 go, the rest keep their
// order; OnDrop and OnKeep see each record once. MoveParallel carries a
// per-record parallel entry along (the face table's shown flags).
template <bool MoveParallel, class Table, class OnDrop, class OnKeep>
bool PurgeTable(Table& t, OnDrop onDrop, OnKeep onKeep) {
    const int32_t old = t.Count();
    int32_t kept = 0;
    // With marks 0, 1, 0, 1, 0, record 3 moves to slot 2 and record 5 to slot 3, leaving a count
    // of 3. Writing never overtakes reading, as kept is at most i.
    for (int32_t i = 1; i <= old; ++i) {
        const auto rec = t[i];
        if (rec.Mark == 1) {
            onDrop(rec);
            continue;
        }
        onKeep(rec);
        ++kept;
        if (kept != i) {
            t[kept] = rec;
            if constexpr (MoveParallel) t.Par(kept) = t.Par(i);
        }
    }
    // Nothing was dropped, or the table is empty: count and capacity stay as they are, though
    // OnKeep has run for each record.
    if (kept == old) return false;
    t.SetCount(kept);
    t.SetCapacity(kept);
    return true;
}

template <class Table>
bool PurgePlain(Table& t) {
    return PurgeTable<false>(t, [](const auto&) {}, [](const auto&) {});
}

// The outline records of the members marked 1 go, the others move down in
// order; an outline whose member is not in the table stays. The slots left
// behind are zeroed so that no outline shows up twice.
template <class Table>
void CompactOutlinesOfMarked(Table& t) {
    // Has to run before the records are purged, since it reads the marks from the members.
    // Outlines are matched by OwnerID, not by position, so the two arrays may be in different
    // orders.
    const int32_t n = t.Count();
    int32_t kept = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const TRosuExtRec ext = t.Par(k);
        bool dropped = false;
        for (int32_t i = 1; i <= n && !dropped; ++i) {
            const auto rec = t[i];
            dropped = rec.ID == ext.OwnerID && rec.Mark == 1;
        }
        if (dropped) continue;
        ++kept;
        if (kept != k) t.Par(kept) = ext;
    }
    for (int32_t k = kept + 1; k <= n; ++k) t.Par(k) = TRosuExtRec{};
}

// Records From + 1 .. Last move down by one; slot Last is zeroed.
template <class Table>
void ShiftRecordsDown(Table& t, int32_t from, int32_t last) {
    using TRec = std::remove_cvref_t<decltype(t[1])>;
    // When from equals last the loop does nothing and the slot is just zeroed. The table's count
    // is left to the caller.
    for (int32_t i = from; i < last; ++i) t[i] = t[i + 1];
    t[last] = TRec{};
}

// The same shift for the parallel outline entries. It is separate because a member's outline may
// sit at another position than the member.
template <class Table>
void ShiftOutlinesDown(Table& t, int32_t from, int32_t last) {
    for (int32_t i = from; i < last; ++i) t.Par(i) = t.Par(i + 1);
    t.Par(last) = TRosuExtRec{};
}

// Count may be smaller than the table during a batch delete, but not larger. A Count of 0 always
// throws, as no index fits.
void CheckDeleteIndex(Integer count, Integer index, int32_t tableCount) {
    if (count > tableCount || index < 1 || index > count) throw ERangeError("Range check error");
}

// Puts the outlines in the order of the members. Members 7, 9, 12 with outlines of 12, 7, 5 end up
// with the outline of 7, an empty one owned by 9, and the outline of 12; the outline of 5 is
// dropped.
template <class Table>
void SyncOutlines(Table& t) {
    const int32_t n = t.Count();
    // The result is built aside, because writing in place could overwrite an outline that a later
    // member still needs.
    std::vector<TRosuExtRec> now(static_cast<size_t>(n));
    // Each outline is handed out once, so two members with the same ID do not share one.
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int32_t i = 1; i <= n; ++i) {
        const Integer id = t[i].ID;
        TRosuExtRec ext{};
        ext.OwnerID = id;
        for (int32_t k = 1; k <= n; ++k)
            if (!used[size_t(k - 1)] && t.Par(k).OwnerID == id) {
                ext = t.Par(k);
                used[size_t(k - 1)] = true;
                break;
            }
        now[size_t(i - 1)] = ext;
    }
    for (int32_t i = 1; i <= n; ++i) t.Par(i) = now[size_t(i - 1)];
}

// Replaces the counters outright instead of adjusting them, so earlier errors in them do not carry
// over. The number of slots follows from the size of the array passed in.
template <class Table, size_t N>
void Recount(const Table& t, Byte first, std::array<Integer, N>& out) {
    TKindTally<N> tally{first};
    for (int32_t i = 1; i <= t.Count(); ++i) tally.Add(t[i].Kind);
    out = tally.Counts;
}

// Serves tables that keep a single counter in a plain integer, by counting into an array of one.
template <class Table>
void RecountOne(const Table& t, Byte kind, Integer& out) {
    std::array<Integer, 1> c{};
    Recount(t, kind, c);
    out = c[0];
}

}  // namespace

Byte GetKetaSideMode(const BuildingModel& building, Byte Default, Integer KetaIndex) {
    if (KetaIndex == 0) return Default;
    const Cardinal flags = building.Keta[KetaIndex].Flags;
    // The sloped bit is tested first and wins when both are set: flags of 12288 give 0. The index
    // is used as it comes, so it must be 0 or a valid position.
    if ((flags & kFlagForceSlopedEnd) != 0) return 0;
    if ((flags & kFlagForceVerticalEnd) != 0) return 1;
    return Default;
}

// Translates a kind to a position from 1 to 11 in the clearance setting; two kinds share position
// 11. A kind outside the list returns 1 without reading the setting.
Byte RoofMemberCategory(Byte Kind) {
    int pos;
    switch (Kind) {
        case kKindTuka: pos = 1; break;
        case kKindMunagi: pos = 2; break;
        case kKindMoya: pos = 3; break;
        case kKindSumigi: pos = 4; break;
        case kKindTanigi: pos = 5; break;
        case kKindNoboriBari: pos = 6; break;
        case kKindKorobidome: pos = 7; break;
        case kKindTaruTsunagi: pos = 8; break;
        case kKindTaru: pos = 9; break;
        case kKindHanakakushi: pos = 10; break;
        case kKindNojiGohan:
        case kKindNojiArea: pos = 11; break;
        default: return 1;
    }
    return gRoofClearance.GetFlag(pos);
}

void ClearKetaMarks(BuildingModel& Building) { ClearMarks(Building.Keta); }
void ClearRoofBodyMarks(BuildingModel& Building) { ClearMarks(Building.RoofBodies); }
void ClearRoofFaceMarks(BuildingModel& building) { ClearMarks(building.RoofFaces); }
void ClearRoofLineMarks(BuildingModel& Building) { ClearMarks(Building.RoofLines); }
void ClearRoofOpeningMarks(BuildingModel& Building) { ClearMarks(Building.RoofOpenings); }
void ClearTukaMarks(BuildingModel& Building) { ClearMarks(Building.Tuka); }
void ClearRosuMarks(BuildingModel& Building) { ClearMarks(Building.Rosu); }
void ClearTaruMarks(BuildingModel& Building) { ClearMarks(Building.Taru); }
void ClearRoofBoardMarks(BuildingModel& Building) { ClearMarks(Building.RoofBoards); }
void ClearRoofWallMarks(BuildingModel& Building) { ClearMarks(Building.RoofWalls); }
void ClearRoplMarks(BuildingModel& Building) { ClearMarks(Building.Ropl); }
void ClearRoofRegionMarks(BuildingModel& Building) { ClearMarks(Building.RoofRegions); }
void ClearPanelFrameMarks(BuildingModel& Building) { ClearMarks(Building.PanelFrames); }
void ClearUrethanePortMarks(BuildingModel& Building) { ClearMarks(Building.UrethanePorts); }
void ClearScrewNailHoleMarks(BuildingModel& Building) { ClearMarks(Building.ScrewNailHoles); }
void ClearLiftingFixtureMarks(BuildingModel& Building) { ClearMarks(Building.LiftingFixtures); }

// Clears the whole flags word, not a single bit, unlike the soffit boards below.
void ClearRoplLineMarks(BuildingModel& Building) {
    auto& t = Building.RoofRec40;
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = 0;
}

void ClearSoffitFlags(BuildingModel& Building) {
    auto& l = Building.Lists.Nktn;
    for (int32_t i = 0; i < l.Count(); ++i) l.GetItem(i).Flags &= ~kFlagRemove;
}

// Covers the tables that use Mark. The flags of the panel edit lines and the removal bits of the
// soffit boards are not touched.
void ClearAllRoofMarks(BuildingModel& Building) {
    ClearKetaMarks(Building);
    ClearRoofBodyMarks(Building);
    ClearRoofFaceMarks(Building);
    ClearRoofLineMarks(Building);
    ClearRoofOpeningMarks(Building);
    ClearTukaMarks(Building);
    ClearRosuMarks(Building);
    ClearTaruMarks(Building);
    ClearRoofBoardMarks(Building);
    ClearRoofWallMarks(Building);
    ClearRoplMarks(Building);
    ClearRoofRegionMarks(Building);
    ClearPanelFrameMarks(Building);
    ClearUrethanePortMarks(Building);
    ClearScrewNailHoleMarks(Building);
    ClearLiftingFixtureMarks(Building);
}

bool PurgeMarkedKeta(BuildingModel& building) { return PurgePlain(building.Keta); }
bool PurgeMarkedRoofBodies(BuildingModel& building) { return PurgePlain(building.RoofBodies); }

// Moves the parallel entries along with the faces, so each kept face still has its own. Soffit
// boards are just flagged here; they stay in the list until PurgeFlaggedSoffits runs.
bool PurgeMarkedRoofFaces(BuildingModel& building) {
    auto& soffits = building.Lists.Nktn;
    return PurgeTable<true>(
        building.RoofFaces,
        [&](const TRoofFaceRec& f) {
            // No early exit, since several boards may lie on the same face.
            for (int32_t i = 0; i < soffits.Count(); ++i) {
                TNktn& s = soffits.GetItem(i);
                if (s.RoofFaceNo == Integer(f.FaceNo)) s.Flags |= kFlagRemove;
            }
        },
        [](const TRoofFaceRec&) {});
}

bool PurgeMarkedRoofLines(BuildingModel& building) { return PurgePlain(building.RoofLines); }
bool PurgeMarkedRoofOpenings(BuildingModel& Building) { return PurgePlain(Building.RoofOpenings); }

bool PurgeMarkedTaru(BuildingModel& m) {
    // Outlines go first, while the marked members are still in the table to be recognised.
    CompactOutlinesOfMarked(m.Taru);
    std::array<Integer, 1> tally{};
    if (!PurgeTable<false>(m.Taru, [](const auto&) {}, [&](const TTaruRec& r) {
            if (r.Kind == kKindTaru) ++tally[0];
        }))
        return false;
    // Written only after a real removal; if nothing went, the stored counter keeps its value.
    m.TaruKindCount = tally[0];
    return true;
}

bool PurgeMarkedRoofBoards(BuildingModel& m) {
    CompactOutlinesOfMarked(m.RoofBoards);
    // Counts kinds 35 to 40 among the boards that stay.
    TKindTally<6> tally{35};
    if (!PurgeTable<false>(m.RoofBoards, [](const auto&) {}, [&](const TRoofBoardRec& r) { tally.Add(r.Kind); }))
        return false;
    m.RoofBoardKindCount = tally.Counts;
    return true;
}

bool PurgeMarkedRoofWalls(BuildingModel& m) {
    // Kinds 42 to 45. These records have no outlines to compact, so one pass is enough.
    TKindTally<4> tally{42};
    if (!PurgeTable<false>(m.RoofWalls, [](const auto&) {}, [&](const TRoofWallRec& r) { tally.Add(r.Kind); }))
        return false;
    m.RoofWallKindCount = tally.Counts;
    return true;
}

bool PurgeMarkedRopl(BuildingModel& m) {
    // Kinds 48 to 61; the first kind must agree with RecountRoplKinds, or the two would fill
    // different slots.
    TKindTally<14> tally{48};
    if (!PurgeTable<false>(m.Ropl, [](const auto&) {}, [&](const TRoplRec& r) { tally.Add(r.Kind); })) return false;
    m.RoplKindCount = tally.Counts;
    return true;
}

bool PurgeMarkedRoofRegions(BuildingModel& m) {
    Integer n = 0;
    if (!PurgeTable<false>(m.RoofRegions, [](const auto&) {}, [&](const TRoofRegionRec& r) {
            if (r.Kind == kKindNoUrethaneArea) ++n;
        }))
        return false;
    m.RoofRegionKindCount = n;
    return true;
}

bool PurgeMarkedPanelFrames(BuildingModel& Building) { return PurgePlain(Building.PanelFrames); }
bool PurgeMarkedUrethanePorts(BuildingModel& Building) { return PurgePlain(Building.UrethanePorts); }
bool PurgeMarkedScrewNailHoles(BuildingModel& Building) { return PurgePlain(Building.ScrewNailHoles); }
bool PurgeMarkedLiftingFixtures(BuildingModel& Building) { return PurgePlain(Building.LiftingFixtures); }

// Clears what hangs on the member, then closes the gap in the first Count records. With Shrink,
// Count should be the table's full count: slot Count is the one emptied, while the table gives up
// its last slot.
void DeleteRosuAt(BuildingModel& m, Integer Count, Integer Index, bool Shrink) {
    auto& t = m.Rosu;
    CheckDeleteIndex(Count, Index, t.Count());
    const TRosuRec r = t[Index];
    // The lists name a member by its table's base value plus its ID, not by its position, so the
    // address stays valid while records move.
    const Integer address = OfsBaseValue(kBaseRosu) + r.ID;
    // A joint number of -1 means there is no hardware at that end.
    if (r.JointNo1 != -1) DeleteKanaRec(m, r.JointNo1);
    if (r.JointNo2 != -1) DeleteKanaRec(m, r.JointNo2);
    DeleteShikuEndsOfMember(m, address, 0);
    DeleteShikuEndsOfMember(m, address, 1);
    DeleteBoltsOfMember(m, address);
    m.Lists.InpLowerH.DeleteOf(address);
    AdjstPosDeleteElem(m.Lists.AdjstPos, address);
    AdjstLineDeleteElem(m.Lists.AdjstLine, address);
    LoadFlowDeleteMember(m.Lists.LoadFlow, address);
    m.Lists.BuzaiMemo.DeleteMemo(address);
    // Kinds start at 17 for slot 0, and the counter is kept from going below zero.
    if (r.Kind >= kKindMunagi && r.Kind <= kKindKerabaUke) {
        Integer& c = m.RosuKindCount[size_t(r.Kind - 17)];
        if (c > 0) --c;
    }
    // The outline is looked up by owner and can be at another position than Index. If none is
    // found, the outlines stay as they are.
    for (int32_t k = 1; k <= Count; ++k)
        if (t.Par(k).OwnerID == r.ID) {
            ShiftOutlinesDown(t, k, Count);
            break;
        }
    ShiftRecordsDown(t, Index, Count);
    if (Shrink) {
        t.SetCount(t.Count() - 1);
        t.SetCapacity(t.Count());
    }
}

// Goes from the end to the front, so a deletion moves just the records already visited. With 2 and
// 4 of 5 marked, the calls are (5, 4) and (4, 2), and the final count is 3.
bool PurgeMarkedRosu(BuildingModel& m) {
    auto& t = m.Rosu;
    const int32_t count = t.Count();
    int32_t running = count;
    TKindTally<15> tally{17};
    for (int32_t i = count; i >= 1; --i) {
        const TRosuRec r = t[i];
        if (r.Mark == 1) {
            DeleteRosuAt(m, running, i, false);
            --running;
        } else {
            tally.Add(r.Kind);
        }
    }
    if (running == count) return false;
    t.SetCount(running);
    t.SetCapacity(running);
    // The tally of the kept members replaces the counters that DeleteRosuAt has been lowering one
    // at a time.
    m.RosuKindCount = tally.Counts;
    return true;
}

void DeleteTukaAt(BuildingModel& m, Integer Count, Integer Index, bool Shrink, bool FloorUpdate, bool WithHardware) {
    auto& t = m.Tuka;
    CheckDeleteIndex(Count, Index, t.Count());
    if (FloorUpdate) ClearSelect_Floors(m);
    // Takes the strut by its position, so it must run before the records move down. It runs
    // whatever FloorUpdate says; without FloorUpdate the caller clears the floor marks before and
    // deletes the marked floors after.
    FloorCutoutsPass(m, 15, Index);
    const TTukaRec r = t[Index];
    const Integer address = OfsBaseValue(kBaseTuka) + r.ID;
    if (WithHardware) {
        if (r.JointNo1 != -1) DeleteKanaRec(m, r.JointNo1);
        if (r.JointNo2 != -1) DeleteKanaRec(m, r.JointNo2);
        AdjstPosDeleteElem(m.Lists.AdjstPos, address);
    }
    // The memo goes even without WithHardware, which governs the joint hardware and the point
    // loads.
    m.Lists.BuzaiMemo.DeleteMemo(address);
    ShiftRecordsDown(t, Index, Count);
    if (Shrink) {
        t.SetCount(t.Count() - 1);
        t.SetCapacity(t.Count());
    }
    if (FloorUpdate) DeleteMarked_FloorsDefault(m);
}

// Does the floor work once around the whole batch: marks are cleared before the first strut and
// marked floors deleted after the last, hence FloorUpdate false in the calls. Both steps run even
// if no strut is marked.
bool PurgeMarkedTuka(BuildingModel& Building, bool WithHardware) {
    auto& t = Building.Tuka;
    ClearSelect_Floors(Building);
    const int32_t count = t.Count();
    int32_t running = count;
    for (int32_t i = count; i >= 1; --i)
        if (t[i].Mark == 1) {
            DeleteTukaAt(Building, running, i, false, false, WithHardware);
            --running;
        }
    if (running != count) {
        t.SetCount(running);
        t.SetCapacity(running);
    }
    DeleteMarked_FloorsDefault(Building);
    return running != count;
}

bool PurgeFlaggedSoffits(BuildingModel& Building) {
    auto& l = Building.Lists.Nktn;
    bool any = false;
    // Backwards, because deleting an item moves the later ones down and a forward loop would skip
    // the next.
    for (int32_t i = l.Count() - 1; i >= 0; --i)
        if ((l.GetItem(i).Flags & kFlagRemove) != 0) {
            l.Delete(i);
            any = true;
        }
    return any;
}

bool PurgeFlaggedInclineCeilings(BuildingModel& Building) {
    auto& l = Building.Lists.InclineCeilling;
    bool any = false;
    for (int32_t i = l.Count() - 1; i >= 0; --i)
        if ((l.GetItem(i).Flags & kFlagRemove) != 0) {
            l.Delete(i);
            any = true;
        }
    return any;
}

// The three tables whose members have a parallel outline array; for the others there is nothing to
// pair.
void SyncRosuExt(BuildingModel& Building) { SyncOutlines(Building.Rosu); }
void SyncTaruExt(BuildingModel& Building) { SyncOutlines(Building.Taru); }
void SyncRoofBoardExt(BuildingModel& Building) { SyncOutlines(Building.RoofBoards); }

// The first kinds given here have to match those in the purges, so that a counter slot means the
// same kind after either.
void RecountRosuKinds(BuildingModel& Building) { Recount(Building.Rosu, 17, Building.RosuKindCount); }
void RecountTaruKinds(BuildingModel& Building) { RecountOne(Building.Taru, 33, Building.TaruKindCount); }
void RecountRoofBoardKinds(BuildingModel& Building) { Recount(Building.RoofBoards, 35, Building.RoofBoardKindCount); }
void RecountRoofWallKinds(BuildingModel& Building) { Recount(Building.RoofWalls, 42, Building.RoofWallKindCount); }
void RecountRoplKinds(BuildingModel& Building) { Recount(Building.Ropl, 48, Building.RoplKindCount); }
void RecountRoofRegionKinds(BuildingModel& Building) {
    RecountOne(Building.RoofRegions, 63, Building.RoofRegionKindCount);
}

void RecountAllRoofKinds(BuildingModel& Building) {
    RecountRosuKinds(Building);
    RecountTaruKinds(Building);
    RecountRoofBoardKinds(Building);
    RecountRoofWallKinds(Building);
    RecountRoplKinds(Building);
    RecountRoofRegionKinds(Building);
}
