#pragma once

// The sides of a post the walls stand on, for the N-value check and the
// required tension alike: by the plan's compass and the walls' own
// directions, whatever the post's angle.

#include <array>
#include <cstdint>

#include "geometry/vector_math.h"
#include "model/outlines/post_faces.h"

struct TColmRec;
class TList_Point3D;

// The post's outline the walls are met by: its width and depth along the
// plan's axes as its quarter turns lay them; edge k looks to face k.
std::array<TPoint2D, 5> PostSideOutline(const TColmRec& C);

// Whether a slanted wall whose middle is Mid may stand on Face of the post
// at Centre: the quarter of the plan the middle lies in, seen from the
// centre, looks at two faces (east and north for the first quarter, and so
// on round; the quarters' bounds compared with 1e-4).
bool SlantedWallLooksAt(const TPoint2D& Centre, const TPoint2D& Mid, TPostFace Face);

// Which end of a wall meets a side of a post, if any. The one rule the
// N-value check, the required tension and the buckling record share:
// a wall along an axis meets the side when the foot of its start lies
// strictly within the side's edge and one end lies inside the outline
// (or on the side's line, where the wall commands stop a wall) with the
// other end outside; a slanted wall, only when slanted walls count, when it
// looks at the side and an end lies inside or on the outline. Start and End
// run in the wall's positive sense; Outline is PostSideOutline's. A wall
// whose ends lie within Reach (half its thickness) across is along its axis.
enum class TWallAtPost : uint8_t { None, Start, End };
TWallAtPost WallAtPostSide(const std::array<TPoint2D, 5>& Outline, const TPoint2D& Centre, TPostFace Face,
                           const TPoint2D& Start, const TPoint2D& End, bool Slanted, double Reach);

// Whether a post stands under a floor outline: its position inside or on
// it, or the outline passing through its footprint. An outline's corners
// lie where the walls meet inside the corner post, wherever in its
// footprint the post stands; a post a little off that point is still under
// the floor.
bool PostUnderOutline(const TColmRec& C, const TList_Point3D& Outline);
