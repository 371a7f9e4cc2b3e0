/*
 * Lays check lists out as sparse text grids with tick boxes and carries the ticks back into the
 * lists. Show clears a grid and lets FillGrid place articles, wrapped texts and boxes, noting the
 * row of each box; the form then toggles cells; Close walks the list again and pairs its rows with
 * the noted rows by position. Nothing but order links a box to its list row, so Show and Close
 * must visit the same rows in the same sequence, and the list must keep its structure between
 * them.
 */
#include "report/check_lists/check_list_dialog.h"

#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"

namespace {

// The first two limits count bytes, the third counts characters. The minimum wins over the 56
// bytes: 31 characters of three bytes each make a line of 93 bytes.
constexpr size_t cOneLineBytes = 62;
constexpr size_t cLineBytes = 56;
constexpr int cMinLineChars = 31;

// The grid of an article kind in the allowable-stress dialog.
int GridOfKind(int Kind) { return KyoStaArticleTab(Kind) - 1; }

// Gives an article its name in the first row and its citation below, in column 0. Beside them each
// data block starts its Kous, Kiteis and Tadashis on one common row, and the next block starts
// below the tallest of the three.
template <class List, class TextOf, class Article>
void FillGrid(TCheckListGrid& G, const List& L, int GridIndex, int (*GridOf)(int), TextOf&& Text,
              Article&& ArticleOf, const char* (*KouLabel)(int)) {
    int row = 1;
    for (int a = 0; a < L.Count(); ++a) {
        const auto* art = L.GetItem(a);
        // Close filters by the same grid number; a different test there would shift the pairing of
        // boxes and rows.
        if (GridOf(art->Kind) != GridIndex) continue;
        const int start = row;
        const TCheckListArticleInfo& info = ArticleOf(art->Kind);
        G.CellAt(0, row).Text = info.Name;
        G.CellAt(0, row + 1).Text = info.Citation;
        G.CitationRows.push_back(row + 1);
        for (int g = 0; g < art->Datas.Count(); ++g) {
            const auto* d = art->Datas.GetItem(g);
            int height = 0;
            if (G.KouCol >= 0) {
                for (int k = 0; k < d->Kous.Count(); ++k) G.CellAt(G.KouCol, row + k).Text = KouLabel(d->Kous.GetItem(k)->No);
                height = std::max(height, d->Kous.Count());
            }
            // The offset counts the lines used so far in this column. With two texts of 3 and 1
            // lines, the first starts at row and leaves offset 3, the second starts at row + 3 and
            // leaves 4, which becomes the block height if nothing is taller.
            auto rows = [&](const auto& Rows, int CheckCol, int TextCol, std::vector<int>& CheckRows) {
                int offset = 0;
                for (int i = 0; i < Rows.Count(); ++i) {
                    const auto* r = Rows.GetItem(i);
                    ++offset;
                    const int at = row + offset - 1;
                    // A Check of 2 or more means a text without a box. It takes up lines but is
                    // not noted in CheckRows, and Take skips it by the same test.
                    if (r->Check < 2) {
                        CheckRows.push_back(at);
                        TCheckGridCell& c = G.CellAt(CheckCol, at);
                        c.HasCheck = true;
                        c.Checked = r->Check == 1;
                    }
                    offset += G.WriteWrapped(TextCol, at, Text(r->TextNo)) - 1;
                }
                height = std::max(height, offset);
            };
            rows(d->Kiteis, G.KiteiCheckCol, G.KiteiTextCol, G.KiteiCheckRows);
            if (G.TadashiCheckCol >= 0) rows(d->Tadashis, G.TadashiCheckCol, G.TadashiTextCol, G.TadashiCheckRows);
            row += height;
        }
        // Name and citation need two rows even if the data fills fewer. An article starting at row
        // 5 with a single line ends at 6, is raised to 7, and the step below makes 8 the next
        // start, leaving row 7 blank.
        if (row - start < 2) row = start + 2;
        ++row;
    }
    // The last row is thus the blank one after the last article, which CanEdit refuses. With no
    // article row is still 1, and the grid keeps its header and one empty row.
    G.RowCount = std::max(row, 2);
}

// Reads the ticks of one grid back in the order the show laid them out.
struct TReadBack {
    // Each tick column has its own counter, which runs on through all articles of the grid. The
    // grid is held by reference and must outlive this object.
    const TCheckListGrid& G;
    size_t kitei = 0, tadashi = 0;
    bool changed = false;
    template <class Row>
    void Take(Row* R, int CheckCol, const std::vector<int>& CheckRows, size_t& Counter) {
        // A row without a box must not advance the counter, since Show noted no row for it. The
        // second test leaves surplus list rows unchanged.
        if (R->Check >= 2 || Counter >= CheckRows.size()) return;
        const TCheckGridCell* c = G.Cell(CheckCol, CheckRows[Counter]);
        if (c && c->HasCheck) {
            const uint8_t v = c->Checked ? 1 : 0;
            if (v != R->Check) {
                R->Check = v;
                changed = true;
            }
        }
        ++Counter;
    }
};

void InitGrid(TCheckListGrid& G, int Tag, std::vector<int> Widths, std::vector<std::string> Headers, int Fixed) {
    G.Tag = Tag;
    // The size has to be read before Widths is moved from on the next line.
    G.ColCount = static_cast<int>(Widths.size());
    G.ColWidths = std::move(Widths);
    G.Headers = std::move(Headers);
    G.FixedCols = Fixed;
}

}  // namespace

