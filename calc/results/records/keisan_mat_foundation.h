/*
 * Keeps the check results of foundation slabs, from areas and weights to pressures and verdicts
 * per load case, and the temporary pieces of foundation sections. A slab owns a bar record for X
 * and one for Y, each of these owns an end and a centre record, and each of those owns its rebar
 * data, all created with the slab's rounding mode. The macro lists generate fields and accessors
 * here and stream calls in the .cpp, so a name added to a list appears in all three places.
 */
#pragma once

// Mat-foundation check results (べた基礎): per slab its area, weights,
// concrete, main bars of both directions, the loads it carries, and the
// ground pressure and bending checks per load case (0..6).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

using TKeisanCaseFlags = TKeisanRangeFlags<0, 6>;

// Bars at one position with two values per load case. Both are filled from outside; nothing here
// derives the allowable moment from the bond value or from Rebar.
class TFunbSyukin : public TKeisanRounded {
public:
    // Rebar is created at once with the same mode, so a new record can be filled without first
    // testing the pointer.
    explicit TFunbSyukin(int32_t Mode = 0) : TKeisanRounded(Mode), Rebar(std::make_unique<TTekinData>(Mode)) {}
    std::unique_ptr<TTekinData> Rebar;
    double GetBondFa(int64_t Case) const { return fBondFa.Get(Case); }
    double GetAllowableMomentMa(int64_t Case) const { return fAllowableMomentMa.Get(Case); }
    void SetBondFa(int64_t Case, double V) { fBondFa.Set(Case, Rnd(-3, V)); }
    void SetAllowableMomentMa(int64_t Case, double V) { fAllowableMomentMa.Set(Case, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fBondFa, fAllowableMomentMa;
};

class TFunbSyukinXY : public TKeisanRounded {
public:
    explicit TFunbSyukinXY(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          EndBars(std::make_unique<TFunbSyukin>(Mode)),
          CentreBars(std::make_unique<TFunbSyukin>(Mode)) {}
    // Both exist from construction. Replacing one by hand means choosing its mode again, since the
    // parent's mode is handed on only in the constructor.
    std::unique_ptr<TFunbSyukin> EndBars, CentreBars;
    NUPERAKU_KEISAN_STREAMED;
};

// Load-case doubles with their digits, in stream order around the flags.
#define KEISAN_FUNB_CASES_A(X) X(StrutLoad, -3) X(VerticalLoad, -3) X(GroundPressure, -3)
// Streamed after FixedEdgeCount, while the A list comes before GroundPressureOk. Moving a name
// from one list to the other changes its place in the stream.
#define KEISAN_FUNB_CASES_B(X)                                                                        \
    X(ShortSideEndMoment, -3) X(ShortSideCentreMoment, -3) X(LongSideEndMoment, -3)                   \
    X(LongSideCentreMoment, -3)
// Flags are not rounded, so the entries have no digit and need macros that accept a single
// argument.
#define KEISAN_FUNB_FLAGS_B(X) X(ShortSideEndOk) X(ShortSideCentreOk) X(LongSideEndOk) X(LongSideCentreOk) X(JudgeOk)

class TFunbInfo : public TKeisanRounded {
public:
    // Builds the whole tree of bar records: two directions with an end and a centre record each
    // make four TFunbSyukin objects.
    explicit TFunbInfo(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          MainBarsX(std::make_unique<TFunbSyukinXY>(Mode)),
          MainBarsY(std::make_unique<TFunbSyukinXY>(Mode)) {}

    int32_t MatOfsIndex = 0;
    double Area = 0, UpperVolume = 0, LowerVolume = 0, UnitWeight = 0, UpperWeight = 0, LowerWeight = 0;
    std::string ConcreteName;
    double DesignStrengthF = 0;
    std::unique_ptr<TFunbSyukinXY> MainBarsX, MainBarsY;
    std::string UsageName;
    double LiveLoadFloorP = 0, LiveLoadBeamP = 0, LiveLoadSeismicP = 0;
    // These lists and LoadShareRatios grow independently. Code that pairs their entries by index
    // has to add to them together.
    TList_Longint Foundations, FoundationSections;
    TList_Double LoadShareRatios;
    TList_Longint Struts;
    double StrutDeadLoadG = 0, StrutLiveLoadFloorP = 0, StrutLiveLoadBeamP = 0, StrutLiveLoadSeismicP = 0;
    double StrutSnowLoadS = 0, ShortSideL = 0, LongSideL = 0;
    int32_t FixedEdgeCount = 0;

    void SetMatOfsIndex(int32_t V) { MatOfsIndex = V; }
    // The digit depends on the quantity: -7 for the area, -10 for the volumes, -3 for the weights
    // and -6 for the side lengths.
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetUpperVolume(double V) { UpperVolume = Rnd(-10, V); }
    void SetLowerVolume(double V) { LowerVolume = Rnd(-10, V); }
    // Stored as given, like the design strength and the slab's own live loads; the strut loads
    // further down are rounded.
    void SetUnitWeight(double V) { UnitWeight = V; }
    void SetUpperWeight(double V) { UpperWeight = Rnd(-3, V); }
    void SetLowerWeight(double V) { LowerWeight = Rnd(-3, V); }
    void SetConcreteName(const std::string& V) { ConcreteName = V; }
    void SetDesignStrengthF(double V) { DesignStrengthF = V; }
    void SetUsageName(const std::string& V) { UsageName = V; }
    void SetLiveLoadFloorP(double V) { LiveLoadFloorP = V; }
    void SetLiveLoadBeamP(double V) { LiveLoadBeamP = V; }
    void SetLiveLoadSeismicP(double V) { LiveLoadSeismicP = V; }
    // Rounds before adding. LoadShareRatios is public, and adding to it directly would skip this
    // step.
    void AddLoadShareRatio(double V) { LoadShareRatios.Add(Rnd(-6, V)); }
    void SetStrutDeadLoadG(double V) { StrutDeadLoadG = Rnd(-3, V); }
    void SetStrutLiveLoadFloorP(double V) { StrutLiveLoadFloorP = Rnd(-3, V); }
    void SetStrutLiveLoadBeamP(double V) { StrutLiveLoadBeamP = Rnd(-3, V); }
    void SetStrutLiveLoadSeismicP(double V) { StrutLiveLoadSeismicP = Rnd(-3, V); }
    void SetStrutSnowLoadS(double V) { StrutSnowLoadS = Rnd(-3, V); }
    void SetShortSideL(double V) { ShortSideL = Rnd(-6, V); }
    void SetLongSideL(double V) { LongSideL = Rnd(-6, V); }
    void SetFixedEdgeCount(int32_t V) { FixedEdgeCount = V; }

// (StrutLoad, -3) yields GetStrutLoad(Case) and SetStrutLoad(Case, V), which stores Rnd(-3, V) in
// fStrutLoad. This is where the digits of the lists take effect.
#define KEISAN_FUNB_CASE_ACCESSORS(Name, Digit)                             \
    double Get##Name(int64_t Case) const { return f##Name.Get(Case); }     \
    void Set##Name(int64_t Case, double V) { f##Name.Set(Case, Rnd(Digit, V)); }
// The byte goes into the flag array unchanged, so there is no digit parameter.
#define KEISAN_FUNB_FLAG_ACCESSORS(Name)                                     \
    uint8_t Get##Name(int64_t Case) const { return f##Name.Get(Case); }    \
    void Set##Name(int64_t Case, uint8_t V) { f##Name.Set(Case, V); }
    KEISAN_FUNB_CASE_ACCESSORS(AllowableCompressionFc, -3)
    KEISAN_FUNB_CASE_ACCESSORS(AllowableShearFs, -3)
    KEISAN_FUNB_CASE_ACCESSORS(EffectiveBearingFe, -3)
    KEISAN_FUNB_CASES_A(KEISAN_FUNB_CASE_ACCESSORS)
    KEISAN_FUNB_FLAG_ACCESSORS(GroundPressureOk)
    KEISAN_FUNB_CASE_ACCESSORS(GroundPressureDash, -3)
    KEISAN_FUNB_CASE_ACCESSORS(GroundPressureEx, -3)
    KEISAN_FUNB_CASES_B(KEISAN_FUNB_CASE_ACCESSORS)
    KEISAN_FUNB_FLAGS_B(KEISAN_FUNB_FLAG_ACCESSORS)
#undef KEISAN_FUNB_CASE_ACCESSORS
#undef KEISAN_FUNB_FLAG_ACCESSORS
    double GetLeverJ(int64_t Side) const { return fLeverJ.Get(Side); }
    // Indexed by side, 0 or 1, and not by load case like the other arrays of this class.
    void SetLeverJ(int64_t Side, double V) { fLeverJ.Set(Side, Rnd(-3, V)); }

    NUPERAKU_KEISAN_STREAMED;

private:
// Digit is accepted so that the shared lists fit, then ignored. A digit written beside a field
// below has no effect; the rounding comes from the accessors above.
#define KEISAN_FUNB_CASE_FIELD(Name, Digit) TKeisanLoadCases f##Name;
#define KEISAN_FUNB_FLAG_FIELD(Name) TKeisanCaseFlags f##Name;
    KEISAN_FUNB_CASE_FIELD(AllowableCompressionFc, -3)
    KEISAN_FUNB_CASE_FIELD(AllowableShearFs, -3)
    KEISAN_FUNB_CASE_FIELD(EffectiveBearingFe, -3)
    KEISAN_FUNB_CASES_A(KEISAN_FUNB_CASE_FIELD)
    KEISAN_FUNB_FLAG_FIELD(GroundPressureOk)
    KEISAN_FUNB_CASE_FIELD(GroundPressureDash, -3)
    KEISAN_FUNB_CASE_FIELD(GroundPressureEx, -3)
    KEISAN_FUNB_CASES_B(KEISAN_FUNB_CASE_FIELD)
    KEISAN_FUNB_FLAGS_B(KEISAN_FUNB_FLAG_FIELD)
#undef KEISAN_FUNB_CASE_FIELD
#undef KEISAN_FUNB_FLAG_FIELD
    TKeisanRangeArray<0, 1> fLeverJ;
};

class TList_FunbInfo : public TKeisanList<TFunbInfo> {
public:
    // Searches by the MatOfsIndex stored in the slab, which need not equal the slab's position in
    // the list.
    int32_t IndexOfId(int32_t MatOfsIndex) const;
};

// Working record of the mat-foundation steps: one piece of a foundation
// section between two break points; not stored.
struct TKisoInfoFunbData {
    int32_t FoundationIndex = 0;
    // Independent values: setting StartPos or EndPos does not update PieceLength.
    double PieceLength = 0, StartPos = 0, EndPos = 0;
    int32_t SectionIndex = 0;
    int32_t MatSide1 = 0, MatSide2 = 0;
    void SetFoundationIndex(int32_t V) { FoundationIndex = V; }
    void SetPieceLength(double V) { PieceLength = V; }
    void SetStartPos(double V) { StartPos = V; }
    void SetEndPos(double V) { EndPos = V; }
    void SetSectionIndex(int32_t V) { SectionIndex = V; }
    void SetMatSide1(int32_t V) { MatSide1 = V; }
    void SetMatSide2(int32_t V) { MatSide2 = V; }
};

// Owns its pieces and lends plain pointers through GetItem. Such a pointer stays good while the
// list grows and ends with Clear or with the list itself.
class TList_KisoInfoFunbData {
public:
    int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
    TKisoInfoFunbData* GetItem(int32_t Index) const {
        // On an empty list the upper bound is -1, so even index 0 lies outside the range.
        CheckIndexRange(Index, 0, Count() - 1);
        return fItems[static_cast<size_t>(Index)].get();
    }
    // The returned index stays right until Clear, since the class offers no other way to remove or
    // reorder pieces.
    int32_t Add(std::unique_ptr<TKisoInfoFunbData> Item) {
        fItems.push_back(std::move(Item));
        return Count() - 1;
    }
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TKisoInfoFunbData>> fItems;
};
