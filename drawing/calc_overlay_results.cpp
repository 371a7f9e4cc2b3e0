/*
 * Keeps one non-owning pointer to the overlay results; callers wanting finished results get null
 * until they are calculated.
 */
#include "drawing/calc_overlay_results.h"

namespace {
const TCalcOverlayResults* gResults = nullptr;
}

void SetCalcOverlayResults(const TCalcOverlayResults* Results) { gResults = Results; }

const TCalcOverlayResults* CalcOverlayResults() { return gResults; }

const TCalcOverlayResults* CalculatedOverlayResults() {
    return gResults && gResults->Calculated() ? gResults : nullptr;
}
