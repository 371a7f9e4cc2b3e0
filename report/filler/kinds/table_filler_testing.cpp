#include "report/filler/kinds/table_filler_testing.h"

#include <string>

#include "platform/exceptions.h"
#include "report/filler/kinds/report_handler_test_slot.h"

using report_handler_stand_ins::sStandIns;

TReportHandlerOverride::TReportHandlerOverride(uint8_t ReportMode, int32_t TableKind, TReportTableHandler Handler)
    : TReportHandlerOverride(std::vector<TSlot>{{ReportMode, TableKind, Handler}}) {}

TReportHandlerOverride::TReportHandlerOverride(std::vector<TSlot> Slots) {
    // Every slot is checked before the first push, so a throw leaves the list unchanged.
    for (const TSlot& s : Slots)
        if (!ReportKindHasHandler(s.ReportMode, s.TableKind))
            throw ERangeError("帳票 " + std::to_string(s.ReportMode) + " の表種類 " + std::to_string(s.TableKind) +
                              " には表の作成処理がありません");
    // With 2 entries present and 3 slots given, the destructor erases indexes 2 to 4.
    fFirst = sStandIns.size();
    fCount = Slots.size();
    for (const TSlot& s : Slots) sStandIns.push_back({s.ReportMode, s.TableKind, s.Handler});
}

TReportHandlerOverride::~TReportHandlerOverride() {
    // Scoped objects end in the reverse order of their start.
    sStandIns.erase(sStandIns.begin() + static_cast<std::ptrdiff_t>(fFirst),
                    sStandIns.begin() + static_cast<std::ptrdiff_t>(fFirst + fCount));
}
