// Member labels and the location of errors and points on the plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "editor/view/member_locate.h"
#include "tests/support/scoped_global.h"

namespace {

TEST(MemberLocate, LabelTemplateFillsPlaceholdersAndFixedTexts) {
    std::vector<TPatternLabel> labels{{"0,,", 0}, {"2,%W%x%H%%CR%L=%L%,5", 7}};
    TScopedInstall<const std::vector<TPatternLabel>> installed(InstallLabelList, &labels);
    TDrawSize v;
    v.Texts[0] = "105";  // %W%
    v.Texts[1] = "240";  // %H%
    v.Texts[2] = "3640";  // %L%
    int32_t layout = -1, style = -1;
    std::string text;
    ASSERT_TRUE(ExpandLabel(7, v, layout, style, text));
    EXPECT_EQ(text, "105x240\r\nL=3640");
    EXPECT_EQ(layout, 3);
    EXPECT_EQ(style, 5);
    // The default entry: an empty text, layout 1, style 0.
    ASSERT_TRUE(ExpandLabel(0, v, layout, style, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(layout, 1);
    EXPECT_EQ(style, 0);
    EXPECT_FALSE(ExpandLabel(99, v, layout, style, text));
    EXPECT_EQ(text, "");
}

TEST(MemberLocate, OverlapErrorLeavesOutReferencesThatAreNotFourNumbers) {
    TLocateError e;
    e.Kind = 34;
    e.MemberId = 2000001;
    e.Point = {5000, 6000};
    e.References = {"0,0,100000,0", "1,2,3", "0,-50000,0,50000", "abc"};
    TLocatePlan p = PlanErrorLocation(e, nullptr, nullptr);
    EXPECT_TRUE(p.Locate);
    ASSERT_EQ(p.Segments.size(), 2u);
    EXPECT_DOUBLE_EQ(p.ViewW, 100000 + 500000);
    EXPECT_DOUBLE_EQ(p.ViewH, 100000 + 500000);
    EXPECT_DOUBLE_EQ(p.Centre.X, 5000);  // the error point, not the box middle
    // Without a member it is not located.
    e.MemberId = 0;
    EXPECT_FALSE(PlanErrorLocation(e, nullptr, nullptr).Locate);
}

TEST(MemberLocate, TableMessagesAreLocatedWithACross) {
    TLocateError e;
    e.Kind = 100;
    e.Point = {1, 2};
    TLocatePlan p = PlanErrorLocation(e, nullptr, nullptr);
    EXPECT_TRUE(p.Locate);
    ASSERT_EQ(p.Crosses.size(), 1u);
    EXPECT_DOUBLE_EQ(p.ViewW, 500000);
    e.Kind = 5;
    EXPECT_FALSE(PlanErrorLocation(e, nullptr, nullptr).Locate);
}

TEST(MemberLocate, ViewFitsThePaintBoxAndCentresOnThePoint) {
    double w = 500000, h = 500000;
    FitLocateView(w, h, 800, 400);
    EXPECT_DOUBLE_EQ(h, 500000);
    EXPECT_DOUBLE_EQ(w, 1250 * 800);  // trunc(500000 / 400) × 800
    double win[4];
    LocateWindow({100, 200}, 1000001, 600, win);
    EXPECT_DOUBLE_EQ(win[0], 100 - 500000);
    EXPECT_DOUBLE_EQ(win[3], 200 + 300);
}

TEST(MemberLocate, FlashIsThreeDrawEraseRounds) {
    auto s = FlashSchedule(false);
    ASSERT_EQ(s.size(), 6u);
    int total = 0;
    for (const TFlashStep& f : s) total += f.WaitMs;
    EXPECT_EQ(total, 2100);
    // With Shift held the cross is only drawn: it stays on the plan.
    EXPECT_EQ(FlashSchedule(true).size(), 3u);
}

}  // namespace
