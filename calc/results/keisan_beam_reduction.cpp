/*
 * Streams the records of the on-beam stiffness reduction and rounds the section values as they are
 * set. A TBeamDec holds its primary beam and its sections, and each section holds two secondary
 * beams plus a data block for the plus and the minus direction. Every record writes its own
 * rounding mode first, and loads read in exactly the order of the saves.
 */
#include "calc/results/keisan_beam_reduction.h"

void TBeamDecInfo::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    SupportKind = Stream.ReadUInt8();
    // Fb and fb are two separate fields that differ only in case; swapping them here but not in
    // the save would exchange their values unnoticed.
    for (double* v : {&A, &B, &Width, &Fb, &fb, &E, &Z, &I, &LossRatioBend, &LossRatioDefl, &RequiredDepth})
        *v = Stream.ReadDouble();
}

void TBeamDecInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    Stream.WriteUInt8(SupportKind);
    for (double v : {A, B, Width, Fb, fb, E, Z, I, LossRatioBend, LossRatioDefl, RequiredDepth}) Stream.WriteDouble(v);
}

void TBeamDecSectionData::SetValue(int Which, double V) {
    CheckIndexRange(Which, 0, vValueCount - 1);
    int16_t digit = 0;
    // The rounding digit depends on where the index falls among the value constants, so reordering
    // those constants changes the rounding as well as the slot. For example, vKa gets -3 and vCRa
    // gets -5, while everything from vCheckAB up that no earlier range claims gets -4.
    if (Which <= vSumP || (Which >= vKa && Which <= vSumK) || (Which >= vShortMab && Which <= vLongM2))
        digit = -3;
    else if (Which >= vCRa && Which <= vCc)
        digit = -5;
    else if (Which >= vCheckAB)
        digit = -4;
    // Digit 0 marks an index outside all the ranges, whose value is stored unrounded.
    Values[static_cast<size_t>(Which)] = digit == 0 ? V : Rnd(digit, V);
}

void TBeamDecSectionData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Loaded values go straight into the array without passing through SetValue, so they are not
    // rounded a second time.
    ReadDoubles(Stream, Values);
    ReadBytesArray(Stream, Verdicts);
    ReadDoubles(Stream, RequiredDepths);
}

void TBeamDecSectionData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteDoubles(Stream, Values);
    WriteBytesArray(Stream, Verdicts);
    WriteDoubles(Stream, RequiredDepths);
}

void TBeamDecSection::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&LossRatioBend, &LossRatioDefl, &MinusPos, &PlusPos}) *v = Stream.ReadDouble();
    SupportKind = Stream.ReadUInt8();
    SpanType = Stream.ReadUInt8();
    for (int32_t& w : Walls) w = Stream.ReadInt32();
    ReadDoubles(Stream, WallLengths);
    L = Stream.ReadDouble();
    SecondaryBeam1.LoadFromStream(Version, Stream);
    SecondaryBeam2.LoadFromStream(Version, Stream);
    PlusData.LoadFromStream(Version, Stream);
    MinusData.LoadFromStream(Version, Stream);
}

void TBeamDecSection::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {LossRatioBend, LossRatioDefl, MinusPos, PlusPos}) Stream.WriteDouble(v);
    Stream.WriteUInt8(SupportKind);
    Stream.WriteUInt8(SpanType);
    for (int32_t w : Walls) Stream.WriteInt32(w);
    WriteDoubles(Stream, WallLengths);
    Stream.WriteDouble(L);
    SecondaryBeam1.SaveToStream(Stream);
    SecondaryBeam2.SaveToStream(Stream);
    PlusData.SaveToStream(Stream);
    MinusData.SaveToStream(Stream);
}

void TBeamDec::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    PrimaryBeam.LoadFromStream(Version, Stream);
    RequiredDepth1 = Stream.ReadDouble();
    RequiredDepth2 = Stream.ReadDouble();
    Sections.LoadFromStream(Version, Stream);
}

void TBeamDec::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    PrimaryBeam.SaveToStream(Stream);
    Stream.WriteDouble(RequiredDepth1);
    Stream.WriteDouble(RequiredDepth2);
    Sections.SaveToStream(Stream);
}
