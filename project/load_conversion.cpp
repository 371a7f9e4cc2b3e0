#include "project/load_conversion.h"

#include <unordered_set>

#include "model/building_model.h"

namespace {

// Every later record that repeats an identifier gets a new one of the kind.
template <class Table>
void RenumberDuplicates(Table& t, Byte kind) {
    std::unordered_set<Integer> seen;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        Integer id = t[i].ID;
        if (seen.insert(id).second) continue;
        Integer fresh = Model().FixID.NewID(kind);
        t[i].ID = fresh;
        seen.insert(fresh);
    }
}

void SetFramingSubKind(Byte wallType, Byte from, Byte to) {
    BuildingModel& m = Model();
    for (int32_t w = 1; w <= m.Walls.Count(); ++w) {
        if (m.Walls[w].WallType != wallType) continue;
        Integer wallId = m.Walls[w].ID;
        for (int32_t h = 1; h <= m.Hagara.Count(); ++h)
            if (m.Hagara[h].WallID == wallId && m.Hagara[h].FrameKind == 0 && m.Hagara[h].SubKind == from)
                m.Hagara[h].SubKind = to;
    }
}

// Insulation and board pieces of kinds 3 to 6 on a wall of kind 5 are of kind 6.
template <class Item>
void AdjustWallItemKind(Item& item) {
    if (item.PieceKind < 3 || item.PieceKind > 6) return;
    const BuildingModel& m = Model();
    for (int32_t w = 1; w <= m.Walls.Count(); ++w)
        if (m.Walls[w].ID == item.Wall) {
            if (m.Walls[w].WallType == 5) item.PieceKind = 6;
            return;
        }
}

}  // namespace

void ConvertLoadedData(Integer PlanVersion, Integer RoofVersion) {
    BuildingModel& m = Model();
    if (PlanVersion < 10025) {
        // The framing of an opening names it (the last opening of a wall wins).
        for (int32_t o = 1; o <= m.Openings.Count(); ++o) {
            Integer wallId = m.Openings[o].WallID, openingId = m.Openings[o].ID;
            for (int32_t h = 1; h <= m.Hagara.Count(); ++h)
                if (m.Hagara[h].WallID == wallId && m.Hagara[h].FrameKind <= 2) m.Hagara[h].OpeningID = openingId;
        }
    }
    if (PlanVersion < 10029) {
        SetFramingSubKind(2, 0, 3);
        SetFramingSubKind(3, 0, 4);
    }
    if (PlanVersion < 10032) SetFramingSubKind(4, 4, 6);
    if (PlanVersion < 10033)
        for (int32_t i = 1; i <= m.Floors.Count(); ++i) m.Floors[i].ID = i;
    // Older versions left stray bits in these flag words.
    if (PlanVersion < 10038)
        for (int32_t i = 1; i <= m.Annotations.Count(); ++i) m.Annotations[i].Flags = 0;
    if (PlanVersion < 10044)
        for (int32_t i = 1; i <= m.FloorOpenings.Count(); ++i) m.FloorOpenings[i].Flags = 0;
    if (PlanVersion < 10055) {
        for (int32_t i = 0; i < m.Lists.DanNet.Count(); ++i) AdjustWallItemKind(m.Lists.DanNet.GetItem(i));
        for (int32_t i = 0; i < m.Lists.Gohan.Count(); ++i) AdjustWallItemKind(m.Lists.Gohan.GetItem(i));
    }
    if (RoofVersion < 10020) {
        RenumberDuplicates(m.Taru, 32);
        RenumberDuplicates(m.RoofBoards, 34);
    }
    if (PlanVersion < 10103) RenumberDuplicates(m.FloorSpacers, 154);
}
