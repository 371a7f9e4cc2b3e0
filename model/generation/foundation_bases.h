#pragma once

#include <string>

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

// Why a canopy of the H size cannot hang at the mount height (its top
// above the opening's or the beam's): below the H size its underside would
// lie under the opening's top. A sentence naming the value to change, or
// empty when it fits.
std::string CanopyHeightProblem(Double MountHeight, Double HSize);
// Adds a canopy along P1-P2 tied to the highest opening of the level under
// the line (within 105 mm of it, parallel, within or overlapping its
// extent). False, adding nothing, when CanopyHeightProblem has one.
bool AddCanopyOverOpening(BuildingModel& Building, Byte Level, const TPoint2D& P1, const TPoint2D& P2,
                          Double MountHeight, Double HSize);

// True when no single-member bolt (type 0 or 1) of the host stands at the
// position; the bolt is then appended when Add is set.
bool AddBoltUnlessPresent(BuildingModel& Building, Integer BoltNo, Integer HostOfsID, Byte BoltType, Byte BoltKind,
                          std::span<const Double> Values, const TPoint2D& Position, bool Add);
