#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "machining/cut_lists.h"
#include "machining/fixed_table.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "platform/types.h"

// The machining record of one member: what the NC writers, the error check,
// the tally and the plan window read of its machining. One record serves a
// whole run; every build starts with Clear, so nothing of the member before
// survives. Lengths are internal (mm x 100), angles radians.

#pragma pack(push, 1)

// Machining member kinds (TKakoData::KakoKind), the codes the NC writers
// and the machined-member list branch on.
enum TKakoKind : Byte {
    kKakoColumn = 0,
    kKakoHeaderOnly = 0,  // members that get their header fields only, the kind Clear leaves
    kKakoBeam = 1,
    kKakoSill = 2,
    kKakoSleeper = 3,
    kKakoMunagi = 4,
    kKakoMoya = 5,
    kKakoTuka = 6,
    kKakoJoist = 7,
    kKakoJoistLedger = 8,
    kKakoSumigi = 9,
    kKakoTanigi = 10,
    kKakoNoboriBari = 11,
    kKakoTaru = 12,
    kKakoFloorPanel = 13,
    kKakoNojiGohan = 14,
    kKakoSujikai = 15,
    kKakoSujikaiCheck = 16,  // 筋違い(確認)
    kKakoHiuchi = 17,
    kKakoHafuShita = 18,
    kKakoHanakakushi = 19,
    kKakoMabashira = 20,
    kKakoKirizumaMabashira = 21,
    kKakoAtamaTsunagi = 22,
    kKakoMabashiraUke = 23,
    kKakoMadodai = 24,
    kKakoMadoMagusa = 25,
    kKakoHodate = 26,
    kKakoCeilingJoist = 27,
    kKakoNotMachined = 28,
    kKakoIrisumiChosei = 29,
    kKakoFirstPanel = 30,  // 30 and above: the panel and wall-panel kinds
    kKakoDanNet = 32,
    kKakoGohan = 33,
    kKakoKasagi = 44,
};

// Grid address (番付) of a point as GridAddressName writes it.
struct TGridNameRec {
    Byte XIndex;
    TText<10> XName;
    Byte YIndex;
    TText<10> YName;
};
static_assert(sizeof(TGridNameRec) == 24);

// End cut of one member end.
struct TEndCutInfo {
    Double ExtraLength;
    Double PostFaceDist;
    Double PartnerDrop;
    Double LevelDiff;
};
static_assert(sizeof(TEndCutInfo) == 32);

// What a hole serves (THoleRec::HoleClass); the NC writers pick the hole's
// name and tool from it.
enum THoleClass : Byte {
    kHoleBolt = 0,             // bolt of a joint, bolt record, strip plate or anchor bolt
    kHoleHardware = 1,         // hole of a hardware item
    kHoleDoubledBeamBolt = 2,  // bolt of a doubled beam
    kHoleHoldDown = 3,
    kHoleMegane = 4,           // the two holes of a メガネボルト
    kHolePin = 5,
};

// How a hole merges with the holes already drilled (THoleRec::HoleKind);
// the kinds not named here merge by position as a plain hole does.
enum THoleKind : Byte {
    kHolePlain = 0,
    kHoleSecondHeight = 1,    // takes a second height
    kHoleHardwareBolt = 2,    // bolt position of a hardware item
    kHoleUnique = 3,          // a second one at the same place is dropped
    kHoleMeganeFirst = 4,     // never merged
    kHoleThroughBolt = 5,     // never merged
    kHoleMarked = 6,          // marked item
    kHoleWide = 7,            // 22 mm hole of a hardware item
    kHoleHardwareFixing = 8,  // fixing of a hardware item (position type 4)
};

// One drilled hole.
struct THoleRec {
    Byte HoleClass;
    Byte HoleKind;
    Byte SubKind;
    Byte EndNo;
    Byte Spare;
    Byte Face;
    Double X, Y;
    Double Counterbore;
    Double Radius;
    Double Z, Z2;
    Double Aux1, Aux2;
    ShortInt Dir;
    Byte Merged;
    Integer OwnerCode;
    Byte AuxFlag;
    Integer AuxCode;
    Double Value1, Value2;
    Byte Mark;
    Double Value3;
};
static_assert(sizeof(THoleRec) == 106);

