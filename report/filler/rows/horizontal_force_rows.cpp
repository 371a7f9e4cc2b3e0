/*
 * Gives the horizontal-force tables their common access to storey results: it reads the table
 * parameters, picks the X or Y list of a storey, orders lines and spans for display, and hands a
 * finished row to Work.Suihei82. Dir is 0 for X throughout, and that choice also sets the sort
 * direction and the span next to a line.
 */
#include "report/filler/rows/horizontal_force_rows.h"

#include "calc/results/main/keisan_main.h"
#include "core/text/numeric_helpers.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

bool ReadHorizontalForceTable(const TReportFillContext& Context, THorizontalForceTable& Table) {
    // Table is filled even when the result is false, so callers must test the result before using
    // the storey.
    Table.Storey = Context.TableParam1;
    Table.Dir = Context.TableParam2 == 0 ? 0 : 1;
    Table.Sense = Context.TableParam3 == 0 ? 0 : 1;
    return Context.KeisanMain && ResultStoreyInRange(Table.Storey);
}

int THorizontalForceRow::Add(const BuildingModel& Building, TStatement_Work& Work) const {
    TRowFlags<12> f{};
    // The row class takes flags 1 to 12 as an array, while flags 13 and 14 travel as separate
    // arguments.
    for (size_t k = 0; k < 12; ++k) f[k] = Flags[k];
    return Work.Suihei82.AddRow(Building, Texts, P1, P2, P3, P4, PosStyle, Flags[12], Flags[13], Ints, f, Values);
}

int ResultStoreyCount(const BuildingModel& Building) {
    const int n = Building.Info.FloorCount;
    return n < 1 ? 0 : n > 5 ? 5 : n;
}

TPoint2D MemberPlanPoint(const BuildingModel& Building, int32_t OfsIndex) {
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, OfsIndex, m);
    const TPoint2D p = m.P1;
    return p;
}

TPoint2D LinePositionPoint(int Dir, double Position) {
    // Metres are first brought to thousandths: 4.55 becomes 4550 before Mul100.
    const double p = Mul100(Position * 1000);
    return Dir == 0 ? TPoint2D{0, p} : TPoint2D{p, 0};
}

const TList_KeisanStreetData& StoreyLines(const TKeisanMain& Main, int Storey, int Dir) {
    // Storey is not checked here; ResultStoreyInRange is the test to pass first.
    return Dir == 0 ? *Main.StreetCalc.GetLinesX(Storey) : *Main.StreetCalc.GetLinesY(Storey);
}

const TList_KeisanSectionData& StoreySpans(const TKeisanMain& Main, int Storey, int Dir) {
    return Dir == 0 ? *Main.SectionCalc.GetSpansX(Storey) : *Main.SectionCalc.GetSpansY(Storey);
}

const TKeisanEccentData& StoreyData(const TKeisanMain& Main, int Storey, int Dir) {
    return Dir == 0 ? *Main.Eccent.GetDataX(Storey) : *Main.Eccent.GetDataY(Storey);
}

std::vector<int> LineOrder(const TList_KeisanStreetData& Lines, int Dir) {
    std::vector<int> order(static_cast<size_t>(Lines.Count()));
    // Dir doubles as the ascending switch: X sorts downwards, Y upwards.
    SortWallLineIndex(Lines, Dir != 0, order);
    return order;
}

std::vector<int> SpanOrder(const TList_KeisanSectionData& Spans, int Dir) {
    std::vector<int> order(static_cast<size_t>(Spans.Count()));
    SortSpanIndex(Spans, Dir != 0, order);
    return order;
}

const TKeisanSectionData* SpanAfterLine(const TList_KeisanSectionData& Spans, int Dir, int M) {
    if (Dir == 0) return M >= 1 && M - 1 < Spans.Count() ? Spans.GetItem(M - 1) : nullptr;
    return M >= 0 && M < Spans.Count() ? Spans.GetItem(M) : nullptr;
}
