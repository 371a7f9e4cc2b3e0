#pragma once

// A number that changes with every change of a results root's members (a
// run, a load, a clear, a command that works them over; not the flags),
// never the same for two states of any results of the run: what an undo
// step tells an unchanged results image by. Clear, the loads and the
// rounding mode change it; a change of the members outside them calls
// MarkResultsChanged.

#include <cstdint>

class TKeisanMain;

uint64_t ResultsGeneration(const TKeisanMain& Results);
void MarkResultsChanged(const TKeisanMain& Results);
