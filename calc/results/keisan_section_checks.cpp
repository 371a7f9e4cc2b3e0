#include "calc/results/keisan_section_checks.h"

#include <initializer_list>

#include "calc/results/keisan_progress.h"
#include "geometry/text_stream_helpers.h"
#include "geometry/tolerance.h"
#include "platform/sysutils.h"

namespace {

void ReadAll(TStream& Stream, std::initializer_list<double*> Fields) {
    for (double* f : Fields) *f = Stream.ReadDouble();
}

void WriteAll(TStream& Stream, std::initializer_list<double> Fields) {
    for (double f : Fields) Stream.WriteDouble(f);
}

}  // namespace

double RoundRequiredDepth(double Value) { return static_cast<double>(RoundByMode(-2, 1, Value)); }

// ---- TDSanteiStress

void TDSanteiStress::AssignPositions(const TList_Double* List) {
    Positions.Clear();
    if (!List) return;
    for (int32_t i = 0; i < List->Count(); ++i) AddPosition(List->GetItem(i));
}

void TDSanteiStress::AddValueAt(int32_t Index, double V) {
    // GetItem checks the index: a wrong one must not write past the list.
    Values.SetItem(Index, RoundedSum(Values.GetItem(Index), V));
}

void TDSanteiStress::Clear() {
    Positions.Clear();
    Values.Clear();
    MaxPos = MaxValue = ReactionRa = ReactionRb = Stress = StressRatio = RequiredDepth = 0;
    JudgeOk = 255;
}

void TDSanteiStress::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    Positions.LoadFromStream(Stream);
    Values.LoadFromStream(Stream);
    ReadAll(Stream, {&MaxPos, &MaxValue, &ReactionRa, &ReactionRb, &Stress, &StressRatio});
    JudgeOk = Stream.ReadUInt8();
    RequiredDepth = Stream.ReadDouble();
}

void TDSanteiStress::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Positions.SaveToStream(Stream);
    Values.SaveToStream(Stream);
    WriteAll(Stream, {MaxPos, MaxValue, ReactionRa, ReactionRb, Stress, StressRatio});
    Stream.WriteUInt8(JudgeOk);
    Stream.WriteDouble(RequiredDepth);
}

// ---- TDSanteiEdge

void TDSanteiEdge::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    JointShape = Stream.ReadUInt8();
    ReadAll(Stream, {&JointAlpha, &JointWidth, &JointHeight, &JointAreaAo, &JointAreaAe});
    fJointQa.LoadFromStream(Stream);
}

void TDSanteiEdge::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteUInt8(JointShape);
    WriteAll(Stream, {JointAlpha, JointWidth, JointHeight, JointAreaAo, JointAreaAe});
    fJointQa.SaveToStream(Stream);
}

// ---- TDSanteiConnect

void TDSanteiConnect::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    TargetOfsIndex = Stream.ReadInt32();
    TargetFace = Stream.ReadUInt8();
    OwnFace = Stream.ReadUInt8();
    LoadDirection = Stream.ReadUInt8();
    ConnectKind = Stream.ReadUInt8();
    ReadAll(Stream, {&PosMinus, &PosPlus});
    SupportIndex = Stream.ReadInt32();
}

void TDSanteiConnect::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(TargetOfsIndex);
    for (uint8_t b : {TargetFace, OwnFace, LoadDirection, ConnectKind}) Stream.WriteUInt8(b);
    WriteAll(Stream, {PosMinus, PosPlus});
    Stream.WriteInt32(SupportIndex);
}

int32_t TList_DSanteiConnect::IndexOfId(int32_t OfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->TargetOfsIndex == OfsIndex) return i;
    return -1;
}

void TList_DSanteiConnect::Sort() {
    StableSortByKey(fItems, [](const TDSanteiConnect& C) { return C.PosMinus; });
}

// ---- TDSanteiSPos

void TDSanteiSPos::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SectionMinus = Stream.ReadInt32();
    SectionPlus = Stream.ReadInt32();
    SectionOn = Stream.ReadInt32();
    ReadAll(Stream, {&DeadLoadG, &FloorLiveLoadP, &BeamLiveLoadP, &SeismicLiveLoadP, &SnowLoadS, &LocalWindLoadW});
    ConnectIndexes.LoadFromStream(Stream);
}

void TDSanteiSPos::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(SectionMinus);
    Stream.WriteInt32(SectionPlus);
    Stream.WriteInt32(SectionOn);
    WriteAll(Stream, {DeadLoadG, FloorLiveLoadP, BeamLiveLoadP, SeismicLiveLoadP, SnowLoadS, LocalWindLoadW});
    ConnectIndexes.SaveToStream(Stream);
}

