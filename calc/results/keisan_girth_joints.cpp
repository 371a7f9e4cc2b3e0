/*
 * Stores joint checks at beam ends, in two forms. The column form is a tree: a column holds
 * storeys, and each storey holds the beams that meet it there. The beam form has one record per
 * beam with a plus end and a minus end. Both keep the required ratio, the chosen hardware with its
 * auxiliary items, the joint ratio and the judgement, and both share one auxiliary hardware block.
 * Load and save follow the same order at every level.
 */
#include "calc/results/keisan_girth_joints.h"

#include "calc/results/keisan_result_arrays.h"
#include "geometry/text_stream_helpers.h"

// All item lists are read first and all name lists after them, not in alternating pairs. The
// number of each is set by the arrays, as no count is written here.
void TKeisanAuxHardware::LoadFromStream(TStream& Stream) {
    for (TList_Longint& l : Items) l.LoadFromStream(Stream);
    // Uses the reader paired with WriteStringsWithObjects; a plain string reader would not consume
    // the objects saved beside the names.
    for (TStringList& n : Names) ReadStringsWithObjects(n, Stream);
}

void TKeisanAuxHardware::SaveToStream(TStream& Stream) const {
    for (const TList_Longint& l : Items) l.SaveToStream(Stream);
    for (const TStringList& n : Names) WriteStringsWithObjects(n, Stream);
}

void TKeisanColmSideBeam::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BeamOfsIndex = Stream.ReadInt32();
    Condition = ReadStreamString(Stream);
    RequiredRatio = Stream.ReadDouble();
    // JointKind takes a full integer, unlike the judgement flag, which is one byte.
    JointKind = Stream.ReadInt32();
    HardwareName = ReadStreamString(Stream);
    HardwareMark = ReadStreamString(Stream);
    // The auxiliary block has no RoundingMode of its own and takes no Version; it begins right
    // after the hardware mark.
    AuxHardware.LoadFromStream(Stream);
    JointRatio = Stream.ReadDouble();
    JudgeValue = Stream.ReadDouble();
    JudgeOk = Stream.ReadUInt8();
}

void TKeisanColmSideBeam::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(BeamOfsIndex);
    WriteStreamString(Stream, Condition);
    Stream.WriteDouble(RequiredRatio);
    Stream.WriteInt32(JointKind);
    WriteStreamString(Stream, HardwareName);
    WriteStreamString(Stream, HardwareMark);
    AuxHardware.SaveToStream(Stream);
    Stream.WriteDouble(JointRatio);
    Stream.WriteDouble(JudgeValue);
    Stream.WriteUInt8(JudgeOk);
}

void TKeisanColmSideData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The storey number is written as one byte, so only values from 0 to 255 survive a round trip.
    Storey = Stream.ReadUInt8();
    Beams.LoadFromStream(Version, Stream);
}

void TKeisanColmSideData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(Storey);
    Beams.SaveToStream(Stream);
}

void TKeisanColmSide::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnIndex = Stream.ReadInt32();
    Storeys.LoadFromStream(Version, Stream);
}

void TKeisanColmSide::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnIndex);
    Storeys.SaveToStream(Stream);
}

// A linear search on the stored ColumnIndex, so it works whether or not the list has been sorted.
// Gives -1 when no record matches.
int32_t TList_KeisanColmSide::IndexOfId(int32_t ColumnIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->ColumnIndex == ColumnIndex) return i;
    return -1;
}

// Orders records by ColumnIndex. Positions obtained from IndexOfId before the sort may point to
// another column afterwards.
void TList_KeisanColmSide::Sort() {
    StableSortByIntKey(fItems, [](const TKeisanColmSide& C) { return C.ColumnIndex; });
}

void TKeisanOutBeamEdgePlusMnus::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Two one-byte flags precede the part name; reading them as integers would swallow the start
    // of the string.
    EndGrainJoint = Stream.ReadUInt8();
    DiaphragmPerimeter = Stream.ReadUInt8();
    PartName = ReadStreamString(Stream);
    // The three identifiers are stored one after the other as area, interval, division, and the
    // save lists them in the same order.
    for (int32_t* v : {&AreaId, &IntervalId, &DivisionId}) *v = Stream.ReadInt32();
    RequiredRatio = Stream.ReadDouble();
    JointKind = Stream.ReadInt32();
    HardwareName = ReadStreamString(Stream);
    HardwareMark = ReadStreamString(Stream);
    AuxHardware.LoadFromStream(Stream);
    JointRatio = Stream.ReadDouble();
    JudgeValue = Stream.ReadDouble();
    JudgeOk = Stream.ReadUInt8();
}

void TKeisanOutBeamEdgePlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(EndGrainJoint);
    Stream.WriteUInt8(DiaphragmPerimeter);
    WriteStreamString(Stream, PartName);
    for (int32_t v : {AreaId, IntervalId, DivisionId}) Stream.WriteInt32(v);
    Stream.WriteDouble(RequiredRatio);
    Stream.WriteInt32(JointKind);
    WriteStreamString(Stream, HardwareName);
    WriteStreamString(Stream, HardwareMark);
    AuxHardware.SaveToStream(Stream);
    Stream.WriteDouble(JointRatio);
    Stream.WriteDouble(JudgeValue);
    Stream.WriteUInt8(JudgeOk);
}

void TKeisanOutBeamEdge::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BeamIndex = Stream.ReadInt32();
    // PlusEnd and MinusEnd are existing objects with identical layouts, so a different order in
    // the save would exchange the ends silently.
    PlusEnd->LoadFromStream(Version, Stream);
    MinusEnd->LoadFromStream(Version, Stream);
}

void TKeisanOutBeamEdge::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(BeamIndex);
    PlusEnd->SaveToStream(Stream);
    MinusEnd->SaveToStream(Stream);
}
