/*
 * Streams the eave ceiling record as one ordered field list and finds a record's list position by
 * its model index.
 */
#include "calc/results/parts/keisan_eave_ceilings.h"

template <class Self, class Io>
void TKeisanNktn::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.EaveCeilingIndex, s.Area, s.SlopeAngle, s.FinishLoadName, s.FinishLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNktn)

int32_t TList_KeisanNktn::IndexOfId(int32_t EaveCeilingIndex) const {
    return PositionOfKey(EaveCeilingIndex, [](const auto& E) { return E.EaveCeilingIndex; });
}
