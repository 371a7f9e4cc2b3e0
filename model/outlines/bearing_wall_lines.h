#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

class BuildingModel;

// Bearing wall lines (耐力壁線) of a storey: straight lines in plan, each
// gathering the walls that stand on it within a snap distance. A line of
// constant X has X1 = X2, one of constant Y has Y1 = Y2. The calculation
// copies these into its own result lists.
struct TWallLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::vector<int32_t> UpperWalls;  // wall record indices of the storey above
    std::vector<int32_t> OwnWalls;    // wall record indices of the storey itself
};
using TWallLineList = std::vector<TWallLine>;

// Replaces LinesX (constant X) and LinesY (constant Y) by the wall lines of
// Storey. Mode != 0 is the wall-line mode, 0 the projected-area mode.
// Distance is the snap distance in internal units. Nothing happens unless
// both lists are given.
void SearchWallLines(const BuildingModel& Building, Byte Mode, Byte Storey, TWallLineList* LinesX,
                     TWallLineList* LinesY, double Distance);

// Merges line From into line Into and deletes line From. AlongX: the lines
// run in X (constant Y).
void MergeWallLines(bool AlongX, int32_t From, int32_t Into, TWallLineList& Lines);

// Moves the line onto the first grid axis (or temporary axis line of the
// storey) within Distance; true when it did.
bool SnapWallLineToAxis(const BuildingModel& Building, Byte Storey, bool AlongX, TWallLine& Line, double Distance);
