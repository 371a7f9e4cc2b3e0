// Readers and handlers of the nuki, board receiver, furring strip, stud
// receiver and stud pages.

#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

using namespace panel_pages;

namespace {

// Used twice: when a confirmed grid row lacks a code, and when rows are to be generated without a
// count or a full choice of material and sizes.
constexpr const char* kNoMaterial = "材情報が指定されていません。";

// Prefix of the controls and the usage position of each grid page.
struct TGridPage {
    // Goes into the control names after the type prefix: BordInp gives cmbBordInp_Flr,
    // edtBordInp_Nam and grdBordInp.
    const char* Pre;
    // Passed to FillStrings to choose the master lines offered in the grid's code columns.
    int Position;
};

// Any page other than 52 and 55 gets the nuki row, which is how page 44 is served.
TGridPage GridPage(int Page) {
    switch (Page) {
        case 52: return {"BordInp", 31};
        case 55: return {"DouBInp", 32};
        default: return {"NukiInp", 26};
    }
}

// Cells are stored row by row: with 5 columns, row 2, column 3 is index 13. An index past the end
// reads as empty text, so a short grid is treated like a blank cell.
std::string Cell(const TPanelControl& G, int Row, int Col) {
    const size_t i = static_cast<size_t>(Row * G.Cols + Col);
    return i < G.Cells.size() ? G.Cells[i] : std::string();
}

// Resizes the grid to the header plus DataRows. The first five cells are copied aside because
// assign wipes everything, then put back as the header; the grid therefore needs at least five
// columns.
void SetRows(TPanelControl& G, int DataRows) {
    const std::vector<std::string> head(G.Cells.begin(), G.Cells.begin() + std::min<size_t>(G.Cells.size(), 5));
    G.Rows = DataRows + 1;
    G.Cells.assign(static_cast<size_t>(G.Rows * G.Cols), std::string());
    for (size_t i = 0; i < head.size(); ++i) G.Cells[i] = head[i];
}

// Unlike Cell, this does not check the index, so SetRows must have made the row first.
void SetCell(TPanelControl& G, int Row, int Col, const std::string& Text) {
    G.Cells[static_cast<size_t>(Row * G.Cols + Col)] = Text;
}

}  // namespace

// Shared reader of pages 44, 52 and 55. The fill step runs only when RunReader shows the page; a
// silent read skips it and takes the controls as they stand. A false from RunReader leaves V as it
// was.
bool TPF301::ReadMemberSet(const TPanelCall& Call, int PageIndex, TMemberSetValues& V) {
    const TGridPage g = GridPage(PageIndex);
    const std::string pre(g.Pre);
    TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    auto fill = [&] {
        FillLevelCombo(static_cast<uint8_t>(PageIndex), Model().Grids.Count());
        // Layer counts from 1 and combo lines from 0; the read below adds the 1 again.
        p["cmb" + pre + "_Flr"].Combo.Select(V.Layer - 1);
        // The shift can be entered for a new set, and on page 55 also when an existing one is
        // changed.
        const bool shift = !V.Change || PageIndex == 55;
        for (const std::string& n : {"lbl" + pre + "_Zure", "edt" + pre + "_Zure"}) p[n].Enabled = shift;
        if (V.Change) {
            p["edt" + pre + "_Nam"].Text = V.Name;
            p["cmb" + pre + "_Z"].Text = Inner100ToStr(V.BaseHeight);
            p["edt" + pre + "_Snobi"].Text = Inner100ToStr(V.StartExtension);
            p["edt" + pre + "_Enobi"].Text = Inner100ToStr(V.EndExtension);
            TPanelControl& grid = p["grd" + pre];
            const int n = static_cast<int>(V.Rows.size());
            SetRows(grid, n);
            for (int i = 1; i <= n; ++i) {
                // Rows are numbered from the bottom up: three rows show 3, 2, 1.
                SetCell(grid, i, 0, IntToStr(n - i + 1));
                TStringList fields;
                // A row is stored as four comma-separated fields that fill columns 1 to 4. Missing
                // fields stay blank and are caught when the page is read.
                SplitText(V.Rows[static_cast<size_t>(i - 1)], ",", fields);
                for (int c = 0; c < 4 && c < fields.Count(); ++c) SetCell(grid, i, c + 1, fields[c]);
            }
        } else {
            p["edt" + pre + "_Nam"].Text.clear();
        }
    };
    if (!RunReader(Call, static_cast<uint8_t>(PageIndex), false, fill)) return false;
    V.Name = Cp932Cut(p["edt" + pre + "_Nam"].Text, V.NameLength);
    const TComboState& level = p["cmb" + pre + "_Flr"].Combo;
    // With no line selected the record is 0, for which the level and offset helpers both return 0.
    const int32_t record = level.ItemIndex + 1;
    V.Level = LevelByteOf(record);
    // The typed height counts from the chosen level record, so the record's own offset is added:
    // 100 mm typed and an offset of 5000 give 10000 + 5000 = 15000 hundredths.
    V.BaseHeight = Hundredths(p["cmb" + pre + "_Z"]) + OffsetOf(record);
    V.StartExtension = Hundredths(p["edt" + pre + "_Snobi"]);
    V.EndExtension = Hundredths(p["edt" + pre + "_Enobi"]);
    V.Shift = Hundredths(p["edt" + pre + "_Zure"]);
    V.Rows.clear();
    const TPanelControl& grid = p["grd" + pre];
    for (int r = 1; r < grid.Rows; ++r) {
        // Columns 2 to 4 hold the material and size codes and must all be filled; column 1, the
        // height, is not tested. One bad row empties the whole list, so the caller never gets part
        // of it.
        if (Cell(grid, r, 2).empty() || Cell(grid, r, 3).empty() || Cell(grid, r, 4).empty()) {
            MessageDlg(kNoMaterial, mtError, {mbAbort});
            V.Rows.clear();
            return false;
        }
        // Keeps the field order that the fill step splits again.
        V.Rows.push_back(Cell(grid, r, 1) + "," + Cell(grid, r, 2) + "," + Cell(grid, r, 3) + "," + Cell(grid, r, 4));
    }
    return true;
}

