/*
 * Saves and restores one floor region with its shape code, position, width, height and area; the
 * area is stored as a value and not recomputed from the sides on loading.
 */
#include "calc/results/keisan_floor_regions.h"

void TFlplWHData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Shape = Stream.ReadUInt8();
    X = Stream.ReadDouble();
    Y = Stream.ReadDouble();
    Z = Stream.ReadDouble();
    WidthW = Stream.ReadDouble();
    HeightH = Stream.ReadDouble();
    Area = Stream.ReadDouble();
}

void TFlplWHData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(Shape);
    Stream.WriteDouble(X);
    Stream.WriteDouble(Y);
    Stream.WriteDouble(Z);
    Stream.WriteDouble(WidthW);
    Stream.WriteDouble(HeightH);
    Stream.WriteDouble(Area);
}
