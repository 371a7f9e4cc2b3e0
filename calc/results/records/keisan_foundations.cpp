/*
 * Defines the stream layout of the foundation records, together with the column sort, the
 * foundation lookup and the construction of the main-bar groups. Each Transfer passes its fields
 * in stream order, and nested records and lists are passed as single fields, so streaming a
 * foundation walks down through its sections, spans and bars. The order is independent of the
 * declaration order in the classes, and changing it changes the stored form.
 */
#include "calc/results/records/keisan_foundations.h"

template <class Self, class Io>
void TKisoColmData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ColumnIndex, s.Pos);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoColmData)

void TList_KisoColmData::Sort() {
    // Only Pos is compared, so columns at the same position keep the order they had in the list,
    // whatever their ColumnIndex.
    StableSortByKey(ItemsToReorder(), [](const TKisoColmData& C) { return C.Pos; });
}

template <class Self, class Io>
void TKisoSectionSpanDataPlusMnus::Transfer(Self& s, Io& io) {
    // ShortBendRatioCentre is declared beside the other single values but streamed between two
    // load-case arrays; keep it there.
    io(s.RoundingMode, s.ShortShearQ, s.ShortMoment, s.IncreaseAlpha, s.AllowableShearQa, s.ShortShearRatio,
       s.ShortBendRatioCentre, s.ShortBendRatioEnd);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoSectionSpanDataPlusMnus)

template <class Self, class Io>
void TKisoSpanData::Transfer(Self& s, Io& io) {
    // Length comes before the two positions here, unlike in the class. All three are doubles, so a
    // swap would go unnoticed by the compiler.
    io(s.RoundingMode, s.Length, s.StartPos, s.EndPos, s.SpanForm, s.LongShearQ, s.LongEndMoment, s.LongCentreMoment,
       s.LongShearRatio, s.LongBendRatioCentre, s.LongBendRatioEnd, s.PlusSide, s.MinusSide);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoSpanData)

template <class Self, class Io>
void TKisoSectionDataPlusMnus::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FootAxialSum, s.AxialReaction, s.FootAxialForces, s.FootMomentSum, s.fSupportReactionNo,
       s.ShortShearOk, s.ShortBendOkCentre, s.ShortBendOkEnd, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoSectionDataPlusMnus)

template <class Self, class Io>
void TKisoSectionData::Transfer(Self& s, Io& io) {
    // The section passes no mode of its own, but nested columns, spans and side records still pass
    // theirs.
    io(s.MinusPos, s.PlusPos, s.Length, s.UpperVolume, s.LowerVolume, s.UpperWeight, s.LowerWeight, s.LoadInfos,
       s.DeadLoadG, s.LiveLoadFloorP, s.LiveLoadBeamP, s.LiveLoadSeismicP, s.SnowLoadS, s.Load, s.DistributedLoad,
       s.GroundPressure, s.GroundPressureOk, s.FootingRootMoment, s.FootingBarRatio, s.FootingBarOk, s.Columns, s.Spans,
       s.LongShearOk, s.LongBendOkCentre, s.LongBendOkEnd, s.PlusSide, s.MinusSide, s.CrossEccentFoundations,
       s.CrossEccentSections, s.CrossEccentBeamMe, s.CrossEccentBeamRatio, s.CrossEccentBeamOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoSectionData)

template <class Self, class Io>
void TKisoEccentSectionData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.MinusPos, s.PlusPos, s.Length, s.SectionIndex, s.TorsionMe, s.MaxLongShearRatio,
       s.TorsionRatio, s.EccentBeamRatio, s.EccentBeamOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoEccentSectionData)

template <class Self, class Io>
void TSyukinEdgeCent::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Rebar, s.BondFa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TSyukinEdgeCent)

template <class Self, class Io>
void TSyukinTopBtmData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Bars, s.AllowableMomentMa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TSyukinTopBtmData)

TSyukinData::TSyukinData(int32_t Mode) : TKeisanRounded(Mode) {
    // Makes four groups, end and centre for top and bottom, so the getters have a record to return
    // for each valid position.
    for (TGroups* g : {&fTop, &fBottom})
        for (auto& b : *g) b = std::make_unique<TSyukinTopBtmData>(Mode);
}

template <class Self, class Io>
void TSyukinData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.fTop, s.fBottom);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TSyukinData)

template <class Self, class Io>
void TAbrkinData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Rebar, s.StirrupRatioPw);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TAbrkinData)

template <class Self, class Io>
void TFuchiData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.LeverJ, s.Rebar, s.BarBondFa, s.BarBondCapacity, s.AllowableMomentMa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TFuchiData)

template <class Self, class Io>
void TKisoInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FoundationOfsIndex, s.Length, s.UpperArea, s.LowerArea, s.UpperVolume, s.LowerVolume,
       s.UnitWeight, s.UpperWeight, s.LowerWeight, s.ConcreteName, s.DesignStrengthF, s.AllowableCompressionFc,
       s.AllowableShearFs, s.EffectiveBearingFe, s.fBeamLeverJ, s.MainBars, s.Stirrups, s.Footing, s.Sections,
       s.EccentE, s.AllowableTorsion, s.EccentSections);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKisoInfo)

int32_t TList_KisoInfo::IndexOfId(int32_t FoundationOfsIndex) const {
    // Matches the stored FoundationOfsIndex, not the place in the list; the two need not agree.
    return PositionOfKey(FoundationOfsIndex, [](const auto& E) { return E.FoundationOfsIndex; });
}
