#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// A horizontal roof framing member (棟木 17, 母屋 18, any kind 17..31) along
// P1-P2 at Top above the level of Floor, cut between the posts, beams and
// crossing ridge beams and purlins that carry it; one TRosuRec per piece.
// Posts whose head or foot lies inside the member's depth are marked and
// the columns refitted. RefP1 / RefP2 are the ends as entered. Returns the
// number of pieces appended; Changed (when given) is also set when only
// post heights moved.
// Values the callers store in every piece unchanged.
struct TRosuPassThrough {
    Byte Method = 0;
    Double Value2 = 0, Value3 = 0;  // Reserved105, Reserved113
    Byte Attr1 = 0;                 // Reserved123
    Double Attr2 = 0;               // Reserved124
};

Integer PlaceRidgeOrPurlin(BuildingModel& building, Byte Kind, const TPoint2D& P1, const TPoint2D& P2,
                           const TPoint2D& RefP1, const TPoint2D& RefP2, Integer Code1, Integer Code2, Integer Code3,
                           Byte Floor, Double Width, Double Depth, Double Top, const TRosuPassThrough& Pass,
                           bool* Changed = nullptr);

// A ridge beam or purlin across the gap between posts First and Second of the
// post snapshot (1-based), on the gap line of FacePos (-1, 0, +1) shifted so
// that the member's face (or centre) lies on it. 0 when the posts offer no
// gap. Other framing kinds go onto the roof faces along the gap line.
Integer PlaceRoofMemberBetweenPosts(BuildingModel& building, Byte Kind, Integer First, Integer Second, int8_t FacePos,
                                    Integer MaterialCode, Integer WidthCode, Integer HeightCode, Byte Floor,
                                    Double Width, Double Depth, Double Top, const TRosuPassThrough& Pass);
