#include "report/filler/kinds/work_rows_sort.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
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

// Rows that tie end where the exchange walk puts them, which is not their
// order as added: the walk swaps place 0 with each later row that must come
// before the one it holds by then, then place 1, and so on. Worked by hand:
// materials X2 (1), X2 (2), X10 (3), X1 (4), their values apart, so no two
// merge: X1 takes place 0 and sends the first X2 to the end, X10 then trades
// with it; groups of five B (1), B (2), A (3): A trades with the first B.
TEST(MergeAndSortWorkRows, TiedMaterialsAndGroupsEndWhereTheExchangeWalkLeavesThem) {
    TStatement_Work w;
    AddMaterial(w, "X2", 1, 1.0);
    AddMaterial(w, "X2", 2, 2.0);
    AddMaterial(w, "X10", 3, 1.0);
    AddMaterial(w, "X1", 4, 1.0);
    MergeAndSortWorkRows(Model(), w, 1, 8);
    EXPECT_EQ(Materials(w), "X1(4) X2(2) X2(1) X10(3)");

    TStatement_Work five;
    for (const auto& [text, count] : {std::pair{"B", 1}, std::pair{"B", 2}, std::pair{"A", 3}})
        for (int k = 0; k < 5; ++k) AddMaterial(five, text, count, count * 10 + k);
    MergeAndSortWorkRows(Model(), five, 2, 4);
    EXPECT_EQ(Materials(five), "A(3) A(3) A(3) A(3) A(3) B(2) B(2) B(2) B(2) B(2) B(1) B(1) B(1) B(1) B(1)");
}

// A wall line's rows a (1.0), b (1.0), c (3.0) with another axis's row x
// between: c takes place 0 and sends a to the end, b and a tie and stay.
// Positions 2e-5 apart tie as equal ones do.
TEST(MergeAndSortWorkRows, TiedBalanceRowsEndWhereTheExchangeWalkLeavesThem) {
    for (const double b : {1.0, 1.00002}) {
        SCOPED_TRACE(b);
        TStatement_Work w;
        for (const TBal& r : {TBal{1, "X", "A", "a", 1.0, 1}, TBal{1, "X", "A", "b", b, 2}, TBal{1, "X", "B", "x", 9.0, 3},
                              TBal{1, "X", "A", "c", 3.0, 4}})
            AddBalance(w.Balance, r);
        MergeAndSortWorkRows(Model(), w, 1, 14);
        EXPECT_EQ(Dump(w.Balance), "1XAc=4/8 1XAb=2/4 1XBx=3/6 1XAa=1/2");
    }
}

// Beams along Y at X 5 (a), 5 (b) and 2 (c), all up to the same Y: c takes
// place 0 and sends a to the end, a and b tie. An X 2e-5 off ties as well.
TEST(MergeAndSortWorkRows, TiedBeamRowsEndWhereTheExchangeWalkLeavesThem) {
    for (const double bx : {5.0, 5.00002}) {
        SCOPED_TRACE(bx);
        TStatement_Work w;
        for (const auto& [x, tag] : {std::pair{5.0, 1}, std::pair{bx, 2}, std::pair{2.0, 3}}) {
            auto r = std::make_unique<TStatement_Work_Hari>();
            r->StartPoint = {x, 0};
            r->EndPoint = {x, 9};
            r->Int(1) = tag;
            w.Hari.Add(std::move(r));
        }
        MergeAndSortWorkRows(Model(), w, 2, 87);
        std::vector<int32_t> tags;
        for (int i = 0; i < w.Hari.Count(); ++i) tags.push_back(w.Hari.GetItem(i)->Int(1));
        EXPECT_EQ(tags, (std::vector<int32_t>{3, 2, 1}));
    }
}

// Head-led groups (a head of kind 1, then its rows) worked by hand: K1 杉/檜
// is repeated whole further down and takes its counts; K2 and K3, two rows
// the same as K1's but for Text1 and value 15, join K1, K2 into its blank
// last row, K3 as a new row after it copying that row; a group with a blank
// head (松) takes none in, so K6 joins K5, the first group standing with its
// rows.
TEST(MergeAndSortWorkRows, TwoRowGroupsJoinTheFirstStandingGroupWithTheirRows) {
    TStatement_Work w;
    const auto group = [&](const char* Head, double V15, const char* Wood) {
        AddMaterial(w, Head, 1, 5, 1, V15, "杉");
        AddMaterial(w, "", 1, 6, 0, 0, Wood);
    };
    group("K1", 3, "檜");
    group("K2", 7, "檜");
    group("K3", 9, "檜");
    group("K1", 3, "檜");
    group("", 0, "松");
    group("K5", 1, "松");
    group("K6", 2, "松");
    MergeAndSortWorkRows(Model(), w, 2, 69);
    EXPECT_EQ(Materials(w), "K1(2) K2(2) K3(2) (1) (1) K5(1) K6(1)");
    ASSERT_EQ(w.Zairyou.Count(), 7);
    const auto& k2 = *w.Zairyou.GetItem(1);
    const auto& k3 = *w.Zairyou.GetItem(2);
    EXPECT_EQ(k2.Value(15), 7);
    EXPECT_EQ(k3.Value(15), 9);
    EXPECT_EQ(k3.Text(2), "檜");
    EXPECT_EQ(k3.Kind, 0);
    EXPECT_EQ(w.Zairyou.GetItem(6)->Value(15), 2);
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
