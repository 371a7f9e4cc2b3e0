#pragma once

#include "geometry/vector_math.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// Where a horizontal member crosses another in plan at overlapping heights,
// the rule of the pair may ask for a cross-lap (32), hardware (1) or a
// marking (40). Each member of a crossing keeps a bolt-table record at the
// crossing point; the two records of a cross-lap share one number and the
// lap depth and have opposite sides (1 on the upper member). Locked records
// stay as they are. HardwarePlaced is set when a crossing of code 1 was met.
void DecideCrossingJoints(BuildingModel& Building, Integer MemberId, bool& HardwarePlaced);

// False when the end joint joins its owner to OtherId, or to a member that
// continues OtherId through Point; true otherwise and for a joint of code 0.
bool NotJoinedAtCrossing(BuildingModel& Building, const TKanaRec& EndJoint, Integer OtherId, const TPoint2D& Point);
