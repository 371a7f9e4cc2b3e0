#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The plan figure of a horizontal line member (beam, sill, sleeper, joist,
// roof framing member): its outline with the profile of the joint at each
// end, plus the closed figures, segments and marks that tell the joint kind.
// Built per drawn member on every redraw, so it works in the caller's
// buffer and allocates nothing.

// Index 0 is the start end, 1 the far end. The point arrays are kept on
// 8-byte boundaries (the point records themselves are packed).
// MemberEndShape zero-fills it before it builds.
struct TMemberEndShapeRec {
    std::array<Byte, 2> OutlineCount;
    alignas(8) std::array<std::array<TPoint2D, 10>, 2> Outline;
    std::array<Byte, 2> EndStyle;  // 0 plain, 1 hardware pocket, 2 spline key
    std::array<Byte, 2> FigureCount;
    alignas(8) std::array<std::array<TPoint2D, 10>, 2> Figure;  // closed: the last point repeats the first
    std::array<Byte, 2> SegmentCount;
    alignas(8) std::array<std::array<TSegment2D, 6>, 2> Segments;
    std::array<Byte, 2> MarkCount;
    alignas(8) std::array<std::array<TPoint2D, 16>, 2> Marks;  // consecutive pairs are the strokes of a mark
    alignas(8) TSegment2D CentreLine;                          // shortened by the joints
};
static_assert(std::is_trivially_copyable_v<TMemberEndShapeRec>);

// The end pull-back the plan drawing passes (mm).
constexpr double cMemberEndPullBack = 30;

// Machining kinds of the splices (継手); kind 0 counts with them.
bool IsSpliceKind(Byte Kind);

// The shape of member OfsIndex from Start to End. Cut angles in radians
// (0 square), S the drawing scale, G the end pull-back in mm, W the drawn
// width. The caller's polygon is the start end's outline followed by the
// far end's.
void MemberEndShape(const BuildingModel& Building, Integer OfsIndex, const TPoint2D& Start, const TPoint2D& End,
                    Double EndCutAngle, Double StartCutAngle, TMemberEndShapeRec& Shape, Double S, Double G,
                    Integer EndJoint, Integer StartJoint, Double W);

// The strokes of a hand-machining (手加工) mark at Centre facing Direction
// (radians), Size long: an arrow, as point pairs. Returns the number of
// points written (6; 0 when Out holds fewer).
int HandMachiningMark(const TPoint2D& Centre, double Direction, double Size, std::span<TPoint2D> Out);
