#pragma once

// Rows that take their position as plan points (hundredths of a
// millimetre) and write the position texts themselves, in the style the
// caller picks: beam checks, horizontal forces, loads and foundations. A
// span between two points is vertical (equal X), horizontal (equal Y) or
// oblique; a vertical span lists its Y ends from the top down, a horizontal
// one its X ends from the left. The horizontal-force and load rows merge or
// drop repeats.

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "report/tables/row_list.h"

class BuildingModel;

// Beam check row.
struct TStatement_Work_Hari {
    std::string PosText1, PosText2, PosText3;
    std::string Span1Text, Span2Text, Span3Text;
    TRowFields<std::string, 1, 3> Text;
    TRowFields<int32_t, 1, 3> Int;
    TRowFields<uint8_t, 1, 10> Flag;  // Flag(7).. come after the span flags
    uint8_t Span1Flag = 0, Span2Flag = 0, Span3Flag = 0;
    TPoint2D StartPoint, EndPoint;
    TRowFields<double, 1, 59> Value;
};

class TList_Statement_Work_Hari : public TReportRowList<TStatement_Work_Hari> {
public:
    // A sub-span's text is written only when ShowSpans and its own flag are
    // both set.
    int AddRow(const BuildingModel& Building, const TRowTexts<3>& Texts, const TRowInts<3>& Ints,
               const TRowFlags<4>& Flag1To4, uint8_t ShowSpans, const TRowFlags<2>& Flag5To6,
               const TRowFlags<3>& SpanFlags, const TRowFlags<4>& Flag7To10, const TPoint2D& Start, const TPoint2D& End,
               const TSegment2D& Span1, const TSegment2D& Span2, const TSegment2D& Span3, const TRowValues<59>& Values);
};

// Horizontal-force row.
struct TStatement_Work_Suihei82 {
    std::string PosText1, PosText2, PosText3, PosText4;
    TRowFields<std::string, 1, 4> Text;
    TRowFields<uint8_t, 1, 14> Flag;
    TRowFields<int32_t, 1, 8> Int;
    TRowFields<double, 1, 22> Value;
};

class TList_Statement_Work_Suihei82 : public TReportRowList<TStatement_Work_Suihei82> {
public:
    // PosStyle 0..22; another style leaves the position texts empty. Styles
    // 8 to 11 add Value(2), Value(3) into an earlier row of the same Int(5),
    // PosText1, PosText2, Text(1), Text(2) and return -1.
    int AddRow(const BuildingModel& Building, const TRowTexts<4>& Texts, const TPoint2D& P1, const TPoint2D& P2,
               const TPoint2D& P3, const TPoint2D& P4, uint8_t PosStyle, uint8_t Flag13, uint8_t Flag14,
               const TRowInts<8>& Ints, const TRowFlags<12>& Flag1To12, const TRowValues<22>& Values);
};

// Load row.
struct TStatement_Work_Kajyuu {
    std::string PosText1, PosText2, PosText3;  // PosText3 stays empty
    TRowFields<std::string, 1, 5> Text;
    TRowFields<uint8_t, 1, 14> Flag;
    TRowFields<int32_t, 1, 6> Int;
    TRowFields<double, 1, 35> Value;
    // Rafter, joist and uplift rows: Flag(4) is a verdict of its own, not
    // the mark that hides the first three.
    bool OwnVerdicts = false;
};

class TList_Statement_Work_Kajyuu : public TReportRowList<TStatement_Work_Kajyuu> {
public:
    // PosStyle 0..6. Style 5 drops a row equal to an earlier one (-1).
    int AddRow(const BuildingModel& Building, const TRowTexts<5>& Texts, const TPoint2D& P1, const TPoint2D& P2,
               uint8_t PosStyle, const TRowInts<6>& Ints, const TRowFlags<14>& Flags, const TRowValues<35>& Values);
};

// Foundation row.
struct TStatement_Work_Kiso {
    std::string PosText1, PosText2, PosText3, PosText4;
    TRowFields<std::string, 1, 7> Text;
    TRowFields<uint8_t, 1, 8> Flag;
    TRowFields<int32_t, 1, 4> Int;
    TRowFields<double, 1, 30> Value;
};

class TList_Statement_Work_Kiso : public TReportRowList<TStatement_Work_Kiso> {
public:
    // PosStyle 0..8.
    int AddRow(const BuildingModel& Building, const TRowTexts<7>& Texts, const TPoint2D& P1, const TPoint2D& P2,
               const TPoint2D& P3, const TPoint2D& P4, uint8_t PosStyle, uint8_t Flag7, uint8_t Flag8,
               const TRowInts<4>& Ints, const TRowFlags<6>& Flag1To6, const TRowValues<30>& Values);
};
