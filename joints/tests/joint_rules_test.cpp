/*
 * Checks how the joint settings turn flags into grid rows and choice lists, and how placement
 * rules travel to and from an ini file. The flags and placement type in a TMetalMaker decide which
 * codes are offered, and the rule list is then placed against those choice lists. Loading turns
 * stored codes into labels, and saving turns labels back into codes, so both depend on the build
 * and placement steps having run first.
 */
#include <gtest/gtest.h>

#include "core/paths/owner_info.h"
#include "joints/settings/joint_rules.h"
#include "platform/ini_file.h"

namespace {

// Gives all joint flags one value, so a test only has to set its exceptions. Kind keeps its
// default unless the test assigns it.
TMetalMaker AllFlags(bool zairai, bool on) {
    TMetalMaker m;
    m.Zairai = zairai;
    m.Joints.fill(on);
    return m;
}

TEST(JointNameRow, ZairaiOffShowsThreeRows) {
    TMetalMaker m = AllFlags(false, true);
    struct Case {
        int code, row;
    } cases[] = {{0, 0}, {27, 1}, {28, 2}, {2, -1}, {46, -1}, {1, -1}, {64, -1}};
    for (const Case& c : cases) EXPECT_EQ(JointNameRow(c.code, m), c.row) << c.code;
}

TEST(JointNameRow, EveryFlagOnFillsTwoGridsAndStops) {
    TMetalMaker m = AllFlags(true, true);
    struct Case {
        int code, row;
    } cases[] = {{0, 0}, {2, 1}, {46, 9}, {19, 10}, {58, 101}, {27, 116}, {28, 117}, {20, 119}, {24, 122}, {25, -1}, {43, -1},
                 {47, -1}, {60, -1}, {23, -1}};
    for (const Case& c : cases) EXPECT_EQ(JointNameRow(c.code, m), c.row) << c.code;
}

TEST(JointNameRow, OnlyGroundSillFlagCounts) {
    TMetalMaker m = AllFlags(true, false);
    // The index is a flag position, not a joint code: this flag gives code 46 a row. Rows are
    // packed, so 46 moves from row 9 with every flag on to row 1 here.
    m.Joints[27] = true;  // 桁差し持たせ
    EXPECT_EQ(JointNameRow(46, m), 1);
    // its second place counts too and leaves an empty row before 真壁間柱
    EXPECT_EQ(JointNameRow(27, m), 2);
    EXPECT_EQ(JointNameRow(28, m), 3);
}

TEST(ChoiceLists, ZairaiOffOffersOnlyTheFixedCodes) {
    TMetalMaker m = AllFlags(false, true);
    m.Kind = 0;
    std::array<TStringList, cChoiceListCount> lists;
    BuildChoiceLists(m, lists);
    for (int i = 0; i < cChoiceListCount; ++i) {
        // Stops the test before entry 0 of an empty list is read.
        ASSERT_GE(lists[i].Count(), 1) << i;
        EXPECT_EQ(lists[i][0], "加工なし");
        std::vector<int> codes;
        for (const auto& item : lists[i]) codes.push_back(static_cast<int>(item.object));
        // The order matters, because whole vectors are compared. The outcomes are {0}, {0, 1}, {0,
        // 27} for list 3 and {0, 19} for list 13.
        std::vector<int> expected = {0};
        if (i == 3) expected.push_back(27);
        bool metal = i == 0 || i == 1 || i == 2 || i == 4 || i == 5 || i == 6 || i == 7 || i == 10 || i == 14 ||
                     i == 15 || i == 21 || i == 22;
        if (metal) expected.insert(expected.begin() + 1, 1);
        if (i == 13) expected.push_back(19);
        EXPECT_EQ(codes, expected) << i;
    }
    EXPECT_EQ(lists[3][1], "間柱欠き");
    // Without a placement type, list 0 loses code 1 and shrinks from two entries to one.
    m.Kind = -1;
    BuildChoiceLists(m, lists);
    EXPECT_EQ(lists[0].Count(), 1);
}

TEST(ChoiceLists, MaleSplicesUnderTheirCommonLabel) {
    TMetalMaker m = AllFlags(true, true);
    std::array<TStringList, cChoiceListCount> lists;
    BuildChoiceLists(m, lists);
    TStringList& splices = lists[1];
    for (int code : {6, 8, 30, 35, 37, 39, 58}) EXPECT_EQ(splices.IndexOfObject(code), -1) << code;
    EXPECT_EQ(splices[splices.IndexOfObject(5)], "鎌継手");
    EXPECT_EQ(splices[splices.IndexOfObject(57)], "台持ち継手");
    // with 大入れ and all three housings it is not in lists 4, 13, 14
    EXPECT_EQ(lists[4].IndexOfObject(19), -1);
    EXPECT_GE(lists[4].IndexOfObject(48), 0);
    // 同芯土台柱落とし蟻 takes 逆蟻 out of list 5
    EXPECT_EQ(lists[5].IndexOfObject(33), -1);
    EXPECT_GE(lists[5].IndexOfObject(52), 0);
}

TEST(ShikuRules, BlocksFillTheirGrids) {
    TShikuList list;
    BuildShikuRules(list);
    ASSERT_EQ(list.Count(), 10);
    std::array<TStringList, cChoiceListCount> lists;
    TMetalMaker m = AllFlags(false, false);
    BuildChoiceLists(m, lists);
    PlaceShikuRules(list, lists);
    // Block 8 holds no rules, so it is left out of the cases below, which read a first and a last
    // rule.
    EXPECT_EQ(list.GetSet(8).Count(), 0);
    // Blocks 5, 6 and 7 share one run of rows: 0 to 13, 14 to 16, then 17 to 19. The other blocks
    // listed start again at 0.
    struct Case {
        int block, first, last;
    } cases[] = {{5, 0, 13}, {6, 14, 16}, {7, 17, 19}, {0, 0, 14}, {4, 0, 23}, {9, 0, 14}};
    for (const Case& c : cases) {
        TShikuSet& set = list.GetSet(c.block);
        EXPECT_EQ(set.GetRule(0).Row, c.first) << c.block;
        EXPECT_EQ(set.GetRule(set.Count() - 1).Row, c.last) << c.block;
    }
    TShikuRec& r = list.GetSet(0).GetRule(1);
    EXPECT_EQ(r.Key(), "仕口配置0_7_2");
    EXPECT_EQ(list.GetSet(0).GetRule(2).Key(), "仕口配置0_-1_16");
    ASSERT_TRUE(r.Choices);
    EXPECT_EQ(r.Choices->Count(), 1);
    EXPECT_EQ(r.Grid, 1);
    EXPECT_STREQ(JointRelationName(18), "  半柱(柱脚)");
    EXPECT_STREQ(MemberKindName(38), "面材受材");
    // An unknown kind must give an empty string; EXPECT_STREQ would fail on a null pointer.
    EXPECT_STREQ(MemberKindName(-1), "");
}

}  // namespace

