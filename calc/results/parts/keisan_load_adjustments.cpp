/*
 * Streams the three load records and finds each by the index it carries. The lookups compare the
 * stored index field, so they do not depend on the order in which records were added.
 */
#include "calc/results/parts/keisan_load_adjustments.h"

template <class Self, class Io>
void TKeisanAjsL::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.AdjIndex, s.AdjLength, s.UnitLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanAjsL)

template <class Self, class Io>
void TKeisanAjsF::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.AdjIndex, s.AdjArea, s.UnitLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanAjsF)

template <class Self, class Io>
void TKeisanFlplBeam::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.RegionIndex, s.RegionArea, s.LoadName, s.Load);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplBeam)

int32_t TList_KeisanAjsL::IndexOfId(int32_t AdjIndex) const {
    return PositionOfKey(AdjIndex, [](const auto& E) { return E.AdjIndex; });
}

// Line and face adjustments both use the name AdjIndex, so the list type decides which kind an
// index refers to.
int32_t TList_KeisanAjsF::IndexOfId(int32_t AdjIndex) const {
    return PositionOfKey(AdjIndex, [](const auto& E) { return E.AdjIndex; });
}

int32_t TList_KeisanFlplBeam::IndexOfId(int32_t RegionIndex) const {
    return PositionOfKey(RegionIndex, [](const auto& E) { return E.RegionIndex; });
}