bool TPF301::ReadNukiInp(const TPanelCall& Call, TMemberSetValues& V) { return ReadMemberSet(Call, 44, V); }
bool TPF301::ReadBordInp(const TPanelCall& Call, TMemberSetValues& V) { return ReadMemberSet(Call, 52, V); }
bool TPF301::ReadDouB(const TPanelCall& Call, TMemberSetValues& V) { return ReadMemberSet(Call, 55, V); }

// Replaces all grid rows with as many equal rows as the count edit asks for, each with the same
// height text and codes.
void TPF301::btnNukiInpClick(int PageIndex) {
    const std::string pre(GridPage(PageIndex).Pre);
    TPanelPage& p = fPages[static_cast<size_t>(PageIndex)];
    const TComboState& zai = p["cmb" + pre + "_Zai"].Combo;
    const TComboState& w = p["cmb" + pre + "_W"].Combo;
    const TComboState& h = p["cmb" + pre + "_H"].Combo;
    const std::string& countText = p["edt" + pre + "_Hon"].Text;
    if (countText.empty() || zai.ItemIndex < 0 || w.ItemIndex < 0 || h.ItemIndex < 0) {
        MessageDlg(kNoMaterial, mtError, {mbAbort});
        return;
    }
    const Integer count = StrToInt(countText);
    TPanelControl& grid = p["grd" + pre];
    // A negative count leaves just the header, and the loop below does not run.
    SetRows(grid, std::max<Integer>(count, 0));
    for (int i = 1; i <= count; ++i) {
        SetCell(grid, i, 0, IntToStr(count - i + 1));
        SetCell(grid, i, 1, p["edt" + pre + "_Taka"].Text);
        // The cells hold master codes, not combo lines, in the same form that GridEditorCodes
        // offers.
        SetCell(grid, i, 2, IntToStr(ObjectOf(zai)));
        SetCell(grid, i, 3, IntToStr(ObjectOf(w)));
        SetCell(grid, i, 4, IntToStr(ObjectOf(h)));
    }
}

// Page 66 has its own rule. On the other grid pages columns 2, 3 and 4 take their codes from
// sheets 0, 1 and 2; any other column, or no master set, gives an empty list.
std::vector<std::string> TPF301::GridEditorCodes(int PageIndex, int Column, int Row) const {
    std::vector<std::string> codes;
    if (PageIndex == 66) return SpeciesRowCodes(Column, Row);
    if (Column < 2 || Column > 4 || !gMastSet) return codes;
    const TMastSheet& sheet = gMastSet->GetSheet(Column - 2);
    TStringList rows;
    sheet.FillStrings(GridPage(PageIndex).Position, rows, 0);
    for (int i = 0; i < rows.Count(); ++i) codes.push_back(IntToStr(static_cast<Integer>(rows.Objects(i))));
    return codes;
}

// ---------------------------------------------------------------- 間柱受材

