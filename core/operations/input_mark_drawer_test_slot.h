#pragma once

// What TInputPoint::DrawCursorMark reads, set only there and by the tests' setter (input_mark_drawer_testing.cpp,
// built into a library only tests and benchmarks link); the layer check
// refuses this header outside its folder and the *_testing files.

#include "core/operations/input_state.h"

namespace input_mark_drawer {
extern TInputMarkDrawer sDrawer;  // nullptr: the diagonal cross
}  // namespace input_mark_drawer
