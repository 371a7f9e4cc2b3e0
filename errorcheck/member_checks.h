#pragma once

// The checks of the error search about members sharing space, member
// lengths, joist regions, roof panel numbers, eave reach, side contact
// distances, and what braces, studs, stud receivers and columns stand on.
// No maker offers their kinds, so the search reaches them only through
// settings that enable them by hand; each takes the search's arguments and
// adds what it finds.

#include <array>

#include "errorcheck/error_search.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

struct TErrorCheckArgs;
class TErrorEnv;
class TStringList;

void CheckMemberOverlap(const TErrorCheckArgs& Args);
void CheckCombinedBeamWidth(const TErrorCheckArgs& Args);

// The lower and upper length limits of one element kind, in millimetres.
struct TLengthLimit {
    double Lower = 0;
    double Upper = 0;
};
// Copies the kind's two limits into Entry; an enabled kind adds its element
// kind to Kinds.
void TakeLengthLimits(const TErrorEnv& Env, int ElementKind, TLengthLimit& Entry, TElementKindSet& Kinds);
void CheckMemberLength(const TErrorCheckArgs& Args);

// Joists outside every region of their kind; 野地合板 without a name (its
// number).
void CheckJoistRegions(const TErrorCheckArgs& Args);
void CheckRoofPlywoodNumbers(const TErrorCheckArgs& Args);
// Regions holding joists, roof faces holding 野地合板 and walls of type 5
// holding framing of types 5 or 6 that have no name (their number).
void CheckNumbersNotSet(const TErrorCheckArgs& Args);
// 野地合板 whose outline has more than 8 points.
void CheckRoofPlywoodPoints(const TErrorCheckArgs& Args);
// Floor plywood whose outline, the openings cut out, has more than 5 corners.
void CheckFloorPlywoodPoints(const TErrorCheckArgs& Args);
// Floor plywood with an edge part resting on no beam, sill, sleeper or
// column head, unless it joins the matching edge of a neighbour.
void CheckFloorPlywoodSupport(const TErrorCheckArgs& Args);
// Insulation pieces (kinds 0..2) without a name (their number).
void CheckInsulationNumber(const TErrorCheckArgs& Args);
// Horizontal braces running into an insulation piece (kinds 0..2), once each.
void CheckBraceInsulation(const TErrorCheckArgs& Args);

// Mode flag 0: brace ends on no column or no horizontal member; 1: stud feet
// and heads on nothing.
void CheckFramingSupports(const TErrorCheckArgs& Args);
void CheckBraceSpan(const TErrorCheckArgs& Args);
// The depth of the first member of the list resting on the column's head in
// mid-span; 0 when none does.
double DepthOfMemberOnColumn(const BuildingModel& Building, const TBuzaiInfoRec& Column,
                             const TStringList& Horizontals);

void CheckColumnSupport(const TErrorCheckArgs& Args);
// True when a column of the list (C included) has its head at C's foot
// height within C's footprint.
bool IsColumnFootOnColumn(const BuildingModel& Building, const TStringList& ColumnSideList, const TBuzaiInfoRec& C);
// Walls not covered along their whole centre line by members directly
// above or directly below.
void CheckPartitionSupport(const TErrorCheckArgs& Args);
void CheckStudReceiverSupport(const TErrorCheckArgs& Args);

// Distances between the side contacts of the side list: a member joining
// between ① and ② from a column contact, a contact closer than ① to a
// column contact, column hardware above and below a member too shallow for
// both, neighbouring members on opposite faces within ①.
void CheckCrossingNearColumnEnd(const TErrorCheckArgs& Args);
void CheckColumnCrossMemberGap(const TErrorCheckArgs& Args);
void CheckColumnHardwareAtBeam(const TErrorCheckArgs& Args);
void CheckSideCentresClose(const TErrorCheckArgs& Args);

// Hips, valleys and rafters whose lower end stops short of the eave edge of
// their roof face.
void CheckEaveReach(const TErrorCheckArgs& Args);

void CheckSpliceStuds(const TErrorCheckArgs& Args);
void CheckFramingWidth(const TErrorCheckArgs& Args);

// The steps these checks declare, file by file.
void DeclareMemberErrorSteps(TErrorSearchSteps& Steps);
// Registers every check above with the error search.
void InstallMemberErrorChecks();
