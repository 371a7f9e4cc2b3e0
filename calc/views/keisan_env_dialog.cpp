/*
 * Runs the calculation settings dialog without a window. FormCreate reads the settings into
 * WorkEnv, copies them to OrgEnv and fills the controls; edits then change control and grid texts.
 * The OK and master buttons check those texts, carry them back into WorkEnv and write the ini, and
 * Finish compares WorkEnv with OrgEnv. One OldText serves edits and grid cells alike, so the enter
 * or select call must come before the matching exit call. Grids are told apart by Tag, and the
 * cell methods must agree on what a tag's rows and columns mean.
 */
#include "calc/views/keisan_env_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/drawing_styles.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_ini_text.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/text/settings_file_damage.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cKF006ZeroMessage = "0以下の数値は入力できません";

// ---------------------------------------------------------------- grid

void TKF006Grid::SetRowCount(int32_t N) {
    RowCount = std::max(N, 0);
    // Rows that stay keep their text, and new rows get ColCount empty cells, which keeps Cells
    // rectangular as Cell expects.
    Cells.resize(static_cast<size_t>(RowCount), std::vector<std::string>(static_cast<size_t>(ColCount)));
    // A cursor past the end moves to the last row: with Row 4, cutting to 3 rows gives Row 2.
    // Without rows it rests at 0.
    if (Row >= RowCount) Row = std::max(RowCount - 1, 0);
}

void TKF006Grid::SetColCount(int32_t N) {
    ColCount = std::max(N, 0);
    for (auto& r : Cells) r.resize(static_cast<size_t>(ColCount));
}

// Arguments run column first while Cells is stored row first. An index outside the grid throws
// EListError instead of reading past the vectors.
std::string& TKF006Grid::Cell(int32_t C, int32_t R) {
    if (C < 0 || C >= ColCount || R < 0 || R >= RowCount)
        throw EListError(Format("%s のセル (%d, %d) はありません", Name, C, R));
    return Cells[static_cast<size_t>(R)][static_cast<size_t>(C)];
}

const std::string& TKF006Grid::Cell(int32_t C, int32_t R) const { return const_cast<TKF006Grid*>(this)->Cell(C, R); }

// ---------------------------------------------------------------- model

namespace {

// Tags of the unit grids, 23 in all, the same ones that the table in CellEditor maps to sections.
// 37 lies between them but is a plain number grid.
bool IsUnitTag(int32_t Tag) { return (Tag >= 16 && Tag <= 36) || Tag == 38 || Tag == 39; }

// The numeric edits whose value must stay above zero.
const char* const cPositiveEdits[7] = {"edtHekiRyo_Mi",   "edtSyuki",     "edtNValueDist", "edtKazyuToutoSyu",
                                       "edtFlplBeam",     "edtDriftRLim", "edtSujiWHRate"};

// The lock walks these pages.
const char* const cLockPages[] = {"tabKeisan1", "tabKeisan2", "tabKeisan3", "tabKeisan4", "tabKeisan5", "tabKeisan6",
                                  "tabKyoSta1", "tabKyoSta2", "tabKyoSta3", "tabKyoSta4", "tabKyoSta5", "tabKyoSta6",
                                  "tabGaiSta1", "tabHekSta1", "tabHekSta2", "tabHekSta3", "tabHekSta4", "tabHekSta5",
                                  "tabHekSta6", "tabHekSta7", "tabHekSta8"};

// Builds the choices for a pattern cell. 未設定 comes first whatever the file holds, and a pattern of
// that name in the file is skipped so that it is not offered twice.
std::vector<std::string> PatternNames(const std::string& File, bool Section) {
    TStringList names;
    if (Section) {
        TDrawPtnListD l;
        l.LoadNames(File);
        l.FillNames(names);
    } else {
        TDrawPtnList l;
        l.LoadNames(File);
        l.FillNames(names);
    }
    std::vector<std::string> out{"未設定"};
    for (int i = 0; i < names.Count(); ++i)
        if (names[i] != "未設定") out.push_back(names[i]);
    return out;
}

void Warn(const std::string& Text) { MessageDlg(Text, mtWarning, TMsgDlgButtons{mbOK}); }

}  // namespace

