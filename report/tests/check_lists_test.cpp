/*
 * Checks the default ticks of the two check lists and the file that stores them. A TRuleFixture
 * supplies the model, results and settings; Build evaluates the rules over them and fills a list,
 * and Rows turns that list into a table indexed by text number, so a test can name the texts it
 * expects ticked or not. The file tests save and load lists in a temporary folder, including
 * damaged files and a forced reset.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/check_lists/check_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "report/check_lists/check_list_tables.h"
#include "report/tests/report_test_folder.h"
#include "tests/support/byte_builder.h"

namespace {

// N is the new total, not an increment. Records are addressed from 1, so the capacity must be N +
// 1 for index N to exist, and it is raised before the count.
template <class Table>
void SetRecords(Table& T, int32_t N) {
    if (T.Capacity() < N + 1) T.SetCapacity(N + 1);
    T.SetCount(N);
}

// A model, results and settings that the rules read; each test changes
// what its case needs.
struct TRuleFixture {
    // The model has to exist before the constructor body takes the address of Model(). The inputs
    // also point to the results inside this object, so a copied fixture would go on reading the
    // results of the one it came from.
    TScopedModel model;
    TKeisanMain results;
    TCheckListInputs in;
    TRuleFixture() {
        in.StoreyCount = 2;
        in.CalcKind = 2;
        in.Model = &Model();
        in.Results = &results;
    }
    // Column record n of type Type.
    void AddColumn(uint8_t Type) {
        const int32_t n = Model().Columns.Count() + 1;
        SetRecords(Model().Columns, n);
        TColmRec c = Model().Columns[n];
        c.ColmType = Type;
        Model().Columns[n] = c;
    }
    // An N-value result of a corner column.
    void AddCornerNValue(int32_t Column, uint8_t Corner = 255) {
        // The first storey entry stays plain and the second carries the corner mark. With the
        // default 255 the column counts as a corner in the cases below; with 2 it does not.
        auto v = std::make_unique<TKeisanNValue>();
        v->ColumnIndex = Column;
        v->Storeys.Add(std::make_unique<TKeisanNValueData>());
        auto d = std::make_unique<TKeisanNValueData>();
        d->IsCorner = Corner;
        v->Storeys.Add(std::move(d));
        results.NValues.Add(std::move(v));
    }
    template <class List>
    void Build(List& list) {
        list.BuildDefaultsFrom(EvaluateCheckListRules(in));
    }
};

// The Check value of each text number, and in which list and article.
struct TRowAt {
    // A kind of -1 means that the text was not met in the list. Groups count from 1, as in the row
    // tables; list is 0 for Kiteis and 1 for Tadashis.
    int kind = -1, group = -1, list = -1;
    uint8_t check = 255;
};

// Walks the articles, their groups and both row lists, and files each row under its TextNo. A text
// number of TextCount or more throws from at().
template <class List>
std::vector<TRowAt> Rows(const List& l, int TextCount) {
    std::vector<TRowAt> at(static_cast<size_t>(TextCount));
    for (int a = 0; a < l.Count(); ++a)
        for (int g = 0; g < l.GetItem(a)->Datas.Count(); ++g) {
            auto* d = l.GetItem(a)->Datas.GetItem(g);
            for (int li = 0; li < 2; ++li) {
                auto& rows = li == 0 ? d->Kiteis : d->Tadashis;
                for (int r = 0; r < rows.Count(); ++r) {
                    TRowAt& x = at.at(rows.GetItem(r)->TextNo);
                    // A text that occurs twice fails here, in the caller's test, and the later row
                    // then overwrites the earlier one.
                    EXPECT_EQ(x.kind, -1) << "text twice: " << int(rows.GetItem(r)->TextNo);
                    x = {l.GetItem(a)->Kind, g + 1, li, rows.GetItem(r)->Check};
                }
            }
        }
    return at;
}

// Writes one pair of brackets per group with its label numbers run together: two groups with
// labels 1 and 2 give "[1][2]", one group with labels 1 and 4 gives "[14]".
std::string Labels(const TList_HekSta_ChkList& l, int Kind) {
    std::string s;
    for (int g = 0; g < l.GetItem(Kind)->Datas.Count(); ++g) {
        s += "[";
        auto& k = l.GetItem(Kind)->Datas.GetItem(g)->Kous;
        for (int i = 0; i < k.Count(); ++i) s += std::to_string(k.GetItem(i)->No);
        s += "]";
    }
    return s;
}

}  // namespace

// The table of the wall-quantity list, whatever the results.
TEST(WallCheckListDefaults, ArticlesGroupsAndFixedRows) {
    TRuleFixture f;
    TList_HekSta_ChkList l;
    f.Build(l);
    ASSERT_EQ(l.Count(), 8);
    const char* groups[8] = {"[0]", "[0][2]", "[1][4][5][6]", "[0]", "[1][2][3][4]", "[14][3][4]", "[1]", "[1][2]"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(l.GetItem(k)->Kind, k);
        EXPECT_EQ(Labels(l, k), groups[k]) << k;
    }
    const auto at = Rows(l, cHekStaRowCount);
    for (const TCheckListRow& row : HekStaRows()) {
        SCOPED_TRACE(int(row.TextNo));
        EXPECT_EQ(at[row.TextNo].kind, row.Kind);
        EXPECT_EQ(at[row.TextNo].group, row.Group);
        EXPECT_EQ(at[row.TextNo].list, row.List);
    }
    // These three sets hold the texts whose state is the same for this plain fixture: 1 is ticked,
    // 2 has no box, 0 is unticked.
    for (int t : {0, 8, 14, 20, 30, 34, 35, 36}) EXPECT_EQ(at[t].check, 1) << t;
    for (int t : {10, 21, 22, 24, 25, 26}) EXPECT_EQ(at[t].check, 2) << t;
    for (int t : {3, 6, 9, 23, 27, 29, 32, 33}) EXPECT_EQ(at[t].check, 0) << t;
    EXPECT_EQ(std::string(HekStaRowText(8)), "柱断面の1/3以上のかき取りはない");
    EXPECT_EQ(std::string(KyoStaRowText(8)), "3階建の1階柱 13.5㎝以上");
}

// Rows decided over the results and settings, one case per line.
TEST(WallCheckListDefaults, RowsDecidedByTheRules) {
    const struct {
        const char* what;
        int storeys, calcKind;
        int cornerType;  // column type of an N-value corner column, -1 none
        bool quarterOption, failedBalance;
        std::set<int> ticked, unticked;
    } cases[] = {
        {"route 2", 2, 2, -1, false, false, {}, {7, 13, 11, 12}},
        {"route 3", 2, 3, -1, false, false, {7, 13}, {}},
        {"route 4", 2, 4, -1, false, false, {7, 13}, {}},
        {"through corner, two storeys", 2, 2, 0, false, false, {11}, {12}},
        {"other corner, two storeys", 2, 2, 1, false, false, {12}, {11}},
        {"through corner, one storey", 1, 2, 0, false, false, {}, {11, 12}},
        {"quarter division failed, option off", 2, 2, -1, false, true, {}, {31}},
        {"quarter division failed, option on", 2, 2, -1, true, true, {31}, {}},
        {"quarter division passed, option on", 2, 2, -1, true, false, {}, {31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRuleFixture f;
        f.in.StoreyCount = c.storeys;
        f.in.CalcKind = c.calcKind;
        f.in.BalanceNGEccent = c.quarterOption;
        // 255 in both directions on all five storeys does not count as a failure. A case with
        // failedBalance then sets only the X direction of its top storey to 0, and text 31 is
        // ticked if the option is on as well.
        for (int s = 1; s <= 5; ++s) {
            f.results.Balance.GetBalanceY(s)->Verdict = 255;
            f.results.Balance.GetBalanceX(s)->Verdict = 255;
        }
        if (c.failedBalance) f.results.Balance.GetBalanceX(c.storeys)->Verdict = 0;
        if (c.cornerType >= 0) {
            // Column 1 gets the opposite kind of column 2, but is marked as not a corner. For
            // cornerType 0, column 1 has type 1 and column 2 type 0: text 11 must be ticked, and a
            // 12 would show that the mark on column 1 was ignored.
            f.AddColumn(static_cast<uint8_t>(c.cornerType == 0 ? 1 : 0));
            f.AddColumn(static_cast<uint8_t>(c.cornerType));
            f.AddCornerNValue(2);
            f.AddCornerNValue(1, 2);  // forced "not a corner"
        }
        TList_HekSta_ChkList l;
        f.Build(l);
        const auto at = Rows(l, cHekStaRowCount);
        for (int t : c.ticked) EXPECT_EQ(at[t].check, 1) << t;
        for (int t : c.unticked) EXPECT_EQ(at[t].check, 0) << t;
    }
}

TEST(WallCheckListDefaults, SillsBracesAndSmallBuildings) {
    TRuleFixture f;
    f.in.StoreyCount = 1;
    // The limit includes its own value: one storey with exactly 50.0 ticks text 5, and the 50.01
    // set further down clears it.
    f.results.Build.TotalFloorArea = 50.0;
    TList_HekSta_ChkList l;
    f.Build(l);
    auto at = Rows(l, cHekStaRowCount);
    for (int t : {1, 4, 15, 17, 18, 19, 28}) EXPECT_EQ(at[t].check, 0) << t;
    EXPECT_EQ(at[5].check, 1);

    SetRecords(Model().Sills, 1);
    auto w = std::make_unique<TKeisanWall>();
    w->BraceMult = 1.5;
    w->StrengthKind1 = 3;
    w->StrengthKind2 = 3;
    f.results.Walls.Add(std::move(w));
    f.results.Build.TotalFloorArea = 50.01;
    // The same list is built again, which must replace its rows. If they were added to the old
    // ones, Rows would report the texts as found twice.
    f.Build(l);
    at = Rows(l, cHekStaRowCount);
    for (int t : {1, 4, 15, 17, 18, 19}) EXPECT_EQ(at[t].check, 1) << t;
    EXPECT_EQ(at[5].check, 0);
    EXPECT_EQ(at[16].check, 0);  // no panel bearing face
}

TEST(CheckListDefaults, AllowableStressTableAndFixedTicks) {
    TRuleFixture f;
    TList_KyoSta_ChkList l;
    f.Build(l);
    ASSERT_EQ(l.Count(), 32);
    const auto at = Rows(l, cKyoStaRowCount);
    // Together with the check for doubles in Rows, this proves that each text number has exactly
    // one place in the list.
    for (int t = 0; t < cKyoStaRowCount; ++t) EXPECT_NE(at[t].kind, -1) << t;
    for (int t : {0, 7, 9, 10, 15, 16, 22, 35, 37, 38, 40, 41, 64, 68, 69, 73, 78, 80, 81, 84, 87, 89, 93, 97, 99,
                  102, 104, 111, 130})
        EXPECT_EQ(at[t].check, 1) << t;
    for (int t : {12, 23, 24, 26, 27, 28, 48, 53, 83, 86, 88, 91, 94, 101, 103, 105, 109, 112, 115, 123, 127, 133,
                  146, 156, 161})
        EXPECT_EQ(at[t].check, 2) << t;
    // Empty walls, no foundations, no roof lines.
    for (int t : {17, 19, 20, 21, 150, 151, 153, 154, 155, 158, 159, 160, 114}) EXPECT_EQ(at[t].check, 0) << t;
    // Only the first tab carries provisos.
    for (int t = 0; t < cKyoStaRowCount; ++t)
        if (at[t].list == 1) {
            EXPECT_LE(at[t].kind, 7) << t;
        }
    EXPECT_EQ(l.GetItem(16)->Datas.Count(), 3);
}

TEST(CheckListDefaults, AllowableStressRules) {
    const struct {
        const char* what;
        // Adjusts the fresh fixture of its case before the list is built. It is a plain function
        // pointer, so the lambdas cannot capture anything and carry their numbers in their bodies.
        void (*set)(TRuleFixture&);
        std::set<int> ticked, unticked;
    } cases[] = {
        {"small one storey", [](TRuleFixture& f) { f.in.StoreyCount = 1, f.results.Build.TotalFloorArea = 50.0; }, {5}, {}},
        {"just over 50", [](TRuleFixture& f) { f.in.StoreyCount = 1, f.results.Build.TotalFloorArea = 50.01; }, {}, {5}},
        {"two storeys", [](TRuleFixture& f) { f.results.Build.TotalFloorArea = 40; }, {}, {5}},
        {"mat on 20 kN", [](TRuleFixture& f) { f.in.BearingFe = 20000, SetRecords(Model().BetaKiso, 1); }, {148}, {149}},
        {"mat on 19999", [](TRuleFixture& f) { f.in.BearingFe = 19999, SetRecords(Model().BetaKiso, 1); }, {}, {148}},
        {"strip on 30 kN", [](TRuleFixture& f) { f.in.BearingFe = 30000, Model().Lists.Kiso.Add(TKiso{}); },
         {149, 150, 151, 153}, {148}},
        {"strip and mat", [](TRuleFixture& f) {
             // A strip alone at 30000 ticks 149. Once a mat record is there too, 148 is ticked and
             // 149 is not, so the mat decides.
             f.in.BearingFe = 30000, Model().Lists.Kiso.Add(TKiso{}), SetRecords(Model().BetaKiso, 1);
         }, {148}, {149}},
        {"eccentricity method", [](TRuleFixture& f) { f.in.WallPostWay = 1; }, {45, 33}, {42, 43, 44, 54, 55}},
        {"quarter division", [](TRuleFixture& f) { f.in.WallPostWay = 0; }, {42, 32, 55}, {45, 33}},
        {"tension 3", [](TRuleFixture& f) { f.in.ColmSetuWay = 3; }, {62}, {59, 60, 61, 63}},
        {"tension 7", [](TRuleFixture& f) { f.in.ColmSetuWay = 7; }, {}, {59, 60, 61, 62, 63}},
        {"through corner joints", [](TRuleFixture& f) {
             // The added column becomes record 1, which is the record that the joint's OfsIndex
             // 6000001 refers to.
             f.AddColumn(0);
             auto j = std::make_unique<TColmJoint>();
             j->OfsIndex = 6000001, j->OutCorner = 1;
             f.results.ColmJoints.Add(std::move(j));
         }, {13}, {14}},
        {"through corner, one storey", [](TRuleFixture& f) {
             // The same column and joint as in the case above, but with one storey neither 13 nor
             // 14 is ticked.
             f.in.StoreyCount = 1;
             f.AddColumn(0);
             auto j = std::make_unique<TColmJoint>();
             j->OfsIndex = 6000001, j->OutCorner = 1;
             f.results.ColmJoints.Add(std::move(j));
         }, {}, {13, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRuleFixture f;
        c.set(f);
        TList_KyoSta_ChkList l;
        f.Build(l);
        const auto at = Rows(l, cKyoStaRowCount);
        for (int t : c.ticked) EXPECT_EQ(at[t].check, 1) << t;
        // The unticked sets catch a rule that ticks too much: a ColmSetuWay of 3 must tick 62 and
        // none of its neighbours 59, 60, 61 and 63, and 7 must tick none of the five.
        for (int t : c.unticked) EXPECT_EQ(at[t].check, 0) << t;
    }
}

TEST(CheckListFile, RoundTripAndTheHeader) {
    TReportTestFolder dir;
    TRuleFixture f;
    TList_HekSta_ChkList l;
    f.Build(l);
    l.GetItem(2)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check = 1;
    l.SaveToFolder(dir.File("rep"));
    TMemoryStream m;
    m.LoadFromFile(dir.File("rep/StaChkList.dat"));
    const std::string bytes = m.Bytes();
    // The header is 64 bytes long: 26 of text and 38 zeros. The number of articles follows at
    // offset 64.
    EXPECT_EQ(bytes.substr(0, 26), "QMT Kolvanta StaCver010001");
    EXPECT_EQ(bytes.substr(26, 38), std::string(38, '\0'));
    TList_HekSta_ChkList back;
    back.LoadFromFolder(dir.File("rep"), Model(), f.results, 0);
    // Saving the loaded list again must give the same bytes, which covers the fields that are not
    // compared one by one.
    EXPECT_EQ(back.SaveToBytes(), bytes);
    EXPECT_EQ(back.GetItem(2)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 1);
}

// One article of one group with one row, as the layout writes it; a longer
// record than the fields is read to its recorded end.
TEST(CheckListFile, BytesOfTheLayoutAndLongerRecords) {
    TByteBuilder kou, kitei, group, article, extra;
    kou.u8(3);
    kitei.u8(40).u8(1);
    // The records nest, each after its own length of four bytes, and each list after its count.
    // This group has 4 + 5 + 4 + 6 + 4 = 23 bytes: a label, a row and an empty proviso list.
    group.i32(1).sized(kou).i32(1).sized(kitei).i32(0);
    // The five bytes of "later" lie inside the article's recorded length, 37 bytes in all. A
    // reader that stopped after the known fields would take them for the start of the next
    // article, and the check for Kind 9 would fail.
    article.u8(8).i32(1).sized(group).raw("later");
    extra.u8(9).i32(0);
    TByteBuilder file;
    file.raw("QMT Kolvanta StaCver010002").zeros(38).i32(2).sized(article).sized(extra);
    TList_KyoSta_ChkList l;
    ASSERT_TRUE(l.LoadFromBytes(file.b));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetItem(0)->Datas.GetItem(0)->Kous.GetItem(0)->No, 3);
    EXPECT_EQ(l.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->TextNo, 40);
    EXPECT_EQ(l.GetItem(1)->Kind, 9);
    EXPECT_EQ(kou.size() + 4, 5u);
    EXPECT_EQ(kitei.size() + 4, 6u);
}

// A file that cannot be read gives the defaults, which replace it.
TEST(CheckListFile, DamagedFilesGiveTheDefaults) {
    TRuleFixture f;
    TList_HekSta_ChkList good;
    f.Build(good);
    const std::string bytes = good.SaveToBytes();
    std::string foreign = bytes;
    // Index 19 is the last letter of the identifying text, so the length and the rest of the
    // header stay valid and just the comparison of that text can reject the file.
    foreign[19] = 'K';
    std::string huge = bytes;
    // Offsets 64 to 67 hold the article count. Setting its outer bytes turns 8 into 0x7F00007F,
    // over two thousand million, far more than the data can hold; the load has to notice this
    // instead of allocating for it.
    huge[64] = '\x7F', huge[67] = '\x7F';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"header only", bytes.substr(0, 64)},
        {"shorter than the header", bytes.substr(0, 20)},
        {"foreign magic", foreign},
        {"count beyond the data", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TReportTestFolder dir;
        ASSERT_TRUE(ForceDirectories(dir.File("rep")));
        TMemoryStream(c.bytes).SaveToFile(dir.File("rep/StaChkList.dat"));
        TList_HekSta_ChkList l;
        l.LoadFromFolder(dir.File("rep"), Model(), f.results, 0);
        // Eight articles are the full default list, so nothing read from the damaged file before
        // the error remains in it.
        EXPECT_EQ(l.Count(), 8);
        TMemoryStream m;
        m.LoadFromFile(dir.File("rep/StaChkList.dat"));
        EXPECT_EQ(m.Bytes().substr(0, 20), "QMT Kolvanta StaCver");
    }
}

TEST(CheckListFile, ResetReplacesTheTicks) {
    TReportTestFolder dir;
    TRuleFixture f;
    TList_KyoSta_ChkList l;
    f.Build(l);
    // This box is ticked by default, so the cleared state shows which source a load used: with a
    // last argument of 0 the file's 0 comes back, with 1 the default 1 does.
    l.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check = 0;
    l.SaveToFolder(dir.File("rep"));
    TList_KyoSta_ChkList kept;
    kept.LoadFromFolder(dir.File("rep"), Model(), f.results, 0);
    EXPECT_EQ(kept.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 0);
    TList_KyoSta_ChkList reset;
    reset.LoadFromFolder(dir.File("rep"), Model(), f.results, 1);
    EXPECT_EQ(reset.Count(), 32);
    EXPECT_EQ(reset.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 1);
}

TEST(CheckListFile, NoReportFolderBuildsTheDefaultsInMemoryOnly) {
    TRuleFixture f;
    TList_HekSta_ChkList l;
    // The last argument asks for a reset, which would otherwise replace the file. With an empty
    // folder name nothing may be written, not even to the working directory.
    l.LoadFromFolder("", Model(), f.results, 1);
    EXPECT_EQ(l.Count(), 8);
    EXPECT_FALSE(FileExists("StaChkList.dat"));
}

// A lower-storey column whose foot meets the top of a strip foundation and
// stands on its outline (the centre line widened by the stem width).
TEST(CheckListDefaults, ColumnOnFoundation) {
    const struct {
        const char* what;
        double x, y, footAboveTop;
        uint8_t floor;
        uint8_t want;
    } cases[] = {
        {"on the centre line", 50000, 0, 0, 1, 1},
        {"on the outline's edge", 50000, 6000, 0, 1, 1},
        {"beside the foundation", 50000, 6001, 0, 1, 0},
        {"beyond its end", 100001, 0, 0, 1, 0},
        {"foot above the top", 50000, 0, 1, 1, 0},
        {"an upper storey column", 50000, 0, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRuleFixture f;
        Model().LevelHeights[1] = 40000;
        TKiso k;
        // The centre line runs along y = 0 from x = 0 to 100000, and half the stem width is 6000:
        // y = 6000 still counts as on it, 6001 does not, nor does x = 100001. Dg equals the level
        // height of 40000, so a Z1 of 0 meets the top and a Z1 of 1 misses it.
        k.ID = 1, k.StartX = 0, k.EndX = 100000, k.StemWidth = 12000, k.Dg = 40000;
        Model().Lists.Kiso.Add(k);
        f.AddColumn(1);
        TColmRec col = Model().Columns[1];
        col.FloorLo = c.floor;
        col.Pos = {c.x, c.y};
        col.Z1 = c.footAboveTop;
        Model().Columns[1] = col;
        TList_HekSta_ChkList h;
        f.Build(h);
        // Text 2 depends on this rule in both lists, so the same expected value is checked against
        // each of them.
        EXPECT_EQ(Rows(h, cHekStaRowCount)[2].check, c.want);
        TList_KyoSta_ChkList k2;
        f.Build(k2);
        EXPECT_EQ(Rows(k2, cKyoStaRowCount)[2].check, c.want);
    }
}
