/*
 * Streams the results for single braces and for regions that share several braces, and finds a
 * region record by number and storey. Loading and saving mirror each other field by field,
 * starting with RoundingMode.
 */
#include "calc/results/keisan_braces.h"

#include "geometry/text_stream_helpers.h"

void TKeisanHiuc::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BraceIndex = Stream.ReadInt32();
    // Ten doubles are filled through pointers in list order. The averages, Volume and DeadLoad are
    // stored values and are not derived again on load.
    for (double* v : {&StartDepth, &EndDepth, &AvgDepth, &StartWidth, &EndWidth, &AvgWidth, &CornerLength, &Volume,
                      &SpecificGravity, &DeadLoad})
        *v = Stream.ReadDouble();
}

void TKeisanHiuc::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(BraceIndex);
    for (double v : {StartDepth, EndDepth, AvgDepth, StartWidth, EndWidth, AvgWidth, CornerLength, Volume,
                     SpecificGravity, DeadLoad})
        Stream.WriteDouble(v);
}

void TKeisanHiucKouM::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    RegionSymbol = ReadStreamString(Stream);
    RegionNo = Stream.ReadInt32();
    Storey = Stream.ReadUInt8();
    Area = Stream.ReadDouble();
    // BraceCount is stored apart from BraceIds, and loading does not compare the two.
    BraceCount = Stream.ReadInt32();
    TributaryArea = Stream.ReadDouble();
    BraceIds.LoadFromStream(Stream);
    BraceMultipliers.LoadFromStream(Stream);
    RegionMultiplier = Stream.ReadDouble();
}

void TKeisanHiucKouM::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteStreamString(Stream, RegionSymbol);
    Stream.WriteInt32(RegionNo);
    Stream.WriteUInt8(Storey);
    Stream.WriteDouble(Area);
    Stream.WriteInt32(BraceCount);
    Stream.WriteDouble(TributaryArea);
    BraceIds.SaveToStream(Stream);
    BraceMultipliers.SaveToStream(Stream);
    Stream.WriteDouble(RegionMultiplier);
}

// Both keys must match, since the same region number may occur on several storeys. Returns the
// first match in list order, or -1 if there is none, which callers must test before indexing.
int32_t TList_KeisanHiucKouM::IndexOfRegion(int32_t RegionNo, uint8_t Storey) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->RegionNo == RegionNo && GetItem(i)->Storey == Storey) return i;
    return -1;
}
