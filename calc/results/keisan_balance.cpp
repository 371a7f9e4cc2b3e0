/*
 * Keeps the wall balance results as a tree: one record per direction and storey, each owning a
 * plus-side and a minus-side record. Clearing, loading, saving and changing the rounding mode all
 * start at the top and pass down to the sides. The stream is a bare sequence of values, so each
 * load must mirror its save step for step.
 */
#include "calc/results/keisan_balance.h"

// The rounding mode survives a clear, since it is a setting and not a result.
void TKeisanBalancePlusMnus::Clear() {
    Position = Area = BalconyArea = AtticAreaAdded = FloorAreaForWalls = UnitReqWall = ReqWall = 0;
    fAtticArea.Clear();
    WallIndices.Clear();
    ExistWall46 = ExistWallPerf = SufficiencyRatio46 = SufficiencyRatioPerf = 0;
    SufficiencyOk46 = SufficiencyOkPerf = 0;
}

void TKeisanBalancePlusMnus::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&Position, &Area, &BalconyArea}) *v = Stream.ReadDouble();
    // The attic areas lie between two runs of doubles in the stream, which is why the scalars are
    // read in separate loops.
    fAtticArea.LoadFromStream(Stream);
    for (double* v : {&AtticAreaAdded, &FloorAreaForWalls, &UnitReqWall, &ReqWall}) *v = Stream.ReadDouble();
    WallIndices.LoadFromStream(Stream);
    for (double* v : {&ExistWall46, &ExistWallPerf, &SufficiencyRatio46, &SufficiencyRatioPerf})
        *v = Stream.ReadDouble();
    SufficiencyOk46 = Stream.ReadUInt8();
    SufficiencyOkPerf = Stream.ReadUInt8();
}

void TKeisanBalancePlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {Position, Area, BalconyArea}) Stream.WriteDouble(v);
    fAtticArea.SaveToStream(Stream);
    for (double v : {AtticAreaAdded, FloorAreaForWalls, UnitReqWall, ReqWall}) Stream.WriteDouble(v);
    WallIndices.SaveToStream(Stream);
    for (double v : {ExistWall46, ExistWallPerf, SufficiencyRatio46, SufficiencyRatioPerf}) Stream.WriteDouble(v);
    Stream.WriteUInt8(SufficiencyOk46);
    Stream.WriteUInt8(SufficiencyOkPerf);
}

TKeisanBalanceXY::TKeisanBalanceXY(int32_t Mode)
    : TKeisanRounded(Mode),
      PlusSide(std::make_unique<TKeisanBalancePlusMnus>(Mode)),
      MinusSide(std::make_unique<TKeisanBalancePlusMnus>(Mode)) {}

// Passes the mode to both sides so that parent and children agree. Figures already stored are not
// rounded again.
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

void TKeisanBalanceXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BothSidesOk46 = Stream.ReadUInt8();
    BothSidesOkPerf = Stream.ReadUInt8();
    WallRateRatio46 = Stream.ReadDouble();
    WallRateRatioPerf = Stream.ReadDouble();
    WallRateOk46 = Stream.ReadUInt8();
    WallRateOkPerf = Stream.ReadUInt8();
    PlusSide->LoadFromStream(Version, Stream);
    MinusSide->LoadFromStream(Version, Stream);
    // The verdict follows both sides in the stream, apart from the other flags; reading it earlier
    // would shift everything after it.
    Verdict = Stream.ReadUInt8();
}

void TKeisanBalanceXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(BothSidesOk46);
    Stream.WriteUInt8(BothSidesOkPerf);
    Stream.WriteDouble(WallRateRatio46);
    Stream.WriteDouble(WallRateRatioPerf);
    Stream.WriteUInt8(WallRateOk46);
    Stream.WriteUInt8(WallRateOkPerf);
    PlusSide->SaveToStream(Stream);
    MinusSide->SaveToStream(Stream);
    Stream.WriteUInt8(Verdict);
}

TKeisanBalance::TKeisanBalance(int32_t Mode) : TKeisanRounded(Mode) {
    // Every slot gets its record here, and the other methods dereference the slots without a null
    // check.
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

void TKeisanBalance::LoadFromStream(int32_t Version, TStream& Stream) {
    // Each record below reads its own stored mode too, replacing the one given at construction.
    RoundingMode = Stream.ReadInt32();
    // No storey count is stored, so changing the number of slots would change the stream layout. Y
    // comes before X.
    for (TStoreys* s : {&fY, &fX})
        for (auto& d : *s) d->LoadFromStream(Version, Stream);
}

void TKeisanBalance::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const TStoreys* s : {&fY, &fX})
        for (const auto& d : *s) d->SaveToStream(Stream);
}
