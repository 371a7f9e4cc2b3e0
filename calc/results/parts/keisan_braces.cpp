/*
 * Streams the brace and region records and finds a region's place in its list by number and storey
 * together.
 */
#include "calc/results/parts/keisan_braces.h"

template <class Self, class Io>
void TKeisanHiuc::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BraceIndex, s.StartDepth, s.EndDepth, s.AvgDepth, s.StartWidth, s.EndWidth, s.AvgWidth,
       s.CornerLength, s.Volume, s.SpecificGravity, s.DeadLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanHiuc)

template <class Self, class Io>
void TKeisanHiucKouM::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.RegionSymbol, s.RegionNo, s.Storey, s.Area, s.BraceCount, s.TributaryArea, s.BraceIds,
       s.BraceMultipliers, s.RegionMultiplier);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanHiucKouM)

int32_t TList_KeisanHiucKouM::IndexOfRegion(int32_t RegionNo, uint8_t Storey) const {
    // A record with the same number on another storey is passed over; of duplicates the lowest
    // index wins.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->RegionNo == RegionNo && GetItem(i)->Storey == Storey) return i;
    // An empty list also ends here, so test for -1 before using the result as an index.
    return -1;
}
