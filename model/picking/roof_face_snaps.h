#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Snaps of the inclined-ceiling input onto the roof faces of a storey.

// The vertex nearest P, within Distance, of the roof faces of the storey
// and type (layer byte) that are shown (flag bit 1024); false when none.
bool FindRoofFaceVertexNear(const BuildingModel& Building, Byte Storey, Byte Type, const TPoint2D& P, TPoint2D& Q,
                            Double Distance);

// The crossing of the segment A-B with a shown X or Y grid axis that lies
// nearest P within Distance; false when none.
bool NearestEdgeAxisCrossing(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B, const TPoint2D& P,
                             TPoint2D& Q, Double Distance);
