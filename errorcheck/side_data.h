#pragma once

// Which members touch a member, where along it, on which of its faces and
// with which of their ends: built once per error search for every
// horizontal member (the side list) and every column and roof strut (the
// column side list), one comma-text line per member.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;
class TStringList;

// Sides of a horizontal member: 0 and 1 its long faces, 2 below, 3 above.
constexpr int cSideBelow = 2;
constexpr int cSideAbove = 3;

class TSideDataE {
public:
    double From = 0;  // start of the contact stretch (0 for a point contact)
    double Pos = 0;   // the contact's position, the end of the stretch

    void Clear() { *this = TSideDataE(); }
    // ERangeError outside sides 0..3.
    Integer GetSideId(int Side) const;
    Integer GetSideEnd(int Side) const;
    double GetSideFrom(int Side) const;
    double GetSideTo(int Side) const;
    double GetPointX() const { return fPoint.X; }
    double GetPointY() const { return fPoint.Y; }
    const TPoint2D& Point() const { return fPoint; }

    void SetPos(double V) { Pos = V; }
    void SetFromPos(double V) { From = V; }
    void SetSideId(int Side, Integer V);
    void SetSideEnd(int Side, Integer V);
    void SetSideFrom(int Side, double V);
    void SetSideTo(int Side, double V);
    void SetPoint(const TPoint2D& P) { fPoint = P; }
    void SetPointX(double V) { fPoint.X = V; }
    void SetPointY(double V) { fPoint.Y = V; }

private:
    std::array<Integer, 4> fId{};
    std::array<Integer, 4> fEnd{};
    std::array<double, 4> fFrom{};
    std::array<double, 4> fTo{};
    TPoint2D fPoint;
};

using TSideDataList = std::vector<std::unique_ptr<TSideDataE>>;

int CompareSideDataByPos(const TSideDataE& A, const TSideDataE& B);
// Sorts List by position, then writes the count and twelve fields per item.
std::string SideDataListToCommaText(TSideDataList& List);
// Replaces List's items; EConvertError on a field that is no number.
void SideDataListFromCommaText(std::string_view Text, TSideDataList& List);

// The two ways a collector records a contact on the work list.
void AddSideContact(TSideDataList& Work, Integer Id, int Side, Integer End, const TPoint2D& Point, double Pos);
void AddSideRange(TSideDataList& Work, Integer Id, int Side, Integer End, const TPoint2D& Point, double From,
                  double To);

// The member being examined, as the collectors are given it.
struct TSideExamined {
    Integer SelfIndex = 0;  // index form of the member, skipped in its own table
    TPoint2D P1, P2;        // stored ends; a vertical member its position twice
    std::array<TPoint2D, 5> Outline{};
    double Top = 0;
    double Bottom = 0;
    double Extent = 0;  // section depth, or top minus bottom for a vertical member
};

// Heights and ends of the model's members, read once so that comparing
// every member with every table stays cheap.
class TSideMemberCache;

void CollectSideSills(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);
void CollectSideSleepers(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);
void CollectSideBeams(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);
void CollectSideRoofMembers(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);
void CollectSideColumns(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);
void CollectSideStruts(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& Work);

// Fills the side list and the column side list of the building (both
// cleared first); each line's object is the member's OfsID.
void BuildSideLists(const BuildingModel& Building, TStringList& SideList, TStringList& ColumnSideList);
