/*
 * Stores the foundation check results as a tree: a foundation owns its bars, stirrups and footing
 * and lists its sections, which in turn list spans and columns and own a record for each side.
 * Constructors hand their rounding mode to the records they create, but a later change of mode on
 * the owner does not reach them. Double setters round before storing, except those for span start,
 * span end and unit weight. Most fields are public, so a direct assignment stores the value
 * unrounded.
 */
#pragma once

// Foundation check results (基礎): per foundation element its section and
// material values, main bars (end 0, centre 1; top and bottom sides),
// stirrups, footing, its sections (区間) with their spans, columns and
// short-term values, and its eccentric spans. Load-case arrays 0..6.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

using TKeisanCaseBytes = TKeisanRangeFlags<0, 6>;

// A column standing on a section, kept as its index and its position; the list below sorts on the
// position.
class TKisoColmData : public TKeisanRounded {
public:
    explicit TKisoColmData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t ColumnIndex = 0;
    double Pos = 0;
    void SetColumnIndex(int32_t V) { ColumnIndex = V; }
    void SetPos(double V) { Pos = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoColmData : public TKeisanList<TKisoColmData> {
public:
    // By position, ascending (stable, see StableSortByKey).
    void Sort();
};

// Short-term results for one side of a span; TKisoSpanData owns one for plus and one for minus.
class TKisoSectionSpanDataPlusMnus : public TKeisanRounded {
public:
    explicit TKisoSectionSpanDataPlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // The centre bending ratio is a single value, whereas the end ratio below has one per load
    // case.
    double ShortShearQ = 0, ShortMoment = 0, ShortBendRatioCentre = 0;
    TKeisanLoadCases IncreaseAlpha, AllowableShearQa, ShortShearRatio, ShortBendRatioEnd;
    void SetShortShearQ(double V) { ShortShearQ = Rnd(-3, V); }
    void SetShortMoment(double V) { ShortMoment = Rnd(-3, V); }
    void SetShortBendRatioCentre(double V) { ShortBendRatioCentre = Rnd(-4, V); }
    // Case is the load-case index. Ratios and the factor alpha are rounded at digit -4, forces and
    // moments at -3.
    void SetIncreaseAlpha(int64_t Case, double V) { IncreaseAlpha.Set(Case, Rnd(-4, V)); }
    void SetAllowableShearQa(int64_t Case, double V) { AllowableShearQa.Set(Case, Rnd(-3, V)); }
    void SetShortShearRatio(int64_t Case, double V) { ShortShearRatio.Set(Case, Rnd(-4, V)); }
    void SetShortBendRatioEnd(int64_t Case, double V) { ShortBendRatioEnd.Set(Case, Rnd(-4, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

// One span of a section with its long-term values per load case. The short-term values are in the
// two side records.
class TKisoSpanData : public TKeisanRounded {
public:
    // Both side records are created here with the mode of the span, so a new span has no null
    // side.
    explicit TKisoSpanData(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          PlusSide(std::make_unique<TKisoSectionSpanDataPlusMnus>(Mode)),
          MinusSide(std::make_unique<TKisoSectionSpanDataPlusMnus>(Mode)) {}
    double StartPos = 0, EndPos = 0, Length = 0;
    uint8_t SpanForm = 0;  // 0 "単純ばり", 1 "片持ち", 2 an end span of zero length
    TKeisanLoadCases LongShearQ, LongEndMoment, LongCentreMoment, LongShearRatio, LongBendRatioCentre,
        LongBendRatioEnd;
    // Owning pointers, which also keep a span from being copied by the default copy operations.
    std::unique_ptr<TKisoSectionSpanDataPlusMnus> PlusSide, MinusSide;

    // Start and end are stored as given while Length is rounded, so Length need not equal EndPos -
    // StartPos exactly.
    void SetStartPos(double V) { StartPos = V; }
    void SetEndPos(double V) { EndPos = V; }
    void SetLength(double V) { Length = Rnd(-6, V); }
    void SetSpanForm(uint8_t V) { SpanForm = V; }
    void SetLongShearQ(int64_t Case, double V) { LongShearQ.Set(Case, Rnd(-3, V)); }
    void SetLongEndMoment(int64_t Case, double V) { LongEndMoment.Set(Case, Rnd(-3, V)); }
    void SetLongCentreMoment(int64_t Case, double V) { LongCentreMoment.Set(Case, Rnd(-3, V)); }
    void SetLongShearRatio(int64_t Case, double V) { LongShearRatio.Set(Case, Rnd(-4, V)); }
    void SetLongBendRatioCentre(int64_t Case, double V) { LongBendRatioCentre.Set(Case, Rnd(-4, V)); }
    void SetLongBendRatioEnd(int64_t Case, double V) { LongBendRatioEnd.Set(Case, Rnd(-4, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoSpanData : public TKeisanList<TKisoSpanData> {};

// Short-term sums and verdicts for one side of a section; TKisoSectionData owns a plus and a minus
// record.
class TKisoSectionDataPlusMnus : public TKeisanRounded {
public:
    explicit TKisoSectionDataPlusMnus(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // Filled directly by callers. FootAxialSum is a separate stored value and does not follow
    // changes to this list.
    TList_Double FootAxialForces;
    double FootAxialSum = 0, AxialReaction = 0, FootMomentSum = 0;
    TKeisanCaseBytes ShortShearOk, ShortBendOkEnd, JudgeOk;
    // One flag for all load cases, matching the single centre bending ratio of the span sides; the
    // end flags are kept per case.
    uint8_t ShortBendOkCentre = 0;

    void SetFootAxialSum(double V) { FootAxialSum = Rnd(-3, V); }
    void SetAxialReaction(double V) { AxialReaction = Rnd(-3, V); }
    void SetFootMomentSum(double V) { FootMomentSum = Rnd(-3, V); }
    void SetShortBendOkCentre(uint8_t V) { ShortBendOkCentre = V; }
    double GetSupportReactionNo(int64_t Side) const { return fSupportReactionNo.Get(Side); }
    // Side is 0 or 1, as set by the array bounds below. The array is private, so values reach it
    // from callers through this rounding setter.
    void SetSupportReactionNo(int64_t Side, double V) { fSupportReactionNo.Set(Side, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fSupportReactionNo;
};

// One section of a foundation element. Its stream form holds no rounding
// mode, so a loaded section rounds with mode 0.
class TKisoSectionData : public TKeisanRounded {
public:
    // Passes the mode to both side records. Columns and spans are not created here; the lists
    // start empty.
    explicit TKisoSectionData(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          PlusSide(std::make_unique<TKisoSectionDataPlusMnus>(Mode)),
          MinusSide(std::make_unique<TKisoSectionDataPlusMnus>(Mode)) {}

    // Length is stored on its own and not derived from the two positions. The positions are
    // rounded at digit -3 but the length at -6, so a recomputed difference may deviate from it.
    double MinusPos = 0, PlusPos = 0, Length = 0, UpperVolume = 0, LowerVolume = 0, UpperWeight = 0,
           LowerWeight = 0;
    TList_DSanteiLoadInfo LoadInfos;
    double DeadLoadG = 0, LiveLoadFloorP = 0, LiveLoadBeamP = 0, LiveLoadSeismicP = 0, SnowLoadS = 0;
    TKeisanLoadCases Load, DistributedLoad, GroundPressure;
    // Verdict flags have no setters in this class; they are written straight into the public
    // array, by load case 0 to 6.
    TKeisanCaseBytes GroundPressureOk;
    TKeisanLoadCases FootingRootMoment, FootingBarRatio;
    TKeisanCaseBytes FootingBarOk;
    TList_KisoColmData Columns;
    TList_KisoSpanData Spans;
    TKeisanCaseBytes LongShearOk, LongBendOkCentre, LongBendOkEnd;
    std::unique_ptr<TKisoSectionDataPlusMnus> PlusSide, MinusSide;
    // Parallel lists: entry i of both describes one crossing eccentric section. Append through
    // AddCrossEccent, and if one list is reordered or shortened, do the same to the other.
    TList_Longint CrossEccentFoundations, CrossEccentSections;
    TKeisanLoadCases CrossEccentBeamMe, CrossEccentBeamRatio;
    TKeisanCaseBytes CrossEccentBeamOk;

    void SetMinusPos(double V) { MinusPos = Rnd(-3, V); }
    void SetPlusPos(double V) { PlusPos = Rnd(-3, V); }
    void SetLength(double V) { Length = Rnd(-6, V); }
    // Volumes keep far finer digits than weights, -10 against -3.
    void SetUpperVolume(double V) { UpperVolume = Rnd(-10, V); }
    void SetLowerVolume(double V) { LowerVolume = Rnd(-10, V); }
    void SetUpperWeight(double V) { UpperWeight = Rnd(-3, V); }
    void SetLowerWeight(double V) { LowerWeight = Rnd(-3, V); }
    void SetDeadLoadG(double V) { DeadLoadG = Rnd(-3, V); }
    void SetLiveLoadFloorP(double V) { LiveLoadFloorP = Rnd(-3, V); }
    void SetLiveLoadBeamP(double V) { LiveLoadBeamP = Rnd(-3, V); }
    void SetLiveLoadSeismicP(double V) { LiveLoadSeismicP = Rnd(-3, V); }
    void SetSnowLoadS(double V) { SnowLoadS = Rnd(-3, V); }
    void SetLoad(int64_t Case, double V) { Load.Set(Case, Rnd(-3, V)); }
    void SetDistributedLoad(int64_t Case, double V) { DistributedLoad.Set(Case, Rnd(-3, V)); }
    void SetGroundPressure(int64_t Case, double V) { GroundPressure.Set(Case, Rnd(-3, V)); }
    // Rounded at digit -4, unlike the loads and the pressure above, which use -3.
    void SetFootingRootMoment(int64_t Case, double V) { FootingRootMoment.Set(Case, Rnd(-4, V)); }
    void SetFootingBarRatio(int64_t Case, double V) { FootingBarRatio.Set(Case, Rnd(-4, V)); }
    void SetCrossEccentBeamMe(int64_t Case, double V) { CrossEccentBeamMe.Set(Case, Rnd(-3, V)); }
    void SetCrossEccentBeamRatio(int64_t Case, double V) { CrossEccentBeamRatio.Set(Case, Rnd(-4, V)); }
    // Adds to both lists in one step so that they stay equally long. Calls with (4, 2) and (7, 1)
    // give foundations 4, 7 and sections 2, 1, so index 1 reads as section 1 of foundation 7.
    // Repeated pairs are not filtered out here.
    void AddCrossEccent(int32_t Foundation, int32_t EccentSection) {
        CrossEccentFoundations.Add(Foundation);
        CrossEccentSections.Add(EccentSection);
    }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoSectionData : public TKeisanList<TKisoSectionData> {};

// An eccentric span of a foundation, listed in TKisoInfo beside the ordinary sections.
// SectionIndex is a plain number, not an owning link.
class TKisoEccentSectionData : public TKeisanRounded {
public:
    explicit TKisoEccentSectionData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double MinusPos = 0, PlusPos = 0, Length = 0;
    int32_t SectionIndex = 0;
    // Only TorsionMe and EccentBeamRatio have rounding setters; the other two arrays are written
    // directly, so a caller who needs rounded values rounds them first.
    TKeisanLoadCases TorsionMe, MaxLongShearRatio, TorsionRatio, EccentBeamRatio;
    TKeisanCaseBytes EccentBeamOk;
    void SetMinusPos(double V) { MinusPos = Rnd(-3, V); }
    void SetPlusPos(double V) { PlusPos = Rnd(-3, V); }
    void SetLength(double V) { Length = Rnd(-6, V); }
    void SetSectionIndex(int32_t V) { SectionIndex = V; }
    void SetTorsionMe(int64_t Case, double V) { TorsionMe.Set(Case, Rnd(-3, V)); }
    void SetEccentBeamRatio(int64_t Case, double V) { EccentBeamRatio.Set(Case, Rnd(-4, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_KisoEccentSectionData : public TKeisanList<TKisoEccentSectionData> {};

// The reinforcement at one place of a main-bar group, with its bond values per load case.
class TSyukinEdgeCent : public TKeisanRounded {
public:
    // Rebar is created at once with the same mode, so it can be filled without a null test.
    explicit TSyukinEdgeCent(int32_t Mode = 0) : TKeisanRounded(Mode), Rebar(std::make_unique<TTekinData>(Mode)) {}
    std::unique_ptr<TTekinData> Rebar;
    TKeisanLoadCases BondFa;
    void SetBondFa(int64_t Case, double V) { BondFa.Set(Case, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_SyukinEdgeCent : public TKeisanList<TSyukinEdgeCent> {};

// One side, top or bottom, at one position: a list of bars and the allowable moment they share per
// load case.
class TSyukinTopBtmData : public TKeisanRounded {
public:
    explicit TSyukinTopBtmData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    TList_SyukinEdgeCent Bars;
    TKeisanLoadCases AllowableMomentMa;
    void SetAllowableMomentMa(int64_t Case, double V) { AllowableMomentMa.Set(Case, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

// Main bars of a foundation, arranged as top and bottom, each with an end and a centre group.
class TSyukinData : public TKeisanRounded {
public:
    explicit TSyukinData(int32_t Mode = 0);
    // Position 0 the end, 1 the centre.
    TSyukinTopBtmData* GetTopBar(int64_t Position) const { return Group(fTop, Position); }
    // Returns a record still owned here. It can be changed even when this object is const.
    TSyukinTopBtmData* GetBottomBar(int64_t Position) const { return Group(fBottom, Position); }
    NUPERAKU_KEISAN_STREAMED;

private:
    using TGroups = std::array<std::unique_ptr<TSyukinTopBtmData>, 2>;
    // Checks before casting, because a negative position would become a huge index.
    static TSyukinTopBtmData* Group(const TGroups& G, int64_t Position) {
        CheckIndexRange(Position, 0, 1);
        return G[static_cast<size_t>(Position)].get();
    }
    TGroups fTop, fBottom;
};

// Stirrups of a foundation: the bar data and the ratio derived from it, which is stored and not
// recomputed when Rebar changes.
class TAbrkinData : public TKeisanRounded {
public:
    explicit TAbrkinData(int32_t Mode = 0) : TKeisanRounded(Mode), Rebar(std::make_unique<TTekinData>(Mode)) {}
    std::unique_ptr<TTekinData> Rebar;
    double StirrupRatioPw = 0;
    void SetStirrupRatioPw(double V) { StirrupRatioPw = Rnd(-7, V); }
    NUPERAKU_KEISAN_STREAMED;
};

// Footing reinforcement with its lever arm and, per load case, its bond and moment values.
class TFuchiData : public TKeisanRounded {
public:
    explicit TFuchiData(int32_t Mode = 0) : TKeisanRounded(Mode), Rebar(std::make_unique<TTekinData>(Mode)) {}
    double LeverJ = 0;
    std::unique_ptr<TTekinData> Rebar;
    TKeisanLoadCases BarBondFa, BarBondCapacity, AllowableMomentMa;
    void SetLeverJ(double V) { LeverJ = Rnd(-3, V); }
    void SetBarBondFa(int64_t Case, double V) { BarBondFa.Set(Case, Rnd(-3, V)); }
    void SetBarBondCapacity(int64_t Case, double V) { BarBondCapacity.Set(Case, Rnd(-3, V)); }
    // Rounded at digit -4, while the main-bar setter of the same name uses -3; the two are not
    // interchangeable.
    void SetAllowableMomentMa(int64_t Case, double V) { AllowableMomentMa.Set(Case, Rnd(-4, V)); }
    NUPERAKU_KEISAN_STREAMED;
};

// The result of one foundation and the top of the tree. Fixed parts are held by pointer and
// created with the record, while sections and eccentric spans are lists of varying length.
class TKisoInfo : public TKeisanRounded {
public:
    // The mode goes to the three fixed parts. A section added to the list later has its own mode.
    explicit TKisoInfo(int32_t Mode = 0)
        : TKeisanRounded(Mode),
          MainBars(std::make_unique<TSyukinData>(Mode)),
          Stirrups(std::make_unique<TAbrkinData>(Mode)),
          Footing(std::make_unique<TFuchiData>(Mode)) {}

    // The key that TList_KisoInfo::IndexOfId searches for.
    int32_t FoundationOfsIndex = 0;
    double Length = 0, UpperArea = 0, LowerArea = 0, UpperVolume = 0, LowerVolume = 0, UnitWeight = 0;
    double UpperWeight = 0, LowerWeight = 0;
    std::string ConcreteName;
    double DesignStrengthF = 0;
    TKeisanLoadCases AllowableCompressionFc, AllowableShearFs, EffectiveBearingFe;
    std::unique_ptr<TSyukinData> MainBars;
    std::unique_ptr<TAbrkinData> Stirrups;
    std::unique_ptr<TFuchiData> Footing;
    TList_KisoSectionData Sections;
    double EccentE = 0, AllowableTorsion = 0;
    TList_KisoEccentSectionData EccentSections;

    void SetFoundationOfsIndex(int32_t V) { FoundationOfsIndex = V; }
    void SetLength(double V) { Length = Rnd(-6, V); }
    void SetUpperArea(double V) { UpperArea = Rnd(-7, V); }
    void SetLowerArea(double V) { LowerArea = Rnd(-7, V); }
    void SetUpperVolume(double V) { UpperVolume = Rnd(-10, V); }
    void SetLowerVolume(double V) { LowerVolume = Rnd(-10, V); }
    // Kept exactly as given, unlike the areas, volumes and weights around it.
    void SetUnitWeight(double V) { UnitWeight = V; }
    void SetUpperWeight(double V) { UpperWeight = Rnd(-3, V); }
    void SetLowerWeight(double V) { LowerWeight = Rnd(-3, V); }
    void SetConcreteName(const std::string& V) { ConcreteName = V; }
    void SetDesignStrengthF(double V) { DesignStrengthF = Rnd(-3, V); }
    void SetAllowableCompressionFc(int64_t Case, double V) { AllowableCompressionFc.Set(Case, Rnd(-3, V)); }
    void SetAllowableShearFs(int64_t Case, double V) { AllowableShearFs.Set(Case, Rnd(-3, V)); }
    void SetEffectiveBearingFe(int64_t Case, double V) { EffectiveBearingFe.Set(Case, Rnd(-3, V)); }
    double GetBeamLeverJ(int64_t Side) const { return fBeamLeverJ.Get(Side); }
    // Side is 0 or 1. The private array keeps callers on this rounding path, which the public
    // load-case arrays do not do.
    void SetBeamLeverJ(int64_t Side, double V) { fBeamLeverJ.Set(Side, Rnd(-3, V)); }
    void SetEccentE(double V) { EccentE = Rnd(-6, V); }
    void SetAllowableTorsion(double V) { AllowableTorsion = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fBeamLeverJ;
};

class TList_KisoInfo : public TKeisanList<TKisoInfo> {
public:
    // Takes the foundation number and returns a list position, so the result is no longer valid as
    // an index once the list is reordered.
    int32_t IndexOfId(int32_t FoundationOfsIndex) const;
};
