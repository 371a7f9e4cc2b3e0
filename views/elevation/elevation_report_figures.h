#pragma once

// What the calculation report shows on an elevation (drawn last, each only
// while its drawing kind is shown): the projected-area regions (見付図)
// numbered per storey, the wind-pressure area faces (風圧面積), the 1.35 m
// line of every storey with its height, and the shape dimensions (形状寸法)
// of the figures with the offsets of their edges from the nearest axis.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"
#include "views/elevation/elevation_members.h"

class BuildingModel;
class TDanmen;

enum : Word { cElevWindArea = 369, cElevWindLabel = 429, cElevShapeDimension = 373 };

// Positions (E) of figure edges recorded under the grid axis nearest to
// them, per storey group (storey - 1).
constexpr size_t cElevAxisOffsetMax = 50;
struct TElevAxisOffsetGroup {
    Byte Group = 0;
    int32_t AxisIndex = 0;
    double AxisPosition = 0;
    std::vector<double> Positions;
};
struct TElevAxisOffsets {
    std::vector<TElevAxisOffsetGroup> Groups;
};

// Records E under the axis crossing the mark nearest to it (ties keep the
// first); nothing without axes, on an axis, when already there or when the
// group holds its 50 positions.
void AddAxisOffsetPosition(const BuildingModel& Building, TElevAxisOffsets& Offsets, const TDanmen& Mark, Byte Group,
                           double E);

// The label point of a region (the mean of its corners) moved away from
// every corner nearer than Clearance until none is.
TPoint2D MoveLabelPoint(const std::vector<TPoint2D>& Ring, double Clearance);
