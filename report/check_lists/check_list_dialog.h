#pragma once

// The values of the two check-list dialogs (構造計算書 with four tabs,
// 壁量計算書 with one grid): what each grid cell shows, which cells carry a
// tick box, their alignment and editability, and the read-back of the
// ticks into the list on confirmation. The Qt forms in report/ui show a
// grid model and pass the clicks back.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "report/check_lists/check_lists.h"

enum class TGridAlign : uint8_t { Left, Centre, Right };

struct TCheckGridCell {
    std::string Text;
    bool HasCheck = false;
    bool Checked = false;
};

// One string grid of a check-list dialog.
class TCheckListGrid {
public:
    int Tag = 0;
    int ColCount = 0;
    int FixedCols = 0;
    std::vector<int> ColWidths;
    std::vector<std::string> Headers;  // row 0
    int RowCount = 2;

    // Column roles; -1 when the grid has none.
    int KouCol = -1, KiteiCheckCol = -1, KiteiTextCol = -1, TadashiCheckCol = -1, TadashiTextCol = -1;

    std::vector<int> CitationRows, KiteiCheckRows, TadashiCheckRows;

    const TCheckGridCell* Cell(int Col, int Row) const;
    TCheckGridCell& CellAt(int Col, int Row) { return fCells[{Row, Col}]; }
    std::string Text(int Col, int Row) const;
    bool IsChecked(int Col, int Row) const;
    // A click on a tick cell toggles it (only where CanEdit allows).
    void Toggle(int Col, int Row);
    TGridAlign Alignment(int Col, int Row) const;
    bool CanEdit(int Col, int Row) const;

    void Clear();
    // Writes Text from Row downwards with the wrapping rule; the rows used.
    int WriteWrapped(int Col, int Row, const std::string& Text);

private:
    std::map<std::pair<int, int>, TCheckGridCell> fCells;
};

// Cuts a row text into the lines of a cell column: at most 62 bytes stay
// on one line; longer ones take at least 31 characters a line and as many
// more as fit into 56 bytes.
std::vector<std::string> WrapCheckListText(const std::string& Text);

// 構造計算書　チェックリスト設定
class TFKOZ13Model {
public:
    TFKOZ13Model();
    TCheckListGrid Grids[4];  // AdvKyoSta1..4
    // Fills the grids from the list; Fe is the project's allowable ground
    // bearing in N/㎡ for text 146.
    void Show(const TList_KyoSta_ChkList& List, int32_t Fe);
    // On OK takes the ticks over; mrOk only when a value changed.
    TModalResult Close(TList_KyoSta_ChkList& List, TModalResult Result) const;
};

// 壁量計算書　チェックリスト設定
class TFKOZ11Model {
public:
    TFKOZ11Model();
    TCheckListGrid Grid;  // AdvHekSta
    void Show(const TList_HekSta_ChkList& List);
    TModalResult Close(TList_HekSta_ChkList& List, TModalResult Result) const;
};
