/*
 * Clears, loads and saves one record of five scalars followed by six per-storey arrays. Load and
 * save must list them in the same order, because no field is tagged in the stream. The version is
 * ignored, and Clear leaves RoundingMode alone.
 */
#include "calc/results/keisan_ai.h"

void TKeisanAi::Clear() {
    Co = PeriodAlpha = PeriodT = Rt = RcCumWeight = 0;
    for (TStoreys* a : {&fAlphaI, &fAi, &fCi, &fQi, &fPi, &fCiDash}) a->Clear();
}

void TKeisanAi::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&Co, &PeriodAlpha, &PeriodT, &Rt, &RcCumWeight}) *v = Stream.ReadDouble();
    for (TStoreys* a : {&fAlphaI, &fAi, &fCi, &fQi, &fPi, &fCiDash}) a->LoadFromStream(Stream);
}

void TKeisanAi::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {Co, PeriodAlpha, PeriodT, Rt, RcCumWeight}) Stream.WriteDouble(v);
    for (const TStoreys* a : {&fAlphaI, &fAi, &fCi, &fQi, &fPi, &fCiDash}) a->SaveToStream(Stream);
}
