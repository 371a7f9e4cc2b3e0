#pragma once

#include <cstdint>

class BuildingModel;

// Every anchor bolt of the building replaced by the rule: beside the
// columns on each axis-parallel sill, near its ends and joints, and at the
// largest spacing between. The bolt values come from the anchor-bolt dialog
// (a missing dialog raises EServiceNotAvailable before anything changes);
// false when it was cancelled.
bool AutoPlaceAnchorBolts(BuildingModel& Building);
