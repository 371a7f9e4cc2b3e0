/*
 * Writes and restores the load result of one opening in a fixed field order, and finds an
 * opening's entry in the list by its index.
 */
#include "calc/results/keisan_openings.h"

#include "geometry/text_stream_helpers.h"

void TKeisanOpen::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OpeningIndex = Stream.ReadInt32();
    UpperArea = Stream.ReadDouble();
    LowerArea = Stream.ReadDouble();
    LoadName = ReadStreamString(Stream);
    Load = Stream.ReadDouble();
}

void TKeisanOpen::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OpeningIndex);
    Stream.WriteDouble(UpperArea);
    Stream.WriteDouble(LowerArea);
    WriteStreamString(Stream, LoadName);
    Stream.WriteDouble(Load);
}

// The first match wins; -1 covers both an unknown OpeningIndex and an empty list.
int32_t TList_KeisanOpen::IndexOfId(int32_t OpeningIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->OpeningIndex == OpeningIndex) return i;
    return -1;
}