// An empty text still gives one empty line, so each text takes up at least one grid row.
std::vector<std::string> WrapCheckListText(const std::string& Text) {
    std::vector<std::string> lines;
    std::string rest = Text;
    while (rest.size() > cOneLineBytes) {
        // The line grows while one more character still fits and does not use up the text. With
        // 100 single-byte characters n climbs from 31 to 56, and the remaining 44 form the last
        // line.
        int n = cMinLineChars;
        while (CopyChars(rest, 1, n + 1).size() <= cLineBytes && CopyChars(rest, 1, n + 1).size() < rest.size()) ++n;
        const std::string line = CopyChars(rest, 1, n);
        lines.push_back(line);
        // Erases by the bytes of the line, not by n, which counts characters.
        rest.erase(0, line.size());
    }
    lines.push_back(rest);
    return lines;
}

// The key is row first, column second, the reverse of the parameters. A cell never written gives
// null, whereas CellAt would create it.
const TCheckGridCell* TCheckListGrid::Cell(int Col, int Row) const {
    auto it = fCells.find({Row, Col});
    return it == fCells.end() ? nullptr : &it->second;
}

std::string TCheckListGrid::Text(int Col, int Row) const {
    if (Row == 0) return Col >= 0 && Col < static_cast<int>(Headers.size()) ? Headers[static_cast<size_t>(Col)] : "";
    const TCheckGridCell* c = Cell(Col, Row);
    return c ? c->Text : "";
}

bool TCheckListGrid::IsChecked(int Col, int Row) const {
    const TCheckGridCell* c = Cell(Col, Row);
    return c && c->HasCheck && c->Checked;
}

// CanEdit is asked first so that a click elsewhere does not create an empty cell through CellAt.
void TCheckListGrid::Toggle(int Col, int Row) {
    if (!CanEdit(Col, Row)) return;
    TCheckGridCell& c = CellAt(Col, Row);
    if (c.HasCheck) c.Checked = !c.Checked;
}

TGridAlign TCheckListGrid::Alignment(int Col, int Row) const {
    if (Col == 0) {
        for (int r : CitationRows)
            if (r == Row) return TGridAlign::Right;
        return TGridAlign::Left;
    }
    if (Col == KouCol || Col == KiteiCheckCol || Col == TadashiCheckCol) return TGridAlign::Centre;
    return TGridAlign::Left;
}

// The header and the blank last row are refused; elsewhere a cell is editable if its column holds
// ticks and its row was noted when the grid was filled.
bool TCheckListGrid::CanEdit(int Col, int Row) const {
    if (Row == 0 || Row >= RowCount - 1) return false;
    auto in = [&](const std::vector<int>& Rows) {
        for (int r : Rows)
            if (r == Row) return true;
        return false;
    };
    if (Col == KiteiCheckCol && in(KiteiCheckRows)) return true;
    return Col == TadashiCheckCol && TadashiCheckCol >= 0 && in(TadashiCheckRows);
}

// Columns, headers and roles stay as the constructor set them. The row lists must be emptied
// because FillGrid appends to them; leftovers would make Close read boxes from old rows.
void TCheckListGrid::Clear() {
    fCells.clear();
    CitationRows.clear();
    KiteiCheckRows.clear();
    TadashiCheckRows.clear();
    RowCount = 2;
}

int TCheckListGrid::WriteWrapped(int Col, int Row, const std::string& Text) {
    const std::vector<std::string> lines = WrapCheckListText(Text);
    for (size_t i = 0; i < lines.size(); ++i) CellAt(Col, Row + static_cast<int>(i)).Text = lines[i];
    return static_cast<int>(lines.size());
}

