/*
 * Checks the text lines built for a drawing frame from project values, and the rectangle read from
 * two marker texts. Lengths and the scale go in as hundredths and are printed divided by 100, so
 * 91000 becomes 910.
 */
#include "editor/view/frame_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTexts, LinesInOrderAndEmptyOwnerItemsLeftOut) {
    TFrameTextSource s;
    s.ProjectName = "山田邸";
    s.Owner[0] = "山田太郎";
    // Owner[9] is printed before Owner[0]: the line order is fixed, not the index order.
    s.Owner[9] = "H001";
    s.Today = "2026/12/19";
    s.Now = "05:00";
    s.Module = 91000;
    s.FloorText = "1階";
    s.UpdateDate = "2026/12/18";
    s.UpdateTime = "18:30";
    // Entry 0 is storey 1; 280050 prints as 2800.5, keeping its fraction.
    s.StoreyHeights = {290000, 280050};
    s.RoofSlopes = {-1, 4.5};  // a roof over floor 2 only
    s.Scale = 5000;
    s.DrawingName = "平面図";
    const std::vector<std::string> want = {
        "?工事名=山田邸",     "?工事コード=H001",  "?施主名=山田太郎",  "?現在日付=2026/12/19",
        "?現在時間=05:00",   "?基本モジュール=910", "?階=1階",           "?更新日付=2026/12/18",
        "?更新時間=18:30",   "?1階階高=2900",      "?2階階高=2800.5",  "?2階勾配=4.5",
        "?縮尺=50",          "?図面名=平面図"};
    EXPECT_EQ(BuildFrameTexts(s), want);
}

TEST(FrameTexts, RangeNeedsBothMarkers) {
    std::vector<TFrameText> t = {{"?工事名", {5, 5}}, {"?範囲始点", {20, 10}}};
    EXPECT_FALSE(FrameRangeOf(t).has_value());
    // The marker still counts with other text in front of it.
    t.push_back({"x?範囲終点", {400, 287}});
    t.push_back({"?範囲始点", {0, 0}});  // only the first counts
    const auto r = FrameRangeOf(t);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->X1, 20);
    EXPECT_DOUBLE_EQ(r->Y1, 10);
    EXPECT_DOUBLE_EQ(r->X2, 400);
    EXPECT_DOUBLE_EQ(r->Y2, 287);
}

}  // namespace
