#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "machining/fixed_table.h"
#include "machining/kako_record.h"
#include "model/access/member_info.h"
#include "model/outlines/post_faces.h"
#include "platform/exceptions.h"
#include "platform/types.h"

class BuildingModel;
class TNCSet;
class TStringList;
struct THagaraRec;

// One mark of the working list of rafter seat marks.
#pragma pack(push, 1)
struct TTaruSeatMark {
    Double Pos;
    Byte SideNo;
    Byte MarkKind;
    Double Drop;
    Double Rise;
};
#pragma pack(pop)

// The machining build of one member. MakeKakoData clears the record, reads
// the member's view (TKakoBuild::Member), fills what every kind shares, prepares the
// two ends and hands over to the builders of the member's kind; a finishing
// pass settles counterbores and lengths. A full table adds its element and
// the build goes on; anything else that stops the build leaves as
// EKakoBuildError, whose message is the reason, so a caller can name the
// member and say why.

// The NC kind 3 rule of the finishing pass: a counterbored hardware hole
// under the hardware seat of a joint across the member gets the hardware's
// extra counterbore once, from the first joint that fits. Dcb: the
// counterbore diameter of the machine settings.
void ApplyCounterboreRule(TKakoData& Kako, double Dcb);

class EKakoBuildError : public Exception {
public:
    using Exception::Exception;
};

// Index: the member's OfsIndex (base + 1-based record index) in Building.
TKakoResultSet MakeKakoData(const BuildingModel& Building, TKakoMode Mode, TNCSet& Set, Integer Index,
                            TKakoData& Kako);

// The state one MakeKakoData call shares with its steps. Nothing of it
// outlives the call. Every step reads the building through Building.
class TKakoBuild {
public:
    TKakoBuild(const BuildingModel& Building, TKakoMode Mode, TNCSet& Set, Integer Index, TKakoData& Kako)
        : Building(Building), Kako(Kako), Set(Set), Index(Index), Mode(Mode) {}

    const BuildingModel& Building;
    TKakoData& Kako;
    TNCSet& Set;
    Integer Index;
    TKakoMode Mode;
    TKakoResultSet Result = 0;
    // The view of the member being built, read once at the start; the
    // builders take the member's own facts from it.
    TMemberView Member{};
    // Hardware holes waiting to be finished by the column steps.
    Byte CandidateCount = 0;
    TFixedTable<THoleRec, 1, 100> Candidates;

    // Height of storey level N of the building.
    double Level(int N) const;

    bool HasMode(int Element) const { return (Mode >> Element & 1u) != 0; }
    void AddResult(int Element) { Result = static_cast<TKakoResultSet>(Result | KakoBit(Element)); }

    // Adds a hole to the hole table or merges it into one already there
    // (Mode 0 or 1 picks the matching rule); a full table sets
    // HoleTableFull.
    void AddHoleRec(Byte Mode, const THoleRec& Rec);

    // The end cut record of one end (0 start, 1 end) from its joint.
    void ComputeEndCutInfo(Byte EndNo, const TKanaRec& J, TEndCutInfo& Info) const;
    // The per-end partner records and the reach of their bolts.
    void LoadEndJointPartners();
    // Length and offset that each end joint gives.
    void GetEndJointLengths(Double& StartLength, Double& EndLength, Double& StartOffset, Double& EndOffset) const;

    // Holes of the bolts, pins, strip plates, anchors, hold-downs and
    // hardware that the model attaches to the member. Mode of the partner
    // and pin generators: the member-joint build passes 0 or 1 as it says,
    // the column steps the other; the length test goes with the column form.
    void AddStripPlateHoles();
    void AddEndPartnerHoles();
    void AddPartnerEndHoles(Integer PartnerId, Byte Mode, Byte PartnerEnd, Byte Side, Double Top, Double Pos,
                            Double Base);
    void AddBoltHoleOfType(Byte Mode, Integer HostId, Byte BoltType, Double ZRef, Double X, Double Y);
    void AddJointPinHoles(Byte Mode, const TKanaRec& Joint, Byte Face, Double Unused, Double ZRef, Double X,
                          Double Y);
    void AddAnchorBoltHoles(Integer HostId, const TPoint2D& P);
    void AddHoldDownHoles(Integer HostId, const TPoint2D& P1, const TPoint2D& P2);
    // True when a position of the hardware lies in the member. Mode 0 adds
    // the holes; any other mode leaves them in the candidate list.
    bool AddMetalHardwareHoles(Byte Mode, Byte Face, const TKanaRec& Joint, Double Pos, Double PartnerDepth,
                               Double PartnerLevel, Byte PartnerEnd, Double Height);
    void AddMetalBoltHoles(Byte SwapLists, Byte Side, Byte Match, Double X0, Double Lim, const TKanaRec& Joint,
                           Byte Neg);

