#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The two extents of a roof panel outline. With a roof face (1-based, 0
// none) whose girder line exists, the corners are first developed onto the
// slope (RoofFaceEaveOffset, flag 1), so the sizes are true sizes on the
// roof; otherwise they are plan sizes. The pair is swapped for Orientation
// 0 with Direction 0 or 1 and for Orientation 1 with Direction 2 or 3. A
// Count below 1 writes nothing.
void RoofPanelExtent(const BuildingModel& building, Integer FaceIndex, Byte Orientation, Byte Direction, int32_t Count,
                     std::span<const TPoint2D> Points, double& SizeA, double& SizeB);
