#include "editor/view/pattern_grid.h"

#include <gtest/gtest.h>

#include "editor/view/drawing_pattern_sets.h"
#include "model/generation/groove_placement.h"
#include "model/outlines/member_utilities.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

struct PatternGrid : ::testing::Test {
    void SetUp() override {
        fSavedNo = gPatternNo;
        gPatternNo = 0;
    }
    void TearDown() override { gPatternNo = fSavedNo; }
    // Lists the items (each with a row when it has one) and shows them.
    void List(std::initializer_list<int32_t> Items, bool Shown = true) {
        for (int32_t i : Items) {
            TDrawPtnParam p;
            sets.Working.GetParam(0, static_cast<Word>(i), p);
            p.Enabled = true;
            p.Visible = Shown;
            sets.Working.SetParam(0, static_cast<Word>(i), p);
        }
    }
    TDrawPatternSets sets;
    TPatternGrid grid{sets};
    int32_t fSavedNo = 0;
};

TEST_F(PatternGrid, RowsFollowTheTableAndSkipUnlistedItems) {
    EXPECT_EQ(grid.RebuildRows(), 0);  // nothing listed hides the grid
    List({4, 8, 126, 13, 150});        // 8 is group 6: never a row
    ASSERT_EQ(grid.RebuildRows(), 4);
    const int32_t expected[][2] = {{4, 175}, {13, 194}, {126, 281}, {150, -1}};
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(grid.CellItem(r, 0), expected[r][0]) << r;
        EXPECT_EQ(grid.CellItem(r, 1), expected[r][1]) << r;
    }
    EXPECT_EQ(grid.CellItem(4, 0), -1);
    EXPECT_EQ(grid.CellItem(0, 2), -1);
    EXPECT_EQ(DrawItemCaption(13), "通し柱");
    EXPECT_EQ(DrawItemCaption(175), "名称");
    EXPECT_EQ(DrawItemCaption(281), "属性");
}

TEST_F(PatternGrid, ModifierClicksShowRowsByGroup) {
    List({4, 7, 13, 126, 127, 130});  // groups 0, 1, 1, 4, 4, 4
    ASSERT_EQ(grid.RebuildRows(), 6);
    struct {
        bool Shift, Ctrl;
        std::array<bool, 6> Shown;
    } cases[] = {
        {true, true, {false, false, false, true, true, true}},   // the clicked row's group (4)
        {false, true, {true, true, true, true, false, true}},    // all but the clicked row
        {true, false, {false, false, false, false, true, false}},  // the clicked row only
    };
    for (const auto& c : cases) {
        List({4, 7, 13, 126, 127, 130});
        ASSERT_TRUE(grid.Click(4, 0, c.Shift, c.Ctrl));
        for (int32_t r = 0; r < 6; ++r) EXPECT_EQ(grid.Shown(grid.CellItem(r, 0)), c.Shown[r]) << c.Shift << c.Ctrl << r;
    }
}

TEST_F(PatternGrid, PlainClicksToggleAndColumnOneFollowsTheRow) {
    List({4, 150, 151});
    List({175}, false);
    ASSERT_EQ(grid.RebuildRows(), 3);
    // Showing 壁量(品確) hides 壁量(46条); hiding it shows nothing back.
    List({151}, false);
    ASSERT_TRUE(grid.Click(2, 0, false, false));
    EXPECT_TRUE(grid.Shown(151));
    EXPECT_FALSE(grid.Shown(150));
    ASSERT_TRUE(grid.Click(2, 0, false, false));
    EXPECT_FALSE(grid.Shown(150));
    EXPECT_FALSE(grid.Shown(151));

    // Column 1 of a hidden row changes nothing.
    ASSERT_TRUE(grid.Click(0, 0, false, false));  // hides 通り芯
    EXPECT_FALSE(grid.Click(0, 1, false, false));
    EXPECT_FALSE(grid.Shown(175));
    ASSERT_TRUE(grid.Click(0, 0, false, false));
    EXPECT_TRUE(grid.Click(0, 1, false, false));
    EXPECT_TRUE(grid.Shown(175));
    EXPECT_FALSE(grid.Click(1, 1, false, false));  // 150 has no column-1 item
}

TEST_F(PatternGrid, PopupEntries) {
    List({4, 7, 13, 126});
    ASSERT_EQ(grid.RebuildRows(), 4);
    grid.ShowOnlyRow(1);
    EXPECT_FALSE(grid.Shown(4));
    EXPECT_TRUE(grid.Shown(7));
    EXPECT_FALSE(grid.Shown(13));
    grid.ShowAllButRow(1);
    EXPECT_TRUE(grid.Shown(4));
    EXPECT_FALSE(grid.Shown(7));
    grid.ShowGroupOfRow(2);  // group 1: 部屋 and 通し柱
    EXPECT_FALSE(grid.Shown(4));
    EXPECT_TRUE(grid.Shown(7));
    EXPECT_TRUE(grid.Shown(13));
    EXPECT_FALSE(grid.Shown(126));
}

