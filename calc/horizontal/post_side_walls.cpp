/*
 * Lays out a post's corners as a closed ring and tells which faces a slanted wall may stand on.
 */
#include "calc/horizontal/post_side_walls.h"

#include <numbers>
#include <span>

#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/element_records.h"

std::array<TPoint2D, 5> PostSideOutline(const TColmRec& C) {
    std::array<TPoint2D, 5> o{};
    const TPoint2D pos{C.Pos.X, C.Pos.Y};
    PostCompassOutline(pos, C.Width, C.Depth, C.Angle, std::span<TPoint2D>(o));
    o[4] = o[0];
    return o;
}

bool SlantedWallLooksAt(const TPoint2D& Centre, const TPoint2D& Mid, TPostFace Face) {
    constexpr double cEps = 1e-4;
    const double ang = Pt_Angle(Centre.X, Centre.Y, Mid.X, Mid.Y);
    const double h = std::numbers::pi / 2;
    int q = 3;
    // The middle's angle picks quarter q, the last being the default: 100 degrees fails the first
    // test, passes the second, and q = 1 accepts faces 2 and 3.
    if (LessEps(ang, h, cEps)) q = 0;
    else if (LessEps(ang, 2 * h, cEps)) q = 1;
    else if (LessEps(ang, 3 * h, cEps)) q = 2;
    return Face == PostFaceAt(q + 1) || Face == PostFaceAt(q + 2);
}
