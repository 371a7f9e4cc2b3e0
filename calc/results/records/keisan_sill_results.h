/*
 * Holds the sill results as a tree: a TList_BaseInfo contains the sills, a sill contains its
 * columns, anchor bolts and hold-downs, and each of these owns one record of per-direction check
 * values. Many setters round through Rnd with a digit fixed for the quantity, the others store the
 * input unchanged. Nothing is calculated here; callers set values and verdicts separately. Many
 * fields are also public, and writing to them directly skips the rounding.
 */
#pragma once

// Sill check results (土台): per sill its section values, the columns on it
// with their stress checks, and its anchor bolts and hold-downs with their
// capacity checks. Direction index 0 "(+)方向", 1 "(-)方向"; side index of a
// column 0 "(-)側", 1 "(+)側"; load-case arrays 0..6.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

class TBaseColmData : public TKeisanRounded {
public:
    explicit TBaseColmData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
// Builds the getter and setter of a two-direction value over the member f##Name, so the class that
// uses it has to declare that member. KEISAN_BASE_COLM_PAIR(ShearForce, -3) gives
// GetShearForce(Dir) and SetShearForce(Dir, V), which stores Rnd(-3, V) in fShearForce.
// TBaseColmData, TBoltHdwnData and TBaseColmInfo share the macro, so an edit reaches all three.
#define KEISAN_BASE_COLM_PAIR(Name, Digit)                                  \
    double Get##Name(int64_t Dir) const { return f##Name.Get(Dir); }       \
    void Set##Name(int64_t Dir, double V) { f##Name.Set(Dir, Rnd(Digit, V)); }
// The same pattern for bytes; the macro passes V on with no rounding and no test of its value.
#define KEISAN_BASE_COLM_FLAG(Name)                                          \
    uint8_t Get##Name(int64_t Dir) const { return f##Name.Get(Dir); }       \
    void Set##Name(int64_t Dir, uint8_t V) { f##Name.Set(Dir, V); }
    // Rnd leaves a value with digit 0 as given, so Tension stays unrounded; the other doubles of
    // this class are rounded.
    KEISAN_BASE_COLM_PAIR(Tension, 0)
    KEISAN_BASE_COLM_PAIR(ShearForce, -3)
    KEISAN_BASE_COLM_PAIR(ShearStress, -4)
    KEISAN_BASE_COLM_PAIR(ShearValue, -5)
    KEISAN_BASE_COLM_FLAG(ShearOk)
    KEISAN_BASE_COLM_PAIR(Moment, -1)
    KEISAN_BASE_COLM_PAIR(BendStress, -4)
    KEISAN_BASE_COLM_PAIR(BendValue, -5)
    KEISAN_BASE_COLM_FLAG(BendOk)
    NUPERAKU_KEISAN_STREAMED;

private:
    // Indexed by direction, 0 or 1. These fields may be regrouped freely, since the stream order
    // is set in Transfer and not by the declarations.
    TKeisanRangeArray<0, 1> fTension, fShearForce, fShearStress, fShearValue, fMoment, fBendStress, fBendValue;
    TKeisanRangeFlags<0, 1> fShearOk, fBendOk;
};

// Check values of one anchor bolt or hold-down, owned by TKeisanBoltCommon through Check. Setting
// a Value does not touch the matching Ok flag, so a caller that changes one has to set the other
// too.
class TBoltHdwnData : public TKeisanRounded {
public:
    explicit TBoltHdwnData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    KEISAN_BASE_COLM_PAIR(RequiredT, -3)
    KEISAN_BASE_COLM_PAIR(TensionValue, -5)
    KEISAN_BASE_COLM_FLAG(TensionOk)
    KEISAN_BASE_COLM_PAIR(WasherBearingValue, -5)
    KEISAN_BASE_COLM_FLAG(WasherBearingOk)
    KEISAN_BASE_COLM_PAIR(BondValue, -5)
    KEISAN_BASE_COLM_FLAG(BondOk)
    KEISAN_BASE_COLM_PAIR(ConeBreakValue, -5)
    KEISAN_BASE_COLM_FLAG(ConeBreakOk)
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<0, 1> fRequiredT, fTensionValue, fWasherBearingValue, fBondValue, fConeBreakValue;
    TKeisanRangeFlags<0, 1> fTensionOk, fWasherBearingOk, fBondOk, fConeBreakOk;
};

class TBaseColmInfo : public TKeisanRounded {
public:
    // Data is created at once with the same mode, so it exists before the first access or
    // transfer. The unique_ptr also means the record cannot be copied implicitly.
    explicit TBaseColmInfo(int32_t Mode = 0) : TKeisanRounded(Mode), Data(std::make_unique<TBaseColmData>(Mode)) {}
    int32_t ColumnIndex = 0;
    double Pos = 0, ShearLossRatio = 0, BendLossRatio = 0;
    std::unique_ptr<TBaseColmData> Data;

