/*
 * Streams the whole result tree of a column joint and answers two queries on it: the largest
 * required tension at one end and the position of a joint in its list. TColmJoint owns the top and
 * bottom records, one record for each of four ways of finding the required tension, and the check
 * data for Y and X. Most branches split again by direction and then by plus and minus sign.
 * Constructors build the fixed children, loading fills them in place, and each record starts with
 * its RoundingMode. Load and save must visit the same items in the same order, as the data has no
 * field tags.
 */
#include "calc/results/keisan_colm_joints.h"

#include "geometry/text_stream_helpers.h"
#include "geometry/tolerance.h"

namespace {

// Obj is the owning pointer type itself, so both arguments must have the same type and already
// point at objects. Loading goes into those objects and does not replace them, so raw pointers to
// them stay valid.
template <class Obj>
void LoadPair(int32_t Version, TStream& Stream, Obj& A, Obj& B) {
    A->LoadFromStream(Version, Stream);
    B->LoadFromStream(Version, Stream);
}

// Writes A before B, matching LoadPair. Callers must pass the two in the same order to both
// helpers, because swapped arguments still compile.
template <class Obj>
void SavePair(TStream& Stream, const Obj& A, const Obj& B) {
    A->SaveToStream(Stream);
    B->SaveToStream(Stream);
}

// Reads one double for each pointer, in list order. The list must name the same fields in the same
// order as the matching WriteDoubleFields call; the compiler checks neither order nor length.
void ReadDoubleFields(TStream& Stream, std::initializer_list<double*> Fields) {
    for (double* v : Fields) *v = Stream.ReadDouble();
}

// Takes values where ReadDoubleFields takes addresses, so a const object can be saved through it.
void WriteDoubleFields(TStream& Stream, std::initializer_list<double> Fields) {
    for (double v : Fields) Stream.WriteDouble(v);
}

}  // namespace

// ---- "Ｎ値計算法に準拠" ----

void TColmJointNeedTNomalWayPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Five doubles follow the mode. Leaving one out here would shift every later read in the
    // stream by one value.
    ReadDoubleFields(Stream, {&DQa, &StoreyT, &UpperT, &TensionT, &RequiredTN});
}

void TColmJointNeedTNomalWayPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteDoubleFields(Stream, {DQa, StoreyT, UpperT, TensionT, RequiredTN});
}

// Creates both sign records up front, as LoadPair dereferences them without a null check.
TColmJointNeedTNomalWayXY::TColmJointNeedTNomalWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTNomalWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTNomalWayPM>(Mode)) {}

void TColmJointNeedTNomalWayXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BeamTopGap = Stream.ReadDouble();
    LoadPair(Version, Stream, Plus, Minus);
}

void TColmJointNeedTNomalWayXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(BeamTopGap);
    SavePair(Stream, Plus, Minus);
}

// Building DirY and DirX here also builds their plus and minus records, so one constructor call
// yields four sign records that all start with the same Mode.
TColmJointNeedTNomalWay::TColmJointNeedTNomalWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTNomalWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTNomalWayXY>(Mode)) {}

// Keeps ShareColumns and ShareRatios parallel: the ratio at index i belongs to the column at index
// i. There is no check here for a column that was added before.
void TColmJointNeedTNomalWay::AddShare(int32_t Column, double Ratio) {
    const double r = Rnd(-6, Ratio);  // rounds (and may throw) before either list grows
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

void TColmJointNeedTNomalWay::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    PressEffectB = Stream.ReadDouble();
    // The two share lists are stored separately, so both must be loaded to keep their indices
    // matched. UpperColumns is a list of its own and AddShare does not touch it.
    ShareColumns.LoadFromStream(Stream);
    ShareRatios.LoadFromStream(Stream);
    UpperColumns.LoadFromStream(Stream);
    // Y comes before X in the stream, here and in the other calculation ways below.
    LoadPair(Version, Stream, DirY, DirX);
}

void TColmJointNeedTNomalWay::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(PressEffectB);
    ShareColumns.SaveToStream(Stream);
    ShareRatios.SaveToStream(Stream);
    UpperColumns.SaveToStream(Stream);
    SavePair(Stream, DirY, DirX);
}

