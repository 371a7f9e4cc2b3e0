#pragma once

#include <array>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The per-end fields of a sill, sleeper, beam, roof framing member, rafter
// or roof board record, read and written as one view for joining and
// dividing. Index 0 is the start, 1 the end. Fields a container lacks read 0
// and are not written.
struct TLineMemberEnds {
    int Base = -1;
    bool HasSecondLine = false, HasEndCode = false, HasFlagSet = false, HasInt = false, HasReal = false;
    bool HasMarker = false, PerEndHeight = false, HasSecondHeight = false;
    std::array<TPoint2D, 2> P{}, Q{};
    std::array<Integer, 2> Joint{-1, -1};
    std::array<Integer, 2> EndCode{};
    std::array<Cardinal, 2> FlagSet{};
    std::array<Cardinal, 2> Int{};
    std::array<Double, 2> Real{};
    std::array<Byte, 2> Marker{};
    std::array<Double, 2> Z{};        // height offset at each end (one-offset records: both the same)
    std::array<Double, 2> Z2{};       // second height (roof framing)
    Cardinal Flags = 0;
    Double Width = 0, Depth = 0, Length = 0;
    Integer HeightCode = 0;
    Byte Floor = 1;
};

// False when the position is not in one of those containers.
bool ReadLineMemberEnds(const BuildingModel& building, Integer ofsIndex, TLineMemberEnds& e);
// Writes the view back; a one-offset record takes Z[HeightEnd].
void WriteLineMemberEnds(BuildingModel& building, Integer ofsIndex, const TLineMemberEnds& e, int heightEnd = 0);
// 3-D length in millimetres: the distance between the ends at their height
// offsets, rounded half up to a whole internal unit.
Double LineMemberLength3D(const TLineMemberEnds& e);
