#include "calc/results/keisan_street.h"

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
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += Separator;
        text += IntToStr(static_cast<Int64>(ids[i]));
    }
    return text;
}

void TKeisanStreetData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Position = Stream.ReadDouble();
#define KEISAN_STREET_LOAD_LIST(Name, ...) Name.LoadFromStream(Stream);
    KEISAN_STREET_IDS(KEISAN_STREET_LOAD_LIST)
    for (double* v : {&WeightAbove, &WeightBelow, &WeightAdjust}) *v = Stream.ReadDouble();
    KEISAN_STREET_VALUES(KEISAN_STREET_LOAD_LIST)
#undef KEISAN_STREET_LOAD_LIST
    for (double* v : {&AdjustWeight, &ProjectionWeight, &LineWeight, &LineWeightMoment}) *v = Stream.ReadDouble();
    SillInfos.LoadFromStream(Stream);
    AnchorShearQa = Stream.ReadDouble();
    fVertElevArea.LoadFromStream(Stream);
    fSlopeElevArea.LoadFromStream(Stream);
    for (TList_Longint& l : fVertElevAreaNo) l.LoadFromStream(Stream);
    for (TList_Longint& l : fSlopeElevAreaNo) l.LoadFromStream(Stream);
#define KEISAN_STREET_LOAD(Name, Digit) f##Name.LoadFromStream(Stream);
    KEISAN_STREET_SENSE9(KEISAN_STREET_LOAD)
    fLineVerdict.LoadFromStream(Stream);
    KEISAN_STREET_SENSE10(KEISAN_STREET_LOAD)
    fWindVerdict.LoadFromStream(Stream);
    KEISAN_STREET_SENSE11(KEISAN_STREET_LOAD)
    fDistribCount.LoadFromStream(Stream);
    fDistribTarget1.LoadFromStream(Stream);
    fDistribTarget2.LoadFromStream(Stream);
    KEISAN_STREET_SENSE12(KEISAN_STREET_LOAD)
#undef KEISAN_STREET_LOAD
    fAnchorShearVerdict.LoadFromStream(Stream);
    if (Version >= cObliqueWallsVersion)
        ObliqueWalls.LoadFromStream(Stream);
    else
        ObliqueWalls.Clear();
}

void TKeisanStreetData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(Position);
#define KEISAN_STREET_SAVE_LIST(Name, ...) Name.SaveToStream(Stream);
    KEISAN_STREET_IDS(KEISAN_STREET_SAVE_LIST)
    for (double v : {WeightAbove, WeightBelow, WeightAdjust}) Stream.WriteDouble(v);
    KEISAN_STREET_VALUES(KEISAN_STREET_SAVE_LIST)
#undef KEISAN_STREET_SAVE_LIST
    for (double v : {AdjustWeight, ProjectionWeight, LineWeight, LineWeightMoment}) Stream.WriteDouble(v);
    SillInfos.SaveToStream(Stream);
    Stream.WriteDouble(AnchorShearQa);
    fVertElevArea.SaveToStream(Stream);
    fSlopeElevArea.SaveToStream(Stream);
    for (const TList_Longint& l : fVertElevAreaNo) l.SaveToStream(Stream);
    for (const TList_Longint& l : fSlopeElevAreaNo) l.SaveToStream(Stream);
#define KEISAN_STREET_SAVE(Name, Digit) f##Name.SaveToStream(Stream);
    KEISAN_STREET_SENSE9(KEISAN_STREET_SAVE)
    fLineVerdict.SaveToStream(Stream);
    KEISAN_STREET_SENSE10(KEISAN_STREET_SAVE)
    fWindVerdict.SaveToStream(Stream);
    KEISAN_STREET_SENSE11(KEISAN_STREET_SAVE)
    fDistribCount.SaveToStream(Stream);
    fDistribTarget1.SaveToStream(Stream);
    fDistribTarget2.SaveToStream(Stream);
    KEISAN_STREET_SENSE12(KEISAN_STREET_SAVE)
#undef KEISAN_STREET_SAVE
    fAnchorShearVerdict.SaveToStream(Stream);
    ObliqueWalls.SaveToStream(Stream);
}

int32_t TList_KeisanStreetData::CountContaining(int32_t WallId) const {
    int32_t n = 0;
    for (const auto& line : fItems)
        if (line->ObliqueWalls.IndexOf(WallId) >= 0) ++n;
    return n;
}
