/*
 * Holds the one plan-jump handler, borrowed, and null until set.
 */
#include "calc/keisan_plan_jump.h"

namespace {
IKeisanPlanJump* gJump = nullptr;
}

void SetKeisanPlanJump(IKeisanPlanJump* Jump) { gJump = Jump; }
IKeisanPlanJump* KeisanPlanJump() { return gJump; }
