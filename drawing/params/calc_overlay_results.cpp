/*
 * Keeps one non-owning pointer to the installed results; CalculatedOverlayResults returns it only
 * once Calculated() is true, so callers need a single null test.
 */
#include "drawing/params/calc_overlay_results.h"
#include "platform/service_seams.h"

namespace {
const TCalcOverlayResults* gResults = nullptr;
}

void SetCalcOverlayResults(const TCalcOverlayResults* Results) {
    NoteSeam("CalcOverlayResults", Results != nullptr);
    gResults = Results;
}

const TCalcOverlayResults* CalcOverlayResults() { return gResults; }

const TCalcOverlayResults* CalculatedOverlayResults() {
    return gResults && gResults->Calculated() ? gResults : nullptr;
}
