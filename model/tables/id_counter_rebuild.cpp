/*
 * Recomputes identifier counters from the records the building holds. RebuildFixIdCounters clears
 * the chosen kinds, then asks LargestIdOfKind for each one; that picks the kind's table, and
 * LargestId scans it whole for the highest number. The result goes straight into the model's
 * FixID, so the tables must be filled before the call. Kinds outside the set keep their counters.
 */
#include "model/tables/id_counter_rebuild.h"

#include <cstring>

#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"

namespace {

// The id callable picks the field to compare, since some records keep their number under another
// name than ID.
template <class Table, class Id>
Integer LargestId(const Table& t, Id id) {
    // Starting from 0 gives an empty table 0 and keeps negative identifiers out: 4, -1 and 9 yield
    // 9.
    Integer best = 0;
    // Records are indexed from 1, so Count() itself is a valid index.
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Integer v = id(t[i]);
        if (best < v) best = v;
    }
    return best;
}

template <class Table>
Integer LargestId(const Table& t) {
    return LargestId(t, [](const auto& r) { return static_cast<Integer>(r.ID); });
}

// Level records (kind 158) keep their identifier in their first four bytes.
Integer GridRecId(const TGridRec& r) {
    Integer id;
    // Copying the bytes asks nothing of the alignment or type of Attr0, which a cast to an Integer
    // pointer would.
    std::memcpy(&id, r.Attr0, sizeof id);
    return id;
}

// Largest stored identifier of a kind; 0 for kinds without a table.
Integer LargestIdOfKind(const BuildingModel& m, int kind) {
    switch (kind) {
        case kKindColumn: return LargestId(m.Columns);
        case kKindBeam: return LargestId(m.Beams);
        case kKindWall: return LargestId(m.Walls);
        case kKindOpening: return LargestId(m.Openings);
        // The counters that hand out eave-outline and roof-body identifiers.
        case kKindKeta: return LargestId(m.Keta);
        case kKindRoofBody: return LargestId(m.RoofBodies);
        case kKindRoofFace:
            return LargestId(m.RoofFaces, [](const TRoofFaceRec& r) { return static_cast<Integer>(r.FaceNo); });
        case kKindRoofLine: return LargestId(m.RoofLines);
        case kKindTuka: return LargestId(m.Tuka);
        case kKindRosu: return LargestId(m.Rosu);
        // KindSlot sends kKindTaru to this slot, so the Taru table feeds the counter of
        // kKindKoyaZaimoku; kKindTaru itself falls to the default and gets 0.
        case kKindKoyaZaimoku: return LargestId(m.Taru);
        case kKindRoofBoard: return LargestId(m.RoofBoards);
        case kKindRopl: return LargestId(m.Ropl);
        case kKindPanelFrame:
            return LargestId(m.PanelFrames, [](const TPanelFrameRec& r) { return static_cast<Integer>(r.PanelNo); });
        case kKindTempGrid: return LargestId(m.TempGrids);
        case kKindSill: return LargestId(m.Sills);
        case kKindSleeper: return LargestId(m.Sleepers);
        case kKindNunoKiso: return LargestId(m.NunoKiso);
        case kKindBetaKiso: return LargestId(m.BetaKiso);
        case kKindKisoBlock: return LargestId(m.KisoBlocks);
        case kKindDamper: return LargestId(m.Dampers);
        case kKindKisoTuka: return LargestId(m.KisoTuka);
        case kKindGroundBeam: return LargestId(m.GroundBeams);
        case kKindJoist: return LargestId(m.Joists);
        case kKindJoistLedger: return LargestId(m.JoistLedgers);
        case kKindFloor: return LargestId(m.Floors);
        case kKindFloorOpening: return LargestId(m.FloorOpenings);
        case kKindRoom: return LargestId(m.Rooms);
        // Anchor bolts draw their identifiers from kind 103 too.
        case kKindAnkBolt: return LargestId(m.AnkBolts);
        case kKindHiuchi: return LargestId(m.Hiuchi);
        case kKindHagara: return LargestId(m.Hagara);
        case kKindOutline: return LargestId(m.Perimeters);
        case kKindNuki: return LargestId(m.Nuki);
        case kKindKerabaArea: return LargestId(m.KerabaAreas);
        case kKindHoldDown: return LargestId(m.HoldDowns);
        case kKindDummyMember: return LargestId(m.DummyMembers);
        case kKindWallGroove: return LargestId(m.WallGrooves);
        case kKindNukiInfo: return LargestId(m.NukiInfo);
        case kKindCanopy: return LargestId(m.Canopies);
        case kKindFloorSpacer: return LargestId(m.FloorSpacers);
        case kKindDisplayLayer: return LargestId(m.Grids, GridRecId);
        case kKindOpeningFrame: return LargestId(m.OpeningFrames);
        default: return 0;
    }
}

}  // namespace

// A counter can also go down: at 12, with 9 as the largest stored identifier, it becomes 9 and the
// next NewID on that slot gives 10.
void RebuildFixIdCounters(BuildingModel& Building, const TElementKindSet& Kinds) {
    Building.FixID.ResetKinds(Kinds);
    for (int k = 0; k < kElementKindCount; ++k)
        if (Kinds.Contains(k)) Building.FixID.SetCounter(static_cast<Byte>(k), LargestIdOfKind(Building, k));
}
