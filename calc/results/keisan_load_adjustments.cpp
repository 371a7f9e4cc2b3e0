/*
 * Defines the streamed fields of three load adjustment records and looks the records up by index.
 * Each type names its fields once in Transfer, so the read and write order cannot drift apart.
 */
#include "calc/results/keisan_load_adjustments.h"

template <class Self, class Io>
void TKeisanAjsL::Transfer(Self& s, Io& io) {
    // Self and Io are template parameters, so the same line can serve a const record being written
    // and a mutable one being read.
    io(s.RoundingMode, s.AdjIndex, s.AdjLength, s.UnitLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanAjsL)

template <class Self, class Io>
void TKeisanAjsF::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.AdjIndex, s.AdjArea, s.UnitLoad);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanAjsF)

template <class Self, class Io>
void TKeisanFlplBeam::Transfer(Self& s, Io& io) {
    // The list order is the stream order; a field left out here would not be transferred at all.
    io(s.RoundingMode, s.RegionIndex, s.RegionArea, s.LoadName, s.Load);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanFlplBeam)

int32_t TList_KeisanAjsL::IndexOfId(int32_t AdjIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->AdjIndex == AdjIndex) return i;
    return -1;
}

// Gives the first record with this AdjIndex, or -1.
int32_t TList_KeisanAjsF::IndexOfId(int32_t AdjIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->AdjIndex == AdjIndex) return i;
    return -1;
}

int32_t TList_KeisanFlplBeam::IndexOfId(int32_t RegionIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->RegionIndex == RegionIndex) return i;
    return -1;
}
