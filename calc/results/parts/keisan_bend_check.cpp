/*
 * Streams the bending and deflection block in one fixed field order, without a rounding mode
 * because the block has none of its own.
 */
#include "calc/results/parts/keisan_bend_check.h"

template <class Self, class Io>
void TKeisanBendCheck::Transfer(Self& s, Io& io) {
    io(s.Z, s.I, s.E, s.Kz, s.Fb, s.AllowBendStress, s.Span, s.BendLoadW, s.Moment, s.BendStress, s.BendVerdict,
       s.DeflLoadW, s.Deflection, s.DeflLimitRatio, s.DeflLimitFlag, s.DeflLimitMm, s.CreepFactor, s.DeflLimit,
       s.DeflVerdict);
}
NUPERAKU_KEISAN_STREAMED_UNVERSIONED_BY_TRANSFER(TKeisanBendCheck)
