#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/outlines/member_line_list.h"

class BuildingModel;

// The working lists of the current floor: its grid-axis lines with their
// end points, and the horizontal members (beams; on the first floor the
// sills and sleepers first) that the floor-framing and roof-edge commands
// snap to. The member line list exists only while such a command runs.

struct TLevelAxisLine {
    int32_t Index = 0;   // 1-based record of the axis-line table
    int32_t Number = 0;  // the record's number field
    uint8_t Kind = 0;    // 0 at an X coordinate, 1 at a Y coordinate, else free
    double Coord = 0;
    TPoint2D P1, P2;
};


extern std::vector<TLevelAxisLine> gLevelAxisLines;

// Works out the ends of axis lines never measured (sorting the axes first)
// and lists the lines of Level in the drawing pattern PatternId.
void RebuildLevelAxisLines(BuildingModel& M, uint8_t Level, int32_t PatternId);

// The crossing of the segment's line with a grid axis nearest the cursor,
// strictly within SnapDist: X axes and X axis lines for a segment along X,
// Y ones along Y (direction in whole degrees). Kind 0 X grid axis, 1 Y grid
// axis, 2 axis-line entry (Index 1-based). Result 1 within the segment, 2
// beyond it (only when Beyond), 0 none.
int32_t SnapToAxisCrossing(const BuildingModel& M, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Cursor,
                           double SnapDist, bool Beyond, uint8_t& Kind, int32_t& Index, TPoint2D& Crossing);
