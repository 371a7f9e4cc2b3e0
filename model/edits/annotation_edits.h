#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

struct THojoData;
class TList_HojoData;
class TList_Dimensions;

// Geometry of the plan annotation edits (model units: 100 per millimetre).

// The end (0 or 1) of an annotation line nearer to P; point 1 on a tie.
int32_t AnnotationNearEnd(const THojoData& Line, const TPoint2D& P);

// Moves end End of the line by Amount along its direction folded into
// [-45 deg, 135 deg) (a positive amount goes right or up). A result shorter
// than 10 mm is refused and the line stays as it was.
bool AnnotationLineStretch(THojoData& Line, int32_t End, double Amount);

// The corner of two annotation lines: their infinite lines cross (not
// parallel) within the first line's extent. The corner goes to BasePt.
bool LinesMeetForChamfer(const TList_HojoData& List, int32_t Index1, int32_t Index2, TPoint2D& BasePt);

// Chamfer patterns: 0 square by side sizes, 1 square by face size, 2
// rounded by radius, 3 notch. Sizes in model units; Y 0 takes X. False,
// with nothing changed, for a zero size or lines that do not meet.
bool AnnotationLinesChamfer(TList_HojoData& List, int32_t Index1, int32_t Index2, int32_t Pattern, double X,
                            double Y);

// +1 when P lies on the counter-clockwise side of A->B or on the line, -1
// on the other side.
int8_t AnnotationOffsetSide(const TSegment2D& Ref, const TPoint2D& P);

// Adds a copy of line Index moved Distance to side Side (+1/-1; 0, the
// pointer not moved yet, takes +1). Answers the new item's index.
int32_t AnnotationLineOffset(TList_HojoData& List, int32_t Index, int8_t Side, double Distance);

// The sheet offset change of a drawing move: the band of Size centred on
// Pointer, its first corner against the extent's corner Base, divided by
// the drawing scale and rounded.
void DrawingMoveOffsetDelta(const TPoint2D& Pointer, const TPoint2D& Size, const TPoint2D& Base, double Scale,
                            int32_t& DX, int32_t& DY);

// The text position: the click moved by the page's base move (millimetres).
TPoint2D TextInputPosition(const TPoint2D& Click, double MoveXmm, double MoveYmm);
// A typed angle in degrees held in tenths, rounded down.
int32_t TextAngleTenths(double Degrees);
// The base code a leader proposes: "左下" (2) drawn rightwards or straight
// up or down, "右下" (8) drawn leftwards.
uint8_t LeaderBaseCode(const TPoint2D& Start, const TPoint2D& TextPoint);

// The dimension lines a move holds: the picked one alone when its group
// number is below 1, otherwise every line of its group in list order.
std::vector<int32_t> DimensionMoveGroup(const TList_Dimensions& List, int32_t Picked);
// Moves each held line Distance perpendicular to its own direction (left
// of start->end positive) and clears its mark.
void DimensionMoveApply(TList_Dimensions& List, const std::vector<int32_t>& Held, double Distance);
