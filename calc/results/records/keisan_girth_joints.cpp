/*
 * Defines the stream order of the joint records and the lookup and ordering of through columns. A
 * column passes its storeys, each storey its beams, and each beam or perimeter end its auxiliary
 * hardware, so the order in every Transfer is part of the stored form.
 */
#include "calc/results/records/keisan_girth_joints.h"

#include "calc/results/parts/keisan_result_arrays.h"

template <class Self, class Io>
void TKeisanAuxHardware::Transfer(Self& s, Io& io) {
    // All four item lists go first and the four name lists follow; items and names of a group are
    // not interleaved.
    io(s.Items);
    for (auto& n : s.Names) io(StringsWithObjects(n));
}

NUPERAKU_KEISAN_STREAMED_UNVERSIONED_BY_TRANSFER(TKeisanAuxHardware)

template <class Self, class Io>
void TKeisanColmSideBeam::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BeamOfsIndex, s.Condition, s.RequiredRatio, s.JointKind, s.HardwareName, s.HardwareMark,
       s.AuxHardware, s.JointRatio, s.JudgeValue, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanColmSideBeam)

template <class Self, class Io>
void TKeisanColmSideData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Storey, s.Beams);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanColmSideData)

template <class Self, class Io>
void TKeisanColmSide::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnIndex, s.Storeys);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanColmSide)

int32_t TList_KeisanColmSide::IndexOfId(int32_t ColumnIndex) const {
    // Compares the stored column number, so the list need not be sorted first.
    return PositionOfKey(ColumnIndex, [](const auto& E) { return E.ColumnIndex; });
}

void TList_KeisanColmSide::Sort() {
    // Subtracting keys to compare them could overflow int32_t for values far apart, which is why
    // the integer-key sort is used here.
    StableSortByIntKey(ItemsToReorder(), [](const TKeisanColmSide& C) { return C.ColumnIndex; });
}

template <class Self, class Io>
void TKeisanOutBeamEdgePlusMnus::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.EndGrainJoint, s.DiaphragmPerimeter, s.PartName, s.AreaId, s.IntervalId, s.DivisionId,
       s.RequiredRatio, s.JointKind, s.HardwareName, s.HardwareMark, s.AuxHardware, s.JointRatio, s.JudgeValue,
       s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanOutBeamEdgePlusMnus)

template <class Self, class Io>
void TKeisanOutBeamEdge::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BeamIndex, s.PlusEnd, s.MinusEnd);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanOutBeamEdge)
