#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Rafters (垂木) along one plan line on one roof face: the line is cut at the
// posts standing under the face and at rafters crossing it; every piece at
// least "垂木最短部材長" long that does not lie on an existing rafter (1 ..
// ExistingCount) or roof board is appended. FaceLayer is the face layer of
// the caller's element kind (RoofMemberCategory of it). Returns the number
// of rafters appended.
Integer PlaceRafters(BuildingModel& building, Byte Kind, Byte Method, Integer ExistingCount, Byte Floor,
                     const TPoint2D& StartPt, const TPoint2D& EndPt, Integer MaterialCode, Integer WidthCode,
                     Integer DepthCode, Double Width, Double Depth, Word FaceNo, Integer Aux2, Integer Aux1,
                     Byte FaceLayer);