// ---- "Ｎ値計算法" ----

void TColmJointNeedTNValWayPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // This record holds six doubles, with NValue just before RequiredTN, against five in the
    // record above. The two layouts are not interchangeable.
    ReadDoubleFields(Stream, {&WallRatioDiffA, &StoreyT, &UpperT, &TensionT, &NValue, &RequiredTN});
}

void TColmJointNeedTNValWayPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteDoubleFields(Stream, {WallRatioDiffA, StoreyT, UpperT, TensionT, NValue, RequiredTN});
}

TColmJointNeedTNValWayXY::TColmJointNeedTNValWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTNValWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTNValWayPM>(Mode)) {}

void TColmJointNeedTNValWayXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BeamTopGap = Stream.ReadDouble();
    LoadPair(Version, Stream, Plus, Minus);
}

void TColmJointNeedTNValWayXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(BeamTopGap);
    SavePair(Stream, Plus, Minus);
}

// Mirrors the constructor of the previous way but with its own direction type, so the records of
// the two ways cannot be mixed up by assignment.
TColmJointNeedTNValWay::TColmJointNeedTNValWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTNValWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTNValWayXY>(Mode)) {}

// The ratio is rounded into r before the first Add, so an exception from Rnd leaves both lists at
// equal length.
void TColmJointNeedTNValWay::AddShare(int32_t Column, double Ratio) {
    const double r = Rnd(-6, Ratio);
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

void TColmJointNeedTNValWay::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    PressEffectB = Stream.ReadDouble();
    // PressForceL exists only in this way and sits between PressEffectB and the share lists, so it
    // must be read before them.
    PressForceL = Stream.ReadDouble();
    ShareColumns.LoadFromStream(Stream);
    ShareRatios.LoadFromStream(Stream);
    UpperColumns.LoadFromStream(Stream);
    LoadPair(Version, Stream, DirY, DirX);
}

void TColmJointNeedTNValWay::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(PressEffectB);
    Stream.WriteDouble(PressForceL);
    ShareColumns.SaveToStream(Stream);
    ShareRatios.SaveToStream(Stream);
    UpperColumns.SaveToStream(Stream);
    SavePair(Stream, DirY, DirX);
}

// ---- "ラーメン置換" ----

void TColmJointNeedTRMenWayWall::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The three members stream themselves. Their order here is all that tells them apart in the
    // data.
    fDQa.LoadFromStream(Stream);
    fHeightH.LoadFromStream(Stream);
    fInflectionRatioB.LoadFromStream(Stream);
}

void TColmJointNeedTRMenWayWall::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    fDQa.SaveToStream(Stream);
    fHeightH.SaveToStream(Stream);
    fInflectionRatioB.SaveToStream(Stream);
}

// The two wall lists get the version, while the arrays and plain doubles have one fixed layout.
void TColmJointNeedTRMenWayPM::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    LoadSideWalls.LoadFromStream(Version, Stream);
    OppositeWalls.LoadFromStream(Version, Stream);
    fNA.LoadFromStream(Stream);
    // These three doubles lie between two arrays in the stream, so they cannot be moved into a
    // common block with other fields without breaking saved data.
    ReadDoubleFields(Stream, {&StoreyQG, &UpperQG, &AddedAxialNM});
    fRequiredPullOutT.LoadFromStream(Stream);
}

void TColmJointNeedTRMenWayPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    LoadSideWalls.SaveToStream(Stream);
    OppositeWalls.SaveToStream(Stream);
    fNA.SaveToStream(Stream);
    WriteDoubleFields(Stream, {StoreyQG, UpperQG, AddedAxialNM});
    fRequiredPullOutT.SaveToStream(Stream);
}

TColmJointNeedTRMenWayXY::TColmJointNeedTRMenWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTRMenWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTRMenWayPM>(Mode)) {}

// Shares belong to one direction here, not to the joint as in the two ways above, so Y and X can
// list different columns. Rounding first keeps the two lists the same length if it throws.
void TColmJointNeedTRMenWayXY::AddShare(int32_t Column, double Ratio) {
    const double r = Rnd(-6, Ratio);
    ShareColumns.Add(Column);
    ShareRatios.Add(r);
}

void TColmJointNeedTRMenWayXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FrameIndex = Stream.ReadInt32();
    // Stored as a single byte, so it must be read with ReadUInt8. A wider read would swallow the
    // start of OrthoWallShare.
    FramePosition = Stream.ReadUInt8();
    OrthoWallShare = Stream.ReadDouble();
    ShareColumns.LoadFromStream(Stream);
    ShareRatios.LoadFromStream(Stream);
    UpperColumns.LoadFromStream(Stream);
    LoadPair(Version, Stream, Plus, Minus);
}

void TColmJointNeedTRMenWayXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(FrameIndex);
    Stream.WriteUInt8(FramePosition);
    Stream.WriteDouble(OrthoWallShare);
    ShareColumns.SaveToStream(Stream);
    ShareRatios.SaveToStream(Stream);
    UpperColumns.SaveToStream(Stream);
    SavePair(Stream, Plus, Minus);
}

// Creates both directions, each with its own share lists and sign records, ready for LoadPair.
TColmJointNeedTRMenWay::TColmJointNeedTRMenWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTRMenWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTRMenWayXY>(Mode)) {}

void TColmJointNeedTRMenWay::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The only value besides the mode that both directions share; the rest of this way lies below
    // DirY and DirX.
    VerticalLoadNw = Stream.ReadDouble();
    LoadPair(Version, Stream, DirY, DirX);
}

void TColmJointNeedTRMenWay::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(VerticalLoadNw);
    SavePair(Stream, DirY, DirX);
}

// ---- "旧詳細計算法" ----

void TColmJointNeedTSyouWayPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The two lists come first and then the two required values. RequiredTD and RequiredTU are
    // taken as stored and not worked out again from the lists.
    TdList.LoadFromStream(Stream);
    TuList.LoadFromStream(Stream);
    RequiredTD = Stream.ReadDouble();
    RequiredTU = Stream.ReadDouble();
}

void TColmJointNeedTSyouWayPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    TdList.SaveToStream(Stream);
    TuList.SaveToStream(Stream);
    Stream.WriteDouble(RequiredTD);
    Stream.WriteDouble(RequiredTU);
}

TColmJointNeedTSyouWayXY::TColmJointNeedTSyouWayXY(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointNeedTSyouWayPM>(Mode)),
      Minus(std::make_unique<TColmJointNeedTSyouWayPM>(Mode)) {}

// Mixes lists, 32-bit integers, single bytes and doubles, so both the order and the width of each
// read must match SaveToStream.
void TColmJointNeedTSyouWayXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    CounterWeights.LoadFromStream(Stream);
    WallMinus = Stream.ReadInt32();
    WallPlus = Stream.ReadInt32();
    BraceMinus = Stream.ReadUInt8();
    BracePlus = Stream.ReadUInt8();
    // The count is stored, but two column slots and two ratios are always read whatever its value.
    // Making these reads depend on the count would put the stream out of step.
    OrthoColumnCount = Stream.ReadInt32();
    OrthoColumn1 = Stream.ReadInt32();
    OrthoColumn2 = Stream.ReadInt32();
    ReadDoubleFields(Stream, {&OrthoRatio1, &OrthoRatio2, &OrthoFootN, &OrthoHeadN});
    LoadPair(Version, Stream, Plus, Minus);
}

void TColmJointNeedTSyouWayXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    CounterWeights.SaveToStream(Stream);
    Stream.WriteInt32(WallMinus);
    Stream.WriteInt32(WallPlus);
    Stream.WriteUInt8(BraceMinus);
    Stream.WriteUInt8(BracePlus);
    Stream.WriteInt32(OrthoColumnCount);
    Stream.WriteInt32(OrthoColumn1);
    Stream.WriteInt32(OrthoColumn2);
    WriteDoubleFields(Stream, {OrthoRatio1, OrthoRatio2, OrthoFootN, OrthoHeadN});
    SavePair(Stream, Plus, Minus);
}

TColmJointNeedTSyouWay::TColmJointNeedTSyouWay(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TColmJointNeedTSyouWayXY>(Mode)),
      DirX(std::make_unique<TColmJointNeedTSyouWayXY>(Mode)) {}