// ---- buckling

void TDSanteiZakutuWindData::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    BendStress = Stream.ReadDouble();
    fBucklingRatio.LoadFromStream(Stream);
    fBendingRatio.LoadFromStream(Stream);
    fJudgeValue.LoadFromStream(Stream);
    fJudgeOk.LoadFromStream(Stream);
}

void TDSanteiZakutuWindData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteDouble(BendStress);
    fBucklingRatio.SaveToStream(Stream);
    fBendingRatio.SaveToStream(Stream);
    fJudgeValue.SaveToStream(Stream);
    fJudgeOk.SaveToStream(Stream);
}

TDSanteiZakutuData::TDSanteiZakutuData(int32_t Mode)
    : TKeisanRounded(Mode),
      WindY(std::make_unique<TDSanteiZakutuWindData>(Mode)),
      WindX(std::make_unique<TDSanteiZakutuWindData>(Mode)) {}

void TDSanteiZakutuData::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    WallMinus = Stream.ReadInt32();
    WallPlus = Stream.ReadInt32();
    ReadAll(Stream, {&WallMinusQaPlus, &WallPlusQaPlus, &WallMinusQaMinus, &WallPlusQaMinus, &StoreyN6Plus,
                     &StoreyN6Minus});
    fStoreyN6.LoadFromStream(Stream);
    fUpperN6.LoadFromStream(Stream);
    fN6.LoadFromStream(Stream);
    fAxialForce.LoadFromStream(Stream);
    fBucklingStress.LoadFromStream(Stream);
    HasWindPressure = Stream.ReadUInt8();
    ReadAll(Stream, {&HeightZ, &Kz, &TribWidth, &WindLoadWindward, &WindLoadLeeward, &WindMomentWindward,
                     &WindMomentLeeward});
    WindY->LoadFromStream(Version, Stream);
    WindX->LoadFromStream(Version, Stream);
}

void TDSanteiZakutuData::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(WallMinus);
    Stream.WriteInt32(WallPlus);
    WriteAll(Stream, {WallMinusQaPlus, WallPlusQaPlus, WallMinusQaMinus, WallPlusQaMinus, StoreyN6Plus, StoreyN6Minus});
    fStoreyN6.SaveToStream(Stream);
    fUpperN6.SaveToStream(Stream);
    fN6.SaveToStream(Stream);
    fAxialForce.SaveToStream(Stream);
    fBucklingStress.SaveToStream(Stream);
    Stream.WriteUInt8(HasWindPressure);
    WriteAll(Stream, {HeightZ, Kz, TribWidth, WindLoadWindward, WindLoadLeeward, WindMomentWindward, WindMomentLeeward});
    WindY->SaveToStream(Stream);
    WindX->SaveToStream(Stream);
}

TDSanteiZakutu::TDSanteiZakutu(int32_t Mode)
    : TKeisanRounded(Mode),
      DataY(std::make_unique<TDSanteiZakutuData>(Mode)),
      DataX(std::make_unique<TDSanteiZakutuData>(Mode)) {}

void TDSanteiZakutu::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ReadAll(Stream, {&BucklingLength, &LambdaX, &LambdaY, &BaseFkx, &BaseFky});
    fAllowFkx.LoadFromStream(Stream);
    fAllowFky.LoadFromStream(Stream);
    ReadAll(Stream, {&DeadLoadG, &FloorLiveLoadP, &BeamLiveLoadP, &SeismicLiveLoadP, &SnowLoadS});
    DataY->LoadFromStream(Version, Stream);
    DataX->LoadFromStream(Version, Stream);
    if (Version >= 10003) {
        SlenderRatio = Stream.ReadDouble();
        SlenderRatioOk = Stream.ReadUInt8();
    } else {
        SlenderRatio = 0;
        SlenderRatioOk = 0;
    }
}

void TDSanteiZakutu::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteAll(Stream, {BucklingLength, LambdaX, LambdaY, BaseFkx, BaseFky});
    fAllowFkx.SaveToStream(Stream);
    fAllowFky.SaveToStream(Stream);
    WriteAll(Stream, {DeadLoadG, FloorLiveLoadP, BeamLiveLoadP, SeismicLiveLoadP, SnowLoadS});
    DataY->SaveToStream(Stream);
    DataX->SaveToStream(Stream);
    Stream.WriteDouble(SlenderRatio);
    Stream.WriteUInt8(SlenderRatioOk);
}

