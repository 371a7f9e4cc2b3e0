/*
 * Gives the building's tables one uniform set of free functions, each forwarding n to SetCapacity
 * of a single table. They hold no state and do not depend on one another, so tables can be sized
 * in whatever order a caller reads them. Nothing here checks n or catches an exception, so both
 * are matters for SetCapacity and the caller. The functions are inline because the header may be
 * included in several source files, which would otherwise each define them.
 */
#pragma once

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

// Capacity routines of the tables under the names the file readers and
// snapshots use: each makes the capacity exactly n (0 frees the block), with
// the parallel array of the table, in the building handed in.
inline void ResizeRoomTable(BuildingModel& Building, int32_t n) { Building.Rooms.SetCapacity(n); }
// The figure is taken as given, with no headroom added. A caller that wants room to grow has to
// work it out first, for example with GrowCapacity, which turns 64 into 80 and 100 into 125.
inline void ResizeGridTable(BuildingModel& Building, int32_t n) { Building.Grids.SetCapacity(n); }
// The X and Y axis positions are two tables with separate capacities, so a caller that fills both
// needs this call and the next, each with its own count.
inline void ResizeAxisPosXTable(BuildingModel& Building, int32_t n) { Building.AxisPosX.SetCapacity(n); }
inline void ResizeAxisPosYTable(BuildingModel& Building, int32_t n) { Building.AxisPosY.SetCapacity(n); }
inline void ResizeAxisLineTable(BuildingModel& Building, int32_t n) { Building.AxisLines.SetCapacity(n); }
// The function name is shortened here, but the table it sizes is Columns.
inline void ResizeColmTable(BuildingModel& Building, int32_t n) { Building.Columns.SetCapacity(n); }
inline void ResizeBeamTable(BuildingModel& Building, int32_t n) { Building.Beams.SetCapacity(n); }
inline void ResizeSillTable(BuildingModel& Building, int32_t n) { Building.Sills.SetCapacity(n); }
inline void ResizeSleeperTable(BuildingModel& Building, int32_t n) { Building.Sleepers.SetCapacity(n); }
inline void ResizeNunoKisoTable(BuildingModel& Building, int32_t n) { Building.NunoKiso.SetCapacity(n); }
inline void ResizeBetaKisoTable(BuildingModel& Building, int32_t n) { Building.BetaKiso.SetCapacity(n); }
inline void ResizeKisoBlockTable(BuildingModel& Building, int32_t n) { Building.KisoBlocks.SetCapacity(n); }
inline void ResizeDamperTable(BuildingModel& Building, int32_t n) { Building.Dampers.SetCapacity(n); }
inline void ResizeKisoTukaTable(BuildingModel& Building, int32_t n) { Building.KisoTuka.SetCapacity(n); }
inline void ResizeGroundBeamTable(BuildingModel& Building, int32_t n) { Building.GroundBeams.SetCapacity(n); }
inline void ResizeJoistTable(BuildingModel& Building, int32_t n) { Building.Joists.SetCapacity(n); }
inline void ResizeJoistLedgerTable(BuildingModel& Building, int32_t n) { Building.JoistLedgers.SetCapacity(n); }
// Another name that differs from its table: this one sizes Floors. Floor openings and floor
// spacers have their own calls below and are not touched.
inline void ResizeFlplTable(BuildingModel& Building, int32_t n) { Building.Floors.SetCapacity(n); }
inline void ResizeFloorOpeningTable(BuildingModel& Building, int32_t n) { Building.FloorOpenings.SetCapacity(n); }
inline void ResizeFloorSpacerTable(BuildingModel& Building, int32_t n) { Building.FloorSpacers.SetCapacity(n); }
inline void ResizeWallTable(BuildingModel& Building, int32_t n) { Building.Walls.SetCapacity(n); }
inline void ResizeHagaraTable(BuildingModel& Building, int32_t n) { Building.Hagara.SetCapacity(n); }
// Sizes Openings alone. FloorOpenings, RoofOpenings and OpeningFrames are separate tables, so a
// count read for one of them must not be passed here.
inline void ResizeOpeningTable(BuildingModel& Building, int32_t n) { Building.Openings.SetCapacity(n); }
// NukiInfo and Nuki are sized independently; a change to one leaves the capacity of the other as
// it was.
inline void ResizeNukiInfoTable(BuildingModel& Building, int32_t n) { Building.NukiInfo.SetCapacity(n); }
inline void ResizeNukiTable(BuildingModel& Building, int32_t n) { Building.Nuki.SetCapacity(n); }
inline void ResizeKerabaAreaTable(BuildingModel& Building, int32_t n) { Building.KerabaAreas.SetCapacity(n); }
inline void ResizeHoldDownTable(BuildingModel& Building, int32_t n) { Building.HoldDowns.SetCapacity(n); }
inline void ResizeDummyMemberTable(BuildingModel& Building, int32_t n) { Building.DummyMembers.SetCapacity(n); }
inline void ResizeWallGrooveTable(BuildingModel& Building, int32_t n) { Building.WallGrooves.SetCapacity(n); }
inline void ResizeCanopyTable(BuildingModel& Building, int32_t n) { Building.Canopies.SetCapacity(n); }
inline void ResizeOpeningFrameTable(BuildingModel& Building, int32_t n) { Building.OpeningFrames.SetCapacity(n); }
// Works on TempGrids and leaves Grids as it is, so the two can differ in size.
inline void ResizeTempGridTable(BuildingModel& Building, int32_t n) { Building.TempGrids.SetCapacity(n); }
inline void ResizePerimeterTable(BuildingModel& Building, int32_t n) { Building.Perimeters.SetCapacity(n); }
inline void ResizeAnnotationTable(BuildingModel& Building, int32_t n) { Building.Annotations.SetCapacity(n); }

