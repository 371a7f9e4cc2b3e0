#include "calc/results/keisan_rooms.h"

#include <algorithm>
#include <vector>

#include "geometry/text_stream_helpers.h"

void TKeisanRoom::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    RoomIndex = Stream.ReadInt32();
    Area = Stream.ReadDouble();
    CeilingLoadName = ReadStreamString(Stream);
    CeilingLoad = Stream.ReadDouble();
    FloorLoadName = ReadStreamString(Stream);
    FloorLoad = Stream.ReadDouble();
    UseName = ReadStreamString(Stream);
    for (double* v : {&LiveLoadFloor, &LiveLoadBeam, &LiveLoadSeismic, &SnowLoad}) *v = Stream.ReadDouble();
    DiaphragmSymbol = ReadStreamString(Stream);
    DiaphragmName = ReadStreamString(Stream);
    JoistEndKind = Stream.ReadInt32();
    for (double* v : {&JoistPitch, &DiaphragmMultiplier, &SystemFactor, &ShearAngle}) *v = Stream.ReadDouble();
    JoistCheck = Stream.ReadUInt8();
    Joist.LoadFromStream(Stream);
}

void TKeisanRoom::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(RoomIndex);
    Stream.WriteDouble(Area);
    WriteStreamString(Stream, CeilingLoadName);
    Stream.WriteDouble(CeilingLoad);
    WriteStreamString(Stream, FloorLoadName);
    Stream.WriteDouble(FloorLoad);
    WriteStreamString(Stream, UseName);
    for (double v : {LiveLoadFloor, LiveLoadBeam, LiveLoadSeismic, SnowLoad}) Stream.WriteDouble(v);
    WriteStreamString(Stream, DiaphragmSymbol);
    WriteStreamString(Stream, DiaphragmName);
    Stream.WriteInt32(JoistEndKind);
    for (double v : {JoistPitch, DiaphragmMultiplier, SystemFactor, ShearAngle}) Stream.WriteDouble(v);
    Stream.WriteUInt8(JoistCheck);
    Joist.SaveToStream(Stream);
}

int32_t TList_KeisanRoom::IndexOfId(int32_t RoomIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->RoomIndex == RoomIndex) return i;
    return -1;
}

std::string TList_KeisanRoom::GetUsesText(const std::string& MainUse) const {
    std::vector<std::string> uses{MainUse};
    for (const auto& room : *this) {
        if (room->UseName.empty()) continue;
        if (std::find(uses.begin(), uses.end(), room->UseName) == uses.end()) uses.push_back(room->UseName);
    }
    std::string text = MainUse;
    if (uses.size() > 1) {
        text += "（一部　";
        for (size_t i = 1; i < uses.size(); ++i) {
            if (i > 1) text += "、";
            text += uses[i];
        }
        text += "）";
    }
    return text;
}
