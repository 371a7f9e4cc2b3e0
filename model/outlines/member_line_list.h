#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;

// The horizontal members of the current floor (beams; on the first floor the
// sills and sleepers first) that the floor framing and the roof-edge commands
// snap to and that joist and floor-panel generation read. The list exists
// only while such a command runs.
struct TMemberLine {
    uint8_t Floor = 0;
    uint8_t Picked = 0;  // 1: drawn in the selection colour
    uint8_t Kind = 0;    // 2 beam, 88 sill, 89 sleeper
    double Width = 0;
    double Height = 0;     // section height
    double TopHeight = 0;  // as stored in the member record
    TPoint2D P1, P2;
};

extern std::vector<TMemberLine> gMemberLines;

// Floor 0: the current floor level CurrentLevel. EAssertionFailed
// "内部エラー:  階毎梁バッファへの再割当て" when the list is not empty.
void BuildMemberLineList(BuildingModel& M, uint8_t Floor, uint8_t CurrentLevel);
void ClearMemberLineList();
// The 1-based entry whose segment is nearest to P, strictly nearer than
// MaxDist and than any earlier one; 0 when none.
int32_t NearestMemberLine(const TPoint2D& P, double MaxDist);
