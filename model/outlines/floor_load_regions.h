#pragma once

#include <cstdint>

#include "geometry/face_list.h"
#include "platform/types.h"

class BuildingModel;

// The plan regions of a storey that carry floor load for the vertical-load
// check: its own rooms, the parts of the rooms below that no own room
// covers (storey 2 and up), and the rest of the storey's outline region
// (floor area on storey 1, diaphragm above). Faces are closed rings, z = 0,
// tag 0.
void FloorLoadRegions(const BuildingModel& Building, Byte Storey, TList_Face3D* Faces);

// 1-based index of the first horizontal-plane region of that storey and
// region kind; -1 when there is none.
int32_t FindPerimeterRegion(const BuildingModel& Building, Byte Storey, Byte Kind);
