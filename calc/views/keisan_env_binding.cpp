// Carrying the settings between the working record and the dialog's
// controls. One walk over every control serves three passes: declaring the
// controls (name, page, group, caption), loading and storing, so the order
// of the settings is the same in all three.

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "calc/views/keisan_env_dialog.h"
#include "core/keisan/keisan_ini_text.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

// A strict conversion that names the control when it fails.
template <class F>
auto Strict(const std::string& Caption, F f) {
    // Only EConvertError is reworded; other exceptions pass through unchanged. The new text
    // replaces the converter's message with one that quotes the caption, which is how the user
    // finds the field.
    try {
        return f();
    } catch (const EConvertError&) {
        throw EConvertError("「" + Caption + "」に数値として読めない値があります。");
    }
}

int32_t StrictInt(const std::string& Caption, const std::string& Text) {
    return Strict(Caption, [&] { return static_cast<int32_t>(StrToInt(Text)); });
}
double StrictReal(const std::string& Caption, const std::string& Text) {
    return Strict(Caption, [&] { return static_cast<double>(StrToFloat(Text)); });
}

double Loose(const std::string& T) { return static_cast<double>(StrToFloatLoose(T)); }

// The last four characters, double-byte aware.
std::string LastFourChars(const std::string& S) {
    // Collects the byte offset at which each character starts, so a double-byte character counts
    // as one and is not cut in half. For "梁.ini" the offsets are 0, 2, 3, 4 and 5, the fourth from
    // the end is 2, and the result is ".ini". Text shorter than four characters comes back whole.
    std::vector<size_t> starts;
    for (size_t i = 0; i < S.size(); i += Cp932CharSize(S, i)) starts.push_back(i);
    if (starts.size() < 4) return S;
    return S.substr(starts[starts.size() - 4]);
}

// The key of a report unit is "section_item"; the first underscore that is
// a character of its own splits it.
void SplitUnitKey(const char* Key, std::string& Section, std::string& Item) {
    std::string k(Key);
    // The second byte of a double-byte character can have the same code as an underscore, so the
    // key is walked by characters, not bytes. "A_B_C" splits into "A" and "B_C". Without an
    // underscore the section is empty and the whole key is the item.
    for (size_t i = 0; i < k.size(); i += Cp932CharSize(k, i)) {
        if (k[i] == '_') {
            Section = k.substr(0, i);
            Item = k.substr(i + 1);
            return;
        }
    }
    Section.clear();
    Item = k;
}

// The index is shared with cUnitGrids and StaUnitSections: the units step of BindReportPages uses
// one S for all three, so a section added or moved in one must change in the others. 0 to 9 are
// the KyoSta arrays and 10 to 22 the HekSta ones, with 22 served by the default branch.
std::span<TStaUnit> UnitArray(TKeisanEnv& E, int S) {
    switch (S) {
    case 0: return E.KyoSta_Ippan;
    case 1: return E.KyoSta_Zairyou;
    case 2: return E.KyoSta_Katei;
    case 3: return E.KyoSta_Keisan;
    case 4: return E.KyoSta_Suihei46;
    case 5: return E.KyoSta_Hari;
    case 6: return E.KyoSta_Suihei82;
    case 7: return E.KyoSta_Kajyuu;
    case 8: return E.KyoSta_Kiso;
    case 9: return E.KyoSta_Fuki;
    case 10: return E.HekSta_Ippan;
    case 11: return E.HekSta_Zairyou;
    case 12: return E.HekSta_Hekiryou;
    case 13: return E.HekSta_Balance;
    case 14: return E.HekSta_Chutou;
    case 15: return E.HekSta_Seinou;
    case 16: return E.HekSta_Tairyoku;
    case 17: return E.HekSta_Yuka;
    case 18: return E.HekSta_Dousashi;
    case 19: return E.HekSta_Gaisyuu;
    case 20: return E.HekSta_Katei;
    case 21: return E.HekSta_Kajyuu;
    default: return E.HekSta_Kiso;
    }
}

// W0 and W1 are the widths of the first two columns; the unit and digit columns get fixed widths
// where the grid is declared.
struct TUnitGridDef {
    const char* Page;
    const char* Caption;
    const char* Name;
    int32_t Tag;
    int32_t W0, W1;
};

// In record order, with the tags the dialog's cell rules use.
const TUnitGridDef cUnitGrids[23] = {
    {"tabKyoSta2", "単位設定　一般事項", "AdvKyoSta_Ippan", 16, 110, 110},
    {"tabKyoSta2", "単位設定　使用材料および許容応力度", "AdvKyoSta_Zairyou", 17, 140, 150},
    {"tabKyoSta3", "単位設定　仮定荷重", "AdvKyoSta_Katei", 18, 100, 120},
    {"tabKyoSta3", "単位設定　計算設定", "AdvKyoSta_Keisan", 39, 100, 150},
    {"tabKyoSta4", "単位設定　水平力に対する検定(令第46条)", "AdvKyoSta_Suihei46", 19, 180, 140},
    {"tabKyoSta4", "単位設定　梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定", "AdvKyoSta_Hari", 20, 200, 120},
    {"tabKyoSta5", "単位設定　水平力に対する検定(令第82条)", "AdvKyoSta_Suihei82", 21, 210, 110},
    {"tabKyoSta5", "単位設定　鉛直荷重と局部荷重に対する検定", "AdvKyoSta_Kajyuu", 22, 240, 100},
    {"tabKyoSta6", "単位設定　基礎の検定", "AdvKyoSta_Kiso", 23, 210, 120},
    {"tabKyoSta6", "単位設定　屋根葺き材の検討", "AdvKyoSta_Fuki", 38, 220, 110},
    {"tabHekSta2", "単位設定　一般事項", "AdvHekSta_Ippan", 24, 110, 110},
    {"tabHekSta2", "単位設定　使用材料", "AdvHekSta_Zairyou", 25, 110, 110},
    {"tabHekSta3", "単位設定　壁量のチェック", "AdvHekSta_Hekiryou", 26, 180, 140},
    {"tabHekSta3", "単位設定　バランスよい壁配置のチェック", "AdvHekSta_Balance", 27, 130, 120},
    {"tabHekSta4", "単位設定　柱頭柱脚接合部のチェック", "AdvHekSta_Chutou", 28, 230, 110},
    {"tabHekSta4", "単位設定　性能表示の壁量チェック", "AdvHekSta_Seinou", 29, 150, 120},
    {"tabHekSta5", "単位設定　耐力壁線のチェック", "AdvHekSta_Tairyoku", 30, 110, 110},
    {"tabHekSta5", "単位設定　床倍率のチェック", "AdvHekSta_Yuka", 31, 160, 150},
    {"tabHekSta6", "単位設定　胴差と通し柱の接合部のチェック", "AdvHekSta_Dousashi", 32, 110, 110},
    {"tabHekSta6", "単位設定　床･屋根の外周の横架材の接合部倍率のチェック", "AdvHekSta_Gaisyuu", 33, 160, 110},
    {"tabHekSta7", "単位設定　仮定荷重", "AdvHekSta_Katei", 34, 100, 120},
    {"tabHekSta7", "単位設定　鉛直荷重と局部荷重に対する検定", "AdvHekSta_Kajyuu", 35, 240, 100},
    {"tabHekSta8", "単位設定　基礎の検定", "AdvHekSta_Kiso", 36, 210, 120},
};

// The position is the index into the flag arrays, and one more than it is the number in the check
// box name, so 梁 at 0 belongs to the box ending in _01.
const char* const cOuryokuNames[9] = {"梁", "棟木", "母屋", "隅木", "谷木", "登り梁", "大引き", "根太", "垂木"};

