/*
 * Holds the foundation calculation and streams it as a tree. A foundation record carries its
 * dimensions, concrete and reinforcement, followed by a list of sections and a list of eccentric
 * sections. Each section holds loads, columns and spans plus a plus side and a minus side, and
 * spans are split into sides in the same way. Parents write their own values and pass the stream
 * to children in a fixed order, so every load has to mirror its save. Nested objects held by
 * pointer must exist before loading, which fills them in place.
 */
#include "calc/results/keisan_foundations.h"

#include "geometry/text_stream_helpers.h"

void TKisoColmData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ColumnIndex = Stream.ReadInt32();
    Pos = Stream.ReadDouble();
}

void TKisoColmData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(ColumnIndex);
    Stream.WriteDouble(Pos);
}

// Orders the columns by position along the foundation. Pos is the only key, so ColumnIndex plays
// no part when two columns share a position; each index moves with its column.
void TList_KisoColmData::Sort() {
    StableSortByKey(fItems, [](const TKisoColmData& C) { return C.Pos; });
}

void TKisoSectionSpanDataPlusMnus::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ShortShearQ = Stream.ReadDouble();
    ShortMoment = Stream.ReadDouble();
    // Three load-case sets in a row; they are reached through pointers because the initializer
    // list would otherwise hold copies.
    for (TKeisanLoadCases* a : {&IncreaseAlpha, &AllowableShearQa, &ShortShearRatio}) a->LoadFromStream(Stream);
    // The centre ratio is one double while the end ratio is an object with its own streaming, so
    // the two need different calls.
    ShortBendRatioCentre = Stream.ReadDouble();
    ShortBendRatioEnd.LoadFromStream(Stream);
}

void TKisoSectionSpanDataPlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(ShortShearQ);
    Stream.WriteDouble(ShortMoment);
    for (const TKeisanLoadCases* a : {&IncreaseAlpha, &AllowableShearQa, &ShortShearRatio}) a->SaveToStream(Stream);
    Stream.WriteDouble(ShortBendRatioCentre);
    ShortBendRatioEnd.SaveToStream(Stream);
}

// Reads the long-term figures of the span first and the two sides afterwards. The side objects are
// filled through their pointers, not created.
void TKisoSpanData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&Length, &StartPos, &EndPos}) *v = Stream.ReadDouble();
    SpanForm = Stream.ReadUInt8();
    for (TKeisanLoadCases* a : {&LongShearQ, &LongEndMoment, &LongCentreMoment, &LongShearRatio,
                                &LongBendRatioCentre, &LongBendRatioEnd})
        a->LoadFromStream(Stream);
    // Plus comes before minus in both methods. The two sides have the same layout, so a swap on
    // one side would go unnoticed and exchange their results.
    PlusSide->LoadFromStream(Version, Stream);
    MinusSide->LoadFromStream(Version, Stream);
}

void TKisoSpanData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {Length, StartPos, EndPos}) Stream.WriteDouble(v);
    Stream.WriteUInt8(SpanForm);
    for (const TKeisanLoadCases* a : {&LongShearQ, &LongEndMoment, &LongCentreMoment, &LongShearRatio,
                                      &LongBendRatioCentre, &LongBendRatioEnd})
        a->SaveToStream(Stream);
    PlusSide->SaveToStream(Stream);
    MinusSide->SaveToStream(Stream);
}

void TKisoSectionDataPlusMnus::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FootAxialSum = Stream.ReadDouble();
    AxialReaction = Stream.ReadDouble();
    // The per-foot axial forces lie between AxialReaction and FootMomentSum, following the order
    // of the save.
    FootAxialForces.LoadFromStream(Stream);
    FootMomentSum = Stream.ReadDouble();
    fSupportReactionNo.LoadFromStream(Stream);
    ShortShearOk.LoadFromStream(Stream);
    // The centre judgement is one byte, whereas the end judgement is an object that streams
    // itself.
    ShortBendOkCentre = Stream.ReadUInt8();
    ShortBendOkEnd.LoadFromStream(Stream);
    JudgeOk.LoadFromStream(Stream);
}

void TKisoSectionDataPlusMnus::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(FootAxialSum);
    Stream.WriteDouble(AxialReaction);
    FootAxialForces.SaveToStream(Stream);
    Stream.WriteDouble(FootMomentSum);
    fSupportReactionNo.SaveToStream(Stream);
    ShortShearOk.SaveToStream(Stream);
    Stream.WriteUInt8(ShortBendOkCentre);
    ShortBendOkEnd.SaveToStream(Stream);
    JudgeOk.SaveToStream(Stream);
}

