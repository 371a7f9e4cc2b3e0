/*
 * Settles which fields of each result record go through the stream and in what order, and holds
 * the operations too long for the class bodies: filling positions, adding to values, sorting,
 * searching and saving with progress. Each record has one Transfer template from which the macro
 * under it makes the streaming, so a field left out of that list is not streamed. Child records
 * and lists are handed to io whole, which carries the call from TDSantei through its spans down to
 * a single stress record. Fields under io.Since depend on a format number and stand after the
 * plain ones.
 */
#include "calc/results/records/keisan_section_checks.h"

#include <algorithm>
#include <vector>

#include "calc/results/basics/keisan_progress.h"
#include "geometry/tolerance.h"
#include "platform/sysutils.h"

// There is no record here and so no RoundingMode to ask; the fixed mode 1 takes its place and
// rounds up. The cast brings the result of RoundByMode back to double.
double RoundRequiredDepth(double Value) { return static_cast<double>(RoundByMode(-2, 1, Value)); }

// ---- TDSanteiStress

void TDSanteiStress::AssignPositions(const TList_Double* List) {
    // Emptied before the null check, so a null List leaves no positions instead of the old ones.
    Positions.Clear();
    if (!List) return;
    // Rounds into a buffer and appends it in a single AddArray call. The place is -3 as in
    // AddPosition, so both ways of filling Positions keep the same numbers.
    std::vector<double> rounded(static_cast<size_t>(List->Count()));
    for (int32_t i = 0; i < List->Count(); ++i) rounded[static_cast<size_t>(i)] = Rnd(-3, List->GetItem(i));
    Positions.AddArray(rounded.data(), List->Count());
}

// Values is public and may hold a number that was never rounded, so this goes through RoundedSum,
// which asks nothing of the old value. KeptSum would need it rounded already.
void TDSanteiStress::AddValueAt(int32_t Index, double V) {
    // GetItem checks the index: a wrong one must not write past the list.
    Values.SetItem(Index, RoundedSum(Values.GetItem(Index), V));
}

// Brings a used record back to the values it is built with, but leaves RoundingMode alone.
void TDSanteiStress::Clear() {
    Positions.Clear();
    Values.Clear();
    MaxPos = MaxValue = ReactionRa = ReactionRb = Stress = StressRatio = RequiredDepth = 0;
    JudgeOk = 255;
}

template <class Self, class Io>
void TDSanteiStress::Transfer(Self& s, Io& io) {
    // This order is the stream layout and need not follow the class. Moving, inserting or dropping
    // a name shifts what comes after it, and data written earlier no longer matches.
    io(s.RoundingMode, s.Positions, s.Values, s.MaxPos, s.MaxValue, s.ReactionRa, s.ReactionRb, s.Stress, s.StressRatio,
       s.JudgeOk, s.RequiredDepth);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiStress)

// ---- TDSanteiEdge

template <class Self, class Io>
void TDSanteiEdge::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.JointShape, s.JointAlpha, s.JointWidth, s.JointHeight, s.JointAreaAo, s.JointAreaAe,
       s.fJointQa);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiEdge)

// ---- TDSanteiConnect

template <class Self, class Io>
void TDSanteiConnect::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.TargetOfsIndex, s.TargetFace, s.OwnFace, s.LoadDirection, s.ConnectKind, s.PosMinus, s.PosPlus,
       s.SupportIndex);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiConnect)

int32_t TList_DSanteiConnect::IndexOfId(int32_t OfsIndex) const {
    // Virtual connections share one address, so a search for cVirtualConnection stops at the first
    // of them.
    return PositionOfKey(OfsIndex, [](const auto& E) { return E.TargetOfsIndex; });
}

void TList_DSanteiConnect::Sort() {
    StableSortByKey(ItemsToReorder(), [](const TDSanteiConnect& C) { return C.PosMinus; });
}

