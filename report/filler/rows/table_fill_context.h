#pragma once

// What a report table's handler is handed: the results and settings of the
// calculation, the report mode and table kind, and the template's table
// parameters. The tables include this alone; the filler that runs them
// (report/filler/kinds/table_filler.h) sits above the kinds' rows.

#include <array>
#include <cstdint>
#include <string>

class BuildingModel;
class TKeisanEnv;
class TKeisanMain;
class TDataWorkFile;
class TStatement_Sabun;
class TStatement_Work;

struct TReportFillContext {
    std::string ProjectDir;
    // The building the results were calculated for.
    const BuildingModel* Building = nullptr;
    const TKeisanMain* KeisanMain = nullptr;
    const TKeisanEnv* Env = nullptr;
    const TDataWorkFile* DataWork = nullptr;
    uint8_t ReportMode = 0;  // 1 wall-quantity, 2 allowable-stress, 3 summary
    int32_t TableKind = 0;
    // -1 when the template's table record has none.
    int32_t TableParam1 = -1, TableParam2 = -1, TableParam3 = -1, TableParam4 = -1;
    uint8_t InterpreterFlag = 0;
    std::array<int32_t, 5> HeadingNumbers{};
    TStatement_Sabun* SabunRef = nullptr;
};

using TReportTableHandler = void (*)(TStatement_Work& Work, const TReportFillContext& Context);
