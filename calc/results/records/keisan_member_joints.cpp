/*
 * Spells out the stream layouts of the joint records and the reset of a beam end. A beam joint
 * passes both of its ends to io, and an end passes its scalars, arrays and hardware lists in one
 * fixed order. Clear expands the header's macro lists, so an array added there is reset without
 * further work, but Transfer names its fields one by one and needs the new array added by hand.
 */
#include "calc/results/records/keisan_member_joints.h"

#include "geometry/text_stream_helpers.h"

template <class Self, class Io>
void TTaruJointData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.ConnectionKind, s.MetalSymbol, s.MetalName, s.ShortTermCapacity, s.DeadLoadG, s.WindLoadW,
       s.PullOut, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TTaruJointData)

template <class Self, class Io>
void TTaruJoint::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.Supports, s.JudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TTaruJoint)

template <class Self, class Io>
void TTukaJoint::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.fJointKind, s.fMetalName, s.fMetalSymbol, s.fTa, s.DeadLoadG, s.WindLoadW,
       s.TensionForce, s.fJudgeOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TTukaJoint)

void TBeamJointData::Clear() {
    EndConnect = PerimeterBeam = 0;
    // A cleared end is not the same as a new one: the constructor leaves SectionIndex, BraceWall,
    // IndependentFlag and ExponentN at 0, while Clear sets them to -1, -1, 255 and 1.
    SectionIndex = -1;
    EndPos = RequiredTN1 = 0;
    BraceWall = -1;
    ReductionCmu = 0;
// The digit plays no part here; (RequiredTN, 0) becomes fRequiredTN.Clear().
#define KEISAN_BEAM_JOINT_CLEAR(Name, Digit) f##Name.Clear();
    KEISAN_BEAM_JOINT_SENSE(KEISAN_BEAM_JOINT_CLEAR)
    KEISAN_BEAM_JOINT_CASES(KEISAN_BEAM_JOINT_CLEAR)
#undef KEISAN_BEAM_JOINT_CLEAR
    fTensionOk.Fill(255);
    // 255 rather than 0, so that a cleared verdict cannot be taken for a stored 0.
    fTensionShearOk.Fill(255);
    fShearOk.Fill(255);
    JointKind = 0;
    MetalName.clear();
    MetalSymbol.clear();
    // The loop runs over addresses because a braced list of the objects themselves would hold
    // copies, and clearing those would leave the members full.
    for (TList_Longint* l : {&StrapBolts, &TanzakuMetals, &SingleBolts, &DoubleBolts}) l->Clear();
    for (TStringList* n : {&StrapBoltNames, &TanzakuMetalNames, &SingleBoltNames, &DoubleBoltNames}) n->Clear();
    Ta = 0;
    IndependentFlag = 255;
    ExponentN = 1.0;
}

template <class Self, class Io>
void TBeamJointData::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.EndConnect, s.PerimeterBeam, s.SectionIndex, s.EndPos, s.fSeismicMomentAtPos,
       s.fWindMomentAtPos, s.RequiredTN1, s.fSeismicRequiredTN2, s.fWindRequiredTN2, s.BraceWall, s.fBraceWallPa,
       s.ReductionCmu, s.fRequiredTN3, s.fRequiredTN, s.fRequiredQN, s.JointKind, s.MetalName, s.MetalSymbol,
       s.fJointShearCapacity, s.StrapBolts, s.TanzakuMetals, s.SingleBolts, s.DoubleBolts,
       StringsWithObjects(s.StrapBoltNames), StringsWithObjects(s.TanzakuMetalNames),
       StringsWithObjects(s.SingleBoltNames), StringsWithObjects(s.DoubleBoltNames), s.Ta, s.fAllowableShearQa,
       s.fAllowableReverseShearQa, s.IndependentFlag, s.ExponentN, s.fTensionValue, s.fTensionOk, s.fShearValue,
       s.fShearOk, s.fTensionShearValue, s.fTensionShearOk);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamJointData)

template <class Self, class Io>
void TBeamJoint::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.OfsIndex, s.EndMinus, s.EndPlus);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TBeamJoint)

int32_t TList_BeamJoint::IndexOfId(int32_t OfsIndex) const {
    return PositionOfKey(OfsIndex, [](const auto& E) { return E.OfsIndex; });
}