// One joint along a member, one partner slot per face (0, 1 sides, 2 top,
// 3 bottom).
struct TMidJointRec {
    Double Pos;
    Double Value0;
    TGridNameRec GridName;
    TRecArray<Integer, 4> AboveId;
    TRecArray<Integer, 4> BelowId;
    TRecArray<Byte, 4> FaceUsed;
    TRecArray<TKanaRec, 4> FaceJoint;
    TRecArray<Double, 4> PartnerWidth;
    TRecArray<Double, 4> PartnerDepth;
    TRecArray<Double, 4> PartnerLevel;
    TRecArray<Double, 4> PartnerOffset;
    TRecArray<ShortInt, 4> PartnerEnd;
    TRecArray<Double, 4> PartnerAngle;
    TRecArray<Byte, 4> MarkOnly;
    TRecArray<Double, 2> Limit;
    TRecArray<Byte, 2> NearEnd;  // faces 2 and 3
};

// Hardware mark of one member end.
struct THwMarkRec {
    Byte MarkKind;
    Double MarkPos;
    Double MarkHeight;
    Double MarkOffset;
};
static_assert(sizeof(THwMarkRec) == 25);

// Crossing with a hip or a valley.
struct THipCutRec {
    Byte IsValley;
    Byte Quadrant;
    Double Pitch1, Pitch2;
    Byte RafterMeets;
    Double HipWidth, HipDepth, RafterDepth, CutDepth;
    Double Overshoot, Overshoot2;
    Double CrossPos;
    Double CrossPosSigned;  // CrossPos, negative for a crossing before the start
    Double HipDir;          // downhill plan direction, tenths of a degree
    Double HipSlope;        // rise per 10 of plan run
};

// The outline of the sloped-member block a cut line or triangle lies on
// (TSlopedCut::Kind, TTriCut::Kind).
enum TSlopedOutline : Byte {
    kOutlineSide = 1,
    kOutlinePlan = 2,
    kOutlineProfile = 3,
    kOutlineSide2 = 4,
    kOutlinePlan2 = 5,
};

// What a cut line of the profile is (TSlopedCut::Flag2).
enum TSlopedCutRole : Byte {
    kCutFaceLine = 0,
    kCutStartEnd = 1,    // the end line at the start
    kCutFarEnd = 2,      // the end line at the far end
    kCutEavePlumb = 99,  // the plumb cut of a rafter's eave
    kCutMarking = 100,   // the marking line
};

// Cut line of a sloped member.
struct TSlopedCut {
    Byte Kind, Flag1, Flag2;
    TPoint2D P1, P2;
};
static_assert(sizeof(TSlopedCut) == 35);

// Seat notch over a support, with its hardware.
struct TSeatCut {
    Integer Code;
    Double HwField8;
    Double HwField1;
    TPoint2D Pos;
    TPoint2D BottomPt;
    Integer OutlineHigh;
    TRecArray<TPoint2D, 21> Outline;
    Integer HoleCount;
    TRecArray<TPoint2D, 6> Holes;
};
static_assert(sizeof(TSeatCut) == 492);

struct TTriCut {
    Byte Kind;
    TPoint2D P1, P2, P3;
};

