/*
 * Lets a test overwrite the noted edition without working one out.
 */
#include "calc/common/calc_inputs_edition_testing.h"

#include "calc/common/calc_inputs_edition_test_slot.h"

void SetNotedCalcInputsForTest(uint64_t Edition) { calc_inputs_edition::sNoted = Edition; }
