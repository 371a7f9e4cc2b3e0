/*
 * Holds the results of the section checks as a tree of records that store, round and stream values
 * but do not work out the checks themselves. Setters bring most numbers to a fixed place with the
 * record's own rounding mode, so what is read back is already the rounded figure; the Add methods
 * build on that and expect totals that are rounded already. Values that vary by load case,
 * direction or support side sit in private indexed holders behind getters and setters, the rest in
 * public fields. A TDSantei owns its ends, connections, supports, spans and wind spans, and a span
 * owns its stress records and buckling checks.
 */
#pragma once

// Section checks (断面算定) of the members that carry vertical load: one
// TDSantei per checked member with its joints, connections, supports, spans
// (each with its stresses per load case and its buckling checks), bearing
// checks and wind spans. Load cases 0..6: 長期, 短期, 長期積雪, 短期積雪,
// 水平力時, 風圧力時, 局部風圧. The checks that fill them live elsewhere.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/parts/keisan_rebar.h"
#include "calc/results/parts/keisan_result_arrays.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "geometry/number_lists.h"

// Element address of a connection that has no member behind it (仮想接続).
constexpr int32_t cVirtualConnection = -1000000;

// Required depths round up whatever the record's own mode is.
double RoundRequiredDepth(double Value);

// The stress or deflection of one span for one load case.
class TDSanteiStress : public TKeisanRounded {
public:
    explicit TDSanteiStress(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // The two lists are filled separately and neither sizes the other. AddValueAt only changes
    // items that exist, so Values needs its entries before sums are added.
    TList_Double Positions, Values;
    double MaxPos = 0, MaxValue = 0, ReactionRa = 0, ReactionRb = 0, Stress = 0, StressRatio = 0;
    // Starts at 255 and not at 0, which keeps a record that nobody has judged apart from one whose
    // judgement was set to 0.
    uint8_t JudgeOk = 255;
    double RequiredDepth = 0;

    void AddPosition(double V) { Positions.Add(Rnd(-3, V)); }
    // Positions become the list's items (each rounded); none for no list.
    void AssignPositions(const TList_Double* List);
    // Adds to the value at Index and keeps the rounded sum; ERangeError for
    // an index outside the values.
    void AddValueAt(int32_t Index, double V);
    // Sum + V rounded as AddValueAt keeps it.
    double RoundedSum(double Sum, double V) const { return Rnd(-7, Sum + V); }
    // RoundedSum of a Sum that RoundedSum gave.
    double KeptSum(double Sum, double V) const { return RndSum(-7, Sum, V); }
    // Positions and reactions are kept at place -3, stress and its ratio at -4.
    void SetMaxPos(double V) { MaxPos = Rnd(-3, V); }
    // The same place as RoundedSum, so a maximum taken from the summed Values is not rounded more
    // coarsely than the items it came from.
    void SetMaxValue(double V) { MaxValue = Rnd(-7, V); }
    void SetReactionRa(double V) { ReactionRa = Rnd(-3, V); }
    void SetReactionRb(double V) { ReactionRb = Rnd(-3, V); }
    void SetStress(double V) { Stress = Rnd(-4, V); }
    void SetStressRatio(double V) { StressRatio = Rnd(-4, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    // Does not use Rnd: the depth goes up even when the record's mode would round the other
    // figures down.
    void SetRequiredDepth(double V) { RequiredDepth = RoundRequiredDepth(V); }
    // Both lists emptied, every value 0 and the judgement 255.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

class TDSanteiEdge : public TKeisanRounded {
public:
    // The joint at one end of a member. TDSantei builds two of these, EdgeMinus and EdgePlus, with
    // its own Mode.
    explicit TDSanteiEdge(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    uint8_t JointShape = 0;  // 0 なし, 1 長方形, 2 円
    double JointAlpha = 0, JointWidth = 0, JointHeight = 0, JointAreaAo = 0, JointAreaAe = 0;

    void SetJointShape(uint8_t V) { JointShape = V; }
    void SetJointAlpha(double V) { JointAlpha = Rnd(-6, V); }
    // Width and height are kept exactly as given; only the factor, the areas and the allowable
    // shear of the joint are rounded.
    void SetJointWidth(double V) { JointWidth = V; }
    void SetJointHeight(double V) { JointHeight = V; }
    void SetJointAreaAo(double V) { JointAreaAo = Rnd(-1, V); }
    void SetJointAreaAe(double V) { JointAreaAe = Rnd(-1, V); }
    double GetJointAllowableShearQa(int64_t Case) const { return fJointQa.Get(Case); }
    // Rounded before it is stored, so GetJointAllowableShearQa returns the rounded figure for that
    // load case.
    void SetJointAllowableShearQa(int64_t Case, double V) { fJointQa.Set(Case, Rnd(-3, V)); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fJointQa;
};

// Faces: 0 なし, 1 上, 2 下, 3 右, 4 左, 5 始点小口, 6 終点小口, 7-10 側面0/90/180/270.
// How a connection passes its load (ConnectKind).
enum : uint8_t { kConnectPoint = 0 /* 一点 */, kConnectRange = 1 /* 範囲 */ };

class TDSanteiConnect : public TKeisanRounded {
public:
    explicit TDSanteiConnect(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // The key IndexOfId looks for. It holds an element address, not a position in a list, and
    // several connections may carry the same one.
    int32_t TargetOfsIndex = 0;
    uint8_t TargetFace = 0, OwnFace = 0;
    uint8_t LoadDirection = 0;  // 0 なし, 1 入力, 2 出力
    // Takes the kConnectPoint and kConnectRange values. It is a plain byte, so nothing here stops
    // another number.
    uint8_t ConnectKind = 0;    // 0 一点, 1 範囲
    double PosMinus = 0, PosPlus = 0;
    int32_t SupportIndex = 0;

    void SetTargetOfsIndex(int32_t V) { TargetOfsIndex = V; }
    void SetTargetFace(uint8_t V) { TargetFace = V; }
    void SetOwnFace(uint8_t V) { OwnFace = V; }
    void SetLoadDirection(uint8_t V) { LoadDirection = V; }
    void SetConnectKind(uint8_t V) { ConnectKind = V; }
    // PosMinus is the key of both Sort methods. Two inputs that round to the same number become a
    // tie there, and changing a position later does not move the record, so the list has to be
    // sorted again.
    void SetConnectPosMinus(double V) { PosMinus = Rnd(-3, V); }
    void SetConnectPosPlus(double V) { PosPlus = Rnd(-3, V); }
    void SetSupportIndex(int32_t V) { SupportIndex = V; }
    // A new connection has address 0 and does not count as virtual; the constant has to be set
    // explicitly.
    bool IsVirtual() const { return TargetOfsIndex == cVirtualConnection; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_DSanteiConnect : public TKeisanList<TDSanteiConnect> {
public:
    // First connection to the member, -1 when none.
    int32_t IndexOfId(int32_t OfsIndex) const;
    // By PosMinus ascending; stable and exact (see StableSortByKey).
    void Sort();
    // By PosMinus ascending, those at one position by Before.
    void Sort(const std::function<bool(const TDSanteiConnect&, const TDSanteiConnect&)>& Before);
};

class TDSanteiSPos : public TKeisanRounded {
public:
    // Load totals of one entry in TDSantei::Supports. They are either set outright or built up
    // with AddLoads, one call per contribution.
    explicit TDSanteiSPos(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    int32_t SectionMinus = 0, SectionPlus = 0, SectionOn = 0;
    double DeadLoadG = 0, FloorLiveLoadP = 0, BeamLiveLoadP = 0, SeismicLiveLoadP = 0, SnowLoadS = 0;
    double LocalWindLoadW = 0;
    // Has no setter and is filled directly through the list.
    TList_Longint ConnectIndexes;

    void SetSectionMinus(int32_t V) { SectionMinus = V; }
    void SetSectionPlus(int32_t V) { SectionPlus = V; }
    void SetSectionOn(int32_t V) { SectionOn = V; }
    void SetDeadLoad(double V) { DeadLoadG = Rnd(-3, V); }
    void SetFloorLiveLoad(double V) { FloorLiveLoadP = Rnd(-3, V); }
    void SetBeamLiveLoad(double V) { BeamLiveLoadP = Rnd(-3, V); }
    void SetSeismicLiveLoad(double V) { SeismicLiveLoadP = Rnd(-3, V); }
    void SetSnowLoad(double V) { SnowLoadS = Rnd(-3, V); }
    void SetLocalWindLoad(double V) { LocalWindLoadW = Rnd(-3, V); }
    // Adds dead, floor live, beam live, seismic live, snow and wind loads;
    // the totals only ever come from the setters, so RndSum holds.
    void AddLoads(const double R[6]) {
        // The order of R is fixed by position: on a new record {1.5, 0, 0.8, 0, 0.2, 0} gives dead
        // 1.5, beam live 0.8 and snow 0.2. The [6] in the parameter is only a pointer to the
        // compiler, so the caller must really pass six values. Each call rounds its totals, so
        // many tiny loads added one by one can end up different from their sum added once.
        DeadLoadG = RndSum(-3, DeadLoadG, R[0]);
        FloorLiveLoadP = RndSum(-3, FloorLiveLoadP, R[1]);
        BeamLiveLoadP = RndSum(-3, BeamLiveLoadP, R[2]);
        SeismicLiveLoadP = RndSum(-3, SeismicLiveLoadP, R[3]);
        SnowLoadS = RndSum(-3, SnowLoadS, R[4]);
        LocalWindLoadW = RndSum(-3, LocalWindLoadW, R[5]);
    }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_DSanteiSPos : public TKeisanList<TDSanteiSPos> {};

// The combined buckling and bending check of one buckling direction.
class TDSanteiZakutuWindData : public TKeisanRounded {
public:
    explicit TDSanteiZakutuWindData(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    // One value for all load cases, unlike the ratios and judgements, which are kept per case.
    double BendStress = 0;

    void SetBendStress(double V) { BendStress = Rnd(-4, V); }
    double GetBucklingStressRatio(int64_t Case) const { return fBucklingRatio.Get(Case); }
    double GetBendingStressRatio(int64_t Case) const { return fBendingRatio.Get(Case); }
    double GetJudgeValue(int64_t Case) const { return fJudgeValue.Get(Case); }
    uint8_t GetJudgeOk(int64_t Case) const { return fJudgeOk.Get(Case); }
    void SetBucklingStressRatio(int64_t Case, double V) { fBucklingRatio.Set(Case, Rnd(-4, V)); }
    void SetBendingStressRatio(int64_t Case, double V) { fBendingRatio.Set(Case, Rnd(-4, V)); }
    // Stored as passed in. It is not formed here from the two ratios, so whoever changes a ratio
    // must set this and the judgement again.
    void SetJudgeValue(int64_t Case, double V) { fJudgeValue.Set(Case, Rnd(-4, V)); }
    void SetJudgeOk(int64_t Case, uint8_t V) { fJudgeOk.Set(Case, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fBucklingRatio, fBendingRatio, fJudgeValue;
    // Covers 0 to 6, the same load cases as the three holders above.
    TKeisanRangeFlags<0, 6> fJudgeOk;
};

// The buckling check of one plan direction. Direction index 0 = ＋方向, 1 = －方向.
class TDSanteiZakutuData : public TKeisanRounded {
public:
    // Builds WindY and WindX with the same Mode, so both exist from the start. Each has its own
    // RoundingMode afterwards and rounds by that.
    explicit TDSanteiZakutuData(int32_t Mode = 0);
    int32_t WallMinus = 0, WallPlus = 0;
    double WallMinusQaPlus = 0, WallPlusQaPlus = 0, WallMinusQaMinus = 0, WallPlusQaMinus = 0;
    // Separate from the pair fStoreyN6 despite the similar names: SetStoreyN6Plus does not touch
    // the pair, and SetStoreyN6 does not touch these. Both are streamed.
    double StoreyN6Plus = 0, StoreyN6Minus = 0;
    uint8_t HasWindPressure = 0;
    double HeightZ = 0, Kz = 0, TribWidth = 0, WindLoadWindward = 0, WindLoadLeeward = 0;
    double WindMomentWindward = 0, WindMomentLeeward = 0;
    // Owned through unique_ptr, which also means that this record cannot be copied by the default
    // copy constructor.
    std::unique_ptr<TDSanteiZakutuWindData> WindY, WindX;

    void SetWallMinus(int32_t V) { WallMinus = V; }
    void SetWallPlus(int32_t V) { WallPlus = V; }
    void SetWallMinusQaPlus(double V) { WallMinusQaPlus = Rnd(-3, V); }
    void SetWallPlusQaPlus(double V) { WallPlusQaPlus = Rnd(-3, V); }
    void SetWallMinusQaMinus(double V) { WallMinusQaMinus = Rnd(-3, V); }
    void SetWallPlusQaMinus(double V) { WallPlusQaMinus = Rnd(-3, V); }
    void SetStoreyN6Plus(double V) { StoreyN6Plus = Rnd(-3, V); }
    void SetStoreyN6Minus(double V) { StoreyN6Minus = Rnd(-3, V); }
    double GetStoreyN6(int64_t Dir) const { return fStoreyN6.Get(Dir); }
    double GetUpperStoreyN6(int64_t Dir) const { return fUpperN6.Get(Dir); }
    double GetN6(int64_t Dir) const { return fN6.Get(Dir); }
    // Dir 0 is the plus direction and 1 the minus direction. The support sides of TDSanteiSection
    // count the other way round, so an index must not be carried over from one to the other.
    void SetStoreyN6(int64_t Dir, double V) { fStoreyN6.Set(Dir, Rnd(-3, V)); }
    void SetUpperStoreyN6(int64_t Dir, double V) { fUpperN6.Set(Dir, Rnd(-3, V)); }
    void SetN6(int64_t Dir, double V) { fN6.Set(Dir, Rnd(-3, V)); }
    double GetAxialForce(int64_t Case) const { return fAxialForce.Get(Case); }
    double GetBucklingStress(int64_t Case) const { return fBucklingStress.Get(Case); }
    void SetAxialForce(int64_t Case, double V) { fAxialForce.Set(Case, Rnd(-3, V)); }
    void SetBucklingStress(int64_t Case, double V) { fBucklingStress.Set(Case, Rnd(-4, V)); }
    void SetHasWindPressure(uint8_t V) { HasWindPressure = V; }
    // The places differ by quantity: height -4, Kz -6, width and moments -1, loads -3. A value
    // copied to another field through its setter may therefore lose digits.
    void SetHeightZ(double V) { HeightZ = Rnd(-4, V); }
    void SetKz(double V) { Kz = Rnd(-6, V); }
    void SetTribWidth(double V) { TribWidth = Rnd(-1, V); }
    void SetWindLoadWindward(double V) { WindLoadWindward = Rnd(-3, V); }
    void SetWindLoadLeeward(double V) { WindLoadLeeward = Rnd(-3, V); }
    void SetWindMomentWindward(double V) { WindMomentWindward = Rnd(-1, V); }
    void SetWindMomentLeeward(double V) { WindMomentLeeward = Rnd(-1, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanSensePair fStoreyN6, fUpperN6, fN6;
    TKeisanLoadCases fAxialForce, fBucklingStress;
};

class TDSanteiZakutu : public TKeisanRounded {
public:
    // A buckling check for one length within a span. What holds for both plan directions, such as
    // the vertical loads, is stored here once; wall, storey and wind figures are in DataY and
    // DataX, which the constructor builds with the same Mode.
    explicit TDSanteiZakutu(int32_t Mode = 0);
    double BucklingLength = 0, SlenderRatio = 0;
    // Starts at 0, so a ratio not yet judged looks the same as one judged 0. Together with
    // SlenderRatio it is streamed last, under its own format number.
    uint8_t SlenderRatioOk = 0;
    double LambdaX = 0, LambdaY = 0, BaseFkx = 0, BaseFky = 0;
    double DeadLoadG = 0, FloorLiveLoadP = 0, BeamLiveLoadP = 0, SeismicLiveLoadP = 0, SnowLoadS = 0;
    std::unique_ptr<TDSanteiZakutuData> DataY, DataX;

    void SetBucklingLength(double V) { BucklingLength = Rnd(-3, V); }
    void SetSlenderRatio(double V) { SlenderRatio = Rnd(-4, V); }
    void SetSlenderRatioOk(uint8_t V) { SlenderRatioOk = V; }
    void SetLambdaX(double V) { LambdaX = Rnd(-4, V); }
    void SetLambdaY(double V) { LambdaY = Rnd(-4, V); }
    void SetBaseFkx(double V) { BaseFkx = Rnd(-4, V); }
    void SetBaseFky(double V) { BaseFky = Rnd(-4, V); }
    double GetAllowableBucklingFkx(int64_t Case) const { return fAllowFkx.Get(Case); }
    double GetAllowableBucklingFky(int64_t Case) const { return fAllowFky.Get(Case); }
    // The base values BaseFkx and BaseFky are single numbers, the allowable ones are kept per load
    // case. Setting a base value does not update them.
    void SetAllowableBucklingFkx(int64_t Case, double V) { fAllowFkx.Set(Case, Rnd(-4, V)); }
    void SetAllowableBucklingFky(int64_t Case, double V) { fAllowFky.Set(Case, Rnd(-4, V)); }
    void SetDeadLoad(double V) { DeadLoadG = Rnd(-3, V); }
    void SetFloorLiveLoad(double V) { FloorLiveLoadP = Rnd(-3, V); }
    void SetBeamLiveLoad(double V) { BeamLiveLoadP = Rnd(-3, V); }
    void SetSeismicLiveLoad(double V) { SeismicLiveLoadP = Rnd(-3, V); }
    void SetSnowLoad(double V) { SnowLoadS = Rnd(-3, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fAllowFkx, fAllowFky;
};

class TList_DSanteiZakutu : public TKeisanList<TDSanteiZakutu> {};

// Support forms: 0 不明, 1 単純ばり, 2 片持ち, 3 面支持, 4 縦材.
// Support side index: 0 － side, 1 ＋ side.
class TDSanteiSection : public TKeisanRounded {
public:
    // Creates the 21 stress records along with the span, so callers fill them through the getters
    // and never supply their own.
    explicit TDSanteiSection(int32_t Mode = 0);
    int32_t SupportMinus = 0, SupportPlus = 0;
    // The ends of the span and the positions of its supports are independent values; setting one
    // does not move the other.
    double PosMinus = 0, PosPlus = 0, SupportPosMinus = 0, SupportPosPlus = 0;
    uint8_t SupportForm = 0;
    // Not derived from PosPlus minus PosMinus: the caller sets it. HasCheckedSpan goes by this
    // length, so a span left at 0 counts as unchecked whatever its positions say.
    double SectionLength = 0;
    double SpanDepthMinus = 0;
    uint8_t SpanDepthMinusOk = 0;
    double SpanDepthBetween = 0;
    uint8_t SpanDepthBetweenOk = 0;
    double SpanDepthPlus = 0;
    uint8_t SpanDepthPlusOk = 0;
    double Volume = 0, SelfWeightG = 0;
    double LossRatioShear = 0, LossRatioBending = 0, LossRatioDeflection = 0, SystemFactorFsys = 0;
    TList_DSanteiLoadInfo Loads;
    double TribArea = 0, TribAreaProjecting = 0, TribAreaEaves = 0, TribAreaMonoTop = 0;
    double RequiredDepth = 0;
    // One entry per buckling check of this span, streamed after the stress records.
    TList_DSanteiZakutu Bucklings;

    void SetSupportMinus(int32_t V) { SupportMinus = V; }
    void SetSupportPlus(int32_t V) { SupportPlus = V; }
    void SetPosMinus(double V) { PosMinus = Rnd(-3, V); }
    void SetPosPlus(double V) { PosPlus = Rnd(-3, V); }
    void SetSupportPosMinus(double V) { SupportPosMinus = Rnd(-3, V); }
    void SetSupportPosPlus(double V) { SupportPosPlus = Rnd(-3, V); }
    void SetSupportForm(uint8_t V) { SupportForm = V; }
    void SetSectionLength(double V) { SectionLength = Rnd(-3, V); }
    void SetSpanDepthRatioMinus(double V) { SpanDepthMinus = Rnd(-4, V); }
    void SetSpanDepthRatioBetween(double V) { SpanDepthBetween = Rnd(-4, V); }
    void SetSpanDepthRatioPlus(double V) { SpanDepthPlus = Rnd(-4, V); }
    void SetSpanDepthMinusOk(uint8_t V) { SpanDepthMinusOk = V; }
    void SetSpanDepthBetweenOk(uint8_t V) { SpanDepthBetweenOk = V; }
    void SetSpanDepthPlusOk(uint8_t V) { SpanDepthPlusOk = V; }
    void SetVolume(double V) { Volume = Rnd(-1, V); }
    void SetSelfWeightG(double V) { SelfWeightG = Rnd(-3, V); }
    double GetDeflectionLimit(int64_t Case) const { return fDeflectionLimit.Get(Case); }
    double GetCreepFactor(int64_t Case) const { return fCreepFactor.Get(Case); }
    void SetDeflectionLimit(int64_t Case, double V) { fDeflectionLimit.Set(Case, Rnd(-4, V)); }
    // The only figure per load case in this record that is stored without rounding; the deflection
    // limit beside it is rounded at -4.
    void SetCreepFactor(int64_t Case, double V) { fCreepFactor.Set(Case, V); }
    void SetLossRatioShear(double V) { LossRatioShear = Rnd(-3, V); }
    void SetLossRatioBending(double V) { LossRatioBending = Rnd(-3, V); }
    void SetLossRatioDeflection(double V) { LossRatioDeflection = Rnd(-3, V); }
    void SetSystemFactorFsys(double V) { SystemFactorFsys = Rnd(-3, V); }
    void SetTributaryArea(double V) { TribArea = Rnd(-7, V); }
    void SetTributaryAreaProjection(double V) { TribAreaProjecting = Rnd(-7, V); }
    void SetTributaryAreaEaves(double V) { TribAreaEaves = Rnd(-7, V); }
    void SetTributaryAreaMonoPitchTop(double V) { TribAreaMonoTop = Rnd(-7, V); }
    // Adds to the four areas above, which only ever come from their setters.
    void AddTributaryAreas(double Trib, double Projecting, double Eaves, double MonoTop) {
        // Areas are summed at place -7, finer than the -3 of the loads, so that small pieces
        // survive until the loads are worked out. RndSum takes the old total as already rounded at
        // that place, so a field written directly with other digits breaks its condition.
        TribArea = RndSum(-7, TribArea, Trib);
        TribAreaProjecting = RndSum(-7, TribAreaProjecting, Projecting);
        TribAreaEaves = RndSum(-7, TribAreaEaves, Eaves);
        TribAreaMonoTop = RndSum(-7, TribAreaMonoTop, MonoTop);
    }
    double GetDeadLoadAtSupport(int64_t Side) const { return fSupportG.Get(Side); }
    double GetFloorLiveLoadAtSupport(int64_t Side) const { return fSupportFloorP.Get(Side); }
    // The live load meant here is the beam one: it reads the same pair that AddLoadsAtSupport
    // feeds from R[2]. The floor live load has its own getter above.
    double GetLiveLoadAtSupport(int64_t Side) const { return fSupportBeamP.Get(Side); }
    double GetSeismicLiveLoadAtSupport(int64_t Side) const { return fSupportSeismicP.Get(Side); }
    double GetSnowLoadAtSupport(int64_t Side) const { return fSupportSnow.Get(Side); }
    double GetWindLoadAtSupport(int64_t Side) const { return fSupportWind.Get(Side); }
    void SetDeadLoadAtSupport(int64_t Side, double V) { fSupportG.Set(Side, Rnd(-3, V)); }
    void SetFloorLiveLoadAtSupport(int64_t Side, double V) { fSupportFloorP.Set(Side, Rnd(-3, V)); }
    void SetLiveLoadAtSupport(int64_t Side, double V) { fSupportBeamP.Set(Side, Rnd(-3, V)); }
    void SetSeismicLiveLoadAtSupport(int64_t Side, double V) { fSupportSeismicP.Set(Side, Rnd(-3, V)); }
    void SetSnowLoadAtSupport(int64_t Side, double V) { fSupportSnow.Set(Side, Rnd(-3, V)); }
    void SetWindLoadAtSupport(int64_t Side, double V) { fSupportWind.Set(Side, Rnd(-3, V)); }
    // Adds the loads at a support in the order of TDSanteiSPos::AddLoads.
    void AddLoadsAtSupport(int64_t Side, const double R[6]) {
        // The table puts the six pairs in the order of R, so one loop serves them all; swapping
        // two entries would book a load under the wrong kind. With Side 0 and R = {1.2, 0, 0.5, 0,
        // 0, 0} the dead load on the minus side grows by 1.2 and the beam live load by 0.5, while
        // the plus side stays as it was.
        TKeisanSensePair* const totals[6] = {&fSupportG,       &fSupportFloorP, &fSupportBeamP,
                                             &fSupportSeismicP, &fSupportSnow,   &fSupportWind};
        for (int i = 0; i < 6; ++i) totals[i]->Set(Side, RndSum(-3, totals[i]->Get(Side), R[i]));
    }
    // The owned stress records of a load case; ERangeError outside 0..6.
    TDSanteiStress* GetStressInfoQ(int64_t Case) const { return fStressQ[CaseSlot(Case)].get(); }
    // The pointer stays the property of the span, so callers must not delete it or keep it longer
    // than the span lives. The method is const but the record behind it can still be changed,
    // because const does not reach through the unique_ptr.
    TDSanteiStress* GetStressInfoM(int64_t Case) const { return fStressM[CaseSlot(Case)].get(); }
    TDSanteiStress* GetDeflectionInfo(int64_t Case) const { return fDeflection[CaseSlot(Case)].get(); }
    void SetRequiredDepth(double V) { RequiredDepth = RoundRequiredDepth(V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    static size_t CaseSlot(int64_t Case) {
        // Checked while still signed: cast first, a case of -1 would turn into a huge index. 0 and
        // 6 are the outermost values let through, matching the seven entries of each array.
        CheckIndexRange(Case, 0, 6);
        return static_cast<size_t>(Case);
    }
    TKeisanLoadCases fDeflectionLimit, fCreepFactor;
    // No setter or getter uses these two, but Transfer streams both between the creep factors and
    // the loss ratios. Removing them would shift what follows in the stream.
    double fReservedDouble = 0;
    uint8_t fReservedByte = 0;
    // Index 0 is the minus side here, while the same pair type in TDSanteiZakutuData has the plus
    // direction at 0.
    TKeisanSensePair fSupportG, fSupportFloorP, fSupportBeamP, fSupportSeismicP, fSupportSnow, fSupportWind;
    std::array<std::unique_ptr<TDSanteiStress>, 7> fStressQ, fStressM, fDeflection;
};

class TList_DSanteiSection : public TKeisanList<TDSanteiSection> {
public:
    // True when some span has a length clearly above zero and a support form
    // other than 不明 and 面支持.
    bool HasCheckedSpan() const;
};

class TDSanteiWindSection : public TKeisanRounded {
public:
    // One span of the wind check. Moment, stress and ratio are each set by the caller; none
    // follows from another here, so a new moment leaves the old stress and judgement in place.
    explicit TDSanteiWindSection(int32_t Mode = 0) : TKeisanRounded(Mode) {}
    double PosMinus = 0, PosPlus = 0, LossRatio = 0, SpanL = 0, MeanStoreyHeight = 0;
    double WindForceCoefCf = 0, MomentM = 0, BendStress = 0, StressRatio = 0;
    uint8_t JudgeOk = 0;

    // Despite the order of words this writes PosMinus, as SetPosMinus does in TDSanteiSection.
    void SetMinusPos(double V) { PosMinus = Rnd(-3, V); }
    void SetPlusPos(double V) { PosPlus = Rnd(-3, V); }
    void SetLossRatio(double V) { LossRatio = Rnd(-3, V); }
    // Set apart from the two positions and at the finer place -6, so it may differ slightly from
    // PosPlus minus PosMinus.
    void SetSpanL(double V) { SpanL = Rnd(-6, V); }
    void SetMeanStoreyHeight(double V) { MeanStoreyHeight = Rnd(-6, V); }
    void SetWindForceCoefCf(double V) { WindForceCoefCf = Rnd(-6, V); }
    void SetMomentM(double V) { MomentM = Rnd(-3, V); }
    void SetBendStress(double V) { BendStress = Rnd(-4, V); }
    void SetStressRatio(double V) { StressRatio = Rnd(-4, V); }
    void SetJudgeOk(uint8_t V) { JudgeOk = V; }
    NUPERAKU_KEISAN_STREAMED;
};

class TList_DSanteiWindSection : public TKeisanList<TDSanteiWindSection> {};

// Member part type for stresses: 0 なし, 1 床用, 2 梁用.
class TDSantei : public TKeisanRounded {
public:
    // Builds both ends with the member's Mode; the lists start empty and are filled by the caller.
    explicit TDSantei(int32_t Mode = 0);
    // The address that TList_DSantei::IndexOfId searches for. Nothing here keeps it unique, and
    // with duplicates only the first member is found.
    int32_t OfsIndex = 0;
    double Width = 0, Height = 0, Length = 0, SlopeAngle = 0, Area = 0, SpecificGravity = 0;
    // BaseFbWidth is the one streamed apart from the others, under a later format number.
    double YoungE = 0, BaseFc = 0, BaseFt = 0, BaseFb = 0, BaseFbWidth = 0, BaseFs = 0, BaseFcv = 0;
    std::string Material, Grade;
    double ShapeFactorAlpha = 0, Zx = 0, Zy = 0, Ix = 0, Iy = 0, RadiusIx = 0, RadiusIy = 0;
    double SizeFactorKzx = 0, SizeFactorKzy = 0, BaseFbx = 0, BaseFby = 0;
    uint8_t StressPartType = 0;
    uint8_t SpanDepthOk = 0;
    double RequiredDepth = 0;
    // Because of these pointers a member cannot be copied by the default copy constructor, so it
    // is passed on by pointer or reference.
    std::unique_ptr<TDSanteiEdge> EdgeMinus, EdgePlus;
    TList_DSanteiConnect Connects;
    TList_DSanteiSPos Supports;
    TList_DSanteiSection Sections;
    TList_DSanteiInto Bearings;
    TList_DSanteiWindSection WindSections;

    void SetOfsIndex(int32_t V) { OfsIndex = V; }
    // Dimensions of the section, slope, gravity and base strengths are inputs and stay exactly as
    // given. Length and the section properties are rounded, so recomputing an area from Width and
    // Height can differ from the stored Area.
    void SetWidth(double V) { Width = V; }
    void SetHeight(double V) { Height = V; }
    void SetLength(double V) { Length = Rnd(-3, V); }
    void SetSlopeAngle(double V) { SlopeAngle = V; }
    void SetArea(double V) { Area = Rnd(-1, V); }
    void SetSpecificGravity(double V) { SpecificGravity = V; }
    void SetYoungE(double V) { YoungE = V; }
    void SetBaseFc(double V) { BaseFc = V; }
    void SetBaseFt(double V) { BaseFt = V; }
    void SetBaseFb(double V) { BaseFb = V; }
    void SetBaseFbWidth(double V) { BaseFbWidth = V; }
    void SetBaseFs(double V) { BaseFs = V; }
    void SetBaseFcv(double V) { BaseFcv = V; }
    void SetMaterial(const std::string& V) { Material = V; }
    void SetGrade(const std::string& V) { Grade = V; }
    void SetShapeFactorAlpha(double V) { ShapeFactorAlpha = Rnd(-6, V); }
    void SetZx(double V) { Zx = Rnd(-1, V); }
    void SetZy(double V) { Zy = Rnd(-1, V); }
    void SetIx(double V) { Ix = Rnd(-1, V); }
    void SetIy(double V) { Iy = Rnd(-1, V); }
    void SetRadiusIx(double V) { RadiusIx = Rnd(-3, V); }
    void SetRadiusIy(double V) { RadiusIy = Rnd(-3, V); }
    // The size factors and the BaseFbx and BaseFby values below are rounded at -4, while BaseFb
    // itself is not rounded.
    void SetSizeFactorKzx(double V) { SizeFactorKzx = Rnd(-4, V); }
    void SetSizeFactorKzy(double V) { SizeFactorKzy = Rnd(-4, V); }
    void SetBaseFbx(double V) { BaseFbx = Rnd(-4, V); }
    void SetBaseFby(double V) { BaseFby = Rnd(-4, V); }
    double GetAllowableCompressionFc(int64_t Case) const { return fAllowFc.Get(Case); }
    double GetAllowableTensionFt(int64_t Case) const { return fAllowFt.Get(Case); }
    double GetAllowableBendingFbx(int64_t Case) const { return fAllowFbx.Get(Case); }
    double GetAllowableBendingFby(int64_t Case) const { return fAllowFby.Get(Case); }
    double GetAllowableShearFs(int64_t Case) const { return fAllowFs.Get(Case); }
    double GetBearingIncreaseFactor(int64_t Case) const { return fBearingIncrease.Get(Case); }
    double GetAllowableBearingFm(int64_t Case) const { return fAllowFm.Get(Case); }
    // Allowable stresses are rounded at -4 per load case. They do not follow a later change of the
    // base strengths and have to be set again.
    void SetAllowableCompressionFc(int64_t Case, double V) { fAllowFc.Set(Case, Rnd(-4, V)); }
    void SetAllowableTensionFt(int64_t Case, double V) { fAllowFt.Set(Case, Rnd(-4, V)); }
    void SetAllowableBendingFbx(int64_t Case, double V) { fAllowFbx.Set(Case, Rnd(-4, V)); }
    void SetAllowableBendingFby(int64_t Case, double V) { fAllowFby.Set(Case, Rnd(-4, V)); }
    void SetAllowableShearFs(int64_t Case, double V) { fAllowFs.Set(Case, Rnd(-4, V)); }
    // A factor and not a result, so it is stored unrounded like the creep factor of a span.
    void SetBearingIncreaseFactor(int64_t Case, double V) { fBearingIncrease.Set(Case, V); }
    void SetAllowableBearingFm(int64_t Case, double V) { fAllowFm.Set(Case, Rnd(-4, V)); }
    void SetStressPartType(uint8_t V) { StressPartType = V; }
    void SetSpanDepthOk(uint8_t V) { SpanDepthOk = V; }
    void SetRequiredDepth(double V) { RequiredDepth = Rnd(-2, V); }
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanLoadCases fAllowFc, fAllowFt, fAllowFbx, fAllowFby, fAllowFs, fBearingIncrease, fAllowFm;
};

// The SaveToStream declared here hides the base overloads of that name. Its body therefore names
// TKeisanList explicitly; an unqualified call with only the stream would call itself without end.
class TList_DSantei : public TKeisanList<TDSantei> {
public:
    // First member with the address, -1 when none.
    int32_t IndexOfId(int32_t OfsIndex) const;
    // The result list form, with a progress step per member ("n/count").
    void SaveToStream(TStream& Stream) const;
};
