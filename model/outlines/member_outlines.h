#pragma once

#include <cstdint>
#include <span>

#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Plan outlines of members: closed five-point rings (element 4 repeats
// element 0, counter-clockwise), the guide segments of grid axes and a few
// outline variants. Builders that take a ring refuse one of fewer than five
// elements before writing anything.

// The extent of the sorted grid axes: X of the first and last X axis, Y of
// the first and last Y axis (a pair is 0 when its table is empty). Kept by
// the plan editor after it sorts the axes.
struct TGridExtent {
    Double XFirst = 0, YFirst = 0, XLast = 0, YLast = 0;
};
extern TGridExtent gGridExtent;

// The grid-line legs of the environment settings "通り脚左", "通り脚右",
// "通り脚上", "通り脚下", in internal units (default 2000 mm). Filled by the
// environment settings whenever a project is loaded into the editor.
struct TGridLegs {
    Double Left = 200000, Right = 200000, Top = 200000, Bottom = 200000;
};
extern TGridLegs gGridLegs;

// "内部エラー:  配列要素が足りません"
extern const char* const cOutlineArrayTooSmall;

void GridLineX(TSegment2D& Seg, Double X);
void GridLineY(TSegment2D& Seg, Double Y);

// Centre point, width W along the local X axis, depth D along the local Y
// axis, rotation R in tenths of a degree. Starts at the local lower-left.
void PointMemberOutline(const TPoint2D& Centre, std::span<TPoint2D> Out, Double W, Double D, Double R);

// How far beyond End, on the line from Start through End, a closed
// five-point ring begins, when the line reaches it within Reach (a thick
// wall stopped at a crossing wall's face, short of the column at its
// corner). False when the line misses the ring there or End is inside it.
bool RingWithinReachBeyondEnd(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                              Double Reach, Double& Gap);
// The same, telling which side of the ring (k, from Ring[k] to Ring[k + 1])
// the line meets first; -1 for none. A wall's end meets a post so.
int RingSideWithinReachBeyondEnd(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                                 Double Reach, Double& Gap);

// A line member's end P outside a post's side A-B, its other end Other
// farther out on the same side (the line leaving the post), short of the
// side by less than the side's distance from the post's Centre
// (ShortOfPostSide): the member was cut at that face. Where along the side
// the end may lie is the caller's to say. Every reading of a member cut
// short of a post asks this one rule.
bool EndCutShortOfSide(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Centre, const TPoint2D& P,
                       const TPoint2D& Other);

// How far beyond End, on the line from Start through End, the first side of
// a post's closed five-point ring about Centre lies, when End is short of
// that side by less than the side's distance from Centre (ShortOfPostSide):
// a member cut at the face of a post whose centre its line still reaches.
// False when the line misses the ring there or End is inside it.
bool EndShortOfPostSide(const TPoint2D& Start, const TPoint2D& End, std::span<const TPoint2D> Ring,
                        const TPoint2D& Centre, Double& Gap);

// Centre line P1-P2, width W, end angles A1 at P1 and A2 at P2 (radians from
// the square cut, positive turns the cut counter-clockwise; 0 and +-90
// degrees within the global tolerance cut square). Elements 0 and 3
// lie on the cut through P1, 1 and 2 on the cut through P2; 0->1 is the
// right-hand face seen from P1.
void MemberOutline(const TPoint2D& P1, const TPoint2D& P2, Double W, std::span<TPoint2D> Out, Double A1,
                   Double A2);

// Two corners; with Normalise element 0 is the minimum corner.
void RectOutline(const TPoint2D& A, const TPoint2D& B, std::span<TPoint2D> Out, bool Normalise);

// Square-ended outline of a 3-D centre line; each point keeps the height of
// its end. The list is cleared first; tags are 0.
void MemberOutline3D(const TPoint3D& P1, const TPoint3D& P2, TList_Point3D& List, Double W);

// A strip of the foundation list (own 0-based position) and its footing: the
// footing is moved sideways by side code S (1 left, -1 right of P1->P2) and
// lengthened by half the width difference at every end that meets no other
// foundation item.
void FoundationStripOutline(const BuildingModel& Building, int32_t OwnIndex, const TPoint2D& P1, const TPoint2D& P2,
                            Double W1, Double W2, int32_t S, std::span<TPoint2D> Strip, std::span<TPoint2D> Footing);

// The diagonal mark of floor panel FloorIndex (1-based): the pieces of its
// box diagonal inside its outline, nearest first from the chosen corner. At
// most Out.size() - 1 segments are written; returns their number.
Byte FloorDiagonalSegments(const BuildingModel& Building, int32_t FloorIndex, bool FromFirst,
                           std::span<TSegment2D> Out);

// The line of a through-brace information record or a wall groove with both
// extensions added; (0, 0) twice when no record has the identifier.
void NukiInfoExtendedEnds(const BuildingModel& Building, Integer ID, TPoint2D& E1, TPoint2D& E2);
void WallGrooveExtendedEnds(const BuildingModel& Building, Integer ID, TPoint2D& E1, TPoint2D& E2);

// The angle between the lines A1->A2 and B1->B2, reduced into +-pi/2 around
// a right angle: 0 for perpendicular lines, pi/2 for parallel ones; negative
// when B's direction is below A's.
Double LineAngleDiff(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2);

// Distance from P to the near side face of member OfsID, measured along the
// line from P towards Q; 0 when the line meets no face (or no such member).
Double MemberLengthAt(const BuildingModel& building, const TPoint2D& P, const TPoint2D& Q, Integer OfsID);

// Default groove on a column face within storey Storey (0..5): side codes 1..8
// pick a corner of the unrotated footprint and one of its faces (ERangeError
// otherwise). Bottom and top are relative to the storey's beam-top level.
void ColumnGrooveDefaults(const BuildingModel& Building, Byte Side, Byte Storey, int32_t ColumnIndex, TPoint2D& Start,
                          TPoint2D& End, Double& Width, Double& Bottom, Double& Top, Double& Value1, Double& Value2,
                          Double& Size2);
