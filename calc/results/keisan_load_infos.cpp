/*
 * Holds the records from which member loads are built: single loads, loads passed on to a target,
 * beam zones and load line positions. Load records are numbered from the highest number in use and
 * can be put in order along the member. Streaming follows one fixed field order for each type.
 * Assigning and clearing a load record both keep its rounding mode.
 */
#include "calc/results/keisan_load_infos.h"

#include <algorithm>
#include <cmath>

namespace {

// Exact strict order with a NaN after every number.
bool KeyLess(double A, double B) {
    // With a NaN present, A comes first only if A is the number: (1, NaN) is true, (NaN, 1) and
    // (NaN, NaN) are false, so two NaNs count as equal.
    if (std::isnan(A) || std::isnan(B)) return !std::isnan(A) && std::isnan(B);
    return A < B;
}

}  // namespace

void TDSanteiLoadInfo::Assign(const TDSanteiLoadInfo& Other) {
    if (this == &Other) return;
    // The full copy below would overwrite the mode, so it is saved and put back: a record in mode
    // 0 that takes over one in mode 2 stays in mode 0.
    const int32_t mode = RoundingMode;
    *this = Other;
    RoundingMode = mode;
}

void TDSanteiLoadInfo::Clear() {
    const int32_t mode = RoundingMode;
    *this = TDSanteiLoadInfo(mode);
    // Marks the record as having no source and no number; -1 also keeps it from raising the result
    // of NextNumber.
    SourceId = Number = -1;
}

void TDSanteiLoadInfo::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SourceId = Stream.ReadInt32();
    Number = Stream.ReadInt32();
    LoadType = Stream.ReadUInt8();
    for (double* v : {&TribArea, &TribAreaProjecting, &TribAreaEaves, &TribAreaMonoTop, &PosMinus, &PosPlus,
                      &DeadLoadG, &FloorLiveLoadP, &BeamLiveLoadP, &SeismicLiveLoadP, &SnowLoadS, &LocalWindLoadW})
        *v = Stream.ReadDouble();
    fCaseLoad.LoadFromStream(Stream);
    fCaseLoadDeflection.LoadFromStream(Stream);
}

void TDSanteiLoadInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(SourceId);
    Stream.WriteInt32(Number);
    Stream.WriteUInt8(LoadType);
    for (double v : {TribArea, TribAreaProjecting, TribAreaEaves, TribAreaMonoTop, PosMinus, PosPlus, DeadLoadG,
                     FloorLiveLoadP, BeamLiveLoadP, SeismicLiveLoadP, SnowLoadS, LocalWindLoadW})
        Stream.WriteDouble(v);
    fCaseLoad.SaveToStream(Stream);
    fCaseLoadDeflection.SaveToStream(Stream);
}

int32_t TList_DSanteiLoadInfo::NextNumber() const {
    // Starting at -1 makes an empty list give 0, while numbers 0, 3 and 1 give 4. Gaps are not
    // reused.
    int32_t highest = -1;
    for (const auto& item : fItems) highest = std::max(highest, item->Number);
    // Adding 1 to INT32_MAX would overflow, which is undefined for signed integers, so that value
    // is returned unchanged.
    return highest == INT32_MAX ? INT32_MAX : highest + 1;
}

void TList_DSanteiLoadInfo::Sort() {
    // Lexicographic and exact: a tolerance compare is no strict weak
    // order and leaves the result undefined.
    std::stable_sort(fItems.begin(), fItems.end(), [](const auto& A, const auto& B) {
        // PosPlus decides only when neither PosMinus is less: (1, 3) goes before (1, 5), and both
        // go before (2, 0).
        if (KeyLess(A->PosMinus, B->PosMinus)) return true;
        if (KeyLess(B->PosMinus, A->PosMinus)) return false;
        return KeyLess(A->PosPlus, B->PosPlus);
    });
}

void TDSanteiInto::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    TargetIndex = Stream.ReadInt32();
    TargetOfsIndex = Stream.ReadInt32();
    for (double* v : {&DeadLoadG, &FloorLiveLoadP, &BeamLiveLoadP, &SeismicLiveLoadP, &SnowLoadS})
        *v = Stream.ReadDouble();
    fCaseLoad.LoadFromStream(Stream);
    // ContactArea lies between the case loads and the bearing stress; the judgement values and
    // flags come last.
    ContactArea = Stream.ReadDouble();
    fBearingStress.LoadFromStream(Stream);
    fJudgeValue.LoadFromStream(Stream);
    fJudgeOk.LoadFromStream(Stream);
}

void TDSanteiInto::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(TargetIndex);
    Stream.WriteInt32(TargetOfsIndex);
    for (double v : {DeadLoadG, FloorLiveLoadP, BeamLiveLoadP, SeismicLiveLoadP, SnowLoadS}) Stream.WriteDouble(v);
    fCaseLoad.SaveToStream(Stream);
    Stream.WriteDouble(ContactArea);
    fBearingStress.SaveToStream(Stream);
    fJudgeValue.SaveToStream(Stream);
    fJudgeOk.SaveToStream(Stream);
}

void TBeamZone::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnOfsIndex = Stream.ReadInt32();
    for (double* v : {&Distribution, &Weight, &WeightMoment}) *v = Stream.ReadDouble();
}

void TBeamZone::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnOfsIndex);
    for (double v : {Distribution, Weight, WeightMoment}) Stream.WriteDouble(v);
}

int32_t TList_BeamZone::IndexOfId(int32_t ColumnOfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->ColumnOfsIndex == ColumnOfsIndex) return i;
    return -1;
}

// Compares doubles exactly, so a position computed as 0.1 + 0.2 does not match 0.3, and NaN
// matches nothing. Pass a value taken from the same source as the stored one.
int32_t TList_LoadLineSpaceInfo::IndexOfPos(double Pos) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Pos == Pos) return i;
    return -1;
}

// Sorts on Pos alone. Indexes from IndexOfPos should be looked up again afterwards.
void TList_LoadLineSpaceInfo::Sort() {
    StableSortByKey(fItems, [](const TLoadLineSpaceInfo& S) { return S.Pos; });
}
