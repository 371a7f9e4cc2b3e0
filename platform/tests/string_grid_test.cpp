#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(StringGrid, InsertedRowIsEmptyAndTheRowsBelowMoveDown) {
    struct TCase {
        int At;
        const char* Expected;  // column 1 top to bottom
    };
    const TCase cases[] = {{0, "|r0|r1|r2"}, {1, "r0||r1|r2"}, {3, "r0|r1|r2|"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.At);
        TStringGrid g;
        g.SetColCount(2);
        g.SetRowCount(3);
        for (int r = 0; r < 3; ++r) g.SetCell(1, r, "r" + std::to_string(r));
        g.InsertRow(c.At);
        ASSERT_EQ(g.RowCount(), 4);
        ASSERT_EQ(g.ColCount(), 2);
        std::string column;
        for (int r = 0; r < 4; ++r) {
            column += (r ? "|" : "") + g.Cells(1, r);
            EXPECT_EQ(g.Cells(0, r), "");
        }
        EXPECT_EQ(column, c.Expected);
    }
    TStringGrid g;
    g.SetColCount(1);
    g.SetRowCount(2);
    EXPECT_THROW(g.InsertRow(3), ERangeError);
    EXPECT_THROW(g.InsertRow(-1), ERangeError);
    // Rows dropped at the end come back empty.
    g.SetCell(0, 1, "x");
    g.SetRowCount(1);
    g.SetRowCount(2);
    EXPECT_EQ(g.Cells(0, 1), "");
    // A cell set from another cell of the grid.
    g.SetCell(0, 0, "long enough to be kept outside the string itself");
    g.SetCell(0, 1, g.Cells(0, 0));
    g.SetCell(0, 0, g.Cells(0, 0));
    EXPECT_EQ(g.Cells(0, 1), g.Cells(0, 0));
    EXPECT_EQ(g.Cells(0, 0), "long enough to be kept outside the string itself");
}
