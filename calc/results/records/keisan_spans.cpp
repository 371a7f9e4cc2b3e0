/*
 * Builds the sorted text of a span's projected-area numbers and defines the stream order of the
 * span record. Transfer expands the X lists of keisan_spans.h again, so the lists that declare the
 * members also decide what is streamed and in which order.
 */
#include "calc/results/records/keisan_spans.h"

#include <algorithm>
#include <vector>

#include "platform/sysutils.h"

std::string TKeisanSectionData::GetIdListText(int64_t Sense, const std::string& Separator) const {
    CheckIndexRange(Sense, 0, 1);
    std::vector<int32_t> ids;
    for (const TList_Longint* l : {&fVertElevAreaNo[static_cast<size_t>(Sense)],
                                   &fSlopeElevAreaNo[static_cast<size_t>(Sense)]})
        for (int32_t i = 0; i < l->Count(); ++i) ids.push_back(l->GetItem(i));
    // Both lists are merged before sorting and repeats stay: 7, 2 and 2 with separator "," give
    // "2,2,7". Two empty lists give an empty text.
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += Separator;
        text += IntToStr(static_cast<Int64>(ids[i]));
    }
    return text;
}

template <class Self, class Io>
void TKeisanSectionData::Transfer(Self& s, Io& io) {
    // The trailing ... takes up the digit, so lists with and without digits can share one macro.
    #define KEISAN_SPAN_FIELD(Name, ...) io(s.Name);
    #define KEISAN_SPAN_PAIR(Name, ...) io(s.f##Name);
    io(s.RoundingMode);
    KEISAN_SPAN_SCALARS1(KEISAN_SPAN_FIELD)
    KEISAN_SPAN_IDS(KEISAN_SPAN_FIELD)
    KEISAN_SPAN_DEPTHS(KEISAN_SPAN_FIELD)
    KEISAN_SPAN_VALUES(KEISAN_SPAN_FIELD)
    KEISAN_SPAN_SCALARS2(KEISAN_SPAN_FIELD)
    io(s.fVertElevArea, s.fSlopeElevArea, s.fVertElevAreaNo, s.fSlopeElevAreaNo);
    KEISAN_SPAN_SENSE_A(KEISAN_SPAN_PAIR)
    KEISAN_SPAN_FLAGS_A(KEISAN_SPAN_PAIR)
    KEISAN_SPAN_SENSE_B(KEISAN_SPAN_PAIR)
    KEISAN_SPAN_FLAGS_B(KEISAN_SPAN_PAIR)
    KEISAN_SPAN_SENSE_C(KEISAN_SPAN_PAIR)
    #undef KEISAN_SPAN_FIELD
    #undef KEISAN_SPAN_PAIR
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanSectionData)
