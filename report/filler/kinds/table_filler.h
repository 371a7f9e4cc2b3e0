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
// stand-in); nullptr for a kind without one.
TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind);

// For tests: while it lives, the kinds' handlers are Handler (nullptr: none)
// in the place of their rows' ones. ERangeError for a mode and kind whose row
// names no handler. The latest override of a kind wins.
class TReportHandlerOverride {
public:
    struct TSlot {
        uint8_t ReportMode;
        int32_t TableKind;
        TReportTableHandler Handler;
    };
    TReportHandlerOverride(uint8_t ReportMode, int32_t TableKind, TReportTableHandler Handler);
    explicit TReportHandlerOverride(std::vector<TSlot> Slots);
    ~TReportHandlerOverride();
    TReportHandlerOverride(const TReportHandlerOverride&) = delete;
    TReportHandlerOverride& operator=(const TReportHandlerOverride&) = delete;

private:
    size_t fFirst, fCount;
};

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context);
