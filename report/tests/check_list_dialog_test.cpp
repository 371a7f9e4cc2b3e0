/*
 * Tests the models behind the two check list dialogs without opening a window. A list of default
 * ticks goes into Show, which lays it out in grids; the tests read cells, toggle boxes, and call
 * Close, which writes the ticks back to the list and answers mrOk or mrCancel. The wrapping of
 * long texts is tested on its own.
 */
#include "model/tables/scoped_model_testing.h"
#include "report/check_lists/check_list_dialog.h"

#include <gtest/gtest.h>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The model and the results end with this call, while the tests go on using the list, so whatever
// the defaults need from them has to be read here.
void Defaults(TList_KyoSta_ChkList& l) {
    TScopedModel model;
    TKeisanMain results;
    TCheckListInputs in;
    in.StoreyCount = 2;
    in.Model = &Model();
    in.Results = &results;
    l.BuildDefaultsFrom(EvaluateCheckListRules(in));
}

}  // namespace

TEST(CheckListDialog, WrappingRule) {
    // The kanji counts as two bytes, so 31 of them fill 62 bytes and still fit on one line. Longer
    // text breaks sooner if it is single-byte: 70 letters give 56 + 14, and 200 give 3 x 56 + 32.
    // An empty text still yields one empty line.
    const struct {
        std::string text;
        std::vector<size_t> lineBytes;
    } cases[] = {
        {std::string(62, 'a'), {62}},
        {Repeat("木", 31), {62}},
        {Repeat("木", 32), {62, 2}},
        {std::string(70, 'a'), {56, 14}},
        {std::string(200, 'a'), {56, 56, 56, 32}},
        {"", {0}},
    };
    for (const auto& c : cases) {
        const auto lines = WrapCheckListText(c.text);
        ASSERT_EQ(lines.size(), c.lineBytes.size()) << c.text.size();
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), c.lineBytes[i]);
    }
}

// The first tab: article name and citation, labels, boxes and texts at the
// rows the layout rules give.
TEST(CheckListDialog, FirstTabLayout) {
    TList_KyoSta_ChkList l;
    Defaults(l);
    TFKOZ13Model m;
    m.Show(l, 50000);
    // Cells are addressed by column, then row, with the headers in row 0. Columns 0 to 3 hold
    // article, label, box and text; 4 and 5 hold the box and text of a proviso.
    const TCheckListGrid& g = m.Grids[0];
    EXPECT_EQ(g.Text(0, 1), "木材");
    EXPECT_EQ(g.Text(0, 2), "(令41条)");
    EXPECT_EQ(g.Alignment(0, 2), TGridAlign::Right);
    EXPECT_EQ(g.Alignment(0, 1), TGridAlign::Left);
    EXPECT_EQ(g.Alignment(2, 1), TGridAlign::Centre);
    // Article 0: one group of one row still takes two rows, then a blank.
    EXPECT_TRUE(g.IsChecked(2, 1));
    EXPECT_EQ(g.Text(3, 1), KyoStaRowText(0));
    EXPECT_EQ(g.Text(0, 4), "土台及び基礎");
    EXPECT_EQ(g.Text(1, 4), "1");
    EXPECT_EQ(g.Text(3, 4), KyoStaRowText(1));
    EXPECT_EQ(g.Text(5, 4), KyoStaRowText(2));
    EXPECT_EQ(g.Text(5, 5), KyoStaRowText(3));
    EXPECT_EQ(g.Text(1, 6), "2");
    EXPECT_EQ(g.Text(3, 6), KyoStaRowText(4));
    EXPECT_TRUE(g.CanEdit(2, 4));
    EXPECT_FALSE(g.CanEdit(3, 4));  // text
    EXPECT_FALSE(g.CanEdit(1, 4));  // label
    EXPECT_FALSE(g.CanEdit(2, 0));  // header
    EXPECT_FALSE(g.CanEdit(2, g.RowCount - 1));
    EXPECT_TRUE(g.CanEdit(4, 4));
    EXPECT_FALSE(g.CanEdit(4, 6 + 10));
    EXPECT_EQ(g.Headers[5], "ただし書き等の適用の有無情報");
    // Texts 12 (no box) and the others of article 2.
    EXPECT_EQ(m.Grids[1].Text(0, 1), "(1)令46条の壁量計算");
}

