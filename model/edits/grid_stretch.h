#pragma once

#include "platform/types.h"

class BuildingModel;

// The grid stretch (通り芯間伸縮): every point of the model that lies beyond
// a grid line moves across it by an amount. Axis 0 works on X, any other
// value on Y; Direction -1 moves the points at or before the line by
// -Amount, any other value the points at or after it by +Amount (the line
// itself counts as beyond, within 1e-4). Lengths, heights and joints are
// not recomputed here.
void StretchPlan(BuildingModel& Building, Byte Axis, ShortInt Direction, Double Line, Double Amount);
