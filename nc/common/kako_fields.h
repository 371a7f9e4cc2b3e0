#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "machining/kako_record.h"

// The one place where the writers' names of machining-record fields meet the
// record's own names. A writer field with no counterpart in the record reads
// empty (zero), as the groups no builder fills do:
//   KindCode (member sub-kind)        = TypeByte
//   MemberKind                        = KakoKind
//   Level                             = Floor
//   MaterialCode                      = MasterCode
//   StartHardware / EndHardware       = StartJoint / EndJoint
//     .HardwareKind (joint code)      = TKanaRec.Code
//     .HardwareCode                   = TKanaRec.Values[0]
//     .OffsetA, .OffsetB, .HeightOffset, .Variant: no counterpart, 0
//   FaceFlags                         no counterpart, empty set
//   StartAllowance                    no counterpart, 0
//   grid address part 1 / part 2      = TGridNameRec.XName / YName
//   JointPoints                       = MidJoints (count MidJointCount)
//     .Pos, address, FaceUsed         = Pos, GridName, FaceUsed
//     .FaceHardware                   = FaceJoint
//     .NotchWidth                     = PartnerWidth
//     .NotchTop / .NotchBottom        = PartnerDepth / PartnerLevel
//     .FaceOffset                     = PartnerOffset
//     .FaceBearing, .FaceEndFlag      no counterpart, 0
//     TKanaRec .SideFlag, .ShiftFlag, .ExtraDepthOn, .ExtraDepth: no counterpart, 0
//   Braces                            = HiuchiList; TBeamHiuchi.Base = NotchDepth
//   RafterSeats                       = TaruList; TBeamTaru .Depth, .Slope, .Rise, .Pos
//                                       = SeatLength, Rise, Drop, Centre (record order)
//   SideHousings                      no counterpart: empty list
//   ColumnSlots 1..4 (head sides)     = PostTopCut entries 1..4: flag = TopCutOn, A = TopCutRise,
//                                       B = TopCutRun, C = TopCutPitch, D and its count = TopCutCross;
//                                       the corner slots 5..8 want a plan line the record lacks
//   column top, face f (code-record TopCut*, Hundegger TopCut*, pattern ColumnTop.Top*)
//                                     = ColmTop group, face f:
//     TopCutOn / TopUsed              = Used[f]
//     TopCutA / TopWidth              = Values[f][ctWidth]   the meeting member's width
//     TopCutB / TopDepth              = Values[f][ctDepth]   and depth
//     TopCutC                         = Values[f][ctValue]   the length taken from the joint record
//     TopCutD / TopAddB               = Values[f][ctSeat]
//     TopCutE                         = Values[f][ctEndDist] reach of the member into the post
//     TopCutF / TopSize               = Values[f][ctCutDepth] housing depth along the post
//                                                            (both readers take the dovetail
//                                                            value 40 off it)
//     TopCutLevel                     = Values[f][ctOver]    the member's top above the post top
//     TopCutCross / TopOffset         = Values[f][ctOffset]
//     TopAddA                         = Values[f][ctRise]    the 兜蟻 rise
//     TopCutMemberId, TopCutMemberEnd = Member[f], End[f]
//     TopCutJoint, TopLetter          = Joint.Code, Joint.SizeIndex
//   StudNotches                       = ColmWin (count ColmWinCount): .Pos, the further value,
//                                       .Width, .Depth, .Face = AtHeight, Slope, Span, Depth, Side
//   StudCuts (at most 2)              = BraceNotches (count BraceNotchCount): .Pos, .Angle, .Width,
//                                       .Depth, .Side = AtHeight, Slope, Span, Depth, Side
//   StudEndCut                        = kind StudFootState (1 or 2: plywood on one face),
//                                       value PlywoodNotchHeight
//   StudPieces (at most 20)           = RailNotches (count RailNotchCount): .Pos, .Value1,
//                                       .Value2, .Side = AtHeight, Span, Depth, Side
//   CutItems                          = Holes (count HoleCount), one item per hole in table order:
//     .Kind = HoleClass (0 bolt, anchor or strip plate, 1 hardware, 2 doubled-beam bolt,
//     3 hold-down, 4 メガネ bolt, 5 pin), .SubKind = HoleKind (0 plain bolt hole, 3 unique
//     hole, the merge kinds otherwise), .EndIndex = EndNo, .Flags = Face (0, 1 the sides,
//     2, 3 top and bottom; bit 0 the side within a pair), .Pos = X, .Offset = Y,
//     .Depth = Counterbore (0: through), .CutParam = Radius, .Across = Z, .Across2 = Z2,
//     .Across3 = Aux1, .Across4 = Aux2, .HardwareRef = OwnerCode (38,000,000 + the anchor
//     bolt code for anchors). A hole whose class or face lies outside those ranges is
//     not a hole any writer knows and gives no item.
//
// The code-record writers' names:
//   Kind                              = KakoKind
//   ColumnType                        = TypeByte
//   MemberFlag                        = FlagBit7
//   Storey                            = Floor
//   MemberNumber                      = Name ("0" when empty)
//   EccentricityX / EccentricityY     = SnapOffset.X / SnapOffset.Y
//   MemberWidth / MemberDepth         = Width / Height
//   MachiningLength                   = Length
//   ShoulderLength                    = Length2 (Length + StartExtension + EndExtension)
//   StartAllowance (ZaiLong)          = StartExtension: the stock allowance at the start, as
//                                       StockLength = Length2 = Length + StartExtension + EndExtension
//   EndJoint[0..1]                    = StartJoint / EndJoint
//   TKanaRec .Type, .Number, .MemberId = Byte1, JointNo, Partner
//     .JointCode, .Values[k]          = Code, Values[k]
//     .Extra[0..2]                    = Real145, Real153, Real161 (the plan offsets and the third)
//   StartLevel                        = StartTop; partner start height = TBuzaiInfoRec.ZTopS
//   Turned                            = Reversed
//   EndPartners[end]                  = StartShikuEnd / EndShikuEnd:
//     .PartnerOn, .PartnerCode, .PartnerLevel = InUse, BoltKind, Height
//   EndPartnerPos[end][i]             = StartPartnerDepth / EndPartnerDepth [i + 1]
//   EndNotch, EndCut                  never filled: no "8A" or "01" records
//   Braces                            = HiuchiList; .Position, .NotchValue = Pos, NotchDepth
//   StrutSeats                        = SokuList; type, t1, t2, t3 = NotchType, Pos, PartnerWidth, NotchDepth
//   RoofGeometry.EndJointType         = SlopedBlock.EndCodes
//   RoofGeometry.Outline, OutlineCount = SlopedBlock.PlanOutline[k - 1], PlanOutlineHigh + 1
//   RoofGeometry.RefPoint             no counterpart, (0, 0)
//   JointItems                        = MidJoints (count MidJointCount)
//     .FaceOn, .Face                  = FaceUsed, FaceJoint
//     .SizeA, .Shift                  = PartnerWidth, PartnerOffset
//     .LinkId, .LinkId2               = AboveId, BelowId
//     .SizeB                          = PartnerDepth
//     .Level                          = PartnerLevel
//     .FaceOff                        never filled (false)
//   HoleItems                         = Holes (count HoleCount): .Type = HoleClass,
//     .SubType = HoleKind, .Face, .Pos = X, .Cross = Y, .Depth = Counterbore, .Radius,
//     .Back = Z, .Len = Z2, .SizeA = Value1, .SizeB = Value2, .Angle = Value3
//   ColumnNotchItems                  = ColmNuki (count ColmNukiCount): .Faces, .SizeB, .Width,
//                                       .Center, .Param, .Cross = Faces, Width, Depth, Height,
//                                       EndDist, FaceOffset
//   column side cuts                  = DouBList: faces, code, c1..c4 = Faces, Direction,
//                                       StripWidth, StripDepth, Level, EndDist
//   column-top cuts                   = the column top above
//   beam cuts, column cuts            no counterpart, so "5S", "5T" and "7H" never occur
//   DamyList, SyakList, SumiList      never filled: no "71", "7R" or "7P" records
//
// The Hundegger writers' names:
//   Kind                              = KakoKind
//   MemberNumber, MemberWidth/Depth, MachiningLength, ShoulderLength: as the code-record writers
//   StartPoint / EndPoint             = StartPt / EndPt
//   OutlineLists 3 (side outline)     = SlopedBlock.SideOutline, points 0..SideOutlineHigh
//   Slope                             = PitchRatio
//   StartAllowance / EndAllowance     = StartExtension / EndExtension (as ZaiLong above)
//   StartExtent, StartExtent2,
//   EndExtent, EndExtent2             no counterpart, 0: the joint allowances and end-cut
//                                       lengths are inside Length already
//   TKanaRec .TableIndex              = SizeIndex
//   EndPartners[end]                  = StartShikuEnd / EndShikuEnd: .PartnerOn, .PartnerCode,
//                                       .PartnerLevel, .PartnerShift = InUse, BoltKind, Height,
//                                       CoreOffset; EndPartnerPos as the code-record writers
//   HoleItems                         as above, and .EndSide = EndNo, .Marked = Mark,
//                                       .HardwareCode = OwnerCode
//   JointItems                        as above; .FlatFace never filled (false)
//   RafterNotches[side]               = TaruList[side]; .NotchWidth, .NotchPitch, .NotchDepth,
//                                       .NotchCentre = SeatLength, Rise, Drop, Centre
//   Braces                            = HiuchiList; .Position = Pos; per end .EndFlag, .EndCount,
//                                       .EndJoint, .EndWidth, .EndReal2, .EndReal3 = SideUsed,
//                                       BraceType, BraceJoint, BraceWidth, BraceDepth, LevelDiff
//   strut seats                       = SokuList as above
//   column-top cuts                   = the column top above
//   column cuts                       no counterpart: no column "0700"
//
// The pattern, marking and kind-12 writers' names:
//   overall length (材長), shoulder L   = Length2, Length (kind 3)
//   start/end projection              = StartExtension / EndExtension
//   joint block E1, E3, end flag byte  no counterpart, 0 (so no P0040 bearing form)
//   J15 .. J63, J80, J88, J145 .. J161 = Values[0..6], Real80, Real88, Real145 .. Real161
//   table letter                      = SizeIndex
//   FacePartner / FacePartner2        = AboveId / BelowId; FaceExtra, FaceBearing: 0
//   end-face slots (cross offset, A)  = TShikuEndRec.Height, EndPartnerPos; F = CoreOffset
//   NukiA .. NukiE                    = ColmNuki Width, Depth, Height, EndDist, FaceOffset
//   marking notch flags / kinds       = TShikuEndRec.InUse[0..1] / BoltKind[0..1];
//     notch 1 depth, notch 2 level    = Height[0], Height[1]; notch distances = EndPartnerPos 0, 1;
//     notch marker byte               = OwnCounterbore
//   marking joint size                = the member's width; bearing flag, 角ホゾ variant: 0
//   column top flags and sizes        = the column top above (TopUsed, TopSize)
//   strut side byte, stud notches,
//     FinishCode                      no counterpart (side 0, none, 0)
namespace nc_fields {

// A hole of the machining record as the writers read it (mapping above).
struct TCutItem {
    int Kind = 0, SubKind = 0, EndIndex = 0, Flags = 0;
    double Pos = 0, Offset = 0, Depth = 0, CutParam = 0, Across = 0, Across2 = 0, Across3 = 0, Across4 = 0;
    Integer HardwareRef = -1;
};
constexpr Integer cAnchorHardwareBase = 38000000;
inline std::vector<TCutItem> CutItems(const TKakoData& K) {
    std::vector<TCutItem> out;
    const int n = std::min<int>(K.HoleCount, 100);
    for (int i = 1; i <= n; ++i) {
        const THoleRec& h = K.Holes[i];
        if (h.HoleClass > 5 || h.Face > 3) continue;
        TCutItem c;
        c.Kind = h.HoleClass;
        c.SubKind = h.HoleKind;
        c.EndIndex = h.EndNo;
        c.Flags = h.Face;
        c.Pos = h.X;
        c.Offset = h.Y;
        c.Depth = h.Counterbore;
        c.CutParam = h.Radius;
        c.Across = h.Z;
        c.Across2 = h.Z2;
        c.Across3 = h.Aux1;
        c.Across4 = h.Aux2;
        c.HardwareRef = h.OwnerCode;
        out.push_back(c);
    }
    return out;
}

// The head cuts of a post along its footprint sides k = 1..4.
inline bool ColumnSlotOn(const TKakoData& K, int Slot) { return K.PostTopCut.TopCutOn[Slot] != 0; }
inline double ColumnSlotA(const TKakoData& K, int Slot) { return K.PostTopCut.TopCutRise[Slot]; }
inline double ColumnSlotB(const TKakoData& K, int Slot) { return K.PostTopCut.TopCutRun[Slot]; }
inline double ColumnSlotC(const TKakoData& K, int Slot) { return K.PostTopCut.TopCutPitch[Slot]; }
inline std::vector<double> ColumnSlotD(const TKakoData& K, int Slot) {
    const TTopCutCross c = K.PostTopCut.TopCutCross[Slot];
    std::vector<double> out;
    for (int i = 0; i < std::min<int>(c.Count, 4); ++i) out.push_back(c.Dist.get(static_cast<size_t>(i)));
    return out;
}

// The member meeting the post top on face F (0..3).
struct TColumnTop {
    bool On = false;
    double Width = 0, Depth = 0, Value = 0, Seat = 0, EndDist = 0, CutDepth = 0, Over = 0, Offset = 0, Rise = 0;
    Integer MemberId = 0;
    int MemberEnd = 0;
};
inline TColumnTop ColumnTop(const TKakoData& K, int F) {
    const auto f = static_cast<size_t>(F & 3);
    const auto& v = K.ColmTop.Values[f];
    TColumnTop t;
    t.On = K.ColmTop.Used[f] != 0;
    t.Width = v[ctWidth], t.Depth = v[ctDepth], t.Value = v[ctValue], t.Seat = v[ctSeat];
    t.EndDist = v[ctEndDist], t.CutDepth = v[ctCutDepth], t.Over = v[ctOver], t.Offset = v[ctOffset];
    t.Rise = v[ctRise];
    t.MemberId = K.ColmTop.Member[f];
    t.MemberEnd = K.ColmTop.End[f];
    return t;
}
inline int ColumnTopJoint(const TKakoData& K) { return K.ColmTop.Joint.Code; }
inline int ColumnTopLetter(const TKakoData& K) { return K.ColmTop.Joint.SizeIndex; }

// Window sill and lintel notches of a post.
struct TStudNotch {
    double Pos = 0, Further = 0, Width = 0, Depth = 0;
    int Face = 0;
};
inline std::vector<TStudNotch> StudNotches(const TKakoData& K) {
    std::vector<TStudNotch> out;
    for (int i = 1; i <= std::min<int>(K.ColmWinCount, 10); ++i) {
        const TNotchItem w = K.ColmWin[i];
        if (w.Side > 3) continue;
        out.push_back({w.AtHeight, w.Slope, w.Span, w.Depth, w.Side});
    }
    return out;
}

// Stud notches of wall framing: brace crossings, the plywood step at the
// foot and rail crossings.
struct TStudCut {
    double Pos = 0, Angle = 0, Width = 0, Depth = 0;
    int Side = 0;
};
inline std::vector<TStudCut> StudCuts(const TKakoData& K) {
    std::vector<TStudCut> out;
    for (int i = 1; i <= std::clamp<int>(K.BraceNotchCount, 0, 2); ++i) {
        const TNotchItem n = K.BraceNotches[i];
        out.push_back({n.AtHeight, n.Slope, n.Span, n.Depth, n.Side});
    }
    return out;
}
inline int StudEndCutKind(const TKakoData& K) { return K.StudFootState; }
inline double StudEndCutValue(const TKakoData& K) { return K.PlywoodNotchHeight; }
struct TStudPiece {
    double Pos = 0, Value1 = 0, Value2 = 0;
    int Side = 0;
};
inline std::vector<TStudPiece> StudPieces(const TKakoData& K) {
    std::vector<TStudPiece> out;
    for (int i = 1; i <= std::clamp<int>(K.RailNotchCount, 0, 20); ++i) {
        const TNotchItem n = K.RailNotches[i];
        out.push_back({n.AtHeight, n.Span, n.Depth, n.Side});
    }
    return out;
}

// Sloped members: the pitch (rise per 10 of run, x 100), the end shape
// codes, the eave cut of each end (1 or 2, 0 none) and the plan outline.
inline double Slope(const TKakoData& K) { return K.PitchRatio; }
inline int EndKind(const TKakoData& K, int End) { return K.SlopedBlock.EndCodes[End == 0 ? 0 : 1]; }
inline int EaveKind(const TKakoData& K, int End) {
    return End == 0 ? K.SlopedBlock.StartSpliceCode : K.SlopedBlock.EndSpliceCode;
}
inline std::vector<TPoint2D> Outline(const TKakoData& K) {
    std::vector<TPoint2D> out;
    for (int i = 0; i <= K.SlopedBlock.PlanOutlineHigh && i <= 50; ++i) out.push_back(K.SlopedBlock.PlanOutline[i]);
    return out;
}
// Brace end cuts (start first, start second, end first, end second): no counterpart, 0.
inline double BraceCut(const TKakoData&, int) { return 0; }

inline int MemberKind(const TKakoData& K) { return K.KakoKind; }
inline int KindCode(const TKakoData& K) { return K.TypeByte; }
inline int Level(const TKakoData& K) { return K.Floor; }
inline Integer MaterialCode(const TKakoData& K) { return K.MasterCode; }
inline const TKanaRec& EndHardware(const TKakoData& K, int End) { return End == 0 ? K.StartJoint : K.EndJoint; }
inline int HardwareKind(const TKanaRec& R) { return R.Code; }
inline double HardwareCode(const TKanaRec& R) { return R.Values.get(0); }
inline double OffsetA(const TKanaRec&) { return 0; }
inline double OffsetB(const TKanaRec&) { return 0; }
inline double HeightOffset(const TKanaRec&) { return 0; }
inline double Variant(const TKanaRec&) { return 0; }
inline bool HasFaceFlag(const TKakoData&, int) { return false; }
inline double StartAllowance(const TKakoData&) { return 0; }
inline std::string AddressPart1(const TGridNameRec& G) { return G.XName.str(); }
inline std::string AddressPart2(const TGridNameRec& G) { return G.YName.str(); }
inline const TGridNameRec& EndAddress(const TKakoData& K, int End) {
    return End == 0 ? K.StartGridName : K.EndGridName;
}

inline double SideFlag(const TKanaRec&) { return 0; }
inline int ShiftFlag(const TKanaRec&) { return 0; }
inline bool ExtraDepthOn(const TKanaRec&) { return false; }
inline double ExtraDepth(const TKanaRec&) { return 0; }

inline int JointPointCount(const TKakoData& K) { return K.MidJointCount; }
inline const TMidJointRec& JointPoint(const TKakoData& K, int I) { return K.MidJoints[I]; }
inline double NotchWidth(const TMidJointRec& R, int F) { return R.PartnerWidth.get(static_cast<size_t>(F)); }
inline double NotchTop(const TMidJointRec& R, int F) { return R.PartnerDepth.get(static_cast<size_t>(F)); }
inline double NotchBottom(const TMidJointRec& R, int F) { return R.PartnerLevel.get(static_cast<size_t>(F)); }
inline double FaceOffset(const TMidJointRec& R, int F) { return R.PartnerOffset.get(static_cast<size_t>(F)); }
inline int FaceBearing(const TMidJointRec&, int) { return 0; }
inline int FaceEndFlag(const TMidJointRec&, int) { return 0; }

inline double SeatDepth(const TBeamTaru& T) { return T.SeatLength; }
inline double SeatSlope(const TBeamTaru& T) { return T.Rise; }
inline double SeatRise(const TBeamTaru& T) { return T.Drop; }
inline double SeatPos(const TBeamTaru& T) { return T.Centre; }
inline double BraceBase(const TBeamHiuchi& B) { return B.NotchDepth; }

inline int ColumnType(const TKakoData& K) { return K.TypeByte; }
inline int MemberFlag(const TKakoData& K) { return K.FlagBit7; }
inline std::string MemberNumber(const TKakoData& K) { return K.Name.empty() ? std::string("0") : K.Name; }
inline double EccentricityX(const TKakoData& K) { return K.SnapOffset.X; }
inline double EccentricityY(const TKakoData& K) { return K.SnapOffset.Y; }
inline double MachiningLength(const TKakoData& K) { return K.Length; }
inline double ShoulderLength(const TKakoData& K) { return K.Length2; }
inline int KanaCode(const TKanaRec& R) { return R.Code; }
inline int KanaType(const TKanaRec& R) { return R.Byte1; }
inline Integer KanaNumber(const TKanaRec& R) { return R.JointNo; }
inline Integer KanaMember(const TKanaRec& R) { return R.Partner; }
inline double KanaValue(const TKanaRec& R, int K) { return R.Values.get(static_cast<size_t>(K)); }
inline double KanaExtra(const TKanaRec& R, int K) { return K == 0 ? R.Real145 : K == 1 ? R.Real153 : R.Real161; }
inline bool FaceOff(const TMidJointRec&, int) { return false; }
inline int HoleType(const THoleRec& H) { return H.HoleClass; }
inline int HoleSubType(const THoleRec& H) { return H.HoleKind; }
inline double HoleAngle(const THoleRec& H) { return H.Value3; }
inline Integer NotchFaces(const TNukiPassRec& N) { return N.Faces; }
inline double NotchSize(const TNukiPassRec& N) { return N.Width; }
inline double NotchWidthAlong(const TNukiPassRec& N) { return N.Depth; }
inline double NotchCenter(const TNukiPassRec& N) { return N.Height; }
inline double NotchParam(const TNukiPassRec& N) { return N.EndDist; }
inline double NotchCross(const TNukiPassRec& N) { return N.FaceOffset; }
inline double ZaiLongStartAllowance(const TKakoData& K) { return K.StartExtension; }

// The Hundegger writers' names.
inline int Kind(const TKakoData& K) { return K.KakoKind; }
inline double MemberWidth(const TKakoData& K) { return K.Width; }
inline double MemberDepth(const TKakoData& K) { return K.Height; }
inline const TPoint2D& StartPoint(const TKakoData& K) { return K.StartPt; }
inline const TPoint2D& EndPoint(const TKakoData& K) { return K.EndPt; }
inline std::vector<TPoint2D> SideOutline(const TKakoData& K) {
    std::vector<TPoint2D> out;
    if (K.SlopedBlock.SideOutlineHigh <= 0) return out;
    for (int i = 0; i <= K.SlopedBlock.SideOutlineHigh && i <= 50; ++i) out.push_back(K.SlopedBlock.SideOutline[i]);
    return out;
}
inline double EndAllowanceOf(const TKakoData& K, int End) { return End == 0 ? K.StartExtension : K.EndExtension; }
inline double EndExtentOf(const TKakoData&, int) { return 0; }
inline double EndExtent2Of(const TKakoData&, int) { return 0; }
inline int HoleCount(const TKakoData& K) { return K.HoleCount; }
inline THoleRec Hole(const TKakoData& K, int I) { return K.Holes[I]; }
inline int HoleEndSide(const THoleRec& H) { return H.EndNo; }
inline int HoleMarked(const THoleRec& H) { return H.Mark; }
inline Integer HoleHardwareCode(const THoleRec& H) { return H.OwnerCode; }
inline double NotchWidth(const TBeamTaru& T) { return T.SeatLength; }
inline double NotchPitch(const TBeamTaru& T) { return T.Rise; }
inline double NotchDepth(const TBeamTaru& T) { return T.Drop; }
inline double NotchCentre(const TBeamTaru& T) { return T.Centre; }
inline int KanaTableIndex(const TKanaRec& R) { return R.SizeIndex; }
inline const TShikuEndRec& EndPartners(const TKakoData& K, int End) { return End == 0 ? K.StartShikuEnd : K.EndShikuEnd; }
inline double EndPartnerPos(const TKakoData& K, int End, int I) {
    return End == 0 ? K.StartPartnerDepth[I + 1] : K.EndPartnerDepth[I + 1];
}
inline double FaceSizeB(const TMidJointRec& R, int F) { return R.PartnerDepth.get(static_cast<size_t>(F)); }
inline double FaceLevel(const TMidJointRec& R, int F) { return R.PartnerLevel.get(static_cast<size_t>(F)); }
inline bool FlatFace(const TMidJointRec&, int) { return false; }

// The member class both the OU011 and OU014 formats write: 4/3 column
// (with or without a kind code), 2 beam, 1 sill or sleeper, 6 ridge or
// purlin, 5 strut, 0 anything else.
inline int MemberClassCode(const TKakoData& K) {
    switch (MemberKind(K)) {
        case kKakoColumn: return KindCode(K) == 0 ? 4 : 3;
        case kKakoBeam: return 2;
        case kKakoSill:
        case kKakoSleeper: return 1;
        case kKakoMunagi:
        case kKakoMoya: return 6;
        case kKakoTuka: return 5;
        default: return 0;
    }
}

}  // namespace nc_fields
