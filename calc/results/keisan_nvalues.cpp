/*
 * Keeps N-value results for columns, moves them to and from a binary stream, and offers the edits
 * and lookups made on them. A TKeisanNValue holds a column index and its Storeys; a
 * TKeisanNValueData holds joints, lower targets and the two directions DirY and DirX, which in
 * turn own a plus and a minus side. Constructors build these fixed parts up front because the
 * loads fill them in place. A mode given to a constructor lasts only until a load replaces it with
 * the stored one.
 */
#include "calc/results/keisan_nvalues.h"

#include "calc/results/keisan_result_arrays.h"
#include "geometry/text_stream_helpers.h"

void TKeisanNValueShiku::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    JointKind = Stream.ReadInt32();
    HardwareName = ReadStreamString(Stream);
    HardwareMark = ReadStreamString(Stream);
    AuxHardware.LoadFromStream(Stream);
    ReadStringsWithObjects(AuxHardwareNames, Stream);
    JointRatio = Stream.ReadDouble();
}

void TKeisanNValueShiku::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(JointKind);
    WriteStreamString(Stream, HardwareName);
    WriteStreamString(Stream, HardwareMark);
    AuxHardware.SaveToStream(Stream);
    WriteStringsWithObjects(AuxHardwareNames, Stream);
    Stream.WriteDouble(JointRatio);
}

void TKeisanNValuePlusMnusWall::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WallIndex = Stream.ReadInt32();
    BraceConnection = Stream.ReadUInt8();
    // EffectiveWallRatio is restored as it was stored, not worked out again from the other two, so
    // changing either of them afterwards does not update it.
    for (double* v : {&WallRatio, &ShareRatio, &EffectiveWallRatio}) *v = Stream.ReadDouble();
}

void TKeisanNValuePlusMnusWall::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(WallIndex);
    Stream.WriteUInt8(BraceConnection);
    for (double v : {WallRatio, ShareRatio, EffectiveWallRatio}) Stream.WriteDouble(v);
}

void TKeisanNValuePlusMnus::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Walls.LoadFromStream(Version, Stream);
    NWallRatio = Stream.ReadDouble();
}

void TKeisanNValuePlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Walls.SaveToStream(Stream);
    Stream.WriteDouble(NWallRatio);
}

void TKeisanNValueXYTopColm::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnIndex = Stream.ReadInt32();
    for (double* v : {&WallRatioDiffA2, &HoldEffectB2, &ShareRatio}) *v = Stream.ReadDouble();
}

void TKeisanNValueXYTopColm::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnIndex);
    for (double v : {WallRatioDiffA2, HoldEffectB2, ShareRatio}) Stream.WriteDouble(v);
}

// Both sides are created here, with the parent's mode, because LoadFromStream and SaveToStream
// dereference them without a test.
TKeisanNValueXY::TKeisanNValueXY(int32_t Mode)
    : TKeisanRounded(Mode),
      PlusSide(std::make_unique<TKeisanNValuePlusMnus>(Mode)),
      MinusSide(std::make_unique<TKeisanNValuePlusMnus>(Mode)) {}

void TKeisanNValueXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    PlusSide->LoadFromStream(Version, Stream);
    MinusSide->LoadFromStream(Version, Stream);
    BraceCorrection = Stream.ReadDouble();
    WallRatioDiffA = Stream.ReadDouble();
    TopColumns.LoadFromStream(Version, Stream);
    NValue = Stream.ReadDouble();
    fJudgeValue.LoadFromStream(Stream);
    ReadBytesArray(Stream, fJudgeOk);
}

void TKeisanNValueXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    PlusSide->SaveToStream(Stream);
    MinusSide->SaveToStream(Stream);
    Stream.WriteDouble(BraceCorrection);
    Stream.WriteDouble(WallRatioDiffA);
    TopColumns.SaveToStream(Stream);
    Stream.WriteDouble(NValue);
    fJudgeValue.SaveToStream(Stream);
    WriteBytesArray(Stream, fJudgeOk);
}

TKeisanNValueData::TKeisanNValueData(int32_t Mode)
    : TKeisanRounded(Mode),
      DirY(std::make_unique<TKeisanNValueXY>(Mode)),
      DirX(std::make_unique<TKeisanNValueXY>(Mode)) {
    // The initialiser list leaves these pointers empty, so they are filled one by one; an empty
    // slot would break the loops that load and save the joints.
    for (auto& j : fJoints) j = std::make_unique<TKeisanNValueShiku>(Mode);
}

// Appends to two parallel lists and returns the new entry's index, which serves for both: from
// empty, adding column 4 and then column 9 returns 0 and then 1. An existing entry for the same
// column is not looked for. The ratio passes through Rnd before it is stored, so the value read
// back can differ from the argument.
int32_t TKeisanNValueData::AddLowerTarget(int32_t Column, double Ratio) {
    LowerTargets.Add(Column);
    LowerRatios.Add(Rnd(-6, Ratio));
    return LowerTargets.Count() - 1;
}

// The lists are emptied together, since an index must refer to the same entry in both.
void TKeisanNValueData::ClearLowerTargets() {
    LowerTargets.Clear();
    LowerRatios.Clear();
}

void TKeisanNValueData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Storey = Stream.ReadUInt8();
    for (auto& j : fJoints) j->LoadFromStream(Version, Stream);
    IsCorner = Stream.ReadUInt8();
    HoldEffectB = Stream.ReadDouble();
    HoldDownForceL = Stream.ReadDouble();
    LowerTargets.LoadFromStream(Stream);
    LowerRatios.LoadFromStream(Stream);
    // DirY is stored before DirX, the order used in the constructor and the save too.
    DirY->LoadFromStream(Version, Stream);
    DirX->LoadFromStream(Version, Stream);
}

void TKeisanNValueData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(Storey);
    for (const auto& j : fJoints) j->SaveToStream(Stream);
    Stream.WriteUInt8(IsCorner);
    Stream.WriteDouble(HoldEffectB);
    Stream.WriteDouble(HoldDownForceL);
    LowerTargets.SaveToStream(Stream);
    LowerRatios.SaveToStream(Stream);
    DirY->SaveToStream(Stream);
    DirX->SaveToStream(Stream);
}

// Searches by storey value, not by position: with storeys 2 and 1 held in that order, asking for 2
// gives 0, asking for 1 gives 1, and asking for 3 gives -1.
int32_t TList_KeisanNValueData::IndexOfKind(uint8_t Storey) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Storey == Storey) return i;
    return -1;
}

void TKeisanNValue::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnIndex = Stream.ReadInt32();
    for (double* v : {&Area, &BaseFt, &AllowFt}) *v = Stream.ReadDouble();
    Storeys.LoadFromStream(Version, Stream);
}

void TKeisanNValue::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnIndex);
    for (double v : {Area, BaseFt, AllowFt}) Stream.WriteDouble(v);
    Storeys.SaveToStream(Stream);
}

// Compares from the front without relying on Sort, so it works on an unsorted list and costs one
// pass per call.
int32_t TList_KeisanNValue::IndexOfId(int32_t ColumnIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->ColumnIndex == ColumnIndex) return i;
    return -1;
}

// Reorders the list by ColumnIndex, keeping entries with equal keys in their relative order.
// Positions obtained earlier no longer hold: with columns 7, 3, 5, IndexOfId(5) gives 2 before
// sorting and 1 after.
void TList_KeisanNValue::Sort() {
    StableSortByIntKey(fItems, [](const TKeisanNValue& N) { return N.ColumnIndex; });
}
