/*
 * Builds, resets and streams a three-level tree of balance results: a building owns ten direction
 * records, and each of these owns two side zones. Construction, mode changes and clearing start at
 * the top and pass down through the owned pointers, which the constructors fill before anything
 * dereferences them.
 */
#include "calc/results/parts/keisan_balance.h"

void TKeisanBalancePlusMnus::Clear() {
    Position = Area = BalconyArea = AtticAreaAdded = FloorAreaForWalls = UnitReqWall = ReqWall = 0;
    fAtticArea.Clear();
    WallIndices.Clear();
    ExistWall46 = ExistWallPerf = SufficiencyRatio46 = SufficiencyRatioPerf = 0;
    SufficiencyOk46 = SufficiencyOkPerf = 0;
}

template <class Self, class Io>
void TKeisanBalancePlusMnus::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Position, s.Area, s.BalconyArea, s.fAtticArea, s.AtticAreaAdded, s.FloorAreaForWalls,
       s.UnitReqWall, s.ReqWall, s.WallIndices, s.ExistWall46, s.ExistWallPerf, s.SufficiencyRatio46,
       s.SufficiencyRatioPerf, s.SufficiencyOk46, s.SufficiencyOkPerf);
}
// The body of the template above is visible only in this file, so code that uses it has to be
// compiled here.
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanBalancePlusMnus)

TKeisanBalanceXY::TKeisanBalanceXY(int32_t Mode)
    : TKeisanRounded(Mode),
      PlusSide(std::make_unique<TKeisanBalancePlusMnus>(Mode)),
      MinusSide(std::make_unique<TKeisanBalancePlusMnus>(Mode)) {}

void TKeisanBalanceXY::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    PlusSide->SetRoundingMode(Mode);
    MinusSide->SetRoundingMode(Mode);
}

void TKeisanBalanceXY::Clear() {
    BothSidesOk46 = BothSidesOkPerf = WallRateOk46 = WallRateOkPerf = Verdict = 0;
    WallRateRatio46 = WallRateRatioPerf = 0;
    PlusSide->Clear();
    MinusSide->Clear();
}

template <class Self, class Io>
void TKeisanBalanceXY::Transfer(Self& s, Io& io) {
    // Verdict goes after both zones here, although the class declares it before them; reading and
    // writing have to agree on this order.
    io(s.RoundingMode, s.BothSidesOk46, s.BothSidesOkPerf, s.WallRateRatio46, s.WallRateRatioPerf, s.WallRateOk46,
       s.WallRateOkPerf, s.PlusSide, s.MinusSide, s.Verdict);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanBalanceXY)

TKeisanBalance::TKeisanBalance(int32_t Mode) : TKeisanRounded(Mode) {
    // Two arrays of five give ten records, made with the same mode; the loops further down
    // dereference them without a null test.
    for (TStoreys* s : {&fY, &fX})
        for (auto& d : *s) d = std::make_unique<TKeisanBalanceXY>(Mode);
}

void TKeisanBalance::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    for (TStoreys* s : {&fY, &fX})
        for (auto& d : *s) d->SetRoundingMode(Mode);
}

void TKeisanBalance::Clear() {
    for (TStoreys* s : {&fY, &fX})
        for (auto& d : *s) d->Clear();
}

template <class Self, class Io>
void TKeisanBalance::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fY, s.fX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanBalance)