TEST(CheckListDialog, GroundBearingOnTheFourthTab) {
    TList_KyoSta_ChkList l;
    Defaults(l);
    // The value is divided by 1000 and shown without trailing zeros: 50000 becomes 50 and 25500
    // becomes 25.5. The placeholder must be gone from the text afterwards.
    const struct {
        int32_t fe;
        const char* shown;
    } cases[] = {{50000, "50"}, {25500, "25.5"}};
    for (const auto& c : cases) {
        TFKOZ13Model m;
        m.Show(l, c.fe);
        const TCheckListGrid& g = m.Grids[3];
        std::string all;  // the text wraps over rows
        for (int r = 1; r < g.RowCount; ++r) all += g.Text(2, r);
        EXPECT_NE(all.find(std::string("qa＝") + c.shown + "kN／㎡"), std::string::npos) << c.fe;
        EXPECT_EQ(all.find("$許容地耐力fe$"), std::string::npos);
    }
}

TEST(CheckListDialog, OkOnlyWhenATickChanged) {
    TList_KyoSta_ChkList l;
    Defaults(l);
    TFKOZ13Model m;
    m.Show(l, 50000);
    EXPECT_EQ(m.Close(l, mrOk), mrCancel);
    // Two toggles bring the box back to its old state, and Close then answers mrCancel: the ticks
    // are compared with the list, it is not enough that a box was touched.
    m.Grids[0].Toggle(2, 1);
    m.Grids[0].Toggle(2, 1);
    EXPECT_EQ(m.Close(l, mrOk), mrCancel);
    m.Grids[0].Toggle(2, 1);
    m.Grids[2].Toggle(1, m.Grids[2].KiteiCheckRows[0]);
    // Cancelling leaves the list as it was, so Check is still 1. The grids keep their toggles, and
    // the next Close with mrOk writes them.
    EXPECT_EQ(m.Close(l, mrCancel), mrCancel);
    EXPECT_EQ(l.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 1);
    EXPECT_EQ(m.Close(l, mrOk), mrOk);
    EXPECT_EQ(l.GetItem(0)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 0);
    // The third tab's first box is text 84 (ticked by default).
    EXPECT_EQ(l.GetItem(17)->Datas.GetItem(0)->Kiteis.GetItem(1)->Check, 0);
    // A Check of 2 marks a row without a box. Such a row is not among KiteiCheckRows, so the
    // toggle above reached the second row and this one keeps its 2.
    EXPECT_EQ(l.GetItem(17)->Datas.GetItem(0)->Kiteis.GetItem(0)->Check, 2);
}

TEST(CheckListDialog, WallQuantityGridAndProvisos) {
    TScopedModel model;
    TKeisanMain results;
    TCheckListInputs in;
    in.Model = &Model();
    in.Results = &results;
    TList_HekSta_ChkList l;
    l.BuildDefaultsFrom(EvaluateCheckListRules(in));
    TFKOZ11Model m;
    m.Show(l);
    const TCheckListGrid& g = m.Grid;
    EXPECT_EQ(g.Tag, 24);
    EXPECT_EQ(g.Text(0, 4), "土台及び基礎");
    EXPECT_EQ(g.Text(1, 4), "");  // empty 項 label
    EXPECT_EQ(g.Text(5, 4), HekStaRowText(2));
    const int row = g.TadashiCheckRows[0];
    EXPECT_EQ(m.Close(l, mrOk), mrCancel);
    // The default here is 0, so a single toggle has to arrive in the list as 1.
    m.Grid.Toggle(4, row);
    EXPECT_EQ(m.Close(l, mrOk), mrOk);
    EXPECT_EQ(l.GetItem(1)->Datas.GetItem(0)->Tadashis.GetItem(0)->Check, 1);
}