// This level has no data of its own beyond the mode; it only passes the stream to Y and then X.
void TColmJointNeedTSyouWay::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    LoadPair(Version, Stream, DirY, DirX);
}

void TColmJointNeedTSyouWay::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    SavePair(Stream, DirY, DirX);
}

// ---- the joint ----

void TColmJointTopBtm::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    JointKind = Stream.ReadInt32();
    MetalName = ReadStreamString(Stream);
    MetalSymbol = ReadStreamString(Stream);
    // These capacities are separate from Ta and Qa further down. Both sets are stored, so changing
    // one in memory does not update the other.
    ReadDoubleFields(Stream, {&MetalTa, &MetalQa, &JointQa});
    HoldDownIds.LoadFromStream(Stream);
    // The names go through a helper that pairs with WriteStringsWithObjects in the save; the two
    // calls must be changed together.
    ReadStringsWithObjects(HoldDownNames, Stream);
    HoldDownTa.LoadFromStream(Stream);
    Ta = Stream.ReadDouble();
    Qa = Stream.ReadDouble();
    // A single byte between doubles, to be kept as such on both sides.
    IndependentFlag = Stream.ReadUInt8();
    ExponentN = Stream.ReadDouble();
}

void TColmJointTopBtm::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(JointKind);
    WriteStreamString(Stream, MetalName);
    WriteStreamString(Stream, MetalSymbol);
    WriteDoubleFields(Stream, {MetalTa, MetalQa, JointQa});
    HoldDownIds.SaveToStream(Stream);
    WriteStringsWithObjects(HoldDownNames, Stream);
    HoldDownTa.SaveToStream(Stream);
    Stream.WriteDouble(Ta);
    Stream.WriteDouble(Qa);
    Stream.WriteUInt8(IndependentFlag);
    Stream.WriteDouble(ExponentN);
}

// One wall entry beside a joint. WallOfsIndex is stored as a plain number, and loading does not
// check that such a wall exists.
void TColmJointWall::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WallOfsIndex = Stream.ReadInt32();
    ShareRatio = Stream.ReadDouble();
    fBraceKind.LoadFromStream(Stream);
    fBraceConnection.LoadFromStream(Stream);
    // The loop handles five arrays of one type. Their order in the braces is the stream order and
    // must match the loop in SaveToStream.
    for (auto* a : {&fReductionCmuFoot, &fReductionCmuHead, &fShearQ, &fWallRatio, &fEffectiveWallRatio})
        a->LoadFromStream(Stream);
}

void TColmJointWall::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(WallOfsIndex);
    Stream.WriteDouble(ShareRatio);
    fBraceKind.SaveToStream(Stream);
    fBraceConnection.SaveToStream(Stream);
    // Needs pointers to const because the method is const; otherwise it is the same list as in the
    // load.
    for (const auto* a : {&fReductionCmuFoot, &fReductionCmuHead, &fShearQ, &fWallRatio, &fEffectiveWallRatio})
        a->SaveToStream(Stream);
}

void TColmJointDataPM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ReadDoubleFields(Stream, {&NWallRatioMinus, &NWallRatioPlus, &LoadSideWallLength, &OppositeWallLength,
                              &LoadSideWallQa, &OppositeWallQa});
    // Arrays are read in this fixed order, with the tension values before their fTensionOk flags.
    // The verdicts are loaded as saved and not judged again.
    for (auto* a : {&fRequiredQN, &fRequiredT, &fTa, &fTensionValue}) a->LoadFromStream(Stream);
    fTensionOk.LoadFromStream(Stream);
    fShearValue.LoadFromStream(Stream);
    fShearOk.LoadFromStream(Stream);
    fTensionShearValue.LoadFromStream(Stream);
    fTensionShearOk.LoadFromStream(Stream);
}

