#pragma once

// What the horizontal-force tables of the allowable-stress report share:
// the storey, direction and load sense read from the table parameters, the
// default row (texts empty, points at the origin, Int1..Int8 1, Flag13 and
// Flag14 set) and the wall lines and spans of a storey in display order.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "report/tables/row_list.h"

class BuildingModel;
class TKeisanMain;
class TKeisanEccentData;
class TKeisanSectionData;
class TKeisanStreetData;
class TList_KeisanSectionData;
class TList_KeisanStreetData;
class TStatement_Work;
struct TReportFillContext;

// Storey of parameter 1, d = 0 for X when parameter 2 is 0 (Y otherwise),
// s = 0 for (+) when parameter 3 is 0 ((-) otherwise).
struct THorizontalForceTable {
    int Storey = 1;
    int Dir = 0;
    int Sense = 0;
};

// False when the results hold no such storey: the template asks for a
// table that cannot exist, which gives no table rather than ending the
// report build.
bool ReadHorizontalForceTable(const TReportFillContext& Context, THorizontalForceTable& Table);
inline bool ResultStoreyInRange(int Storey) { return Storey >= 1 && Storey <= 5; }

// One horizontal-force row being put together; fields by their 1-based
// numbers as the row class names them.
struct THorizontalForceRow {
    TRowTexts<4> Texts{};
    TPoint2D P1{}, P2{}, P3{}, P4{};
    uint8_t PosStyle = 0;
    TRowInts<8> Ints{1, 1, 1, 1, 1, 1, 1, 1};
    TRowFlags<14> Flags{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    TRowValues<22> Values{};

    std::string& Text(int K) { return Texts[static_cast<size_t>(K - 1)]; }
    int32_t& Int(int K) { return Ints[static_cast<size_t>(K - 1)]; }
    uint8_t& Flag(int K) { return Flags[static_cast<size_t>(K - 1)]; }
    double& Value(int K) { return Values[static_cast<size_t>(K - 1)]; }
    // Flags From..To to V.
    void SetFlags(int From, int To, uint8_t V) {
        for (int k = From; k <= To; ++k) Flag(k) = V;
    }
    // Index of the new row, -1 when the row class merged it.
    int Add(const BuildingModel& Building, TStatement_Work& Work) const;
};

// A Boolean verdict as a table shows it: 1 satisfied, 2 not; a stored
// verdict is satisfied when it is not 0.
inline uint8_t VerdictCode(bool Ok) { return Ok ? 1 : 2; }
inline uint8_t StoredVerdictCode(uint8_t Stored) { return VerdictCode(Stored != 0); }
// The building's storey count as far as the results hold storeys (0..5).
int ResultStoreyCount(const BuildingModel& Building);
// The plan point of a member (a column's position) by its address.
TPoint2D MemberPlanPoint(const BuildingModel& Building, int32_t OfsIndex);
inline uint8_t B01(bool V) { return V ? 1 : 0; }

// The point of a wall line at P metres: (0, y) for X lines with style 12,
// (x, 0) for Y lines with style 13.
TPoint2D LinePositionPoint(int Dir, double Position);
inline uint8_t LinePositionStyle(int Dir) { return Dir == 0 ? 12 : 13; }

const TList_KeisanStreetData& StoreyLines(const TKeisanMain& Main, int Storey, int Dir);
const TList_KeisanSectionData& StoreySpans(const TKeisanMain& Main, int Storey, int Dir);
const TKeisanEccentData& StoreyData(const TKeisanMain& Main, int Storey, int Dir);
// Line indexes by position: X lines from the largest down, Y lines up.
std::vector<int> LineOrder(const TList_KeisanStreetData& Lines, int Dir);
std::vector<int> SpanOrder(const TList_KeisanSectionData& Spans, int Dir);
// The span on the far side of line M in display order: M - 1 for X lines,
// M for Y lines; nullptr when there is none.
const TKeisanSectionData* SpanAfterLine(const TList_KeisanSectionData& Spans, int Dir, int M);
