#pragma once

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Walls whose top or bottom met a member that moved, changed depth or is
// new (OldDepth -1) get the flag bits 8 (top) and 4 (bottom) of their flags
// word; with Refit they are refitted at once.
void MarkWallsAtMember(BuildingModel& building, Byte Level, const TPoint2D& OldStart, const TPoint2D& OldEnd,
                       bool Refit, Double OldTop, Double OldDepth, Double OldWidth, const TPoint2D& NewStart,
                       const TPoint2D& NewEnd, Double NewTop, Double NewDepth, Double NewWidth);
// Every flagged wall refitted.
void RefitFlaggedWalls(BuildingModel& building);
// The walls of the list (1-based indexes).
void RefitWalls(BuildingModel& building, const std::vector<int32_t>& Walls);
// One wall: a flagged top moves to the underside of the lowest horizontal
// member over it, a flagged bottom to the top of the highest one under it;
// the flags are cleared.
void RefitWall(BuildingModel& building, int32_t WallIndex, Double HipSpec);
