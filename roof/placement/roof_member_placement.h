#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// A roof framing member (kinds 17..31) along StartPt-EndPt on the roof faces
// of Floor: its end heights from the faces (rising beams 21 take StartHeight
// and EndHeight), cut where posts, crossing members, beams (hips, valleys,
// rising beams) or rafters (rafter stops 26) pass through it, without pieces
// shorter than 10 mm or duplicating a member; one TRosuRec per piece.
// Posts carrying a ridge beam or purlin get their heads moved to its
// underside; new rising beam pieces are seated on the bearer under their low
// end. RefStart / RefEnd: the line as entered (StartPt / EndPt when there is
// none). Rafter stops are cut to StopLength, kept at the end StopSide (1, 2)
// names. Returns the number of pieces appended; Changed (when given) is also
// set when only post heads moved.
Integer PlaceRoofMembersOnFaces(BuildingModel& building, Byte Kind, const TPoint2D& StartPt, const TPoint2D& EndPt,
                                const TPoint2D& RefStart, const TPoint2D& RefEnd, Integer MaterialCode,
                                Integer WidthCode, Integer HeightCode, Byte Floor, Double Width, Double Depth,
                                Byte StopSide, Double StopLength, Byte Method, Double StartHeight, Double EndHeight,
                                Byte Attr1, Double Attr2, bool* Changed = nullptr);
