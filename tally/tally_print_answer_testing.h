#pragma once

// For tests and benchmarks only (nuperaku_tally_testing, which the program
// does not link).

#include "tally/tally_print_answer_test_slot.h"

// Replaces the print dialog by an answer (nullptr shows it again).
void SetTallyPrintAnswer(TTallyPrintAnswer Answer);