// Kind selects the row in the deflection table and its label; Word is the part of the control
// names that belongs to it. The pair is needed because the lines are not walked in Kind order: the
// second one, "Yuka", is Kind 3 and takes the label 床梁.
struct TTawamiWord {
    int32_t Kind;
    const char* Word;
};
// The order in which the lines are loaded and stored.
const TTawamiWord cTawamiOrder[10] = {{1, "Koya"}, {3, "Yuka"}, {0, "Kumi"}, {2, "Noki"}, {4, "Dosa"},
                                      {5, "Baru"}, {6, "Jist"}, {7, "Taru"}, {8, "Pull"}, {9, "Etc"}};
// Indexed by Kind, not by position in cTawamiOrder.
const char* const cTawamiLabels[10] = {"小屋組", "小屋梁", "軒桁", "床梁", "胴差", "ﾊﾞﾙｺﾆｰ", "根太", "垂木", "大引き", "土台"};
// Name parts of the three load combinations, in the order of the row arrays: index 0, 1 and 2 are
// G+P, G+P+S and G+P+0.7S.
const char* const cTawamiCols[3] = {"GP", "GPS", "GPP"};

}  // namespace

// Shown as the file keeps it, in 15 significant digits: the binary
// fraction's further digits were never typed.
std::string KeptNumberText(double V) {
    // When the short text does not parse back to a number, V itself is shown.
    Extended kept = 0;
    return FloatToStrTrimTwin(TryStrToFloat(KeisanSingleFloat(V), kept) ? kept : V);
}

// ---------------------------------------------------------------- templates

