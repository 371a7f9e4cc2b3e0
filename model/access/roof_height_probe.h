#pragma once

// The top height of a member of the given width (x100) under the roof at a
// probed point: the chosen candidate, lowered by the eave line's seat (the
// outer face raised, the raise, the shift along the slope) and taken
// relative to the candidate's level record.

#include "core/panels/roof_height_probe.h"
#include "platform/types.h"

class BuildingModel;

Double RoofAdjustedHeight(const BuildingModel& Building, const RoofHeightProbeRec& Probe, Double Width);
