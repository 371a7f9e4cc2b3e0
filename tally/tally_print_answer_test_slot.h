#pragma once

// What AskTallyPrint answers in the place of its dialog, set only by the
// tests' setter (tally_print_answer_testing.cpp, built into a library only
// tests and benchmarks link); the layer check refuses this header outside
// its folder and the *_testing files.

#include <functional>

using TTallyPrintAnswer = std::function<bool(int PageCount, int CurrentPage, int& From, int& To)>;

namespace tally_print_answer {
extern TTallyPrintAnswer sAnswer;  // empty: the dialog is shown
}  // namespace tally_print_answer
