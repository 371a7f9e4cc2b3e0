#pragma once

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

// Capacity routines of the tables under the names the file readers and
// snapshots use: each makes the capacity exactly n (0 frees the block), with
// the parallel array of the table.
inline void ResizeRoomTable(int32_t n) { Model().Rooms.SetCapacity(n); }
inline void ResizeGridTable(int32_t n) { Model().Grids.SetCapacity(n); }
inline void ResizeAxisPosXTable(int32_t n) { Model().AxisPosX.SetCapacity(n); }
inline void ResizeAxisPosYTable(int32_t n) { Model().AxisPosY.SetCapacity(n); }
inline void ResizeAxisLineTable(int32_t n) { Model().AxisLines.SetCapacity(n); }
inline void ResizeColmTable(int32_t n) { Model().Columns.SetCapacity(n); }
inline void ResizeBeamTable(int32_t n) { Model().Beams.SetCapacity(n); }
inline void ResizeSillTable(int32_t n) { Model().Sills.SetCapacity(n); }
inline void ResizeSleeperTable(int32_t n) { Model().Sleepers.SetCapacity(n); }
inline void ResizeNunoKisoTable(int32_t n) { Model().NunoKiso.SetCapacity(n); }
inline void ResizeBetaKisoTable(int32_t n) { Model().BetaKiso.SetCapacity(n); }
inline void ResizeKisoBlockTable(int32_t n) { Model().KisoBlocks.SetCapacity(n); }
inline void ResizeDamperTable(int32_t n) { Model().Dampers.SetCapacity(n); }
inline void ResizeKisoTukaTable(int32_t n) { Model().KisoTuka.SetCapacity(n); }
inline void ResizeGroundBeamTable(int32_t n) { Model().GroundBeams.SetCapacity(n); }
inline void ResizeJoistTable(int32_t n) { Model().Joists.SetCapacity(n); }
inline void ResizeJoistLedgerTable(int32_t n) { Model().JoistLedgers.SetCapacity(n); }
inline void ResizeFlplTable(int32_t n) { Model().Floors.SetCapacity(n); }
inline void ResizeFloorOpeningTable(int32_t n) { Model().FloorOpenings.SetCapacity(n); }
inline void ResizeFloorSpacerTable(int32_t n) { Model().FloorSpacers.SetCapacity(n); }
inline void ResizeWallTable(int32_t n) { Model().Walls.SetCapacity(n); }
inline void ResizeHagaraTable(int32_t n) { Model().Hagara.SetCapacity(n); }
inline void ResizeOpeningTable(int32_t n) { Model().Openings.SetCapacity(n); }
inline void ResizeNukiInfoTable(int32_t n) { Model().NukiInfo.SetCapacity(n); }
inline void ResizeNukiTable(int32_t n) { Model().Nuki.SetCapacity(n); }
inline void ResizeKerabaAreaTable(int32_t n) { Model().KerabaAreas.SetCapacity(n); }
inline void ResizeHoldDownTable(int32_t n) { Model().HoldDowns.SetCapacity(n); }
inline void ResizeDummyMemberTable(int32_t n) { Model().DummyMembers.SetCapacity(n); }
inline void ResizeWallGrooveTable(int32_t n) { Model().WallGrooves.SetCapacity(n); }
inline void ResizeCanopyTable(int32_t n) { Model().Canopies.SetCapacity(n); }
inline void ResizeOpeningFrameTable(int32_t n) { Model().OpeningFrames.SetCapacity(n); }
inline void ResizeTempGridTable(int32_t n) { Model().TempGrids.SetCapacity(n); }
inline void ResizePerimeterTable(int32_t n) { Model().Perimeters.SetCapacity(n); }
inline void ResizeAnnotationTable(int32_t n) { Model().Annotations.SetCapacity(n); }

inline void ResizeKetaTable(int32_t n) { Model().Keta.SetCapacity(n); }
inline void ResizeRoofBodyTable(int32_t n) { Model().RoofBodies.SetCapacity(n); }
inline void ResizeRoofFaceTable(int32_t n) { Model().RoofFaces.SetCapacity(n); }
inline void ResizeRoofLineTable(int32_t n) { Model().RoofLines.SetCapacity(n); }
inline void ResizeRoofOpeningTable(int32_t n) { Model().RoofOpenings.SetCapacity(n); }
inline void ResizeTukaTable(int32_t n) { Model().Tuka.SetCapacity(n); }
inline void ResizeRosuTable(int32_t n) { Model().Rosu.SetCapacity(n); }
inline void ResizeTaruTable(int32_t n) { Model().Taru.SetCapacity(n); }
inline void ResizeRoofBoardTable(int32_t n) { Model().RoofBoards.SetCapacity(n); }
inline void ResizeRoofWallTable(int32_t n) { Model().RoofWalls.SetCapacity(n); }
inline void ResizeRoplTable(int32_t n) { Model().Ropl.SetCapacity(n); }
inline void ResizeRoofRegionTable(int32_t n) { Model().RoofRegions.SetCapacity(n); }
inline void ResizePanelFrameTable(int32_t n) { Model().PanelFrames.SetCapacity(n); }
inline void ResizeUrethanePortTable(int32_t n) { Model().UrethanePorts.SetCapacity(n); }
inline void ResizeScrewNailHoleTable(int32_t n) { Model().ScrewNailHoles.SetCapacity(n); }
inline void ResizeLiftingFixtureTable(int32_t n) { Model().LiftingFixtures.SetCapacity(n); }
inline void ResizeRoofRec558Table(int32_t n) { Model().RoofRec558.SetCapacity(n); }
inline void ResizeRoofRec40Table(int32_t n) { Model().RoofRec40.SetCapacity(n); }
