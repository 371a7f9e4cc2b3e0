#include "model/tables/plan_core_lists.h"

TPlanCoreLists& PlanCoreLists() {
    static TPlanCoreLists lists;
    return lists;
}
