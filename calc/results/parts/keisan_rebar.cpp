/*
 * Streams one bar record, scalars first and then the three load-case arrays, in a fixed order.
 */
#include "calc/results/parts/keisan_rebar.h"

template <class Self, class Io>
void TTekinData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Name, s.BarKind, s.Area, s.Perimeter, s.BaseStrength, s.AllowableCompression,
       s.AllowableTension, s.AllowableShear);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TTekinData)