TEST_F(PatternGrid, CaptionColoursByGroup) {
    List({4, 7, 126});
    ASSERT_EQ(grid.RebuildRows(), 3);
    EXPECT_EQ(grid.CaptionColour(0), clBlack);
    EXPECT_EQ(grid.CaptionColour(1), clPurple);
    EXPECT_EQ(grid.CaptionColour(2), clGreen);
    List({7}, false);
    EXPECT_EQ(grid.CaptionColour(1), BlendColor(clPurple, 0x808080, 67));
}

TEST(DrawItemCounts, CountsByTypeAndKind) {
    TScopedModel m;
    for (Byte t : {0, 1, 2, 12, 13}) {
        TColmRec c{};
        c.ColmType = t;
        m->Columns.Append(c);
    }
    for (Byte t : {0, 1, 4, 6, 7}) {
        TBeamRec b{};
        b.BeamType = t;
        m->Beams.Append(b);
    }
    for (Byte t : {0, 5, 7, 9}) {
        TWallRec w{};
        w.WallType = t;
        m->Walls.Append(w);
    }
    TAxisPosRec axis{};
    m->AxisPosX.Append(axis);
    axis.Status = 1;  // deleted
    m->AxisPosY.Append(axis);
    m->Sills.Append(TSillRec{});
    const auto n = CountDrawItems(*m);
    struct {
        int Item, Count;
    } cases[] = {
        {13, 1}, {14, 2}, {15, 1}, {25, 1},           // columns: type 1 and 13 count as 管柱
        {29, 2}, {31, 1}, {30, 1}, {33, 1}, {34, 0},  // beams: type 7 is 梁(床)
        {39, 2}, {45, 1}, {48, 1},                    // walls: type 7 is 外壁
        {36, 1}, {37, 0}, {4, 1},                     // 通り芯: the one axis not deleted
    };
    for (const auto& c : cases) EXPECT_EQ(n[static_cast<size_t>(c.Item)], c.Count) << c.Item;
}

// A house with grid axes and its hardware placed: two columns on a sill
// with a hold-down at each foot (placing the first again adds none) and
// hardware records at the column heads and on the sill. The two axes of
// each direction count as four 通り芯; their dimensions and the N-value
// labels count nothing; hold-downs and joints do.
TEST(DrawItemCounts, AxesAndPlacedHardware) {
    TScopedModel m;
    for (double at : {0.0, 182000.0}) {
        TAxisPosRec a{};
        a.Coord = at;
        m->AxisPosX.Append(a);
        m->AxisPosY.Append(a);
    }
    TSillRec sill{};
    sill.ID = 1;
    sill.JointNo1 = 30;
    sill.JointNo2 = -1;
    sill.Line = {{0, 0}, {182000, 0}};
    m->Sills.Append(sill);
    for (int i = 0; i < 2; ++i) {
        TColmRec c{};
        c.ID = i + 1;
        c.ColmType = 1;
        c.Pos = {182000.0 * i, 0};
        c.JointNo1 = -1;
        c.JointNo2 = 10 + i;
        m->Columns.Append(c);
    }
    for (Integer joint : {10, 11, 30, 99}) {  // 99 belongs to no member
        TKanaRec k{};
        k.JointNo = joint;
        m->Kana.Append(k);
    }
    const Integer sillId = OfsBaseValue(kBaseSill) + 1;
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(PlaceHoldDown(Model(), {182000.0 * i + 8000, 0}, 1, sillId, OfsBaseValue(kBaseColumn) + i + 1, 0,
                                   true, 1500, 0, 0, 0, false));
    EXPECT_TRUE(
        PlaceHoldDown(Model(), {8000, 0}, 1, sillId, OfsBaseValue(kBaseColumn) + 1, 0, true, 1500, 0, 0, 0, false));

    const auto n = CountDrawItems(*m);
    struct {
        int Item, Count;
    } cases[] = {
        {130, 2}, {178, 2}, {179, 1},          // ﾎｰﾙﾀﾞｳﾝ, 仕口(柱系), 仕口(梁系)
        {4, 4}, {173, 0}, {174, 0}, {187, 0},  // 通り芯, 通り芯ﾄｰﾀﾙ, 通り芯ﾋﾟｯﾁ, Ｎ値柱脚柱頭
        {14, 2}, {36, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(n[static_cast<size_t>(c.Item)], c.Count) << c.Item;
}

}  // namespace
