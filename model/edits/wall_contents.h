#pragma once

#include <span>

#include "model/tables/element_records.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Carrying openings and wall framing over from a wall to its one or two
// replacement walls, and rebuilding a wall's studs.

constexpr Cardinal kWallContentsOpeningSplit = 2;
constexpr Cardinal kWallContentsBraceSplit = 4;

// NewWalls holds one or two wall records already in the wall table.
Cardinal MoveWallContents(BuildingModel& Building, Integer OldWallID, std::span<const TWallRec> NewWalls);
// Clears List and adds the 1-based indexes of the lintel, window sill and
// mullions of the opening, in table order.
void FindOpeningFraming(const BuildingModel& Building, Integer OpeningID, TStringList& List);
Integer FindWallIndexOrNone(const BuildingModel& Building, Integer WallID);
// Needs the member generation (EServiceNotAvailable without).
void RebuildWallStuds(BuildingModel& Building, Integer WallIndex);
// The studs of a wall whose openings changed cut again around them: none
// through an opening, short ones above its lintel and below its sill. A wall
// without studs is left alone.
void RebuildStudsAroundOpenings(BuildingModel& Building, Integer WallIndex);
Byte NearestStudFlag(int Which, const TPoint2D& P, int Count, std::span<const THagaraRec> Studs);
// Removes the marked openings with their framing and rebuilds the studs of
// the walls that lost an opening.
void DeleteMarked_OpeningsWithFraming(BuildingModel& Building);
// Removes the marked walls (bit value 2) with their framing and openings.
void DeleteMarked_WallsWithParts(BuildingModel& Building);