// Records whose inner fields belong to the builders that fill them; the
// sizes are the record's.
// How the top corners of a member end lie under roof faces
// (TRoofEdgeCutRec::CutKind).
enum TRoofEdgeCutKind : Byte {
    kRoofEdgeCutNone = 0,
    kRoofEdgeCutTwoFaces = 1,  // the two corners under different faces
    kRoofEdgeCutOneFace = 2,   // both corners under one face
};
// The cut of a member end under a roof face near a verge.
struct TRoofEdgeCutRec {
    Byte CutKind;     // 2 both corners under one face, 1 under two
    Double EdgeDist;  // to the nearest crossing from the end
    Double Drop;      // member top less the lower face's cut height at the end
    Double DropA, DropB;  // the same at the end's two corners
    Double Pitch;     // pitch rise of the first corner's face, as stored
};
static_assert(sizeof(TRoofEdgeCutRec) == 41);
// A storey level along a vertical member, measured from its bottom.
struct TLevelMarkRec {
    Double MarkHeight;
    TText<20> MarkName;
};
static_assert(sizeof(TLevelMarkRec) == 29);
// A notch in a stud (brace, rail) or a window notch of a post. The window
// notches of a post keep in the same places their height, the two section
// values of the framing piece, the clearance and the face.
struct TNotchItem {
    Double AtHeight;
    Double Slope;
    Double Span;
    Double Depth;
    Byte Side;
};
static_assert(sizeof(TNotchItem) == 33);
// A through-rail passage of a post; Faces has bit f for each face crossed.
struct TNukiPassRec {
    Integer Faces;
    Double Width, Depth;
    Double Height;
    Double EndDist;
    Double FaceOffset;
};
static_assert(sizeof(TNukiPassRec) == 44);
// An axis-parallel rectangular cut-out of a panel.
struct TPanelCutout {
    Double SizeX, SizeY;
    TPoint2D Centre;
};
static_assert(sizeof(TPanelCutout) == 32);

#pragma pack(pop)

// Working area of hips, valleys, rafters, sloped beams and roof boards.
struct TSlopedBlock {
    Integer StartSpliceCode = 0, EndSpliceCode = 0;
    Integer SideOutlineHigh = 0, PlanOutlineHigh = 0, ProfileHigh = 0, SideOutline2High = 0, PlanOutline2High = 0,
            PlainProfileHigh = 0;
    TFixedTable<TPoint2D, 0, 50> SideOutline, PlanOutline, Profile, SideOutline2, PlanOutline2, PlainProfile;
    Integer CutCount = 0;
    TFixedTable<TSlopedCut, 1, 50> Cuts;
    Integer TriCutCount = 0;
    TFixedTable<TTriCut, 1, 50> TriCuts;
    Integer SeatCutCount = 0;
    TFixedTable<TSeatCut, 1, 10> SeatCuts;
    Double StartCutAngle = 0, EndCutAngle = 0;
    Double StartAllowance = 0;
    std::array<Integer, 2> EndCodes{};
    TGridNameRec MarkGridName{};
    Double SectionHeight = 0;
    std::array<Integer, 2> Unused{};
};

// Members on a post top, per face 0..3, and the joint under them.
// The ten values of a face, in record order.
enum TColmTopValue {
    ctRise,          // 兜蟻: the member's top above the bearer's
    ctBearerWidth,
    ctWidth,
    ctDepth,         // the member's section
    ctOver,          // the member's top above the post top
    ctOffset,        // the member's offset across the face
    ctEndDist,       // from the face to the member's end inside the post
    ctSeat,
    ctCutDepth,      // from the post top down to the member's bottom
    ctValue          // a length of the member's joint record
};
struct TColmTopGroup {
    std::array<Byte, 4> Used{};
    std::array<Integer, 4> Member{};
    std::array<Byte, 4> End{};
    std::array<std::array<Double, 10>, 4> Values{};
    TKanaRec Joint{};
};