// ---- spans

TDSanteiSection::TDSanteiSection(int32_t Mode) : TKeisanRounded(Mode) {
    for (size_t c = 0; c < 7; ++c) {
        fStressQ[c] = std::make_unique<TDSanteiStress>(Mode);
        fStressM[c] = std::make_unique<TDSanteiStress>(Mode);
        fDeflection[c] = std::make_unique<TDSanteiStress>(Mode);
    }
}

void TDSanteiSection::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    SupportMinus = Stream.ReadInt32();
    SupportPlus = Stream.ReadInt32();
    ReadAll(Stream, {&PosMinus, &PosPlus, &SupportPosMinus, &SupportPosPlus});
    SupportForm = Stream.ReadUInt8();
    SectionLength = Stream.ReadDouble();
    SpanDepthMinus = Stream.ReadDouble();
    SpanDepthMinusOk = Stream.ReadUInt8();
    SpanDepthBetween = Stream.ReadDouble();
    SpanDepthBetweenOk = Stream.ReadUInt8();
    SpanDepthPlus = Stream.ReadDouble();
    SpanDepthPlusOk = Stream.ReadUInt8();
    ReadAll(Stream, {&Volume, &SelfWeightG});
    fDeflectionLimit.LoadFromStream(Stream);
    fCreepFactor.LoadFromStream(Stream);
    fReservedDouble = Stream.ReadDouble();
    fReservedByte = Stream.ReadUInt8();
    ReadAll(Stream, {&LossRatioShear, &LossRatioBending, &LossRatioDeflection, &SystemFactorFsys});
    Loads.LoadFromStream(Version, Stream);
    ReadAll(Stream, {&TribArea, &TribAreaProjecting, &TribAreaEaves, &TribAreaMonoTop});
    for (TKeisanSensePair* p : {&fSupportG, &fSupportFloorP, &fSupportBeamP, &fSupportSeismicP, &fSupportSnow,
                                &fSupportWind})
        p->LoadFromStream(Stream);
    for (size_t c = 0; c < 7; ++c) {
        fStressQ[c]->LoadFromStream(Version, Stream);
        fStressM[c]->LoadFromStream(Version, Stream);
        fDeflection[c]->LoadFromStream(Version, Stream);
    }
    RequiredDepth = Stream.ReadDouble();
    Bucklings.LoadFromStream(Version, Stream);
}

void TDSanteiSection::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(SupportMinus);
    Stream.WriteInt32(SupportPlus);
    WriteAll(Stream, {PosMinus, PosPlus, SupportPosMinus, SupportPosPlus});
    Stream.WriteUInt8(SupportForm);
    Stream.WriteDouble(SectionLength);
    Stream.WriteDouble(SpanDepthMinus);
    Stream.WriteUInt8(SpanDepthMinusOk);
    Stream.WriteDouble(SpanDepthBetween);
    Stream.WriteUInt8(SpanDepthBetweenOk);
    Stream.WriteDouble(SpanDepthPlus);
    Stream.WriteUInt8(SpanDepthPlusOk);
    WriteAll(Stream, {Volume, SelfWeightG});
    fDeflectionLimit.SaveToStream(Stream);
    fCreepFactor.SaveToStream(Stream);
    Stream.WriteDouble(fReservedDouble);
    Stream.WriteUInt8(fReservedByte);
    WriteAll(Stream, {LossRatioShear, LossRatioBending, LossRatioDeflection, SystemFactorFsys});
    Loads.SaveToStream(Stream);
    WriteAll(Stream, {TribArea, TribAreaProjecting, TribAreaEaves, TribAreaMonoTop});
    for (const TKeisanSensePair* p : {&fSupportG, &fSupportFloorP, &fSupportBeamP, &fSupportSeismicP, &fSupportSnow,
                                      &fSupportWind})
        p->SaveToStream(Stream);
    for (size_t c = 0; c < 7; ++c) {
        fStressQ[c]->SaveToStream(Stream);
        fStressM[c]->SaveToStream(Stream);
        fDeflection[c]->SaveToStream(Stream);
    }
    Stream.WriteDouble(RequiredDepth);
    Bucklings.SaveToStream(Stream);
}

bool TList_DSanteiSection::HasCheckedSpan() const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TDSanteiSection& s = *GetItem(i);
        const bool longEnough = s.SectionLength > 0 && !IsZeroEps(s.SectionLength);
        if (longEnough && s.SupportForm != 0 && s.SupportForm != 3) return true;
    }
    return false;
}

