/*
 * Streams the properties of one reinforcing bar type: name, kind, three plain values and three
 * sets of load-case allowables, in the same order both ways.
 */
#include "calc/results/keisan_rebar.h"

#include "geometry/text_stream_helpers.h"

void TTekinData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Name = ReadStreamString(Stream);
    BarKind = Stream.ReadUInt8();
    for (double* v : {&Area, &Perimeter, &BaseStrength}) *v = Stream.ReadDouble();
    // Compression, tension, shear: the save loop must list them in the same order.
    for (TKeisanLoadCases* a : {&AllowableCompression, &AllowableTension, &AllowableShear}) a->LoadFromStream(Stream);
}

void TTekinData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteStreamString(Stream, Name);
    Stream.WriteUInt8(BarKind);
    for (double v : {Area, Perimeter, BaseStrength}) Stream.WriteDouble(v);
    for (const TKeisanLoadCases* a : {&AllowableCompression, &AllowableTension, &AllowableShear})
        a->SaveToStream(Stream);
}
