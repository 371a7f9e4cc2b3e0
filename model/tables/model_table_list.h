#pragma once

// The one list of every record table of the model: the element tables, the
// roof tables, the joint tables and the rest, in the order an undo slot
// writes and gives them back. A table added to the model is added here, and
// whatever walks every table (the undo history, its test) follows.

#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_table_set.h"

inline constexpr int cModelTableCount = 57;

template <class M, class F>
void ForEachModelTable(M& m, F&& f) {
    f(m.Rooms), f(m.Grids), f(m.AxisPosX), f(m.AxisPosY), f(m.AxisLines), f(m.Columns), f(m.Beams);
    f(m.Sills), f(m.Sleepers), f(m.NunoKiso), f(m.BetaKiso), f(m.KisoBlocks), f(m.Dampers), f(m.KisoTuka);
    f(m.GroundBeams), f(m.Joists), f(m.JoistLedgers), f(m.Floors), f(m.FloorOpenings);
    ForEachRoofTable(m.RoofTables(), [&](auto& t, int) { f(t); });
    f(m.RoofRec40);
    f(m.Kana), f(m.ShikuEnds), f(m.AnkBolts), f(m.Hiuchi);
    f(m.Walls), f(m.Hagara), f(m.Openings), f(m.Perimeters), f(m.Bolts), f(m.Annotations), f(m.NukiInfo);
    f(m.Nuki), f(m.KerabaAreas), f(m.HoldDowns), f(m.DummyMembers), f(m.WallGrooves), f(m.TempGrids);
    f(m.Canopies), f(m.FloorSpacers), f(m.OpeningFrames);
}
