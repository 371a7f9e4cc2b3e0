/*
 * Checks the string grid, whose cells are addressed column first and then row, through its own
 * calls for resizing, inserting rows and reading or writing cells. Fixed cases pin the edges:
 * which texts survive a resize, where an inserted row lands and which indexes raise ERangeError. A
 * longer run then applies the same pseudo-random edits to a grid and to a plain vector of rows,
 * and compares the two after each edit.
 */
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    // Clearing empties the texts but leaves the grid's dimensions as they were.
    EXPECT_EQ(g.RowCount(), 5);
}

TEST(StringGrid, InsertedRowIsEmptyAndTheRowsBelowMoveDown) {
    struct TCase {
        int At;
        const char* Expected;  // column 1 top to bottom
    };
    // An insert position may equal the row count, which appends: 3 on three rows gives a trailing
    // empty row. Position 1 leaves r0 in place and moves r1 and r2 to rows 2 and 3.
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
    // Here the source is the very cell being written, so the store must not destroy its text
    // before copying it.
    g.SetCell(0, 0, g.Cells(0, 0));
    EXPECT_EQ(g.Cells(0, 1), g.Cells(0, 0));
    EXPECT_EQ(g.Cells(0, 0), "long enough to be kept outside the string itself");
}

// Rows inserted here and there, with resizes between, read as a plain list
// of rows edited the same way reads.
TEST(StringGrid, InsertsAnywhereAndResizesKeepEveryRowInOrder) {
    TStringGrid g;
    std::vector<std::vector<std::string>> rows;  // what the grid should hold
    int cols = 2;
    g.SetColCount(cols);
    // A failed ASSERT returns from this lambda only, so the loop goes on; the trace names the
    // step.
    const auto check = [&](int Step) {
        SCOPED_TRACE(Step);
        ASSERT_EQ(g.RowCount(), static_cast<int>(rows.size()));
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < cols; ++c)
                ASSERT_EQ(g.Cells(c, r), rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    };
    // The fixed seed repeats the same edits on every run. The first draw is 4, an insert at row 0,
    // so the first check also needs a new grid to start without rows.
    unsigned seed = 5;
    const auto next = [&](int N) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(N));
    };
    for (int step = 0; step < 400; ++step) {
        const int what = next(10);
        // Draws 0 to 3 insert near the middle, capped at the end: ten rows give 5 to 7, one row
        // gives 0 or 1. Draws 4 to 6 take any position, the end included.
        if (what < 7) {
            // Mostly just below the last insert, as the text wrap inserts.
            const int at = what < 4 && !rows.empty() ? std::min(next(3) + static_cast<int>(rows.size()) / 2,
                                                                static_cast<int>(rows.size()))
                                                     : next(static_cast<int>(rows.size()) + 1);
            g.InsertRow(at);
            rows.insert(rows.begin() + at, std::vector<std::string>(static_cast<size_t>(cols)));
            const int c = next(cols);
            const std::string text = "s" + std::to_string(step);
            g.SetCell(c, at, text);
            rows[static_cast<size_t>(at)][static_cast<size_t>(c)] = text;
        } else if (what == 7) {
            // Ranges from 0 to two rows more than now, so the grid can become empty and must still
            // keep its column count.
            const int n = next(static_cast<int>(rows.size()) + 3);
            g.SetRowCount(n);
            rows.resize(static_cast<size_t>(n), std::vector<std::string>(static_cast<size_t>(cols)));
        } else if (what == 8) {
            // At least one column stays, which next(cols) and the writes to column 0 rely on.
            cols = 1 + next(4);
            g.SetColCount(cols);
            for (auto& r : rows) r.resize(static_cast<size_t>(cols));
        } else if (!rows.empty()) {
            const int r = next(static_cast<int>(rows.size()));
            g.SetCell(0, r, "t" + std::to_string(step));
            rows[static_cast<size_t>(r)][0] = "t" + std::to_string(step);
        }
        check(step);
    }
}
