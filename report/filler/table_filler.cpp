/*
 * Looks up the handler held for a report mode and table kind and runs it on the work lists. The
 * handlers sit in three lists, one per mode, inside a single shared instance. Lookup and
 * installation both go through Slot, which admits only pairs that the kind rows give a filler.
 */
#include "report/filler/table_filler.h"

#include <vector>

#include "platform/exceptions.h"
#include "report/filler/ditto_marks.h"
#include "report/filler/work_rows_sort.h"
#include "report/filler/report_table_kinds.h"
#include "report/tables/report_work.h"

namespace {

// Lists are indexed by the kind number itself, so the last kind needs one slot more than its
// number.
constexpr size_t cSlotCount = cLastReportTableKind + 1;

struct TSlots {
    std::vector<TReportTableHandler> Mode1 = std::vector<TReportTableHandler>(cSlotCount, nullptr);
    std::vector<TReportTableHandler> Mode2 = std::vector<TReportTableHandler>(cSlotCount, nullptr);
    std::vector<TReportTableHandler> Mode3 = std::vector<TReportTableHandler>(cSlotCount, nullptr);
    // The frame's own handler, there before the installer runs.
    TSlots() {
        Mode3[kTableSummaryFoundationMaterials] = FindReportTableKind(kTableSummaryFoundationMaterials)->Filler;
    }
};

TSlots& Slots() {
    // Created at the first call, so an installer may run at any point of start-up.
    static TSlots s;
    return s;
}

TReportTableHandler* Slot(uint8_t Mode, int32_t Kind) {
    // This check must come first: below it the kind is used as an index unchecked, and a mode
    // other than 1 or 2 would select Mode3.
    if (!ReportKindHasHandler(Mode, Kind)) return nullptr;
    auto& s = Slots();
    auto& v = Mode == 1 ? s.Mode1 : Mode == 2 ? s.Mode2 : s.Mode3;
    return &v[static_cast<size_t>(Kind)];
}

}  // namespace

bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind) {
    const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind);
    return row && row->Filler;
}

TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind) {
    TReportTableHandler* s = Slot(ReportMode, TableKind);
    return s ? *s : nullptr;
}

void InstallReportTableHandler(uint8_t ReportMode, int32_t TableKind, TReportTableHandler Handler) {
    TReportTableHandler* s = Slot(ReportMode, TableKind);
    if (!s)
        throw ERangeError("帳票 " + std::to_string(ReportMode) + " の表種類 " + std::to_string(TableKind) +
                          " には表の作成処理がありません");
    *s = Handler;
}

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context) {
    Work.ClearTableRows();
    // With an empty slot the lists stay as cleared, and the steps below still run.
    if (TReportTableHandler h = FindReportTableHandler(Context.ReportMode, Context.TableKind)) h(Work, Context);

    MergeAndSortWorkRows(*Context.Building, Work, Context.ReportMode, Context.TableKind);
    // Later tables of the run read these copies; they are taken before the
    // ditto marks.
    if (const TReportTableKindRow* row = FindReportTableKind(Context.ReportMode, Context.TableKind); row && row->KeepAs)
        (Work.*row->KeepAs).Assign(Work.Katei);
    MarkDittoTexts(Work, Context.ReportMode, Context.TableKind);
}