    void SetColumnIndex(int32_t V) { ColumnIndex = V; }
    void SetPos(double V) { Pos = Rnd(-3, V); }
    // The two loss ratios are kept as given, unlike Pos, Distance and ShareRatio, which are
    // rounded.
    void SetShearLossRatio(double V) { ShearLossRatio = V; }
    void SetBendLossRatio(double V) { BendLossRatio = V; }
    KEISAN_BASE_COLM_FLAG(FixKind)
    KEISAN_BASE_COLM_PAIR(Distance, -3)
    KEISAN_BASE_COLM_PAIR(ShareRatio, -6)
    int32_t GetInfo(int64_t Side) const {
        // The check has to come before the cast: a Side of -1 would turn into a huge size_t and
        // index far outside the two elements.
        CheckIndexRange(Side, 0, 1);
        return fInfo[static_cast<size_t>(Side)];
    }
    void SetInfo(int64_t Side, int32_t V) {
        CheckIndexRange(Side, 0, 1);
        fInfo[static_cast<size_t>(Side)] = V;
    }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeFlags<0, 1> fFixKind;
    std::array<int32_t, 2> fInfo{};
    TKeisanRangeArray<0, 1> fDistance, fShareRatio;
};
#undef KEISAN_BASE_COLM_PAIR
#undef KEISAN_BASE_COLM_FLAG

// The fields an anchor bolt and a hold-down share.
class TKeisanBoltCommon : public TKeisanRounded {
public:
    // Seven cases give TCases the index range 0 to 6. Changing the number resizes the three arrays
    // that StrengthFields transfers for both bolt kinds.
    static constexpr int cLoadCases = 7;
    using TCases = TKeisanRangeArray<0, cLoadCases - 1>;

    // Mode has no default here; the derived classes supply it, and Check starts with the same mode
    // as its owner.
    explicit TKeisanBoltCommon(int32_t Mode) : TKeisanRounded(Mode), Check(std::make_unique<TBoltHdwnData>(Mode)) {}

    double Pos = 0;
    std::string Name;
    uint8_t BarKind = 0;  // 0 "丸鋼", 1 "異形鉄筋"
    // Perimeter has no setter in this class. The derived classes add their own: TAnkBoltInfo
    // rounds with digit -3, THdwnInfo stores the value as given.
    double Area = 0, Perimeter = 0, BaseStrength = 0;
    double AllowableTensionTa = 0, WasherArea = 0, BearingAllowableTa = 0;
    int32_t FoundationIndex = 0;
    double ConcreteStrengthF = 0, BondFa = 0, BondCapacity = 0, ConeAreaAc = 0, ConeBreakCapacity = 0;
    double AllowableShearQa = 0;
    std::unique_ptr<TBoltHdwnData> Check;

    void SetPos(double V) { Pos = Rnd(-3, V); }
    void SetName(const std::string& V) { Name = V; }
    void SetBarKind(uint8_t V) { BarKind = V; }
    void SetArea(double V) { Area = V; }
    void SetBaseStrength(double V) { BaseStrength = V; }
    double GetAllowableCompression(int64_t Case) const { return fAllowableCompression.Get(Case); }
    double GetAllowableTension(int64_t Case) const { return fAllowableTension.Get(Case); }
    double GetAllowableShear(int64_t Case) const { return fAllowableShear.Get(Case); }
    // The three per-case setters store V without Rnd, whereas AllowableTensionTa and
    // BearingAllowableTa below are rounded with digit -3.
    void SetAllowableCompression(int64_t Case, double V) { fAllowableCompression.Set(Case, V); }
    void SetAllowableTension(int64_t Case, double V) { fAllowableTension.Set(Case, V); }
    void SetAllowableShear(int64_t Case, double V) { fAllowableShear.Set(Case, V); }
    void SetAllowableTensionTa(double V) { AllowableTensionTa = Rnd(-3, V); }
    void SetWasherArea(double V) { WasherArea = Rnd(-1, V); }
    void SetBearingAllowableTa(double V) { BearingAllowableTa = Rnd(-3, V); }
    void SetFoundationIndex(int32_t V) { FoundationIndex = V; }
    void SetConcreteStrengthF(double V) { ConcreteStrengthF = V; }
    void SetBondFa(double V) { BondFa = Rnd(-3, V); }
    void SetBondCapacity(double V) { BondCapacity = Rnd(-3, V); }
    void SetConeAreaAc(double V) { ConeAreaAc = V; }
    void SetConeBreakCapacity(double V) { ConeBreakCapacity = Rnd(-3, V); }
    void SetAllowableShearQa(double V) { AllowableShearQa = V; }

protected:
    // The fields both bolt kinds keep after their names.
    template <class Self, class Io>
    static void StrengthFields(Self& s, Io& io);
    // StrengthFields reaches these arrays directly; outside code goes through the accessors that
    // take a Case.
    TCases fAllowableCompression, fAllowableTension, fAllowableShear;
};

