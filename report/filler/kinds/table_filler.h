#pragma once

// The single entry through which a report table's rows are collected from
// the calculation results: empty the per-table lists, run the handler of
// the report mode and table kind, then tidy the rows, keep the assumed-load
// copies and mark repeated key texts.
//
// The kinds' rows (report/filler/kinds/report_table_kinds.h) name every kind
// that has a handler, and the handler itself: nothing is installed.

#include <cstdint>
#include <vector>

#include "report/filler/rows/table_fill_context.h"

// True when the kind's row gives it a handler in the report of the mode.
bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind);
// The handler the kind's row names in the report of the mode (or a test's
// stand-in, table_filler_testing.h); nullptr for a kind without one.
TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind);

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context);