void TDSanteiWindSection::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    ReadAll(Stream, {&PosMinus, &PosPlus, &LossRatio, &SpanL, &MeanStoreyHeight, &WindForceCoefCf, &MomentM,
                     &BendStress, &StressRatio});
    JudgeOk = Stream.ReadUInt8();
}

void TDSanteiWindSection::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteAll(Stream,
             {PosMinus, PosPlus, LossRatio, SpanL, MeanStoreyHeight, WindForceCoefCf, MomentM, BendStress, StressRatio});
    Stream.WriteUInt8(JudgeOk);
}

// ---- the checked member

TDSantei::TDSantei(int32_t Mode)
    : TKeisanRounded(Mode),
      EdgeMinus(std::make_unique<TDSanteiEdge>(Mode)),
      EdgePlus(std::make_unique<TDSanteiEdge>(Mode)) {}

void TDSantei::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    OfsIndex = Stream.ReadInt32();
    ReadAll(Stream, {&Width, &Height, &Length, &SlopeAngle, &Area, &SpecificGravity, &YoungE, &BaseFc, &BaseFt, &BaseFb,
                     &BaseFs, &BaseFcv});
    Material = ReadStreamString(Stream);
    Grade = ReadStreamString(Stream);
    ReadAll(Stream, {&ShapeFactorAlpha, &Zx, &Zy, &Ix, &Iy, &RadiusIx, &RadiusIy, &SizeFactorKzx, &SizeFactorKzy,
                     &BaseFbx, &BaseFby});
    for (TKeisanLoadCases* a : {&fAllowFc, &fAllowFt, &fAllowFbx, &fAllowFby, &fAllowFs, &fBearingIncrease, &fAllowFm})
        a->LoadFromStream(Stream);
    StressPartType = Stream.ReadUInt8();
    SpanDepthOk = Stream.ReadUInt8();
    RequiredDepth = Stream.ReadDouble();
    EdgeMinus->LoadFromStream(Version, Stream);
    EdgePlus->LoadFromStream(Version, Stream);
    Connects.LoadFromStream(Version, Stream);
    Supports.LoadFromStream(Version, Stream);
    Sections.LoadFromStream(Version, Stream);
    Bearings.LoadFromStream(Version, Stream);
    WindSections.LoadFromStream(Version, Stream);
    BaseFbWidth = Version >= 10008 ? Stream.ReadDouble() : 0;
}

void TDSantei::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(OfsIndex);
    WriteAll(Stream,
             {Width, Height, Length, SlopeAngle, Area, SpecificGravity, YoungE, BaseFc, BaseFt, BaseFb, BaseFs, BaseFcv});
    WriteStreamString(Stream, Material);
    WriteStreamString(Stream, Grade);
    WriteAll(Stream, {ShapeFactorAlpha, Zx, Zy, Ix, Iy, RadiusIx, RadiusIy, SizeFactorKzx, SizeFactorKzy, BaseFbx, BaseFby});
    for (const TKeisanLoadCases* a :
         {&fAllowFc, &fAllowFt, &fAllowFbx, &fAllowFby, &fAllowFs, &fBearingIncrease, &fAllowFm})
        a->SaveToStream(Stream);
    Stream.WriteUInt8(StressPartType);
    Stream.WriteUInt8(SpanDepthOk);
    Stream.WriteDouble(RequiredDepth);
    EdgeMinus->SaveToStream(Stream);
    EdgePlus->SaveToStream(Stream);
    Connects.SaveToStream(Stream);
    Supports.SaveToStream(Stream);
    Sections.SaveToStream(Stream);
    Bearings.SaveToStream(Stream);
    WindSections.SaveToStream(Stream);
    Stream.WriteDouble(BaseFbWidth);
}

int32_t TList_DSantei::IndexOfId(int32_t OfsIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->OfsIndex == OfsIndex) return i;
    return -1;
}

void TList_DSantei::SaveToStream(TStream& Stream) const {
    if (Count() == 0) {
        TKeisanList::SaveToStream(Stream);
        return;
    }
    std::unique_ptr<TKeisanProgressWin> progress = CreateKeisanProgressWin();
    progress->MoveBelowOwnHeight();
    progress->SetBar(0, Count(), true);
    progress->ShowNow();
    const int32_t n = Count();
    TKeisanList::SaveToStream(Stream, [&](int32_t I) { progress->StepMessage(Format("%d/%d", I + 1, n)); });
}
