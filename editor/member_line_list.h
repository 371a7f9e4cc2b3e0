#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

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

struct TMemberLine {
    uint8_t Floor = 0;
    uint8_t Picked = 0;  // 1: drawn in the selection colour
    uint8_t Kind = 0;    // 2 beam, 88 sill, 89 sleeper
    double Width = 0;
    double Height = 0;     // section height
    double TopHeight = 0;  // as stored in the member record
    TPoint2D P1, P2;
};

extern std::vector<TLevelAxisLine> gLevelAxisLines;
extern std::vector<TMemberLine> gMemberLines;

// Works out the ends of axis lines never measured (sorting the axes first)
// and lists the lines of Level in the drawing pattern PatternId.
void RebuildLevelAxisLines(BuildingModel& M, uint8_t Level, int32_t PatternId);
// Floor 0: the current floor level CurrentLevel. EAssertionFailed
// "内部エラー:  階毎梁バッファへの再割当て" when the list is not empty.
void BuildMemberLineList(BuildingModel& M, uint8_t Floor, uint8_t CurrentLevel);
void ClearMemberLineList();
// The 1-based entry whose segment is nearest to P, strictly nearer than
// MaxDist and than any earlier one; 0 when none.
int32_t NearestMemberLine(const TPoint2D& P, double MaxDist);

// The crossing of the segment's line with a grid axis nearest the cursor,
// strictly within SnapDist: X axes and X axis lines for a segment along X,
// Y ones along Y (direction in whole degrees). Kind 0 X grid axis, 1 Y grid
// axis, 2 axis-line entry (Index 1-based). Result 1 within the segment, 2
// beyond it (only when Beyond), 0 none.
int32_t SnapToAxisCrossing(const BuildingModel& M, const TPoint2D& A, const TPoint2D& B, const TPoint2D& Cursor,
                           double SnapDist, bool Beyond, uint8_t& Kind, int32_t& Index, TPoint2D& Crossing);
