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

// Face layer (0, 1 or 2) on which members of an element kind lie: the 押え
// value of the project's roof clearance setting for the kind's category;
// 1 for every kind without a category.
Byte RoofMemberCategory(Byte Kind);

void ClearKetaMarks(BuildingModel& Building);
void ClearRoofBodyMarks(BuildingModel& Building);
void ClearRoofFaceMarks(BuildingModel& building);
void ClearRoofLineMarks(BuildingModel& Building);
void ClearRoofOpeningMarks(BuildingModel& Building);
void ClearTukaMarks(BuildingModel& Building);
void ClearRosuMarks(BuildingModel& Building);
void ClearTaruMarks(BuildingModel& Building);
void ClearRoofBoardMarks(BuildingModel& Building);
void ClearRoofWallMarks(BuildingModel& Building);
void ClearRoplMarks(BuildingModel& Building);
void ClearRoofRegionMarks(BuildingModel& Building);
void ClearPanelFrameMarks(BuildingModel& Building);
void ClearUrethanePortMarks(BuildingModel& Building);
void ClearScrewNailHoleMarks(BuildingModel& Building);
void ClearLiftingFixtureMarks(BuildingModel& Building);
// The commands' pick and delete marks of the panel edit lines (their flags
// word); the builder's tags stay, the strip search relies on them.
void ClearRoplLineMarks(BuildingModel& Building);
// Clears bit 2 of every soffit board's flags.
void ClearSoffitFlags(BuildingModel& Building);
// The marks of every saved roof table (after a roof load and on a reset).
void ClearAllRoofMarks(BuildingModel& Building);

// Purges: true when the table's count changed. A table that loses records
// shrinks its capacity to the count.
bool PurgeMarkedKeta(BuildingModel& building);
bool PurgeMarkedRoofBodies(BuildingModel& building);
bool PurgeMarkedRoofFaces(BuildingModel& building);  // flags the soffit boards of dropped faces
bool PurgeMarkedRoofLines(BuildingModel& building);
bool PurgeMarkedRoofOpenings(BuildingModel& Building);
bool PurgeMarkedTuka(BuildingModel& Building, bool WithHardware);
bool PurgeMarkedRosu(BuildingModel& Building);
bool PurgeMarkedTaru(BuildingModel& Building);
bool PurgeMarkedRoofBoards(BuildingModel& Building);
bool PurgeMarkedRoofWalls(BuildingModel& Building);
bool PurgeMarkedRopl(BuildingModel& Building);
bool PurgeMarkedRoofRegions(BuildingModel& Building);
bool PurgeMarkedPanelFrames(BuildingModel& Building);
bool PurgeMarkedUrethanePorts(BuildingModel& Building);
bool PurgeMarkedScrewNailHoles(BuildingModel& Building);
bool PurgeMarkedLiftingFixtures(BuildingModel& Building);
// Remove the soffit boards / incline ceilings whose flags carry bit 2.
bool PurgeFlaggedSoffits(BuildingModel& Building);
bool PurgeFlaggedInclineCeilings(BuildingModel& Building);

// One framing member (1-based Index among the first Count records) with its
// hardware, joint ends, bolts, load entries, memo and outline record. With
// Shrink false the records move down but the caller owns the count.
void DeleteRosuAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink);
// One roof strut with its memo and, WithHardware, its hardware and point
// loads; the floor panels around it are recomputed when FloorUpdate.
void DeleteTukaAt(BuildingModel& Building, Integer Count, Integer Index, bool Shrink, bool FloorUpdate,
                  bool WithHardware);

// Re-pair the outline array of a member table with its members by ID.
void SyncRosuExt(BuildingModel& Building);
void SyncTaruExt(BuildingModel& Building);
void SyncRoofBoardExt(BuildingModel& Building);

// Per-kind counters from the tables.
void RecountRosuKinds(BuildingModel& Building);
void RecountTaruKinds(BuildingModel& Building);
void RecountRoofBoardKinds(BuildingModel& Building);
void RecountRoofWallKinds(BuildingModel& Building);
void RecountRoplKinds(BuildingModel& Building);
void RecountRoofRegionKinds(BuildingModel& Building);
// The six above, in that order (after a roof load).
void RecountAllRoofKinds(BuildingModel& Building);
