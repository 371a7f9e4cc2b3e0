#pragma once

// For tests and benchmarks only (nuperaku_model_testing, which the program
// does not link).

#include "model/access/element_address.h"

// Sees every internal assertion of the model (nullptr: none).
void SetModelAssertionHook(TModelAssertionHook hook);
