#pragma once

// What JointKindClass reads, set only there and by the tests' setter (joint_kind_classes_testing.cpp,
// built into a library only tests and benchmarks link); the layer check
// refuses this header outside its folder and the *_testing files.

#include "calc/horizontal/keisan_nvalue_check.h"

namespace joint_kind_classes {
extern TJointKindClassTable sTable;
}  // namespace joint_kind_classes
