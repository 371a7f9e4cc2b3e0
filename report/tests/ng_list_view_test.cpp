/*
 * Checks how NG rows become a tree of sections, how the transparency position turns into an alpha,
 * and how the window's placement and transparency are kept as text. The tests call the free
 * functions on hand-filled lists, so no window is opened.
 */
#include "report/tables/ng_list_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Add takes only the page and the five counters, so the text is set afterwards on the item just
// appended, the one at Count() - 1.
void AddRow(TStatement_NG& NG, int32_t Page, std::array<int32_t, 5> H, const std::string& Text) {
    NG.List.Add(Page, H);
    NG.List.GetItem(NG.List.Count() - 1)->Text = Text;
}

}  // namespace

TEST(NGTree, SectionsFollowTheChapterCounters) {
    TStatement_NG ng;
    // Both rows carry counters 3, 2 and the same text, so they share one section, which takes its
    // page from the first of them, 7. The zero counters after them do not print: "3.2".
    AddRow(ng, 7, {3, 2, 0, 0, 0}, "壁量の検定");
    AddRow(ng, 8, {3, 2, 0, 0, 0}, "壁量の検定");
    AddRow(ng, 9, {3, 3, 0, 0, 0}, "偏心率");
    AddRow(ng, 12, {0, 0, 0, 0, 0}, "総括");
    const std::vector<TNGTreeSection> tree = BuildNGTree(ng);
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].Text, "3.2 壁量の検定");
    EXPECT_EQ(tree[0].Page, 7);
    ASSERT_EQ(tree[0].Items.size(), 2u);
    EXPECT_EQ(tree[0].Items[1].Page, 8);
    EXPECT_EQ(tree[1].Text, "3.3 偏心率");
    EXPECT_EQ(tree[1].Items.size(), 1u);
    // No counter: the heading stands alone.
    EXPECT_EQ(tree[2].Text, "総括");
    EXPECT_EQ(tree[2].Page, 12);
    EXPECT_TRUE(BuildNGTree(TStatement_NG()).empty());
}

TEST(NGTree, TransparencyAlphaAndItsEdit) {
    // The alpha is the percentage of 255 with halves going to the even neighbour: 50 gives 127.5
    // and so 128, but 70 gives 178.5 and so 178.
    for (auto [position, alpha] : std::vector<std::pair<int, int>>{{50, 128}, {70, 178}, {85, 217}, {90, 230}, {100, 255}})
        EXPECT_EQ(NGBlendAlpha(position), alpha) << position;
    // Numbers are held within 50 to 100; a text that is no number gives 100, which is opaque.
    for (auto [text, position] : std::vector<std::pair<const char*, int>>{
             {"30", 50}, {"120", 100}, {"abc", 100}, {"", 100}, {"75", 75}, {"50", 50}})
        EXPECT_EQ(ClampBlendText(text), position) << text;
}

TEST(NGTree, PlaceAndBlendLiveInTheFifthEntries) {
    TStringList places, blends;
    // Nothing stored: no placement, no blending.
    EXPECT_FALSE(ReadNGWindowPlace(places).Stored);
    EXPECT_EQ(ReadNGBlend(blends), 100);

    places.Add("1,2,3,4");  // another window's entry keeps its place
    TNGWindowPlace p;
    p.Top = 40, p.Left = 30, p.Width = 500, p.Height = 300, p.Columns = {380, 60};
    WriteNGWindowPlace(places, p);
    WriteNGBlend(blends, 85);
    // Writing index 4 pads a shorter list up to five entries, whether it held one before or none.
    ASSERT_EQ(places.Count(), 5);
    EXPECT_EQ(places[0], "1,2,3,4");
    // The order is top, left, width, height, then one number per column.
    EXPECT_EQ(places[4], "40,30,500,300,380,60");
    ASSERT_EQ(blends.Count(), 5);
    EXPECT_EQ(blends[4], "85");

    const TNGWindowPlace back = ReadNGWindowPlace(places);
    EXPECT_TRUE(back.Stored);
    EXPECT_EQ(back.Top, 40);
    EXPECT_EQ(back.Height, 300);
    EXPECT_EQ(back.Columns, (std::vector<int32_t>{380, 60}));
    EXPECT_EQ(ReadNGBlend(blends), 85);
    blends.Put(4, "x");
    EXPECT_EQ(ReadNGBlend(blends), 100);
}
