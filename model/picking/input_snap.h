#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Snapping of a picked input point: the editor's grid snap and the nearest
// crossing of two grid axes or temporary lines, the nearer of the two.

// Options: a small set of numbers as bits (bit n = n in the set).
using TSnapOptions = uint32_t;

// The line kind that asks for the main window's temporary lines.
constexpr int32_t kMainWindowTempLines = -1;

// The crossing of two collected lines clearly nearest (1e-4) the point among
// those nearer than MaxDist: the full-length grid axes and, when the options
// are empty or hold 1, the temporary lines of LineKind (kMainWindowTempLines: the main window's).
// With MarkedOnly only lines whose flag set holds 1024 take part.
bool NearestLineIntersection(const BuildingModel& Building, const TPoint2D& Point, TPoint2D& Crossing,
                             TSnapOptions Options, bool MarkedOnly, int32_t LineKind, Double MaxDist);

void SnapInputPointEx(const BuildingModel& Building, const TPoint2D& Point, TSnapOptions Options, int32_t Divisions,
                      TPoint2D& Result, bool MarkedOnly);
void SnapInputPoint(const BuildingModel& Building, const TPoint2D& Point, bool MarkedOnly, TPoint2D& Result);
