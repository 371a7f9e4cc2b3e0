#pragma once

// What ModelInternalAssertion reads, set only there and by the tests' setter (model_assertion_hook_testing.cpp,
// built into a library only tests and benchmarks link); the layer check
// refuses this header outside its folder and the *_testing files.

#include "model/access/element_address.h"

namespace model_assertion_hook {
extern TModelAssertionHook sHook;
}  // namespace model_assertion_hook
