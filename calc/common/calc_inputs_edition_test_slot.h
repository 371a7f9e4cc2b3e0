#pragma once

// The edition NoteCalcInputs kept last, set only there and by the tests'
// setter (calc_inputs_edition_testing.cpp, built into a library only tests
// and benchmarks link); the layer check refuses this header outside its
// folder and the *_testing files.

#include <atomic>
#include <cstdint>

namespace calc_inputs_edition {
extern std::atomic<uint64_t> sNoted;  // 0 before the first
}  // namespace calc_inputs_edition
