/*
 * Builds, streams and searches the records of the N-value check. The constructors create the owned
 * sub-records with the caller's rounding mode, so a TKeisanNValueData is complete down to both
 * sides of both directions before a setter runs. The Transfer templates hand the fields to an io
 * object in a fixed order, and that order is the stream layout. LowerTargets and LowerRatios form
 * one table in two lists and are changed together.
 */
#include "calc/results/records/keisan_nvalues.h"

#include "calc/results/parts/keisan_result_arrays.h"
#include "geometry/text_stream_helpers.h"

template <class Self, class Io>
void TKeisanNValueShiku::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.JointKind, s.HardwareName, s.HardwareMark, s.AuxHardware,
       StringsWithObjects(s.AuxHardwareNames), s.JointRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValueShiku)

template <class Self, class Io>
void TKeisanNValuePlusMnusWall::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WallIndex, s.BraceConnection, s.WallRatio, s.ShareRatio, s.EffectiveWallRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValuePlusMnusWall)

template <class Self, class Io>
void TKeisanNValuePlusMnus::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Walls, s.NWallRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValuePlusMnus)

template <class Self, class Io>
void TKeisanNValueXYTopColm::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnIndex, s.WallRatioDiffA2, s.HoldEffectB2, s.ShareRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValueXYTopColm)

TKeisanNValueXY::TKeisanNValueXY(int32_t Mode)
    : TKeisanRounded(Mode),
      PlusSide(std::make_unique<TKeisanNValuePlusMnus>(Mode)),
      MinusSide(std::make_unique<TKeisanNValuePlusMnus>(Mode)) {}

template <class Self, class Io>
void TKeisanNValueXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.PlusSide, s.MinusSide, s.BraceCorrection, s.WallRatioDiffA, s.TopColumns, s.NValue,
       s.fJudgeValue, s.fJudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValueXY)

TKeisanNValueData::TKeisanNValueData(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TKeisanNValueXY>(Mode)),
      DirX(std::make_unique<TKeisanNValueXY>(Mode)) {
    // Both joints have to exist from here on, since GetShiku hands out the pointer without a null
    // check.
    for (auto& j : fJoints) j = std::make_unique<TKeisanNValueShiku>(Mode);
}

// The returned index is valid in both lists: starting from an empty pair, the first call returns 0
// and the second 1. The column is not looked up first, so adding it twice gives two rows.
int32_t TKeisanNValueData::AddLowerTarget(int32_t Column, double Ratio) {
    LowerTargets.Add(Column);
    LowerRatios.Add(Rnd(-6, Ratio));
    return LowerTargets.Count() - 1;
}

void TKeisanNValueData::ClearLowerTargets() {
    LowerTargets.Clear();
    LowerRatios.Clear();
}

template <class Self, class Io>
void TKeisanNValueData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Storey, s.fJoints, s.IsCorner, s.HoldEffectB, s.HoldDownForceL, s.LowerTargets, s.LowerRatios,
       s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValueData)

int32_t TList_KeisanNValueData::IndexOfKind(uint8_t Storey) const {
    // Compares the Storey field, in spite of the method's name. The first match wins, and an empty
    // list gives -1.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Storey == Storey) return i;
    return -1;
}

template <class Self, class Io>
void TKeisanNValue::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnIndex, s.Area, s.BaseFt, s.AllowFt, s.Storeys);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanNValue)

int32_t TList_KeisanNValue::IndexOfId(int32_t ColumnIndex) const {
    return PositionOfKey(ColumnIndex, [](const auto& E) { return E.ColumnIndex; });
}

// A position taken from IndexOfId before the sort may belong to another column afterwards.
void TList_KeisanNValue::Sort() {
    StableSortByIntKey(ItemsToReorder(), [](const TKeisanNValue& N) { return N.ColumnIndex; });
}
