/*
 * Builds, clears and streams the eccentricity records, from the ten storey records of the root
 * down to the six reduction-ratio records that each of them owns. Construction allocates the whole
 * tree up front, so the later walks dereference its pointers without a null test. Clear and
 * ResetRoundingModes are separate passes: the first leaves rounding modes alone, the second leaves
 * values alone. The Transfer templates fix the stream order.
 */
#include "calc/results/records/keisan_eccentricity.h"

template <class Self, class Io>
void TKeisanEccentBearQDec::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fValues);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanEccentBearQDec)

TKeisanEccentData::TKeisanEccentData(int32_t Mode) : TKeisanRounded(Mode) {
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d = std::make_unique<TKeisanEccentBearQDec>(Mode);
    // Must follow the allocation above, since Clear dereferences all six records. It also puts the
    // judge flags at 255, which no initialiser in this class does.
    Clear();
}

void TKeisanEccentData::Clear() {
    SeismicWeight = CumSeismicWeight = SeismicWeightMoment = CumSeismicWeightMoment = 0;
    SeismicWeightCentroid = 0;
#define KEISAN_ECCENT_CLEAR(Field, Setter, Digit) f##Field.Clear();
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_CLEAR)
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_CLEAR)
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_CLEAR)
#undef KEISAN_ECCENT_CLEAR
    fSeismicJudgeOk.Fill(255);
    fWindJudgeOk.Fill(255);
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d->Clear();
}

void TKeisanEccentData::ResetRoundingModes(int32_t Mode) {
    RoundingMode = Mode;
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d->RoundingMode = Mode;
}

template <class Self, class Io>
void TKeisanEccentData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SeismicWeight, s.CumSeismicWeight, s.SeismicWeightMoment, s.CumSeismicWeightMoment,
       s.SeismicWeightCentroid);
    #define KEISAN_ECCENT_TRANSFER(Field, Setter, Digit) io(s.f##Field);
    // The three lists are streamed apart because reduction records and judge flags sit between
    // them; moving an entry to another list also moves it in the stream.
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_TRANSFER)
    io(s.fSeismicBearQDec, s.fSeismicJudgeOk);
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_TRANSFER)
    io(s.fWindBearQDec, s.fWindJudgeOk, s.fFinalBearQDec);
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_TRANSFER)
    #undef KEISAN_ECCENT_TRANSFER
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanEccentData)

TKeisanEccentEtc::TKeisanEccentEtc() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d = std::make_unique<TKeisanEccentData>(0);
}

void TKeisanEccentEtc::Clear() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d->Clear();
}

void TKeisanEccentEtc::ResetRoundingModes() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d->ResetRoundingModes(0);
}

template <class Self, class Io>
void TKeisanEccentEtc::Transfer(Self& s, Io& io) {
    io(s.fDataY, s.fDataX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanEccentEtc)