void TList_DSanteiConnect::Sort(const std::function<bool(const TDSanteiConnect&, const TDSanteiConnect&)>& Before) {
    // The owning pointers are reordered, not the records: a TDSanteiConnect* stays good after
    // sorting, an index into the list does not.
    std::vector<std::unique_ptr<TDSanteiConnect>>& items = ItemsToReorder();
    std::stable_sort(items.begin(), items.end(), [&](const auto& A, const auto& B) {
        // Compared exactly, without a tolerance: "nearly equal" is not transitive and would break
        // the ordering that stable_sort relies on. With positions 0, 910, 910 Before decides only
        // between the last two; if it prefers neither, they keep their order.
        if (A->PosMinus != B->PosMinus) return A->PosMinus < B->PosMinus;
        return Before(*A, *B);
    });
}

// ---- TDSanteiSPos

template <class Self, class Io>
void TDSanteiSPos::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SectionMinus, s.SectionPlus, s.SectionOn, s.DeadLoadG, s.FloorLiveLoadP, s.BeamLiveLoadP,
       s.SeismicLiveLoadP, s.SnowLoadS, s.LocalWindLoadW, s.ConnectIndexes);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiSPos)

// ---- buckling

template <class Self, class Io>
void TDSanteiZakutuWindData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BendStress, s.fBucklingRatio, s.fBendingRatio, s.fJudgeValue, s.fJudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiZakutuWindData)

TDSanteiZakutuData::TDSanteiZakutuData(int32_t Mode)
    : TKeisanRounded(Mode),
      WindY(std::make_unique<TDSanteiZakutuWindData>(Mode)),
      WindX(std::make_unique<TDSanteiZakutuWindData>(Mode)) {}

template <class Self, class Io>
void TDSanteiZakutuData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.WallMinus, s.WallPlus, s.WallMinusQaPlus, s.WallPlusQaPlus, s.WallMinusQaMinus,
       s.WallPlusQaMinus, s.StoreyN6Plus, s.StoreyN6Minus, s.fStoreyN6, s.fUpperN6, s.fN6, s.fAxialForce,
       s.fBucklingStress, s.HasWindPressure, s.HeightZ, s.Kz, s.TribWidth, s.WindLoadWindward, s.WindLoadLeeward,
       s.WindMomentWindward, s.WindMomentLeeward, s.WindY, s.WindX);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiZakutuData)

TDSanteiZakutu::TDSanteiZakutu(int32_t Mode)
    : TKeisanRounded(Mode),
      DataY(std::make_unique<TDSanteiZakutuData>(Mode)),
      DataX(std::make_unique<TDSanteiZakutuData>(Mode)) {}

template <class Self, class Io>
void TDSanteiZakutu::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.BucklingLength, s.LambdaX, s.LambdaY, s.BaseFkx, s.BaseFky, s.fAllowFkx, s.fAllowFky,
       s.DeadLoadG, s.FloorLiveLoadP, s.BeamLiveLoadP, s.SeismicLiveLoadP, s.SnowLoadS, s.DataY, s.DataX);
    // These two belong to format 10003 and later, so they stand apart from the plain list although
    // the class declares them near its top. Moving them up would change the layout for older data.
    io.Since(10003, s.SlenderRatio, s.SlenderRatioOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiZakutu)

// ---- spans

TDSanteiSection::TDSanteiSection(int32_t Mode) : TKeisanRounded(Mode) {
    // One record per load case 0..6 in each array, so the getters have something to return from
    // the start. The 7 goes with the array sizes, the loop in Transfer and the range in CaseSlot.
    for (size_t c = 0; c < 7; ++c) {
        fStressQ[c] = std::make_unique<TDSanteiStress>(Mode);
        fStressM[c] = std::make_unique<TDSanteiStress>(Mode);
        fDeflection[c] = std::make_unique<TDSanteiStress>(Mode);
    }
}

