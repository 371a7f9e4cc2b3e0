/*
 * Each function resets one cut item in place, most of them by assigning a freshly constructed item
 * over it.
 */
#include "machining/cut_lists.h"

void ClearBeamSoku(TBeamSoku& Item) { Item = TBeamSoku{}; }

void ClearKabutoCut(TKabutoCut& Cut) {
    Cut.FaceDist.Zero();
    Cut.FaceDepth.Zero();
}

void ClearEdgeRosuCut(TEdgeRosuCut& Cut) { Cut = TEdgeRosuCut{}; }
void ClearEdgeKabutoCut(TEdgeKabutoCut& Cut) { Cut = TEdgeKabutoCut{}; }
void ClearSumiTopCut(TSumiTopCut& Cut) { Cut = TSumiTopCut{}; }
