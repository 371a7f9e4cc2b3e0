/*
 * Gives the answer slot its one definition, shared by all who include the header.
 */
#include "tally/tally_print_answer_test_slot.h"

namespace tally_print_answer {
TTallyPrintAnswer sAnswer;
}  // namespace tally_print_answer
