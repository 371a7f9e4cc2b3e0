#pragma once

// One report table from its table-definition file: let the filler collect
// the rows of the table kind, size the text and format grids of the work
// diagram to them, repeat the template's data rows, apply the per-kind
// layout and record widths, heights and extra lines for the page composer.
// The cell values are the tag expansion's business afterwards.

#include <array>
#include <cstdint>
#include <string>

#include "report/check_lists/check_lists.h"

class BuildingModel;
class TDataWorkFile;
class TKeisanMain;
class TKeisanEnv;
class TMemIniFile;
class TStatement_Sabun;
class TStatement_Work;

// The arguments of a table record of a chapter template, by name.
struct TReportTableRequest {
    std::string ProjectDir;
    const BuildingModel* Building = nullptr;    // required by the filled kinds
    const TKeisanMain* Results = nullptr;       // required by the filled kinds
    const TKeisanEnv* Env = nullptr;            // defaults when none
    const TDataWorkFile* DataWork = nullptr;    // defaults when none
    const TMemIniFile* TableDef = nullptr;      // required
    uint8_t ReportMode = 0;                     // 1 wall-quantity, 2 allowable-stress, 3 summary
    double PageScale = 1;                       // 縮尺 / 100
    double TableOffset = 0;                     // x offset of the table, mm
    // -1 when absent; a 0 in the first arrives as the storey count + 1.
    int32_t TableParam1 = -1, TableParam2 = -1, TableParam3 = -1, TableParam4 = -1;
    uint8_t InterpreterFlag = 0;
    std::array<int32_t, 5> HeadingNumbers{};
    TStatement_Sabun* SabunRef = nullptr;
    // The check lists of kinds 45 and 64..68; the report window's when none.
    const TList_HekSta_ChkList* WallQuantityChecks = nullptr;
    const TList_KyoSta_ChkList* AllowableStressChecks = nullptr;
};

// True when the table has at least one data row; the diagram is then
// complete. False leaves the table out (the diagram must not be read);
// a kind whose handler is not installed builds no table either.
bool BuildReportTable(TStatement_Work& Work, const TReportTableRequest& Request);

// The line style names of the definitions, index = style.
inline constexpr const char* cLineStyleNames[] = {"実線", "破線", "一点鎖線", "点線", "二点鎖線"};
