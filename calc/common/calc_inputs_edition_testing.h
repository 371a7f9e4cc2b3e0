#pragma once

// The edition of the calculation's inputs noted as a test found it, noted
// back when the test ends: a test that opens a project or runs the
// calculation leaves the program's current edition as it was.

#include <cstdint>

#include "calc/common/calc_inputs_edition.h"

void SetNotedCalcInputsForTest(uint64_t Edition);

class TKeptCalcInputsEdition {
public:
    TKeptCalcInputsEdition() : fEdition(NotedCalcInputs()) {}
    ~TKeptCalcInputsEdition() { SetNotedCalcInputsForTest(fEdition); }
    TKeptCalcInputsEdition(const TKeptCalcInputsEdition&) = delete;
    TKeptCalcInputsEdition& operator=(const TKeptCalcInputsEdition&) = delete;

private:
    uint64_t fEdition;
};
