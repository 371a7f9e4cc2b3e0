#pragma once

#include <array>

#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"

// The plan section of a post as its member description holds it.
inline TPostPlanSection PostPlanSection(const TBuzaiInfoRec& Post) { return PostPlanSection(Post.W, Post.H, Post.Angle); }

// The section of any member as the plan lays it: a post's turned by its
// plan angle, any other member's as its record holds it.
inline TPostPlanSection MemberPlanSection(const TBuzaiInfoRec& Member) {
    return MemberPlanSection(Member.Kind, Member.W, Member.H, Member.Angle);
}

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
    PostCompassOutline(Centre, W, D, Angle, Out);
}
