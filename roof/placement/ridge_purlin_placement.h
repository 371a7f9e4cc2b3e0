#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

// A horizontal roof framing member (棟木 17, 母屋 18, any kind 17..31) along
// P1-P2 at Top above the level of Floor, cut between the posts, beams and
// crossing ridge beams and purlins that carry it; one TRosuRec per piece.
// Posts whose head or foot lies inside the member's depth are marked and
// the columns refitted. RefP1 / RefP2 are the ends as entered. Returns the
// number of pieces appended; Changed (when given) is also set when only
// post heights moved.
Integer PlaceRidgeOrPurlin(Byte Kind, const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& RefP1,
                           const TPoint2D& RefP2, Integer Code1, Integer Code2, Integer Code3, Byte Floor,
                           Double Width, Double Depth, Double Top, Byte Method, bool* Changed = nullptr);
