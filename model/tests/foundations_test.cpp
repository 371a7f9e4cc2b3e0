/*
 * Tests the foundation list, the structural block lines and the block direction labels. The list
 * test adds one foundation and reads it back to show that it keeps its own data. The line tests
 * seed a list through Put, call AddOrMerge once and check what became of the lines, since one call
 * can refuse, append, extend or join.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/number_lists.h"
#include "model/generation/foundations.h"

namespace foundations_test {

namespace {

TEST(Foundations, AddKeepsValuesAndCopiesTheBarLists) {
    TList_Kiso list;
    // Add numbers from LastId + 1, so 11 here gives the foundation ID 12.
    list.LastId = 11;
    TList_Longint top{5, 5}, bottom{6}, ctop, cbottom{7, 7, 7};
    const int32_t at = list.Add("F1", 3, 15000, 60000, KisoCoreOffsetOfButton("-"), 0, -30000, 15000, 7000, 7000, 1,
                                21, 20000, 22, 20000, 0, 0, 364000, 0, top, bottom, ctop, cbottom);
    top.Add(9);  // the foundation holds its own copy
    const TKiso& k = list.GetItem(at);
    EXPECT_EQ(k.ID, 12);
    EXPECT_EQ(k.Flags, 0);
    EXPECT_EQ(k.CoreOffset, -1);
    EXPECT_EQ(k.Symbol, "F1");
    // Bars follows the argument order top, bottom, ctop, cbottom: index 0 holds top's two fives
    // and index 3 cbottom's three sevens.
    EXPECT_EQ(k.Bars[0], (std::vector<Integer>{5, 5}));
    EXPECT_EQ(k.Bars[3].size(), 3u);
    TSegment2D s;
    k.GetSegment(s);
    EXPECT_DOUBLE_EQ(+s.P2.X, 364000);
    list.GetItem(at).SetEndPoint({1, 2});
    TPoint2D e;
    list.GetItem(at).GetEndPoint(e);
    EXPECT_DOUBLE_EQ(+e.Y, 2);
    EXPECT_EQ(KisoCoreOffsetOfButton("+"), 1);
    EXPECT_EQ(KisoCoreOffsetOfButton("0"), 0);
}

TSegment2D X(double a, double b) { return {{a, 0}, {b, 0}}; }

// Spans come out in list order, unsorted, so an expected list must name them in that order.
std::vector<std::pair<double, double>> Lines(const TList_KouzouBlockLine& l, Byte storey) {
    std::vector<std::pair<double, double>> v;
    for (int32_t i = 0; i < l.Count(); ++i)
        if (l.GetItem(i).Storey == storey) {
            const TSegment2D s = l.GetItem(i).Seg;
            v.push_back({+s.P1.X, +s.P2.X});
        }
    return v;
}

// Calls the base list's Add directly, so a test can pick the ID and set up lines without any
// merging.
void Put(TList_KouzouBlockLine& l, Byte storey, Integer id, const TSegment2D& s) {
    auto k = std::make_unique<TKouzouBlockLine>();
    k->ID = id;
    k->Storey = storey;
    k->Seg = s;
    l.TModelObjectList<TKouzouBlockLine>::Add(std::move(k));
}

TEST(StructuralBlockLines, AddOrMergeTable) {
    struct TCase {
        const char* what;
        std::vector<TSegment2D> held;  // storey 1, ids 1, 2, ...
        Byte storey;
        TSegment2D added;
        int32_t answer;
        std::vector<std::pair<double, double>> storey1;
    };
    // The answer is the index of the line that holds the added span, or -1 when it is refused. In
    // the bridging case 100000 to 200000 touches both held lines, so they become one line from 0
    // to 300000 at index 0.
    const TCase cases[] = {
        {"overlap refused", {X(50000, 200000)}, 1, X(0, 100000), -1, {{50000, 200000}}},
        {"other storey adds", {X(50000, 200000)}, 2, X(0, 100000), 1, {{50000, 200000}}},
        {"touching extends", {X(100000, 200000)}, 1, X(0, 100000), 0, {{0, 200000}}},
        {"bridging joins two", {X(0, 100000), X(200000, 300000)}, 1, X(100000, 200000), 0, {{0, 300000}}},
        {"apart adds", {X(0, 100000)}, 1, X(150000, 200000), 1, {{0, 100000}, {150000, 200000}}},
    };
    for (const TCase& c : cases) {
        TList_KouzouBlockLine l;
        Integer id = 1;
        for (const TSegment2D& s : c.held) Put(l, 1, id++, s);
        EXPECT_EQ(l.AddOrMerge(c.storey, c.added), c.answer) << c.what;
        EXPECT_EQ(Lines(l, 1), c.storey1) << c.what;
        if (c.answer == 0) {
            EXPECT_EQ(l.GetItem(0).ID, 1) << c.what << ": the line keeps its identifier";
        }
    }
    // A new line takes the smallest free identifier.
    TList_KouzouBlockLine l;
    Put(l, 1, 1, X(0, 100));
    Put(l, 1, 3, X(1000, 1100));
    const int32_t at = l.AddOrMerge(1, X(5000, 6000));
    EXPECT_EQ(l.GetItem(at).ID, 2);
    EXPECT_EQ(l.GetItem(at).Byte1, 0);
}

// Both 0 and the unlisted 7 fall back to the automatic label.
TEST(StructuralBlocks, DirectionLabel) {
    EXPECT_EQ(KouzouBlockDirectionText(1), "縦");
    EXPECT_EQ(KouzouBlockDirectionText(2), "横");
    EXPECT_EQ(KouzouBlockDirectionText(0), "自動");
    EXPECT_EQ(KouzouBlockDirectionText(7), "自動");
}

}  // namespace

}  // namespace foundations_test
