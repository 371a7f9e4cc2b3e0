#include "report/filler/kinds/work_rows_sort.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "report/tables/report_work.h"

namespace work_rows_sort_test {

namespace {

struct TBal {
    uint8_t Floor;
    const char* Direction;
    const char* Axis;
    const char* Line;
    double LinePos;
    double Qty;
};

void AddBalance(TList_Statement_Work_Balance& L, const TBal& B) {
    auto r = std::make_unique<TStatement_Work_Balance>();
    r->Floor = B.Floor;
    r->Direction = B.Direction;
    r->AxisText = B.Axis;
    r->LineText = B.Line;
    r->LinePos = B.LinePos;
    r->WallQty = B.Qty;
    r->WallQtyPerf = 2 * B.Qty;
    L.Add(std::move(r));
}

std::string Dump(const TList_Statement_Work_Balance& L) {
    std::string s;
    for (int i = 0; i < L.Count(); ++i) {
        const auto& r = *L.GetItem(i);
        if (i) s += " ";
        s += std::to_string(r.Floor) + r.Direction + r.AxisText + r.LineText + "=" +
             std::to_string(static_cast<int>(r.WallQty)) + "/" + std::to_string(static_cast<int>(r.WallQtyPerf));
    }
    return s;
}

// Balance rows: kinds 14 (wall-quantity) and 84 (allowable-stress) merge
// rows of one line and order a wall line's rows by position descending;
// the other balance kinds keep the order added. The exchange walk leaves
// the row of another wall line (B) at its place and sorts around it.
TEST(MergeAndSortWorkRows, BalanceRowsByReportAndKind) {
    const std::vector<TBal> rows = {
        {1, "X", "A", "い", 1.0, 3}, {1, "X", "A", "ろ", 4.0, 1}, {1, "X", "A", "い", 1.0, 2},
        {1, "X", "B", "は", 2.0, 5}, {1, "X", "A", "に", 2.5, 7}, {2, "X", "A", "ほ", 9.0, 1},
    };
    struct TCase {
        uint8_t Mode;
        int32_t Kind;
        int RowsOut;
        const char* Expected;
    };
    const TCase cases[] = {
        {1, 14, 5, "1XAろ=1/2 1XAに=7/14 1XBは=5/10 1XAい=5/10 2XAほ=1/2"},
        {2, 84, 5, "1XAろ=1/2 1XAに=7/14 1XBは=5/10 1XAい=5/10 2XAほ=1/2"},
        {1, 13, 6, "1XAい=3/6 1XAろ=1/2 1XAい=2/4 1XBは=5/10 1XAに=7/14 2XAほ=1/2"},
        {2, 83, 6, "1XAい=3/6 1XAろ=1/2 1XAい=2/4 1XBは=5/10 1XAに=7/14 2XAほ=1/2"},
        {1, 84, 6, "1XAい=3/6 1XAろ=1/2 1XAい=2/4 1XBは=5/10 1XAに=7/14 2XAほ=1/2"},
        {3, 14, 6, "1XAい=3/6 1XAろ=1/2 1XAい=2/4 1XBは=5/10 1XAに=7/14 2XAほ=1/2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.Mode) + " kind " + std::to_string(c.Kind));
        TStatement_Work w;
        for (const TBal& b : rows) AddBalance(w.Balance, b);
        ASSERT_EQ(w.Balance.Count(), 6);
        MergeAndSortWorkRows(Model(), w, c.Mode, c.Kind);
        EXPECT_EQ(w.Balance.Count(), c.RowsOut);
        EXPECT_EQ(Dump(w.Balance), c.Expected);
    }
}

void AddMaterial(TStatement_Work& W, const char* T1, int32_t Count, double V1 = 0, uint8_t Kind = 0,
                 double V15 = 0, const char* T2 = "") {
    TRowValues<24> v{};
    v[0] = V1;
    v[14] = V15;
    W.Zairyou.AddRow({T1, T2, "", ""}, Kind, Count, v);
}

std::string Materials(const TStatement_Work& W) {
    std::string s;
    for (int i = 0; i < W.Zairyou.Count(); ++i) {
        const auto& r = *W.Zairyou.GetItem(i);
        if (i) s += " ";
        s += r.Text(1) + "(" + std::to_string(r.Number) + ")";
    }
    return s;
}

TEST(MergeAndSortWorkRows, MaterialRowsMergeWithinTheToleranceAndSortNaturally) {
    TStatement_Work w;
    AddMaterial(w, "X10", 1, 1.0);
    AddMaterial(w, "X2", 2, 1.0);
    AddMaterial(w, "X10", 3, 1.00005);  // within 1e-4: the same material
    AddMaterial(w, "X2", 4, 1.0002);    // 2e-4 apart: another row
    MergeAndSortWorkRows(Model(), w, 1, 8);
    EXPECT_EQ(Materials(w), "X2(2) X2(4) X10(4)");

    // Merge only, order kept.
    TStatement_Work mo;
    AddMaterial(mo, "B", 1);
    AddMaterial(mo, "A", 2);
    AddMaterial(mo, "B", 3);
    MergeAndSortWorkRows(Model(), mo, 2, 70);
    EXPECT_EQ(Materials(mo), "B(4) A(2)");

    // Kind 11 keeps everything as added.
    TStatement_Work none;
    AddMaterial(none, "B", 1);
    AddMaterial(none, "B", 1);
    MergeAndSortWorkRows(Model(), none, 1, 11);
    EXPECT_EQ(Materials(none), "B(1) B(1)");
}

TEST(MergeAndSortWorkRows, GroupedMaterialsFoldWholeGroupsAndLeaveAPartialOne) {
    TStatement_Work w;
    for (const char* t : {"B", "b", "A", "a", "B", "b", "C"}) AddMaterial(w, t, 1);
    MergeAndSortWorkRows(Model(), w, 1, 5);  // pairs
    EXPECT_EQ(Materials(w), "B(2) b(2) A(1) a(1) C(1)");

    TStatement_Work five;
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 5; ++k) AddMaterial(five, g == 1 ? "A" : "C", 1, k);
    AddMaterial(five, "Z", 1);
    MergeAndSortWorkRows(Model(), five, 2, 4);
    EXPECT_EQ(Materials(five), "A(1) A(1) A(1) A(1) A(1) C(2) C(2) C(2) C(2) C(2) Z(1)");
}

// A group joins the first earlier group still standing that matches it row
// for row: values within the tolerance of that group (not of one it took
// in), the same texts and kinds; the partial group at the end stays.
TEST(MergeAndSortWorkRows, GroupsJoinTheFirstStandingGroupThatMatchesThem) {
    struct TRow {
        const char* Text;
        double V1;
        uint8_t Kind;
    };
    const TRow rows[] = {
        {"A", 1.0, 0},     {"a", 0, 0},  // joined by the third group
        {"B", 1.0, 0},     {"b", 0, 0},
        {"A", 1.00008, 0}, {"a", 0, 0},  // 8e-5 from the first
        {"A", 1.00016, 0}, {"a", 0, 0},  // 1.6e-4 from the first: stands
        {"A", 1.00016, 0}, {"a", 0, 0},  // joins the one before it
        {"A", 1.0, 0},     {"a", 0, 1},  // its second row of another kind
        {"B", 1.0, 0},     {"c", 0, 0},  // another second text
        {"B", 1.0, 0},     {"b", 0, 0},  // the second group again
        {"A", 1.0, 0},                   // partial: left as it is
    };
    TStatement_Work w;
    for (const TRow& r : rows) AddMaterial(w, r.Text, 1, r.V1, r.Kind);
    MergeAndSortWorkRows(Model(), w, 1, 5);  // pairs, not sorted
    EXPECT_EQ(Materials(w), "A(2) a(2) B(2) b(2) A(2) a(2) A(1) a(1) B(1) c(1) A(1)");
    ASSERT_EQ(w.Zairyou.Count(), 11);
    EXPECT_EQ(w.Zairyou.GetItem(7)->Kind, 1);
    EXPECT_DOUBLE_EQ(w.Zairyou.GetItem(4)->Value(1), 1.00016);
}

TEST(MergeAndSortWorkRows, HeadGroupsFoldAndTwoRowGroupsJoinAnEarlierGroup) {
    TStatement_Work w;
    // Group 1: head "K1" + one row; group 2 repeats it; group 3 has the same
    // two rows under another first text and joins group 1.
    for (int g = 0; g < 3; ++g) {
        AddMaterial(w, g == 2 ? "K2" : "K1", 1, 5, 1, g == 2 ? 7 : 3, "杉");
        AddMaterial(w, "", 1, 6, 0, 0, "檜");
    }
    MergeAndSortWorkRows(Model(), w, 2, 69);
    ASSERT_EQ(w.Zairyou.Count(), 2);
    EXPECT_EQ(Materials(w), "K1(2) K2(2)");
    EXPECT_EQ(w.Zairyou.GetItem(1)->Value(15), 7);
    EXPECT_EQ(w.Zairyou.GetItem(1)->Text(2), "檜");
}

TEST(MergeAndSortWorkRows, MemberRowsDropRepeatsAndOrderByCategory) {
    BuildingModel& m = Model();
    const int32_t saved = m.Columns.Count();
    TColmRec c{};
    c.FloorLo = 2;
    const int32_t col2 = m.Columns.Append(c);
    c.FloorLo = 1;
    const int32_t col1 = m.Columns.Append(c);

    EXPECT_EQ(ElementSortCategory(Model(), 1), 0);
    EXPECT_EQ(ElementSortCategory(Model(), 1000001), 100);
    EXPECT_EQ(ElementSortCategory(Model(), 6000000 + col1), 201);
    EXPECT_EQ(ElementSortCategory(Model(), 6000000 + col2), 202);
    EXPECT_EQ(ElementSortCategory(Model(), 2000001), 300);
    EXPECT_EQ(ElementSortCategory(Model(), 30000001), 1000);
    EXPECT_EQ(ElementSortCategory(Model(), 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ElementSortCategory(Model(), -5), std::numeric_limits<int32_t>::max());

    TStatement_Work w;
    w.Buzai.AddRow(2000001, "梁", "X10", {120, 240});
    w.Buzai.AddRow(6000000 + col2, "柱", "X1", {105, 105});
    w.Buzai.AddRow(2000005, "梁", "X2", {120, 240});
    w.Buzai.AddRow(6000000 + col1, "柱", "X1", {105, 105});  // repeats row 2 apart from the address
    w.Buzai.AddRow(2000009, "梁", "X2", {105, 180});
    w.Buzai.AddRow(1, "土台", "X1", {105, 105});
    MergeAndSortWorkRows(Model(), w, 1, 2);
    std::string s;
    for (int i = 0; i < w.Buzai.Count(); ++i) s += w.Buzai.GetItem(i)->Text1 + w.Buzai.GetItem(i)->Text2 + " ";
    EXPECT_EQ(s, "土台X1 柱X1 梁X2 梁X2 梁X10 ");
    EXPECT_EQ(w.Buzai.GetItem(2)->Value(1), 105);
    EXPECT_EQ(w.Buzai.GetItem(1)->Number, 6000000 + col2);
    m.Columns.SetCount(saved);
}

TEST(MergeAndSortWorkRows, AssumedLoadGroupsRestyleFoldAndNumber) {
    TStatement_Work w;
    auto add = [&](uint8_t head, int32_t rows, uint8_t style, double v1, const char* t1) {
        w.Katei.AddRow(1, {9, 0, 0, 0}, {t1, "", ""}, {0, head, style}, rows, {v1});
    };
    add(1, 1, 0, 12.5, "屋根");  // one-row group
    add(1, 4, 0, 1, "壁");
    add(0, 4, 0, 2, "壁");
    add(0, 4, 2, 3, "壁");
    add(0, 4, 3, 4, "壁");
    add(1, 1, 0, 12.5, "屋根");  // repeats the first group
    MergeAndSortWorkRows(Model(), w, 1, 57);
    ASSERT_EQ(w.Katei.Count(), 5);
    const auto& first = *w.Katei.GetItem(0);
    EXPECT_EQ(first.Flag(3), 2);
    EXPECT_EQ(first.Value(1), 0);
    EXPECT_EQ(first.Value(2), 12.5);
    EXPECT_EQ(w.Katei.GetItem(3)->Flag(3), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Katei.GetItem(i)->Int(1), i == 0 ? 1 : 2);
}

TEST(MergeAndSortWorkRows, BeamRowsAlongYComeFirst) {
    TStatement_Work w;
    auto add = [&](double x1, double y1, double x2, double y2) {
        auto r = std::make_unique<TStatement_Work_Hari>();
        r->StartPoint = {x1, y1};
        r->EndPoint = {x2, y2};
        w.Hari.Add(std::move(r));
    };
    add(0, 5, 9, 5);    // along X
    add(0, 0, 3, 4);    // oblique
    add(7, 0, 7, 9);    // along Y
    add(2, 0, 2, 4);    // along Y, smaller X
    add(0, 8, 9, 8);    // along X, larger Y
    MergeAndSortWorkRows(Model(), w, 2, 87);
    std::string s;
    for (int i = 0; i < w.Hari.Count(); ++i)
        s += std::to_string(static_cast<int>(w.Hari.GetItem(i)->StartPoint.X)) +
             std::to_string(static_cast<int>(w.Hari.GetItem(i)->StartPoint.Y)) + " ";
    EXPECT_EQ(s, "20 70 08 05 00 ");
}

TEST(MergeAndSortWorkRows, EmptyAndOneRowListsStayAsTheyAre) {
    for (int32_t kind : {2, 4, 5, 14, 57, 69, 87, 171}) {
        TStatement_Work w;
        MergeAndSortWorkRows(Model(), w, 2, kind);
        AddMaterial(w, "A", 3);
        MergeAndSortWorkRows(Model(), w, 2, kind);
        EXPECT_EQ(Materials(w), "A(3)");
    }
}

}  // namespace

}  // namespace work_rows_sort_test
