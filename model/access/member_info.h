#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "model/tables/record_types.h"
#include "platform/types.h"

// One flat description of any element, filled from whichever container
// holds it. A snapshot: changing it changes nothing in the model.
#pragma pack(push, 1)
struct TMemberView {
    Integer Index;
    Integer OfsID;
    Byte Kind;
    Byte Mark;
    Cardinal Flags;
    Byte FloorS, FloorE;
    TText<255> Name;
    Double W, H, T, HV;
    Double ZTopS, ZBotS, ZTopE, ZBotE;
    Double ZS2, ZE2;
    Double Angle;
    Integer JointNoS, JointNoE;
    Integer EndCodeS, EndCodeE;
    Cardinal EndFlagsS, EndFlagsE;
    Double CutAngleA, CutAngleB;
    Cardinal EndFlags2S, EndFlags2E;
    Integer MatCode1, MatCode2, MatCode3, MatCode4;
    Byte PostByte1, PostByte2, PostByte3;
    Double Length;
    Byte SideData[12];
    Byte AttrA, Finish;
    Byte SubType;
    TPoint2D RefPoint;
    Cardinal Exposure;
    TPoint2D P1, P2;
    TSegment2D Line2;
    Byte RecordKind;      // the kind byte the record keeps (rafters keep theirs apart from Kind)
    Double ZOffS, ZOffE;  // the record's own height offsets above its storey level
    // What a record keeps beside the fields above, for the readers that
    // need the record's own value (machining): its identifier, roof face
    // number, method byte, sub kind and host wall.
    Integer RecordID;
    Integer FaceNo;
    Byte Method;
    Byte SubKind;
    Integer WallID;
    // Floor panels: the layout rectangle's corners and the two panel
    // reference points.
    TPoint2D Layout1, Layout2;
    TPoint2D PanelRef1, PanelRef2;
    // Roof boards: the width up the face (W holds their thickness).
    Double BoardWidth;
};
#pragma pack(pop)

// The kind of an empty view: the address named no element with a view.
constexpr Byte kKindNoElement = 0;

// The name most callers still use.
using TBuzaiInfoRec = TMemberView;

class BuildingModel;

void FillMemberInfo(const BuildingModel& building, Integer ofsIndex, TBuzaiInfoRec& info);

// An element as the calculation's messages name it: its kind and its number
// ("柱[3]"), "?[3]" for one the building no longer holds, "" for -1.
std::string ElementLabel(const BuildingModel& building, Integer ofsIndex);
void GetMemberInfo(const BuildingModel& building, Integer ofsId, TBuzaiInfoRec& info);
Byte GetMemberKind(const BuildingModel& building, Integer ofsId, Integer* localIndex = nullptr);
void ReverseMemberInfo(TBuzaiInfoRec& info);
Integer GetMemberCategory(const BuildingModel& building, Integer ofsId);

// Angle and height helpers of the member descriptions (over the core helpers).
Extended MemberLineAngle(const TPoint2D& a, const TPoint2D& b);  // [0, 2π)
Double RadToDeg10Rounded(Extended a);                             // tenths of a degree, half up
Extended Deg10ToRadians(Double a);
Extended NormAngle2Pi(Extended a);
Double SlopeDepth(const TPoint2D& p1, const TPoint2D& p2, Double depth, Double zs, Double ze);
// A point inside a closed ring of n points (ring[n] may repeat ring[0]).
TPoint2D RingInteriorPoint(const TPoint2D* ring, int n);
