#pragma once

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Whether the bolts of the hardware at two member ends meeting one host from
// opposite sides need a counterbore on the far face, and the flag set for
// the ends that do. Shared through-bolts need none.

struct TBoltPointList {
    uint8_t Count = 0;
    std::array<TPoint2D, 10> Points{};
};

// The bolt points of one end's beam hardware in the host's frame (x
// mirrored for end 1). AllowsCounterbore is false for hardware that never
// needs one. A master with more than ten positions counts ten.
void CollectBoltPoints(int End, double HardwareNo, double T3, double Level, TBoltPointList& Points,
                       bool& AllowsCounterbore);

// KanaIdx: 1-based store positions (0 none); SideMode 0..2 adds the
// perimeter condition at (X, Y) with host top Z; any other value none.
void MarkEndCounterbores(BuildingModel& Building, const std::array<Integer, 2>& KanaIdx, const std::array<Integer,
                         2>& MemberIds, const std::array<Byte, 2>& EndFlags, const std::array<double, 2>& Levels,
                         const std::array<Byte, 2>& LockedEnds, int SideMode, double Z, double X, double Y);
