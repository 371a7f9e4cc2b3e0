#pragma once

// What the member checks of the error search share: reading a member with a
// damaged floor level skipped, the level heights, the joint code at an end,
// the member lists by kind, the height-range overlap and the way a finding
// is entered.

#include <functional>
#include <string>
#include <vector>

#include "errorcheck/error_data.h"
#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class BuildingModel;
class TStringList;
struct TRoofFaceRec;
struct TFlplShapeRec;
struct TErrorCheckArgs;

// The check's progress text and one step of the bar.
void BeginErrorCheck(const TErrorCheckArgs& Args, const std::string& Name);

// False (the member is skipped) when no member has the OfsID or its record
// carries a floor level outside 0..6, as a damaged file can.
bool ReadMember(const BuildingModel& Building, Integer OfsId, TBuzaiInfoRec& M);
// The height of a floor level of the building; false outside 0..6.
bool LevelHeightOf(const BuildingModel& Building, int Floor, double& Height);
// Calls Visit for every readable partner on either side of each member of the
// search's side list: the member, the height of its floor level, the partner
// and whether the partner meets it with its finish end.
void ForEachSidePartner(const TErrorCheckArgs& Args,
                        const std::function<void(const TBuzaiInfoRec& M, double Level, const TBuzaiInfoRec& P,
                                                 bool FinishEnd)>& Visit);
// The joint code of the joint with that number; 0 when none carries it.
Byte JointCodeOf(const BuildingModel& Building, Integer JointNo);

// OfsIDs (as objects, names as strings) of the members of the kinds in
// table order. The model's kind lists hold positions; a deleted member
// shifts those, so every entry is turned into its OfsID here.
void CollectMembersOfKinds(const BuildingModel& Building, const TElementKindSet& Kinds, TStringList& List);
// The members of the kinds in table order, as ReadMember reads them; a
// member it cannot read is left out.
std::vector<TBuzaiInfoRec> ReadMembersOfKinds(const BuildingModel& Building, const TElementKindSet& Kinds);

// Two height ranges [top - depth, top] overlap, each top strictly above the
// other's bottom; a range of no depth overlaps when it lies within the other.
bool TopDepthRangesOverlap(double Top1, double Depth1, double Top2, double Depth2);
// Half a width as a whole number, a quotient within 1e-11 of one counting
// as that one.
double HalfWidthOf(double Width);

// Enters a finding when the list holds none of that kind, floor, value and
// point; true when it did.
// A fresh, not-done entry of the kind at the point.
TErrorData NewErrorEntry(Integer Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point);
bool ReportError(TStringList& Errors, Integer Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point);

// The closed outline of a roof face (at most 50 points; empty for none).
std::vector<TPoint2D> ClosedRoofFaceRing(const TRoofFaceRec& F);
// The closed outline of a floor panel (at most 60 points; empty for none).
std::vector<TPoint2D> ClosedFloorPanelRing(const TFlplShapeRec& S);

// The grid module of the building; 910 mm when none is set.
double GridModule(const BuildingModel& Building);
// The finding of a line member, at its midpoint, with the grid addresses of
// its two ends (west or south end first) as its one item.
void ReportLineError(const BuildingModel& Building, Integer Member, Integer Kind, const TPoint2D& P1,
                     const TPoint2D& P2, double Value, Byte Floor, TStringList& Errors);

constexpr double cCheckEps = 1e-4;

// Joint code sets the checks test.
bool IsMaleSpliceCode(int Code);
bool IsFemaleSpliceCode(int Code);
bool IsHousingCode(int Code);
