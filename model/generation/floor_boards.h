#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Floor boards laid on a board grid over a set of rectangles: clipped to the
// rectangles, pulled back from the outer edges by the side clearances and
// cut by the panels already there.

struct TFloorBoardSpec {
    Byte Floor = 1;         // the storey level
    Byte LevelKind = 0;     // the floor number the pickers compare
    Double Z = 0;           // height above the storey level
    Double Width = 91000;   // W
    Double Length = 182000; // L
    Double Thickness = 2400;
    Integer Material = 0, WidthCode = 0, LengthCode = 0, ThicknessCode = 0;
    Byte Tongue = 0;
    std::string Name;
    // Clearances of the outer edges: south (least Y), east, north, west.
    Double South = 0, East = 0, North = 0, West = 0;
    bool UseBase = true;    // else each rectangle's first corner is its base
    TPoint2D Base;
    Byte Direction = 1;     // 1: W along X; 2: W along Y
};

// One rectangle: its first and second corner.
struct TBoardRect {
    TPoint2D C1, C2;
};

// Flags of a board's edges (least X, greatest X, least Y, greatest Y) that
// lie on its rectangle's edges where no other rectangle of the set adjoins.
std::array<bool, 4> PanelOuterEdges(const TPoint2D& Min, const TPoint2D& Max, const std::vector<TBoardRect>& Rects,
                                    size_t Index);

// Adds one floor panel for the clipped board rectangle, cut by the first
// PrevCount panels of the same storey, floor and height; the full board
// rectangle is kept with it.
void PlaceFloorPanelRect(BuildingModel& Building, Integer PrevCount, const TPoint2D& ClippedMin,
                         const TPoint2D& ClippedMax, Byte DirectionCode, const TFloorBoardSpec& Spec,
                         const TPoint2D& FullC1, const TPoint2D& FullC2);

// Layout 1 straight, 2 rows staggered by half a board. A rectangle without
// width or depth is skipped; a board size of 0 or below lays nothing.
void LayFloorPanelsByRows(BuildingModel& Building, const std::vector<TBoardRect>& Rects, const TFloorBoardSpec& Spec,
                          Byte Layout);
// Columns staggered by half a board.
void LayFloorPanelsByColumns(BuildingModel& Building, const std::vector<TBoardRect>& Rects,
                             const TFloorBoardSpec& Spec);
