#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The class of the roof-line junction at P among the roof lines of the
// storey that end at P or pass through it, counted as hips (稜), sloped
// valleys (登り谷), edges (軒, ケラバ, 壁際線) and ridges (棟):
// 0 no hip or valley; one hip or valley: 6 a hip, else 8 with exactly one
// edge line, else 7; 1 two or more hips, no valley, no edge; 3 two hips and
// two valleys; 5 one hip and one valley that are parallel; 2 otherwise with
// hips and valleys; 4 valleys only, no hip and no edge; -1 otherwise.
// Flag is kept for callers; only 0 is defined.
Integer RoofLineJunctionClass(const BuildingModel& building, Byte Storey, const TPoint2D& P, Integer Flag);
