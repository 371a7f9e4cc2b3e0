/*
 * Defines the stream order of a wall line, the sorted text of its projected-area numbers, and a
 * count of lines by oblique wall. Transfer mixes fields written out by hand with the X lists of
 * keisan_street.h, since single values, verdicts and counts stand between the groups.
 */
#include "calc/results/records/keisan_street.h"

#include <algorithm>
#include <vector>

#include "platform/sysutils.h"

namespace {
constexpr int32_t cObliqueWallsVersion = 10006;
}

std::string TKeisanStreetData::GetIdListText(int64_t Sense, const std::string& Separator) const {
    CheckIndexRange(Sense, 0, 1);
    std::vector<int32_t> ids;
    for (const TList_Longint* l : {&fVertElevAreaNo[static_cast<size_t>(Sense)],
                                   &fSlopeElevAreaNo[static_cast<size_t>(Sense)]})
        for (int32_t i = 0; i < l->Count(); ++i) ids.push_back(l->GetItem(i));
    // Sorted as numbers before conversion, so 9 comes before 10; sorted as texts, "10" would come
    // first. Repeated numbers are kept.
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += Separator;
        text += IntToStr(static_cast<Int64>(ids[i]));
    }
    return text;
}

template <class Self, class Io>
void TKeisanStreetData::Transfer(Self& s, Io& io) {
    #define KEISAN_STREET_FIELD(Name, ...) io(s.Name);
    #define KEISAN_STREET_PAIR(Name, ...) io(s.f##Name);
    io(s.RoundingMode, s.Position);
    KEISAN_STREET_IDS(KEISAN_STREET_FIELD)
    io(s.WeightAbove, s.WeightBelow, s.WeightAdjust);
    KEISAN_STREET_VALUES(KEISAN_STREET_FIELD)
    io(s.AdjustWeight, s.ProjectionWeight, s.LineWeight, s.LineWeightMoment, s.SillInfos, s.AnchorShearQa,
       s.fVertElevArea, s.fSlopeElevArea, s.fVertElevAreaNo, s.fSlopeElevAreaNo);
    KEISAN_STREET_SENSE9(KEISAN_STREET_PAIR)
    io(s.fLineVerdict);
    KEISAN_STREET_SENSE10(KEISAN_STREET_PAIR)
    io(s.fWindVerdict);
    KEISAN_STREET_SENSE11(KEISAN_STREET_PAIR)
    io(s.fDistribCount, s.fDistribTarget1, s.fDistribTarget2);
    KEISAN_STREET_SENSE12(KEISAN_STREET_PAIR)
    io(s.fAnchorShearVerdict);
    // ObliqueWalls alone is tied to a version, 10006, and stands last, after all fields that are
    // transferred without one.
    io.Since(cObliqueWallsVersion, s.ObliqueWalls);
    #undef KEISAN_STREET_FIELD
    #undef KEISAN_STREET_PAIR
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanStreetData)

int32_t TList_KeisanStreetData::CountContaining(int32_t WallId) const {
    // Counts lines, not hits: a line that holds WallId twice still adds 1, and an empty list gives
    // 0.
    int32_t n = 0;
    for (const auto& line : Items())
        if (line->ObliqueWalls.IndexOf(WallId) >= 0) ++n;
    return n;
}
