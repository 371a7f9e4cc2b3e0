/*
 * Checks how the report's work data is filled and emptied, how it starts out, and how section
 * marks are ordered. One test puts rows in the lists of a TStatement_Work, then empties them in
 * two steps: ClearTableRows leaves a few lists filled, and Clear empties those as well. Two more
 * read default-constructed objects. The last sorts the plan's shared mark list under different
 * grid settings and empties it again at the end.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/tables/report_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "report/composition/report_window_state.h"

namespace {

// One row in each of the 24 lists (no axes needed: labels may be empty).
void FillEveryList(TStatement_Work& W) {
    W.Zairyou.AddRow({"a"}, 0, 1, {});
    W.Buzai.AddRow(1, "柱", "", {});
    W.Hekiryou.AddRow(Model(), 1, {}, "", "", 0, 0, 0, {}, 0, {}, {});
    W.Chutou.AddRow(Model(), 1, {}, {}, {}, {}, {}, "", {}, {}, 0, 0, 0, {});
    W.Seinou.AddRow(Model(), 1, "", "", {}, {}, 0, 0, 0, {});
    W.Tairyoku.AddRow(Model(), 1, "X", "", "", 0, 0, {});
    W.Yuka.AddRow(Model(), 1, "X", "", "", 0, {}, 0, 0, 0, {});
    W.Dousashi.AddRow(Model(), 1, {}, 0, 0, {}, {}, {});
    W.Gaisyuu.AddRow(Model(), 1, {}, "", {}, {}, 0, 0, {});
    for (auto* k : {&W.Katei, &W.Katei2, &W.Katei3, &W.Katei4, &W.Katei5}) k->AddRow(1, {}, {}, {}, 0, {});
    W.Keisan.AddRow("", 0, 0, 0, {});
    W.Hari.AddRow(Model(), {}, {}, {}, 0, {}, {}, {}, {}, {}, {}, {}, {}, {});
    W.Suihei82.AddRow(Model(), {}, {}, {}, {}, {}, 0, 0, 0, {}, {}, {});
    W.Kajyuu.AddRow(Model(), {}, {}, {}, 0, {}, {}, {});
    W.Kiso.AddRow(Model(), {}, {}, {}, {}, {}, 0, 0, 0, {}, {}, {});
    W.Fuki.AddRow(1, "", 0, {});
    W.HariZone.AddRow(1, 1, 1, 1, TList_Longint{5});
    W.Gaiyou.AddRow({}, 0, {});
}

}  // namespace

TEST(ReportWork, TableFillKeepsTheRunListsAndClearEmptiesAll) {
    TScopedModel model;
    TKeisanMain root;
    TStatement_Work w;
    FillEveryList(w);
    // Balance also takes the calculation root, which FillEveryList is not given, so its row is
    // added here.
    w.Balance.AddRow(Model(), root, 1, "X", -1, true, true, true, false, 0, {});

    w.ClearTableRows();
    // These six lists must still hold their single row after ClearTableRows; Katei is not among
    // them, although it has the same row type as Katei2 to Katei5.
    EXPECT_EQ(w.Buzai.Count(), 1);
    EXPECT_EQ(w.HariZone.Count(), 1);
    for (auto* k : {&w.Katei2, &w.Katei3, &w.Katei4, &w.Katei5}) EXPECT_EQ(k->Count(), 1);
    // Counts cannot be negative, so a sum of 0 proves each of these lists empty; a failure does
    // not tell which one kept its row.
    const int tableRows = w.Zairyou.Count() + w.Hekiryou.Count() + w.Balance.Count() + w.Chutou.Count() +
        w.Seinou.Count() + w.Tairyoku.Count() + w.Yuka.Count() + w.Dousashi.Count() + w.Gaisyuu.Count() +
        w.Katei.Count() + w.Keisan.Count() + w.Hari.Count() + w.Suihei82.Count() + w.Kajyuu.Count() +
        w.Kiso.Count() + w.Fuki.Count() + w.Gaiyou.Count();
    EXPECT_EQ(tableRows, 0);

    w.Clear();
    EXPECT_EQ(w.Buzai.Count() + w.HariZone.Count() + w.Katei2.Count() + w.Katei3.Count() + w.Katei4.Count() +
                  w.Katei5.Count(),
              0);
}

TEST(ReportWork, DiagramStartsAtTheDefinitionDefaults) {
    TStatement_Work w;
    EXPECT_EQ(w.TableKind, 0);
    // RowCount starts at 1 although TextGrid has no rows yet, so one cannot stand in for the
    // other.
    EXPECT_EQ(w.Diagram.RowCount, 1);
    EXPECT_EQ(w.Diagram.NGFont, 1);
    EXPECT_EQ(w.Diagram.TextGrid.RowCount(), 0);
    EXPECT_EQ(w.Diagram.ColWidths.Count(), 0);
}

TEST(ReportWork, TheWindowStateOwnsWorkDataAndNGList) {
    TReportWindowState state;
    EXPECT_EQ(state.Work.Zairyou.Count(), 0);
    EXPECT_EQ(state.NG.List.Count(), 0);
    EXPECT_EQ(state.Sabun.List1.Count(), 0);
}

// The section marks follow the grid-layout directions of the project.
TEST(ReportWork, SectionMarksSortByTheProjectsGridLayout) {
    // Allocation 0 expects ascending coordinates and 1 descending, each flag for its own axis: {1,
    // 0} reverses the X marks and leaves Y at 10000, 20000.
    struct TCase {
        Byte XAllocation, YAllocation;
        std::vector<double> Want;  // X1 of the X marks, then Y1 of the Y marks
    } cases[] = {
        {0, 0, {100000, 200000, 300000, 10000, 20000}},
        {1, 0, {300000, 200000, 100000, 10000, 20000}},
        {0, 1, {100000, 200000, 300000, 20000, 10000}},
    };
    // A reference to the list itself, not a copy: marks left in it would carry over into the next
    // case or test.
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    for (const TCase& c : cases) {
        marks.Clear();
        // Added in neither ascending nor descending order, so an unsorted list fails in each case.
        for (double x : {300000.0, 100000.0, 200000.0}) {
            auto d = TDanmen::CreateWith(0, 0, "X", x, 0, x, 100000, 0, 0);
            marks.Add(d);
        }
        for (double y : {20000.0, 10000.0}) {
            auto d = TDanmen::CreateWith(1, 0, "Y", 0, y, 100000, y, 0, 0);
            marks.Add(d);
        }
        TDataWorkFile settings;
        settings.Naming.XAllocation = c.XAllocation;
        settings.Naming.YAllocation = c.YAllocation;
        SortSectionMarks(marks, settings);
        // Sorted marks come as Y, Y, X, X, X; moving the first two to the end gives the order of
        // Want. Case {0, 0}: 10000, 20000, 100000, 200000, 300000 becomes 100000, 200000, 300000,
        // 10000, 20000.
        std::vector<double> got;
        for (int i = 0; i < marks.Count(); ++i)
            got.push_back(marks.GetItem(i)->Kind == 0 ? marks.GetItem(i)->X1 : marks.GetItem(i)->Y1);
        // Larger kinds first: the Y marks lead.
        std::rotate(got.begin(), got.begin() + 2, got.end());
        EXPECT_EQ(got, c.Want) << int(c.XAllocation) << int(c.YAllocation);
    }
    marks.Clear();
}
