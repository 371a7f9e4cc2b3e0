/*
 * Streams joint results in binary form and resets the beam joint record. TTaruJoint and TBeamJoint
 * store an OfsIndex and pass the stream on to nested data, while TTukaJoint reads and writes its
 * values directly. Load and save mirror each other field by field, with RoundingMode first at
 * every level, so a change to one side needs the same change on the other. TList_BeamJoint looks
 * up a joint by OfsIndex.
 */
#include "calc/results/keisan_member_joints.h"

#include "geometry/text_stream_helpers.h"

// The version parameter is unnamed because it is not used: the same layout is read whatever
// version the caller passes.
void TTaruJointData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Kind and verdict take one byte each, RoundingMode four. Widening a member without changing
    // both calls leaves the format as it is, but changing only one call shifts everything after
    // it.
    ConnectionKind = Stream.ReadUInt8();
    MetalSymbol = ReadStreamString(Stream);
    MetalName = ReadStreamString(Stream);
    for (double* v : {&ShortTermCapacity, &DeadLoadG, &WindLoadW, &PullOut}) *v = Stream.ReadDouble();
    JudgeOk = Stream.ReadUInt8();
}

void TTaruJointData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(ConnectionKind);
    WriteStreamString(Stream, MetalSymbol);
    WriteStreamString(Stream, MetalName);
    for (double v : {ShortTermCapacity, DeadLoadG, WindLoadW, PullOut}) Stream.WriteDouble(v);
    Stream.WriteUInt8(JudgeOk);
}

void TTaruJoint::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    // Supports lies between OfsIndex and JudgeOk, so JudgeOk is only found if Supports consumes
    // exactly what its save wrote.
    Supports.LoadFromStream(Version, Stream);
    JudgeOk = Stream.ReadUInt8();
}

void TTaruJoint::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    Supports.SaveToStream(Stream);
    Stream.WriteUInt8(JudgeOk);
}

void TTukaJoint::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    // No element count is read here, so the array lengths are part of the format. Values are
    // grouped by array, not by joint: with two elements the stream holds kind 0, kind 1, name 0,
    // name 1, symbol 0, symbol 1.
    for (int32_t& k : fJointKind) k = Stream.ReadInt32();
    for (std::string& s : fMetalName) s = ReadStreamString(Stream);
    for (std::string& s : fMetalSymbol) s = ReadStreamString(Stream);
    fTa.LoadFromStream(Stream);
    for (double* v : {&DeadLoadG, &WindLoadW, &TensionForce}) *v = Stream.ReadDouble();
    fJudgeOk.LoadFromStream(Stream);
}

void TTukaJoint::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    for (int32_t k : fJointKind) Stream.WriteInt32(k);
    for (const std::string& s : fMetalName) WriteStreamString(Stream, s);
    for (const std::string& s : fMetalSymbol) WriteStreamString(Stream, s);
    fTa.SaveToStream(Stream);
    for (double v : {DeadLoadG, WindLoadW, TensionForce}) Stream.WriteDouble(v);
    fJudgeOk.SaveToStream(Stream);
}

// Returns the results to their starting values but leaves RoundingMode alone, so a cleared record
// keeps the mode it had. SectionIndex and BraceWall take -1, the value the lookup below also uses
// for no match, instead of 0.
void TBeamJointData::Clear() {
    EndConnect = PerimeterBeam = 0;
    SectionIndex = -1;
    EndPos = RequiredTN1 = 0;
    BraceWall = -1;
    ReductionCmu = 0;
// The lists supply a second argument, Digit, which clearing has no use for. Going through the
// lists means that a field added to them is cleared here without a further edit.
#define KEISAN_BEAM_JOINT_CLEAR(Name, Digit) f##Name.Clear();
    KEISAN_BEAM_JOINT_SENSE(KEISAN_BEAM_JOINT_CLEAR)
    KEISAN_BEAM_JOINT_CASES(KEISAN_BEAM_JOINT_CLEAR)
#undef KEISAN_BEAM_JOINT_CLEAR
    fTensionOk.Fill(255);
    // The verdict arrays start at 255, as IndependentFlag does below. Code that only tests for
    // nonzero would therefore take a freshly cleared record as set.
    fTensionShearOk.Fill(255);
    fShearOk.Fill(255);
    JointKind = 0;
    MetalName.clear();
    MetalSymbol.clear();
    // Metal lists and their name lists are emptied together, so that no names from an earlier
    // result stay beside an empty list.
    for (TList_Longint* l : {&StrapBolts, &TanzakuMetals, &SingleBolts, &DoubleBolts}) l->Clear();
    for (TStringList* n : {&StrapBoltNames, &TanzakuMetalNames, &SingleBoltNames, &DoubleBoltNames}) n->Clear();
    Ta = 0;
    IndependentFlag = 255;
    ExponentN = 1.0;
}