std::vector<std::string> TKF006Model::TemplateNames(const std::string& Folder, bool Summary) {
    // A template counts only when Folder holds both an ini file and a subfolder of the same name.
    // Folder names get ".ini" appended so that the two lists compare directly: "A.ini" beside a
    // folder "A" is listed, "B.ini" alone is not. An empty or missing Folder gives an empty list,
    // and the result follows the sorted file names.
    std::vector<std::string> files, folders;
    if (!Folder.empty() && DirectoryExists(Folder)) {
        for (const TSearchRec& r : ListFolder(Folder, "*.*", faAnyFile | faDirectory)) {
            if (r.Attr & faDirectory) {
                // Skips the "." and ".." entries, along with any other folder whose name starts
                // with a dot.
                if (r.Name.empty() || r.Name[0] == '.') continue;
                if (Summary) {
                    bool common = false;
                    // The folders listed in SummaryTextFolders are not templates and must not pair
                    // with a file. The first character of each entry is dropped before the
                    // comparison.
                    for (const char* f : SummaryTextFolders)
                        if (r.Name == std::string(f + 1)) common = true;
                    if (common) continue;
                }
                folders.push_back(r.Name + ".ini");
            } else if (LastFourChars(r.Name) == ".ini") {
                files.push_back(r.Name);
            }
        }
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    std::vector<std::string> out;
    for (const std::string& f : files)
        if (std::any_of(folders.begin(), folders.end(), [&](const std::string& d) { return AnsiSameText(d, f); }))
            out.push_back(f);
    return out;
}

// ---------------------------------------------------------------- deflection rows

void TKF006Model::LoadTawamiRow(const std::string& Word, const TTawamiRow& Row) {
    // The limit controls end in the combination name, the factor controls in a number that is left
    // out for the first column: "EdtTwmL_KoyaGPS" goes with "EdtTwm_KoyaKeiSu1". Both functions
    // build the names the way DeflectionPage declares them, so a change to the scheme has to be
    // made in all three.
    for (int j = 0; j < 3; ++j) {
        const std::string col = cTawamiCols[j];
        Control("chkTwmM_" + Word + col).Checked = Row.MmLimitOn[j];
        // Setting Checked on the model is a plain assignment and runs no handler, so the click
        // handler is called by hand to bring what depends on the box into line.
        chkTwmM_Click("chkTwmM_" + Word + col);
        Control("EdtTwmL_" + Word + col).Text = IntToStr(Row.SpanRatio[j]);
        Control("EdtTwmM_" + Word + col).Text = IntToStr(Row.MmLimit[j]);
        const std::string suffix = j == 0 ? "" : IntToStr(j);
        Control("EdtTwm_" + Word + "KeiSu" + suffix).Text = IntToStr(Row.CreepFactor[j]);
        Control("EdtTwm_" + Word + "InKeiSu" + suffix).Text = FloatToStr(Row.BearingFactor[j]);
    }
}

// Fills Row piece by piece and throws at the first text that is not a number. The caller therefore
// passes a local row and writes it to the table only after this returns.
void TKF006Model::StoreTawamiRow(const std::string& Word, TTawamiRow& Row) {
    for (int j = 0; j < 3; ++j) {
        const std::string col = cTawamiCols[j];
        const std::string suffix = j == 0 ? "" : IntToStr(j);
        Row.MmLimitOn[j] = Control("chkTwmM_" + Word + col).Checked;
        auto& l = Control("EdtTwmL_" + Word + col);
        Row.SpanRatio[j] = StrictInt(l.Caption, l.Text);
        auto& m = Control("EdtTwmM_" + Word + col);
        Row.MmLimit[j] = StrictInt(m.Caption, m.Text);
        auto& k = Control("EdtTwm_" + Word + "KeiSu" + suffix);
        Row.CreepFactor[j] = StrictInt(k.Caption, k.Text);
        auto& b = Control("EdtTwm_" + Word + "InKeiSu" + suffix);
        Row.BearingFactor[j] = StrictReal(b.Caption, b.Text);
    }
}

// ---------------------------------------------------------------- the walk

void TKF006Model::LoadControls() { Bind(bmLoad); }
// Values go into WorkEnv as the walk reaches them. When a strict field throws, the settings before
// it are already stored and those after it are not, so WorkEnv must not be taken as complete after
// an exception.
void TKF006Model::StoreControls() { Bind(bmStore); }

// The sequence of the pages also fixes the Order numbers handed out in the declare pass, so moving
// a call changes the order of the controls.
void TKF006Model::Bind(TBindMode Mode) {
    BindCalcPages(Mode);
    BindReportPages(Mode);
}

namespace {

// The helpers of one pass.
struct TWalk {
    // The declare pass fills this model's Controls, Grids and Groups; the other two passes look
    // the entries up by name.
    TKF006Model& M;
    int Mode;  // 0 declare, 1 load, 2 store
    std::string Page;
    // Index into M.Groups, or -1 outside a group.
    int32_t Group = -1;

    // A new page also ends the open group, so a control cannot land in a group of the previous
    // page.
    void SetPage(const std::string& P) {
        Page = P;
        Group = -1;
    }
    // Looks the name up before adding, so a group can be opened a second time to take more
    // controls; its first caption then stays. Only the declare pass adds groups. In the other
    // passes an unknown name leaves Group at -1, which does no harm because nothing reads it
    // there.
    void BeginGroup(const std::string& Name, const std::string& Caption) {
        Group = -1;
        for (size_t i = 0; i < M.Groups.size() && Group < 0; ++i)
            if (M.Groups[i].Name == Name) Group = static_cast<int32_t>(i);
        if (Group < 0 && Mode == 0) {
            M.Groups.push_back({Name, Caption, Page, true});
            Group = static_cast<int32_t>(M.Groups.size()) - 1;
        }
    }
    void EndGroup() { Group = -1; }
    // The reference points into the vector and is valid only until the next control is added, so
    // callers set their extra fields right away. Outside the declare pass nothing is added and the
    // last control is returned, so the callers check the mode first.
    TKF006Control& Declare(const std::string& Name, TKF006Kind Kind, const std::string& Caption) {
        if (Mode == 0) {
            TKF006Control c;
            c.Name = Name;
            c.Kind = Kind;
            c.Caption = Caption;
            c.Page = Page;
            c.Group = Group;
            // Controls and grids share one count, which lets both lists be merged in the order of
            // declaration: after 5 controls and 2 grids the next entry gets 7.
            c.Order = static_cast<int32_t>(M.Controls.size() + M.Grids.size());
            M.Controls.push_back(c);
        }
        return M.Controls.back();
    }
    void Label(const std::string& Name, const std::string& Caption) {
        if (Mode == 0) Declare(Name, ckLabel, Caption);
    }
    // Carries one number through the pass. The label is declared before its edit field and takes
    // its name with the three-letter prefix swapped, so "edtSyuki" brings "lblSyuki". Decimals,
    // IntDigits and Minus only describe what the field accepts and play no part in loading or
    // storing.
    void Real(const std::string& Name, const std::string& Caption, double& V, int32_t Decimals = 8,
              int32_t IntDigits = 9, bool Minus = false, bool WithLabel = true) {
        if (Mode == 0) {
            if (WithLabel && Name.size() > 3) Label("lbl" + Name.substr(3), Caption);
            auto& c = Declare(Name, ckEdit, Caption);
            c.Numeric = true;
            c.Decimals = Decimals;
            c.IntDigits = IntDigits;
            c.AllowMinus = Minus;
        } else if (Mode == 1) {
            M.Control(Name).Text = KeptNumberText(V);
        } else {
            // Read with the loose conversion, unlike the integer and deflection fields, whose
            // strict reading stops the store with a message.
            V = Loose(M.Control(Name).Text);
        }
    }
    void Flag(const std::string& Name, const std::string& Caption, bool& V) {
        if (Mode == 0) Declare(Name, ckCheck, Caption);
        else if (Mode == 1) M.Control(Name).Checked = V;
        else V = M.Control(Name).Checked;
    }
    // Follows the label rule of Real. WithLabel is false where the page declares a label of its
    // own, as the qualification lines do with one text around several fields.
    void Text(const std::string& Name, const std::string& Caption, std::string& V, bool WithLabel = true) {
        if (Mode == 0) {
            if (WithLabel && Name.size() > 3) Label("lbl" + Name.substr(3), Caption);
            Declare(Name, ckEdit, Caption);
        } else if (Mode == 1) {
            M.Control(Name).Text = V;
        } else {
            V = M.Control(Name).Text;
        }
    }
    // Code is the position of the checked button: 2 in grpFrac checks rdoFrac2. A code outside the
    // list leaves the buttons as they were on load, and Code keeps its value on store when no
    // button is checked. Initial is only the state before the first load. The helper opens and
    // closes a group itself, so calling it inside another group ends that one.
    void Radio(const std::string& GroupName, const std::string& Caption,
               const std::vector<std::pair<std::string, std::string>>& Buttons, int32_t Initial, int32_t& Code) {
        if (Mode == 0) {
            BeginGroup(GroupName, Caption);
            for (size_t i = 0; i < Buttons.size(); ++i)
                Declare(Buttons[i].first, ckRadio, Buttons[i].second).Checked = static_cast<int32_t>(i) == Initial;
            EndGroup();
        } else if (Mode == 1) {
            if (Code >= 0 && Code < static_cast<int32_t>(Buttons.size()))
                for (size_t i = 0; i < Buttons.size(); ++i)
                    M.Control(Buttons[i].first).Checked = static_cast<int32_t>(i) == Code;
        } else {
            for (size_t i = 0; i < Buttons.size(); ++i)
                if (M.Control(Buttons[i].first).Checked) {
                    Code = static_cast<int32_t>(i);
                    break;
                }
        }
    }
    // Rows counts the header rows as well. Code tables pass -1: the grid is then declared with a
    // single row, and loading leaves the count to CodeTable. In the declare pass the reference is
    // valid only until the next grid is added.
    TKF006Grid& Grid(const std::string& Name, int32_t Tag, const std::string& Caption, int32_t Rows, int32_t Cols) {
        if (Mode == 0) {
            TKF006Grid g;
            g.Name = Name;
            g.Tag = Tag;
            g.Page = Page;
            g.Caption = Caption;
            g.Group = Group;
            g.Order = static_cast<int32_t>(M.Controls.size() + M.Grids.size());
            g.SetColCount(Cols);
            g.SetRowCount(std::max(Rows, 1));
            g.ColWidths.assign(static_cast<size_t>(Cols), 64);
            M.Grids.push_back(g);
            return M.Grids.back();
        }
        TKF006Grid& g = M.Grid(Name);
        // A fixed grid gets its full row count back on load; a store must not touch it, since the
        // cells are still to be read.
        if (Mode == 1 && Rows >= 0) g.SetRowCount(Rows);
        return g;
    }
    void RowButtons(const std::string& Word) {
        if (Mode != 0) return;
        Declare("btn" + Word + "_Add", ckButton, "追加");
        Declare("btn" + Word + "_Del", ckButton, "削除");
        Declare("btn" + Word + "_Sort", ckButton, "整列");
    }
    // Headers are written in the load pass only, so a grid that has just been declared has empty
    // header cells.
    void Head(TKF006Grid& G, int32_t C, int32_t R, const char* T) {
        if (Mode != 1) return;
        if (R >= G.RowCount) G.SetRowCount(R + 1);  // a code table sets its count after its headers
        G.Cell(C, R) = T;
    }
    // Cells are addressed column first, while the arrays in the record are indexed row first; the
    // callers swap the two.
    void CellReal(TKF006Grid& G, int32_t C, int32_t R, double& V) {
        if (Mode == 1) G.Cell(C, R) = KeptNumberText(V);
        else if (Mode == 2) V = Loose(G.Cell(C, R));
    }
    void CellText(TKF006Grid& G, int32_t C, int32_t R, std::string& V) {
        if (Mode == 1) G.Cell(C, R) = V;
        else if (Mode == 2) V = G.Cell(C, R);
    }
    // The caption is that of the whole grid, so the message of a failed conversion names the table
    // but not the cell.
    void CellInt(TKF006Grid& G, int32_t C, int32_t R, int32_t& V, const std::string& Caption) {
        if (Mode == 1) G.Cell(C, R) = KeptNumberText(V);
        else if (Mode == 2) V = StrictInt(Caption, G.Cell(C, R));
    }
    // Header cells of one row from column 0.
    void HeadRow(TKF006Grid& G, int32_t R, std::initializer_list<const char*> T) {
        int32_t c = 0;
        for (const char* t : T) Head(G, c++, R, t);
    }
    // A block of values below row 0 and right of column 0, V[row][column].
    template <class TBlock>
    void CellBlock(TKF006Grid& G, TBlock& V, size_t Rows, size_t Cols) {
        // The shift by one leaves room for the header row and the name column: V[0][0] is the cell
        // in column 1, row 1, and V[1][2] the one in column 3, row 2.
        for (size_t i = 0; i < Rows; ++i)
            for (size_t j = 0; j < Cols; ++j)
                CellReal(G, 1 + static_cast<int32_t>(j), 1 + static_cast<int32_t>(i), V[i][j]);
    }
    // A code-table grid: its rows after HeadRows header rows.
    template <class TList, class TMake, class TRowBind>
    void CodeTable(TKF006Grid& G, TList& List, int32_t HeadRows, TMake Make, TRowBind RowBind) {
        // Loading sizes the grid to the list: 3 items under 2 header rows give 5 rows, with the
        // items in rows 2 to 4. Storing empties the list and makes a new item for each grid row,
        // so rows added, deleted or sorted in the grid reach the record. A field that RowBind does
        // not carry falls back to the value Make gives it, so a new field needs a cell or another
        // way to survive. The declare pass does nothing here.
        if (Mode == 1) {
            G.SetRowCount(List.Count() + HeadRows);
            for (int32_t i = 0; i < List.Count(); ++i) RowBind(*List.GetItem(i), HeadRows + i);
        } else if (Mode == 2) {
            List.Clear();
            for (int32_t r = HeadRows; r < G.RowCount; ++r) RowBind(*List.Add(Make()), r);
        }
    }
};


// ---- sub-page Ⅰ: deflection limits
void DeflectionPage(TWalk& w, TKeisanEnv& E) {
    w.SetPage("tabKeisan1");
    w.BeginGroup("pnlTawami", "たわみ制限(Lはスパン)");
    if (w.Mode == 0) {
        // Both arrays and cTawamiCols share the index j, so the three entries at one position
        // describe the same load case.
        static const char* const combos[3] = {"G+P", "G+P+S", "G+P+0.7S"};
        static const char* const terms[3] = {"長期", "短期（積雪）", "長期（積雪）"};
        for (const TTawamiWord& t : cTawamiOrder) {
            const std::string word = t.Word, label = cTawamiLabels[t.Kind];
            for (int j = 0; j < 3; ++j) {
                const std::string col = cTawamiCols[j], suffix = j == 0 ? "" : IntToStr(j);
                w.Declare("chkTwmM_" + word + col, ckCheck, label + " " + combos[j] + " mm");
                // The character at index 6 tells the two prefixes apart: L is the limit as a
                // fraction of the span, M the limit in millimetres. A third prefix would need its
                // own test in the caption.
                for (const char* pre : {"EdtTwmL_", "EdtTwmM_"}) {
                    auto& c = w.Declare(pre + word + col, ckEdit,
                                        label + " " + combos[j] + (pre[6] == 'L' ? " L/" : " mm"));
                    c.Numeric = true;
                    c.Decimals = 0;
                    // A starting text only; the first load replaces it with the value from the
                    // record.
                    c.Text = "1";
                }
                auto& k = w.Declare("EdtTwm_" + word + "KeiSu" + suffix, ckEdit, label + " 変形増大係数 " + terms[j]);
                k.Numeric = true;
                k.Decimals = 0;
                k.Text = "1";
                auto& b = w.Declare("EdtTwm_" + word + "InKeiSu" + suffix, ckEdit,
                                    label + " めり込み応力度割増係数 " + terms[j]);
                b.Numeric = true;
                b.Decimals = 2;
                b.Text = "1";
            }
        }
    } else {
        // The rows are local copies. The store pass also reads the present row first, so anything
        // in it that has no control keeps its value when the row is written back.
        for (const TTawamiWord& t : cTawamiOrder) {
            TTawamiRow row{};
            E.Tawami->GetRow(t.Kind, row);
            if (w.Mode == 1) {
                w.M.LoadTawamiRow(t.Word, row);
            } else {
                w.M.StoreTawamiRow(t.Word, row);  // copied back only when all fifteen were read
                E.Tawami->SetRow(t.Kind, row);
            }
        }
    }
    w.EndGroup();
}

// ---- sub-page Ⅱ: wall quantities
void WallQuantityPage(TWalk& w, TKeisanEnv& E) {
    w.SetPage("tabKeisan2");
    w.BeginGroup("grpHekiRyo46", "令46条");
    w.Label("lblHekiRyo46_Yuka", "耐震必要壁量　床面積に乗ずる係数[m/㎡]");
    {
        // Six rows: two header rows, two for the roof weights and two for the snow cases.
        auto& g = w.Grid("AdvHekiRyo46_Yuka", 0, "令46条", 6, 7);
        const char* r1[6] = {"１階", "１階", "２階", "１階", "２階", "３階"};
        // Each building height is written above the first of its columns: column 1 for one storey,
        // 2 and 3 for two, 4 to 6 for three. The storey names in r1 repeat that split.
        w.Head(g, 1, 0, "１階建て");
        w.Head(g, 2, 0, "２階建て");
        w.Head(g, 4, 0, "３階建て");
        for (int c = 0; c < 6; ++c) w.Head(g, 1 + c, 1, r1[c]);
        w.Head(g, 0, 2, RoofWeightNames[0]);
        w.Head(g, 0, 3, RoofWeightNames[1]);
        w.Head(g, 0, 4, SnowRowNames[0]);
        w.Head(g, 0, 5, SnowRowNames[1]);
        // One loop fills both blocks, the snow block two rows further down. With r = 1 and c = 5
        // the first value is in column 6, row 3, and the second in column 6, row 5.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 6; ++c) {
                w.CellReal(g, 1 + c, 2 + r, E.HekiRyo46Yuka[r][c]);
                w.CellReal(g, 1 + c, 4 + r, E.HekiRyo46Tasetsu[r][c]);
            }
    }
    w.Real("edtHekiRyo_Mi", "耐風必要壁量　見付面積に乗ずる係数[m/㎡]", E.HekiRyoMi, 5);
    w.EndGroup();
    {
        auto& g = w.Grid("AdvTouBai", 6, "等級倍率", 4, 4);
        w.HeadRow(g, 0, {"等級", "耐震倍率", "耐風倍率", "耐積雪倍率"});
        for (int i = 0; i < 3; ++i) w.Head(g, 0, 1 + i, GradeNames[i]);
        w.CellBlock(g, E.TouBai, 3, 3);
    }
    {
        auto& g = w.Grid("AdvHekiRyo", 1, "壁量計算用　耐震必要壁量(性能表示)", -1, 6);
        w.HeadRow(g, 0, {"等級", "積雪量[㎝]", "建物階数", "階", "屋根仕様", "係数[㎝/㎡]算出式"});
        const std::string cap = "壁量計算用　耐震必要壁量(性能表示)";
        w.CodeTable(g, *E.SinHekiRyo, 1, [] { return std::make_unique<TSinHekiRyo>(); },
                    [&](TSinHekiRyo& x, int32_t r) {
                        w.CellInt(g, 0, r, x.Grade, cap);
                        w.CellInt(g, 1, r, x.SnowDepth, cap);
                        w.CellInt(g, 2, r, x.Storeys, cap);
                        w.CellInt(g, 3, r, x.Storey, cap);
                        // CellInt needs an int32_t, while the field is a single byte, so the value
                        // passes through a local. In the load pass the write-back puts the same
                        // number in again.
                        int32_t rw = x.RoofWeight;
                        w.CellInt(g, 4, r, rw, cap);
                        x.RoofWeight = static_cast<uint8_t>(rw & 0xFF);
                        w.CellText(g, 5, r, x.Formula);
                    });
    }
}

// ---- sub-page Ⅲ: earthquake, ground and wind
void SeismicAndWindPage(TWalk& w, TKeisanEnv& E) {
    w.SetPage("tabKeisan3");
    {
        auto& g = w.Grid("AdvZishinZ", 2, "地震地域係数Z", -1, 1);
        w.Head(g, 0, 0, "地震地域係数Z");
        w.CodeTable(g, *E.ZishinZ, 1, [] { return std::make_unique<TZishinZ>(); },
                    [&](TZishinZ& x, int32_t r) { w.CellReal(g, 0, r, x.Z); });
        // The word is the grid's name without "Adv", here as for the other tables whose rows can
        // be added, deleted and sorted.
        w.RowButtons("ZishinZ");
    }
    {
        auto& g = w.Grid("AdvZiban", 5, "地盤種別", -1, 3);
        w.HeadRow(g, 0, {"名称", "Tc[s]", "床面積に乗ずる数値の割増[倍]"});
        w.CodeTable(g, *E.ZibanSyu, 1, [] { return std::make_unique<TZibanSyu>(); },
                    [&](TZibanSyu& x, int32_t r) {
                        w.CellText(g, 0, r, x.Name);
                        w.CellReal(g, 1, r, x.Tc);
                        w.CellReal(g, 2, r, x.GroundFactor);
                    });
    }
    w.BeginGroup("grpSyuki", "設計用一次固有周期(0.02+0.01α)");
    w.Real("edtSyuki", "α=", E.Syuki);
    w.EndGroup();
    w.BeginGroup("grpCpi", "Cpi");
    // The only field here that accepts a minus sign. It has no label of its own because the group
    // already carries the same caption.
    w.Real("edtCpi", "Cpi", E.Cpi, 8, 9, true, false);
    w.EndGroup();
    {
        auto& g = w.Grid("AdvWallCpe", 7, "壁面のCpe", 2, 2);
        w.HeadRow(g, 0, {"風上壁面(×kz)", "風下壁面"});
        // The element between these two has no cell, so neither loading nor storing touches
        // WallCpe[1].
        w.CellReal(g, 0, 1, E.WallCpe[0]);
        w.CellReal(g, 1, 1, E.WallCpe[2]);
    }
    {
        auto& g = w.Grid("AdvRosuCpe", 8, "屋根面のCpe", 6, 4);
        w.Head(g, 1, 0, "風上面(正)");
        w.Head(g, 2, 0, "風上面(負)");
        w.Head(g, 3, 0, "風下面");
        for (int i = 0; i < 5; ++i) w.Head(g, 0, 1 + i, RoofAngleNames[i]);
        w.CellBlock(g, E.RoofCpe, 5, 3);
    }
    {
        auto& g = w.Grid("AdvTaiFu", 3, "基準風速", -1, 4);
        // Three headings over four columns: the last one covers columns 2 and 3, which are told
        // apart in the second header row. That is why this table passes 2 header rows to
        // CodeTable, where the others pass 1.
        w.HeadRow(g, 0, {"基準風速Vo[m/s]", "見付面積に乗ずる係数[m/㎡]", "風圧力の係数"});
        w.Head(g, 2, 1, "平屋または２階");
        w.Head(g, 3, 1, "２階建ての１階");
        w.CodeTable(g, *E.FuuHekiRyo, 2, [] { return std::make_unique<TFuuHekiRyo>(); },
                    [&](TFuuHekiRyo& x, int32_t r) {
                        w.CellReal(g, 0, r, x.Vo);
                        w.CellReal(g, 1, r, x.WallFactor);
                        w.CellReal(g, 2, r, x.FloorFactorTop);
                        w.CellReal(g, 3, r, x.FloorFactorLower);
                    });
        w.RowButtons("TaiFu");
    }
    {
        auto& g = w.Grid("AdvSodoKubun", 4, "地表面粗度区分", -1, 6);
        w.HeadRow(g, 0, {"地表面粗度区分", "Zb[m]", "Zg[m]", "α", "Gf(H≦10m)", "Gf(H＞40m)"});
        w.CodeTable(g, *E.TihyoMenSodo, 1, [] { return std::make_unique<TTihyoMenSodo>(); },
                    [&](TTihyoMenSodo& x, int32_t r) {
                        w.CellText(g, 0, r, x.Name);
                        w.CellReal(g, 1, r, x.Zb);
                        w.CellReal(g, 2, r, x.ZG);
                        w.CellReal(g, 3, r, x.Alpha);
                        w.CellReal(g, 4, r, x.GfLow);
                        w.CellReal(g, 5, r, x.GfHigh);
                    });
    }
    {
        auto& g = w.Grid("AdvRosuFuki", 37, "屋根ふき材に対するピーク係数", 4, 3);
        w.Head(g, 1, 0, "外圧係数");
        w.Head(g, 2, 0, "内圧係数");
        for (int i = 0; i < 3; ++i) w.Head(g, 0, 1 + i, RoofSlopeNames[i]);
        w.CellBlock(g, E.RoofPeak, 3, 2);
    }
}

// ---- sub-page Ⅳ: the calculation's methods; first its tables
void MethodTables(TWalk& w, TKeisanEnv& E) {
    {
        auto& g = w.Grid("AdvNValueSuji", 9, "N値計算の筋かい倍率補正値", 13, 12);
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 12; ++c) {
                double& v = r < 12 ? E.NValueSuji[static_cast<size_t>(r / 3)][static_cast<size_t>(r % 3)][static_cast<size_t>(c)]
                                   : E.NValueSuji[4][2][static_cast<size_t>(c)];
                w.CellReal(g, c, r, v);
            }
    }
    // The caption ends in "1/", so the value entered and kept is the denominator.
    w.Real("edtFlplBeam", "床面に用いる梁せい条件: 梁のせいD/梁の有効長さＬ > 1/", E.FlplBeam, 8, 3);
    w.Flag("chkFlplBeam", "床面に用いる梁せい条件のチェック", E.FlplBeamCheck);
    {
        w.BeginGroup("grpColmSWari", "柱の小径割合(1/□)");
        auto& g = w.Grid("AdvColmSWari", 10, "柱の小径割合(1/□)", 3, 3);
        w.Head(g, 1, 0, "最上階または階数が１");
        w.Head(g, 2, 0, "その他の階");
        w.Head(g, 0, 1, RoofWeightNames[0]);
        w.Head(g, 0, 2, RoofWeightNames[1]);
        w.CellBlock(g, E.ColmSWari, 2, 2);
        w.EndGroup();
    }
}

