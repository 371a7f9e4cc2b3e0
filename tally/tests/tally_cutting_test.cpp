#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "model/tables/building_model.h"
#include "tally/exchange_sort_order.h"
#include "tally/tally_cutting.h"
#include "tally/tally_records.h"
#include "tally/tally_settings.h"
#include "tally/tests/tally_fixture.h"

namespace {

TEST(RoundUpToStep, RoundsToHundredthsThenUpToTheStep) {
    struct Case {
        int step;
        double length;
        Integer expected;
    };
    for (const Case& c : {Case{100, 1234.5, 1300}, Case{0, 1234.5, 1235}, Case{0, 1234.001, 1234},
                          Case{1000, 2000, 2000}, Case{5, 1990.2, 1995}, Case{1000, 1, 1000}, Case{0, 0, 0}})
        EXPECT_EQ(RoundUpToStep(c.step, c.length), c.expected) << c.step << " " << c.length;
}

class CuttingTest : public TallyTest {
protected:
    void SetUp() override {
        SetEnv("集計", "端切り寸法", "10");
        SetEnv("集計", "クリア寸法", "3");
    }
    // The stock records after the n member lines.
    int StockCount(int n) { return gPreDataList->Count() - n; }
};

TEST_F(CuttingTest, TwoPiecesOfOneStockLengthKeepTheLastKerfWhenTheRemnantIsUsable) {
    int m = AddMaster({"4000,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 1990, 2));
    MakeKidori(1, 0, 0);
    ASSERT_EQ(StockCount(1), 1);
    const TPreData& s = Rec(1);
    EXPECT_EQ(s.ReportKind, 1);
    EXPECT_EQ(s.StockLength, 4000);
    EXPECT_EQ(s.PieceCount, 2);
    // 10 + 1990 + 3 + 1990 + 3: remnant 4000 - 3980 - 16 = 4 > one kerf.
    EXPECT_DOUBLE_EQ(s.RemnantLength, 4);
    EXPECT_DOUBLE_EQ(s.TotalLength, 3996);
    EXPECT_EQ(s.Count, 0);
    EXPECT_DOUBLE_EQ(s.Volume, 105.0 * 105.0 * 3996);
}

TEST_F(CuttingTest, ARemnantWithinOneKerfDropsTheLastCut) {
    int m = AddMaster({"3996,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 1990, 2));
    MakeKidori(1, 0, 0);
    ASSERT_EQ(StockCount(1), 1);
    EXPECT_DOUBLE_EQ(Rec(1).RemnantLength, 3);
    EXPECT_DOUBLE_EQ(Rec(1).TotalLength, 3993);
}

TEST_F(CuttingTest, EqualWasteTakesTheLongerStockLength) {
    SetEnv("集計", "端切り寸法", "0");
    SetEnv("集計", "クリア寸法", "0");
    int m = AddMaster({"3000,-1,1,0,0,0,0", "4000,-1,1,0,0,0,0"});
    std::vector<double> c;
    ASSERT_EQ(GetStockCandidates(m, c, 30, 3000), 2);
    EXPECT_EQ(c, (std::vector<double>{4000, 3000}));
    // 3000 + 1000 fills 4000 exactly; 3000 alone fills 3000: both waste 0.
    AddOrMergePreData(Line(m, 3000));
    TPreData b = Line(m, 1000);
    b.Length = 999;  // another line of the same master
    AddOrMergePreData(b);
    MakeKidori(1, 0, 0);
    ASSERT_EQ(StockCount(2), 1);
    EXPECT_EQ(Rec(2).StockLength, 4000);
    EXPECT_EQ(Rec(2).PieceCount, 2);
    EXPECT_DOUBLE_EQ(Rec(2).PieceLength[0], 3000);
    EXPECT_DOUBLE_EQ(Rec(2).PieceLength[1], 999);
    EXPECT_EQ(Rec(1).WorkFlag, 1);  // grouped with the first line
}

TEST_F(CuttingTest, ElevenShortPiecesGiveTenAndOne) {
    int m = AddMaster({"4000,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 100, 11));
    MakeKidori(1, 0, 0);
    ASSERT_EQ(StockCount(1), 2);
    EXPECT_EQ(Rec(1).PieceCount, 10);
    EXPECT_EQ(Rec(2).PieceCount, 1);
    // End cut, the pieces and one kerf each: the remnants are long, so
    // every kerf is cut.
    EXPECT_DOUBLE_EQ(Rec(1).TotalLength, 10 + 1000 + 30);
    EXPECT_DOUBLE_EQ(Rec(2).TotalLength, 10 + 100 + 3);
    EXPECT_DOUBLE_EQ(Rec(2).RemnantLength, 4000 - 113);
}

TEST_F(CuttingTest, WithinOneStoreyRangeStoreysNeverShareAStockLength) {
    int m = AddMaster({"4000,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 1000, 1, 1));
    AddOrMergePreData(Line(m, 1000, 1, 2));
    MakeKidori(1, 0, 1);
    EXPECT_EQ(StockCount(2), 2);
    FreeTallyLists();
    InitTallyLists();
    m = AddMaster({"4000,-1,1,0,0,0,0"});
    AddOrMergePreData(Line(m, 1000, 1, 1));
    AddOrMergePreData(Line(m, 1000, 1, 2));
    MakeKidori(1, 0, 0);
    EXPECT_EQ(StockCount(2), 1);
}

TEST_F(CuttingTest, APieceLongerThanEveryStockGetsStockZero) {
    int m = AddMaster({"4000,-1,1,0,0,0,0", "3000,-1,0,0,0,0,0"});
    AddOrMergePreData(Line(m, 5000));
    MakeKidori(1, 0, 0);
    ASSERT_EQ(StockCount(1), 1);
    EXPECT_EQ(Rec(1).StockLength, 0);
    EXPECT_EQ(Rec(1).PieceCount, 1);
    EXPECT_EQ(Rec(1).RemnantLength, 0);
    // A master without stock lengths: the piece's own length.
    int bare = AddMaster({}, 9, 9, 9);
    AddOrMergePreData(Line(bare, 2500));
    MakeKidori(1, 0, 0);
    EXPECT_DOUBLE_EQ(Rec(gPreDataList->Count() - 1).TotalLength, 2500);
}

TEST_F(CuttingTest, CandidatesPreferTheTickedLengthsThenTheFirstOtherOne) {
    int m = AddMaster({"6000,-1,0,0,0,0,0", "3000,-1,1,0,0,0,0", "4000,-1,1,0,0,0,0", "5000,0,1,0,0,0,0"});
    std::vector<double> c;
    EXPECT_EQ(GetStockCandidates(m, c, 30, 2000), 2);
    EXPECT_EQ(c, (std::vector<double>{4000, 3000}));
    EXPECT_EQ(GetStockCandidates(m, c, 30, 4500), 1);
    EXPECT_EQ(c, (std::vector<double>{6000}));
    EXPECT_EQ(GetStockCandidates(m, c, 30, 7000), 1);
    EXPECT_EQ(c, (std::vector<double>{0}));
    EXPECT_EQ(GetStockCandidates(AddMaster({}), c, 30, 100), 0);
}

TEST_F(CuttingTest, StockPriceOfEveryPriceUserIncludingTheTenth) {
    gMastSet->GetSheet(3).AddRow("4000");  // code 0
    gMastSet->GetSheet(3).AddRow("3000");  // code 1
    TMastData row(0, 0, 1, 2, 3, 1, 0);    // price kind 0 (柱), stock code 1
    row.SetPrices(9, 0, 1500, 0);
    row.SetPrices(0, 80000, 1500, 900);
    gMastData->Append(row);
    int m = AddMaster({"3000,-1,1,0,0,0,0"});
    Byte unit = 9;
    EXPECT_EQ(GetStockPrice(m, unit, 3000, 9), 1500);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(GetStockPrice(m, unit, 3000, 0), 80000);
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(GetStockPrice(m, unit, 4000, 0), 0);  // no row for that stock
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(GetStockPrice(m, unit, 3000, 10), 0);
}

TEST_F(CuttingTest, SortOrdersByCategoryTypeStoreyThenLongestFirst) {
    struct Key {
        Byte cat, type, floor;
        Integer len;
    };
    for (const Key& k : {Key{5, 28, 1, 0}, Key{0, 1, 2, 900}, Key{0, 1, 1, 500}, Key{0, 0, 2, 100},
                         Key{0, 1, 1, 3000}}) {
        TPreData r = Line(0, k.len, 1, k.floor);
        r.Category = k.cat;
        r.MemberType = k.type;
        gPreDataList->AddCopy(r);
    }
    SortPreData();
    std::vector<Integer> order;
    for (int i = 0; i < gPreDataList->Count(); ++i) order.push_back(Rec(i).RoundedLength);
    EXPECT_EQ(order, (std::vector<Integer>{100, 3000, 500, 900, 0}));
}

TEST_F(CuttingTest, AssignmentDropsLinesWithoutTallyTypeOrMember) {
    TPreData r = Line(0, 0);
    r.MemberType = 19;  // 端部仕口: no tally type
    r.MasterIndex = 6000001;
    gPreDataList->AddCopy(r);
    r.MemberType = 0;  // a column the model does not hold
    gPreDataList->AddCopy(r);
    AssignStockLengths(Model());
    EXPECT_EQ(gPreDataList->Count(), 0);
}

TEST(TallyTypeMaps, StockAssignmentAndPriceKinds) {
    EXPECT_EQ(MemberTypeToTallyType(18), 18);
    EXPECT_EQ(MemberTypeToTallyType(29), 20);
    EXPECT_EQ(MemberTypeToTallyType(94), 45);
    EXPECT_EQ(MemberTypeToTallyType(19), -1);
    EXPECT_EQ(TallyTypeToPriceKind(2), 1);
    EXPECT_EQ(TallyTypeToPriceKind(16), 27);
    EXPECT_EQ(TallyTypeToPriceKind(30), 18);
    EXPECT_EQ(TallyTypeToPriceKind(48), 60);
    EXPECT_EQ(TallyTypeToPriceKind(20), -1);
}

class TallySettingsTest : public TallyTest {};

TEST_F(TallySettingsTest, LengthsReadLenientlyAndTheRoundingStep) {
    SetEnv("集計", "クリア寸法", "3mm");
    SetEnv("集計", "記録様式番号2", "K-2");
    TSyukeiEnv env;
    EXPECT_DOUBLE_EQ(env.ClearLength, 3);
    EXPECT_DOUBLE_EQ(env.EndCutLength, 0);
    EXPECT_DOUBLE_EQ(env.ShortPieceLength, 750);
    EXPECT_DOUBLE_EQ(env.SawWidth, 15);
    EXPECT_EQ(env.FormNumbers[2], "K-2");
    EXPECT_EQ(TallyRoundingStep(), 1000);
    SetEnv("集計", "有効桁数", "6");
    EXPECT_EQ(TallyRoundingStep(), 0);
    SetEnv("集計", "有効桁数", "3");
    EXPECT_EQ(TallyRoundingStep(), 50);
}

TEST_F(TallySettingsTest, TypeSetsHoldEveryTypeUnlessAKeyClearsIt) {
    FillTallyTypeSets();
    for (int k = 0; k < cTallyReportKinds; ++k)
        for (int t = 0; t < cTallyMemberTypes; ++t) ASSERT_TRUE(TallyTypeSetContains(k, t)) << k << " " << t;
    SetEnv("集計", "0_柱", "0");
    SetEnv("集計", "1_吊木", "0");
    FillTallyTypeSets();
    EXPECT_FALSE(TallyTypeSetContains(0, 0));
    EXPECT_TRUE(TallyTypeSetContains(1, 0));
    EXPECT_FALSE(TallyTypeSetContains(1, 102));
    EXPECT_TRUE(TallyTypeSetContains(0, 102));
}


// The exchange sort the tally's order comes from, as it was written: for
// each i, each j after it, the two swapped when j comes before i.
template <class T, class Before>
void OldExchangeSort(std::vector<T>& V, Before before) {
    for (size_t i = 0; i < V.size(); ++i)
        for (size_t j = i + 1; j < V.size(); ++j)
            if (before(V[j], V[i])) std::swap(V[i], V[j]);
}

// By hand: keys 2, 2, 1 (items a, b, c). Pass 1 carries a past b (not
// less), meets c (less) and drops a in c's place: c, b, a; pass 2 leaves b
// before a. Equal keys come out turned over, not as a stable sort leaves
// them. Keys 3, 1, 2, 1 (a, b, c, d): pass 1 swaps a and b: b, a, c, d;
// pass 2 swaps a and c, then c and d: b, d, a, c; pass 3 swaps a and c:
// b, d, c, a.
TEST(ExchangeSortOrder, GivesTheOldSortsOrderOfEqualKeys) {
    const auto less = [](int a, int b) { return a < b; };
    EXPECT_EQ(ExchangeSortOrder(std::vector<int>{2, 2, 1}, less), (std::vector<size_t>{2, 1, 0}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<int>{3, 1, 2, 1}, less), (std::vector<size_t>{1, 3, 2, 0}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<int>{}, less), std::vector<size_t>{});
    // Random sets, small and large, with few keys (many equal) and many.
    std::mt19937 random(257);
    for (int trial = 0; trial < 3000; ++trial) {
        const size_t n = trial < 2000 ? random() % 12 : random() % 400;
        const int keys = 1 + static_cast<int>(random() % (trial % 3 == 0 ? 3 : trial % 3 == 1 ? 8 : 200));
        std::vector<std::pair<int, size_t>> items(n);
        for (size_t i = 0; i < n; ++i) items[i] = {static_cast<int>(random() % static_cast<unsigned>(keys)), i};
        const auto before = [](const std::pair<int, size_t>& a, const std::pair<int, size_t>& b) {
            return a.first < b.first;
        };
        std::vector<std::pair<int, size_t>> old = items;
        OldExchangeSort(old, before);
        std::vector<size_t> want;
        for (const auto& [key, at] : old) want.push_back(at);
        ASSERT_EQ(ExchangeSortOrder(items, before), want) << "trial " << trial << ", " << n << " items";
    }
}

// SortPreData on random lines of few categories, types, storeys and
// lengths: the lines in the old sort's order, told apart by their length.
TEST_F(CuttingTest, TheLinesSortAsTheOldExchangeSortDid) {
    std::mt19937 random(4);
    for (int trial = 0; trial < 200; ++trial) {
        gPreDataList->Clear();
        std::vector<TPreData> lines;
        const int n = static_cast<int>(random() % 300);
        for (int i = 0; i < n; ++i) {
            TPreData r = Line(0, 1000 * static_cast<Integer>(1 + random() % 3), 1, static_cast<Byte>(1 + random() % 2));
            r.Category = static_cast<Byte>(random() % 2 == 0 ? 0 : 8);
            r.MemberType = static_cast<Byte>(random() % 2);
            r.Length = i;  // the line's own mark
            gPreDataList->AddCopy(r);
            lines.push_back(r);
        }
        OldExchangeSort(lines, [](const TPreData& j, const TPreData& i) {
            if (j.Category != i.Category) return j.Category < i.Category;
            if (j.MemberType != i.MemberType) return j.MemberType < i.MemberType;
            if (j.Floor != i.Floor) return j.Floor < i.Floor;
            return j.RoundedLength > i.RoundedLength;
        });
        SortPreData();
        ASSERT_EQ(gPreDataList->Count(), n);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(Rec(i).Length, lines[static_cast<size_t>(i)].Length) << "trial " << trial << ", line " << i;
    }
}

}  // namespace
