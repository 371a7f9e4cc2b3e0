#pragma once

#include "platform/types.h"

class BuildingModel;

// Timber master codes of the members re-derived from their sizes after a
// project load: the master set may have changed since the project was saved.

// A size found by its millimetre text among the rows usable for the category
// gets that row's code; a size that names no row keeps its code. A grade not
// usable for the category becomes the first usable grade. Third = -1 names
// no row.
void ResolveMemberMasterCodes(Integer Category, Integer& Grade, Integer& WidthCode, Integer& DepthCode,
                              Integer& ThirdCode, Double Width, Double Depth, Double Third);

// Every member of the timber tables, table by table in record order; walls
// take the codes of their brace. Without a master set nothing changes.
void RefreshAllMemberMasterCodes(BuildingModel& Building);