bool TPF301::ReadMabaUk(const TPanelCall& Call, TStudReceiverValues& V) {
    TPanelPage& p = fPages[49];
    ShowPage(49, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, cPanelModeModal);
    auto fill = [&] {
        p["lblMabaUk_Top"].Caption = V.OnSill ? "土台天～" : "梁天～";
        if (V.Fill) {
            ShowMemberRow(p, 29, V.Member.Material, V.Member.WidthCode, V.Member.HeightCode, "cmbMabaUkInpZai",
                       "cmbMabaUkInpTou", "cmbMabaUkInpW", "cmbMabaUkInpH", false);
            p["chkMabaUkInp_U"].Checked = V.Above;
            p["chkMabaUkInp_D"].Checked = V.Below;
            // For an existing receiver the sides are fixed. The page keeps its state between
            // showings, so the other branch has to enable the boxes again.
            p["chkMabaUkInp_U"].Enabled = p["chkMabaUkInp_D"].Enabled = false;
            // The stored height is displayed, but the box starts unticked, so HeightGiven stays
            // false until the user ticks it.
            p["chkMabaUk_Top"].Checked = false;
            p["edtMabaUk_Top"].Text = Inner100ToStr(V.Height);
        } else {
            p["chkMabaUkInp_U"].Enabled = p["chkMabaUkInp_D"].Enabled = true;
            FillSizeDefaults(59, &p["cmbMabaUkInpZai"].Combo, nullptr, &p["cmbMabaUkInpH"].Combo,
                             &p["cmbMabaUkInpW"].Combo, &p["cmbMabaUkInpTou"].Combo);
        }
        // Run after both branches, since setting the boxes from code leaves the dependent controls
        // to be updated here.
        chkMabaUkInp_UClick();
    };
    if (!RunReader(Call, 49, false, fill)) return false;
    V.Member = ReadMemberRow(p, "cmbMabaUkInpZai", "cmbMabaUkInpTou", "cmbMabaUkInpW", "cmbMabaUkInpH");
    StoreMember(V.Member);
    V.Above = p["chkMabaUkInp_U"].Checked;
    V.Below = p["chkMabaUkInp_D"].Checked;
    V.HeightGiven = p["chkMabaUk_Top"].Checked;
    V.Height = Hundredths(p["edtMabaUk_Top"]);
    return true;
}

void TPF301::chkMabaUkInp_UClick() {
    TPanelPage& p = fPages[49];
    // The height box depends on the upper side box, and the height edit on the height box, so the
    // second handler is called to pass the change on.
    p["chkMabaUk_Top"].Enabled = p["chkMabaUkInp_U"].Checked;
    chkMabaUk_TopClick();
}

void TPF301::chkMabaUk_TopClick() {
    TPanelPage& p = fPages[49];
    // Needs both states: a ticked height box that is greyed still disables the edit.
    const bool on = p["chkMabaUk_Top"].Enabled && p["chkMabaUk_Top"].Checked;
    p["lblMabaUk_Top"].Enabled = p["edtMabaUk_Top"].Enabled = on;
}

// ---------------------------------------------------------------- 間柱入力

bool TPF301::ReadMabaInp(const TPanelCall& Call, TStudValues& V) {
    TPanelPage& p = fPages[58];
    // Without a panel instance RunReader throws its usual message; going through it here does so
    // before any page control is touched.
    if (!gPF301Exists) return RunReader(Call, 58, false, [] {});
    ShowPage(58, nullptr, cPanelModeModal);
    PlacePanel(Call.X, Call.Y, 0);
    SetCaption(Call.Caption);
    auto fill = [&] {
        LoadWallFramingDefaults();
        p["chkMabaInp_MC1"].Visible = V.UpperNotchOffered;
        // Clears the tick as well as hiding the box, because the read below looks at Checked and
        // not at Visible.
        if (!V.UpperNotchOffered) p["chkMabaInp_MC1"].Checked = false;
    };
    if (!RunReader(Call, 58, false, fill)) return false;
    V.Pitch = Hundredths(p["edtMabaInp_MPic"]);
    V.EqualPitch = p["chkMabaInp_MPicf"].Checked;
    const TPanelMember s = ReadMemberRow(p, "cmbMabaInp_MZai", "cmbMabaInp_MTou", "cmbMabaInp_MW", "cmbMabaInp_MH");
    V.StudMaterial = s.Material;
    V.StudWidthCode = s.WidthCode;
    V.StudHeightCode = s.HeightCode;
    V.StudW = s.Width;
    V.StudH = s.Height;
    const TPanelMember m = ReadMemberRow(p, "cmbMabaInp_MMZai", "cmbMabaInp_MMTou", "cmbMabaInp_MMW", "cmbMabaInp_MMH");
    V.ModuleMaterial = m.Material;
    V.ModuleWidthCode = m.WidthCode;
    V.ModuleHeightCode = m.HeightCode;
    V.ModuleW = m.Width;
    V.ModuleH = m.Height;
    V.UpperNotch = p["chkMabaInp_MC1"].Checked;
    V.LowerNotch = p["chkMabaInp_MC2"].Checked;
    V.FloorBoardNotch = p["chkMabaInp_FlplCut"].Checked;
    return true;
}
