#include "report/filler/table_filler.h"

#include <vector>

#include "platform/exceptions.h"
#include "report/filler/ditto_marks.h"
#include "report/filler/foundation_materials.h"
#include "report/filler/work_rows_sort.h"
#include "report/tables/report_work.h"

namespace {

bool In(int32_t K, int32_t From, int32_t To) { return K >= From && K <= To; }

// Kinds without a handler, by the accepted range of each mode.
bool Mode1Handled(int32_t K) {
    if (!In(K, 0, 192)) return false;
    return !(K == 0 || K == 1 || K == 3 || K == 34 || K == 39 || K == 41 || K == 45 || K == 46 || K == 49 ||
             K == 60 || In(K, 64, 131) || K == 140 || K == 167 || K == 171 || In(K, 173, 191));
}

bool Mode2Handled(int32_t K) {
    if (!In(K, 0, 191)) return false;
    return !(K == 0 || K == 1 || K == 3 || In(K, 6, 15) || K == 19 || In(K, 21, 42) || In(K, 45, 56) ||
             K == 60 || In(K, 64, 68) || K == 82 || K == 89 || K == 118 || K == 140 || K == 167 ||
             In(K, 173, 189));
}

struct TSlots {
    std::vector<TReportTableHandler> Mode1 = std::vector<TReportTableHandler>(193, nullptr);
    std::vector<TReportTableHandler> Mode2 = std::vector<TReportTableHandler>(192, nullptr);
    std::vector<TReportTableHandler> Mode3 = std::vector<TReportTableHandler>(190, nullptr);
    // The frame's own handler.
    TSlots() { Mode3[173] = FillFoundationMaterials; }
};

TSlots& Slots() {
    static TSlots s;
    return s;
}

TReportTableHandler* Slot(uint8_t Mode, int32_t Kind) {
    if (!ReportKindHasHandler(Mode, Kind)) return nullptr;
    auto& s = Slots();
    auto& v = Mode == 1 ? s.Mode1 : Mode == 2 ? s.Mode2 : s.Mode3;
    return &v[static_cast<size_t>(Kind)];
}

}  // namespace

bool ReportKindHasHandler(uint8_t ReportMode, int32_t TableKind) {
    switch (ReportMode) {
        case 1: return Mode1Handled(TableKind);
        case 2: return Mode2Handled(TableKind);
        case 3: return In(TableKind, 173, 189);
        default: return false;
    }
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
    if (TReportTableHandler h = FindReportTableHandler(Context.ReportMode, Context.TableKind)) h(Work, Context);

    MergeAndSortWorkRows(*Context.Building, Work, Context.ReportMode, Context.TableKind);
    // Later tables of the run read these copies; they are taken before the
    // ditto marks.
    if (Context.ReportMode == 1 || Context.ReportMode == 2) {
        switch (Context.TableKind) {
            case kTableDeadLoads: Work.Katei2.Assign(Work.Katei); break;
            case kTableLiveLoads: Work.Katei3.Assign(Work.Katei); break;
            case kTableSnowLoads: Work.Katei4.Assign(Work.Katei); break;
            case kTableLoadCombinations: Work.Katei5.Assign(Work.Katei); break;
            default: break;
        }
    }
    MarkDittoTexts(Work, Context.ReportMode, Context.TableKind);
}
