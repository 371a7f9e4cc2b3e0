#pragma once

#include <cstdint>
#include <span>

#include "geometry/vector_math.h"

// A post's four faces by the plan's compass. The outline of a post
// (PointMemberOutline) runs its edges counter-clockwise from its local
// lower-left corner, so at plan angle 0 edge k (corner k to corner k + 1)
// faces face k; a post turned in the plan turns its edges, not its faces.
// The walls, members and marks around a post meet it by these faces.
enum class TPostFace : uint8_t { South = 0, East = 1, North = 2, West = 3 };

// Face Index (taken modulo 4) in the order above.
TPostFace PostFaceAt(int Index);
// The face on the plus (east, north) or the minus side of plan direction
// Dir (0 X, 1 Y).
TPostFace PostFaceOfSense(int Dir, bool Plus);

// Angles of a post in the plan are the column record's: tenths of a degree,
// counter-clockwise from the plan's X axis. The machine data carries an
// angle of its own (PostMachineAngle, machining); neither stands for the
// other.

// The quarter turns 0..3 counter-clockwise that a plan angle holds: none
// for -45 up to (not with) 45 degrees, one from 45, and so on.
int PostQuarterTurns(double PlanAngle);
// The plan angle less its quarter turns, in [-450, 450): the angle of the
// footprint whose edge k faces face k.
double PostFootAngle(double PlanAngle);
// The face that outline edge Edge (0..3) of a post at PlanAngle looks to.
TPostFace PostFaceOfEdge(int Edge, double PlanAngle);
// The outline edge (0..3) of a post at PlanAngle that looks to Face.
int PostEdgeOfFace(TPostFace Face, double PlanAngle);

// A post's section as the plan's compass meets it: Width across its west and
// east faces, Depth across its south and north faces. A post turned a
// quarter once or three times lays its record's depth along the X axis, so
// a 105 x 210 post turned 90 degrees is the 210 x 105 post unturned.
struct TPostPlanSection {
    double Width = 0, Depth = 0;
};
TPostPlanSection PostPlanSection(double Width, double Depth, double PlanAngle);

// Whether members of element kind Kind stand as posts whose plan angle turns
// their section (柱, 補強柱 and 小屋束): every reader of a member's section
// as the plan lays it asks this.
bool TurnsInPlan(uint8_t Kind);
// Width and Depth of a member of kind Kind at PlanAngle as the plan lays
// them: PostPlanSection for a member that turns, its own otherwise.
TPostPlanSection MemberPlanSection(uint8_t Kind, double Width, double Depth, double PlanAngle);

// The post's footprint laid square to the plan: its width and depth along
// X and Y as its quarter turns lay them, whatever the angle in between, so
// that edge k (a closed five-point ring) looks to face k. What meets a post
// on which side, and the outlines through posts, are read from this.
void PostCompassOutline(const TPoint2D& Centre, double Width, double Depth, double PlanAngle, std::span<TPoint2D> Out);