// Starts directly with MinusPos: unlike the other records in this file, it neither reads nor
// writes a RoundingMode. Adding one to a single side would shift everything after it by one
// integer.
void TKisoSectionData::LoadFromStream(int32_t Version, TStream& Stream) {
    for (double* v : {&MinusPos, &PlusPos, &Length, &UpperVolume, &LowerVolume, &UpperWeight, &LowerWeight})
        *v = Stream.ReadDouble();
    // The load list lies between the volumes and weights and the load totals; the totals are read
    // back as stored and not summed again from this list.
    LoadInfos.LoadFromStream(Version, Stream);
    for (double* v : {&DeadLoadG, &LiveLoadFloorP, &LiveLoadBeamP, &LiveLoadSeismicP, &SnowLoadS})
        *v = Stream.ReadDouble();
    for (TKeisanLoadCases* a : {&Load, &DistributedLoad, &GroundPressure}) a->LoadFromStream(Stream);
    GroundPressureOk.LoadFromStream(Stream);
    FootingRootMoment.LoadFromStream(Stream);
    FootingBarRatio.LoadFromStream(Stream);
    FootingBarOk.LoadFromStream(Stream);
    // Columns and then spans are restored as complete lists, in the order they were saved, so
    // sorting before a save is preserved by it.
    Columns.LoadFromStream(Version, Stream);
    Spans.LoadFromStream(Version, Stream);
    // These flags belong to the long-term checks of the whole section; the short-term ones are
    // kept in the two side records read next.
    for (TKeisanCaseBytes* f : {&LongShearOk, &LongBendOkCentre, &LongBendOkEnd}) f->LoadFromStream(Stream);
    PlusSide->LoadFromStream(Version, Stream);
    MinusSide->LoadFromStream(Version, Stream);
    // The cross-eccentric block closes the record: foundations and sections first, then the beam
    // moment, ratio and judgement.
    CrossEccentFoundations.LoadFromStream(Stream);
    CrossEccentSections.LoadFromStream(Stream);
    CrossEccentBeamMe.LoadFromStream(Stream);
    CrossEccentBeamRatio.LoadFromStream(Stream);
    CrossEccentBeamOk.LoadFromStream(Stream);
}

// Counterpart of LoadFromStream. It takes scalars by value and objects by const pointer, but the
// sequence has to stay identical.
void TKisoSectionData::SaveToStream(TStream& Stream) const {
    for (double v : {MinusPos, PlusPos, Length, UpperVolume, LowerVolume, UpperWeight, LowerWeight})
        Stream.WriteDouble(v);
    LoadInfos.SaveToStream(Stream);
    for (double v : {DeadLoadG, LiveLoadFloorP, LiveLoadBeamP, LiveLoadSeismicP, SnowLoadS}) Stream.WriteDouble(v);
    for (const TKeisanLoadCases* a : {&Load, &DistributedLoad, &GroundPressure}) a->SaveToStream(Stream);
    GroundPressureOk.SaveToStream(Stream);
    FootingRootMoment.SaveToStream(Stream);
    FootingBarRatio.SaveToStream(Stream);
    FootingBarOk.SaveToStream(Stream);
    Columns.SaveToStream(Stream);
    Spans.SaveToStream(Stream);
    for (const TKeisanCaseBytes* f : {&LongShearOk, &LongBendOkCentre, &LongBendOkEnd}) f->SaveToStream(Stream);
    PlusSide->SaveToStream(Stream);
    MinusSide->SaveToStream(Stream);
    CrossEccentFoundations.SaveToStream(Stream);
    CrossEccentSections.SaveToStream(Stream);
    CrossEccentBeamMe.SaveToStream(Stream);
    CrossEccentBeamRatio.SaveToStream(Stream);
    CrossEccentBeamOk.SaveToStream(Stream);
}

void TKisoEccentSectionData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    for (double* v : {&MinusPos, &PlusPos, &Length}) *v = Stream.ReadDouble();
    // SectionIndex is an integer between the lengths and the load-case sets, so it must be read at
    // this point.
    SectionIndex = Stream.ReadInt32();
    for (TKeisanLoadCases* a : {&TorsionMe, &MaxLongShearRatio, &TorsionRatio, &EccentBeamRatio})
        a->LoadFromStream(Stream);
    EccentBeamOk.LoadFromStream(Stream);
}

void TKisoEccentSectionData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (double v : {MinusPos, PlusPos, Length}) Stream.WriteDouble(v);
    Stream.WriteInt32(SectionIndex);
    for (const TKeisanLoadCases* a : {&TorsionMe, &MaxLongShearRatio, &TorsionRatio, &EccentBeamRatio})
        a->SaveToStream(Stream);
    EccentBeamOk.SaveToStream(Stream);
}

void TSyukinEdgeCent::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Rebar is a separate object that must already exist; it reads its own part before the bond
    // values follow.
    Rebar->LoadFromStream(Version, Stream);
    BondFa.LoadFromStream(Stream);
}

void TSyukinEdgeCent::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Rebar->SaveToStream(Stream);
    BondFa.SaveToStream(Stream);
}

