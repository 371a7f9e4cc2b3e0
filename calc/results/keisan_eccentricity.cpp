/*
 * Keeps eccentricity results for two directions, Y and X, each a set of storey records that own
 * their seismic, wind and final bearing objects. The constructors allocate these nested objects up
 * front, and clearing, rounding resets and streaming then walk them without null checks. Loading
 * therefore refills existing objects instead of creating them. Most per-direction fields come from
 * three macro lists, so one list drives clearing, loading and saving alike.
 */
#include "calc/results/keisan_eccentricity.h"

void TKeisanEccentBearQDec::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    fValues.LoadFromStream(Stream);
}

void TKeisanEccentBearQDec::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fValues.SaveToStream(Stream);
}

TKeisanEccentData::TKeisanEccentData(int32_t Mode) : TKeisanRounded(Mode) {
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d = std::make_unique<TKeisanEccentBearQDec>(Mode);
    // Has to follow the allocation above, because Clear dereferences every bearing object.
    Clear();
}

void TKeisanEccentData::Clear() {
    SeismicWeight = CumSeismicWeight = SeismicWeightMoment = CumSeismicWeightMoment = 0;
    SeismicWeightCentroid = 0;
// Each list entry expands through its Field argument alone, so an entry Foo becomes fFoo.Clear();
// Setter and Digit are accepted only to fit the shape of the lists.
#define KEISAN_ECCENT_CLEAR(Field, Setter, Digit) f##Field.Clear();
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_CLEAR)
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_CLEAR)
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_CLEAR)
#undef KEISAN_ECCENT_CLEAR
    fSeismicJudgeOk.Fill(255);
    // Cleared judgements hold 255 rather than 0, which keeps them apart from a stored 0 or 1.
    fWindJudgeOk.Fill(255);
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d->Clear();
}

// Changes the mode on this record and its three bearing pairs, leaving the computed figures as
// they are.
void TKeisanEccentData::ResetRoundingModes(int32_t Mode) {
    RoundingMode = Mode;
    for (TDecPair* p : {&fSeismicBearQDec, &fWindBearQDec, &fFinalBearQDec})
        for (auto& d : *p) d->RoundingMode = Mode;
}

void TKeisanEccentData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&SeismicWeight, &CumSeismicWeight, &SeismicWeightMoment, &CumSeismicWeightMoment,
                      &SeismicWeightCentroid})
        *v = Stream.ReadDouble();
#define KEISAN_ECCENT_LOAD(Field, Setter, Digit) f##Field.LoadFromStream(Stream);
    // Group A is followed by the seismic pair and its judgements, group B by the wind pair and its
    // judgements, and the final pair comes before group C. SaveToStream interleaves them the same
    // way, so a change here needs its twin there.
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_LOAD)
    for (auto& d : fSeismicBearQDec) d->LoadFromStream(Version, Stream);
    fSeismicJudgeOk.LoadFromStream(Stream);
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_LOAD)
    for (auto& d : fWindBearQDec) d->LoadFromStream(Version, Stream);
    fWindJudgeOk.LoadFromStream(Stream);
    for (auto& d : fFinalBearQDec) d->LoadFromStream(Version, Stream);
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_LOAD)
#undef KEISAN_ECCENT_LOAD
}

void TKeisanEccentData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    // Values are enough for writing; loading lists addresses instead, because an initializer list
    // holds copies and reading into those would lose the data.
    for (double v : {SeismicWeight, CumSeismicWeight, SeismicWeightMoment, CumSeismicWeightMoment,
                     SeismicWeightCentroid})
        Stream.WriteDouble(v);
#define KEISAN_ECCENT_SAVE(Field, Setter, Digit) f##Field.SaveToStream(Stream);
    KEISAN_ECCENT_SENSE_A(KEISAN_ECCENT_SAVE)
    for (const auto& d : fSeismicBearQDec) d->SaveToStream(Stream);
    fSeismicJudgeOk.SaveToStream(Stream);
    KEISAN_ECCENT_SENSE_B(KEISAN_ECCENT_SAVE)
    for (const auto& d : fWindBearQDec) d->SaveToStream(Stream);
    fWindJudgeOk.SaveToStream(Stream);
    for (const auto& d : fFinalBearQDec) d->SaveToStream(Stream);
    KEISAN_ECCENT_SENSE_C(KEISAN_ECCENT_SAVE)
#undef KEISAN_ECCENT_SAVE
}

TKeisanEccentEtc::TKeisanEccentEtc() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d = std::make_unique<TKeisanEccentData>(0);
}

void TKeisanEccentEtc::Clear() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d->Clear();
}

// Puts every storey back to mode 0, the mode the constructor gives; useful after a load, which
// replaces the modes with the stored ones.
void TKeisanEccentEtc::ResetRoundingModes() {
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d->ResetRoundingModes(0);
}

void TKeisanEccentEtc::LoadFromStream(int32_t Version, TStream& Stream) {
    // Y goes before X here and in SaveToStream. Swapping them in one method alone would exchange
    // the directions without any read failing.
    for (TStoreys* s : {&fDataY, &fDataX})
        for (auto& d : *s) d->LoadFromStream(Version, Stream);
}

void TKeisanEccentEtc::SaveToStream(TStream& Stream) const {
    for (const TStoreys* s : {&fDataY, &fDataX})
        for (const auto& d : *s) d->SaveToStream(Stream);
}