TFKOZ13Model::TFKOZ13Model() {
    InitGrid(Grids[0], 1, {160, 25, 25, 350, 25, 350}, {"", "項", "", "仕様規定", "", "ただし書き等の適用の有無情報"}, 2);
    Grids[0].KouCol = 1, Grids[0].KiteiCheckCol = 2, Grids[0].KiteiTextCol = 3;
    Grids[0].TadashiCheckCol = 4, Grids[0].TadashiTextCol = 5;
    InitGrid(Grids[1], 2, {340, 170, 25, 350}, {"", "項", "", "仕様規定"}, 2);
    Grids[1].KouCol = 1, Grids[1].KiteiCheckCol = 2, Grids[1].KiteiTextCol = 3;
    // These two grids leave KouCol and the Tadashi columns at -1, so FillGrid skips those parts.
    for (int g = 2; g < 4; ++g) {
        InitGrid(Grids[g], g + 1, {370, 25, 350}, {"", "", "仕様規定"}, 1);
        Grids[g].KiteiCheckCol = 1, Grids[g].KiteiTextCol = 2;
    }
}

void TFKOZ13Model::Show(const TList_KyoSta_ChkList& List, int32_t Fe) {
    for (int g = 0; g < 4; ++g) {
        Grids[g].Clear();
        auto text = [&](int TextNo) {
            std::string t = KyoStaRowText(TextNo);
            const std::string tag = "$許容地耐力fe$";
            // Fe is in N/㎡ and is shown divided by 1000: 50000 puts the value 50 in place of the
            // tag. A text without the tag stays as it is.
            if (g == 3 && TextNo == 146)
                if (const size_t p = t.find(tag); p != std::string::npos)
                    t.replace(p, tag.size(), FloatToStrTrim(static_cast<Extended>(Fe) / 1000));
            return t;
        };
        FillGrid(Grids[g], List, g, GridOfKind, text, KyoStaArticle, KyoStaKouLabel);
    }
}

// Without OK the list is untouched. An OK that changed no tick also returns mrCancel, so the
// caller cannot tell the two apart.
TModalResult TFKOZ13Model::Close(TList_KyoSta_ChkList& List, TModalResult Result) const {
    if (Result != mrOk) return mrCancel;
    // One reader per grid, since articles of different tabs may alternate in the list and each
    // grid's counters must continue where they stopped.
    TReadBack back[4] = {{Grids[0]}, {Grids[1]}, {Grids[2]}, {Grids[3]}};
    for (int a = 0; a < List.Count(); ++a) {
        TKyoSta_ChkList* art = List.GetItem(a);
        const int g = GridOfKind(art->Kind);
        if (g < 0) continue;
        TReadBack& b = back[g];
        for (int d = 0; d < art->Datas.Count(); ++d) {
            TKyoSta_ChkListData* data = art->Datas.GetItem(d);
            for (int i = 0; i < data->Kiteis.Count(); ++i)
                b.Take(data->Kiteis.GetItem(i), Grids[g].KiteiCheckCol, Grids[g].KiteiCheckRows, b.kitei);
            // Grid 0 alone has a Tadashi tick column, matching the guard in FillGrid.
            if (g == 0)
                for (int i = 0; i < data->Tadashis.Count(); ++i)
                    b.Take(data->Tadashis.GetItem(i), Grids[0].TadashiCheckCol, Grids[0].TadashiCheckRows, b.tadashi);
        }
    }
    for (const TReadBack& b : back)
        if (b.changed) return mrOk;
    return mrCancel;
}

TFKOZ11Model::TFKOZ11Model() {
    InitGrid(Grid, 24, {170, 25, 25, 350, 25, 350}, {"", "項", "", "仕様規定", "", "ただし書き等の適用の有無情報"}, 2);
    Grid.KouCol = 1, Grid.KiteiCheckCol = 2, Grid.KiteiTextCol = 3, Grid.TadashiCheckCol = 4, Grid.TadashiTextCol = 5;
}

void TFKOZ11Model::Show(const TList_HekSta_ChkList& List) {
    Grid.Clear();
    // The single grid takes all articles, so the grid function returns 0 for each kind and Close
    // needs no filter.
    FillGrid(Grid, List, 0, [](int) { return 0; }, [](int TextNo) { return std::string(HekStaRowText(TextNo)); },
             HekStaArticle, HekStaKouLabel);
}

TModalResult TFKOZ11Model::Close(TList_HekSta_ChkList& List, TModalResult Result) const {
    if (Result != mrOk) return mrCancel;
    TReadBack b{Grid};
    for (int a = 0; a < List.Count(); ++a)
        for (int d = 0; d < List.GetItem(a)->Datas.Count(); ++d) {
            THekSta_ChkListData* data = List.GetItem(a)->Datas.GetItem(d);
            for (int i = 0; i < data->Kiteis.Count(); ++i)
                b.Take(data->Kiteis.GetItem(i), Grid.KiteiCheckCol, Grid.KiteiCheckRows, b.kitei);
            for (int i = 0; i < data->Tadashis.Count(); ++i)
                b.Take(data->Tadashis.GetItem(i), Grid.TadashiCheckCol, Grid.TadashiCheckRows, b.tadashi);
        }
    return b.changed ? mrOk : mrCancel;
}
