#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "model/services/edit_services.h"
#include "platform/types.h"

class BuildingModel;

// Which sides of the building the outer outline and the void regions of a
// storey put next to a plan point, and the face side codes that say on which
// side of a member the outside lies.

// Side codes 0..31 as bits: 0..3 the quadrant of an edge's outside, 10 with
// sides 0 and 1, 11 with sides 2 and 3.
using TPerimeterSideSet = uint32_t;
constexpr bool SideSetHas(TPerimeterSideSet Set, int Side) { return Side >= 0 && Side < 32 && (Set >> Side & 1u) != 0; }

// The union of the side codes of the outer (kind 0) and void (kind 2) region
// edges of the storey of Height that pass within Distance of Point.
TPerimeterSideSet PerimeterSideSet(const BuildingModel& Building, const TPoint2D& Point, double Height,
                                   double Distance);
bool PerimeterSideTest(const BuildingModel& Building, const TPoint2D& Point, Byte Side, double Height, double Distance);
// 1 for a right angle turning left at the vertex, 2 turning right, else 0;
// Region is 1-based, Vertex 0-based (the closing copy counts as vertex 0).
int PerimeterCornerCode(const BuildingModel& Building, Integer Region, int Vertex);

// -1 right, +1 left: the side of the line A->B on which the outside of the
// outline edge it lies along is found; 0 when it lies along none. The
// insulation outline of the level is used when it has one.
int32_t PerimeterSideOfMember(const BuildingModel& Building, Byte Level, const TPoint2D& A, const TPoint2D& B,
                              double Width);
// Fills every face side code still 0 of columns, struts and horizontal
// members with 10 * s + Base (s 1: outside to the right, 2: to the left);
// the members that got a code, counted.
TSideCodeTally SetColumnSideCodes(BuildingModel& Building, Byte Base);
