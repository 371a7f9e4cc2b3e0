/*
 * Streams one area piece: its mode, shape code, position, sides and area, in that order.
 */
#include "calc/results/parts/keisan_floor_regions.h"

template <class Self, class Io>
void TFlplWHData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Shape, s.X, s.Y, s.Z, s.WidthW, s.HeightH, s.Area);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TFlplWHData)
