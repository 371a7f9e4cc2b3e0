#pragma once

// For tests and benchmarks only (nuperaku_calc_testing, which the program
// does not link).

#include "calc/horizontal/keisan_nvalue_check.h"

// The joint classes JointKindClass answers from, in the place of the fixed table.
void SetJointKindClasses(TJointKindClassTable Table);