TKF006Model::TKF006Model() {
    auto add = [&](const char* Name, TKF006Kind Kind, const char* Caption) {
        TKF006Control c;
        c.Name = Name;
        c.Kind = Kind;
        c.Caption = Caption;
        Controls.push_back(c);
    };
    // These four have an empty Page, so the lock loop passes over them; chkKeisan_EnableClick sets
    // the OK and master buttons by name.
    add("chkKeisan_Enable", ckCheck, "内容を理解した上で変更する");
    add("btnMast", ckButton, "マスター更新");
    add("Btnok", ckButton, "確定");
    add("Btncan", ckButton, "中止");
    Bind(bmDeclare);
    // The maps hold positions, so they are built once Bind has declared everything. Names must be
    // unique: of two equal ones the map keeps the later, while the linear search finds the first.
    for (size_t i = 0; i < Controls.size(); ++i) fIndex[Controls[i].Name] = i;
    for (size_t i = 0; i < Grids.size(); ++i) fGridIndex[Grids[i].Name] = i;
    ActivePage.assign(PageGroups().size(), 0);
}

TKF006Model::~TKF006Model() = default;

// ActivePage has one entry per group of this list. The page names are the same as in cLockPages; a
// page added only here would stay outside the lock.
const std::vector<std::pair<std::string, std::vector<std::string>>>& TKF006Model::PageGroups() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"構造計算", {"tabKeisan1", "tabKeisan2", "tabKeisan3", "tabKeisan4", "tabKeisan5", "tabKeisan6"}},
        {"構造計算書", {"tabKyoSta1", "tabKyoSta2", "tabKyoSta3", "tabKyoSta4", "tabKyoSta5", "tabKyoSta6"}},
        {"構造計算概要書", {"tabGaiSta1"}},
        {"壁量計算書",
         {"tabHekSta1", "tabHekSta2", "tabHekSta3", "tabHekSta4", "tabHekSta5", "tabHekSta6", "tabHekSta7",
          "tabHekSta8"}},
    };
    return groups;
}

// The walk after the map lookup still finds a control before fIndex is built. The reference points
// into Controls and goes stale if that vector grows.
TKF006Control& TKF006Model::Control(const std::string& Name) {
    auto it = fIndex.find(Name);
    if (it != fIndex.end()) return Controls[it->second];
    for (auto& c : Controls)
        if (c.Name == Name) return c;
    throw EListError("コントロール " + Name + " はありません");
}

const TKF006Control& TKF006Model::Control(const std::string& Name) const {
    return const_cast<TKF006Model*>(this)->Control(Name);
}

bool TKF006Model::HasControl(const std::string& Name) const {
    return std::any_of(Controls.begin(), Controls.end(), [&](const TKF006Control& c) { return c.Name == Name; });
}

TKF006Grid& TKF006Model::Grid(const std::string& Name) {
    auto it = fGridIndex.find(Name);
    if (it != fGridIndex.end()) return Grids[it->second];
    for (auto& g : Grids)
        if (g.Name == Name) return g;
    throw EListError("グリッド " + Name + " はありません");
}

// The first grid with the tag wins, so tags must be unique. A tag without a grid throws, also out
// of the cell methods that call this.
TKF006Grid& TKF006Model::GridByTag(int32_t Tag) {
    for (auto& g : Grids)
        if (g.Tag == Tag) return g;
    throw EListError(Format("タグ %d のグリッドはありません", Tag));
}

TKF006Group& TKF006Model::GroupNamed(const std::string& Name) {
    for (auto& g : Groups)
        if (g.Name == Name) return g;
    throw EListError("グループ " + Name + " はありません");
}

// ---------------------------------------------------------------- life cycle

