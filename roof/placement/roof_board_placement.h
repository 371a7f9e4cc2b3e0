#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Roof boards (kinds 35..40: 鼻隠し, 鼻隠下地板, 破風下地板, 合板受材,
// パッキン, 垂木受け) along one plan line on one roof face. The line is cut
// at boards of the same floor that cross it; a verge board or fascia met
// square at one end is lengthened or shortened by half that board's plan
// width instead, and that board's end moves onto the new centre line.
// Kinds 38 and 39 are also cut at rafters, 39 at roof panel attachments.
// Pieces of 10 mm or more that do not lie on a board of the same kind
// (1 .. ExistingCount) are appended. Width is the nominal width, PlanWidth
// the width in plan. Callers compare the board count; Changed (when given)
// is also set when only an abutting board's end moved.
void PlaceRoofBoards(BuildingModel& building, Byte Kind, Integer ExistingCount, Byte Method, Byte Floor,
                     const TPoint2D& StartPt, const TPoint2D& EndPt, Integer MaterialCode, Integer WidthCode,
                     Integer DepthCode, Double Width, Double Depth, Double PlanWidth, Word FaceNo,
                     bool* Changed = nullptr);
