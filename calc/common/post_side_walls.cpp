/*
 * Decides which end of a wall, if any, stands on a given side of a post, and whether a post stands
 * under a floor outline. Both work on the post's closed five-point outline, whose edge k belongs
 * to face k. A wall along an axis is judged by its ends' distances from that edge, a slanted one
 * by the quarter its middle lies in and by its ends against the whole outline.
 */
#include "calc/common/post_side_walls.h"

#include <numbers>
#include <span>

#include "calc/common/keisan_plan_geometry.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/tables/element_records.h"

std::array<TPoint2D, 5> PostSideOutline(const TColmRec& C) {
    std::array<TPoint2D, 5> o{};
    const TPoint2D pos{C.Pos.X, C.Pos.Y};
    PostCompassOutline(pos, C.Width, C.Depth, C.Angle, std::span<TPoint2D>(o));
    // Closing the outline lets edge k be read as points k and k + 1 without wrapping.
    o[4] = o[0];
    return o;
}

bool SlantedWallLooksAt(const TPoint2D& Centre, const TPoint2D& Mid, TPostFace Face) {
    constexpr double cEps = 1e-4;
    const double ang = Pt_Angle(Centre.X, Centre.Y, Mid.X, Mid.Y);
    const double h = std::numbers::pi / 2;
    // A middle seen at 100 degrees is past h but below 2h, so q = 1 and the faces at 2 and 3 are
    // the ones looked at.
    int q = 3;
    if (LessEps(ang, h, cEps)) q = 0;
    else if (LessEps(ang, 2 * h, cEps)) q = 1;
    else if (LessEps(ang, 3 * h, cEps)) q = 2;
    return Face == PostFaceAt(q + 1) || Face == PostFaceAt(q + 2);
}

TWallAtPost WallAtPostSide(const std::array<TPoint2D, 5>& Outline, const TPoint2D& Centre, TPostFace Face,
                           const TPoint2D& Start, const TPoint2D& End, bool Slanted, double Reach) {
    constexpr double cEps = 1e-4;
    const bool axis = RunsAlongAxis(Start, End, true, Reach) || RunsAlongAxis(Start, End, false, Reach);
    if (axis) {
        const size_t k = static_cast<size_t>(Face);
        const TPoint2D& a = Outline[k];
        const TPoint2D& b = Outline[k + 1];
        double d1 = 0, b1 = 0, a1 = 0, d2 = 0, b2 = 0, a2 = 0;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, Start.X, Start.Y, d1, b1, a1)) return TWallAtPost::None;
        Pt_LineRelPos(a.X, a.Y, b.X, b.Y, End.X, End.Y, d2, b2, a2);
        if (!(b1 < -cEps && a1 < -cEps)) return TWallAtPost::None;
        // Inside the outline is the positive side of its edges.
        const bool in1 = d1 > cEps, in2 = d2 > cEps, out1 = d1 < -cEps, out2 = d2 < -cEps;
        const bool on1 = !in1 && !out1, on2 = !in2 && !out2;
        // The other end must be strictly outside, so a wall wholly within the post or lying on the
        // side's line meets nothing.
        if ((in1 || on1) && out2) return TWallAtPost::Start;
        if ((in2 || on2) && out1) return TWallAtPost::End;
        return TWallAtPost::None;
    }
    if (!Slanted || !SlantedWallLooksAt(Centre, Pt_Mid(Start, End), Face)) return TWallAtPost::None;
    // Start is tried first and wins when both ends touch the outline.
    if (Poly_PointInside(Start, Outline.data(), 4) != 0) return TWallAtPost::Start;
    if (Poly_PointInside(End, Outline.data(), 4) != 0) return TWallAtPost::End;
    return TWallAtPost::None;
}

bool PostUnderOutline(const TColmRec& C, const TList_Point3D& Outline) {
    if (Outline.Count() <= 2) return false;
    const int high = Outline.Count() - 1;
    if (PointInPolygonXY(Outline.Items(), high, C.Pos.X, C.Pos.Y) != 0) return true;
    const std::array<TPoint2D, 5> o = PostSideOutline(C);
    for (int k = 0; k < 4; ++k)
        if (PointInPolygonXY(Outline.Items(), high, o[k].X, o[k].Y) == 3) return true;
    // The reverse test finds an outline corner that lies within the footprint while no corner of
    // the post is under the floor.
    for (int i = 0; i < high; ++i)
        if (Poly_PointInside({Outline.Item(i).X, Outline.Item(i).Y}, o.data(), 4) == 3) return true;
    return false;
}
