#pragma once

// The checks of the error search about member ends, joints, framing rings,
// braces, housings and kabuto dovetails. Each takes the arguments of the
// search (settings, progress, the one error list, the side lists) and adds
// what it finds; InstallJointErrorChecks puts them into the search's steps.

#include <span>

#include "errorcheck/error_search.h"
#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;
struct TErrorCheckArgs;
class TMetalMaker;
class TStringList;

void CheckEndJointMissing(const TErrorCheckArgs& Args);
void CheckNearPartner(const TErrorCheckArgs& Args);
// True when a column of the list (C itself included) stands on C's head.
bool IsColumnHeadCovered(const BuildingModel& Building, const TStringList& ColumnSideList, const TBuzaiInfoRec& C);

void CheckColumnAboveRoof(const TErrorCheckArgs& Args);
void CheckCarriedDeeperMember(const TErrorCheckArgs& Args);
void CheckFloorPlywoodName(const TErrorCheckArgs& Args);

void CheckPinwheel(const TErrorCheckArgs& Args);
void CheckHipValleyEndShape(const TErrorCheckArgs& Args);
void CheckHiuchiInterference(const TErrorCheckArgs& Args);
void CheckStrapBoltInterference(const TErrorCheckArgs& Args);

void CheckHousingRemainder(const TErrorCheckArgs& Args);
void CheckSpliceColumnBelow(const TErrorCheckArgs& Args);
void CheckSpliceSection(const TErrorCheckArgs& Args);

void CheckLowPitchHipValley(const TErrorCheckArgs& Args);
void CheckKabutoRafter(const TErrorCheckArgs& Args);
// The first roof face of the building (1-based, table order) whose outline
// holds P (on it counts) and whose absolute height there equals Height
// within 1e-4; 0 none.
Integer FindRoofFaceAtHeight(const BuildingModel& Building, const TPoint2D& P, double Height);

void CheckEndJointPartner(const TErrorCheckArgs& Args);
void CheckBeamDepthRank(const TErrorCheckArgs& Args);
void CheckCantilever(const TErrorCheckArgs& Args);
bool SupportMeetsMember(const TBuzaiInfoRec& M, const TBuzaiInfoRec& S);

void CheckEndHardwareProtrusion(const TErrorCheckArgs& Args);
void CheckKabutoEaveOverlap(const TErrorCheckArgs& Args);

void CheckJoistEndPartner(const TErrorCheckArgs& Args);

// The steps these checks declare, file by file.
void DeclareJointErrorSteps(TErrorSearchSteps& Steps);
// Registers every check above with the error search.
void InstallJointErrorChecks();