template <class Self, class Io>
void TDSanteiSection::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.SupportMinus, s.SupportPlus, s.PosMinus, s.PosPlus, s.SupportPosMinus, s.SupportPosPlus,
       s.SupportForm, s.SectionLength, s.SpanDepthMinus, s.SpanDepthMinusOk, s.SpanDepthBetween, s.SpanDepthBetweenOk,
       s.SpanDepthPlus, s.SpanDepthPlusOk, s.Volume, s.SelfWeightG, s.fDeflectionLimit, s.fCreepFactor,
       s.fReservedDouble, s.fReservedByte, s.LossRatioShear, s.LossRatioBending, s.LossRatioDeflection,
       s.SystemFactorFsys, s.Loads, s.TribArea, s.TribAreaProjecting, s.TribAreaEaves, s.TribAreaMonoTop, s.fSupportG,
       s.fSupportFloorP, s.fSupportBeamP, s.fSupportSeismicP, s.fSupportSnow, s.fSupportWind);
    // Grouped by case and not by kind: shear, bending and deflection of case 0, then the three of
    // case 1, up to 21 records. Three loops, one per array, would give another layout.
    for (size_t c = 0; c < 7; ++c) io(s.fStressQ[c], s.fStressM[c], s.fDeflection[c]);
    io(s.RequiredDepth, s.Bucklings);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiSection)

bool TList_DSanteiSection::HasCheckedSpan() const {
    for (int32_t i = 0; i < Count(); ++i) {
        const TDSanteiSection& s = *GetItem(i);
        // The first test rejects negative lengths, the second those that are only rounding residue
        // above zero.
        const bool longEnough = s.SectionLength > 0 && !IsZeroEps(s.SectionLength);
        // A long span of form 3 is passed over, while one of form 1, 2 or 4 ends the search. An
        // empty list falls through to false.
        if (longEnough && s.SupportForm != 0 && s.SupportForm != 3) return true;
    }
    return false;
}

template <class Self, class Io>
void TDSanteiWindSection::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.PosMinus, s.PosPlus, s.LossRatio, s.SpanL, s.MeanStoreyHeight, s.WindForceCoefCf, s.MomentM,
       s.BendStress, s.StressRatio, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSanteiWindSection)

// ---- the checked member

TDSantei::TDSantei(int32_t Mode)
    : TKeisanRounded(Mode),
      EdgeMinus(std::make_unique<TDSanteiEdge>(Mode)),
      EdgePlus(std::make_unique<TDSanteiEdge>(Mode)) {}

template <class Self, class Io>
void TDSantei::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.Width, s.Height, s.Length, s.SlopeAngle, s.Area, s.SpecificGravity, s.YoungE,
       s.BaseFc, s.BaseFt, s.BaseFb, s.BaseFs, s.BaseFcv, s.Material, s.Grade, s.ShapeFactorAlpha, s.Zx, s.Zy, s.Ix,
       s.Iy, s.RadiusIx, s.RadiusIy, s.SizeFactorKzx, s.SizeFactorKzy, s.BaseFbx, s.BaseFby, s.fAllowFc, s.fAllowFt,
       s.fAllowFbx, s.fAllowFby, s.fAllowFs, s.fBearingIncrease, s.fAllowFm, s.StressPartType, s.SpanDepthOk,
       s.RequiredDepth, s.EdgeMinus, s.EdgePlus, s.Connects, s.Supports, s.Sections, s.Bearings, s.WindSections);
    // Kept out of the list above, where the other base strengths are, because it belongs to format
    // 10008 and later.
    io.Since(10008, s.BaseFbWidth);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TDSantei)

int32_t TList_DSantei::IndexOfId(int32_t OfsIndex) const {
    return PositionOfKey(OfsIndex, [](const auto& E) { return E.OfsIndex; });
}

void TList_DSantei::SaveToStream(TStream& Stream) const {
    // With no members there is nothing to count, so the list is written without opening a window.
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