void TColmJointDataPM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteDoubleFields(Stream, {NWallRatioMinus, NWallRatioPlus, LoadSideWallLength, OppositeWallLength,
                               LoadSideWallQa, OppositeWallQa});
    for (const auto* a : {&fRequiredQN, &fRequiredT, &fTa, &fTensionValue}) a->SaveToStream(Stream);
    fTensionOk.SaveToStream(Stream);
    fShearValue.SaveToStream(Stream);
    fShearOk.SaveToStream(Stream);
    fTensionShearValue.SaveToStream(Stream);
    fTensionShearOk.SaveToStream(Stream);
}

// Creates the sign records only; the wall lists are members held by value and need no allocation
// here.
TColmJointData::TColmJointData(int32_t Mode)
    : TKeisanRounded(Mode),
      Plus(std::make_unique<TColmJointDataPM>(Mode)),
      Minus(std::make_unique<TColmJointDataPM>(Mode)) {}

void TColmJointData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Walls go minus side first, while the records below go plus first. Making the two orders
    // alike would break the match with SaveToStream.
    WallsMinus.LoadFromStream(Version, Stream);
    WallsPlus.LoadFromStream(Version, Stream);
    LoadPair(Version, Stream, Plus, Minus);
}

void TColmJointData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WallsMinus.SaveToStream(Stream);
    WallsPlus.SaveToStream(Stream);
    SavePair(Stream, Plus, Minus);
}

// Builds the complete tree for one joint, including all four calculation ways, whichever of them
// is used later. That is why the load, the save and GetMaxRequiredT can follow these pointers
// without null checks.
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

// Returns the largest required tension at the given end over both directions and both signs. The
// values are compared, not added.
double TColmJoint::GetMaxRequiredT(int64_t End) const {
    // End must be 0 or 1; it is checked once before it is used on the four records.
    CheckIndexRange(End, 0, 1);
    // Starting from zero means a negative requirement is never returned. If all four values are
    // below zero the result is 0.
    double result = 0;
    for (const TColmJointDataPM* pm : {DataY->Plus.get(), DataY->Minus.get(), DataX->Plus.get(), DataX->Minus.get()}) {
        const double v = pm->GetRequiredT(End);
        // With 3.0, -1.0, 7.5 and 2.0 the result goes from 0 to 3.0, stays there, rises to 7.5 and
        // stays. The comparison uses the ZeroEps tolerance rather than a plain less-than.
        if (LessEps(result, v, ZeroEps)) result = v;
    }
    return result;
}

// Fills an existing joint in place. If a read throws halfway, the fields read so far keep their
// new values, so the object should not be used after a failed load.
void TColmJoint::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    Storey = Stream.ReadUInt8();
    OutCorner = Stream.ReadUInt8();
    ReadDoubleFields(Stream, {&DeadLoadG, &LiveLoadP, &HoldDownN});
    FoundationLink = Stream.ReadUInt8();
    LoadPair(Version, Stream, Top, Bottom);
    // All four ways are read without a condition, because the stream does not say which one
    // applies. Skipping an unused way would leave its data to be read as DataY.
    NeedTSyou->LoadFromStream(Version, Stream);
    NeedTNomal->LoadFromStream(Version, Stream);
    NeedTNVal->LoadFromStream(Version, Stream);
    NeedTRMen->LoadFromStream(Version, Stream);
    LoadPair(Version, Stream, DataY, DataX);
}

void TColmJoint::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    Stream.WriteUInt8(Storey);
    Stream.WriteUInt8(OutCorner);
    WriteDoubleFields(Stream, {DeadLoadG, LiveLoadP, HoldDownN});
    Stream.WriteUInt8(FoundationLink);
    SavePair(Stream, Top, Bottom);
    NeedTSyou->SaveToStream(Stream);
    NeedTNomal->SaveToStream(Stream);
    NeedTNVal->SaveToStream(Stream);
    NeedTRMen->SaveToStream(Stream);
    SavePair(Stream, DataY, DataX);
}

// Finds the first joint with both this OfsIndex and this Storey. The index alone is not enough, as
// joints on different storeys may share it. Returns -1 if nothing matches, so test the result
// before passing it to GetItem.
int32_t TList_ColmJoint::IndexOfIdAndFlag(int32_t OfsIndex, uint8_t Storey) const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TColmJoint* j = GetItem(i);
        if (j->OfsIndex == OfsIndex && j->Storey == Storey) return i;
    }
    return -1;
}
