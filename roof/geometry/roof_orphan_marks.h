#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

// Marking the roof records whose parent is gone (mark 1, for the purges of
// the roof-table upkeep), and clearing the rafters and roof boards of given
// kinds inside a region before a layout fills it again. Only marks change,
// except that a board crossing the region boundary is cut back to it.

// Element kind codes 0..159; a code above 159 is never in the set.
using TRoofKindSet = std::bitset<160>;

void MarkRoofBodiesWithoutFaces();
void MarkFacesWithoutEaves();
void MarkRoofLinesWithoutFaceEdge(Byte Storey);
void MarkRoofOpeningsWithoutFace();
void MarkTaruWithoutFace();
void MarkRoofBoardsWithoutFace();
// SkipUnderRoofing leaves every 葺下領域 (kind 60) alone.
void MarkRoplWithoutFace(bool SkipUnderRoofing);
void MarkRoofRegionsWithoutFace();
void MarkPanelFramesWithoutPanel();
void MarkUrethanePortsWithoutPanel();
void MarkScrewNailHolesWithoutPanel();
void MarkLiftingFixturesWithoutPanel();
// Marks and purges at once the panel frames, urethane ports, screw-nail holes
// and lifting fixtures whose panel is gone.
void PurgeRecordsWithoutPanel();
// Barge-cut areas (kind 112) whose face is gone get flag bit 2.
void FlagKerabaAreasWithoutFace();

// Rafters of the kinds and face with both plan ends in the region: mark 1.
int32_t MarkTaruInRegion(const TRoofKindSet& Kinds, Word FaceNo, std::span<const TPoint2D> Region);
// Roof boards the same; a board with one end inside is cut back to the
// region boundary and stays. Returns the number marked.
int32_t ClearRoofBoardsInRegion(const TRoofKindSet& Kinds, Word FaceNo, std::span<const TPoint2D> Region);
