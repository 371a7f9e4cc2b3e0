#pragma once

#include <span>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Base heights kept in step with what lies under foundation posts and strip
// foundations, a canopy tied to the opening under it, and a bolt added only
// where its host has none.

// Every foundation post takes the top of the highest strip or mat
// foundation under it that stays below its own top; 0 without one.
void UpdateFoundationPostBases(BuildingModel& Building);
// Every strip foundation takes the top of the highest ground beam along it;
// one without a ground beam keeps its base.
void StripFoundationGroundBeamPass(BuildingModel& Building);

// Adds a canopy along P1-P2 tied to the highest opening of the level under
// the line (within 105 mm of it, parallel, within or overlapping its
// extent). False, adding nothing, when the mount height is below the H size.
bool AddCanopyOverOpening(BuildingModel& Building, Byte Level, const TPoint2D& P1, const TPoint2D& P2,
                          Double MountHeight, Double HSize);

// True when no single-member bolt (type 0 or 1) of the host stands at the
// position; the bolt is then appended when Add is set.
bool AddBoltUnlessPresent(BuildingModel& Building, Integer BoltNo, Integer HostOfsID, Byte BoltType, Byte BoltKind,
                          std::span<const Double> Values, const TPoint2D& Position, bool Add);
