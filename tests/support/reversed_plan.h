#pragma once

// Each table of the plan file with its records the other way round, as
// another program may write them.

#include <cstdint>
#include <utility>

#include "model/tables/building_model.h"

template <class Table>
void ReverseRecords(Table& T) {
    for (int32_t i = 1, j = T.Count(); i < j; ++i, --j) {
        std::swap(T.Rec(i), T.Rec(j));
        if constexpr (requires { T.Par(i); }) std::swap(T.Par(i), T.Par(j));
    }
}

inline void ReversePlanTables(BuildingModel& M) {
    auto r = [](auto& T) { ReverseRecords(T); };
    r(M.Rooms), r(M.Grids), r(M.AxisPosX), r(M.AxisPosY), r(M.AxisLines);
    r(M.Columns), r(M.Beams), r(M.Sills), r(M.Sleepers), r(M.NunoKiso);
    r(M.BetaKiso), r(M.KisoBlocks), r(M.Dampers), r(M.KisoTuka), r(M.GroundBeams);
    r(M.Joists), r(M.JoistLedgers), r(M.Floors), r(M.FloorOpenings);
    r(M.FloorSpacers), r(M.Walls), r(M.Hagara), r(M.Openings), r(M.NukiInfo);
    r(M.Nuki), r(M.KerabaAreas), r(M.HoldDowns), r(M.DummyMembers);
    r(M.WallGrooves), r(M.Canopies), r(M.OpeningFrames), r(M.TempGrids);
    r(M.Perimeters), r(M.Annotations);
}

// Only the grid axes the other way round: the X and the Y axis records.
inline void ReverseAxisTables(BuildingModel& M) {
    ReverseRecords(M.AxisPosX);
    ReverseRecords(M.AxisPosY);
}
