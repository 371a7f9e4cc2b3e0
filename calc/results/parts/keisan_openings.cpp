/*
 * Streams an opening record as one ordered field list and finds its list position from the stored
 * OpeningIndex.
 */
#include "calc/results/parts/keisan_openings.h"

template <class Self, class Io>
void TKeisanOpen::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OpeningIndex, s.UpperArea, s.LowerArea, s.LoadName, s.Load);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanOpen)

int32_t TList_KeisanOpen::IndexOfId(int32_t OpeningIndex) const {
    return PositionOfKey(OpeningIndex, [](const auto& E) { return E.OpeningIndex; });
}
