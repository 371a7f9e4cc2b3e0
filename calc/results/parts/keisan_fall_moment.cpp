/*
 * Resets and streams the overturning record together with its two direction records. The
 * constructor creates both directions at mode 0, and SetRoundingMode and Clear then dereference
 * them without a null test. The mode is spread to both by SetRoundingMode, while Clear touches
 * values only.
 */
#include "calc/results/parts/keisan_fall_moment.h"

void TKeisanFallMomentXY::Clear() {
    FrameWidthLw = TowerRatio = SeismicMoment = WindMoment = MomentM = FrameWidthLh = EccentL0 = EccentE = 0;
    ZB = CoreRadius = AlphaE = GroundPressure = CheckRatio = 0;
    Calculated = OverturnOk = JudgeOk = 0;
}

template <class Self, class Io>
void TKeisanFallMomentXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FrameWidthLw, s.TowerRatio, s.Calculated, s.SeismicMoment, s.WindMoment, s.MomentM,
       s.FrameWidthLh, s.EccentL0, s.EccentE, s.OverturnOk, s.ZB, s.CoreRadius, s.AlphaE, s.GroundPressure,
       s.CheckRatio, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFallMomentXY)

TKeisanFallMoment::TKeisanFallMoment()
    : DirY(std::make_unique<TKeisanFallMomentXY>(0)), DirX(std::make_unique<TKeisanFallMomentXY>(0)) {}

// Only later setter calls are affected; values already stored are not rounded again.
void TKeisanFallMoment::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    DirY->RoundingMode = Mode;
    DirX->RoundingMode = Mode;
}

void TKeisanFallMoment::Clear() {
    SumW1 = Floor1W = FoundationW = MatFoundationW = TotalWeightW = BaseArea = 0;
    // Pointers, because a braced list of the arrays themselves would hold copies and leave the
    // members uncleared.
    for (TAxes* a : {&fMomentSumW1, &fMomentFloor1W, &fMomentFoundationW, &fMomentMatFoundationW, &fCentroid,
                     &fGravityCentre})
        a->Clear();
    fStoreyHeight.Clear();
    DirY->Clear();
    DirX->Clear();
}

template <class Self, class Io>
void TKeisanFallMoment::Transfer(Self& s, Io& io) {
    // DirY goes before DirX, the reverse of the X, Y order inside the axis arrays.
    io(s.RoundingMode, s.SumW1, s.Floor1W, s.FoundationW, s.MatFoundationW, s.fMomentSumW1, s.fMomentFloor1W,
       s.fMomentFoundationW, s.fMomentMatFoundationW, s.TotalWeightW, s.BaseArea, s.fCentroid, s.fGravityCentre,
       s.fStoreyHeight, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFallMoment)
