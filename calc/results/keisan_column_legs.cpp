/*
 * Streams column leg forces at the foundation and looks them up. A leg record holds a column
 * number and a list of storey records; each of these holds distribution lists and Y and X results,
 * split into plus and minus sides. Each level writes its RoundingMode first and then its parts,
 * and loading repeats that order exactly.
 */
#include "calc/results/keisan_column_legs.h"

#include "calc/results/keisan_result_arrays.h"

void TKisoColmLegPlusMnus::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // AxialN is read as stored, not recomputed from the storey and upper values.
    for (double* v : {&StoreyAxialN, &UpperAxialN, &AxialN}) *v = Stream.ReadDouble();
}

void TKisoColmLegPlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {StoreyAxialN, UpperAxialN, AxialN}) Stream.WriteDouble(v);
}

// PlusSide and MinusSide must already point at objects, since they are filled in place.
void TKisoColmLegXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    PlusSide->LoadFromStream(Version, Stream);
    MinusSide->LoadFromStream(Version, Stream);
}

void TKisoColmLegXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    PlusSide->SaveToStream(Stream);
    MinusSide->SaveToStream(Stream);
}

// Returns the index of the new entry in DistribColumns, so the first call on empty lists gives 0.
// The ratio is stored rounded, not as passed in.
int32_t TKisoColmLegData::AddDistribution(int32_t Column, double Ratio) {
    DistribColumns.Add(Column);
    DistribRatios.Add(Rnd(-6, Ratio));
    return DistribColumns.Count() - 1;
}

// The distribution lists and UpperColumns are stored once per storey and serve both directions.
void TKisoColmLegData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Storey = Stream.ReadUInt8();
    DistribColumns.LoadFromStream(Stream);
    DistribRatios.LoadFromStream(Stream);
    UpperColumns.LoadFromStream(Stream);
    DirY->LoadFromStream(Version, Stream);
    DirX->LoadFromStream(Version, Stream);
}

void TKisoColmLegData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(Storey);
    DistribColumns.SaveToStream(Stream);
    DistribRatios.SaveToStream(Stream);
    UpperColumns.SaveToStream(Stream);
    DirY->SaveToStream(Stream);
    DirX->SaveToStream(Stream);
}

// Returns the first record for this storey, or -1 if there is none.
int32_t TList_KisoColmLegData::IndexOfKind(uint8_t Storey) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->Storey == Storey) return i;
    return -1;
}

void TKisoColmLeg::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnNo = Stream.ReadInt32();
    StoreyData.LoadFromStream(Version, Stream);
}

void TKisoColmLeg::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnNo);
    StoreyData.SaveToStream(Stream);
}

// A linear search from the start, so it works whether or not Sort has been called.
int32_t TList_KisoColmLeg::IndexOfId(int32_t ColumnNo) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->ColumnNo == ColumnNo) return i;
    return -1;
}

// Sorts by column number. Indices from an earlier IndexOfId are no longer reliable after this.
void TList_KisoColmLeg::Sort() {
    StableSortByIntKey(fItems, [](const TKisoColmLeg& L) { return L.ColumnNo; });
}
