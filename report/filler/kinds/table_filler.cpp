#include "report/filler/kinds/table_filler.h"

#include "report/filler/kinds/report_handler_test_slot.h"

#include <cstddef>
#include <vector>

#include "platform/exceptions.h"
#include "report/filler/kinds/ditto_marks.h"
#include "report/filler/kinds/work_rows_sort.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/tables/report_work.h"

namespace report_handler_stand_ins {
std::vector<TReportHandlerStandIn> sStandIns;
}  // namespace report_handler_stand_ins

bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind) {
    const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind);
    return row && row->Filler;
}

TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind) {
    const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind);
    if (!row || !row->Filler) return nullptr;
    const auto& o = report_handler_stand_ins::sStandIns;
    // Searched from the back so the newest entry wins: after H1 and then H2 are pushed for one
    // kind, H2 is returned, even if it is nullptr, and the row's Filler is not reached.
    for (auto it = o.rbegin(); it != o.rend(); ++it)
        if (it->ReportMode == ReportMode && it->TableKind == TableKind) return it->Handler;
    return row->Filler;
}

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context) {
    Work.ClearTableRows();
    // Without a handler the steps below still run, on the lists as the clearing left them.
    if (TReportTableHandler h = FindReportTableHandler(Context.ReportMode, Context.TableKind)) h(Work, Context);

    MergeAndSortWorkRows(*Context.Building, Work, Context.ReportMode, Context.TableKind);
    // Later tables of the run read these copies; they are taken before the
    // ditto marks.
    if (const TReportTableKindRow* row = FindReportTableKind(Context.ReportMode, Context.TableKind); row && row->KeepAs)
        (Work.*row->KeepAs).Assign(Work.Katei);
    MarkDittoTexts(Work, Context.ReportMode, Context.TableKind);
}
