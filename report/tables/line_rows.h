#pragma once

// Rows that lie on a wall line or run between two plan points. AddRow turns
// their positions into grid-axis labels: a line in direction "X" has a
// constant Y, so the line is labelled by the Y axes and positions along it
// by the X axes; any other direction the other way round. Line positions
// come in metres, positions along a line in millimetres, points in
// hundredths of a millimetre; none of them is kept.

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "report/tables/row_list.h"

class BuildingModel;
class TKeisanMain;

// While one is held, the rows' line labels find the walls on a line among
// those of its storey and direction, sorted by their position once, instead
// of reading every wall for every label. Held only over work that changes
// neither the plan nor the calculation's records.
class TWallLinesHeld {
public:
    TWallLinesHeld();
    ~TWallLinesHeld();
    TWallLinesHeld(const TWallLinesHeld&) = delete;
    TWallLinesHeld& operator=(const TWallLinesHeld&) = delete;
};

// Wall-quantity row.
struct TStatement_Work_Hekiryou {
    uint8_t Floor = 0;
    TRowFields<std::string, 1, 5> Text;
    std::string Direction;
    std::string AxisText, FromText, ToText;
    TRowFields<uint8_t, 1, 7> Flag;
    TRowFields<double, 1, 30> Value;
};

class TList_Statement_Work_Hekiryou : public TReportRowList<TStatement_Work_Hekiryou> {
public:
    // An empty Direction leaves the three labels empty; FromText and ToText
    // only with HasSpan 1.
    int AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<4>& Text1To4, const std::string& Direction,
               const std::string& Text5, double LinePos, double StartPos, double EndPos, const TRowFlags<2>& Flag1To2,
               uint8_t HasSpan, const TRowFlags<5>& Flag3To7, const TRowValues<30>& Values);
};

// Quarter-division balance row.
struct TStatement_Work_Balance {
    uint8_t Floor = 0;
    std::string Direction;
    std::string AxisText;
    std::string LineText;
    uint8_t Flag1 = 0, Flag2 = 0, Flag3 = 0;  // 1 true, 2 false
    double LinePos = 0;                       // m
    TRowFields<double, 1, 19> Value;
    double WallQty = 0;      // between Value6 and Value7
    double WallQtyPerf = 0;  // between Value9 and Value10
};

class TList_Statement_Work_Balance : public TReportRowList<TStatement_Work_Balance> {
public:
    // With a WallId (not -1) the wall's quantities come from Root's walls
    // and its line from Root's wall lines, then its axis-check lines; a wall
    // without quantity is refused (-1). LinePos in metres.
    int AddRow(const BuildingModel& Building, const TKeisanMain& Root, uint8_t Floor, const std::string& Direction,
               int32_t WallId, bool Flag1, bool Flag2, bool Flag3, bool UsePerf, double LinePos,
               const TRowValues<19>& Values);
};

// Performance-method wall row.
struct TStatement_Work_Seinou {
    uint8_t Floor = 0;
    TRowFields<std::string, 1, 4> Text;  // Text(1) before Direction
    std::string Direction;
    std::string AxisText, FromText, ToText;
    TRowFields<uint8_t, 1, 8> Flag;
    TRowFields<double, 1, 28> Value;
};

class TList_Statement_Work_Seinou : public TReportRowList<TStatement_Work_Seinou> {
public:
    int AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Text1, const std::string& Direction,
               const TRowTexts<3>& Text2To4, const TRowFlags<8>& Flags, double LinePos, double StartPos, double EndPos,
               const TRowValues<28>& Values);
};

// Bearing-wall-line row.
struct TStatement_Work_Tairyoku {
    uint8_t Floor = 0;
    std::string Direction;
    std::string AxisText;
    std::string Text1, Text2;
    uint8_t Flag1 = 0;
    TRowFields<double, 1, 4> Value;
};

class TList_Statement_Work_Tairyoku : public TReportRowList<TStatement_Work_Tairyoku> {
public:
    int AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Direction, const std::string& Text1,
               const std::string& Text2, uint8_t Flag1, double LinePos, const TRowValues<4>& Values);
};

// Floor-multiplier row.
struct TStatement_Work_Yuka {
    uint8_t Floor = 0;
    std::string Direction;
    std::string AxisText;
    std::string Text1, Text2;
    int32_t Int1 = 0;
    TRowFields<uint8_t, 1, 6> Flag;
    TRowFields<double, 1, 22> Value;
};

class TList_Statement_Work_Yuka : public TReportRowList<TStatement_Work_Yuka> {
public:
    // AxisText only with HasAxis 1.
    int AddRow(const BuildingModel& Building, uint8_t Floor, const std::string& Direction, const std::string& Text1,
               const std::string& Text2, int32_t Int1, const TRowFlags<5>& Flag1To5, uint8_t HasAxis, uint8_t Flag6,
               double LinePos, const TRowValues<22>& Values);
};

// Column-head and column-foot joint row.
struct TStatement_Work_Chutou {
    uint8_t Floor = 0;
    std::string FromText, ToText;
    TRowFields<std::string, 1, 6> Text;  // Text(4).. after AxisText
    TRowFields<uint8_t, 1, 12> Flag;
    TRowFields<double, 1, 29> Value;
    std::string Direction;
    std::string AxisText;
};

class TList_Statement_Work_Chutou : public TReportRowList<TStatement_Work_Chutou> {
public:
    // With a Direction: the line and the stretch along it; without: the two
    // points.
    int AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Text1To3, const TRowFlags<6>& Flag1To6,
               const TPoint2D& P1, const TPoint2D& P2, const TRowValues<15>& Value1To15, const std::string& Direction,
               const TRowTexts<3>& Text4To6, const TRowFlags<6>& Flag7To12, double LinePos, double StartPos,
               double EndPos, const TRowValues<14>& Value16To29);
};

// Girth and through-column joint row.
struct TStatement_Work_Dousashi {
    uint8_t Floor = 0;
    std::string FromText, ToText;  // ToText starts with "～"
    TRowFields<std::string, 1, 3> Text;
    uint8_t Flag1 = 0, Flag2 = 0;
    TRowFields<double, 1, 3> Value;
};

class TList_Statement_Work_Dousashi : public TReportRowList<TStatement_Work_Dousashi> {
public:
    int AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Texts, uint8_t Flag1, uint8_t Flag2,
               const TPoint2D& P1, const TPoint2D& P2, const TRowValues<3>& Values);
};

// Perimeter horizontal-member joint row.
struct TStatement_Work_Gaisyuu {
    uint8_t Floor = 0;
    std::string PointText;
    TRowFields<std::string, 1, 3> Text;
    std::string Direction;
    std::string AxisText1, AxisText2;
    TRowFields<uint8_t, 1, 3> Flag;
    TRowFields<double, 1, 5> Value;
};

class TList_Statement_Work_Gaisyuu : public TReportRowList<TStatement_Work_Gaisyuu> {
public:
    int AddRow(const BuildingModel& Building, uint8_t Floor, const TRowTexts<3>& Texts, const std::string& Direction,
               const TRowFlags<3>& Flags, const TPoint2D& P, double LinePos1, double LinePos2,
               const TRowValues<5>& Values);
};
