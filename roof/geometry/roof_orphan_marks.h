#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Marking the roof records whose parent is gone (mark 1, for the purges of
// the roof-table upkeep), and clearing the rafters and roof boards of given
// kinds inside a region before a layout fills it again. Only marks change,
// except that a board crossing the region boundary is cut back to it.

// Element kind codes 0..159; a code above 159 is never in the set.
using TRoofKindSet = std::bitset<160>;

void MarkRoofBodiesWithoutFaces(BuildingModel& building);
void MarkFacesWithoutEaves(BuildingModel& building);
void MarkRoofLinesWithoutFaceEdge(BuildingModel& building, Byte Storey);
void MarkRoofOpeningsWithoutFace(BuildingModel& building);
void MarkTaruWithoutFace(BuildingModel& building);
void MarkRoofBoardsWithoutFace(BuildingModel& building);
// SkipUnderRoofing leaves every 葺下領域 (kind 60) alone.
void MarkRoplWithoutFace(BuildingModel& building, bool SkipUnderRoofing);
void MarkRoofRegionsWithoutFace(BuildingModel& building);
void MarkPanelFramesWithoutPanel(BuildingModel& building);
void MarkUrethanePortsWithoutPanel(BuildingModel& building);
void MarkScrewNailHolesWithoutPanel(BuildingModel& building);
void MarkLiftingFixturesWithoutPanel(BuildingModel& building);
// Marks and purges at once the panel frames, urethane ports, screw-nail holes
// and lifting fixtures whose panel is gone.
void PurgeRecordsWithoutPanel(BuildingModel& building);
// Barge-cut areas (kind 112) whose face is gone get flag bit 2.
void FlagKerabaAreasWithoutFace(BuildingModel& building);

// Rafters of the kinds and face with both plan ends in the region: mark 1.
int32_t MarkTaruInRegion(BuildingModel& building, const TRoofKindSet& Kinds, Word FaceNo,
                         std::span<const TPoint2D> Region);
// Roof boards the same; a board with one end inside is cut back to the
// region boundary and stays. Returns the number marked.
int32_t ClearRoofBoardsInRegion(BuildingModel& building, const TRoofKindSet& Kinds, Word FaceNo,
                                std::span<const TPoint2D> Region);
