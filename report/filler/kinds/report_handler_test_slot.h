#pragma once

// What FindReportTableHandler reads, set only there and by the tests' setter (table_filler_testing.cpp,
// built into a library only tests and benchmarks link); the layer check
// refuses this header outside its folder and the *_testing files.

#include <cstdint>
#include <vector>

#include "report/filler/kinds/table_filler.h"

struct TReportHandlerStandIn {
    uint8_t ReportMode;
    int32_t TableKind;
    TReportTableHandler Handler;
};

namespace report_handler_stand_ins {
extern std::vector<TReportHandlerStandIn> sStandIns;  // latest last
}  // namespace report_handler_stand_ins
