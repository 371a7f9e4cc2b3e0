#pragma once

#include <array>

#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"

// A post's section as the plan's compass meets it: Width across its west and
// east faces, Depth across its south and north faces. A post turned a
// quarter once or three times lays its record's depth along the X axis, so
// a 105 x 210 post turned 90 degrees is the 210 x 105 post unturned.
struct TPostPlanSection {
    double Width = 0, Depth = 0;
};

inline TPostPlanSection PostPlanSection(double W, double D, double Angle) {
    if (PostQuarterTurns(Angle) % 2 == 1) return {D, W};
    return {W, D};
}
inline TPostPlanSection PostPlanSection(const TBuzaiInfoRec& Post) { return PostPlanSection(Post.W, Post.H, Post.Angle); }

// The post's outline (the same four corners as PointMemberOutline) numbered
// so that edge k, corner k to corner k + 1, looks to TPostFace k: the rules
// that read a post's faces by number read them by the plan's compass.
inline void PostPlanFootprint(const TPoint2D& Centre, double W, double D, double Angle, std::array<TPoint2D, 5>& Out) {
    const TPostPlanSection s = PostPlanSection(W, D, Angle);
    PointMemberOutline(Centre, Out, s.Width, s.Depth, PostFootAngle(Angle));
}

// The same post unturned: its plan section square to the plan's axes, edge k
// looking to TPostFace k. Members drawn to the faces of a post as it stood
// before its turn meet this one; the rules take them as meeting the post.
inline void PostSquareFootprint(const TPoint2D& Centre, double W, double D, double Angle,
                                std::array<TPoint2D, 5>& Out) {
    const TPostPlanSection s = PostPlanSection(W, D, Angle);
    PointMemberOutline(Centre, Out, s.Width, s.Depth, 0);
}
