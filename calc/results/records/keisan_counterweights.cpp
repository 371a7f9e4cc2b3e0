/*
 * Streams the counterweight record of a beam with its two sense records, and finds a beam's entry
 * by OfsIndex.
 */
#include "calc/results/records/keisan_counterweights.h"

template <class Self, class Io>
void TCounterWeightData::Transfer(Self& s, Io& io) {
    // LiL and LiR are passed as whole lists, so their lengths may differ between the senses.
    io(s.RoundingMode, s.SumQa, s.LiL, s.LiR, s.LwL, s.LwR, s.Alpha, s.Beta, s.Gamma, s.StreetIndex);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TCounterWeightData)

template <class Self, class Io>
void TCounterWeight::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.LowerColumns, s.LowerWalls, s.BeamZones, s.CounterWeightW, s.ZoneWeightMoment,
       s.CounterWeightCentre, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TCounterWeight)

int32_t TList_CounterWeight::IndexOfId(int32_t OfsIndex) const {
    return PositionOfKey(OfsIndex, [](const auto& E) { return E.OfsIndex; });
}
