/*
 * Restores the identifier counters of the current model from the records it holds. For every
 * requested kind the table of that kind is scanned for its largest stored identifier, and that
 * number becomes the kind's counter. The kinds are reset as a group before the single counters are
 * written.
 */
#include "model/id_counter_rebuild.h"

#include <cstring>

#include "model/building_model.h"

namespace {

// The id callable picks the number to compare, so tables with differently named fields share one
// scan. Identifiers 4, 9 and 7 give 9; an empty table gives 0, as does one holding no positive
// number.
template <class Table, class Id>
Integer LargestId(const Table& t, Id id) {
    Integer best = 0;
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
    // Copying the bytes avoids reading an Integer through a pointer into a byte field, which could
    // break alignment and aliasing rules.
    std::memcpy(&id, r.Attr0, sizeof id);
    return id;
}

// Largest stored identifier of a kind; 0 for kinds without a table.
Integer LargestIdOfKind(const BuildingModel& m, int kind) {
    switch (kind) {
        case 1: return LargestId(m.Columns);
        case 2: return LargestId(m.Beams);
        case 3: return LargestId(m.Walls);
        case 9: return LargestId(m.Openings);
        // The counters that hand out eave-outline and roof-body identifiers.
        case 10: return LargestId(m.Keta);
        case 11: return LargestId(m.RoofBodies);
        case 12: return LargestId(m.RoofFaces, [](const TRoofFaceRec& r) { return static_cast<Integer>(r.FaceNo); });
        case 13: return LargestId(m.RoofLines);
        case 15: return LargestId(m.Tuka);
        case 16: return LargestId(m.Rosu);
        case 32: return LargestId(m.Taru);
        case 34: return LargestId(m.RoofBoards);
        case 47: return LargestId(m.Ropl);
        case 64:
            // These records are counted by PanelNo, so the plain overload, which reads ID, does
            // not fit.
            return LargestId(m.PanelFrames, [](const TPanelFrameRec& r) { return static_cast<Integer>(r.PanelNo); });
        case 83: return LargestId(m.TempGrids);
        case 88: return LargestId(m.Sills);
        case 89: return LargestId(m.Sleepers);
        case 90: return LargestId(m.NunoKiso);
        case 91: return LargestId(m.BetaKiso);
        case 92: return LargestId(m.KisoBlocks);
        case 93: return LargestId(m.Dampers);
        case 94: return LargestId(m.KisoTuka);
        case 95: return LargestId(m.GroundBeams);
        case 96: return LargestId(m.Joists);
        case 97: return LargestId(m.JoistLedgers);
        case 98: return LargestId(m.Floors);
        case 99: return LargestId(m.FloorOpenings);
        case 102: return LargestId(m.Rooms);
        // Anchor bolts draw their identifiers from kind 103 too.
        case 103: return LargestId(m.AnkBolts);
        case 104: return LargestId(m.Hiuchi);
        case 109: return LargestId(m.Hagara);
        case 110: return LargestId(m.Perimeters);
        case 111: return LargestId(m.Nuki);
        case 112: return LargestId(m.KerabaAreas);
        case 117: return LargestId(m.HoldDowns);
        case 122: return LargestId(m.DummyMembers);
        case 123: return LargestId(m.WallGrooves);
        case 141: return LargestId(m.NukiInfo);
        case 152: return LargestId(m.Canopies);
        case 154: return LargestId(m.FloorSpacers);
        case 158: return LargestId(m.Grids, GridRecId);
        case 159: return LargestId(m.OpeningFrames);
        // The caller cannot tell this 0 from that of an empty table, so a requested kind without a
        // table has its counter set to 0 too.
        default: return 0;
    }
}

}  // namespace

// Works on the model Model() returns at the time of the call, so the tables must already be
// filled. SetCounter is not called for kinds outside the set.
void RebuildFixIdCounters(const TElementKindSet& Kinds) {
    BuildingModel& m = Model();
    m.FixID.ResetKinds(Kinds);
    for (int k = 0; k < kElementKindCount; ++k)
        if (Kinds.Contains(k)) m.FixID.SetCounter(static_cast<Byte>(k), LargestIdOfKind(m, k));
}
