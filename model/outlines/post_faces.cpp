/*
 * Relates the edges, angle and section of a post turned in the plan to the four compass faces.
 * PostQuarterTurns is the root: the foot angle, both edge and face conversions and the plan
 * section follow from its count, so a change to its boundaries moves them all together.
 */
#include "model/outlines/post_faces.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_kinds.h"

// The added 4 brings a negative remainder back into range: index -1 gives 3, West.
TPostFace PostFaceAt(int Index) { return static_cast<TPostFace>(((Index % 4) + 4) % 4); }

TPostFace PostFaceOfSense(int Dir, bool Plus) {
    if (Dir == 0) return Plus ? TPostFace::East : TPostFace::West;
    return Plus ? TPostFace::North : TPostFace::South;
}

int PostQuarterTurns(double PlanAngle) {
    // y = 450 - angle in whole tenths, into [0, 3600): (0, 900] holds the
    // angles of no turn.
    int32_t y = RadToDeg10(NormalizeAngle(Deg10ToRad(450.0 - PlanAngle)));
    // Angle 0 gives y = 450 and no turn, 450 gives 0 and one turn, 900 gives 3150 and one turn.
    if (y < 0) y += 3600;
    if (y > 0 && y <= 900) return 0;
    if (y > 900 && y <= 1800) return 3;
    if (y > 1800 && y <= 2700) return 2;
    return 1;
}

double PostFootAngle(double PlanAngle) {
    // Adding three quarter turns takes one back, modulo a full turn.
    const double turned = PlanAngle + 900.0 * ((4 - PostQuarterTurns(PlanAngle)) % 4);
    double a = std::fmod(turned + 450, 3600);
    if (a < 0) a += 3600;
    return a - 450;
}

TPostFace PostFaceOfEdge(int Edge, double PlanAngle) { return PostFaceAt(Edge + PostQuarterTurns(PlanAngle)); }

// Inverse of PostFaceOfEdge: at 900 edge 0 looks East, and East gives edge 0 again.
int PostEdgeOfFace(TPostFace Face, double PlanAngle) {
    return static_cast<int>(PostFaceAt(static_cast<int>(Face) - PostQuarterTurns(PlanAngle)));
}

TPostPlanSection PostPlanSection(double Width, double Depth, double PlanAngle) {
    if (PostQuarterTurns(PlanAngle) % 2 == 1) return {Depth, Width};
    return {Width, Depth};
}

void PostCompassOutline(const TPoint2D& Centre, double Width, double Depth, double PlanAngle, std::span<TPoint2D> Out) {
    const TPostPlanSection s = PostPlanSection(Width, Depth, PlanAngle);
    PointMemberOutline(Centre, Out, s.Width, s.Depth, 0);
}

bool TurnsInPlan(uint8_t Kind) { return Kind == kKindColumn || Kind == kKindHokyoColumn || Kind == kKindTuka; }

TPostPlanSection MemberPlanSection(uint8_t Kind, double Width, double Depth, double PlanAngle) {
    if (TurnsInPlan(Kind)) return PostPlanSection(Width, Depth, PlanAngle);
    return {Width, Depth};
}
