/*
 * Gives callers the building model's own core lists, not a copy.
 */
#include "model/tables/plan_core_lists.h"

#include "model/tables/building_model.h"

TPlanCoreLists& PlanCoreLists() { return Model().CoreLists; }