// The storey drift warning: a whole number of at least 1.
void DriftLimit(TWalk& w, TKeisanEnv& E) {
    // Declared by hand because the value is a whole number, for which Real, working on a double,
    // does not fit.
    if (w.Mode == 0) {
        w.Label("lblDriftRLim", "層間変形角の警告値  1/");
        auto& c = w.Declare("edtDriftRLim", ckEdit, "層間変形角の警告値  1/");
        c.Numeric = true;
        c.IntDigits = 3;
        c.Decimals = 0;
    } else if (w.Mode == 1) {
        w.M.Control("edtDriftRLim").Text = KeptNumberText(E.DriftRLim);
    } else {
        // The lower bound is applied after reading, so an entry of 0 or a negative number is
        // stored as 1 and the limit 1/n cannot divide by zero.
        E.DriftRLim = std::max<int32_t>(1, StrToIntLoose(w.M.Control("edtDriftRLim").Text, 0));
    }
}

void MethodPage(TWalk& w, TKeisanEnv& E) {
    w.SetPage("tabKeisan4");
    MethodTables(w, E);
    w.Flag("chkHoleSpace", "床面積に吹抜け面積を加算", E.HoleSpace);
    w.Flag("chkKoyaUraFlr", "小屋裏面積を最下階まで加算", E.KoyaUraFlr);
    // The stored code is the button's position. A new method can go at the end of the list, but
    // inserting or reordering buttons would change the meaning of settings already saved. The same
    // holds for the other radio groups.
    w.Radio("grpColmSetuWay", "柱頭柱脚接合部の必要引張耐力の算定方法",
            {{"RdoColmSetuWay0", "Ｎ値計算法に準拠"}, {"RdoColmSetuWay1", "Ｎ値計算法"}, {"RdoColmSetuWay2", "ラーメン置換"},
             {"RdoColmSetuWay3", "せん断パネル置換"}, {"RdoColmSetuWay4", "旧詳細計算法"}},
            0, E.ColmSetuWay);
    w.Real("edtBeamEdgeForce", "横架材端部接合部の仕様規定の必要引張耐力[Ｎ]", E.BeamEdgeForce);
    w.Real("edtNValueDist", "N値計算の最寄距離[㎜]", E.NValueDist);
    w.Radio("grpLeveQWay", "水平構面の負担せん断力の算定方法", {{"rdoLeveQWay0", "面積比例配分"}, {"rdoLeveQWay1", "区間重量"}}, 1,
            E.LeveQWay);
    w.Flag("chkTouToOneSyu", "分布荷重を中央集中荷重として応力計算する", E.TouToOneSyu);
    w.Real("edtKazyuToutoSyu", "分布荷重から集中荷重への変換間隔[㎜]", E.KazyuToutoSyu);
    w.Radio("grpHiuchiKuga", "火打ち構面の区画",
            {{"RdoHiuchiKuga0", "横架材で囲まれた区画"}, {"RdoHiuchiKuga1", "耐力壁線間床区画"}}, 1, E.HiuchiKuga);
    w.Flag("chkHizyuCabi", "比重から計算した小屋組部材(棟木、母屋、隅木、谷木、登り梁、小屋束)の荷重を加算", E.HizyuCabi);
    w.Flag("chkHizyuBeam", "比重から計算した軸組部材(柱、基礎束、梁、土台、大引き)の荷重を加算", E.HizyuBeam);
    w.Flag("chkHizyuColm", "比重から計算した軸組部材(筋かい)の荷重を加算", E.HizyuColm);
    w.Radio("grpKabeKazyuHaibun", "壁荷重の配分方法",
            {{"RdoKabeKazyuHaibun0", "全て下部材に配分"}, {"RdoKabeKazyuHaibun1", "上下部材に配分"},
             {"RdoKabeKazyuHaibun2", "左右の柱に配分"}},
            0, E.KabeKazyuHaibun);
    w.Radio("grpWallBunpPosi", "壁荷重の上下分割位置", {{"RdoWallBunpPosi0", "FL+1350㎜"}, {"RdoWallBunpPosi1", "FL+階高の1/2"}}, 0,
            E.WallBunpPosi);
    w.Radio("grpWallPostWay", "壁配置の検定方法", {{"RdoWallPostWay0", "四分割法"}, {"RdoWallPostWay1", "偏心率"}}, 0,
            E.WallPostWay);
    w.Radio("grpZishinCeWay", "水平力の算定に使用する割増係数Ceの算定方法",
            {{"RdoZishinCeWay0", "ねじれ補正係数α"}, {"RdoZishinCeWay1", "割増係数Fe"}}, 0, E.ZishinCeWay);
    w.Flag("chkOpenKazyu", "開口荷重を考慮", E.OpenKazyu);
    w.Radio("grpFrac", "端数処理", {{"rdoFrac0", "四捨五入"}, {"rdoFrac1", "切上げ"}, {"rdoFrac2", "切捨て"}}, 0, E.Frac);
    w.Flag("chkKoyaUra1_8", "小屋裏面積が１／８以下でも加算", E.KoyaUra1_8);
    w.Flag("chkHiuc_KMenAve", "火打ち構面の倍率計算に接続材背の平均値を使用", E.HiucKMenAve);
    w.Flag("chkHiuc_KMenMin", "火打ち構面の倍率計算で区画内の最小倍率を使用", E.HiucKMenMin);
    w.Text("edtHKouMHeader", "火打ち構面領域記号の頭文字", E.HKouMHeader);
    w.Flag("chkColmJointCrossWall", "柱頭柱脚接合部の引張耐力検定で直交壁効果を有効にする", E.ColmJointCrossWall);
    w.Flag("chkBalanceFlpl", "1/4バランスで性能表示の壁量計算用床面積を使用", E.BalanceFlpl);
    w.Flag("chkBalanceNGEccent", "1/4バランスがNGの場合に偏心率による検定を行う", E.BalanceNGEccent);
    w.Flag("chkEccentWallCompEffic", "偏心率計算で性能表示の壁量を使用する", E.EccentWallCompEffic);
    w.Radio("grpNValueUnderColmWay", "N値計算で下階柱への配分方法",
            {{"RdoNValueUnderColmWay0", "距離の比の逆数"}, {"RdoNValueUnderColmWay1", "面積の比の逆数"}}, 0,
            E.NValueUnderColmWay);
    w.Flag("chkNValueZatuWall", "N値計算で準耐力壁と腰壁等を考慮", E.NValueZatuWall);
    w.Flag("chkSujiMetalBeam", "筋かい端部の金物が横架材に緊結", E.SujiMetalBeam);
    w.Flag("chkBeamIntoCheck", "土台以外の横架材のめり込み検定を行う", E.BeamIntoCheck);
    w.Flag("chkHaneBeamDivi", "はね出し単純梁の応力計算は支持位置で分割して、片持ち梁と単純梁で計算する", E.HaneBeamDivi);
    w.Flag("chkDriftRRig", "層間変形角、剛性率の確認する", E.DriftRRig);
    // Called here and not at the end, so that the limit follows its check box in the control
    // order.
    DriftLimit(w, E);
    w.Flag("chkLevePowerDec", "上階／当該階水平力検定比、による低減を行う", E.LevePowerDec);
    w.Flag("chkWindUseCf", "勾配面の風圧力算定に鉛直構面の風圧力係数Cfを使用", E.WindUseCf);
    w.Flag("chkWindUseCe", "風圧力の算定で割増係数Ceを使用する", E.WindUseCe);
    w.Flag("chkUseCeOne", "割増係数Ceにねじれ補正係数αを使用する場合、偏心率が0.15以下の場合はCe=1とする", E.UseCeOne);
    w.Radio("grpMitsu", "見付幅", {{"rdoMitsu_0", "部材面"}, {"rdoMitsu_1", "部材芯＋割増寸法"}, {"rdoMitsu_2", "部材面＋割増寸法"}}, 0,
            E.Mitsu);
    // Opens the group that the radio buttons above have created, which puts the distance field
    // beside them instead of in a second group.
    w.BeginGroup("grpMitsu", "見付幅");
    w.Real("edtMitsuDist", "見付幅の割増寸法[㎜]", E.MitsuDist);
    w.EndGroup();
    // Loading sets the buttons without running their handler, so it is called once after both the
    // buttons and the distance field have their values.
    if (w.Mode == 1) w.M.rdoMitsu_0Click();
    w.Flag("chkForceKyoZakutu", "耐力壁の許容耐力時の軸力による座屈検定を行う", E.ForceKyoZakutu);
}

