#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The outline record of roof framing member Index (1-based): the square-ended
// plan outline of its centre line at its width. With NewMember the walls
// that its range reaches are flagged for a refit.
void UpdateRosuShape(BuildingModel& building, int32_t Index, bool NewMember);

// The outline records of the roof framing members of Level lying on
// Start-End, and the walls at the member's old and new place flagged.
void UpdateRoofMemberShapeAt(BuildingModel& building, Byte Level, const TPoint2D& NewStart, const TPoint2D& NewEnd,
                             Double NewWidth, Double NewDepth, Double NewTop, const TPoint2D& OldStart,
                             const TPoint2D& OldEnd, Double OldWidth, Double OldDepth, Double OldTop);
