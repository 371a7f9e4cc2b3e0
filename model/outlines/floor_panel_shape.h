#pragma once

#include "geometry/point_lists.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class BuildingModel;

// The outline that remains of floor panel Panel's rectangle once the floor
// openings (kind 99), the first Preceding panels (kind 98), the columns
// (kind 1) and the roof struts (kind 15) of Kinds that overlap it are cut
// away. When the cut leaves no single outline the plain rectangle is the
// answer. Out gets the ring (heights 0, the last point repeating the first);
// false only when no list is given.
bool FloorPanelShape(const BuildingModel& Building, const TElementKindSet& Kinds, Integer Panel, Integer Preceding,
                     TList_Point3D* Out);

// Absolute bottom of a floor panel (its top is bottom + thickness).
Double FloorPanelBottom(const BuildingModel& Building, Integer Panel);
