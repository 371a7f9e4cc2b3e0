#include "drawing/texts/text_blocks.h"

#include <gtest/gtest.h>

#include "tests/support/recording_canvas.h"

namespace {

TEST(TextBlock, WorkedExampleIsCentredOnThePoint) {
    TRecordingCanvas canvas;
    TPoint2D e1{-1, -1}, e2{-1, -1};
    DrawTextBlock(canvas, "ABCD", {0, 0}, 0, true, e1, e2, 0, 5, 3, clBlue, 0, 100);
    auto texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // The line's top-left corner: 600 wide, 300 high, centred on the point.
    EXPECT_EQ(texts[0].Args, (std::vector<double>{-300, 150, 0, 300}));
    EXPECT_EQ(texts[0].Align, 1);
    EXPECT_EQ(texts[0].FontColor, clBlue);
    EXPECT_EQ(e1.X, -300);
    EXPECT_EQ(e1.Y, -150);
    EXPECT_EQ(e2.X, 300);
    EXPECT_EQ(e2.Y, -150);
    EXPECT_EQ(canvas.Count("Line"), 0);
}

TEST(TextBlock, LinesAlignInsideTheBlockAndStackDownwards) {
    TRecordingCanvas canvas;
    TPoint2D e1, e2;
    // Anchor 1: the point is the block's top-left; lines right-aligned.
    DrawTextBlock(canvas, "AAAA\r\nBB\r\n", {1000, 1000}, 0, true, e1, e2, 3, 1, 2, clBlack, 0, 10);
    auto texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 2u);  // no empty last line
    EXPECT_EQ(texts[0].Text, "AAAA");
    EXPECT_EQ(texts[0].Args[0], 1000);
    EXPECT_EQ(texts[0].Args[1], 1000);
    EXPECT_EQ(texts[1].Text, "BB");
    EXPECT_EQ(texts[1].Args[0], 1020);  // 40 wide block, 20 wide line
    EXPECT_EQ(texts[1].Args[1], 980);
    EXPECT_EQ(e1.X, 1020);
    EXPECT_EQ(e1.Y, 960);
    EXPECT_EQ(e2.X, 1060);  // x of the last line + the block width
}

TEST(TextBlock, LineAlignZeroKeepsOneLine) {
    TRecordingCanvas canvas;
    TPoint2D e1, e2;
    DrawTextBlock(canvas, "A\rB", {0, 0}, 0, true, e1, e2, 0, 1, 2, clBlack, 0, 10);
    ASSERT_EQ(canvas.Count("TextOut"), 1);
    EXPECT_EQ(canvas.CallsOf("TextOut")[0].Text, "A\rB");
}

TEST(TextBlock, FramesPerLineOrAroundTheBlock) {
    TRecordingCanvas perLine;
    TPoint2D e1, e2;
    DrawTextBlock(perLine, "AB\rABCD", {0, 0}, 2, true, e1, e2, 1, 1, 1, clBlack, 0, 10);
    auto sides = perLine.CallsOf("Line");
    ASSERT_EQ(sides.size(), 8u);
    // Both frames are as wide as the block (4 bytes x 5).
    EXPECT_EQ(sides[0].Args, (std::vector<double>{0, 0, 20, 0}));
    EXPECT_NEAR(sides[4].Args[1], -10, 1e-9);
    EXPECT_NEAR(sides[4].Args[2], 20, 1e-9);

    TRecordingCanvas block;
    DrawTextBlock(block, "AB\rABCD", {0, 0}, 1, true, e1, e2, 1, 5, 1, clBlack, 0, 10);
    auto frame = block.CallsOf("Line");
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0].Args, (std::vector<double>{-10, 10, 10, 10}));
    EXPECT_NEAR(frame[1].Args[3], -10, 1e-9);  // 20 high: two lines

    TRecordingCanvas measured;
    DrawTextBlock(measured, "AB\rABCD", {0, 0}, 1, false, e1, e2, 1, 5, 1, clBlack, 0, 10);
    EXPECT_TRUE(measured.Calls.empty());
}

TEST(TextBlock, EmptyTextLeavesTheEndsAlone) {
    TRecordingCanvas canvas;
    TPoint2D e1{7, 8}, e2{9, 10};
    DrawTextBlock(canvas, "", {0, 0}, 1, true, e1, e2, 1, 5, 3, clBlack, 0, 100);
    EXPECT_TRUE(canvas.Calls.empty());
    EXPECT_EQ(e1.X, 7);
    EXPECT_EQ(e2.Y, 10);
}

TEST(TextBlock, LeaderMeetsTheNearerEndOfTheUnderline) {
    struct TCase {
        TPoint2D L, BL, BR;
        bool Far;
    };
    const TCase cases[] = {
        {{100, 0}, {0, 10}, {50, 10}, true},     // level, leader start right of BR
        {{-100, 0}, {0, 10}, {50, 10}, false},   // level, left of it
        {{50, 0}, {0, 10}, {50, 10}, false},     // not beyond BR
        {{0, 100}, {10, 0}, {10, 50}, true},     // upright, above BR
        {{0, -100}, {10, 0}, {10, 50}, false},
        {{100, 100}, {0, 0}, {50, 20}, false},   // slanted underline
    };
    for (const TCase& c : cases) EXPECT_EQ(LeaderGoesToFarEnd(c.L, c.BL, c.BR), c.Far) << c.L.X << "," << c.L.Y;
}

}  // namespace