void TSyukinTopBtmData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Bars.LoadFromStream(Version, Stream);
    AllowableMomentMa.LoadFromStream(Stream);
}

void TSyukinTopBtmData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Bars.SaveToStream(Stream);
    AllowableMomentMa.SaveToStream(Stream);
}

// Creates every top and bottom slot with the given mode, so loading and saving can dereference
// them unchecked. For example, Mode 2 gives all slots mode 2 until a load replaces it.
TSyukinData::TSyukinData(int32_t Mode) : TKeisanRounded(Mode) {
    for (TGroups* g : {&fTop, &fBottom})
        for (auto& b : *g) b = std::make_unique<TSyukinTopBtmData>(Mode);
}

void TSyukinData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // All top groups are read before the first bottom group. No count is stored, so the number of
    // slots fixes how many records are expected.
    for (TGroups* g : {&fTop, &fBottom})
        for (auto& b : *g) b->LoadFromStream(Version, Stream);
}

void TSyukinData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    for (const TGroups* g : {&fTop, &fBottom})
        for (const auto& b : *g) b->SaveToStream(Stream);
}

void TAbrkinData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // The bar data comes before the ratio; StirrupRatioPw is read as stored, not derived again
    // from the bars.
    Rebar->LoadFromStream(Version, Stream);
    StirrupRatioPw = Stream.ReadDouble();
}

void TAbrkinData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Rebar->SaveToStream(Stream);
    Stream.WriteDouble(StirrupRatioPw);
}

void TFuchiData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // LeverJ precedes the bar data here, while the stirrup record keeps its double after it; the
    // two layouts are not interchangeable.
    LeverJ = Stream.ReadDouble();
    Rebar->LoadFromStream(Version, Stream);
    for (TKeisanLoadCases* a : {&BarBondFa, &BarBondCapacity, &AllowableMomentMa}) a->LoadFromStream(Stream);
}

void TFuchiData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(LeverJ);
    Rebar->SaveToStream(Stream);
    for (const TKeisanLoadCases* a : {&BarBondFa, &BarBondCapacity, &AllowableMomentMa}) a->SaveToStream(Stream);
}

// Restores the whole foundation in one pass. Strength and reinforcement come first, then the
// sections, and the eccentricity values follow just before their own sections.
void TKisoInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FoundationOfsIndex = Stream.ReadInt32();
    for (double* v : {&Length, &UpperArea, &LowerArea, &UpperVolume, &LowerVolume, &UnitWeight, &UpperWeight,
                      &LowerWeight})
        *v = Stream.ReadDouble();
    // The only string in this record. It is read through the helper that matches
    // WriteStreamString, so the strength after it starts at the right place.
    ConcreteName = ReadStreamString(Stream);
    DesignStrengthF = Stream.ReadDouble();
    for (TKeisanLoadCases* a : {&AllowableCompressionFc, &AllowableShearFs, &EffectiveBearingFe})
        a->LoadFromStream(Stream);
    fBeamLeverJ.LoadFromStream(Stream);
    // The three reinforcement objects are filled in place through their pointers, in the order
    // main bars, stirrups, footing.
    MainBars->LoadFromStream(Version, Stream);
    Stirrups->LoadFromStream(Version, Stream);
    Footing->LoadFromStream(Version, Stream);
    Sections.LoadFromStream(Version, Stream);
    // These two values sit between the two section lists and cannot be grouped with the other
    // doubles near the top.
    EccentE = Stream.ReadDouble();
    AllowableTorsion = Stream.ReadDouble();
    EccentSections.LoadFromStream(Version, Stream);
}

void TKisoInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(FoundationOfsIndex);
    for (double v : {Length, UpperArea, LowerArea, UpperVolume, LowerVolume, UnitWeight, UpperWeight, LowerWeight})
        Stream.WriteDouble(v);
    WriteStreamString(Stream, ConcreteName);
    Stream.WriteDouble(DesignStrengthF);
    for (const TKeisanLoadCases* a : {&AllowableCompressionFc, &AllowableShearFs, &EffectiveBearingFe})
        a->SaveToStream(Stream);
    fBeamLeverJ.SaveToStream(Stream);
    MainBars->SaveToStream(Stream);
    Stirrups->SaveToStream(Stream);
    Footing->SaveToStream(Stream);
    Sections.SaveToStream(Stream);
    Stream.WriteDouble(EccentE);
    Stream.WriteDouble(AllowableTorsion);
    EccentSections.SaveToStream(Stream);
}

// Finds a foundation by its stored FoundationOfsIndex, which need not equal its list position.
// Returns the first match, so a record 7 held at position 2 gives 2, or -1 if there is none.
int32_t TList_KisoInfo::IndexOfId(int32_t FoundationOfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->FoundationOfsIndex == FoundationOfsIndex) return i;
    return -1;
}
