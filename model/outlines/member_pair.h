#pragma once

#include <array>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// The span between two point members (columns, roof struts): its centre line
// from the face of the first to the face of the second and the two face
// lines beside it. Lines[0] is the face on the right of the first member to
// the second, Lines[1] the centre line, Lines[2] the face on the left (the
// sides -1, 0 and +1 of the plan commands). A member given as 0 is an open
// end: that end stays where Lines[1] holds it on entry. False, with Lines
// unchanged, when neither member is a point member, the two stand on one
// spot, or their faces meet or overlap along the line. Mode names the
// caller's pairing; every caller pairs columns and struts alike.
bool MemberPairPolygon(const BuildingModel& Building, Integer OfsID1, Integer OfsID2, std::array<TSegment2D, 3>& Lines,
                       Byte Mode);
