/*
 * Checks the layout editor's logic without opening a window: telling clicks from drags, finding
 * the text or area under a point, placing and deleting items, and turning dialog texts into stored
 * values. Positions are hundredths of a millimetre. Areas lie on the page with y growing upwards,
 * while a text is placed from its area's upper left corner with y growing downwards, so most
 * expected numbers come from converting between the two. Tests that write a layout or a sample
 * page use the fixture; the others work on local values alone.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "tally/tally_layout_editor.h"
#include "tally/tally_page_file.h"
#include "tally/tests/tally_fixture.h"

namespace {

// Gives the sample page a temporary folder of its own. The shipped layout is not copied here, so
// these tests add the areas they need themselves.
class LayoutEditorTest : public TallyTest {
protected:
    LayoutEditorTest() : fTmp(gTmpPath, fRoot.Path() + "tmp/") { ForceDirectories(gTmpPath); }
    TScopedGlobal<std::string> fTmp;
};

// Makes a text from its position within the area and its size. A line needs EndX and EndY as well,
// which the caller sets afterwards.
TallyText Box(Integer Area, double X, double Y, double W, double H, Byte Kind = 7) {
    TallyText t;
    t.AreaId = Area;
    t.Kind = Kind;
    t.StartX = X, t.StartY = Y, t.Width = W, t.Height = H;
    return t;
}

TEST(LayoutClick, OnlyALeftClickWithinTheDragDistanceWithoutShiftIsOne) {
    // Result adds up reasons: 1 a press was recorded, 2 right button, 4 moved too far, 8 shift
    // held. A drag of 30 against the limit of 25 gives 1 + 4 = 5, and exactly 25 still counts as a
    // click. Only a result of 1 is a click to act on.
    struct Case {
        const char* What;
        bool Left, Right, Shift;
        int DX;
        int Result;
    } cases[] = {{"left click", true, false, false, 3, 1},   {"right button", false, true, false, 0, 3},
                 {"dragged", true, false, false, 30, 5},    {"with shift", true, false, true, 0, 9},
                 {"both pressed: left", true, true, false, 0, 1}, {"at the distance", true, false, false, 25, 1}};
    for (const Case& c : cases) {
        TLayoutClick k;
        k.Press(c.Left, c.Right, 100, 100);
        EXPECT_EQ(k.Release(c.Shift, 100 + c.DX, 100, 25), c.Result) << c.What;
        EXPECT_EQ(k.Release(false, 100, 100, 25), 0) << c.What;  // nothing recorded any more
    }
    TLayoutClick none;
    // A press with neither button records nothing, so its release gives 0.
    none.Press(false, false, 1, 1);
    EXPECT_EQ(none.Release(false, 1, 1, 25), 0);
}

TEST(LayoutPicking, BoxesThenTheNearestLine) {
    TallyLayout l;
    // The last four numbers are left, lower, right and upper edge, so the upper left corner that
    // texts are measured from is (0, 2000).
    l.Areas.push_back({1, 3, 600, 0, 1000, 10000, 2000});  // origin (0, 2000)
    l.Texts = {Box(1, 1000, 500, 1000, 400), Box(1, 1200, 500, 1000, 400), Box(1, 0, 0, 0, 0, 22),
               Box(1, 0, 0, 0, 0, 22), Box(1, 0, 0, 0, 0, 22)};
    // Three lines: y 1000 (from 4000 to 9000), y 1200 and a copy of the first.
    for (int i : {2, 4}) l.Texts[i].StartX = 4000, l.Texts[i].EndX = 9000, l.Texts[i].StartY = l.Texts[i].EndY = 1000;
    // 800 below the upper edge of 2000 is y 1200 on the page.
    l.Texts[3].StartX = 4000, l.Texts[3].EndX = 9000, l.Texts[3].StartY = l.Texts[3].EndY = 800;
    // A box is centred on its start point. The first covers x 500 to 1500 and y 1300 to 1700, the
    // second x 700 to 1700, so x 1100 hits both and x 1650 only the second. At y 1180 the line at
    // 1200 is 20 away and the one at 1000 is 180 away, so the nearer wins.
    struct Case {
        double X, Y;
        int Text;
    } cases[] = {{1100, 1500, 0},  // both boxes: the earlier
                 {1650, 1500, 1},  {500, 1300, 0},  // on the edge
                 {5000, 950, 2},   // line at y 1000 (abs), equal to its copy: the earlier
                 {5000, 1180, 3},  {5000, 30000, -1}};
    for (const Case& c : cases) EXPECT_EQ(PickText(l, c.X, c.Y), c.Text) << c.X << "," << c.Y;
    // The edges belong to the area: its corner is a hit and one hundredth further right is not.
    EXPECT_EQ(PickArea(l, 10000, 2000), 0);
    EXPECT_EQ(PickArea(l, 10001, 2000), -1);
}

TEST(LayoutEditing, AreasTextsAndPaper) {
    TallyLayout l;
    l.Page = DefaultTallyPageSettings(0);
    l.Areas.push_back({3, 3, 600, 200, 300, 5000, 900});
    // 1000 - 200 = 800 from the left edge and 900 - 500 = 400 down from the upper edge. Start and
    // end coincide at first.
    TallyText t = NewTextAt(l.Areas[0], 1000, 500);
    EXPECT_EQ(t.StartX, 800);
    EXPECT_EQ(t.StartY, 400);
    EXPECT_EQ(t.EndX, 800);
    EXPECT_EQ(t.EndY, 400);
    EXPECT_EQ(t.Width, 100);
    EXPECT_EQ(t.AreaId, 3);

    TallyArea a;
    // The texts are in millimetres, in the order left, upper, right, lower: (150 - 100) * 100
    // gives the height of 5000.
    ConfirmAreaDialog(a, 2, "10", "150", "200", "100");
    EXPECT_EQ(a.Height, 5000);
    EXPECT_EQ(a.Kind, 2);
    // Takes the lowest id not in use; with only 3 taken that is 1.
    a.Id = NextFreeAreaId(l);
    EXPECT_EQ(a.Id, 1);
    l.Areas.push_back(a);
    SortAreasByTop(l);
    EXPECT_EQ(l.Areas[0].Id, 1);  // upper edge 150 mm above 9 mm

    ChoosePaper(l, "B4縦");
    // The printable range keeps 5 mm from the paper's edges: 25700 - 500 = 25200. The unary plus
    // hands the macro a plain value instead of a reference to the field.
    EXPECT_EQ(+l.Page.PaperEndX, 25700);
    EXPECT_EQ(+l.Page.PaperEndY, 36400);
    EXPECT_EQ(+l.Page.RangeEndX, 25200);
    EXPECT_EQ(+l.Page.RangeEndY, 35900);
    EXPECT_EQ(+l.Page.RangeStartX, 500);
    EXPECT_EQ(TallyPaperNames().size(), 24u);
    EXPECT_EQ(TallyPaperNames()[6], "B0横");
    EXPECT_EQ(TallyPaperNames()[23], "B5縦");
}

TEST_F(LayoutEditorTest, DeletedAreaTakesItsTextsOutOfTheFile) {
    TallyLayout l = LoadTallyLayout(0);
    l.Areas.push_back({1, 3, 600, 500, 100, 29200, 700});
    l.Areas.push_back({2, 0, 600, 500, 19000, 29200, 20500});
    l.Texts = {Box(1, 100, 300, 2000, 500), Box(2, 100, 300, 2000, 500, 26), Box(1, 900, 300, 2000, 500, 9)};
    // The argument is the index in Areas, not the id. Texts go by AreaId, so both texts of area 1
    // leave and the remaining area keeps its id 2.
    DeleteArea(l, 0);
    ASSERT_EQ(l.Texts.size(), 1u);
    EXPECT_EQ(l.Texts[0].AreaId, 2);
    SaveTallyLayout(0, l);
    TMemIniFile ini(TallyLayoutPath());
    EXPECT_EQ(ini.ReadString("集計リスト", "エリア数", ""), "1");
    EXPECT_EQ(ini.ReadString("集計リスト", "エリアＩＤ1", ""), "2");
    EXPECT_EQ(ini.ReadString("集計リスト", "文字数", ""), "1");
    EXPECT_FALSE(ini.ValueExists("集計リスト", "文字種2"));
}

TEST_F(LayoutEditorTest, SampleOutlinesAreasAndShowsPlaceholders) {
    TallyLayout l = LoadTallyLayout(0);
    l.Areas.push_back({1, 3, 600, 500, 100, 29200, 700});
    l.Areas.push_back({2, 12, 600, 500, 800, 29200, 900});  // not composed
    l.Texts = {Box(1, 1000, 300, 2000, 400, 9), Box(2, 100, 100, 100, 100, 9), Box(1, 0, 0, 0, 0, 1)};
    // Area 1 gives 5 outline items, and its 材種 text gives the placeholder and 4 more. The text in
    // area 2 and the empty text of kind 1 add nothing.
    EXPECT_EQ(ComposeLayoutSample(l), 5 + 1 + 4);
    LoadTallyPage(1);
    ASSERT_EQ(TallyPageItemCount(), 10);
    EXPECT_EQ(TallyPageItemAt(5).Text.str(), "$材種$");
    // Back on the page: 500 + 1000 = 1500 across and 700 - 300 = 400 up.
    EXPECT_EQ(+TallyPageItemAt(5).X1, 1500);
    EXPECT_EQ(+TallyPageItemAt(5).Y1, 400);
    EXPECT_EQ(TallyPageItemAt(0).Style, 5);

    // More than the page holds: the count says so, the page keeps 2000.
    l.Texts.assign(500, Box(1, 1000, 300, 2000, 400, 9));
    // Returns 2505, the number wanted, while the page read back stops at 2000.
    EXPECT_EQ(ComposeLayoutSample(l), 5 + 500 * 5);
    LoadTallyPage(1);
    EXPECT_EQ(TallyPageItemCount(), 2000);
}

TEST(LayoutDialogs, FrameAndColumnValues) {
    TallyFrame f;
    TFrameDialogValues v = FrameDialogValues(f);
    v.LineCount = "4";
    v.Positions = {"10", "20.5"};
    v.RowHeight = "6";
    // A text without digits reads as 0 and is not refused.
    v.RowCount = "x";
    ConfirmFrameDialog(f, v);
    EXPECT_EQ(f.LineCount, 4);
    // 20.5 mm is kept as 2050; lines beyond the two given positions get 0.
    EXPECT_EQ(f.LinePositions[1], 2050);
    EXPECT_EQ(f.LinePositions[3], 0);
    EXPECT_EQ(f.RowHeight, 600);
    EXPECT_EQ(f.RowCount, 0);
    v.LineCount = "33";
    ConfirmFrameDialog(f, v);
    EXPECT_EQ(f.LineCount, 30);  // the record holds 30

    std::vector<double> cols{7, 8, 9, 10};
    // The list is cut to the three columns asked for. Widths stay in millimetres here, the digits
    // are picked out of abc3, and an empty cell gives 0.
    ConfirmColumnsDialog(cols, 3, {"12.5", "abc3", ""});
    EXPECT_EQ(cols, (std::vector<double>{12.5, 3, 0}));
}

TEST(LayoutDialogs, DetailUseFollowsTheAreas) {
    TallyLayout l;
    l.Areas.push_back({1, 3, 0, 0, 0, 0, 0});
    l.Areas.push_back({2, 0, 0, 0, 0, 0, 0});
    l.Areas.push_back({3, 4, 0, 0, 0, 0, 0});
    l.Details[8].LineNo = l.Details[8].Omission = true;
    // Kind n belongs to Details[n - 1]. Only fields in areas of kind 0 or 3 count, so kind 12 in
    // area 3 (kind 4) and kind 14 in area 9, which does not exist, leave their details unused.
    l.Texts = {Box(1, 0, 0, 0, 0, 9), Box(2, 0, 0, 0, 0, 9), Box(1, 0, 0, 0, 0, 22), Box(1, 0, 0, 0, 0, 1),
               Box(3, 0, 0, 0, 0, 12), Box(1, 0, 0, 0, 0, 13), Box(9, 0, 0, 0, 0, 14)};
    RefreshDetailUse(l);
    EXPECT_TRUE(l.Details[8].Used);  // 材種 in a data row and a header
    // Kind 9 stands in areas of both kinds; the header's kind 0 wins although its area comes later
    // in the list.
    EXPECT_EQ(l.Details[8].AreaKind, 0);
    EXPECT_FALSE(l.Details[8].LineNo);
    EXPECT_FALSE(l.Details[8].Omission);
    EXPECT_TRUE(l.Details[8].TitleBreak);
    EXPECT_TRUE(l.Details[12].Used);
    EXPECT_EQ(l.Details[12].AreaKind, 3);
    for (int unused : {21, 0, 11, 13}) EXPECT_FALSE(l.Details[static_cast<size_t>(unused)].Used) << unused;
}

}  // namespace