// ---- sub-page Ⅴ: limits of walls, joints and foundations
void LimitPage(TWalk& w, TKeisanEnv& E) {
    w.SetPage("tabKeisan5");
    w.Real("edtTWallHeight", "耐力壁の高さ制限(最小値)[㎜]", E.TWallHeight);
    w.Real("edtZyuTWallLongMin", "準耐力壁・腰壁等の長さ制限(最小値)[㎜]", E.ZyuTWallLongMin);
    w.Real("edtZyuTWallLongMax", "準耐力壁・腰壁等の長さ制限(最大値)[㎜]", E.ZyuTWallLongMax);
    w.Real("edtSujiWHRate", "筋かいの高さ／幅の比(最大値)", E.SujiWHRate, 2);
    w.Real("edtSujiWLimit", "筋かいの幅制限(最小値)", E.SujiWLimit, 0);
    w.Real("edtWallLineDist", "壁線間隔の制限(最小値)[㎜]", E.WallLineDist);
    w.Flag("chkWallSlant", "斜め壁の耐力を考慮する（令46条壁量、バランス、Ｎ値計算、性能表示壁量）", E.WallSlant);
    w.Real("edtZyuTWallHeight", "準耐力壁・腰壁等の高さ制限(最小値)[㎜]", E.ZyuTWallHeight);
    {
        // Two header rows: the upper one has only a heading over columns 3 and 4, the lower one
        // names the columns. The three conditions follow from row 2, which is where the offset in
        // the loop comes from.
        auto& g = w.Grid("AdvColmDusa", 11, "通し柱と胴差の条件", 5, 5);
        w.Head(g, 3, 0, "梁入力が無い場合の計算処理");
        w.HeadRow(g, 1, {"条件", "記号", "必要倍率", "仕口", "倍率"});
        for (int i = 0; i < 3; ++i) {
            w.Head(g, 0, 2 + i, DousaJointCaseNames[i]);
            TColmDusa& d = E.ColmDusa[static_cast<size_t>(i)];
            w.CellText(g, 1, 2 + i, d.Code);
            w.CellReal(g, 2, 2 + i, d.Required);
            w.CellText(g, 3, 2 + i, d.Joint);
            w.CellReal(g, 4, 2 + i, d.Rate);
        }
    }
    {
        auto& g = w.Grid("AdvOutBeamEdge", 12, "外周横架材の接合部", 5, 2);
        w.HeadRow(g, 0, {"部位", "記号"});
        for (int i = 0; i < 4; ++i) {
            w.Head(g, 0, 1 + i, OuterBeamJointCaseNames[i]);
            // Only the symbol of each entry is carried; the part in column 0 is a fixed name and
            // is not read back.
            w.CellText(g, 1, 1 + i, E.OutBeamEdge[static_cast<size_t>(i)].Symbol);
        }
    }
    w.Flag("chkKisoCrossDivi", "鉛直荷重が基礎ばりの交点にかかる場合に直交基礎ばりと分配する", E.KisoCrossDivi);
    w.Radio("grpKisoSection", "基礎検定での基礎区間",
            {{"rdoKisoSection0", "直交する基礎ばり間"}, {"rdoKisoSection1", "入力の始点～終点"}}, 0, E.KisoSection);
    w.Flag("chkKisoQSpanRate1", "基礎ばりの検定で、せん断スパン比による割増係数を1.0に固定する", E.KisoQSpanRate1);
    w.Real("edtConkQLongBai", "コンクリート短期せん断許容応力度の長期に対する倍数[倍]", E.ConkQLongBai);
    w.Real("edtConkFLongBai", "コンクリート短期付着許容応力度の長期に対する倍数[倍]", E.ConkFLongBai);
    w.Flag("chkKosiWallNoForce", "腰壁等を非耐力壁とする", E.KosiWallNoForce);
    w.Flag("chkTWallJoken",
           "幅最小値未満または階高/幅比超でも、隣接する面材と合わせることで耐力面材の条件を満たす場合には耐力を有効にする",
           E.TWallJoken);
    w.Radio("grpWallPreWay", "壁倍率の加算方法",
            {{"RdoWallPreWay0", "単純加算"}, {"RdoWallPreWay1", "(46条＋告示第1100号)を5倍制限としてから準耐力壁等を加算"}}, 0,
            E.WallPreWay);
}

