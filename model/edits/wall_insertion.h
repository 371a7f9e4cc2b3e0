#pragma once

#include <span>

#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;

// Re-enters the wall WallID as the given images: the first image takes the
// wall's own record, further images are walls already appended (found by
// their identifiers). The wall's openings and framing move to the image they
// lie on. Returns the change flags of the move (kWallContents...); Flag is
// kept for the callers and not read.
Cardinal InsertWalls(BuildingModel& Building, Integer WallID, std::span<const TWallRec> Images, Byte Flag);
