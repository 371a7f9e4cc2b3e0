#include "report/filler/kinds/table_filler.h"

#include <cstddef>
#include <vector>

#include "platform/exceptions.h"
#include "report/filler/kinds/ditto_marks.h"
#include "report/filler/kinds/work_rows_sort.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/tables/report_work.h"

namespace {

// The tests' stand-ins, latest last.
std::vector<TReportHandlerOverride::TSlot>& Overrides() {
    static std::vector<TReportHandlerOverride::TSlot> v;
    return v;
}

}  // namespace

bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind) {
    const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind);
    return row && row->Filler;
}

TReportTableHandler FindReportTableHandler(uint8_t ReportMode, int32_t TableKind) {
    const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind);
    if (!row || !row->Filler) return nullptr;
    const auto& o = Overrides();
    for (auto it = o.rbegin(); it != o.rend(); ++it)
        if (it->ReportMode == ReportMode && it->TableKind == TableKind) return it->Handler;
    return row->Filler;
}

TReportHandlerOverride::TReportHandlerOverride(uint8_t ReportMode, int32_t TableKind, TReportTableHandler Handler)
    : TReportHandlerOverride(std::vector<TSlot>{{ReportMode, TableKind, Handler}}) {}

TReportHandlerOverride::TReportHandlerOverride(std::vector<TSlot> Slots) {
    for (const TSlot& s : Slots)
        if (!ReportKindHasHandler(s.ReportMode, s.TableKind))
            throw ERangeError("帳票 " + std::to_string(s.ReportMode) + " の表種類 " + std::to_string(s.TableKind) +
                              " には表の作成処理がありません");
    auto& o = Overrides();
    fFirst = o.size();
    fCount = Slots.size();
    o.insert(o.end(), Slots.begin(), Slots.end());
}

TReportHandlerOverride::~TReportHandlerOverride() {
    // Scoped objects end in the reverse order of their start.
    auto& o = Overrides();
    o.erase(o.begin() + static_cast<std::ptrdiff_t>(fFirst), o.begin() + static_cast<std::ptrdiff_t>(fFirst + fCount));
}

void FillReportTable(TStatement_Work& Work, const TReportFillContext& Context) {
    Work.ClearTableRows();
    if (TReportTableHandler h = FindReportTableHandler(Context.ReportMode, Context.TableKind)) h(Work, Context);

    MergeAndSortWorkRows(*Context.Building, Work, Context.ReportMode, Context.TableKind);
    // Later tables of the run read these copies; they are taken before the
    // ditto marks.
    if (const TReportTableKindRow* row = FindReportTableKind(Context.ReportMode, Context.TableKind); row && row->KeepAs)
        (Work.*row->KeepAs).Assign(Work.Katei);
    MarkDittoTexts(Work, Context.ReportMode, Context.TableKind);
}