// Cuts of a post head under the roof: entries 1..4 the footprint sides,
// 5..8 its corners.
#pragma pack(push, 1)
struct TTopCutCross {
    Byte Count;
    TRecArray<Double, 4> Dist;
};
static_assert(sizeof(TTopCutCross) == 33);
#pragma pack(pop)
// What a head cut follows (TPostTopCutGroup::TopCutKind).
enum TTopCutKind : Byte {
    kTopCutPlane = 0,  // the roof plane or a rafter
    kTopCutHip = 1,    // 隅木
    kTopCutValley = 2  // 谷木
};
struct TPostTopCutGroup {
    TFixedTable<Byte, 1, 8> TopCutKind, TopCutOn;
    TFixedTable<Double, 1, 8> TopCutRun, TopCutRise, TopCutPitch;
    TFixedTable<TTopCutCross, 1, 8> TopCutCross;
    // A corner cut by a hip or a valley: that member's plan line, moved so
    // that the post's middle stands at PostCornerCentre of the corner. The
    // corner record measures the cut along it from there.
    TFixedTable<std::array<TPoint2D, 2>, 5, 8> TopCutLine;
};
// The post's middle seen from corner Entry (5..8) of its unturned
// footprint: half the width and half the depth, each a whole number.
TPoint2D PostCornerCentre(int Entry, Double Width, Double Height);

// The 80-byte group whose layout depends on the member kind.
union TEndValuesGroup {
    struct {
        Double StartHoldDown, EndHoldDown;
    } Line;
    std::array<Double, 5> BraceCut;  // wall braces
    struct {
        Double BraceSeatWidth, BraceSeatWidth2, BraceNotchOffset;
    } Hiuchi;
    std::array<uint8_t, 80> Raw;
};
static_assert(sizeof(TEndValuesGroup) == 80);

// Result set of a build (one byte).
enum TKakoResult : uint8_t {
    HoleTableFull = 0,
    MidJointTableFull = 1,
    WindowNotchTableFull = 4,
    NukiTableFull = 5,
    HipCutTableFull = 6,
    BuildFailed = 7,
};
using TKakoResultSet = uint8_t;
constexpr TKakoResultSet KakoBit(int Element) { return static_cast<TKakoResultSet>(1u << Element); }

// Build mode of MakeKakoData: 0 full build for NC output, 1 plan window and
// error checks, 2 error checks, 3 member length listing.
using TKakoMode = uint8_t;
constexpr TKakoMode KakoMode(std::initializer_list<int> Elements) {
    unsigned m = 0;
    for (int e : Elements) m |= 1u << e;
    return static_cast<TKakoMode>(m);
}

class TKakoData {
public:
    TKakoData() = default;
    TKakoData(const TKakoData&) = delete;
    TKakoData& operator=(const TKakoData&) = delete;

    // Every member to its cleared value (the member list, kako_members.h);
    // the six end fields the joint build always writes (allowances, cut
    // infos, hardware flags) and all but the joint code of the two end
    // joints keep what they held.
    void Clear();
    // Turns the member round: every pair of end members of the member list
    // changes places (the wall's grid names, turned by the wall, stay).
    void SwapEnds();

    // Header.
    Integer MemberId = 0;
    Byte KakoKind = 0;
    Byte FlagBit7 = 0;
    Byte MasterNamed = 0;
    Byte TypeByte = 0;
    Byte AlongY = 0;
    Byte Attr13 = 0, Attr14 = 0, Attr15 = 0;
    // The member record's finish code (beams, roof framing, posts, braces);
    // 0 for members whose record has none.
    Byte FinishCode = 0;
    Byte MemberClass = 0;
    Byte Floor = 0, UpperFloor = 0;
    Cardinal PostFlags = 0;
    std::string Name;  // at most 200 bytes
    Byte Reversed = 0;
    TPoint2D SnapOffset{};
    TPoint2D StartPt{}, EndPt{};
    TPoint2D StartPt2{}, EndPt2{};
    Double LevelOffset = 0;
    Integer MasterCode = 0;
    Double StartValue = 0, EndValue = 0;
    Double StartTop = 0, EndTop = 0;
    Double Width = 0, Height = 0;
    Double Length = 0, Length2 = 0, StockLength = 0;

