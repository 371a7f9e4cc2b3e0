/*
 * Stores and restores the results of a mat foundation calculation as a plain binary sequence.
 * TFunbInfo drives the work: it handles its own numbers and strings and, at fixed points, hands
 * the same stream to sub-objects such as MainBarsX and MainBarsY. Nothing written here names a
 * field, so a load must consume values in the order and width that its matching save produced.
 * Version only travels down through the loads; no save here records it. IndexOfId finds an entry
 * by its MatOfsIndex.
 */
#include "calc/results/keisan_mat_foundation.h"

#include "geometry/text_stream_helpers.h"

void TFunbSyukin::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    // Rebar is dereferenced without a test, so it has to exist before loading starts; the stream
    // fills that object in place.
    Rebar->LoadFromStream(Version, Stream);
    fBondFa.LoadFromStream(Stream);
    fAllowableMomentMa.LoadFromStream(Stream);
}

void TFunbSyukin::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Rebar->SaveToStream(Stream);
    fBondFa.SaveToStream(Stream);
    fAllowableMomentMa.SaveToStream(Stream);
}

void TFunbSyukinXY::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    EndBars->LoadFromStream(Version, Stream);
    CentreBars->LoadFromStream(Version, Stream);
}

void TFunbSyukinXY::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    EndBars->SaveToStream(Stream);
    CentreBars->SaveToStream(Stream);
}

void TFunbInfo::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    MatOfsIndex = Stream.ReadInt32();
    // Pointers let the loop write into the members themselves, and the order inside the braces is
    // the stream order. Swapping two names here but not in SaveToStream would still read six
    // doubles, only into the wrong members.
    for (double* v : {&Area, &UpperVolume, &LowerVolume, &UnitWeight, &UpperWeight, &LowerWeight})
        *v = Stream.ReadDouble();
    ConcreteName = ReadStreamString(Stream);
    DesignStrengthF = Stream.ReadDouble();
    for (TKeisanLoadCases* a : {&fAllowableCompressionFc, &fAllowableShearFs, &fEffectiveBearingFe})
        a->LoadFromStream(Stream);
    fLeverJ.LoadFromStream(Stream);
    MainBarsX->LoadFromStream(Version, Stream);
    MainBarsY->LoadFromStream(Version, Stream);
    UsageName = ReadStreamString(Stream);
    for (double* v : {&LiveLoadFloorP, &LiveLoadBeamP, &LiveLoadSeismicP}) *v = Stream.ReadDouble();
    Foundations.LoadFromStream(Stream);
    FoundationSections.LoadFromStream(Stream);
    LoadShareRatios.LoadFromStream(Stream);
    Struts.LoadFromStream(Stream);
    for (double* v : {&StrutDeadLoadG, &StrutLiveLoadFloorP, &StrutLiveLoadBeamP, &StrutLiveLoadSeismicP,
                      &StrutSnowLoadS})
        *v = Stream.ReadDouble();
// Pastes an f in front of the name, so an entry Foo becomes fFoo.LoadFromStream(Stream); further
// macro arguments are accepted and dropped. The save uses the same lists, so a field added to them
// enters both directions at the same place.
#define KEISAN_FUNB_LOAD(Name, ...) f##Name.LoadFromStream(Stream);
    KEISAN_FUNB_CASES_A(KEISAN_FUNB_LOAD)
    fGroundPressureOk.LoadFromStream(Stream);
    fGroundPressureDash.LoadFromStream(Stream);
    ShortSideL = Stream.ReadDouble();
    LongSideL = Stream.ReadDouble();
    fGroundPressureEx.LoadFromStream(Stream);
    FixedEdgeCount = Stream.ReadInt32();
    KEISAN_FUNB_CASES_B(KEISAN_FUNB_LOAD)
    KEISAN_FUNB_FLAGS_B(KEISAN_FUNB_LOAD)
#undef KEISAN_FUNB_LOAD
}

void TFunbInfo::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(MatOfsIndex);
    for (double v : {Area, UpperVolume, LowerVolume, UnitWeight, UpperWeight, LowerWeight}) Stream.WriteDouble(v);
    WriteStreamString(Stream, ConcreteName);
    Stream.WriteDouble(DesignStrengthF);
    for (const TKeisanLoadCases* a : {&fAllowableCompressionFc, &fAllowableShearFs, &fEffectiveBearingFe})
        a->SaveToStream(Stream);
    fLeverJ.SaveToStream(Stream);
    MainBarsX->SaveToStream(Stream);
    MainBarsY->SaveToStream(Stream);
    WriteStreamString(Stream, UsageName);
    for (double v : {LiveLoadFloorP, LiveLoadBeamP, LiveLoadSeismicP}) Stream.WriteDouble(v);
    Foundations.SaveToStream(Stream);
    FoundationSections.SaveToStream(Stream);
    LoadShareRatios.SaveToStream(Stream);
    Struts.SaveToStream(Stream);
    for (double v : {StrutDeadLoadG, StrutLiveLoadFloorP, StrutLiveLoadBeamP, StrutLiveLoadSeismicP, StrutSnowLoadS})
        Stream.WriteDouble(v);
#define KEISAN_FUNB_SAVE(Name, ...) f##Name.SaveToStream(Stream);
    KEISAN_FUNB_CASES_A(KEISAN_FUNB_SAVE)
    fGroundPressureOk.SaveToStream(Stream);
    fGroundPressureDash.SaveToStream(Stream);
    Stream.WriteDouble(ShortSideL);
    Stream.WriteDouble(LongSideL);
    fGroundPressureEx.SaveToStream(Stream);
    Stream.WriteInt32(FixedEdgeCount);
    KEISAN_FUNB_CASES_B(KEISAN_FUNB_SAVE)
    KEISAN_FUNB_FLAGS_B(KEISAN_FUNB_SAVE)
#undef KEISAN_FUNB_SAVE
}

// Scans from the front and returns the position of the first entry with this MatOfsIndex, or -1
// when none matches.
int32_t TList_FunbInfo::IndexOfId(int32_t MatOfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->MatOfsIndex == MatOfsIndex) return i;
    return -1;
}
