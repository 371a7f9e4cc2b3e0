#include "calc/results/keisan_load_adjustments.h"

#include "geometry/text_stream_helpers.h"

void TKeisanAjsL::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    AdjIndex = Stream.ReadInt32();
    AdjLength = Stream.ReadDouble();
    UnitLoad = Stream.ReadDouble();
}

void TKeisanAjsL::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(AdjIndex);
    Stream.WriteDouble(AdjLength);
    Stream.WriteDouble(UnitLoad);
}

void TKeisanAjsF::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    AdjIndex = Stream.ReadInt32();
    AdjArea = Stream.ReadDouble();
    UnitLoad = Stream.ReadDouble();
}

void TKeisanAjsF::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(AdjIndex);
    Stream.WriteDouble(AdjArea);
    Stream.WriteDouble(UnitLoad);
}

void TKeisanFlplBeam::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    RegionIndex = Stream.ReadInt32();
    RegionArea = Stream.ReadDouble();
    LoadName = ReadStreamString(Stream);
    Load = Stream.ReadDouble();
}

void TKeisanFlplBeam::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(RegionIndex);
    Stream.WriteDouble(RegionArea);
    WriteStreamString(Stream, LoadName);
    Stream.WriteDouble(Load);
}

int32_t TList_KeisanAjsL::IndexOfId(int32_t AdjIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->AdjIndex == AdjIndex) return i;
    return -1;
}

int32_t TList_KeisanAjsF::IndexOfId(int32_t AdjIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->AdjIndex == AdjIndex) return i;
    return -1;
}

int32_t TList_KeisanFlplBeam::IndexOfId(int32_t RegionIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->RegionIndex == RegionIndex) return i;
    return -1;
}