    // Per end.
    TKanaRec StartJoint{}, EndJoint{};
    Byte StartSquareCut = 0, EndSquareCut = 0;
    TShikuEndRec StartShikuEnd{}, EndShikuEnd{};
    TFixedTable<Double, 1, 8> StartPartnerDepth, EndPartnerDepth;
    Double StartJointAllowance = 0, EndJointAllowance = 0;
    Double StartExtension = 0, EndExtension = 0;
    TEndCutInfo StartCutInfo{}, EndCutInfo{};
    Byte StartHasHardware = 0, EndHasHardware = 0;
    TGridNameRec StartGridName{}, EndGridName{};
    TGridNameRec WallStartGridName{}, WallEndGridName{};
    TRoofEdgeCutRec StartRoofCut{}, EndRoofCut{};
    THwMarkRec StartHwMark{}, EndHwMark{};
    Double StartHardwareDepth = 0, EndHardwareDepth = 0;
    Double ColmHwHeight = 0;

    // Counts.
    Byte ColmWinCount = 0;
    Byte HoleCount = 0;
    Byte LevelMarkCount = 0;
    Byte HipCutCount = 0;
    Byte ColmNukiCount = 0;
    Byte MidJointCount = 0;

    // Tables.
    TFixedTable<THoleRec, 1, 100> Holes;
    TFixedTable<TMidJointRec, 1, 100> MidJoints;
    TFixedTable<TLevelMarkRec, 1, 10> LevelMarks;
    std::array<uint8_t, 513> LevelMarkTail{};  // read by some writers, never set

    // Owned lists and further groups.
    TList_TBeamHiuchi HiuchiList;
    std::array<TList_BeamTaru, 2> TaruList;
    TColmTopGroup ColmTop;
    TFixedTable<TNotchItem, 1, 10> ColmWin;
    TList_BeamSoku SokuList;
    TFixedTable<THipCutRec, 1, 10> HipCuts;
    Double PitchRatio = 0;
    TFixedTable<TNukiPassRec, 1, 30> ColmNuki;
    TList_ColmDouB DouBList;
    TSlopedBlock SlopedBlock;
    TPostTopCutGroup PostTopCut;
    Integer PanelCutoutCount = 0;
    TFixedTable<TPanelCutout, 1, 20> PanelCutouts;
    Byte PanelMark = 0;
    TPoint2D PanelRefPt{}, PanelRefPt2{};
    TFixedTable<TGridNameRec, 0, 4> PanelGridName;
    Integer PanelCode = 0;
    TEndValuesGroup EndValues{};
    TFixedTable<std::array<Byte, 4>, 1, 6> EndCodeDigits;
    Integer EndCodeTail = 0;
    Integer SlopeSense = 0;
    Integer OutlineHigh = 0;
    TFixedTable<TPoint2D, 0, 100> OutlinePts;
    Integer OutlineTail = 0;
    Byte StudHeadState = 0, StudFootState = 0;
    Double PlywoodNotchHeight = 0;
    Byte WallReversed = 0;
    TFixedTable<TNotchItem, 1, 2> BraceNotches;
    Integer BraceNotchCount = 0;
    TFixedTable<TNotchItem, 1, 20> RailNotches;
    Integer RailNotchCount = 0;
    TList_FlplCut FlplCutList;
    std::array<std::array<uint8_t, 17>, 2> FlplCutTail{};
    TList_ColmDamy DamyList;
    TList_ColmSyak SyakList;
    TList_ColmSumi SumiList;
    std::array<TKabutoCut, 2> KabutoCut;
    // A post's machine angle (PostMachineAngle), never its plan angle; a
    // wall framing member's plan angle.
    Double Angle = 0;
    TList_SujikaiCut SujikaiList;
    TList_GassyouCut GassyouList;
    TList_PanelSyaku PanelSyakuList;
    std::array<TEdgeRosuCut, 2> EdgeRosuCut;
    std::array<TEdgeKabutoCut, 2> EdgeKabutoCut;
    Integer OutputSelector = 0;
    TSumiTopCut SumiTopCut;
    Byte FootShifted = 0, HeadShifted = 0;
};

// The partner slots of a cleared mid-joint record.
void ClearMidJointRec(TMidJointRec& Rec);
