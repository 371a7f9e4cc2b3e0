#pragma once

class BuildingModel;

// Sorts the X and Y grid-axis tables, drops duplicates (a marked earlier
// entry takes the later one's data) and sets gGridExtent.
void NormaliseGridAxes(BuildingModel& M);
