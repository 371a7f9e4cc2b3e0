/*
 * Moves the given hook into the shared slot, replacing the earlier one.
 */
#include "model/access/model_assertion_hook_testing.h"

#include <utility>

#include "model/access/model_assertion_hook_test_slot.h"

void SetModelAssertionHook(TModelAssertionHook hook) { model_assertion_hook::sHook = std::move(hook); }
