/*
 * Builds, streams and queries the result record of one column joint. TColmJoint creates its
 * children in its constructor and hands them its rounding mode; they do the same below, from
 * direction (DirY, DirX or DataY, DataX) to sense (Plus, Minus). Streaming follows the same tree:
 * a Transfer passes the fields of its own object in a fixed order, with owned children among the
 * arguments. Values arrive through the header's setters and the AddShare methods, and are later
 * read back by position, end or sense.
 */
#include "calc/results/records/keisan_colm_joints.h"

#include "geometry/text_stream_helpers.h"
#include "geometry/tolerance.h"

// ---- "Ｎ値計算法に準拠" ----

template <class Self, class Io>
void TColmJointNeedTNomalWayPM::Transfer(Self& s, Io& io) {
    // The argument order is the stream layout, so moving, adding or dropping a field changes what
    // is written and what can be read back. Io gets the fields and not the setters, so the
    // setters' rounding is not applied on this path.
    io(s.RoundingMode, s.DQa, s.StoreyT, s.UpperT, s.TensionT, s.RequiredTN);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNomalWayPM)

TColmJointNeedTNomalWayXY::TColmJointNeedTNomalWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTNomalWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTNomalWayPM>(Mode)) {}

// Self is a template parameter so that one field list can serve a const object as well as one
// being filled.
template <class Self, class Io>
void TColmJointNeedTNomalWayXY::Transfer(Self& s, Io& io) {
    // Plus goes before Minus, matching the sense numbers 0 and 1.
    io(s.RoundingMode, s.BeamTopGap, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNomalWayXY)

TColmJointNeedTNomalWay::TColmJointNeedTNomalWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTNomalWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTNomalWayXY>(Mode)) {}

void TColmJointNeedTNomalWay::AddShare(int32_t Column, double Ratio) {
    const double r = Rnd(-6, Ratio);  // rounds (and may throw) before either list grows
    // Equal positions in the two lists make one share: after AddShare(4, 0.25) and AddShare(9,
    // 0.75) on empty lists, position 1 holds column 9 and the rounded 0.75.
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

template <class Self, class Io>
void TColmJointNeedTNomalWay::Transfer(Self& s, Io& io) {
    // DirY precedes DirX, as in the other Transfer methods that carry both.
    io(s.RoundingMode, s.PressEffectB, s.ShareColumns, s.ShareRatios, s.UpperColumns, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNomalWay)

// ---- "Ｎ値計算法" ----

template <class Self, class Io>
void TColmJointNeedTNValWayPM::Transfer(Self& s, Io& io) {
    // WallRatioDiffA and NValue take the place of DQa in TColmJointNeedTNomalWayPM, so the two
    // layouts are not interchangeable.
    io(s.RoundingMode, s.WallRatioDiffA, s.StoreyT, s.UpperT, s.TensionT, s.NValue, s.RequiredTN);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNValWayPM)

TColmJointNeedTNValWayXY::TColmJointNeedTNValWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTNValWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTNValWayPM>(Mode)) {}

template <class Self, class Io>
void TColmJointNeedTNValWayXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BeamTopGap, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNValWayXY)

TColmJointNeedTNValWay::TColmJointNeedTNValWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTNValWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTNValWayXY>(Mode)) {}

void TColmJointNeedTNValWay::AddShare(int32_t Column, double Ratio) {
    // Rounding comes first because Rnd may throw, which must not leave a column without its ratio.
    const double r = Rnd(-6, Ratio);
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

template <class Self, class Io>
void TColmJointNeedTNValWay::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.PressEffectB, s.PressForceL, s.ShareColumns, s.ShareRatios, s.UpperColumns, s.DirY,
       s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTNValWay)

// ---- "ラーメン置換" ----

template <class Self, class Io>
void TColmJointNeedTRMenWayWall::Transfer(Self& s, Io& io) {
    // These three are arrays over the ends, so one wall entry carries its foot and head values
    // together.
    io(s.RoundingMode, s.fDQa, s.fHeightH, s.fInflectionRatioB);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTRMenWayWall)

