/*
 * Lays out the stream form of the load records and orders, searches and merges their lists. A
 * record's Transfer hands its fields to io with the rounding mode first, and that argument order
 * is the layout. MergeNear relies on Sort having run before it.
 */
#include "calc/results/records/keisan_load_infos.h"

#include <algorithm>
#include <cmath>

namespace {

// Exact strict order with a NaN after every number.
bool KeyLess(double A, double B) {
    // This branch is true only for a number against a NaN: (1, NaN) gives true, (NaN, 1) and (NaN,
    // NaN) give false. With a plain < a NaN would tie with every number and break the order
    // std::stable_sort needs.
    if (std::isnan(A) || std::isnan(B)) return !std::isnan(A) && std::isnan(B);
    return A < B;
}

}  // namespace

void TDSanteiLoadInfo::Assign(const TDSanteiLoadInfo& Other) {
    if (this == &Other) return;
    // Saved because the assignment below overwrites the mode too. The copied values keep the
    // rounding they had in Other.
    const int32_t mode = RoundingMode;
    *this = Other;
    RoundingMode = mode;
}

void TDSanteiLoadInfo::Clear() {
    const int32_t mode = RoundingMode;
    *this = TDSanteiLoadInfo(mode);
    // Number -1 keeps a cleared entry from affecting NextNumber.
    SourceId = Number = -1;
}

template <class Self, class Io>
void TDSanteiLoadInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SourceId, s.Number, s.LoadType, s.TribArea, s.TribAreaProjecting, s.TribAreaEaves,
       s.TribAreaMonoTop, s.PosMinus, s.PosPlus, s.DeadLoadG, s.FloorLiveLoadP, s.BeamLiveLoadP, s.SeismicLiveLoadP,
       s.SnowLoadS, s.LocalWindLoadW, s.fCaseLoad, s.fCaseLoadDeflection);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiLoadInfo)

int32_t TList_DSanteiLoadInfo::NextNumber() const {
    int32_t highest = -1;
    for (const auto& item : Items()) highest = std::max(highest, item->Number);
    // Numbers 0 and 4 give 5, so gaps are not refilled. INT32_MAX is returned as it is because
    // adding one would overflow.
    return highest == INT32_MAX ? INT32_MAX : highest + 1;
}

void TList_DSanteiLoadInfo::Sort() {
    // Lexicographic and exact: a tolerance compare is no strict weak
    // order and leaves the result undefined.
    auto& items = ItemsToReorder();
    std::stable_sort(items.begin(), items.end(), [](const auto& A, const auto& B) {
        if (KeyLess(A->PosMinus, B->PosMinus)) return true;
        if (KeyLess(B->PosMinus, A->PosMinus)) return false;
        return KeyLess(A->PosPlus, B->PosPlus);
    });
}

template <class Self, class Io>
void TDSanteiInto::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.TargetIndex, s.TargetOfsIndex, s.DeadLoadG, s.FloorLiveLoadP, s.BeamLiveLoadP,
       s.SeismicLiveLoadP, s.SnowLoadS, s.fCaseLoad, s.ContactArea, s.fBearingStress, s.fJudgeValue, s.fJudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiInto)

template <class Self, class Io>
void TBeamZone::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnOfsIndex, s.Distribution, s.Weight, s.WeightMoment);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamZone)

int32_t TList_BeamZone::IndexOfId(int32_t ColumnOfsIndex) const {
    return PositionOfKey(ColumnOfsIndex, [](const auto& E) { return E.ColumnOfsIndex; });
}

int32_t TList_LoadLineSpaceInfo::IndexOfPos(double Pos) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Pos == Pos) return i;
    return -1;
}

void TList_LoadLineSpaceInfo::Sort() {
    StableSortByKey(fItems, [](const TLoadLineSpaceInfo& S) { return S.Pos; });
}

void TList_LoadLineSpaceInfo::MergeNear(double Tolerance) {
    size_t kept = 0;
    for (size_t i = 0; i < fItems.size(); ++i) {
        TLoadLineSpaceInfo& s = *fItems[i];
        if (kept > 0) {
            TLoadLineSpaceInfo& run = *fItems[kept - 1];
            // Measured from the run's first space, whose Pos does not move, so runs do not chain:
            // with Tolerance 0.5 the positions 0, 0.4, 0.8 become 0 and 0.8. On unsorted input a
            // negative difference would pass this test however far apart the spaces lie.
            if (s.Pos - run.Pos <= Tolerance) {
                run.WidthAll += s.WidthAll, run.WidthOutside += s.WidthOutside;
                run.WidthSide0 += s.WidthSide0, run.WidthSide1 += s.WidthSide1;
                continue;
            }
        }
        if (kept != i) fItems[kept] = std::move(fItems[i]);
        ++kept;
    }
    // Drops the tail, which holds merged spaces and pointers already moved to the front.
    fItems.resize(kept);
}
