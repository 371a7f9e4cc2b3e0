#pragma once

#include "model/tables/element_kinds.h"

class BuildingModel;

// Reset the identifier counters of a set of element kinds and raise each to
// the largest identifier stored in its kind's table, so that the next new
// element of the kind gets an unused identifier. Kinds without a table stay
// 0; negative identifiers never lower a counter below 0. Raw counters: the
// slot mapping of TFixID::NewID does not apply.
void RebuildFixIdCounters(BuildingModel& Building, const TElementKindSet& Kinds);
