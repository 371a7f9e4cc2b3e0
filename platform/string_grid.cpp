#include "platform/string_grid.h"

#include <cstddef>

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
    const auto at = fCells.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(Row) * static_cast<size_t>(fCols));
    fCells.insert(at, static_cast<size_t>(fCols), std::string());
    ++fRows;
}

void TStringGrid::ClearCells() {
    for (std::string& c : fCells) c.clear();
}

size_t TStringGrid::Index(int Col, int Row) const {
    if (Col < 0 || Col >= fCols || Row < 0 || Row >= fRows) RaiseGridRange(Col, Row);
    return static_cast<size_t>(Row) * static_cast<size_t>(fCols) + static_cast<size_t>(Col);
}

void TStringGrid::Resize(int Cols, int Rows) {
    if (Cols < 0 || Rows < 0) RaiseGridRange(Cols, Rows);
    // Rows added or dropped at the end leave the others where they are: a
    // table that grows row by row does not copy itself each time.
    if (Cols == fCols) {
        fCells.resize(static_cast<size_t>(Cols) * static_cast<size_t>(Rows));
        fRows = Rows;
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
}
