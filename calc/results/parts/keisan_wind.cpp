/*
 * Creates, clears and streams the wind record and its four faces, passing rounding mode changes on
 * to the faces.
 */
#include "calc/results/parts/keisan_wind.h"

void TKeisanWindMenData::Clear() {
    for (TStoreys* a : {&fHeightZ, &fKz, &fVerticalCf, &fWindBeamCf}) a->Clear();
}

template <class Self, class Io>
void TKeisanWindMenData::Transfer(Self& s, Io& io) {
    // The order here is the order in the stream, for reading as well as writing.
    io(s.RoundingMode, s.fHeightZ, s.fKz, s.fVerticalCf, s.fWindBeamCf);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWindMenData)

TKeisanWindCa::TKeisanWindCa(int32_t Mode) : TKeisanRounded(Mode) {
    // The faces must exist before GetFaceData or Clear, which use them without a null test.
    for (auto& f : fFaces) f = std::make_unique<TKeisanWindMenData>(Mode);
}

TKeisanWindMenData* TKeisanWindCa::GetFaceData(int64_t Face) const {
    CheckIndexRange(Face, 0, cFaceCount - 1);
    return fFaces[static_cast<size_t>(Face)].get();
}

void TKeisanWindCa::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    // Figures already stored are not rounded again.
    for (auto& f : fFaces) f->RoundingMode = Mode;
}

void TKeisanWindCa::Clear() {
    for (double* v : Scalars(*this)) *v = 0;
    for (auto& f : fFaces) f->Clear();
}

template <class Self, class Io>
void TKeisanWindCa::Transfer(Self& s, Io& io) {
    io(s.RoundingMode);
    for (auto* v : Scalars(s)) io(*v);
    io(s.fFaces);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanWindCa)
