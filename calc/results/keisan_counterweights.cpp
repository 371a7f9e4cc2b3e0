/*
 * Streams counterweight results and finds one by OfsIndex. The parent stores the columns, walls,
 * beam zones and weight totals, then a plus and a minus record with the data of each sign. Reads
 * and writes must stay in the same order, as the values carry no tags.
 */
#include "calc/results/keisan_counterweights.h"

void TCounterWeightData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SumQa = Stream.ReadDouble();
    LiL.LoadFromStream(Stream);
    LiR.LoadFromStream(Stream);
    // Five doubles in list order, placed between the LiL and LiR lists and the integer
    // StreetIndex.
    for (double* v : {&LwL, &LwR, &Alpha, &Beta, &Gamma}) *v = Stream.ReadDouble();
    StreetIndex = Stream.ReadInt32();
}

void TCounterWeightData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(SumQa);
    LiL.SaveToStream(Stream);
    LiR.SaveToStream(Stream);
    for (double v : {LwL, LwR, Alpha, Beta, Gamma}) Stream.WriteDouble(v);
    Stream.WriteInt32(StreetIndex);
}

void TCounterWeight::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    LowerColumns.LoadFromStream(Stream);
    LowerWalls.LoadFromStream(Stream);
    // Only the zones and the two sign records receive the version; the other lists have one
    // layout.
    BeamZones.LoadFromStream(Version, Stream);
    for (double* v : {&CounterWeightW, &ZoneWeightMoment, &CounterWeightCentre}) *v = Stream.ReadDouble();
    // Both objects must exist before loading, because they are filled through their pointers.
    Plus->LoadFromStream(Version, Stream);
    Minus->LoadFromStream(Version, Stream);
}

void TCounterWeight::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    LowerColumns.SaveToStream(Stream);
    LowerWalls.SaveToStream(Stream);
    BeamZones.SaveToStream(Stream);
    for (double v : {CounterWeightW, ZoneWeightMoment, CounterWeightCentre}) Stream.WriteDouble(v);
    Plus->SaveToStream(Stream);
    Minus->SaveToStream(Stream);
}

// Returns the first match, or -1 when there is none. With duplicates the later ones are not found.
int32_t TList_CounterWeight::IndexOfId(int32_t OfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->OfsIndex == OfsIndex) return i;
    return -1;
}
