#pragma once

// The scratch data of one report window: the table being laid out and the
// typed row lists the table filler fills from the calculation results. Rows
// outlive a table: the tag expansion, the row sorting and later tables of
// the same run read them. The window creates one with itself; the template
// run empties every list when it ends.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/string_grid.h"
#include "platform/string_list.h"
#include "report/tables/line_rows.h"
#include "report/tables/plain_rows.h"
#include "report/tables/point_rows.h"

#pragma pack(push, 1)
// A table line: style 0..4 (solid, dashed, dash-dot, dotted, dash-dot-dot),
// width, colour.
struct TStatement_LineSetting {
    uint8_t Style = 0;
    int32_t Width = 0;
    int32_t Colour = 0;
};
#pragma pack(pop)
static_assert(sizeof(TStatement_LineSetting) == 9);

// The table being built: never-shown text and format grids, column widths,
// row heights, added lines ("column,row,column,row,style,width,colour").
class TStatement_Work_Diagram {
public:
    TStatement_Work_Diagram() = default;
    TStatement_Work_Diagram(const TStatement_Work_Diagram&) = delete;
    TStatement_Work_Diagram& operator=(const TStatement_Work_Diagram&) = delete;

    TStringGrid TextGrid;
    TStringGrid FormatGrid;
    TStringList ColWidths;
    TStringList RowHeights;
    TStringList Additions;
    double OffsetY = 0;
    int32_t RowCount = 1;  // template rows of the definition
    double TextMargin = 0;
    int32_t NGFont = 1;
    TStatement_LineSetting OuterLine;
    TStatement_LineSetting FixedColLine;
    TStatement_LineSetting FixedRowLine;
    TStatement_LineSetting InnerLine;
};

// The load lines of the member whose load diagram table was filled last,
// with the loads of all three cases, kept for the tables of its other
// cases (each case's table reads the same lines).
struct TStatement_Work_DiagramLoads {
    struct TLine {
        int32_t Category = 0;
        std::string Label;
        std::vector<double> Values;  // position, area, then two loads a case
    };
    const void* Results = nullptr;
    const void* Member = nullptr;  // nullptr: none kept
    std::vector<TLine> Lines;
};

class TStatement_Work {
public:
    TStatement_Work() = default;
    TStatement_Work(const TStatement_Work&) = delete;
    TStatement_Work& operator=(const TStatement_Work&) = delete;

    int32_t TableKind = 0;
    TStatement_Work_Diagram Diagram;
    TList_Statement_Work_Zairyou Zairyou;
    TList_Statement_Work_Buzai Buzai;
    TList_Statement_Work_Hekiryou Hekiryou;
    TList_Statement_Work_Balance Balance;
    TList_Statement_Work_Chutou Chutou;
    TList_Statement_Work_Seinou Seinou;
    TList_Statement_Work_Tairyoku Tairyoku;
    TList_Statement_Work_Yuka Yuka;
    TList_Statement_Work_Dousashi Dousashi;
    TList_Statement_Work_Gaisyuu Gaisyuu;
    TList_Statement_Work_Katei Katei;
    TList_Statement_Work_Katei Katei2;  // kept after table kind 57
    TList_Statement_Work_Katei Katei3;  // 58
    TList_Statement_Work_Katei Katei4;  // 59
    TList_Statement_Work_Katei Katei5;  // 61
    TList_Statement_Work_Keisan Keisan;
    TList_Statement_Work_Hari Hari;
    TList_Statement_Work_Suihei82 Suihei82;
    TList_Statement_Work_Kajyuu Kajyuu;
    TList_Statement_Work_Kiso Kiso;
    TList_Statement_Work_Fuki Fuki;
    TList_Statement_Work_HariZone HariZone;
    TList_Statement_Work_Gaiyou Gaiyou;
    TStatement_Work_DiagramLoads DiagramLoads;  // kept

    // Every row list empty, the kept ones (Buzai, Katei2..Katei5, HariZone,
    // DiagramLoads) too: the end of a report run.
    void Clear();
    // The 17 lists a table fill starts from; Buzai, Katei2..Katei5 and
    // HariZone keep their rows for later tables of the run.
    void ClearTableRows();
};
