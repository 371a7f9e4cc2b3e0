#pragma once

// The sides of a post the walls stand on, for the N-value check and the
// required tension alike: by the plan's compass and the walls' own
// directions, whatever the post's angle.

#include <array>

#include "geometry/vector_math.h"
#include "model/outlines/post_faces.h"

struct TColmRec;

// The post's outline the walls are met by: its width and depth along the
// plan's axes as its quarter turns lay them; edge k looks to face k.
std::array<TPoint2D, 5> PostSideOutline(const TColmRec& C);

// Whether a slanted wall whose middle is Mid may stand on Face of the post
// at Centre: the quarter of the plan the middle lies in, seen from the
// centre, looks at two faces (east and north for the first quarter, and so
// on round; the quarters' bounds compared with 1e-4).
bool SlantedWallLooksAt(const TPoint2D& Centre, const TPoint2D& Mid, TPostFace Face);
