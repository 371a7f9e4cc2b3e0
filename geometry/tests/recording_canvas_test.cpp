// The shared recording canvas that later folders' tests draw on.
#include <gtest/gtest.h>

#include "geometry/ex_canvas.h"
#include "platform/exceptions.h"
#include "tests/support/recording_canvas.h"

TEST(RecordingCanvasTest, RecordsCallsWithTheToolsOfTheirTime) {
    TRecordingCanvas rec;
    TExCanvas& c = rec;
    c.GetPen()->SetColor(clRed);
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.GetPen()->SetWidth(3);
    DrawDimensionBox(c, TSegment2D{{0, 0}, {10, 0}}, 1, 1, 0, 0);
    c.TextOut("壁", 5, 1, 2, 0, 10, 0);
    // One entry each for the move, the line, the box and the text, so the dimension box must
    // arrive as a single Polygon call.
    ASSERT_EQ(rec.Calls.size(), 4u);
    EXPECT_EQ(rec.Calls[1].Op, "LineTo");
    // The start (1, 2) comes from the MoveTo before it.
    EXPECT_EQ(rec.Calls[1].Args, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(rec.Calls[1].PenColor, clRed);
    // The width was set to 3 only after this call, so the entry must hold a copy of the pen state.
    EXPECT_EQ(rec.Calls[1].PenWidth, 1);
    ASSERT_EQ(rec.Count("Polygon"), 1);
    // Five points as X, Y pairs.
    EXPECT_EQ(rec.CallsOf("Polygon")[0].Args.size(), 10u);
    EXPECT_EQ(rec.CallsOf("Polygon")[0].PenWidth, 3);
    EXPECT_EQ(rec.Calls[3].Text, "壁");
    EXPECT_EQ(rec.Calls[3].Align, 5);
    TExTextSize size;
    c.TextExtent("abcd", 1, 0, 0, 0, 10, size);
    // Four characters at height 10, each half as wide as high.
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    EXPECT_NE(rec.Dump().find("LineTo 1 2 3 4"), std::string::npos);
    const TPoint2D few[2] = {{0, 0}, {1, 1}};
    EXPECT_THROW(c.Polygon(few, 2), ERangeError);
}
