/*
 * Streams the boundary-beam results level by level, from the whole record through directions,
 * frames and storeys to walls and senses of the force. Constructors create the nested records with
 * their parent's mode, and a Transfer function for each type fixes the order in which its members
 * are read and written.
 */
#include "calc/results/records/keisan_border_beam.h"

#include "calc/results/parts/keisan_result_arrays.h"

// One template serves both directions of streaming: Self is the record and Io the reader or
// writer, so the two cannot drift apart.
template <class Self, class Io>
void TBorderBeamQJikuWallPM::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fAllowableShearDQa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQJikuWallPM)

TBorderBeamQJikuWall::TBorderBeamQJikuWall(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TBorderBeamQJikuWallPM>(Mode)),
      Minus(std::make_unique<TBorderBeamQJikuWallPM>(Mode)) {}

template <class Self, class Io>
void TBorderBeamQJikuWall::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WallIndex, s.WallLength, s.fHeightH, s.fInflectionRatioB, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQJikuWall)

template <class Self, class Io>
void TBorderBeamQJikuDataPM::Transfer(Self& s, Io& io) {
    // The moment sums go before QG although QG is declared first. The order of this call sets the
    // layout, not the order in the class.
    io(s.RoundingMode, s.fSumMG, s.QG);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQJikuDataPM)

TBorderBeamQJikuData::TBorderBeamQJikuData(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TBorderBeamQJikuDataPM>(Mode)),
      Minus(std::make_unique<TBorderBeamQJikuDataPM>(Mode)) {}

template <class Self, class Io>
void TBorderBeamQJikuData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Columns, s.SumL, s.Walls, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQJikuData)

TBorderBeamQJiku::TBorderBeamQJiku(int32_t Mode) : TKeisanRounded(Mode) {
    // Creates all five storeys at once, so GetStoreyData has a record to return even for a storey
    // without columns or walls.
    for (auto& s : fStoreys) s = std::make_unique<TBorderBeamQJikuData>(Mode);
}

template <class Self, class Io>
void TBorderBeamQJiku::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Position, s.fStoreys);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQJiku)

void TList_BorderBeamQJiku::Sort() {
    // Frames at an equal position keep the order in which they were added.
    StableSortByKey(ItemsToReorder(), [](const TBorderBeamQJiku& Frame) { return Frame.Position; });
}

template <class Self, class Io>
void TBorderBeamQXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Frames);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQXY)

void TBorderBeamQ::SetRoundingMode(int32_t Mode) {
    RoundingMode = Mode;
    // Reaches the two directions only. Frames already in their lists keep the mode they were
    // created with.
    DirY.SetRoundingMode(Mode);
    DirX.SetRoundingMode(Mode);
}

void TBorderBeamQ::Clear() {
    // Removing the frames also drops the storeys and walls they own, so pointers into them must
    // not be used afterwards.
    DirY.Frames.Clear();
    DirX.Frames.Clear();
}

template <class Self, class Io>
void TBorderBeamQ::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBorderBeamQ)