    // The end hardware of a line member.
    bool TestEndHardware(const TKanaRec& Joint, const TPoint2D& P) const;
    Double GetEndHardwareDepth(Byte EndNo, const TKanaRec& Joint) const;
    void ComputeEndHardwareMarks();
    void ComputeEndHardwareMark(const TKanaRec& Joint, const TPoint2D& P, THwMarkRec& Mark, Double B) const;
    bool FindEndHardwareOffset(Byte Row, const TKanaRec& Joint, const TPoint2D& P, Double& Offset, Double& Height,
                               Double& PartnerDepth) const;

    // The joint a wall framing member (foot 0, head 1) needs in the member
    // it stands on or hangs from; Outline is its plan outline.
    void MakeWallEndJoint(Byte EndNo, const THagaraRec& Framing, std::span<const TPoint2D> Outline,
                          TKanaRec& Joint) const;
    // Whether the tenon of JointA reaches past the member end that JointB
    // describes, seen across member IdA.
    bool PartnerTenonReaches(Integer IdA, Integer IdB, const TKanaRec& JointA, const TKanaRec& JointB) const;

    // Distance from P to the nearest crossing of the member with a girder
    // line of its storey or to the nearest bottom-face joint towards end
    // EndNo; 0 when there is none.
    Double NearestCrossingDistance(Byte EndNo, const TPoint2D& P) const;
    // Height of roof face FaceIndex (1-based) over P less its barge cut.
    Double RoofClearanceAt(Integer FaceIndex, const TPoint2D& P) const;
    // How far a post's footprint reaches beyond the long side SideNo of the
    // member, when it lies wholly beyond it and further than X; else X.
    Double LimitByPartnerOutline(Byte SideNo, Integer PartnerId, Double X) const;
    // Side dovetails and tenons become plain housings.
    void NormalizeMidJoints();

    // Rafter seat cuts in the member's top; Outline has 5 points.
    void BuildBeamTaruCuts(const TPoint2D& P1, const TPoint2D& P2, std::span<const TPoint2D> Outline);
    void AppendTaruMark(Byte SideNo, Byte MarkKind, Double Pos, Double Drop, Double Rise);
    // Seat marks 1..TaruMarkCount; element 0 is never written.
    Integer TaruMarkCount = 0;
    std::vector<TTaruSeatMark> TaruMarks;

    // Everything along a horizontal or sloped line member that other
    // members, hardware and the roof ask of it. TopStart and TopEnd are
    // relative to the member's storey.
    void BuildMemberJoints(Byte Floor, Integer MemberId, Integer AnchorNcOutput, const TPoint2D& StartPoint,
                           const TPoint2D& EndPoint, Double MemberWidth, Double Depth, Double TopStart,
                           Double TopEnd);

    // Index of the mid-member joint at Pos whose Face is free, a new one
    // when none; 0 with MidJointTableFull when the table has no room.
    int FindOrAddMidJoint(Double Pos, Byte Face, const TPoint2D& Point);

