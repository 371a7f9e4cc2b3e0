#pragma once

#include "platform/types.h"

class BuildingModel;

// Upkeep of the roof tables: the eave-end shape and face layer queries, the
// clearing of work marks, the purges of marked records with what hangs on
// them (hardware, joint ends, bolts, load entries, memos, outline arrays,
// soffit boards, kind counters) and the kind recounts. Work mark 1 means "to
// go"; every other value survives a purge.

// Eave-end shape of an eave line (1-based, 0 none): its flag bit 4096 forces
// 0, bit 8192 forces 1, else the roof body's default.
Byte GetKetaSideMode(const BuildingModel& building, Byte Default, Integer KetaIndex);
Byte GetKetaSideMode(Byte Default, Integer KetaIndex);  // in the open building

// Face layer (0, 1 or 2) on which members of an element kind lie: the 押え
// value of the project's roof clearance setting for the kind's category;
// 1 for every kind without a category.
Byte RoofMemberCategory(Byte Kind);

void ClearKetaMarks();
void ClearRoofBodyMarks();
void ClearRoofFaceMarks(BuildingModel& building);
void ClearRoofFaceMarks();  // in the open building
void ClearRoofLineMarks();
void ClearRoofOpeningMarks();
void ClearTukaMarks();
void ClearRosuMarks();
void ClearTaruMarks();
void ClearRoofBoardMarks();
void ClearRoofWallMarks();
void ClearRoplMarks();
void ClearRoofRegionMarks();
void ClearPanelFrameMarks();
void ClearUrethanePortMarks();
void ClearScrewNailHoleMarks();
void ClearLiftingFixtureMarks();
// The commands' pick and delete marks of the panel edit lines (their flags
// word); the builder's tags stay, the strip search relies on them.
void ClearRoplLineMarks();
// Clears bit 2 of every soffit board's flags.
void ClearSoffitFlags();
// The marks of every saved roof table (after a roof load and on a reset).
void ClearAllRoofMarks();

// Purges: true when the table's count changed. A table that loses records
// shrinks its capacity to the count.
bool PurgeMarkedKeta(BuildingModel& building);
bool PurgeMarkedRoofBodies(BuildingModel& building);
bool PurgeMarkedRoofFaces(BuildingModel& building);  // flags the soffit boards of dropped faces
bool PurgeMarkedRoofLines(BuildingModel& building);
// The same in the open building.
bool PurgeMarkedKeta();
bool PurgeMarkedRoofBodies();
bool PurgeMarkedRoofFaces();
bool PurgeMarkedRoofLines();
bool PurgeMarkedRoofOpenings();
bool PurgeMarkedTuka(bool WithHardware);
bool PurgeMarkedRosu();
bool PurgeMarkedTaru();
bool PurgeMarkedRoofBoards();
bool PurgeMarkedRoofWalls();
bool PurgeMarkedRopl();
bool PurgeMarkedRoofRegions();
bool PurgeMarkedPanelFrames();
bool PurgeMarkedUrethanePorts();
bool PurgeMarkedScrewNailHoles();
bool PurgeMarkedLiftingFixtures();
// Remove the soffit boards / incline ceilings whose flags carry bit 2.
bool PurgeFlaggedSoffits();
bool PurgeFlaggedInclineCeilings();

// One framing member (1-based Index among the first Count records) with its
// hardware, joint ends, bolts, load entries, memo and outline record. With
// Shrink false the records move down but the caller owns the count.
void DeleteRosuAt(Integer Count, Integer Index, bool Shrink);
// One roof strut with its memo and, WithHardware, its hardware and point
// loads; the floor panels around it are recomputed when FloorUpdate.
void DeleteTukaAt(Integer Count, Integer Index, bool Shrink, bool FloorUpdate, bool WithHardware);

// Re-pair the outline array of a member table with its members by ID.
void SyncRosuExt();
void SyncTaruExt();
void SyncRoofBoardExt();

// Per-kind counters from the tables.
void RecountRosuKinds();
void RecountTaruKinds();
void RecountRoofBoardKinds();
void RecountRoofWallKinds();
void RecountRoplKinds();
void RecountRoofRegionKinds();
// The six above, in that order (after a roof load).
void RecountAllRoofKinds();