namespace {

struct TRuleFile : ::testing::Test {
    TShikuList list;
    std::array<TStringList, cChoiceListCount> lists;
    TMetalMaker maker = AllFlags(true, true);
    void Build(int placement) {
        maker.Kind = placement;
        BuildShikuRules(list);
        BuildChoiceLists(maker, lists);
        PlaceShikuRules(list, lists);
    }
    // The row argument is the index within the block, not the grid Row: index 0 of block 6 sits at
    // grid row 14.
    TShikuRec& Rule(int block, int row) { return list.GetSet(block).GetRule(row); }
};

TEST_F(TRuleFile, LoadShowsLabelsAndFallsBackToTheFirstChoice) {
    Build(6);
    TMemIniFile ini("");
    ini.WriteInteger("仕口環境", "仕口配置1_1_2", 5);    // 梁 splice: 鎌継手
    ini.WriteInteger("仕口環境", "仕口配置1_1_0", 64);   // not offered in list 6
    LoadShikuRuleTexts(list, ini, maker.Kind);
    EXPECT_EQ(Rule(4, 2).Text, "鎌継手");
    EXPECT_EQ(Rule(4, 0).Text, "加工なし");
    // No code is stored for this rule, so its text comes from the placement type: 金物 with 6, 加工なし
    // with 0 further down.
    EXPECT_EQ(Rule(0, 1).Text, "金物");  // 柱 / 小屋束 / 継手 with placement type 6
    EXPECT_EQ(Rule(1, 0).Text, "金物");  // 小屋束 / 小屋束 / 継手
    EXPECT_EQ(Rule(0, 0).Text, "加工なし");
    Build(0);
    LoadShikuRuleTexts(list, ini, maker.Kind);
    EXPECT_EQ(Rule(0, 1).Text, "加工なし");
}

TEST_F(TRuleFile, SaveWritesCodesOfKnownLabelsOnly) {
    Build(0);
    TMemIniFile ini("");
    ini.WriteInteger("仕口環境", "仕口配置1_1_2", 29);
    LoadShikuRuleTexts(list, ini, maker.Kind);
    EXPECT_EQ(Rule(4, 2).Text, "相欠き継");
    Rule(4, 2).Text = "追掛け継手";
    // This label matches no choice, so it has no code and saving leaves the key absent.
    Rule(4, 0).Text = "手入力";
    SaveShikuRuleTexts(list, ini);
    EXPECT_EQ(ini.ReadInteger("仕口環境", "仕口配置1_1_2", -1), 38);
    EXPECT_FALSE(ini.ValueExists("仕口環境", "仕口配置1_1_0"));
    // The default of -1 tells a missing key from a stored 0, proving that a rule with no earlier
    // entry is written too.
    EXPECT_EQ(ini.ReadInteger("仕口環境", "仕口配置0_0_2", -1), 0);
}

}  // namespace
