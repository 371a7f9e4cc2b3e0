#pragma once

#include <vector>

#include "joints/hardware/junction_list.h"
#include "platform/types.h"

class BuildingModel;

// The collected face items of a column regrouped into height bands from the
// bottom up, each member's band widened to the space its hardware needs.
// FaceFlags[i] is 1 when band i has members on both axes (index 0 unused).
// Bottom is the column's bottom level. Ends without a joint drop out
// (except in scheme 9). Under scheme 6 a rising beam's band follows its
// hanger class on a column of ColumnWidth.
void RebuildColumnJunctions(BuildingModel& Building, int Scheme, double Bottom, TJunctionList& List,
                            std::vector<uint8_t>& FaceFlags,
                            double ColumnWidth = 0);