template <class Self, class Io>
void TColmJointNeedTRMenWayPM::Transfer(Self& s, Io& io) {
    // The two wall lists vary in length, while fNA and fRequiredPullOutT have a fixed index range
    // of 0 to 1.
    io(s.RoundingMode, s.LoadSideWalls, s.OppositeWalls, s.fNA, s.StoreyQG, s.UpperQG, s.AddedAxialNM,
       s.fRequiredPullOutT);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTRMenWayPM)

TColmJointNeedTRMenWayXY::TColmJointNeedTRMenWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTRMenWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTRMenWayPM>(Mode)) {}

// Shares belong to one direction here; the two N-value methods keep a single pair of share lists
// for both directions.
void TColmJointNeedTRMenWayXY::AddShare(int32_t Column, double Ratio) {
    const double r = Rnd(-6, Ratio);
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

template <class Self, class Io>
void TColmJointNeedTRMenWayXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FrameIndex, s.FramePosition, s.OrthoWallShare, s.ShareColumns, s.ShareRatios,
       s.UpperColumns, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTRMenWayXY)

TColmJointNeedTRMenWay::TColmJointNeedTRMenWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTRMenWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTRMenWayXY>(Mode)) {}

template <class Self, class Io>
void TColmJointNeedTRMenWay::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.VerticalLoadNw, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTRMenWay)

// ---- "旧詳細計算法" ----

template <class Self, class Io>
void TColmJointNeedTSyouWayPM::Transfer(Self& s, Io& io) {
    // TdList and TuList hold the separate terms; RequiredTD and RequiredTU are stored beside them
    // and are not summed from the lists here.
    io(s.RoundingMode, s.TdList, s.TuList, s.RequiredTD, s.RequiredTU);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTSyouWayPM)

TColmJointNeedTSyouWayXY::TColmJointNeedTSyouWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTSyouWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTSyouWayPM>(Mode)) {}

template <class Self, class Io>
void TColmJointNeedTSyouWayXY::Transfer(Self& s, Io& io) {
    // A member missing from this list would keep its initial value when a fresh object is read, so
    // a new field has to be added here as well.
    io(s.RoundingMode, s.CounterWeights, s.WallMinus, s.WallPlus, s.BraceMinus, s.BracePlus,
       s.OrthoColumnCount, s.OrthoColumn1, s.OrthoColumn2, s.OrthoRatio1, s.OrthoRatio2, s.OrthoFootN, s.OrthoHeadN,
       s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTSyouWayXY)

TColmJointNeedTSyouWay::TColmJointNeedTSyouWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTSyouWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTSyouWayXY>(Mode)) {}

template <class Self, class Io>
void TColmJointNeedTSyouWay::Transfer(Self& s, Io& io) {
    // Apart from the mode, this level has no figures of its own; they all lie in the two
    // directions.
    io(s.RoundingMode, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointNeedTSyouWay)

// ---- the joint ----

template <class Self, class Io>
void TColmJointTopBtm::Transfer(Self& s, Io& io) {
    // HoldDownNames is wrapped in StringsWithObjects, unlike the number lists, which are passed
    // bare.
    io(s.RoundingMode, s.JointKind, s.MetalName, s.MetalSymbol, s.MetalTa, s.MetalQa, s.JointQa, s.HoldDownIds,
       StringsWithObjects(s.HoldDownNames), s.HoldDownTa, s.Ta, s.Qa, s.IndependentFlag, s.ExponentN);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointTopBtm)

template <class Self, class Io>
void TColmJointWall::Transfer(Self& s, Io& io) {
    // The arrays in this record run over the loading sense, not over foot and head.
    io(s.RoundingMode, s.WallOfsIndex, s.ShareRatio, s.fBraceKind, s.fBraceConnection, s.fReductionCmuFoot,
       s.fReductionCmuHead, s.fShearQ, s.fWallRatio, s.fEffectiveWallRatio);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointWall)

template <class Self, class Io>
void TColmJointDataPM::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.NWallRatioMinus, s.NWallRatioPlus, s.LoadSideWallLength, s.OppositeWallLength,
       s.LoadSideWallQa, s.OppositeWallQa, s.fRequiredQN, s.fRequiredT, s.fTa, s.fTensionValue, s.fTensionOk,
       s.fShearValue, s.fShearOk, s.fTensionShearValue, s.fTensionShearOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointDataPM)