void TKF006Model::FormCreate(const std::string& AppTitle) {
    Caption = AppTitle + " 計算用環境設定";
    KyoPlanPtnNames = PatternNames(gMastDir + "/作図環境_許容.ini", false);
    KyoSecPtnNames = PatternNames(gMastDir + "/作図環境_許容.ini", true);
    HekPlanPtnNames = PatternNames(gMastDir + "/作図環境_壁量.ini", false);
    HekSecPtnNames = PatternNames(gMastDir + "/作図環境_壁量.ini", true);
    // Cleared because the end of this method appends to it; a second FormCreate would otherwise
    // list the page twice.
    HiddenPages.clear();
    // Without an open building the establishment folder takes the place of the data folder, and
    // NoProject keeps the OK button disabled.
    if (!gDataDir.empty()) {
        NoProject = false;
        WorkEnv.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    } else {
        NoProject = true;
        WorkEnv.LoadFromIni(gMastDir, gEstablishmentDir, gEstablishmentDir);
    }
    // Taken before any edit can be stored, since Finish counts the changes against this copy.
    OrgEnv.Assign(WorkEnv);
    OldText.clear();
    LoadControls();
    // The dialog opens locked. The handler runs after LoadControls so that the lock has the last
    // word on Enabled.
    Control("chkKeisan_Enable").Checked = false;
    chkKeisan_EnableClick();

    // Hidden for good; their settings are still loaded and stored.
    Control("RdoColmSetuWay3").Visible = false;
    GroupNamed("pnlTawami").Visible = false;
    TKF006Grid& yuka = Grid("AdvHekiRyo46_Yuka");
    // Width 0 hides a column but keeps its cells, so column numbers do not shift. ColWidths needs
    // at least seven entries here.
    for (int c = 4; c <= 6; ++c) yuka.ColWidths[static_cast<size_t>(c)] = 0;
    Grid("AdvZiban").ColWidths[1] = 0;
    // A name that was not declared throws here, so renaming a group or control means changing
    // these lists too.
    for (const char* g : {"grpSyuki", "grpLeveQWay", "grpColmSetuWay", "grpWallPostWay", "grpZishinCeWay",
                          "grpKisoSection", "grpKabeKazyuHaibun", "grpWallBunpPosi", "grpColmSWari", "grpWallPreWay"})
        GroupNamed(g).Visible = false;
    for (const char* c : {"chkColmJointCrossWall", "chkLevePowerDec", "chkWindUseCf", "lblBeamEdgeForce",
                          "edtBeamEdgeForce", "chkSujiMetalBeam", "chkBeamIntoCheck", "chkForceKyoZakutu",
                          "chkHaneBeamDivi", "chkWindUseCe", "chkDriftRRig", "edtDriftRLim", "lblDriftRLim",
                          "chkKisoCrossDivi", "chkKisoQSpanRate1", "lblConkQLongBai", "edtConkQLongBai",
                          "lblConkFLongBai", "edtConkFLongBai", "chkUseCeOne", "chkHizyuCabi", "chkHizyuBeam",
                          "chkHizyuColm", "chkOpenKazyu", "chkTouToOneSyu", "lblKazyuToutoSyu", "edtKazyuToutoSyu",
                          "chkFlplBeam"})
        Control(c).Visible = false;
    HiddenPages.push_back("tabKeisan6");
}

void TKF006Model::FormShow() {
    ActiveGroup = 0;
    ActivePage.assign(PageGroups().size(), 0);
}

// Any result but mrOk counts as no change and leaves the globals alone.
int32_t TKF006Model::Finish(TModalResult Result) {
    int32_t changes = Result == mrOk ? WorkEnv.Compare(OrgEnv) : 0;
    if (changes != 0) LoadCalcEnvGlobals(CalcKind);
    return changes;
}

// ---------------------------------------------------------------- lock and buttons

void TKF006Model::SetEnable(bool Checked) {
    Control("chkKeisan_Enable").Checked = Checked;
    chkKeisan_EnableClick();
}

void TKF006Model::chkKeisan_EnableClick() {
    const bool on = Control("chkKeisan_Enable").Checked;
    auto locked = [](const std::string& Page) {
        return std::find(std::begin(cLockPages), std::end(cLockPages), Page) != std::end(cLockPages);
    };
    // Overwrites Enabled for everything on the locked pages, so finer rules have to be applied
    // after it.
    for (auto& c : Controls)
        if (locked(c.Page)) c.Enabled = on;
    // These three stay disabled in both states, which is why they follow the loop that may just
    // have enabled them.
    for (const char* n : {"chkHizyuCabi", "chkHizyuBeam", "chkHizyuColm"}) Control(n).Enabled = false;
    for (auto& g : Grids)
        if (locked(g.Page)) g.Enabled = on;
    // OK writes to the data folder and so needs an open building; the master button works without
    // one.
    Control("Btnok").Enabled = on && !NoProject;
    Control("btnMast").Enabled = on;
    // The loop may have enabled the distance edit as well, so the radio rule switches it off again
    // where it does not apply. While locked the rule is skipped, as it could enable that edit in
    // spite of the lock.
    if (on) rdoMitsu_0Click();
}