// The roof tables are members of the same BuildingModel and follow the same pattern as those
// above, so a new table needs one more line of this form.
inline void ResizeKetaTable(BuildingModel& Building, int32_t n) { Building.Keta.SetCapacity(n); }
inline void ResizeRoofBodyTable(BuildingModel& Building, int32_t n) { Building.RoofBodies.SetCapacity(n); }
inline void ResizeRoofFaceTable(BuildingModel& Building, int32_t n) { Building.RoofFaces.SetCapacity(n); }
inline void ResizeRoofLineTable(BuildingModel& Building, int32_t n) { Building.RoofLines.SetCapacity(n); }
inline void ResizeRoofOpeningTable(BuildingModel& Building, int32_t n) { Building.RoofOpenings.SetCapacity(n); }
inline void ResizeTukaTable(BuildingModel& Building, int32_t n) { Building.Tuka.SetCapacity(n); }
inline void ResizeRosuTable(BuildingModel& Building, int32_t n) { Building.Rosu.SetCapacity(n); }
inline void ResizeTaruTable(BuildingModel& Building, int32_t n) { Building.Taru.SetCapacity(n); }
inline void ResizeRoofBoardTable(BuildingModel& Building, int32_t n) { Building.RoofBoards.SetCapacity(n); }
// RoofWalls is distinct from Walls, which ResizeWallTable handles.
inline void ResizeRoofWallTable(BuildingModel& Building, int32_t n) { Building.RoofWalls.SetCapacity(n); }
// Ropl is a table of its own beside RoofFaces and RoofBoards; sizing it changes neither of them.
inline void ResizeRoplTable(BuildingModel& Building, int32_t n) { Building.Ropl.SetCapacity(n); }
inline void ResizeRoofRegionTable(BuildingModel& Building, int32_t n) { Building.RoofRegions.SetCapacity(n); }
inline void ResizePanelFrameTable(BuildingModel& Building, int32_t n) { Building.PanelFrames.SetCapacity(n); }
inline void ResizeUrethanePortTable(BuildingModel& Building, int32_t n) { Building.UrethanePorts.SetCapacity(n); }
inline void ResizeScrewNailHoleTable(BuildingModel& Building, int32_t n) { Building.ScrewNailHoles.SetCapacity(n); }
inline void ResizeLiftingFixtureTable(BuildingModel& Building, int32_t n) { Building.LiftingFixtures.SetCapacity(n); }
// The number is part of the table's name and has no bearing on n, which is passed on unchanged
// here and in the next function.
inline void ResizeRoofRec558Table(BuildingModel& Building, int32_t n) { Building.RoofRec558.SetCapacity(n); }
inline void ResizeRoofRec40Table(BuildingModel& Building, int32_t n) { Building.RoofRec40.SetCapacity(n); }
