#pragma once

// The order in which a numbering run hands out serial numbers: optionally
// the members along the storey's perimeter first (or last), then the rest
// row by row from the layout corner. Works on work items only, never on the
// model records. Settings come from gNumberingSettings.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

struct TNumberingItem {
    Integer Index = 0;       // 1-based record index in its table
    Double DirClass = 0;     // 0, 450, 900 or 1350
    Double X = 0, Y = 0;     // reference point (overwritten by the ordering)
};
using TNumberingItems = std::vector<TNumberingItem>;

// One perimeter outline: n points and a copy of the first as point n + 1.
struct TPerimeterLoop {
    std::vector<TPoint2D> Points;
    int32_t Count() const { return Points.empty() ? 0 : static_cast<int32_t>(Points.size()) - 1; }
};
using TPerimeterLoops = std::vector<TPerimeterLoop>;

// The undirected direction class of an angle in tenths of a degree.
Integer DirectionClass(Integer Angle);
// The class of the line from Start to End.
Integer DirectionClassOfLine(const TPoint2D& Start, const TPoint2D& End);

// The perimeter regions ("外周", region kind 0) of a storey as loops turned
// to OuterTurn, each starting at its raster-first vertex, sorted by start.
void BuildPerimeterLoops(BuildingModel& Building, Byte Storey, TPerimeterLoops& Loops);
// Collapses jogs under 50 mm and restarts each loop at the vertex nearest
// the layout corner.
void SimplifyPerimeterLoops(TPerimeterLoops& Loops);
void FreePerimeterLoops(TPerimeterLoops& Loops);

void OrderForNumbering(const TPerimeterLoops& Loops, TNumberingItems& Items);
// Sorts along the line through Start with direction Angle (radians).
void OrderAlongEave(const TPoint2D& Start, TNumberingItems& Items, Double Angle);
