#include "calc/results/keisan_spans.h"

#include <algorithm>
#include <vector>

#include "platform/sysutils.h"

std::string TKeisanSectionData::GetIdListText(int64_t Sense, const std::string& Separator) const {
    CheckIndexRange(Sense, 0, 1);
    std::vector<int32_t> ids;
    for (const TList_Longint* l : {&fVertElevAreaNo[static_cast<size_t>(Sense)],
                                   &fSlopeElevAreaNo[static_cast<size_t>(Sense)]})
        for (int32_t i = 0; i < l->Count(); ++i) ids.push_back(l->GetItem(i));
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += Separator;
        text += IntToStr(static_cast<Int64>(ids[i]));
    }
    return text;
}

void TKeisanSectionData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
#define KEISAN_SPAN_LOAD_SCALAR(Name, Digit) Name = Stream.ReadDouble();
#define KEISAN_SPAN_LOAD_LIST(Name, ...) Name.LoadFromStream(Stream);
#define KEISAN_SPAN_LOAD_PAIR(Name, ...) f##Name.LoadFromStream(Stream);
    KEISAN_SPAN_SCALARS1(KEISAN_SPAN_LOAD_SCALAR)
    KEISAN_SPAN_IDS(KEISAN_SPAN_LOAD_LIST)
    KEISAN_SPAN_DEPTHS(KEISAN_SPAN_LOAD_LIST)
    KEISAN_SPAN_VALUES(KEISAN_SPAN_LOAD_LIST)
    KEISAN_SPAN_SCALARS2(KEISAN_SPAN_LOAD_SCALAR)
    fVertElevArea.LoadFromStream(Stream);
    fSlopeElevArea.LoadFromStream(Stream);
    for (TList_Longint& l : fVertElevAreaNo) l.LoadFromStream(Stream);
    for (TList_Longint& l : fSlopeElevAreaNo) l.LoadFromStream(Stream);
    KEISAN_SPAN_SENSE_A(KEISAN_SPAN_LOAD_PAIR)
    KEISAN_SPAN_FLAGS_A(KEISAN_SPAN_LOAD_PAIR)
    KEISAN_SPAN_SENSE_B(KEISAN_SPAN_LOAD_PAIR)
    KEISAN_SPAN_FLAGS_B(KEISAN_SPAN_LOAD_PAIR)
    KEISAN_SPAN_SENSE_C(KEISAN_SPAN_LOAD_PAIR)
#undef KEISAN_SPAN_LOAD_SCALAR
#undef KEISAN_SPAN_LOAD_LIST
#undef KEISAN_SPAN_LOAD_PAIR
}

void TKeisanSectionData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
#define KEISAN_SPAN_SAVE_SCALAR(Name, Digit) Stream.WriteDouble(Name);
#define KEISAN_SPAN_SAVE_LIST(Name, ...) Name.SaveToStream(Stream);
#define KEISAN_SPAN_SAVE_PAIR(Name, ...) f##Name.SaveToStream(Stream);
    KEISAN_SPAN_SCALARS1(KEISAN_SPAN_SAVE_SCALAR)
    KEISAN_SPAN_IDS(KEISAN_SPAN_SAVE_LIST)
    KEISAN_SPAN_DEPTHS(KEISAN_SPAN_SAVE_LIST)
    KEISAN_SPAN_VALUES(KEISAN_SPAN_SAVE_LIST)
    KEISAN_SPAN_SCALARS2(KEISAN_SPAN_SAVE_SCALAR)
    fVertElevArea.SaveToStream(Stream);
    fSlopeElevArea.SaveToStream(Stream);
    for (const TList_Longint& l : fVertElevAreaNo) l.SaveToStream(Stream);
    for (const TList_Longint& l : fSlopeElevAreaNo) l.SaveToStream(Stream);
    KEISAN_SPAN_SENSE_A(KEISAN_SPAN_SAVE_PAIR)
    KEISAN_SPAN_FLAGS_A(KEISAN_SPAN_SAVE_PAIR)
    KEISAN_SPAN_SENSE_B(KEISAN_SPAN_SAVE_PAIR)
    KEISAN_SPAN_FLAGS_B(KEISAN_SPAN_SAVE_PAIR)
    KEISAN_SPAN_SENSE_C(KEISAN_SPAN_SAVE_PAIR)
#undef KEISAN_SPAN_SAVE_SCALAR
#undef KEISAN_SPAN_SAVE_LIST
#undef KEISAN_SPAN_SAVE_PAIR
}
