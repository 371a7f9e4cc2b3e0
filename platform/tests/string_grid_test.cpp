#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

TEST(StringGrid, ResizingKeepsTheCellsThatStayInside) {
    TStringGrid g;
    g.SetColCount(3);
    g.SetRowCount(2);
    g.SetCell(2, 1, "壁量");
    g.SetCell(0, 0, "a");
    g.SetRowCount(5);
    g.SetColCount(4);
    EXPECT_EQ(g.Cells(2, 1), "壁量");
    EXPECT_EQ(g.Cells(0, 0), "a");
    EXPECT_EQ(g.Cells(3, 4), "");
    g.SetColCount(2);
    EXPECT_THROW(g.Cells(2, 1), ERangeError);
    g.SetColCount(3);
    EXPECT_EQ(g.Cells(2, 1), "");  // dropped by the shrink
    EXPECT_THROW(g.SetCell(0, 5, "x"), ERangeError);
    EXPECT_THROW(g.SetRowCount(-1), ERangeError);
    g.ClearCells();
    EXPECT_EQ(g.Cells(0, 0), "");
    EXPECT_EQ(g.RowCount(), 5);
}