// One size-factor table of glued laminated timber with its row buttons.
void SizeFactorGrid(TWalk& w, const std::string& Word, int32_t Tag, const std::string& Caption, TList_SunpKei& List) {
    auto& g = w.Grid("Adv" + Word, Tag, Caption, -1, 2);
    w.HeadRow(g, 0, {"寸法(以下)", "係数"});
    // New rows must be of the same kind as their list. The value is copied before the store pass
    // empties the list, and the lambda holds the copy, not a reference to the list.
    uint8_t kind = List.Kind;
    w.CodeTable(g, List, 1, [kind] { return std::make_unique<TSunpKei>(kind); },
                [&](TSunpKei& x, int32_t r) {
                    w.CellReal(g, 0, r, x.Size);
                    w.CellReal(g, 1, r, x.Factor);
                });
    w.RowButtons(Word);
}

// ---- sub-page Ⅵ: glued laminated timber
void LaminatedTimberPage(TWalk& w, TKeisanEnv& E) {
    // Both tables use one helper and differ in name, tag, caption and list; the word also names
    // the grid and its three buttons.
    w.SetPage("tabKeisan6");
    SizeFactorGrid(w, "Ikei", 40, "異等級集成材の寸法調整係数", *E.SunpKeiIkei);
    SizeFactorGrid(w, "Dou", 41, "同一等級集成材の寸法調整係数", *E.SunpKeiDou);
}

}  // namespace

