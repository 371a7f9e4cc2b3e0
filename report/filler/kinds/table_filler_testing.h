#pragma once

// For tests and benchmarks only (nuperaku_report_testing, which the program
// does not link).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "report/filler/kinds/table_filler.h"

// While it lives, the kinds' handlers are Handler (nullptr: none) in the
// place of their rows' ones. ERangeError for a mode and kind whose row names
// no handler. The latest override of a kind wins.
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
