#pragma once

// TStringGrid: a matrix of cell texts with fixed rows and columns, as the
// report builder keeps its never-shown work grids. Cells outside the grid
// raise ERangeError; growing keeps the texts in place, shrinking drops them.

#include <string>
#include <string_view>
#include <vector>

class TStringGrid {
public:
    TStringGrid() = default;
    TStringGrid(const TStringGrid&) = delete;
    TStringGrid& operator=(const TStringGrid&) = delete;

    int ColCount() const { return fCols; }
    int RowCount() const { return fRows; }
    void SetColCount(int Count);
    void SetRowCount(int Count);
    // An empty row at Row (0..RowCount), the rows from it one further down.
    void InsertRow(int Row);
    int FixedCols = 0;
    int FixedRows = 0;

    const std::string& Cells(int Col, int Row) const;
    void SetCell(int Col, int Row, std::string_view Text);
    // Every cell empty; the size stays.
    void ClearCells();

private:
    size_t Index(int Col, int Row) const;
    void Resize(int Cols, int Rows);
    // The free rows to just above Row.
    void MoveGap(int Row);

    int fCols = 0, fRows = 0;
    // Row by row, with fGap free rows after the first fGapAt rows.
    std::vector<std::string> fCells;
    int fGapAt = 0, fGap = 0;
};
