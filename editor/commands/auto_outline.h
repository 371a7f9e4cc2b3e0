#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

// The outlines (外周) of the rooms marked 1024, merged into rings turning
// counter-clockwise; each ring without its closing point.
std::vector<std::vector<TPoint2D>> CollectOutlineRings();

// The automatic outline command: after "[入力確定]しますか？" one 外周
// record per ring on the storey. A ring over 41 points drops its collinear
// points first; still too long, that ring alone is refused with a message.
// True when a record was added.
bool AutoPlaceOutline(uint8_t Storey);
