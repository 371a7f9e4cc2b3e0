#pragma once

// For tests and benchmarks only (nuperaku_calc_testing, which the program
// does not link).

// Every entry of the phase table removed.
void ClearCalcPhases();
