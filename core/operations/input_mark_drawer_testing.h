#pragma once

// For tests and benchmarks only (nuperaku_core_testing, which the program
// does not link).

#include "core/operations/input_state.h"

// The input point's mark drawn by Drawer (nullptr: the diagonal cross again).
void SetInputMarkDrawer(TInputMarkDrawer Drawer);