// WorkEnv is not touched until the checks pass. A value StoreControls cannot read ends in a
// message and false. Folders are written in the given order and the first failure ends the loop;
// both callers turn false into mrNone.
bool TKF006Model::StoreAndSave(const std::vector<std::string>& Folders) {
    if (!CheckBeforeStore()) return false;
    try {
        StoreControls();
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    for (const std::string& f : Folders) {
        try {
            WorkEnv.SaveToIni(f);
        } catch (const Exception& e) {
            MessageDlg(std::string(cKeisanIniFileName) + " を保存できませんでした。\n" + e.Message(), mtError,
                       TMsgDlgButtons{mbOK});
            return false;
        }
    }
    return true;
}

TModalResult TKF006Model::BtnokClick() {
    // Without a building there is no data folder to write, so storing is skipped and the result is
    // still mrOk.
    if (!NoProject && !StoreAndSave({gDataDir})) return mrNone;
    return mrOk;
}

TModalResult TKF006Model::btnMastClick() {
    // The establishment folder is written in either case, the data folder only when a building is
    // open. On failure the lock stays open so that the value can be corrected.
    std::vector<std::string> folders{gEstablishmentDir};
    if (!NoProject) folders.push_back(gDataDir);
    if (!StoreAndSave(folders)) return mrNone;
    SetEnable(false);
    return mrOk;
}

void TKF006Model::controlEnter(const std::string& Name) {
    // Leaving early for other edits keeps them from overwriting the shared OldText.
    if (std::find(std::begin(cPositiveEdits), std::end(cPositiveEdits), Name) == std::end(cPositiveEdits)) return;
    OldText = Control(Name).Text;
}

void TKF006Model::controlExit(const std::string& Name) {
    if (std::find(std::begin(cPositiveEdits), std::end(cPositiveEdits), Name) == std::end(cPositiveEdits)) return;
    TKF006Control& c = Control(Name);
    // Tag 255 exempts an edit from the check. The text put back is the right one only if
    // controlEnter ran for this same edit.
    if (StrToFloatLoose(c.Text) <= 0 && c.Tag != 255) {
        Warn(cKF006ZeroMessage);
        c.Text = OldText;
    }
}

// Unlike controlExit this needs no OldText and shows no message: zero or less simply becomes 1.
void TKF006Model::EdtTawamiExit(const std::string& Name) {
    TKF006Control& c = Control(Name);
    if (StrToFloatLoose(c.Text) <= 0) c.Text = "1";
}

void TKF006Model::chkTwmM_Click(const std::string& Name) {
    // The box and its millimetre edit share a panel.
    const std::string edit = "EdtTwmM_" + Name.substr(std::string("chkTwmM_").size());
    if (HasControl(edit)) Control(edit).Enabled = Control(Name).Checked;
}

void TKF006Model::rdoMitsu_0Click() {
    const bool extra = Control("rdoMitsu_1").Checked || Control("rdoMitsu_2").Checked;
    Control("lblMitsuDist").Enabled = extra;
    Control("edtMitsuDist").Enabled = extra;
}

void TKF006Model::RowButtonClick(const std::string& Button) {
    // Splits at the last underscore: btnZishinZ_Add gives the word ZishinZ, hence the grid
    // AdvZishinZ, and the action Add. A name without an underscore is ignored, while an unknown
    // grid throws.
    const size_t us = Button.rfind('_');
    if (Button.size() < 4 || us == std::string::npos) return;
    const std::string word = Button.substr(3, us - 3), action = Button.substr(us + 1);
    const std::string grid = "Adv" + word;
    TKF006Grid& g = Grid(grid);
    // First data row. The header rows above it are not copied, deleted or sorted.
    const int32_t first = word == "TaiFu" ? 2 : 1;
    if (action == "Add") {
        std::vector<std::string> row(static_cast<size_t>(g.ColCount));
        // With no data row there is nothing to copy; the new row starts empty.
        if (g.RowCount > first) row = g.Cells.back();
        g.SetRowCount(g.RowCount + 1);
        g.Cells.back() = row;
        g.Row = g.RowCount - 1;
    } else if (action == "Del") {
        if (g.RowCount > first && g.Row >= first) {
            // Erasing first removes the row under the cursor; SetRowCount alone would cut the last
            // one. It also pulls the cursor back if the last row went.
            g.Cells.erase(g.Cells.begin() + g.Row);
            g.SetRowCount(g.RowCount - 1);
            if (g.Row < first && g.RowCount > first) g.Row = first;
        }
    } else if (action == "Sort") {
        auto value = [&](int32_t r) { return StrToFloatLoose(g.Cell(0, r)); };
        bool swapped = false;
        // Exchange sort of whole rows by the number in column 0: 3, 1, 2 becomes 1, 3, 2 and then
        // 1, 2, 3.
        for (int32_t i = first; i < g.RowCount; ++i)
            for (int32_t j = i + 1; j < g.RowCount; ++j)
                if (value(i) > value(j)) {
                    std::swap(g.Cells[static_cast<size_t>(i)], g.Cells[static_cast<size_t>(j)]);
                    swapped = true;
                }
        // No swap means the rows were already ascending, so the same button turns them round: 1,
        // 2, 3 becomes 3, 2, 1. Rows that all hold one number stay put.
        if (!swapped)
            for (int32_t i = first; i < g.RowCount; ++i)
                for (int32_t j = i + 1; j < g.RowCount; ++j)
                    if (value(i) < value(j)) std::swap(g.Cells[static_cast<size_t>(i)], g.Cells[static_cast<size_t>(j)]);
    }
}

// ---------------------------------------------------------------- grid cells

bool TKF006Model::CellIsFixed(int32_t Tag, int32_t C, int32_t R) const {
    // Fixed cells get centred text and no editor. Tags 0, 3 and 11 have two header rows, the unit
    // grids one header row and two fixed columns. A tag that is neither listed nor a unit tag,
    // such as 9, has no fixed cells.
    switch (Tag) {
    case 0: return C < 1 || R < 2;
    case 1: case 2: case 7: return R < 1;
    case 3: return R < 2;
    case 4: case 5: case 6: case 8: case 10: case 37: return C < 1 || R < 1;
    // The header rows and columns of the grid controls themselves.
    case 11: return C < 1 || R < 2;
    case 12: case 13: case 14: case 15: return C < 1 || R < 1;
    case 40: case 41: return R < 1;
    default: return IsUnitTag(Tag) && (C < 2 || R < 1);
    }
}

TKF006Align TKF006Model::CellAlignment(int32_t Tag, int32_t C, int32_t R) const {
    if (CellIsFixed(Tag, C, R)) return alCentre;
    if (Tag == 1) return C == 1 ? alRight : alLeft;
    // Column 2 and those from 4 up are the ones CellEditor makes numeric for this tag.
    if (Tag == 11) return (C == 2 || C >= 4) && R >= 2 ? alRight : alLeft;
    if (Tag >= 13 && Tag <= 15) return alLeft;
    if (Tag == 12) return C >= 2 && R != 0 ? alRight : alLeft;
    // Columns 0 and 1 left above as fixed cells, so this puts the unit name in column 2 to the
    // left and the later columns to the right.
    if (IsUnitTag(Tag)) return C <= 2 ? alLeft : alRight;
    return alRight;
}

// The kind starts as edNone, which CanEditCell reads as not editable, so a case that sets nothing
// closes the cell.
TKF006CellEditor TKF006Model::CellEditor(int32_t Tag, int32_t C, int32_t R) const {
    TKF006CellEditor e;
    if (CellIsFixed(Tag, C, R)) return e;
    auto numeric = [&](int32_t Decimals, bool Minus = false, int32_t Digits = 9) {
        e.kind = TKF006CellEditor::edNumeric;
        e.Decimals = Decimals;
        e.AllowMinus = Minus;
        e.IntDigits = Digits;
    };
    // Stored and drawn texts are the same unless a case replaces Shown afterwards. Items is copied
    // before the move empties the parameter.
    auto pick = [&](std::vector<std::string> Items) {
        e.kind = TKF006CellEditor::edPick;
        e.Items = Items;
        e.Shown = std::move(Items);
    };
    switch (Tag) {
    case 0: case 2: case 5: case 10: numeric(5); break;
    case 7: case 8: case 9: case 37: numeric(5, true); break;
    case 1:
        if (C == 0) pick({"2", "3"});
        else if (C == 1) numeric(0);
        else if (C == 2 || C == 3) pick({"1", "2", "3"});
        else if (C == 4) {
            // The cell stores 0 or 1 while the list draws names, so both lists must keep one
            // order. CellShownText makes the same translation.
            pick({"0", "1"});
            e.Shown = {RoofWeightNames[0], RoofWeightNames[1]};
        } else e.kind = TKF006CellEditor::edText;
        break;
    case 3: numeric(C == 0 ? 0 : 5); break;
    case 4: numeric(C == 1 || C == 2 ? 0 : 5); break;
    case 6:
        // Two cells of row 3 have no editor. CellShownText draws them blank and ValidatedCell
        // leaves them out, so the three methods must change together.
        if (!(R == 3 && (C == 2 || C == 3))) numeric(5);
        break;
    case 11:
        if (C == 2 || C >= 4) numeric(3);
        else e.kind = TKF006CellEditor::edText;
        break;
    case 12: e.kind = TKF006CellEditor::edText; break;
    case 13: case 14: case 15: {
        if (C != 1) break;
        // Rows up to planRows offer plan patterns, later ones section patterns: for tag 14, rows 1
        // to 3 are plans and row 4 starts the sections.
        const int32_t planRows = Tag == 13 ? 19 : Tag == 14 ? 3 : 14;
        const bool kyo = Tag != 15;
        pick(R <= planRows ? (kyo ? KyoPlanPtnNames : HekPlanPtnNames) : (kyo ? KyoSecPtnNames : HekSecPtnNames));
        break;
    }
    case 40: case 41: numeric(C == 0 ? 0 : 3); break;
    default:
        if (IsUnitTag(Tag)) {
            if (C == 2) {
                // The units allowed for the entry's quantity kind, in code order.
                int s = -1;
                for (int i = 0; i < static_cast<int>(cStaUnitSectionCount); ++i) {
                    // The place in this table is the section number, so it must follow the order
                    // of StaUnitSections: tag 39 stands fourth and gives section 3. It needs at
                    // least cStaUnitSectionCount entries.
                    static const int32_t tags[23] = {16, 17, 18, 39, 19, 20, 21, 22, 23, 38, 24, 25,
                                                     26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
                    if (tags[i] == Tag) s = i;
                }
                std::vector<std::string> names;
                // Row 0 is the header, so row R shows entry R - 1. A row beyond the section, or a
                // kind without a unit set, ends in an empty list.
                if (s >= 0 && R >= 1 && static_cast<size_t>(R - 1) < StaUnitSections[s].Count) {
                    const uint8_t kind = StaUnitSections[s].Entries[R - 1].Kind;
                    const uint64_t set = kind < std::size(UnitKindSets) ? UnitKindSets[kind] : 0;
                    for (int code = 0; code < 53; ++code)
                        if (set & UnitBit(code)) names.push_back(UnitNames[code]);
                }
                pick(names);
            } else if (C == 3) {
                // Two digits without a sign match the range 0 to 99 that CellExit enforces.
                numeric(0, false, 2);
            }
        }
    }
    return e;
}

std::string TKF006Model::CellShownText(int32_t Tag, int32_t C, int32_t R) const {
    const std::string& t = const_cast<TKF006Model*>(this)->GridByTag(Tag).Cell(C, R);
    if (Tag == 1 && C == 4 && R >= 1) {
        int32_t v = 0;
        // Only 0 and 1 have a name; another text is shown as it stands.
        if (TryStrToInt(t, v) && v >= 0 && v < 2) return RoofWeightNames[v];
        return t;
    }
    if (Tag == 6 && R == 3 && (C == 2 || C == 3)) return "";
    return t;
}

bool TKF006Model::ValidatedCell(int32_t Tag, int32_t C, int32_t R) const {
    // Cells whose number must be above zero, a rule shared by CanEditCell, CellExit and
    // CheckBeforeStore. A grid left out, such as tag 9 whose editor allows a minus, may hold zero
    // or less.
    switch (Tag) {
    case 0: return C > 0 && R > 1;
    case 2: return R > 0;
    case 3: return R > 1;
    case 4: case 5: case 10: return C > 0 && R > 0;
    case 6: return C > 0 && R > 0 && !(R == 3 && (C == 2 || C == 3));
    default: return false;
    }
}

void TKF006Model::ClickCell(int32_t Tag, int32_t C, int32_t R) {
    TKF006Grid& g = GridByTag(Tag);
    if (C < g.ColCount && R < g.RowCount) OldText = g.Cell(C, R);
}

void TKF006Model::SelectCell(int32_t Tag, int32_t C, int32_t R) {
    TKF006Grid& g = GridByTag(Tag);
    if (C >= g.ColCount || R >= g.RowCount) return;
    g.Col = C;
    g.Row = R;
    // Tags 1, 7, 8, 9, 12 and 37 are left out and keep the earlier OldText. Row is set for them
    // too, as the row buttons act on it.
    const bool keeps = Tag == 0 || (Tag >= 2 && Tag <= 6) || Tag == 10 || Tag == 11 || (Tag >= 13 && Tag <= 36) ||
                       Tag == 38 || Tag == 39 || Tag == 40 || Tag == 41;
    if (keeps) OldText = g.Cell(C, R);
}

bool TKF006Model::CanEditCell(int32_t Tag, int32_t C, int32_t R) {
    TKF006Grid& g = GridByTag(Tag);
    if (C >= g.ColCount || R >= g.RowCount || !g.Enabled) return false;
    // Checked before the editor opens; OldText then takes the cell's text so that CellExit can put
    // it back after a bad entry.
    if (ValidatedCell(Tag, C, R)) {
        if (StrToFloatLoose(g.Cell(C, R)) <= 0) {
            Warn(cKF006ZeroMessage);
            g.Cell(C, R) = OldText;
        }
        OldText = g.Cell(C, R);
    }
    return CellEditor(Tag, C, R).kind != TKF006CellEditor::edNone;
}

bool TKF006Model::EnterCell(int32_t Tag, int32_t C, int32_t R, const std::string& Text) {
    TKF006Grid& g = GridByTag(Tag);
    if (C >= g.ColCount || R >= g.RowCount) return false;
    // Only numeric cells are parsed and rewritten; other texts are stored as given. Zero passes
    // here even where it is not allowed, because CellExit makes that check.
    std::string kept = Text;
    if (CellEditor(Tag, C, R).kind == TKF006CellEditor::edNumeric) {
        // Blank or a lone sign is no number: storing it would give 0 (or
        // refuse the OK) for a value never typed.
        Extended v = 0;
        if (!TryStrToFloat(Trim(Text), v) || !std::isfinite(v) || !KeisanNumberKept(Text)) return false;
        kept = KeptNumberText(static_cast<double>(v));
    }
    g.Cell(C, R) = kept;
    // The brace table is symmetric: the mirror takes the value as it is
    // typed, not later from a cell that may still hold the old one.
    if (Tag == 9 && R < g.ColCount && C < g.RowCount) g.Cell(R, C) = kept;
    return true;
}

void TKF006Model::CellExit(int32_t Tag, int32_t C, int32_t R) {
    TKF006Grid& g = GridByTag(Tag);
    if (C >= g.ColCount || R >= g.RowCount) return;
    // The text put back is whatever was kept last, so the select or edit call for this cell must
    // have come first.
    if (ValidatedCell(Tag, C, R) && StrToFloatLoose(g.Cell(C, R)) <= 0) {
        Warn(cKF006ZeroMessage);
        g.Cell(C, R) = OldText;
    } else if (IsUnitTag(Tag) && C == 3 && R >= 1) {
        int32_t d = 0;
        if (!TryStrToInt(g.Cell(C, R), d) || d < 0 || d > 99) {
            Warn("桁数は0～99の整数で入力してください");
            g.Cell(C, R) = OldText;
        }
    }
}

bool TKF006Model::CheckBeforeStore() {
    // A number with more digits than the file keeps would come back as
    // another one than the page showed.
    std::string unkept;
    // Failing edits are gathered into one message, whereas the grid check below stops at the first
    // bad cell and moves the cursor there.
    for (const TKF006Control& c : Controls)
        if (c.Kind == ckEdit && c.Numeric && !KeisanNumberKept(c.Text))
            unkept += (unkept.empty() ? "" : "\n") + ValueItsReaderRefusesText(c.Caption, c.Text, "構造計算用設定");
    if (!unkept.empty()) {
        Warn(unkept);
        return false;
    }
    // Goes through the grids again because a value loaded from the settings may never have passed
    // CellExit.
    for (auto& g : Grids)
        for (int32_t r = 0; r < g.RowCount; ++r)
            for (int32_t c = 0; c < g.ColCount; ++c)
                if (ValidatedCell(g.Tag, c, r) && StrToFloatLoose(g.Cell(c, r)) <= 0) {
                    g.Col = c;
                    g.Row = r;
                    Warn(cKF006ZeroMessage);
                    return false;
                }
    return true;
}
