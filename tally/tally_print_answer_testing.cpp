/*
 * Moves the given answer into the shared slot, replacing the one before.
 */
#include "tally/tally_print_answer_testing.h"

#include <utility>

void SetTallyPrintAnswer(TTallyPrintAnswer Answer) { tally_print_answer::sAnswer = std::move(Answer); }
