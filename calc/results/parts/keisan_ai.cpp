/*
 * Zeroes and streams the seismic values; Clear leaves RoundingMode alone, while Transfer passes it
 * first, ahead of the scalars and storey arrays.
 */
#include "calc/results/parts/keisan_ai.h"

void TKeisanAi::Clear() {
    Co = PeriodAlpha = PeriodT = Rt = RcCumWeight = 0;
    for (TStoreys* a : {&fAlphaI, &fAi, &fCi, &fQi, &fPi, &fCiDash}) a->Clear();
}

template <class Self, class Io>
void TKeisanAi::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Co, s.PeriodAlpha, s.PeriodT, s.Rt, s.RcCumWeight, s.fAlphaI, s.fAi, s.fCi, s.fQi, s.fPi,
       s.fCiDash);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanAi)
