#pragma once

// Labels of the members an elevation draws: laid out beside the segment
// that stands for the member, or at the place the text move command stored
// (a drawing position of kind 10), recorded per member for the hit test.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/types.h"
#include "views/elevation/elevation_drawing.h"

class BuildingModel;
class TExCanvas;
class TQPaintBox;

// The segment (elevation points) and angle a member's label was laid out on
// by the last elevation drawing, with the drawing item it was written with.
struct TElevLabelSegment {
    Integer Member = 0;  // OfsIndex
    TPoint2D P1, P2;
    double Angle = 0;
    Word Item = 0;
};
// Emptied by every elevation drawing, refilled by the labels it draws.
std::vector<TElevLabelSegment>& ElevLabelSegments();

// The label's anchor on its segment: a segment pointing left (more than
// 180.0 degrees) is turned round first; the midpoint, or with alignment 1
// the first point, with 2 the second.
void ElevLabelAnchor(TPoint2D& P1, TPoint2D& P2, double& Angle, Byte Alignment, TPoint2D& Anchor);

// The stored place of a member's label (kind 10 of the drawing positions):
// FirstPt when set, SecondPt (the leader's end, HasSecond 255) when set;
// the result is the movable flag, 1 when the member has none.
Byte FindMemberLabelPosi(const BuildingModel& Building, Integer Member, Integer PatternId, Byte Floor,
                         TPoint2D& SecondPt, Byte& HasSecond, TPoint2D& FirstPt);

// Draws (Draw) or lays out the label of a member on the segment P1-P2 with
// the drawing kind Item of the pattern; A and B are the ends of the text's
// base line, C the anchor used. False when the item is not shown or there
// is nothing to write.
bool DrawElevMemberLabel(const BuildingModel& Building, TExCanvas& Canvas, TQPaintBox* Box, TColor Colour, bool Record,
                         Byte& HasLeader, TPoint2D& A, TPoint2D& B, TPoint2D& C, const TElevPatternOf& PatternOf,
                         Byte Alignment, double Angle, TPoint2D P1, TPoint2D P2, Integer Member, Word Item,
                         Integer PatternId, double Scale, bool Draw = true);

// The floor a member's label position is stored for (level 1 when the
// member has none).
Byte ElevMemberLabelFloor(const BuildingModel& Building, Integer Member);

// The member whose label lies nearest to P (its anchor, or its text's base
// line when that is nearer) within MaxDist, laid out again from the
// recorded segments with the item each was drawn with; -1 when none.
// EndFlag 1: the base line's end of a label with a leader was nearer.
Integer SecPickMemberLabel(const BuildingModel& Building, TExCanvas& Canvas, TQPaintBox* Box,
                           const TElevPatternOf& PatternOf, const TPoint2D& P, Integer PatternId, double Scale,
                           double MaxDist, TPoint2D& Anchor, Byte& EndFlag);
