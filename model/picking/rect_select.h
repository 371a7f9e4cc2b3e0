#pragma once

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"

class BuildingModel;
struct TDrawParam;
class TExCanvas;

// Marks and redraws every displayed member of the wanted kinds that the
// rectangle of the two corners meets (crosses, contains or lies inside).
// Marks are only ever set here, never cleared.
void SelectElementsInRect(BuildingModel& Building, const TElementKindSet& Kinds, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas);