TColmJointData::TColmJointData(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointDataPM>(Mode)),
      Minus(std::make_unique<TColmJointDataPM>(Mode)) {}

template <class Self, class Io>
void TColmJointData::Transfer(Self& s, Io& io) {
    // The walls go Minus then Plus but the checks Plus then Minus, so the two pairs must not be
    // assumed to run in parallel.
    io(s.RoundingMode, s.WallsMinus, s.WallsPlus, s.Plus, s.Minus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJointData)

TColmJoint::TColmJoint(int32_t Mode)
    : TKeisanRounded(Mode),
      Top(std::make_unique<TColmJointTopBtm>(Mode)),
      Bottom(std::make_unique<TColmJointTopBtm>(Mode)),
      NeedTSyou(std::make_unique<TColmJointNeedTSyouWay>(Mode)),
      NeedTNomal(std::make_unique<TColmJointNeedTNomalWay>(Mode)),
      NeedTNVal(std::make_unique<TColmJointNeedTNValWay>(Mode)),
      NeedTRMen(std::make_unique<TColmJointNeedTRMenWay>(Mode)),
      DataY(std::make_unique<TColmJointData>(Mode)),
      DataX(std::make_unique<TColmJointData>(Mode)) {}

double TColmJoint::GetMaxRequiredT(int64_t End) const {
    // End is checked once, before any of the four sense records is read.
    CheckIndexRange(End, 0, 1);
    // Starting from 0 means that negative tensions can't win: if all four are negative the result
    // is 0.
    double result = 0;
    // The visiting order matters only for near ties, where the earlier value stays.
    for (const TColmJointDataPM* pm : {DataY->Plus.get(), DataY->Minus.get(), DataX->Plus.get(), DataX->Minus.get()}) {
        const double v = pm->GetRequiredT(End);
        // With 2.5, -1, 4.125 and 4.125 the result goes 2.5, 2.5, 4.125, 4.125. A value above the
        // current one by no more than the tolerance does not replace it.
        if (LessEps(result, v, ZeroEps)) result = v;
    }
    return result;
}

template <class Self, class Io>
void TColmJoint::Transfer(Self& s, Io& io) {
    // The figures of all four methods are streamed without a condition, so the layout does not
    // depend on which of them were filled.
    io(s.RoundingMode, s.OfsIndex, s.Storey, s.OutCorner, s.DeadLoadG, s.LiveLoadP, s.HoldDownN, s.FoundationLink,
       s.Top, s.Bottom, s.NeedTSyou, s.NeedTNomal, s.NeedTNVal, s.NeedTRMen, s.DataY, s.DataX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TColmJoint)

int32_t TList_ColmJoint::IndexOfIdAndFlag(int32_t OfsIndex, uint8_t Storey) const {
    // One key of both: the storey takes the low byte.
    const auto key = [](int32_t Ofs, uint8_t S) { return static_cast<int64_t>(Ofs) * 256 + S; };
    // Storey is at most 255, so different pairs can't share a key: (3, 0) gives 768 and (2, 255)
    // gives 767. Widening to 64 bits before the multiplication keeps a large OfsIndex from
    // overflowing.
    return PositionOfKey(key(OfsIndex, Storey), [&key](const TColmJoint& E) { return key(E.OfsIndex, E.Storey); });
}
