/*
 * Checks how MarkDittoTexts replaces a text that repeats the row above with the mark 〃1〃 in a
 * filled TStatement_Work. A test fills one row list, calls the function with two numbers that
 * select the treatment, and reads the same rows back, since the change is made in place. A run
 * ends where the text changes, and for the balance rows also where the storey changes. Empty texts
 * stay empty even when they repeat.
 */
#include "report/filler/kinds/ditto_marks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "report/tables/report_work.h"

namespace {

TEST(MarkDittoTexts, MaterialRunsFoldTheirCountsIntoTheFirstRow) {
    TStatement_Work w;
    // The fourth row is A again, but B stands between, so it opens a new run: the first two rows
    // fold to 2 + 3 = 5 and 0, and the last keeps its own 4.
    const std::pair<const char*, int32_t> rows[] = {{"A", 2}, {"A", 3}, {"B", 1}, {"A", 4}};
    for (const auto& [t, n] : rows) w.Zairyou.AddRow({t}, 0, n, {});
    MarkDittoTexts(w, 1, 11);
    const char* texts[] = {"A", "〃1〃", "B", "A"};
    const int32_t counts[] = {5, 0, 1, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.Zairyou.GetItem(i)->Text(1), texts[i]) << i;
        EXPECT_EQ(w.Zairyou.GetItem(i)->Number, counts[i]) << i;
    }
    // The same rows in another material kind stay as they are.
    TStatement_Work other;
    for (const auto& [t, n] : rows) other.Zairyou.AddRow({t}, 0, n, {});
    MarkDittoTexts(other, 1, 12);
    EXPECT_EQ(other.Zairyou.GetItem(1)->Text(1), "A");
}

void AddBalance(TStatement_Work& W, uint8_t Floor, const char* Dir, const char* Axis) {
    auto r = std::make_unique<TStatement_Work_Balance>();
    r->Floor = Floor;
    r->Direction = Dir;
    r->AxisText = Axis;
    W.Balance.Add(std::move(r));
}

TEST(MarkDittoTexts, BalanceRunsBreakAtAnotherStorey) {
    TStatement_Work w;
    AddBalance(w, 1, "X", "A");
    AddBalance(w, 1, "X", "A");
    // The direction still repeats here while the axis changes, and the two columns are marked
    // independently, so this row becomes 〃1〃/B.
    AddBalance(w, 1, "X", "B");
    AddBalance(w, 2, "X", "B");
    AddBalance(w, 2, "X", "B");
    MarkDittoTexts(w, 2, 84);
    std::string s;
    for (int i = 0; i < w.Balance.Count(); ++i)
        s += w.Balance.GetItem(i)->Direction + "/" + w.Balance.GetItem(i)->AxisText + " ";
    EXPECT_EQ(s, "X/A 〃1〃/〃1〃 〃1〃/B X/B 〃1〃/〃1〃 ");

    TStatement_Work plain;
    AddBalance(plain, 1, "X", "A");
    AddBalance(plain, 1, "X", "A");
    AddBalance(plain, 1, "X", "B");
    MarkDittoTexts(plain, 1, 13);
    // With these arguments the run covers the direction alone; the repeated axis text keeps its A.
    EXPECT_EQ(plain.Balance.GetItem(2)->Direction, "〃1〃");
    EXPECT_EQ(plain.Balance.GetItem(1)->AxisText, "A");
}

TEST(MarkDittoTexts, AssumedLoadRowsWalkBackwards) {
    TStatement_Work w;
    for (const char* t : {"A", "A", "B", "B", "", ""}) w.Katei.AddRow(1, {}, {t, t, ""}, {}, 0, {});
    MarkDittoTexts(w, 1, 62);
    const char* expected[] = {"A", "〃1〃", "B", "〃1〃", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.Katei.GetItem(i)->Text(1), expected[i]) << i;
        EXPECT_EQ(w.Katei.GetItem(i)->Text(2), std::string(i < 2 ? "A" : i < 4 ? "B" : ""));  // D-K2 leaves Text2
    }
    TStatement_Work k3;
    for (const char* t : {"A", "A"}) k3.Katei.AddRow(1, {}, {t, t, ""}, {}, 0, {});
    MarkDittoTexts(k3, 2, 63);
    EXPECT_EQ(k3.Katei.GetItem(1)->Text(1), "〃1〃");
    EXPECT_EQ(k3.Katei.GetItem(1)->Text(2), "〃1〃");
}

TEST(MarkDittoTexts, RunsFromAnEmptyTextMarkNothing) {
    TStatement_Work w;
    for (int i = 0; i < 3; ++i) {
        auto r = std::make_unique<TStatement_Work_Chutou>();
        r->Floor = 1;
        w.Chutou.Add(std::move(r));
    }
    // The three texts are equal but empty, so no row may receive a mark.
    MarkDittoTexts(w, 1, 25);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Chutou.GetItem(i)->FromText, "");
    MarkDittoTexts(w, 3, 11);  // the summary marks nothing
}

}  // namespace
