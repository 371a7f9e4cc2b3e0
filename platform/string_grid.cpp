#include "platform/string_grid.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/exceptions.h"

namespace {

[[noreturn]] void RaiseGridRange(int Col, int Row) {
    throw ERangeError("グリッドのセル (" + std::to_string(Col) + ", " + std::to_string(Row) + ") は範囲外です");
}

}  // namespace

void TStringGrid::SetColCount(int Count) { Resize(Count, fRows); }
void TStringGrid::SetRowCount(int Count) { Resize(fCols, Count); }

const std::string& TStringGrid::Cells(int Col, int Row) const { return fCells[Index(Col, Row)]; }

void TStringGrid::SetCell(int Col, int Row, std::string_view Text) { fCells[Index(Col, Row)].assign(Text); }

void TStringGrid::InsertRow(int Row) {
    if (Row < 0 || Row > fRows) RaiseGridRange(0, Row);
    const size_t cols = static_cast<size_t>(fCols);
    if (fGap == 0) {
        // A gap of free rows as large as the grid, at its end: rows inserted
        // one by one do not move every row below them each time.
        MoveGap(fRows);
        fGap = std::max(fRows, 8);
        fCells.resize(cols * static_cast<size_t>(fRows + fGap));
    }
    MoveGap(Row);
    for (size_t c = 0; c < cols; ++c) fCells[static_cast<size_t>(Row) * cols + c].clear();
    ++fGapAt;
    --fGap;
    ++fRows;
}

void TStringGrid::ClearCells() {
    for (std::string& c : fCells) c.clear();
}

void TStringGrid::MoveGap(int Row) {
    const auto cell = [&](int R) {
        return fCells.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(R) * static_cast<size_t>(fCols));
    };
    if (fGap > 0 && Row < fGapAt)
        std::move_backward(cell(Row), cell(fGapAt), cell(fGapAt + fGap));
    else if (fGap > 0 && Row > fGapAt)
        std::move(cell(fGapAt + fGap), cell(Row + fGap), cell(fGapAt));
    fGapAt = Row;
}

size_t TStringGrid::Index(int Col, int Row) const {
    if (Col < 0 || Col >= fCols || Row < 0 || Row >= fRows) RaiseGridRange(Col, Row);
    const int at = Row < fGapAt ? Row : Row + fGap;
    return static_cast<size_t>(at) * static_cast<size_t>(fCols) + static_cast<size_t>(Col);
}

void TStringGrid::Resize(int Cols, int Rows) {
    if (Cols < 0 || Rows < 0) RaiseGridRange(Cols, Rows);
    // The gap of free rows goes first: the rows lie in order again.
    MoveGap(fRows);
    fCells.resize(static_cast<size_t>(fCols) * static_cast<size_t>(fRows));
    fGap = 0;
    // Rows added or dropped at the end leave the others where they are: a
    // table that grows row by row does not copy itself each time.
    if (Cols == fCols) {
        fCells.resize(static_cast<size_t>(Cols) * static_cast<size_t>(Rows));
        fRows = Rows;
        fGapAt = Rows;
        return;
    }
    std::vector<std::string> cells(static_cast<size_t>(Cols) * static_cast<size_t>(Rows));
    for (int r = 0; r < Rows && r < fRows; ++r)
        for (int c = 0; c < Cols && c < fCols; ++c)
            cells[static_cast<size_t>(r) * static_cast<size_t>(Cols) + static_cast<size_t>(c)] =
                std::move(fCells[static_cast<size_t>(r) * static_cast<size_t>(fCols) + static_cast<size_t>(c)]);
    fCells = std::move(cells);
    fCols = Cols;
    fRows = Rows;
    fGapAt = Rows;
}
