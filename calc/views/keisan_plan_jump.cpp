/*
 * Holds the installed plan jump behind a setter and getter; null means none.
 */
#include "calc/views/keisan_plan_jump.h"
#include "platform/service_seams.h"

namespace {
IKeisanPlanJump* gJump = nullptr;
}

void SetKeisanPlanJump(IKeisanPlanJump* Jump) { NoteSeam("KeisanPlanJump", Jump != nullptr); gJump = Jump; }
IKeisanPlanJump* KeisanPlanJump() { return gJump; }
