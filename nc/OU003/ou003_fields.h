#pragma once

#include "machining/kako_record.h"
#include "nc/common/kako_fields.h"

// What the kind-4 and kind-5 records read of the machining record, under
// the formats' names. A name with no counterpart in the record reads zero
// (empty), as the groups no builder fills do:
//   variant number, side direction      no counterpart, 0
//   column offsets (芯ずれ) X / Y       = SnapOffset.X / SnapOffset.Y
//   start extension                     = StartExtension
//   end joint .seat depth               = StartHardwareDepth / EndHardwareDepth
//   end joint .hardware marker 1 / 2, .seat length 1: no counterpart, 0
//   face joint .joint record            = MidJoints[i].FaceJoint[f]
//     .presence flag, .face distance    = FaceUsed[f], PartnerOffset[f]
//     .done flag, .hole kind, .seat depth: no counterpart, 0
//   end steps, side cuts, column heads  no counterpart: no records
//   rafter seats .pos, .depth, .slope, .u = TBeamTaru Centre, SeatLength, Rise, Drop
//   sloping-beam seats                  = the rafter seats of both sides:
//     slope value, width, distance value = Rise, SeatLength, Centre; no seat point
//   strut seats .face type, .pos, .width, .depth = NotchType, Pos, PartnerWidth, NotchDepth
//   horizontal brace values (火打ち)    = EndValues.Hiuchi (three values)
//   sloping-beam end cut angles         = SlopedBlock.StartCutAngle / EndCutAngle
//   rafter end types T0, T1             = SlopedBlock.EndCodes
//   rafter eave kinds                   = SlopedBlock.StartSpliceCode / EndSpliceCode
//   roof member outline O               = SlopedBlock.PlanOutline
//   roof key points, section points, jack seats: no counterpart
//   roof cut lines (kind, P, Q)         = SlopedBlock.Cuts (CutCount): Flag2, P1, P2 (the
//                                         marking line is the one whose Flag2 is 100)
//   roof cut address                    = SlopedBlock.MarkGridName
//   foot offset                         no counterpart, 0: the member's coordinates start at
//                                         its low end, and its length is their extent
//   panel uncut rectangle               = PanelRefPt (minimum) / PanelRefPt2 (maximum)
//   panel direction                     = PanelMark
//   panel thickness                     = Height
//   end angles (inclined ends)          = SlopedBlock.StartCutAngle / EndCutAngle
//   end joint .placement value          = Values[1], as the tally reads it
//   end joint .orientation, .flag value: no counterpart, 0
//   side flags of a level               = the tally's face marks of the member
//                                         (tally_kako::FaceMarksOf its member information)
//   panel or board outline              = OutlinePts, OutlineHigh points (closing point not counted)
//   panel addresses 1..4                = PanelGridName[1..4]
//   board nominal width, height, thickness codes: no counterpart, 0
//   brace values (筋違い)               = EndValues.BraceCut
//   carrying wall addresses             = WallStartGridName / WallEndGridName
//   opening reference text and number   no counterpart: empty, 0
//   joint point second position         = MidJoints[i].Value0
//   hole spacing of a hardware master   = the second value of its first position array
namespace nc_fields {

inline int VariantNumber(const TKakoData&) { return 0; }
inline int SideDirection(const TKakoData&) { return 0; }
inline double EndSeatDepth(const TKakoData& K, int End) {
    return End == 0 ? K.StartHardwareDepth : K.EndHardwareDepth;
}
inline double HardwareMarker1(const TKanaRec&) { return 0; }
inline double HardwareMarker2(const TKanaRec&) { return 0; }
inline double SeatLength1(const TKanaRec&) { return 0; }
inline double FaceSeatDepth(const TKanaRec&) { return 0; }
inline bool FacePresent(const TMidJointRec& R, int F) { return R.FaceUsed.get(static_cast<size_t>(F)) != 0; }
inline bool FaceDone(const TMidJointRec&, int) { return false; }
inline int FaceHoleKind(const TMidJointRec&, int) { return 0; }
inline double FaceDistance(const TMidJointRec& R, int F) { return R.PartnerOffset.get(static_cast<size_t>(F)); }
inline TKanaRec FaceJointOf(const TMidJointRec& R, int F) { return R.FaceJoint.get(static_cast<size_t>(F)); }
inline TPoint2D UncutMin(const TKakoData& K) { return K.PanelRefPt; }
inline TPoint2D UncutMax(const TKakoData& K) { return K.PanelRefPt2; }
inline int PanelDirection(const TKakoData& K) { return K.PanelMark; }
inline double EndAngle(const TKakoData& K, int End) {
    return End == 0 ? K.SlopedBlock.StartCutAngle : K.SlopedBlock.EndCutAngle;
}
inline double PlacementValue(const TKanaRec& R) { return R.Values.get(1); }
inline double OrientationValue(const TKanaRec&) { return 0; }
inline double FlagValue(const TKanaRec&) { return 0; }
inline int OutlineCount(const TKakoData& K) { return K.OutlineHigh; }
inline TPoint2D OutlinePoint(const TKakoData& K, int I) { return K.OutlinePts[I]; }
inline int BoardSizeCode(const TKakoData&, int /*Sheet*/) { return 0; }
struct TRoofCut {
    int Kind = 0;  // the cut line's role (TSlopedCutRole)
    TPoint2D P{}, Q{};
};
inline std::vector<TRoofCut> RoofCuts(const TKakoData& K) {
    std::vector<TRoofCut> out;
    for (int i = 1; i <= std::min<int>(K.SlopedBlock.CutCount, 50); ++i) {
        const TSlopedCut c = K.SlopedBlock.Cuts[i];
        out.push_back({c.Flag2, c.P1, c.P2});
    }
    return out;
}
inline const TGridNameRec& RoofCutAddress(const TKakoData& K) { return K.SlopedBlock.MarkGridName; }
inline double FootOffset(const TKakoData&) { return 0; }

}  // namespace nc_fields
