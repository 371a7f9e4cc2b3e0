#pragma once

#include "roof/placement/member_line.h"

class BuildingModel;

// The stretches of a framing member line that posts, crossing framing
// members, beams (hips, valleys, rising beams) and rafters (rafter stops)
// occupy, added to Line.Spans in that order; each pass sees only the records
// that stood before the placement. Posts that carry a ridge beam or purlin
// get their heads moved to its underside (snapshot entry and its column or
// strut) and never cut it. Returns true when some post head moved.
bool AddMemberObstacleSpans(BuildingModel& building, TMemberLine& Line);
