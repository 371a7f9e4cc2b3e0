#pragma once

// The single entry through which a report table's rows are collected from
// the calculation results: empty the per-table lists, run the handler of
// the report mode and table kind, then tidy the rows, keep the assumed-load
// copies and mark repeated key texts.
//
// The kinds' rows (report/filler/report_table_kinds.h) name every kind
// that has a handler; the installer puts each into its slots. A kind whose
// slot is still empty builds no table.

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

// True when the kind's row gives it a handler in the report of the mode.
bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind);
// The installed handler, nullptr while its family is not installed.
TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind);
// Installs (nullptr removes) the handler of a kind the rows name;
// ERangeError for any other mode and kind.
void InstallReportTableHandler(uint8_t ReportMode, int32_t TableKind, TReportTableHandler Handler);

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context);