    // The steps of columns and roof struts, in the order the build runs
    // them: helmet cuts, base hardware shifts, face joints, level marks,
    // top cuts, end codes, hold-down holes.
    void BuildColumnEndKabutoCuts();
    void AdjustColumnEndsForBaseHardware();
    // A post's footprint around Centre where the plan draws it: the plan
    // angle taken back by the quarter turns that brought the record's
    // section round (PostFootAngle), so that Width runs along side 1 and
    // edge k faces TPostFace k: side 1 the plan's south within 45 degrees.
    // The record's own angle is the machine's (PostMachineAngle) and is
    // never drawn in the plan's frame.
    void PostFootprint(const TPoint2D& Centre, Double Width, Double Height, TPoint2D (&Out)[5]) const;
    // That footprint's angle in tenths of a degree, [-450, 450).
    double PostFootAngle() const;
    void BuildColumnFaceJoints(const TPoint2D& Point);
    // TopOffset, BottomOffset: the member's top and bottom above the levels
    // of its upper and lower storey.
    void BuildColumnLevelMarks(Byte StartFloor, Byte EndFloor, Double TopOffset, Double BottomOffset);
    // TopCut: the post record's head-cut byte (0: nothing); TopZ the
    // absolute height of the post top.
    void BuildPostTopCuts(Byte TopCut, Double TopZ);
    // The units digits of Codes[0..] into EndCodeDigits[1..], by end and
    // by the side the tens digit names.
    void SplitEndCodes(Byte EndNo, std::span<const Byte> Codes);
    void AddColumnHoldDownHoles();

    // Holes of the hardware of a member meeting face Face at Height. Test:
    // add nothing, true as soon as one would lie inside the column.
    bool AddSideHardwareHoles(bool Test, Byte Face, const TKanaRec& Joint, bool& Flag, ShortInt DirSign,
                              Double Height, Double MemberDepth, Double SideOffset, Double ColumnLength);
    void AddColumnEndHardwareHoles(bool AtFoot, Byte Face, const TKanaRec& Joint, Double Base);
    // Holes through a flat tenon where the hardware and bolts of the member
    // it enters pass.
    void AddTenonBoltHoles(bool AtHead, const TPoint2D& Point, const TKanaRec& Joint);

    // Wall framing: Record is the 1-based index in the framing table.
    void MakeWallFramingKakoData(Integer Record);
};

// The angle a post's machine data carries for a post at PlanAngle, both in
// tenths of a degree: measured from the plan's Y axis the other way round,
// less the quadrant's quarter turns. It is the machine's and never a plan
// angle: nothing draws or turns a plan outline by it.
double PostMachineAngle(double PlanAngle);
// Width, depth and machine angle of a post section of plan angle Angle0,
// width Width0 and depth Height0, brought into the quadrant around the Y
// axis.
void OrientPointMemberSection(Double& Width, Double& Height, Double& Angle, Double Angle0, Double Height0,
                              Double Width0);
// Where a hold-down's hardware meets the post of plan section Width x Depth
// (Width along X as the post's quarter turns lay it) centred at Centre: the
// face by the plan's compass, its offset along that face from the face's
// centre (no further than the face's end), and whether Point lies outside
// the post at all (a point within it names no face).
struct THoldDownFace {
    TPostFace Face = TPostFace::South;
    double Along = 0;
    bool Outside = false;
};
THoldDownFace HoldDownFaceOf(const TPoint2D& Centre, double Width, double Depth, const TPoint2D& Point);
// "GL", "土台天", or the storey ("R" above the top storey) and "階梁天".
std::string LevelMarkName(const BuildingModel& Building, int Storey);
// The post footprint side (1..4) a rafter runs across, by its downhill
// plan direction in radians.
Byte PostTopSideOfDirection(double Direction);

// Direction tests of the wall framing (angles in radians).
bool AngleOutside45To225(double Angle);
bool AngleIn135To315(double Angle);
// The end cut of a brace: its run A, rise B, depth D and the clearances
// CY, CX give five figures; the result is the distance along the brace to
// the foot of the clearance point. A zero run or rise gives zero figures.
double BraceEndCutFigures(double A, double B, double D, double CY, double CX, std::array<double, 5>& Figures);

// The places of a member's partners (their addresses: table, then
// identifier) in address order, partners of one address in their given
// order. Holes and joints given in this order keep it whatever order the
// plan file's records stand in.
std::vector<size_t> PartnerAddressOrder(std::span<const Integer> Partners);

// The grid address block of a plan point.
void MakeGridName(const BuildingModel& Building, const TPoint2D& P, TGridNameRec& G);

// The grid point nearest to P on the project's grid (its axes and module
// at every division of the grid box, never the window's division) or, when
// clearly nearer, a crossing of the grid lines and the storey lines of Level.
void SnapPointToGrid(const BuildingModel& Building, const TPoint2D& P, Byte Level, TPoint2D& Q);
// The default end joint of a joist: 大入れ by the joist notch depth.
void MakeDefaultEndJoint(const TNCSet& Set, TKanaRec& J);