void TBeamJointData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    EndConnect = Stream.ReadUInt8();
    PerimeterBeam = Stream.ReadUInt8();
    SectionIndex = Stream.ReadInt32();
    EndPos = Stream.ReadDouble();
    fSeismicMomentAtPos.LoadFromStream(Stream);
    fWindMomentAtPos.LoadFromStream(Stream);
    RequiredTN1 = Stream.ReadDouble();
    fSeismicRequiredTN2.LoadFromStream(Stream);
    fWindRequiredTN2.LoadFromStream(Stream);
    BraceWall = Stream.ReadInt32();
    fBraceWallPa.LoadFromStream(Stream);
    ReductionCmu = Stream.ReadDouble();
    fRequiredTN3.LoadFromStream(Stream);
    fRequiredTN.LoadFromStream(Stream);
    fRequiredQN.LoadFromStream(Stream);
    JointKind = Stream.ReadInt32();
    MetalName = ReadStreamString(Stream);
    MetalSymbol = ReadStreamString(Stream);
    fJointShearCapacity.LoadFromStream(Stream);
    // The four index lists are stored first and the four name lists after them, not in pairs:
    // StrapBoltNames follows DoubleBolts, not StrapBolts.
    for (TList_Longint* l : {&StrapBolts, &TanzakuMetals, &SingleBolts, &DoubleBolts}) l->LoadFromStream(Stream);
    for (TStringList* n : {&StrapBoltNames, &TanzakuMetalNames, &SingleBoltNames, &DoubleBoltNames})
        ReadStringsWithObjects(*n, Stream);
    Ta = Stream.ReadDouble();
    fAllowableShearQa.LoadFromStream(Stream);
    fAllowableReverseShearQa.LoadFromStream(Stream);
    IndependentFlag = Stream.ReadUInt8();
    ExponentN = Stream.ReadDouble();
    // From here values and verdicts alternate: tension, shear, then the two combined. Clear resets
    // the verdicts in another order, which matters only here, where order is the format.
    fTensionValue.LoadFromStream(Stream);
    fTensionOk.LoadFromStream(Stream);
    fShearValue.LoadFromStream(Stream);
    fShearOk.LoadFromStream(Stream);
    fTensionShearValue.LoadFromStream(Stream);
    fTensionShearOk.LoadFromStream(Stream);
}

void TBeamJointData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(EndConnect);
    Stream.WriteUInt8(PerimeterBeam);
    Stream.WriteInt32(SectionIndex);
    Stream.WriteDouble(EndPos);
    fSeismicMomentAtPos.SaveToStream(Stream);
    fWindMomentAtPos.SaveToStream(Stream);
    Stream.WriteDouble(RequiredTN1);
    fSeismicRequiredTN2.SaveToStream(Stream);
    fWindRequiredTN2.SaveToStream(Stream);
    Stream.WriteInt32(BraceWall);
    fBraceWallPa.SaveToStream(Stream);
    Stream.WriteDouble(ReductionCmu);
    fRequiredTN3.SaveToStream(Stream);
    fRequiredTN.SaveToStream(Stream);
    fRequiredQN.SaveToStream(Stream);
    Stream.WriteInt32(JointKind);
    WriteStreamString(Stream, MetalName);
    WriteStreamString(Stream, MetalSymbol);
    fJointShearCapacity.SaveToStream(Stream);
    for (const TList_Longint* l : {&StrapBolts, &TanzakuMetals, &SingleBolts, &DoubleBolts}) l->SaveToStream(Stream);
    for (const TStringList* n : {&StrapBoltNames, &TanzakuMetalNames, &SingleBoltNames, &DoubleBoltNames})
        WriteStringsWithObjects(*n, Stream);
    Stream.WriteDouble(Ta);
    fAllowableShearQa.SaveToStream(Stream);
    fAllowableReverseShearQa.SaveToStream(Stream);
    Stream.WriteUInt8(IndependentFlag);
    Stream.WriteDouble(ExponentN);
    fTensionValue.SaveToStream(Stream);
    fTensionOk.SaveToStream(Stream);
    fShearValue.SaveToStream(Stream);
    fShearOk.SaveToStream(Stream);
    fTensionShearValue.SaveToStream(Stream);
    fTensionShearOk.SaveToStream(Stream);
}

void TBeamJoint::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    // EndMinus comes before EndPlus on both sides; exchanging them in one method only would load
    // each end from the other's data.
    EndMinus->LoadFromStream(Version, Stream);
    EndPlus->LoadFromStream(Version, Stream);
}

void TBeamJoint::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    EndMinus->SaveToStream(Stream);
    EndPlus->SaveToStream(Stream);
}

// Returns the first match, so a later duplicate is not reached. With OfsIndex values 12, 5, 5 a
// search for 5 gives 1 and a search for 9 gives -1.
int32_t TList_BeamJoint::IndexOfId(int32_t OfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->OfsIndex == OfsIndex) return i;
    return -1;
}
