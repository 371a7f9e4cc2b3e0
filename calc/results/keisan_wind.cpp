/*
 * Holds the wind pressure results, a set of scalars and one record of arrays for each face, and
 * clears, loads and saves them from the top down.
 */
#include "calc/results/keisan_wind.h"

void TKeisanWindMenData::Clear() {
    for (TStoreys* a : {&fHeightZ, &fKz, &fVerticalCf, &fWindBeamCf}) a->Clear();
}

void TKeisanWindMenData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (TStoreys* a : {&fHeightZ, &fKz, &fVerticalCf, &fWindBeamCf}) a->LoadFromStream(Stream);
}

void TKeisanWindMenData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const TStoreys* a : {&fHeightZ, &fKz, &fVerticalCf, &fWindBeamCf}) a->SaveToStream(Stream);
}

TKeisanWindCa::TKeisanWindCa(int32_t Mode) : TKeisanRounded(Mode) {
    // The face records live as long as this object. Clear and the load refill them in place, so a
    // pointer from GetFaceData stays good across both.
    for (auto& f : fFaces) f = std::make_unique<TKeisanWindMenData>(Mode);
}

TKeisanWindMenData* TKeisanWindCa::GetFaceData(int64_t Face) const {
    // The check runs on the 64-bit value, before the cast could turn a negative face into a huge
    // index.
    CheckIndexRange(Face, 0, cFaceCount - 1);
    return fFaces[static_cast<size_t>(Face)].get();
}

void TKeisanWindCa::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    for (auto& f : fFaces) f->RoundingMode = Mode;
}

void TKeisanWindCa::Clear() {
    // Clear, load and save all walk Scalars, so its order is also the stream's.
    for (double* v : Scalars(*this)) *v = 0;
    for (auto& f : fFaces) f->Clear();
}

void TKeisanWindCa::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : Scalars(*this)) *v = Stream.ReadDouble();
    for (auto& f : fFaces) f->LoadFromStream(Version, Stream);
}

void TKeisanWindCa::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const double* v : Scalars(*this)) Stream.WriteDouble(*v);
    for (const auto& f : fFaces) f->SaveToStream(Stream);
}
