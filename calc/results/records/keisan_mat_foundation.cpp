/*
 * Fixes the stream layout of the mat-foundation records and looks slabs up by mat index. A slab's
 * Transfer passes its bar records to io among its own fields, and several of the per-case arrays
 * are expanded from the macro lists in the header.
 */
#include "calc/results/records/keisan_mat_foundation.h"

template <class Self, class Io>
void TFunbSyukin::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.Rebar, s.fBondFa, s.fAllowableMomentMa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TFunbSyukin)

template <class Self, class Io>
void TFunbSyukinXY::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.EndBars, s.CentreBars);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TFunbSyukinXY)

template <class Self, class Io>
void TFunbInfo::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.MatOfsIndex, s.Area, s.UpperVolume, s.LowerVolume, s.UnitWeight, s.UpperWeight, s.LowerWeight,
       s.ConcreteName, s.DesignStrengthF, s.fAllowableCompressionFc, s.fAllowableShearFs, s.fEffectiveBearingFe,
       s.fLeverJ, s.MainBarsX, s.MainBarsY, s.UsageName, s.LiveLoadFloorP, s.LiveLoadBeamP, s.LiveLoadSeismicP,
       s.Foundations, s.FoundationSections, s.LoadShareRatios, s.Struts, s.StrutDeadLoadG, s.StrutLiveLoadFloorP,
       s.StrutLiveLoadBeamP, s.StrutLiveLoadSeismicP, s.StrutSnowLoadS);
    // The variadic tail swallows the digit, so the macro fits both X(StrutLoad, -3) and
    // X(JudgeOk); the first becomes io(s.fStrutLoad). Reordering the names in a list therefore
    // reorders the stream.
    #define KEISAN_FUNB_FIELD(Name, ...) io(s.f##Name);
    KEISAN_FUNB_CASES_A(KEISAN_FUNB_FIELD)
    io(s.fGroundPressureOk, s.fGroundPressureDash, s.ShortSideL, s.LongSideL, s.fGroundPressureEx, s.FixedEdgeCount);
    KEISAN_FUNB_CASES_B(KEISAN_FUNB_FIELD)
    KEISAN_FUNB_FLAGS_B(KEISAN_FUNB_FIELD)
    #undef KEISAN_FUNB_FIELD
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TFunbInfo)

int32_t TList_FunbInfo::IndexOfId(int32_t MatOfsIndex) const {
    return PositionOfKey(MatOfsIndex, [](const auto& E) { return E.MatOfsIndex; });
}