void TKF006Model::BindCalcPages(TBindMode Mode) {
    // Turns the pass into the 0, 1, 2 that TWalk tests. The walk starts without a page or group,
    // so each page function has to call SetPage before it declares anything.
    TWalk w{*this, Mode == bmDeclare ? 0 : Mode == bmLoad ? 1 : 2, std::string(), -1};
    TKeisanEnv& E = WorkEnv;
    DeflectionPage(w, E);
    WallQuantityPage(w, E);
    SeismicAndWindPage(w, E);
    MethodPage(w, E);
    LimitPage(w, E);
    LaminatedTimberPage(w, E);
}

void TKF006Model::BindReportPages(TBindMode Mode) {
    TWalk w{*this, Mode == bmDeclare ? 0 : Mode == bmLoad ? 1 : 2, std::string(), -1};
    TKeisanEnv& E = WorkEnv;

    // One combo box of template files. Loading reads the folder again, so files added since then
    // appear, and matches the saved name without regard to case. When that file is gone nothing is
    // selected, and a store then writes an empty name.
    auto templates = [&](const std::string& Name, const std::string& Folder, bool Summary, std::string& V) {
        if (w.Mode == 0) {
            w.Label("lbl" + Name.substr(3), "計算書の基準ファイル");
            w.Declare(Name, ckCombo, "計算書の基準ファイル");
        } else if (w.Mode == 1) {
            TKF006Control& c = Control(Name);
            c.Items = TemplateNames(Folder, Summary);
            c.ItemIndex = -1;
            for (size_t i = 0; i < c.Items.size(); ++i)
                if (AnsiSameText(c.Items[i], V)) {
                    c.ItemIndex = static_cast<int32_t>(i);
                    break;
                }
        } else {
            const TKF006Control& c = Control(Name);
            V = c.ItemIndex >= 0 && c.ItemIndex < static_cast<int32_t>(c.Items.size())
                    ? c.Items[static_cast<size_t>(c.ItemIndex)]
                    : std::string();
        }
    };
    // One row per drawing under a single header row. Names is a plain pointer without a length, so
    // it must have at least as many entries as V.
    auto figures = [&](const std::string& Name, const char* const* Names, std::span<std::string> V) {
        auto& g = w.Grid(Name, Name == "AdvKyoSta_Zumen" ? 13 : Name == "AdvGaiSta_Zumen" ? 14 : 15, "図面選択",
                         static_cast<int32_t>(V.size()) + 1, 2);
        // Set in the declare pass only, replacing the default widths; later loads leave the widths
        // alone.
        if (w.Mode == 0) g.ColWidths = {200, 160};
        w.Head(g, 0, 0, "　　図面選択");
        for (size_t i = 0; i < V.size(); ++i) {
            w.Head(g, 0, static_cast<int32_t>(i) + 1, Names[i]);
            w.CellText(g, 1, static_cast<int32_t>(i) + 1, V[i]);
        }
    };
    // Nine check boxes and a text size for one report, numbered from 01 in the order of
    // cOuryokuNames. The size field's name is passed in full because the two reports spell its
    // prefix differently, "Edt" and "edt".
    auto ouryoku = [&](const std::string& Pre, const std::string& SizeName, std::array<bool, 9>& Flags, double& Size) {
        w.BeginGroup("grp" + Pre + "_Ouryoku", "応力図及び断面検定比図");
        for (int i = 0; i < 9; ++i)
            w.Flag("chk" + Pre + "_Ouryoku_0" + IntToStr(i + 1), cOuryokuNames[i], Flags[static_cast<size_t>(i)]);
        w.Real(SizeName, "文字サイズ", Size, 2);
        w.EndGroup();
    };
    // Binds one unit table and switches to that table's own page, so controls meant for a report's
    // first page have to be bound before the first call. Grid, record array and key table are all
    // taken at index S.
    auto units = [&](int S) {
        const TUnitGridDef& d = cUnitGrids[S];
        w.SetPage(d.Page);
        std::span<TStaUnit> u = UnitArray(E, S);
        const TStaUnitSection& sec = StaUnitSections[S];
        auto& g = w.Grid(d.Name, d.Tag, d.Caption, static_cast<int32_t>(u.size()) + 1, 4);
        if (w.Mode == 0) g.ColWidths = {d.W0, d.W1, 90, 50};
        std::string last;
        bool first = true;
        // Stops at the shorter of the record's array and the key table, so neither is read past
        // its end.
        for (size_t i = 0; i < u.size() && i < sec.Count; ++i) {
            const int32_t r = static_cast<int32_t>(i) + 1;
            std::string section, item;
            SplitUnitKey(sec.Entries[i].Key, section, item);
            if (w.Mode == 1) {
                // The section name appears only on the first row of a run: the keys "A_x", "A_y"
                // and "B_x" show A, a blank and B. Column 0 is for reading only; the store pass
                // finds its row by position.
                g.Cell(0, r) = (first || section != last) ? section : std::string();
                first = false;
                last = section;
                g.Cell(1, r) = item;
                // A code beyond the name table shows as a blank cell instead of reading past the
                // array.
                g.Cell(2, r) = u[i].UnitCode < std::size(UnitNames) ? UnitNames[u[i].UnitCode] : "";
                g.Cell(3, r) = IntToStr(u[i].Decimals);
            } else if (w.Mode == 2) {
                // The unit is found by its name, and only among the codes whose bit is set for
                // this row's kind. A blank cell, or a unit the kind does not allow, therefore ends
                // as code 0. A kind beyond the table allows nothing.
                u[i].UnitCode = 0;
                const uint64_t allowed = u[i].Kind < std::size(UnitKindSets) ? UnitKindSets[u[i].Kind] : 0;
                for (int code = 0; code < 53; ++code)
                    if ((allowed & UnitBit(code)) && g.Cell(2, r) == UnitNames[code]) {
                        u[i].UnitCode = static_cast<uint8_t>(code);
                        break;
                    }
                const int32_t dec = StrictInt(std::string(d.Caption) + " " + item, g.Cell(3, r));
                // Checked before the value is narrowed to a byte, which would otherwise turn 256
                // into 0 without a word. 99 is accepted, 100 and -1 throw.
                if (dec < 0 || dec > 99)
                    throw ERangeError("「" + std::string(d.Caption) + " " + item + "」の桁数は0～99で入力してください。");
                u[i].Decimals = static_cast<uint8_t>(dec);
            }
        }
    };

    // 構造計算書
    w.SetPage("tabKyoSta1");
    templates("cmbKyoSta_KijunFile", gKyoyouStatementDir, false, E.KyoSta_KijunFile);
    w.Flag("chkKyoSta_ChkList", "チェックリストの出力", E.KyoSta_ChkList);
    w.Flag("chkKyoSta_Enchoku", "部材の検定に用いる鉛直荷重の算定", E.KyoSta_Enchoku);
    ouryoku("KyoSta", "EdtKyoSta_Ouryoku_Siz", E.KyoSta_Ouryoku, E.KyoSta_OuryokuSiz);
    if (w.Mode == 0) {
        w.Label("lblKyoSta_Sekkei", "構造計算書の設計方針");
        w.Declare("memKyoSta_Sekkei", ckMemo, "構造計算書の設計方針");
    } else if (w.Mode == 1) {
        Control("memKyoSta_Sekkei").Items = E.KyoSta_Sekkei;
    } else {
        // The memo is carried as its list of lines, with no conversion in either direction.
        E.KyoSta_Sekkei = Control("memKyoSta_Sekkei").Items;
    }
    figures("AdvKyoSta_Zumen", KyoStaFigureNames, E.KyoSta_Zumen);
    // Tables 0 to 9 belong to this report; the wall quantity report takes 10 to 22 at the end.
    for (int s = 0; s < 10; ++s) units(s);

    // 構造計算概要書
    w.SetPage("tabGaiSta1");
    // The only template list that leaves out the shared text folders.
    templates("cmbGaiSta_KijunFile", gGaiyouStatementDir, true, E.GaiSta_KijunFile);
    w.BeginGroup("grpGaiSta_KeisanInfo", "構造計算を行った者");
    // The label shows the printed line with gaps for the fields, so the fields that belong to it
    // are bound without labels of their own.
    w.Label("lblGaiSta_KeisanInfo01", "【イ．資格】　　　　　建築士");
    w.Text("edtGaiSta_Sik_Kyu", "【イ．資格】", E.GaiSta_SikKyu, false);
    w.Label("lblGaiSta_KeisanInfo02", "（　　　　　）登録第　　　　　号");
    w.Text("edtGaiSta_Sik_Syou", "登録", E.GaiSta_SikSyou, false);
    w.Text("edtGaiSta_Sik_SyouGo", "登録第　号", E.GaiSta_SikSyouGo, false);
    w.Text("edtGaiSta_Sik_Sya", "【ロ．氏名】", E.GaiSta_SikSya);
    w.Text("edtGaiSta_Sik_Jimu", "【ハ．建築士事務所】", E.GaiSta_SikJimu);
    w.Label("lblGaiSta_KeisanInfo05", "（　　　　　）知事登録第　　　　　号");
    w.Text("edtGaiSta_Sik_Ken", "知事登録", E.GaiSta_SikKen, false);
    w.Text("edtGaiSta_Sik_KenGo", "知事登録第　号", E.GaiSta_SikKenGo, false);
    w.Text("edtGaiSta_Sik_Yubin", "【ニ．郵便番号】", E.GaiSta_SikYubin);
    w.Text("edtGaiSta_Sik_Syozai", "【ホ．所在地】", E.GaiSta_SikSyozai);
    w.Text("edtGaiSta_Sik_Tel", "【ヘ．電話番号】", E.GaiSta_SikTel);
    w.EndGroup();
    figures("AdvGaiSta_Zumen", GaiStaFigureNames, E.GaiSta_Zumen);

    // 壁量計算書
    w.SetPage("tabHekSta1");
    templates("cmbHekSta_KijunFile", gHekryoStatementDir, false, E.HekSta_KijunFile);
    w.Flag("chkHekSta_ChkList", "チェックリストの出力", E.HekSta_ChkList);
    w.Flag("chkHekSta_Enchoku", "部材の検定に用いる鉛直荷重の算定", E.HekSta_Enchoku);
    ouryoku("HekSta", "edtHekSta_Ouryoku_Siz", E.HekSta_Ouryoku, E.HekSta_OuryokuSiz);
    figures("AdvHekSta_Zumen", HekStaFigureNames, E.HekSta_Zumen);
    for (int s = 10; s < 23; ++s) units(s);
}
