/*
 * Saves and restores the result record of one eave ceiling, reading the fields back in exactly the
 * order they are written because no field carries a tag.
 */
#include "calc/results/keisan_eave_ceilings.h"

#include "geometry/text_stream_helpers.h"

void TKeisanNktn::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    EaveCeilingIndex = Stream.ReadInt32();
    Area = Stream.ReadDouble();
    SlopeAngle = Stream.ReadDouble();
    FinishLoadName = ReadStreamString(Stream);
    FinishLoad = Stream.ReadDouble();
}

void TKeisanNktn::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(EaveCeilingIndex);
    Stream.WriteDouble(Area);
    Stream.WriteDouble(SlopeAngle);
    WriteStreamString(Stream, FinishLoadName);
    Stream.WriteDouble(FinishLoad);
}

// Compares the index stored in each record, not its place in the list; the first match wins and -1
// means none.
int32_t TList_KeisanNktn::IndexOfId(int32_t EaveCeilingIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->EaveCeilingIndex == EaveCeilingIndex) return i;
    return -1;
}
