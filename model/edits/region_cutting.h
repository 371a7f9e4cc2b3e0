#pragma once

#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// A newly drawn room or plane region takes its area away from the rooms at
// the same height, or the regions of its kind on its level, that it covers.
// A polygon is given by its points 0..n (a closing copy of the first point
// may be included or not).

// Rooms of mark byte 2 (the one just drawn) are passed over; a room whose
// height differs from Height by 10 mm or more is left alone. A room that
// vanishes is deleted with the verge regions made from it; a room split in
// parts keeps the first and the others are appended. A part with more points
// than the record holds leaves that room uncut.
void CutRoomsByPolygon(BuildingModel& Building, std::span<const TPoint2D> Polygon, Double Height);

// The same for plane regions of the kind on the level; the region just drawn
// carries bit value 4 of its flags word and is passed over.
void CutRegionsByPolygon(BuildingModel& Building, Byte Kind, Byte Level, std::span<const TPoint2D> Polygon);

// Removes the rooms of mark byte 1 (packing the table) together with the
// verge regions generated from them; the verge regions marked before the
// call are kept and their marks move to the roof panels of the same
// identifier. True when the room count changed.
bool DeleteMarked_KerabaRegionsWithRooms(BuildingModel& Building);
