/*
 * Sets each phase to null; RunCalcPhase then throws until one is registered again.
 */
#include "calc/driver/calc_phases_testing.h"

#include <cstddef>

#include "calc/driver/keisan_driver.h"

void ClearCalcPhases() {
    for (size_t i = 0; i < static_cast<size_t>(TCalcPhaseId::Count); ++i) SetCalcPhase(static_cast<TCalcPhaseId>(i), nullptr);
}
