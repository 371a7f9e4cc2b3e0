#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Dividing a line member at a point: the first piece keeps the record and
// ends at P1, the second is a new record from P2 (P3 on the second line) to
// the old end and takes over what belonged to that end. Pieces clearly
// shorter than MinLength in plan are deleted with their references.
void DivideMemberAt(BuildingModel& Building, Integer Member, const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3,
                    double MinLength, bool RedecideJoints);
void DivideMemberAtById(BuildingModel& Building, Integer Member, const TPoint2D& P1, const TPoint2D& P2,
                        const TPoint2D& P3, double MinLength, bool RedecideJoints);
// Needs the joint rules (EServiceNotAvailable without).
void RedecideMemberEndJoint(BuildingModel& Building, Integer Member, Byte End);
