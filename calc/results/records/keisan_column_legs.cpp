/*
 * Streams and searches the column foot forces, nested as column, storey, direction and sense. A
 * column is found first by its number and then its storey entry by IndexOfKind; the distribution
 * lists say which columns receive its force and in what share.
 */
#include "calc/results/records/keisan_column_legs.h"

#include "calc/results/parts/keisan_result_arrays.h"

template <class Self, class Io>
void TKisoColmLegPlusMnus::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.StoreyAxialN, s.UpperAxialN, s.AxialN);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoColmLegPlusMnus)

template <class Self, class Io>
void TKisoColmLegXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.PlusSide, s.MinusSide);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoColmLegXY)

int32_t TKisoColmLegData::AddDistribution(int32_t Column, double Ratio) {
    DistribColumns.Add(Column);
    DistribRatios.Add(Rnd(-6, Ratio));
    // Taken after the append: with two shares already present the third returns 2.
    return DistribColumns.Count() - 1;
}

template <class Self, class Io>
void TKisoColmLegData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Storey, s.DistribColumns, s.DistribRatios, s.UpperColumns, s.DirY, s.DirX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoColmLegData)

int32_t TList_KisoColmLegData::IndexOfKind(uint8_t Storey) const {
    // The first match wins if a storey occurs twice; an empty list gives -1.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Storey == Storey) return i;
    return -1;
}

template <class Self, class Io>
void TKisoColmLeg::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnNo, s.StoreyData);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoColmLeg)

int32_t TList_KisoColmLeg::IndexOfId(int32_t ColumnNo) const {
    return PositionOfKey(ColumnNo, [](const auto& E) { return E.ColumnNo; });
}

// Reordering makes positions obtained earlier from IndexOfId stale. Numbers 7, 3, 7 become 3, 7,
// 7, with the two sevens in their former order.
void TList_KisoColmLeg::Sort() {
    StableSortByIntKey(ItemsToReorder(), [](const TKisoColmLeg& L) { return L.ColumnNo; });
}
