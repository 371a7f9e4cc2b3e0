#pragma once

#include "platform/types.h"

class BuildingModel;
struct TWallRec;

// Joining two collinear members that touch end to end, and two walls. The
// first member (A) survives, extended over the second (B).

// Checks and joins two marked line members; refuses with a message box and
// False. On success only B is deleted.
bool JoinMembers(BuildingModel& Building, Integer A, Integer B, Byte Unused);
bool JoinWalls(BuildingModel& Building, Integer A, Integer B);
bool JoinMembersByOfsID(BuildingModel& Building, Integer A, Byte AEnd, Integer B, bool BJoinsAtStart);
// Record-level join of two OfsIndex positions; B stays in its table.
bool JoinMemberRecords(BuildingModel& Building, Integer A, Byte AEnd, Integer B, bool BJoinsAtStart,
                       bool AllowDepthChange);
bool JoinWallRecords(BuildingModel& Building, Integer A, Byte AEnd, Integer B, bool TakeBEnd);
// Extends the line member First (OfsID) over Second from the ends where they
// touch (0 first end, 1 second end), taking over the second's far end with
// its joint, bolts, hold-downs and load flows. True when done; the caller
// then deletes Second.
bool MemberLoadFlowUpdate(BuildingModel& Building, Integer First, Byte FirstEnd, Integer Second, Integer Unused,
                          Byte SecondEnd);
void SetMemberSize(BuildingModel& Building, Integer Member, Integer HeightCode, double Depth);
// Kind under which a member end stands in the load-flow list: 5 start, 6 end.
Byte LoadFlowPointKind(Byte End);
// The combine rules: walls of one kind, storeys, sizes (within 1e-4),
// framing attributes and packing group; members of one material, width and
// depth.
bool SameWallAttributes(const TWallRec& A, const TWallRec& B);
bool SameMemberAttributes(const BuildingModel& Building, Integer A, Integer B);