class TAnkBoltInfo : public TKeisanBoltCommon {
public:
    explicit TAnkBoltInfo(int32_t Mode = 0) : TKeisanBoltCommon(Mode) {}
    int32_t BoltIndex = 0;
    int32_t ColumnLink1 = 0, ColumnLink2 = 0;
    double ShareRatio1 = 0, ShareRatio2 = 0;
    void SetBoltIndex(int32_t V) { BoltIndex = V; }
    void SetPerimeter(double V) { Perimeter = Rnd(-3, V); }
    void SetColumnLink1(int32_t V) { ColumnLink1 = V; }
    void SetColumnLink2(int32_t V) { ColumnLink2 = V; }
    // Digit -6 is the same as for ShareRatio in TBaseColmInfo, so ratios on the bolt side and the
    // column side are kept equally fine.
    void SetShareRatio1(double V) { ShareRatio1 = Rnd(-6, V); }
    void SetShareRatio2(double V) { ShareRatio2 = Rnd(-6, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class THdwnInfo : public TKeisanBoltCommon {
public:
    explicit THdwnInfo(int32_t Mode = 0) : TKeisanBoltCommon(Mode) {}
    int32_t HoldDownIndex = 0;
    std::string AnchorBoltName;
    double AnchorEmbedLength = 0;
    void SetHoldDownIndex(int32_t V) { HoldDownIndex = V; }
    void SetAnchorBoltName(const std::string& V) { AnchorBoltName = V; }
    // Not rounded, unlike the setter of the same name in TAnkBoltInfo.
    void SetPerimeter(double V) { Perimeter = V; }
    void SetAnchorEmbedLength(double V) { AnchorEmbedLength = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_BaseColmInfo : public TKeisanList<TBaseColmInfo> {};
class TList_AnkBoltInfo : public TKeisanList<TAnkBoltInfo> {
public:
    // By position, ascending (stable, see StableSortByKey).
    void Sort();
};
class TList_HdwnInfo : public TKeisanList<THdwnInfo> {
public:
    // Ascending by Pos, with ties left in their present order. An index taken before the call may
    // point to another hold-down afterwards.
    void Sort();
};

// One sill with everything checked on it. The three lists are held by value, so they live exactly
// as long as the sill.
class TBaseInfo : public TKeisanRounded {
public:
    explicit TBaseInfo(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t SillIndex = 0;
    double Area = 0, ShapeFactor = 0, SectionModulus = 0, AllowableBendFb = 0, AllowableShearFs = 0;
    int32_t Species = 0;
    double AllowableBearingFm = 0;
    TList_BaseColmInfo Columns;
    TList_AnkBoltInfo AnchorBolts;
    TList_HdwnInfo HoldDowns;
    double AnchorBoltShearQa = 0, HoldDownShearQa = 0, ShearQa = 0;

    void SetSillIndex(int32_t V) { SillIndex = V; }
    void SetArea(double V) { Area = V; }
    // ShapeFactor is rounded with digit -6, while Area and SectionModulus are stored as given.
    void SetShapeFactor(double V) { ShapeFactor = Rnd(-6, V); }
    void SetSectionModulus(double V) { SectionModulus = V; }
    void SetAllowableBendFb(double V) { AllowableBendFb = V; }
    void SetAllowableShearFs(double V) { AllowableShearFs = V; }
    void SetSpecies(int32_t V) { Species = V; }
    void SetAllowableBearingFm(double V) { AllowableBearingFm = V; }
    void SetAnchorBoltShearQa(double V) { AnchorBoltShearQa = Rnd(-3, V); }
    void SetHoldDownShearQa(double V) { HoldDownShearQa = Rnd(-3, V); }
    // ShearQa is not derived from AnchorBoltShearQa and HoldDownShearQa; the caller sets all
    // three, and each is rounded on its own.
    void SetShearQa(double V) { ShearQa = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_BaseInfo : public TKeisanList<TBaseInfo> {
public:
    // Takes a stored sill number and gives a list position, so the result is not itself a
    // SillIndex.
    int32_t IndexOfId(int32_t SillIndex) const;
};
