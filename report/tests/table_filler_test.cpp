/*
 * Checks which lists of a work object FillReportTable empties between tables, and which pairs of
 * mode and kind have a handler. A stub handler adds one row whose text depends on the kind, so a
 * later check can tell which fill a row came from. The fills share one work object, so their order
 * matters.
 */
#include "report/filler/kinds/table_filler.h"

#include <gtest/gtest.h>

#include "model/tables/building_model.h"
#include "platform/exceptions.h"
#include "report/filler/kinds/table_filler_testing.h"
#include "report/tables/report_work.h"

namespace {

void AddLoads(TStatement_Work& W, const TReportFillContext& C) {
    W.Katei.AddRow(1, {}, {C.TableKind == 57 ? "屋根" : "床"}, {0, 1, 0}, 1, {10});
}

TEST(FillReportTable, EmptiesTheTableListsAndKeepsTheRunLists) {
    const TReportHandlerOverride loads({{1, 57, AddLoads}, {1, 62, AddLoads}});
    TStatement_Work w;
    w.Buzai.AddRow(1, "土台", "檜", {});
    w.Zairyou.AddRow({"A"}, 0, 1, {});

    TReportFillContext c;
    c.Building = &Model();
    c.ReportMode = 1;
    c.TableKind = 57;
    FillReportTable(w, c);
    ASSERT_EQ(w.Katei.Count(), 1);
    // AddLoads writes to Katei alone, so this second row comes from FillReportTable itself.
    ASSERT_EQ(w.Katei2.Count(), 1);
    EXPECT_EQ(w.Katei2.GetItem(0)->Text(1), "屋根");
    EXPECT_EQ(w.Zairyou.Count(), 0);

    c.TableKind = 62;
    FillReportTable(w, c);
    EXPECT_EQ(w.Katei.GetItem(0)->Text(1), "床");
    EXPECT_EQ(w.Katei2.GetItem(0)->Text(1), "屋根");

    c.TableKind = 60;  // no handler: emptied, tidied, nothing added
    FillReportTable(w, c);
    EXPECT_EQ(w.Katei.Count(), 0);
    // Still one row, so kind 62 added none here, unlike kind 57.
    EXPECT_EQ(w.Katei2.Count(), 1);
    EXPECT_EQ(w.Buzai.Count(), 1);

    w.Clear();
    EXPECT_EQ(w.Katei2.Count(), 0);
    EXPECT_EQ(w.Buzai.Count(), 0);
}

TEST(FillReportTable, DispatchTablesNameTheHandledKinds) {
    struct TCase {
        uint8_t Mode;
        int32_t Kind;
        bool Handled;
    };
    // Many cases sit on either side of an edge: mode 1 handles 192 but not 193, mode 2 handles 191
    // but not 192.
    const TCase cases[] = {{1, 2, true},    {1, 1, false},   {1, 49, false},  {1, 60, false},  {1, 61, true},
                           {1, 131, false}, {1, 132, true},  {1, 171, false}, {1, 192, true},  {1, 193, false},
                           {2, 19, false},  {2, 82, false},  {2, 86, true},   {2, 118, false}, {2, 171, true},
                           {2, 191, true},  {2, 192, false}, {3, 172, false}, {3, 173, true},  {3, 189, true},
                           {3, 190, false}, {0, 2, false},   {4, 2, false}};
    // The cast prints the mode as a number; a uint8_t would stream as a character.
    for (const TCase& c : cases)
        EXPECT_EQ(ReportKindHasHandler(c.Mode, c.Kind), c.Handled) << int(c.Mode) << " " << c.Kind;
    // Both pairs are unhandled in the cases above, and an override for such a pair is refused.
    EXPECT_THROW(TReportHandlerOverride(1, 60, AddLoads), ERangeError);
    EXPECT_THROW(TReportHandlerOverride(3, 190, AddLoads), ERangeError);
}

}  // namespace
