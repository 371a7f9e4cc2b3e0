// Readers and handlers of the region, temporary line, move, load,
// foundation, joist, floor panel, horizontal member, text and name pages.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/masters/general_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "editor/plan/plan_editor_core.h"
#include "geometry/tolerance.h"
#include "model/generation/section_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

using namespace panel_pages;

// The first level record of kind 1 on the level; 1 when there is none.
int32_t LevelGridRecOrFirst(int32_t Level) {
    // Records are counted from 1, so the loop runs up to and including Count. The fallback 1 also
    // comes back for an empty table, so the result alone does not show that such a record exists.
    const auto& grids = Model().Grids;
    for (int32_t i = 1; i <= grids.Count(); ++i) {
        const TGridRec g = grids[i];
        if (g.Kind == kLevelKindStorey && g.Floor == Level) return i;
    }
    return 1;
}

// Each line carries its code as the item's object. ShowStoredCode and StoredCodeOf work in codes,
// so the list has to be filled before a stored code is shown on it.
void FillChoices(TComboState& C, const TPanelChoices& Choices) {
    C.Clear();
    for (const auto& [text, code] : Choices) C.Items.AddObject(text, code);
}

// The limit of 56 is tested in bytes, and the cut goes through MbcsCopy because the names are
// multibyte text. The suffix is added before the cut, so a name that already fills 56 bytes loses
// the suffix completely, while a join of exactly 56 bytes is kept whole.
std::string ShortJoin(const std::string& Name, const char* Suffix) {
    std::string s = Name + Suffix;
    if (s.size() > 56) s = MbcsCopy(s, 1, 56);
    return s;
}

// The two arrays run in parallel in the order edge top, edge bottom, centre top, centre bottom.
// ReadKisoInp builds its lists in that same order, and FillBarGrid and ReadBarGrid find the grid
// through the edit's Tag, so that Tag must be the edit's index here, 0 to 3.
const char* const kBarEdits[4] = {"edtKisoInp_EdgeTopKin", "edtKisoInp_EdgeBtmKin", "edtKisoInp_CentTopKin",
                                  "edtKisoInp_CentBtmKin"};
const char* const kBarGridNames[4] = {"advKisoInp_EdgeTopKin", "advKisoInp_EdgeBtmKin", "AdvKisoInp_CentTopKin",
                                      "advKisoInp_CentBtmKin"};

// A missing master list and an unknown code both give an empty name. In the record comparisons
// such a code therefore equals a combo whose text is blank.
std::string GeneralName(const TList_MastGeneral* List, Integer Code) {
    return List && List->IndexOfCode(Code) >= 0 ? List->GetNameOfCode(Code) : std::string();
}

// The text is set after the selection, so a name the master knows but the combo does not list is
// still displayed. The record comparisons read this text and not the selected index. An unknown
// code clears both.
void ShowGeneralName(TComboState& C, const TList_MastGeneral* List, Integer Code) {
    const std::string name = GeneralName(List, Code);
    C.Select(name.empty() ? -1 : C.Items.IndexOf(name));
    C.Text = name;
}

// The comparison is exact, with no tolerance. Record values reach the edits through
// FloatToStrTrim, and a typed value that parses to a slightly different number counts as a
// different record.
bool SameFloat(const TPanelControl& C, double Value) { return static_cast<double>(StrToFloatLoose(C.Text)) == Value; }

}  // namespace

// ---------------------------------------------------------------- shared

std::string TPF301::LevelName(int32_t Record) const {
    // A record number without a grid gives an empty name instead of an out-of-range access. Labels
    // built from it then show just their suffix, such as "(上端)".
    return HasGrid(Record) ? Model().Grids[Record].Name.str() : std::string();
}

// The joist pages add this to the typed height to store an absolute one. The sill and beam pages
// add the offset without the level, so the two kinds of result must not be mixed.
double TPF301::LevelRecordHeight(int32_t Record) const { return LevelOf(Record) + OffsetOf(Record); }

// The prefix is completed with Zai, Tou, W and H, so a page can use this when its four combos
// follow that naming. Lengths are looked up from the codes, with size kind 1 for widths and 2 for
// heights. Without a master set the material is -1.
TPanelMember TPF301::ReadMemberCombos(const TPanelPage& P, std::string_view Prefix) const {
    const std::string p(Prefix);
    TPanelMember m;
    m.Material = gMastSet ? FindMaterialIndex(*gMastSet, P[p + "Zai"].Combo, P[p + "Tou"].Combo) : -1;
    m.WidthCode = CodeOf(P[p + "W"].Combo, 1);
    m.HeightCode = CodeOf(P[p + "H"].Combo, 2);
    m.Width = LengthOfCode(1, m.WidthCode);
    m.Height = LengthOfCode(2, m.HeightCode);
    return m;
}

// Width and Height of M are not looked at: the codes and the material decide what is shown, which
// is why ReadRomInp can pass 0 for both lengths. Position names the material list the pair of
// material combos was set up with, so it has to agree with the one in SetupMemberPage.
void TPF301::SelectMember(TPanelPage& P, std::string_view Prefix, int Position, const TPanelMember& M, bool Keep) {
    const std::string p(Prefix);
    PanelSelectCode(P[p + "W"].Combo, Keep, 1, M.WidthCode);
    PanelSelectCode(P[p + "H"].Combo, Keep, 2, M.HeightCode);
    SelectMaterialPair(Position, M.Material, P[p + "Zai"].Combo, false, P[p + "Tou"].Combo);
}

// The slot filled last is the one StoreSizeDefaults writes back to, since that call takes no slot.
// A page with several members must therefore fill the one to be remembered at the end. The
// thickness combo, suffix T, takes part when Thickness is set.
void TPF301::FillMemberSlot(TPanelPage& P, std::string_view Prefix, uint8_t Slot, bool Thickness) {
    const std::string p(Prefix);
    FillSizeDefaults(Slot, &P[p + "Zai"].Combo, Thickness ? &P[p + "T"].Combo : nullptr, &P[p + "H"].Combo,
                     &P[p + "W"].Combo, &P[p + "Tou"].Combo);
}

void TPF301::FillClearanceLines(TPanelPage& P, std::string_view Start, std::string_view End) {
    // Both clearances come from the environment file, with 7.5 and 124.5 used when the keys are
    // absent. They pass through StrToInner100 and back, so the lines show the same number format
    // as the rest of the panel.
    TMemIniFile ini(fEnvPath);
    const std::string one = ini.ReadString("共通", "大引きクリア１", "7.5");
    const std::string two = ini.ReadString("共通", "大引きクリア２", "124.5");
    for (std::string_view n : {Start, End}) {
        TComboState& c = P[n].Combo;
        // The index is saved before the list is emptied and put back afterwards, so rebuilding the
        // lines does not lose the choice. With nothing selected, -1 is raised to 0 and the line なし
        // is chosen.
        const int keep = c.ItemIndex;
        c.Clear();
        c.Items.Add("なし");
        c.Items.Add(Inner100ToStr(static_cast<double>(StrToInner100(one))));
        c.Items.Add(Inner100ToStr(static_cast<double>(StrToInner100(two))));
        c.Select(std::max(0, keep));
    }
}

// Page 57 serves both ReadGneNam and ReadGneNam2, so whether its edit takes free text depends on
// the flag those readers set. The other two edits are recognised by name on whatever page they
// stand.
bool TPF301::EditTakesText(uint8_t Page, std::string_view Name) const {
    if (Page == 57) return Name == "EdtGneNam" && !fGneNamNumeric;
    return Name == "mmMojiInp_Moji" || Name == "edtRomInpDrawName";
}

// True means the text was refused and the message has been shown. False covers both a good number
// and a page with no whole number to test, including page 57 while it asks for a name. The edits
// tested here are the ones ReadStadHonsu, ReadGneNam and SetupHojoDataInp later convert with
// StrToInt, which have no handler of their own for bad text.
bool TPF301::ValidateWholeNumbers(uint8_t Index) {
    const char* edit = Index == 33   ? "edtStadHonsu"
                       : Index == 57 ? (fGneNamNumeric ? "EdtGneNam" : nullptr)
                       : Index == 78 ? "edtHojoDataInpW"
                                     : nullptr;
    if (!edit) return false;
    try {
        StrToInt(fPages[Index][edit].Text);
    } catch (const EConvertError& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- regions, lines, moves, loads

int32_t TPF301::FloorDiaphragmCode(bool None) {
    // The order is: -1 when none is asked for, then the code of the selected line, then the
    // project setting. The settings file is read anew on each call that gets that far, so a
    // changed project default takes effect without reopening the page.
    if (None) return -1;
    const TComboState& c = fPages[1]["cmbRoomInp_FlplKouM"].Combo;
    if (c.ItemIndex >= 0) return ObjectOf(c);
    TDataWorkFile settings;
    settings.Read(gDataDir);
    return settings.Kouzou.FloorDiaphragm;
}

namespace {

bool DiaphragmTakesJoists(int32_t Code) {
    // A missing master or an unknown code counts as a diaphragm without joists, which leaves the
    // joist group disabled. The index test comes before Get, because Get takes a row and not a
    // code.
    if (!gMastBaiFlplKoumen || gMastBaiFlplKoumen->IndexOfCode(Code) < 0) return false;
    return gMastBaiFlplKoumen->Get(gMastBaiFlplKoumen->IndexOfCode(Code))->GetInt(TDiaphragmColumns::JoistEnd) != 0;
}

}  // namespace

void TPF301::cmbRoomInp_dtypeChange() {
    // The region kind decides which fields apply. Kind 2 switches off the floor finish, the
    // diaphragm and the joists; kind 1 keeps the use and the floor but drops the ceiling finish;
    // kind 3 keeps only floor fields. A wall calculation also disables these except the diaphragm,
    // whose combo follows the kind alone.
    TPanelPage& p = fPages[1];
    const TComboState& kind = p["cmbRoomInp_dtype"].Combo;
    // With no kind selected the enabled states stay as the last choice left them.
    if (kind.ItemIndex < 0) return;
    const int32_t k = ObjectOf(kind);
    const bool wallOnly = fCalcKind == cCalcKindWall;
    auto set = [&](const char* Label, const char* Combo, bool On) {
        p[Label].Enabled = On;
        p[Combo].Enabled = On;
    };
    set("lblRoomInp_Youto", "cmbRoomInp_Youto", (k == 0 || k == 1 || k == 4) && !wallOnly);
    set("lblRoomInp_CeilSiage", "cmbRoomInp_CeilSiage", (k == 0 || k == 2 || k == 4) && !wallOnly);
    set("lblRoomInp_FlplSiage", "cmbRoomInp_FlplSiage", k != 2 && !wallOnly);
    set("lblRoomInp_FlplKouM", "cmbRoomInp_FlplKouM", k != 2);
    // The group comes first and the JFalse rule after it. In the other order, enabling the group
    // could switch the joist member combos on again although the region does not use its own
    // joists.
    SetChildrenEnabled(1, "grpRoomInp_Jist", k != 2 && !wallOnly && DiaphragmTakesJoists(FloorDiaphragmCode(false)));
    if (p["rdoRoomInp_JFalse"].Checked) SetChildrenEnabled(1, "grpRoomInp_JZai", false);
}

void TPF301::cmbRoomInp_FlplKouMChange() {
    // In a wall calculation the joist group is left the way cmbRoomInp_dtypeChange set it,
    // whatever diaphragm is chosen.
    if (fCalcKind == cCalcKindWall) return;
    const bool on = DiaphragmTakesJoists(FloorDiaphragmCode(false));
    SetChildrenEnabled(1, "grpRoomInp_Jist", on);
    if (on) rdoRoomInp_JFalseClick(0, false);
}

void TPF301::rdoRoomInp_JFalseClick(int32_t Tag, bool ShiftHeld) {
    // Tag 0 is the JFalse radio. A plain click on it with the plan on screen is turned back into
    // JTrue, and the member combos are then left as they were. In the other cases the combos
    // simply follow the JTrue radio, so ReadRomInp passes tag 1 when it wants that refresh without
    // the swap.
    TPanelPage& p = fPages[1];
    // The model's own joists are taken only on purpose (Shift held).
    if (Tag == 0 && fView && fView->OnScreen() && !ShiftHeld) {
        p.CheckRadio("rdoRoomInp_JTrue");
        return;
    }
    SetChildrenEnabled(1, "grpRoomInp_JZai", p["rdoRoomInp_JTrue"].Checked);
}

bool TPF301::ReadRomInp(const TPanelCall& Call, TRegionValues& V) {
    TPanelPage& p = fPages[1];
    auto fill = [&] {
        // The storey indexes the CL and floor level tables, so values outside 1 to 5 show 0 in
        // both edits. A stored height of 0 means "not set" and is replaced by the storey's own
        // value. For the floor this is the floor level less the level height: a floor level of 600
        // over a level of 550 shows 50.
        if (V.Storey >= 1 && V.Storey <= 5) {
            const double ceil = V.CeilingHeight != 0 ? V.CeilingHeight : OpenBuildInfo().CL[V.Storey];
            p["edtRomInpCeil"].Text = Inner100ToStr(ceil);
            const double fl = V.FLHeight != 0
                                  ? V.FLHeight
                                  : OpenFloorLevels()[V.Storey] - static_cast<double>(Model().LevelHeight(V.Storey));
            p["edtRomInpFLz"].Text = Inner100ToStr(fl);
        } else {
            p["edtRomInpCeil"].Text = "0";
            p["edtRomInpFLz"].Text = "0";
        }
        // New input picks among the lines of the lists, while a stored region goes through
        // ShowStoredCode so that an unlisted code survives a confirm without changes.
        if (V.NewInput) {
            QCombo_SelectCode(p["cmbRomInp"].Combo, true, nullptr, V.NameCode);
            QCombo_SelectCode(p["cmbRoomInp_dtype"].Combo, true, nullptr, V.Kind);
        } else {
            // A stored name or kind no line carries is kept.
            ShowStoredCode(1, "cmbRomInp", V.NameCode);
            ShowStoredCode(1, "cmbRoomInp_dtype", V.Kind);
        }
        const char* calc[] = {"cmbRoomInp_Youto", "cmbRoomInp_CeilSiage", "cmbRoomInp_FlplSiage",
                              "cmbRoomInp_FlplKouM"};
        // A new region starts with these four combos blank. A blank diaphragm makes
        // FloorDiaphragmCode take the project setting, so the joist fields enabled further down
        // already follow the project default.
        if (V.NewInput) {
            for (const char* n : calc) {
                p[n].Combo.Select(-1);
                p[n].Combo.Text.clear();
            }
        } else {
            const int32_t codes[] = {V.Use, V.CeilingFinish, V.FloorFinish, V.FloorDiaphragm};
            for (int i = 0; i < 4; ++i) ShowStoredCode(1, calc[i], codes[i]);
            p.CheckRadio(V.UseThisJoist ? "rdoRoomInp_JTrue" : "rdoRoomInp_JFalse");
            SelectMember(p, "cmbRoomInp_J", 4, {V.JoistMaterial, V.JoistWidthCode, V.JoistHeightCode, 0, 0}, false);
            ShowStoredCode(1, "cmbRoomInp_JMuki", V.JoistDirection);
            p["edtRomInpDrawName"].Text = V.DisplayName;
            // This replaces the floor height worked out above, so an existing region shows its
            // stored value as it is, and a stored 0 is shown as 0. The ceiling height keeps the
            // storey value put in for 0.
            p["edtRomInpFLz"].Text = Inner100ToStr(V.FLHeight);
            p["chkRomInpFlplWin"].Checked = V.FloorWins;
        }
        // The handlers read the radios and combos set above, so they have to run after them. The
        // joist radio goes first, then the diaphragm, then the region kind, whose rules are the
        // widest and have the last word on what is enabled.
        rdoRoomInp_JFalseClick(1, false);
        cmbRoomInp_FlplKouMChange();
        cmbRoomInp_dtypeChange();
        ShowProjectDefaultHints(1);
    };
    // The room page is kept beside the plan: its 入力確定 hides it, and
    // what was chosen on it before is what the room is stored with.
    const bool keptPage = Call.Mode == cPanelModeReadBack && fPageShown[1];
    // When the reader reports no confirm, the values are still collected if this is a read-back of
    // a page that was showing before the call. Otherwise V is left untouched.
    if (!RunReader(Call, 1, true, fill) && !keptPage) return false;
    V.NameCode = StoredCodeOf(1, "cmbRomInp");
    V.CeilingHeight = Hundredths(p["edtRomInpCeil"]);
    V.FLHeight = Hundredths(p["edtRomInpFLz"]);
    V.Kind = static_cast<uint8_t>(StoredCodeOf(1, "cmbRoomInp_dtype"));
    V.Use = StoredCodeOf(1, "cmbRoomInp_Youto");
    V.CeilingFinish = StoredCodeOf(1, "cmbRoomInp_CeilSiage");
    V.FloorFinish = StoredCodeOf(1, "cmbRoomInp_FlplSiage");
    V.FloorDiaphragm = StoredCodeOf(1, "cmbRoomInp_FlplKouM");
    V.UseThisJoist = p["rdoRoomInp_JTrue"].Checked;
    const TPanelMember j = ReadMemberCombos(p, "cmbRoomInp_J");
    V.JoistMaterial = j.Material;
    V.JoistWidthCode = j.WidthCode;
    V.JoistHeightCode = j.HeightCode;
    V.JoistWidth = j.Width;
    V.JoistHeight = j.Height;
    // No stored direction comes back as a negative code, which the unsigned field would turn into
    // a large number. It is raised to 0 first.
    V.JoistDirection = static_cast<uint8_t>(std::max(0, StoredCodeOf(1, "cmbRoomInp_JMuki")));
    V.DisplayName = p["edtRomInpDrawName"].Text;
    V.FloorWins = p["chkRomInpFlplWin"].Checked;
    return true;
}

namespace {

// Flags hold storey i at index i - 1 and the R box at index N, after the storeys. With N = 2 and
// flags {true, false, true}, box 1 and R are checked, box 2 is clear but enabled, and boxes 3 to 5
// are cleared and disabled. A vector that is too short reads as unchecked.
void FillStoreys(TPanelPage& P, const std::string& Prefix, const std::vector<bool>& Flags, int N) {
    for (int i = 1; i <= 5; ++i) {
        TPanelControl& c = P[Prefix + std::to_string(i)];
        c.Checked = false;
        c.Enabled = false;
    }
    for (int i = 1; i <= std::min(N, 5); ++i) {
        TPanelControl& c = P[Prefix + std::to_string(i)];
        c.Enabled = true;
        c.Checked = static_cast<size_t>(i - 1) < Flags.size() && Flags[static_cast<size_t>(i - 1)];
    }
    P[Prefix + "R"].Checked = static_cast<size_t>(N) < Flags.size() && Flags[static_cast<size_t>(N)];
}

// The vector is resized to N + 1 in the layout FillStoreys reads. When the boxes are not shown,
// the flags stay false whatever the boxes hold. There are five boxes: with N = 7, indexes 0 to 4
// come from them, 5 and 6 stay false, and R goes to index 7.
void ReadStoreys(const TPanelPage& P, const std::string& Prefix, std::vector<bool>& Flags, int N, bool Shown) {
    Flags.assign(static_cast<size_t>(N + 1), false);
    if (!Shown) return;
    for (int i = 1; i <= std::min(N, 5); ++i) Flags[static_cast<size_t>(i - 1)] = P[Prefix + std::to_string(i)].Checked;
    Flags[static_cast<size_t>(N)] = P[Prefix + "R"].Checked;
}

}  // namespace

bool TPF301::ReadTmpOfs(const TPanelCall& Call, TTempOffsetValues& V) {
    TPanelPage& p = fPages[2];
    // The storey boxes appear when the caller passes at least one flag set. Their visibility is
    // also what ReadStoreys gets, so a call without flags returns with every flag false.
    const bool any = std::any_of(V.Storeys.begin(), V.Storeys.end(), [](bool b) { return b; });
    p["pnlTmpOfsC"].Visible = any;
    p.Height = any ? 85 : 27;
    auto fill = [&] { FillStoreys(p, "chkTmpOfsC", V.Storeys, fStoreyCount); };
    if (!RunReader(Call, 2, false, fill)) return false;
    V.Distance = Hundredths(p["edtTmpOfsD"]);
    ReadStoreys(p, "chkTmpOfsC", V.Storeys, fStoreyCount, p["pnlTmpOfsC"].Visible);
    return true;
}

bool TPF301::ReadTmpGtoG(const TPanelCall& Call, TTempAngleValues& V) {
    TPanelPage& p = fPages[3];
    p["pnlTmpGtoGD"].Visible = V.WithAngle;
    // The row for the angle takes 27, so the page is 108 high with it and 81 without.
    p.Height = 135 - 27 - (V.WithAngle ? 0 : 27);
    auto fill = [&] { FillStoreys(p, "chkTmpGtoGC", V.Storeys, fStoreyCount); };
    if (!RunReader(Call, 3, false, fill)) return false;
    // Without an angle both values are returned as 0 and the zero-length test is skipped. With
    // one, the typed degrees become radians before NormAngle, so 90 enters as pi / 2.
    V.Angle = 0;
    V.Length = 0;
    bool ok = true;
    if (V.WithAngle) {
        V.Angle = NormAngle(static_cast<double>(StrToFloatLoose(p["cmbTmpGtoG_Ang"].Combo.Text)) *
                            std::numbers::pi / 180.0);
        V.Length = Hundredths(p["edtTmpGtoG_Dst"]);
        // A length of zero gives no usable line and makes the method return false. The storeys are
        // still read first, so V has already been changed when the caller sees that result.
        ok = !IsZeroEps(V.Length);
    }
    ReadStoreys(p, "chkTmpGtoGC", V.Storeys, fStoreyCount, true);
    return ok;
}

void TPF301::LoadDivisionDefault(uint8_t Kind, bool KeepEdit, std::string_view Caption) {
    TMemIniFile ini(fEnvPath);
    const char* section = Kind == kMoveRoof ? "屋根環境" : "平面環境";
    std::string key = "分割寸法";
    // The caption picks the key and the first match wins. A caption with 土台 reads 分割寸法_土台, and one
    // with none of the three words reads the plain 分割寸法. Kind selects the section, roof or plan,
    // separately.
    if (Contains(Caption, "土台"))
        key += "_土台";
    else if (Contains(Caption, "大引"))
        key += "_大引き";
    else if (Contains(Caption, "壁"))
        key += "_壁";
    const std::string text = ini.ReadString(section, key, "0");
    if (!KeepEdit) fPages[18]["edtGneMov"].Text = text;
}

bool TPF301::ReadGneMov(const TPanelCall& Call, TMoveAmountValues& V) {
    TPanelPage& p = fPages[18];
    // The division default is loaded when the caption names a division. The leg length case comes
    // last because it puts both the edit and its label to values of its own. For other moves the
    // edit keeps the text it had, so the previous amount is offered again.
    auto fill = [&] {
        if (Contains(Call.Caption, "分割")) LoadDivisionDefault(V.Kind, false, Call.Caption);
        p["BvLabel31"].Caption = V.Kind == kMoveStretch ? "伸縮量" : "移動量";
        if (V.Kind == kMoveLegLength) {
            p["edtGneMov"].Text = Inner100ToStr(V.Amount);
            p["BvLabel31"].Caption = "足長さ";
        }
    };
    if (!RunReader(Call, 18, false, fill)) return false;
    V.Amount = Hundredths(p["edtGneMov"]);
    return true;
}

bool TPF301::ReadFlopPoly(const TPanelCall& Call, THeightValue& V) {
    TPanelPage& p = fPages[50];
    if (!RunReader(Call, 50, false, [&] { p["edtFlopPoly"].Text = Inner100ToStr(V.Height); })) return false;
    V.Height = Hundredths(p["edtFlopPoly"]);
    return true;
}

void TPF301::ShowAdjustArea() {
    TPanelPage& p = fPages[73];
    TPanelControl& line = p["lblAdjstInpArea"];
    // The line is hidden without an area, and the return that follows also keeps the division
    // below from dividing by zero.
    line.Visible = fAdjustArea > 0;
    if (!line.Visible) return;
    // The figure is worked out from the text in the edit, and ControlChanged calls this again when
    // that edit changes. A value of 5000 over an area of 20 shows 250 N/㎡.
    const double value = static_cast<double>(StrToFloatLoose(p["edtAdjstInp"].Text));
    // The value is the whole outline's: what a square metre takes beside it.
    line.Caption = "（面積 " + FormatFloat2(true, fAdjustArea) + "㎡、" + FormatFloat2(true, value / fAdjustArea) +
                   " N/㎡）";
}

bool TPF301::ReadAdjstInp(const TPanelCall& Call, TLoadAdjustValues& V) {
    TPanelPage& p = fPages[73];
    // The area is kept in a field because ShowAdjustArea also runs from ControlChanged while the
    // page is open, when V is out of reach. A negative area is stored as 0, which hides the line.
    fAdjustArea = V.Area > 0 ? V.Area : 0;
    auto fill = [&] {
        if (!V.KeepText) p["edtAdjstInp"].Text = FloatToStrTrim(V.Value);
        ShowAdjustArea();
    };
    if (!RunReader(Call, 73, false, fill)) return false;
    V.Value = static_cast<double>(StrToFloatLoose(p["edtAdjstInp"].Text));
    return true;
}

bool TPF301::ReadLoadSetChg(const TPanelCall& Call, TLoadChangeValues& V) {
    TPanelPage& p = fPages[74];
    auto fill = [&] {
        // The caller's choices replace whatever list the page had, including the one
        // SetupMemberPage put in. The code is shown afterwards, since it is looked for among the
        // new lines.
        FillChoices(p["cmbLoadSetChg"].Combo, V.Choices);
        ShowStoredCode(74, "cmbLoadSetChg", V.LoadCode);
    };
    if (!RunReader(Call, 74, false, fill)) return false;
    V.LoadCode = StoredCodeOf(74, "cmbLoadSetChg");
    return true;
}

bool TPF301::ReadLoadSetChgR(const TPanelCall& Call, TLoadChangeRegionValues& V) {
    TPanelPage& p = fPages[75];
    auto fill = [&] {
        FillChoices(p["cmbLoadSetChgR_T"].Combo, V.CeilingChoices);
        FillChoices(p["cmbLoadSetChgR_Y"].Combo, V.FloorChoices);
        // -1 (none) shows the first line as before; a code no line
        // carries is kept.
        const auto show = [&](const char* Name, int32_t Code) {
            if (Code == -1) SelectObject(p[Name].Combo, Code, true);
            else ShowStoredCode(75, Name, Code);
        };
        // Both lists are already filled at this point, because an unlisted code can only be told
        // from a listed one once the lines are there.
        show("cmbLoadSetChgR_T", V.CeilingCode);
        show("cmbLoadSetChgR_Y", V.FloorCode);
    };
    if (!RunReader(Call, 75, false, fill)) return false;
    V.CeilingCode = StoredCodeOf(75, "cmbLoadSetChgR_T");
    V.FloorCode = StoredCodeOf(75, "cmbLoadSetChgR_Y");
    return true;
}

bool TPF301::ReadFlplBeamInp(const TPanelCall& Call, TFloorBeamLoadValues& V) {
    TPanelPage& p = fPages[87];
    auto fill = [&] {
        TComboState& c = p["cmbFlplBeam_LoadID"].Combo;
        // Several beams may carry different loads, so none is shown and the combo starts blank.
        // For a single beam, a change keeps a stored code that has no line, while an input just
        // tries to select the line with the code.
        if (V.Several) {
            c.Select(-1);
            c.Text.clear();
        } else if (Contains(Call.Caption, "変更")) {
            ShowStoredCode(87, "cmbFlplBeam_LoadID", V.LoadCode);
        } else {
            SelectObject(c, V.LoadCode, false);
        }
        ShowProjectDefaultHints(87);
    };
    if (!RunReader(Call, 87, false, fill)) return false;
    V.LoadCode = StoredCodeOf(87, "cmbFlplBeam_LoadID");
    return true;
}

bool TPF301::ReadKouzouBlock_Houkou(const TPanelCall& Call, TBlockDirectionValues& V) {
    TPanelPage& p = fPages[90];
    // The call is copied because Call is const and Silent has to be off here: this page goes
    // through the reader the same way whether or not the caller asked for a silent run.
    TPanelCall always = Call;
    always.Silent = false;
    if (!RunReader(always, 90, false, [&] { CheckTag(p, "H", V.Direction); })) return false;
    // With no button checked the direction falls back to 0, and the lower limit keeps a negative
    // tag out of the unsigned field.
    V.Direction = static_cast<uint8_t>(std::max(0, CheckedTag(p, "H", 0)));
    return true;
}

// ---------------------------------------------------------------- foundations

bool TPF301::ReadFndInp(const TPanelCall& Call, TStripFoundationValues& V) {
    TPanelPage& p = fPages[20];
    // No text is set here, so the edits offer what was typed the last time. With WidthOnly the
    // height edit is disabled, and its text is not read, so V.TopHeight keeps the caller's value.
    auto fill = [&] {
        p["edtFndInpZ"].Enabled = !V.WidthOnly;
        p["lblFndInpZ"].Enabled = !V.WidthOnly;
    };
    if (!RunReader(Call, 20, false, fill)) return false;
    V.Thickness = Hundredths(p["edtFndInpW"]);
    if (!V.WidthOnly) V.TopHeight = Hundredths(p["edtFndInpZ"]);
    return true;
}

bool TPF301::ReadBlkInp(const TPanelCall& Call, TBlockValues& V) {
    TPanelPage& p = fPages[21];
    // The fill step is empty on purpose of the page's own memory: the edits keep the sizes from
    // the previous use, and V serves for output alone. ReadGbmInp works the same way.
    if (!RunReader(Call, 21, false, [] {})) return false;
    V.Width = Hundredths(p["edtBlkInpW"]);
    V.Height = Hundredths(p["edtBlkInpH"]);
    V.Length = Hundredths(p["edtBlkInpL"]);
    return true;
}

bool TPF301::ReadGbmInp(const TPanelCall& Call, TGroundBeamValues& V) {
    TPanelPage& p = fPages[22];
    if (!RunReader(Call, 22, false, [] {})) return false;
    V.Width = Hundredths(p["edtGbmInpW"]);
    V.Height = Hundredths(p["edtGbmInpH"]);
    V.TopHeight = Hundredths(p["edtGbmInpZ"]);
    return true;
}

void TPF301::FitMatFoundationPage() {
    // The settings are read on each call, so the height follows a change of the project. Only the
    // page height differs, 105 or 412: no control is hidden or disabled here, and ReadFnbInp reads
    // the same fields in both cases.
    TDataWorkFile settings;
    settings.Read(gDataDir);
    const bool upperOnly = settings.Kouzou.FirstStoreyRC || fCalcKind == cCalcKindWall;
    fPages[23].Height = upperOnly ? 105 : 412;
}

// The check box governs whether the load can be chosen, not what is chosen. The combo keeps its
// line when it is switched off, and ReadFnbInp reads the code next to the LiveLoad flag in either
// state.
void TPF301::chkFnbInp_LoadClick() {
    TPanelPage& p = fPages[23];
    const bool on = p["chkFnbInp_Load"].Checked;
    p["lblFnbInp_Load"].Enabled = on;
    p["cmbFnbInp_Load"].Enabled = on;
}

namespace {

// One row ties a bar combo and its pitch edit to the two record columns they show, so the
// comparison, the copy from a record and the fill can share one table. ReadFnbInp fills by index:
// the rows of kFnbBars must stay in the order X edge, X centre, Y edge, Y centre.
struct TFnbField {
    const char* Combo;  // bar combo, or nullptr
    const char* Edit;
    int Int, Float;     // record fields; -1 none
};
using MF = TMatFoundationColumns;
using SF = TStripFoundationColumns;
// The mat foundation master's columns against the page.
const TFnbField kFnbBars[4] = {{"cmbFnbInp_XEB", "edtFnbInp_XEB", MF::XEdgeBottomBar, MF::XEdgeBottomPitch},
                               {"cmbFnbInp_XCT", "edtFnbInp_XCT", MF::XCentreTopBar, MF::XCentreTopPitch},
                               {"cmbFnbInp_YEB", "edtFnbInp_YEB", MF::YEdgeBottomBar, MF::YEdgeBottomPitch},
                               {"cmbFnbInp_YCT", "edtFnbInp_YCT", MF::YCentreTopBar, MF::YCentreTopPitch}};
// A length edit and the real column of a foundation master it shows.
struct TLengthField {
    const char* Edit;
    int Float;
};
// The order is depth, thickness, top cover, bottom cover, and the lengths array in ReadFnbInp has
// to follow it because the two are matched by index.
const TLengthField kFnbLengths[4] = {{"edtFnbInp_GLD", MF::Depth},
                                     {"edtFnbInp_H", MF::Thickness},
                                     {"edtFnbInp_TopKabH", MF::TopCover},
                                     {"edtFnbInp_BtmKabH", MF::BottomCover}};

// This table is used through its control names and columns and not by index, so the order of its
// rows is free. A row added here takes part in both KisoMatchesRecord and cmbKisoInp_SelectChange.
const TLengthField kKisoLengths[9] = {{"edtKisoInp_StandW", SF::StemWidth},     {"edtKisoInp_FuchiW", SF::FootingWidth},
                                      {"edtKisoInp_Dg", SF::Dg},                {"edtKisoInp_Df", SF::Df},
                                      {"edtKisoInp_FuchiH", SF::FootingThickness},  {"edtKisoInp_TopKabH", SF::TopCover},
                                      {"edtKisoInp_BtmKabH", SF::BottomCover},  {"edtKisoInp_AbaPichi", SF::StirrupPitch},
                                      {"edtKisoInp_FuchiPichi", SF::FootingBarPitch}};

}  // namespace

bool TPF301::FnbMatchesRecord(int Row) const {
    // Every field compared has to agree, and the first difference ends the test. gMastFunb must
    // exist and Row must be valid, which edtFnbInp_Exit ensures. Concrete and bars are compared by
    // the names on display, lengths and pitches as numbers.
    const TPanelPage& p = fPages[23];
    const TMastGeneral& r = *gMastFunb->Get(Row);
    if (p["edtFnbInp_Fugo"].Text != r.GetText(MF::Symbol)) return false;
    if (p["cmbFnbInp_Conk"].Combo.Text != GeneralName(gMastConku.get(), r.GetInt(MF::Concrete))) return false;
    for (const TLengthField& f : kFnbLengths)
        if (!SameFloat(p[f.Edit], r.GetFloat(f.Float))) return false;
    for (const TFnbField& f : kFnbBars) {
        if (!SameFloat(p[f.Edit], r.GetFloat(f.Float))) return false;
        if (p[f.Combo].Combo.Text != GeneralName(gMastTekin.get(), r.GetInt(f.Int))) return false;
    }
    return true;
}

void TPF301::edtFnbInp_Exit() {
    // The selection combo is derived from the other fields: it shows the first record that matches
    // the page, and it goes blank when none does. If two records hold the same values, the one
    // with the lower row is shown.
    TComboState& select = fPages[23]["cmbFnbInp_Select"].Combo;
    if (gMastFunb)
        for (int i = 0; i < gMastFunb->Count(); ++i)
            if (FnbMatchesRecord(i)) {
                select.Select(select.Items.IndexOf(gMastFunb->Get(i)->Name));
                return;
            }
    select.Select(-1);
    select.Text.clear();
}

void TPF301::cmbFnbInp_SelectChange() {
    TPanelPage& p = fPages[23];
    const int32_t code = ObjectOf(p["cmbFnbInp_Select"].Combo);
    // The combo goes blank when no record matches, and the code then read finds no row. Nothing on
    // the page is changed in that case.
    if (!gMastFunb || gMastFunb->IndexOfCode(code) < 0) return;
    const TMastGeneral& r = *gMastFunb->Get(gMastFunb->IndexOfCode(code));
    // A record without a symbol leaves the symbol already typed on the page. The other fields are
    // overwritten without such a test, so a 0 in the record does reach the page.
    if (!r.GetText(MF::Symbol).empty()) p["edtFnbInp_Fugo"].Text = r.GetText(MF::Symbol);
    ShowGeneralName(p["cmbFnbInp_Conk"].Combo, gMastConku.get(), r.GetInt(MF::Concrete));
    for (const TLengthField& f : kFnbLengths) p[f.Edit].Text = FloatToStrTrim(r.GetFloat(f.Float));
    for (const TFnbField& f : kFnbBars) {
        p[f.Edit].Text = FloatToStrTrim(r.GetFloat(f.Float));
        ShowGeneralName(p[f.Combo].Combo, gMastTekin.get(), r.GetInt(f.Int));
    }
}

bool TPF301::ReadFnbInp(const TPanelCall& Call, TMatFoundationValues& V) {
    FitMatFoundationPage();
    TPanelPage& p = fPages[23];
    auto fill = [&] {
        // With several foundations there is no single set of values to show. The load is switched
        // off and blanked, its enabled state brought in line, and the other fields keep what the
        // page held before.
        if (V.Several) {
            p["chkFnbInp_Load"].Checked = false;
            chkFnbInp_LoadClick();
            p["cmbFnbInp_Load"].Combo.Select(-1);
            p["cmbFnbInp_Load"].Combo.Text.clear();
            return;
        }
        p["edtFnbInp_Fugo"].Text = V.Fugo;
        // A change shows the stored codes, keeping one no line carries; an
        // input starts from the first lines.
        const bool change = Contains(Call.Caption, "変更");
        const auto show = [&](const char* Name, int32_t Code, bool FallBack) {
            if (change) ShowStoredCode(23, Name, Code);
            else SelectObject(p[Name].Combo, Code, FallBack);
        };
        show("cmbFnbInp_Conk", V.Concrete, true);
        // These arrays are matched to kFnbBars by index. Each step shows a bar's code in the combo
        // and its pitch in the edit of the same row.
        const int32_t bars[4] = {V.XEdgeBar, V.XCentreBar, V.YEdgeBar, V.YCentreBar};
        const double pitches[4] = {V.XEdgePitch, V.XCentrePitch, V.YEdgePitch, V.YCentrePitch};
        for (int i = 0; i < 4; ++i) {
            show(kFnbBars[i].Combo, bars[i], true);
            p[kFnbBars[i].Edit].Text = Inner100ToStr(pitches[i]);
        }
        const double lengths[4] = {V.Depth, V.Thickness, V.TopCover, V.BottomCover};
        for (int i = 0; i < 4; ++i) p[kFnbLengths[i].Edit].Text = Inner100ToStr(lengths[i]);
        p["chkFnbInp_Load"].Checked = V.LiveLoad;
        // The handler is called by hand after the box is set, so that the load combo's enabled
        // state agrees with the box before its code is shown.
        chkFnbInp_LoadClick();
        show("cmbFnbInp_Load", V.Use, false);
        // The record match comes last, because it compares the symbol, the concrete, the lengths
        // and the bars filled in above. Run earlier, it would compare a mixture of old and new
        // values.
        edtFnbInp_Exit();
    };
    if (!RunReader(Call, 23, false, fill)) return false;
    V.Fugo = p["edtFnbInp_Fugo"].Text;
    V.Concrete = StoredCodeOf(23, "cmbFnbInp_Conk");
    V.Depth = Hundredths(p["edtFnbInp_GLD"]);
    V.Thickness = Hundredths(p["edtFnbInp_H"]);
    V.TopCover = Hundredths(p["edtFnbInp_TopKabH"]);
    V.BottomCover = Hundredths(p["edtFnbInp_BtmKabH"]);
    V.XEdgeBar = StoredCodeOf(23, "cmbFnbInp_XEB");
    // The bar's code and its pitch sit in controls with the same ending: cmbFnbInp_XEB holds the
    // bar and edtFnbInp_XEB the pitch. The next three pairs follow the same pattern.
    V.XEdgePitch = Hundredths(p["edtFnbInp_XEB"]);
    V.XCentreBar = StoredCodeOf(23, "cmbFnbInp_XCT");
    V.XCentrePitch = Hundredths(p["edtFnbInp_XCT"]);
    V.YEdgeBar = StoredCodeOf(23, "cmbFnbInp_YEB");
    V.YEdgePitch = Hundredths(p["edtFnbInp_YEB"]);
    V.YCentreBar = StoredCodeOf(23, "cmbFnbInp_YCT");
    V.YCentrePitch = Hundredths(p["edtFnbInp_YCT"]);
    V.LiveLoad = p["chkFnbInp_Load"].Checked;
    V.Use = StoredCodeOf(23, "cmbFnbInp_Load");
    return true;
}

// Centre forces the centre basis and locks out the other choice. Going back merely unlocks it and
// leaves the radio where it is, so the centre basis stays checked until the user picks the other
// one.
void TPF301::SetDamperBasis(bool Centre) {
    TPanelPage& p = fPages[24];
    if (Centre) {
        p["lblDmpInpOfs"].Caption = "～移動量";
        p["rdoDmpInpBSid"].Enabled = false;
        p.CheckRadio("rdoDmpInpBCtr");
    } else {
        p["lblDmpInpOfs"].Caption = "　～寸法";
        p["rdoDmpInpBSid"].Enabled = true;
    }
}

bool TPF301::ReadDmpInp(const TPanelCall& Call, TDamperValues& V) {
    TPanelPage& p = fPages[24];
    // The layout depends on the position kind. Kinds 1 and 2 show the fixed position text, kind 3
    // shows neither position panel nor the basis, and the others show the position radios. This is
    // done outside the fill step, so it does not depend on whether the reader fills the page.
    const uint8_t k = V.PositionKind;
    p["pnlDmpInpPo1"].Visible = k == 0 || k > 3;
    p["pnlDmpInpPo2"].Visible = k == 1 || k == 2;
    p["pnlDmpInpBas"].Visible = k != 3;
    int hidden = 0;
    for (const char* n : {"pnlDmpInpPo1", "pnlDmpInpPo2", "pnlDmpInpBas"})
        if (!p[n].Visible) ++hidden;
    // Each hidden panel takes 30 off the page. Kinds 0 and 1 hide one of the two position panels
    // and give 160; kind 3 hides three panels and gives 100.
    p.Height = 190 - 30 * hidden;
    if (k == 1 || k == 2) {
        p["edtDmpInpPo2"].Text = k == 1 ? "通り芯から" : "通り芯間中心";
        // For kind 2 the damper sits at the middle between two grid lines, so the offset is a move
        // from the centre. Kind 1 measures from a grid line and leaves both bases open. With the
        // radios on show, the basis follows the centre radio.
        SetDamperBasis(k == 2);
    } else if (k != 3) {
        SetDamperBasis(p["rdoDmpInpPCtr"].Checked);
    }
    if (!RunReader(Call, 24, false, [] {})) return false;
    V.Width = Hundredths(p["edtDmpInpW"]);
    V.Height = Hundredths(p["edtDmpInpH"]);
    // Kind 3 has no position on the page, so Position and Offset keep the caller's values.
    if (k != 3) {
        V.Position = p["rdoDmpInpPSid"].Checked ? 0 : 1;
        V.Offset = Hundredths(p["edtDmpInpOfs"]);
    }
    V.Basis = p["rdoDmpInpBSid"].Checked ? 0 : 1;
    V.HeightBase = p["rdoDmpInpZBas"].Checked ? 0 : 1;
    V.MountingHeight = Hundredths(p["edtDmpInpZ"]);
    return true;
}

void TPF301::edtKisoInp_FuchiWExit() {
    TPanelPage& p = fPages[82];
    // There is a footing when its thickness is not zero and it is wider than the stem, both judged
    // with a tolerance of 1e-4. A stem of 150 under a footing of 450 by 150 enables the shift
    // buttons and the footing bars; a footing width of 150 disables them. The values themselves
    // are not cleared.
    const Extended d = StrToFloatLoose(p["edtKisoInp_FuchiH"].Text);
    const Extended b = StrToFloatLoose(p["edtKisoInp_StandW"].Text);
    const Extended B = StrToFloatLoose(p["edtKisoInp_FuchiW"].Text);
    const bool footing = !EqualEps(d, 0, 1e-4L) && !LessEqEps(B, b, 1e-4L);
    for (const char* n : {"lblKisoInp_Zure", "btnKisoInp_ZureM", "btnKisoInp_ZureN", "btnKisoInp_ZureP",
                          "lblKisoInp_Fuchi", "cmbKisoInp_Fuchi", "lblKisoInp_FuchiPichi", "edtKisoInp_FuchiPichi"})
        p[n].Enabled = footing;
}

void TPF301::FillBarGrid(std::string_view EditName, const std::vector<int32_t>& Codes) {
    TPanelControl& edit = fPages[82][EditName];
    // The count is written and its exit handler called before the cells are touched, because the
    // loop runs over the cells the grid has at that moment. Three codes in a grid of four cells
    // fill three and blank the fourth; codes beyond the last cell are not shown.
    edit.Text = IntToStr(static_cast<Integer>(Codes.size()));
    edtKisoInp_EdgeTopKinExit(EditName);
    TPanelControl& grid = fPages[82][kBarGridNames[edit.Tag]];
    for (size_t i = 0; i < grid.Cells.size(); ++i)
        grid.Cells[i] = i < Codes.size() ? IntToStr(Codes[i]) : std::string();
}

void TPF301::ReadBarGrid(std::string_view EditName, std::vector<int32_t>& Codes) const {
    const TPanelControl& edit = fPages[82][EditName];
    Codes.clear();
    // A count of 0 means no bars, even if the cells still hold text. With any other count the
    // filled cells decide: blanks are skipped, and text that is no number becomes -1. Cells "13",
    // "" and "x" give 13 and -1.
    if (StrToFloatLoose(edit.Text) == 0) return;
    for (const std::string& cell : fPages[82][kBarGridNames[edit.Tag]].Cells)
        if (!cell.empty()) Codes.push_back(StrToIntDef(cell, -1));
}

namespace {

// Any shift other than -1 and 1 presses the middle button. PressedShift is the way back: it gives
// 0 for the middle button and also when no button is pressed.
void PressShift(TPanelPage& P, int32_t Shift) {
    P.CheckRadio(Shift == -1 ? "btnKisoInp_ZureM" : Shift == 1 ? "btnKisoInp_ZureP" : "btnKisoInp_ZureN");
}

int32_t PressedShift(const TPanelPage& P) {
    return P["btnKisoInp_ZureM"].Checked ? -1 : P["btnKisoInp_ZureP"].Checked ? 1 : 0;
}

// The rows a master record gives one of the two matched bar groups.
std::vector<std::string> MasterBarRows(const TPanelControl& Grid, Integer Count, Integer Bar) {
    // The result has as many rows as the grid has cells, so it can be compared with the cells
    // directly or assigned to them. A count of 2 for bar 5 in a grid of four cells gives "5", "5",
    // "", "". A bar the master does not know gives blank rows.
    std::vector<std::string> rows(Grid.Cells.size());
    if (gMastTekin && gMastTekin->IndexOfCode(Bar) >= 0)
        for (size_t i = 0; i < rows.size() && static_cast<Integer>(i) < Count; ++i) rows[i] = IntToStr(Bar);
    return rows;
}

}  // namespace

bool TPF301::KisoMatchesRecord(int Row) const {
    // The edge top and centre bottom bars are not compared, so a page that differs from a record
    // in those two groups alone still counts as that record. gMastKiso must exist and Row must be
    // valid. The concrete and the other bars are compared by name.
    const TPanelPage& p = fPages[82];
    const TMastGeneral& r = *gMastKiso->Get(Row);
    if (p["edtKisoInp_Fugo"].Text != r.GetText(SF::Symbol)) return false;
    if (p["cmbKisoInp_Conk"].Combo.Text != GeneralName(gMastConku.get(), r.GetInt(SF::Concrete))) return false;
    for (const TLengthField& f : kKisoLengths)
        if (!SameFloat(p[f.Edit], r.GetFloat(f.Float))) return false;
    if (p["cmbKisoInp_Aba"].Combo.Text != GeneralName(gMastTekin.get(), r.GetInt(SF::StirrupBar))) return false;
    if (p["cmbKisoInp_Fuchi"].Combo.Text != GeneralName(gMastTekin.get(), r.GetInt(SF::FootingBar))) return false;
    // The shift is compared as -1, 0 or 1, so a record holding another number does not match any
    // page.
    if (PressedShift(p) != r.GetInt(SF::Offset)) return false;
    if (p["chkKisoInp_Aba"].Checked != (r.GetInt(SF::StirrupHook) == 1)) return false;
    if (StrToFloatLoose(p["edtKisoInp_EdgeBtmKin"].Text) != r.GetInt(SF::EdgeBottomCount)) return false;
    if (StrToFloatLoose(p["edtKisoInp_CentTopKin"].Text) != r.GetInt(SF::CentreTopCount)) return false;
    const TPanelControl& edge = p["advKisoInp_EdgeBtmKin"];
    const TPanelControl& centre = p["AdvKisoInp_CentTopKin"];
    // The cells are compared as text against the rows the record would produce. Mixed bars in one
    // group, or a blank cell in the middle of it, therefore match no record.
    return edge.Cells == MasterBarRows(edge, r.GetInt(SF::EdgeBottomCount), r.GetInt(SF::EdgeBottomBar)) &&
           centre.Cells == MasterBarRows(centre, r.GetInt(SF::CentreTopCount), r.GetInt(SF::CentreTopBar));
}

void TPF301::edtKisoInp_Exit() {
    // As on the mat foundation page, the selection is worked out from the fields: the first
    // matching record is shown, or a blank when there is none.
    TComboState& select = fPages[82]["cmbKisoInp_Select"].Combo;
    if (gMastKiso)
        for (int i = 0; i < gMastKiso->Count(); ++i)
            if (KisoMatchesRecord(i)) {
                select.Select(select.Items.IndexOf(gMastKiso->Get(i)->Name));
                return;
            }
    select.Select(-1);
    select.Text.clear();
}

void TPF301::cmbKisoInp_SelectChange() {
    TPanelPage& p = fPages[82];
    const int32_t code = ObjectOf(p["cmbKisoInp_Select"].Combo);
    // A blank selection or a code missing from the master leaves the page as it is.
    if (!gMastKiso || gMastKiso->IndexOfCode(code) < 0) return;
    const TMastGeneral& r = *gMastKiso->Get(gMastKiso->IndexOfCode(code));
    if (!r.GetText(SF::Symbol).empty()) p["edtKisoInp_Fugo"].Text = r.GetText(SF::Symbol);
    ShowGeneralName(p["cmbKisoInp_Conk"].Combo, gMastConku.get(), r.GetInt(SF::Concrete));
    for (const TLengthField& f : kKisoLengths) p[f.Edit].Text = FloatToStrTrim(r.GetFloat(f.Float));
    ShowGeneralName(p["cmbKisoInp_Aba"].Combo, gMastTekin.get(), r.GetInt(SF::StirrupBar));
    ShowGeneralName(p["cmbKisoInp_Fuchi"].Combo, gMastTekin.get(), r.GetInt(SF::FootingBar));
    PressShift(p, r.GetInt(SF::Offset));
    p["chkKisoInp_Aba"].Checked = r.GetInt(SF::StirrupHook) == 1;
    // The record gives a count and a bar for the edge bottom and centre top groups, and the cells
    // are rebuilt from them below. The edge top and centre bottom groups are left as typed.
    p["edtKisoInp_EdgeBtmKin"].Text = IntToStr(r.GetInt(SF::EdgeBottomCount));
    p["edtKisoInp_CentTopKin"].Text = IntToStr(r.GetInt(SF::CentreTopCount));
    TPanelControl& edge = p["advKisoInp_EdgeBtmKin"];
    TPanelControl& centre = p["AdvKisoInp_CentTopKin"];
    edge.Cells = MasterBarRows(edge, r.GetInt(SF::EdgeBottomCount), r.GetInt(SF::EdgeBottomBar));
    centre.Cells = MasterBarRows(centre, r.GetInt(SF::CentreTopCount), r.GetInt(SF::CentreTopBar));
    // The stem and footing sizes have just been replaced, so whether there is a footing has to be
    // decided again for the shift buttons and the footing bar fields.
    edtKisoInp_FuchiWExit();
}

bool TPF301::ReadKisoInp(const TPanelCall& Call, TStripSpecValues& V) {
    TPanelPage& p = fPages[82];
    auto fill = [&] {
        // With several foundations the page is left exactly as it stood, since no single set of
        // values describes them.
        if (V.Several) return;
        p["edtKisoInp_Fugo"].Text = V.Fugo;
        // A change keeps a stored code no line carries.
        const bool change = Contains(Call.Caption, "変更");
        const auto show = [&](const char* Name, int32_t Code) {
            if (change) ShowStoredCode(82, Name, Code);
            else SelectObject(p[Name].Combo, Code, false);
        };
        show("cmbKisoInp_Conk", V.Concrete);
        p["edtKisoInp_StandW"].Text = Inner100ToStr(V.WidthB);
        p["edtKisoInp_FuchiW"].Text = Inner100ToStr(V.FootingWidth);
        edtKisoInp_FuchiWExit();
        // A change keeps a stored shift no button carries; new input
        // shows it as 0.
        if (change) ShowStoredTag(p, "Zure", V.CoreShift);
        else ShowStoredTag(p, "Zure", V.CoreShift == -1 || V.CoreShift == 1 ? V.CoreShift : 0);
        p["edtKisoInp_Dg"].Text = Inner100ToStr(V.Dg);
        p["edtKisoInp_Df"].Text = Inner100ToStr(V.Df);
        p["edtKisoInp_FuchiH"].Text = Inner100ToStr(V.FootingThickness);
        // The footing test reads the thickness as well as the two widths, so it is repeated now
        // that the thickness edit holds the new value.
        edtKisoInp_FuchiWExit();
        p["edtKisoInp_TopKabH"].Text = Inner100ToStr(V.TopCover);
        p["edtKisoInp_BtmKabH"].Text = Inner100ToStr(V.BottomCover);
        p["chkKisoInp_Aba"].Checked = V.StirrupHook;
        show("cmbKisoInp_Aba", V.StirrupBar);
        show("cmbKisoInp_Fuchi", V.FootingBar);
        p["edtKisoInp_AbaPichi"].Text = Inner100ToStr(V.StirrupPitch);
        p["edtKisoInp_FuchiPichi"].Text = Inner100ToStr(V.FootingPitch);
        const std::vector<int32_t>* lists[4] = {&V.EdgeTop, &V.EdgeBottom, &V.CentreTop, &V.CentreBottom};
        // The lists follow the order of kBarEdits. Filling goes through the grids first, because
        // the record match after it compares their cells.
        for (int i = 0; i < 4; ++i) FillBarGrid(kBarEdits[i], *lists[i]);
        edtKisoInp_Exit();
    };
    if (!RunReader(Call, 82, true, fill)) return false;
    V.Fugo = p["edtKisoInp_Fugo"].Text;
    V.Concrete = StoredCodeOf(82, "cmbKisoInp_Conk");
    V.WidthB = Hundredths(p["edtKisoInp_StandW"]);
    V.FootingWidth = Hundredths(p["edtKisoInp_FuchiW"]);
    // When no shift button is checked, the shift that came in is returned. This is how a stored
    // shift without a button gets through a confirm unchanged.
    V.CoreShift = CheckedTag(p, "Zure", V.CoreShift);
    V.Dg = Hundredths(p["edtKisoInp_Dg"]);
    V.Df = Hundredths(p["edtKisoInp_Df"]);
    V.FootingThickness = Hundredths(p["edtKisoInp_FuchiH"]);
    V.TopCover = Hundredths(p["edtKisoInp_TopKabH"]);
    V.BottomCover = Hundredths(p["edtKisoInp_BtmKabH"]);
    V.StirrupHook = p["chkKisoInp_Aba"].Checked;
    V.StirrupBar = StoredCodeOf(82, "cmbKisoInp_Aba");
    V.StirrupPitch = Hundredths(p["edtKisoInp_AbaPichi"]);
    V.FootingBar = StoredCodeOf(82, "cmbKisoInp_Fuchi");
    V.FootingPitch = Hundredths(p["edtKisoInp_FuchiPichi"]);
    std::vector<int32_t>* lists[4] = {&V.EdgeTop, &V.EdgeBottom, &V.CentreTop, &V.CentreBottom};
    // The lists must be in the same order as in the fill step, since kBarEdits is again used by
    // index. Each vector is cleared before it is read.
    for (int i = 0; i < 4; ++i) ReadBarGrid(kBarEdits[i], *lists[i]);
    return true;
}

// ---------------------------------------------------------------- joists and floor panels

void TPF301::rdoJstAutH1Click(int32_t Tag) { fPages[27]["edtJstAutH2"].Enabled = Tag == 1; }

// Tag 0 is the choice by span and the other is the choice by number. One of the two edits is
// enabled at a time, and both keep their text.
void TPF301::rdoJstAutHonClick(int32_t Tag) {
    TPanelPage& p = fPages[27];
    p["lblJstAutSpn"].Enabled = Tag == 0;
    p["edtJstAutSpn"].Enabled = Tag == 0;
    p["lblJstAutHon"].Enabled = Tag != 0;
    p["edtJstAutHon"].Enabled = Tag != 0;
}

bool TPF301::ReadJstAut(const TPanelCall& Call, TJoistAreaValues& V) {
    TPanelPage& p = fPages[27];
    auto fill = [&] {
        p["bvlJstAutZ"].Caption = LevelName(V.Level) + "(上端)";
        // Edge joists, ledgers and joists each have their own remembered sizes, chosen by the
        // member kind, the storey and the number of storeys.
        FillMemberSlot(p, "cmbJstAutS", MemberSizeSlot(kSlotEdgeJoist, V.Storey, fStoreyCount));
        FillMemberSlot(p, "cmbJstAutH", MemberSizeSlot(kSlotJoistLedger, V.Storey, fStoreyCount));
        // The joist's slot last: it is the one the confirmed sizes go back to.
        FillMemberSlot(p, "cmbJstAutJ", MemberSizeSlot(kSlotJoist, V.Storey, fStoreyCount));
        rdoJstAutH1Click(p["rdoJstAutH1"].Tag);
    };
    if (!RunReader(Call, 27, false, fill)) return false;
    V.Span = Hundredths(p["edtJstAutSpn"]);
    V.JoistKind = static_cast<uint8_t>(std::max(0, ObjectOf(p["cmbJstAutJtyp"].Combo)));
    V.WithSideJoists = p["chkJstAutSid"].Checked;
    V.WithHangers = p["chkJstAutHng"].Checked;
    V.Joist = ReadMemberCombos(p, "cmbJstAutJ");
    // Joists have no thickness, which the -1 stands for. The side joist and hanger sizes read
    // below are not remembered.
    StoreSizeDefaults(V.Joist.Material, V.Joist.WidthCode, -1, V.Joist.HeightCode);
    // The edit is relative to the level and the result is absolute. An edit of -12 on a level at
    // 600 with no offset stores 588.
    V.JoistTop = Hundredths(p["edtJstAutZ"]) + LevelRecordHeight(V.Level);
    V.JoistClearance = Hundredths(p["edtJstAutClr"]);
    // Side joists and hangers are read only when their boxes are checked; otherwise V keeps what
    // the caller had in those fields.
    if (V.WithSideJoists) {
        V.SideJoist = ReadMemberCombos(p, "cmbJstAutS");
        V.SideClearance = Hundredths(p["edtJstAutSClr"]);
    }
    if (V.WithHangers) {
        V.Hanger = ReadMemberCombos(p, "cmbJstAutH");
        V.HangerHeightMode = p["rdoJstAutH2"].Checked ? 1 : 0;
        V.HangerHeightOffset = Hundredths(p["edtJstAutH2"]);
        V.HangerClearance = Hundredths(p["edtJstAutHClr"]);
    }
    V.CountMode = 0;
    V.Count = 0;
    return true;
}

bool TPF301::ReadJstOfs(const TPanelCall& Call, TJoistOffsetValues& V) {
    TPanelPage& p = fPages[28];
    auto fill = [&] {
        SelectObject(p["cmbJstOfsJ"].Combo, V.JoistKind, false);
        // The offset page keeps its earlier sizes where PanelSelectCode allows it, which is what
        // the last argument asks for. Nothing is written to the size defaults here.
        SelectMember(p, "cmbJstOfs", 4, V.Member, true);
    };
    if (!RunReader(Call, 28, false, fill)) return false;
    V.Member = ReadMemberCombos(p, "cmbJstOfs");
    V.Distance = Hundredths(p["edtJstOfsD"]);
    // An empty choice is raised to kind 0, the one line SetupMemberPage puts in the list.
    V.JoistKind = static_cast<uint8_t>(std::max(0, ObjectOf(p["cmbJstOfsJ"].Combo)));
    return true;
}

bool TPF301::ReadJstInp(const TPanelCall& Call, TJoistInputValues& V) { return ReadSingleJoistPage(Call, V, false); }

bool TPF301::ReadHngInp(const TPanelCall& Call, TJoistInputValues& V) { return ReadSingleJoistPage(Call, V, true); }

bool TPF301::ReadSingleJoistPage(const TPanelCall& Call, TJoistInputValues& V, bool Hanger) {
    // Joists use page 29 and hangers page 30. Their controls differ only in the name part held in
    // pre, so both share this code. The caption decides the mode: 入力 starts from the remembered
    // sizes and stores them again, 変更 shows the member passed in.
    const uint8_t page = Hanger ? 30 : 29;
    const std::string pre = Hanger ? "HngInp" : "JstInp";
    TPanelPage& p = fPages[page];
    const bool change = Contains(Call.Caption, "変更");
    const bool input = Contains(Call.Caption, "入力");
    p["pnl" + pre + "Clr"].Visible = !change;
    // A change hides the clearance panel, and the page shrinks by its 24, from 93 to 69.
    p.Height = change ? 93 - 24 : 93;
    auto fill = [&] {
        p["bvl" + pre + "Z"].Caption = LevelName(V.Level) + "(上端)";
        if (input) {
            // The caption tells an edge joist from an ordinary one, because the two remember their
            // sizes in different slots. Hangers use the ledger slot whatever the caption says.
            const uint8_t kind = Hanger                             ? kSlotJoistLedger
                                 : Contains(Call.Caption, "際根太") ? kSlotEdgeJoist
                                                                    : kSlotJoist;
            FillMemberSlot(p, "cmb" + pre, MemberSizeSlot(kind, V.Storey, fStoreyCount));
        } else {
            SelectMember(p, "cmb" + pre, Hanger ? 5 : 4, V.Member, !change);
        }
        p["edt" + pre + "Z"].Text = Inner100ToStr(V.Top);
    };
    if (!RunReader(Call, page, false, fill)) return false;
    V.Member = ReadMemberCombos(p, "cmb" + pre);
    if (input) StoreSizeDefaults(V.Member.Material, V.Member.WidthCode, -1, V.Member.HeightCode);
    // V.Top goes in relative to the level and comes out absolute. A caller that passes the same V
    // in again has to take the level height off first, or it would be added twice.
    V.Top = Hundredths(p["edt" + pre + "Z"]) + LevelRecordHeight(V.Level);
    V.Clearance = Hundredths(p["edt" + pre + "Clr"]);
    return true;
}

bool TPF301::ReadHngEdg(const TPanelCall& Call, THangerEdgeValues& V) {
    TPanelPage& p = fPages[31];
    TPanelCall always = Call;
    always.Silent = false;
    // The member's length is shown for information and is not read back; the move is the one
    // result. Silent is turned off on a copy of the call, as in ReadHngChg below.
    if (!RunReader(always, 31, false, [&] { p["edtHngEdgLng"].Text = Inner100ToStr(V.MemberLength); }))
        return false;
    V.Move = Hundredths(p["edtHngEdgMov"]);
    return true;
}

bool TPF301::ReadHngChg(const TPanelCall& Call, THangerHeightValues& V) {
    TPanelPage& p = fPages[32];
    TPanelCall always = Call;
    always.Silent = false;
    if (!RunReader(always, 32, false, [&] { p["TakaE"].Text = Inner100ToStr(V.Current); })) return false;
    V.Height = Hundredths(p["TakaE"]);
    return true;
}

bool TPF301::ReadStadHonsu(const TPanelCall& Call, TCountValue& V) {
    TPanelCall always = Call;
    always.Silent = false;
    if (!RunReader(always, 33, false, [] {})) return false;
    // StrToInt throws on text that is no whole number. ValidateWholeNumbers tests this same edit
    // and reports such text with a message.
    V.Count = StrToInt(fPages[33]["edtStadHonsu"].Text);
    return true;
}

// A click on one of the pattern pictures checks the radio with the same number, so picture tags
// and radio names have to stay in step.
void TPF301::imgFlplInpPtn1Click(int32_t Tag) { fPages[34].CheckRadio("rdoFlplInpPtn" + IntToStr(Tag)); }

bool TPF301::ReadFlplRect3(const TPanelCall& Call, TFloorPanelValues& V) {
    TPanelPage& p = fPages[34];
    auto fill = [&] {
        // Floor panels have one fixed slot for every storey, and unlike the joists they also
        // remember a thickness. This is why the thickness combo is included here and its code is
        // handed to StoreSizeDefaults after the confirm.
        FillMemberSlot(p, "cmbFlplInp", 58, true);
        p["lblFlplInpZ"].Caption = V.LevelLabel;
    };
    if (!RunReader(Call, 34, false, fill)) return false;
    V.Panel = ReadMemberCombos(p, "cmbFlplInp");
    V.ThicknessCode = CodeOf(p["cmbFlplInpT"].Combo, 3);
    V.Thickness = LengthOfCode(3, V.ThicknessCode);
    StoreSizeDefaults(V.Panel.Material, V.Panel.WidthCode, V.ThicknessCode, V.Panel.HeightCode);
    // Pattern 1 needs no test: it is the result unless one of the radios 2 to 6 is checked.
    V.Pattern = 1;
    for (int i = 2; i <= 6; ++i)
        if (p["rdoFlplInpPtn" + IntToStr(i)].Checked) V.Pattern = static_cast<uint8_t>(i);
    // The clearance edits are numbered from 1 and the array from 0, so edit 1 goes to index 0.
    for (int i = 0; i < 4; ++i) V.Clearances[static_cast<size_t>(i)] = Hundredths(p["edtFlplInpOclr" + IntToStr(i + 1)]);
    V.Height = Hundredths(p["edtFlplInpZ"]);
    V.Tongue = p["rdoFlplInpSane1"].Checked;
    return true;
}

bool TPF301::ReadFlopGrid1(const TPanelCall& Call, TFloorOpeningValues& V) {
    TPanelPage& p = fPages[35];
    // The reference point is written before the reader runs and does not depend on V.Fill, so it
    // is up to date even when the other edits keep their earlier input.
    p["edtFlopInpXrt"].Text = Inner100ToStr(V.ReferenceX);
    p["edtFlopInpYrt"].Text = Inner100ToStr(V.ReferenceY);
    auto fill = [&] {
        if (!V.Fill) return;
        p["edtFlopInpXmv"].Text = Inner100ToStr(V.MoveX);
        p["edtFlopInpYmv"].Text = Inner100ToStr(V.MoveY);
        p["edtFlopInpW"].Text = Inner100ToStr(V.Width);
        p["edtFlopInpH"].Text = Inner100ToStr(V.Depth);
        p["edtFlopInpZ"].Text = Inner100ToStr(V.Height);
        // Corners count from 0 and buttons from 1, so corner 2 presses button 3. Any corner
        // outside 1 to 3 presses button 1.
        const int button = V.Corner >= 1 && V.Corner <= 3 ? V.Corner + 1 : 1;
        for (int i = 1; i <= 4; ++i) p["btnFlopInp" + IntToStr(i)].Checked = i == button;
    };
    if (!RunReader(Call, 35, false, fill)) return false;
    V.MoveX = Hundredths(p["edtFlopInpXmv"]);
    V.MoveY = Hundredths(p["edtFlopInpYmv"]);
    V.Width = Hundredths(p["edtFlopInpW"]);
    V.Depth = Hundredths(p["edtFlopInpH"]);
    V.Height = Hundredths(p["edtFlopInpZ"]);
    V.Corner = 0;
    // The buttons are scanned from 4 down to 1, so the lowest one that is checked decides. With
    // none checked the corner is 0.
    for (int i = 4; i >= 1; --i)
        if (p["btnFlopInp" + IntToStr(i)].Checked) V.Corner = static_cast<uint8_t>(i - 1);
    return true;
}

bool TPF301::ReadJstHAut(const TPanelCall& Call, TCeilingJoistAreaValues& V) {
    TPanelPage& p = fPages[45];
    auto fill = [&] {
        p["bvlJstHAutZ"].Caption = LevelName(V.Level) + "(上端)";
        // Ceiling joists use one fixed slot for the area page and another for the single input
        // page below, with no split by storey. The confirmed sizes return to the slot filled here.
        FillMemberSlot(p, "cmbJstHAutJ", 56);
    };
    if (!RunReader(Call, 45, false, fill)) return false;
    V.Span = Hundredths(p["edtJstHAutSpn"]);
    V.Member = ReadMemberCombos(p, "cmbJstHAutJ");
    StoreSizeDefaults(V.Member.Material, V.Member.WidthCode, -1, V.Member.HeightCode);
    // As with the floor joists, the typed height is relative to the level and is stored as an
    // absolute one.
    V.Top = Hundredths(p["EdtJstHAutZ"]) + LevelRecordHeight(V.Level);
    V.Clearance = Hundredths(p["edtJstHAutClr"]);
    return true;
}

bool TPF301::ReadJstHInp(const TPanelCall& Call, TJoistInputValues& V) {
    TPanelPage& p = fPages[46];
    auto fill = [&] {
        p["bvlJstHInpZ"].Caption = LevelName(V.Level) + "(上端)";
        FillMemberSlot(p, "cmbJstHInp", 57);
    };
    if (!RunReader(Call, 46, false, fill)) return false;
    V.Member = ReadMemberCombos(p, "cmbJstHInp");
    StoreSizeDefaults(V.Member.Material, V.Member.WidthCode, -1, V.Member.HeightCode);
    V.Top = Hundredths(p["edtJstHInpZ"]) + LevelRecordHeight(V.Level);
    V.Clearance = Hundredths(p["edtJstHInpClr"]);
    return true;
}

bool TPF301::ReadJstHOfs(const TPanelCall& Call, TJoistOffsetValues& V) {
    TPanelPage& p = fPages[47];
    // Unlike ReadJstOfs this page has no joist kind, so V.JoistKind is left as the caller set it.
    if (!RunReader(Call, 47, false, [&] { SelectMember(p, "cmbJstHOfs", 28, V.Member, true); })) return false;
    V.Member = ReadMemberCombos(p, "cmbJstHOfs");
    V.Distance = Hundredths(p["edtJstHOfsD"]);
    return true;
}

bool TPF301::ReadGohanSEWN(const TPanelCall& Call, TFaceDirectionValues& V) {
    TPanelPage& p = fPages[70];
    auto fill = [&] { ShowStoredTag(p, "D", V.Direction); };
    if (!RunReader(Call, 70, false, fill)) return false;
    // The incoming direction is the fallback, so a stored value without a button is kept unless a
    // button is chosen.
    V.Direction = CheckedTag(p, "D", V.Direction);
    return true;
}

bool TPF301::ReadGeneFpEdit(const TPanelCall& Call, TGenericValue& V) {
    TPanelPage& p = fPages[71];
    auto fill = [&] {
        p["lblGeneFpEdit"].Caption = V.Label;
        p["edtGeneFpEdit"].Text = Inner100ToStr(V.Value);
    };
    if (!RunReader(Call, 71, false, fill)) return false;
    V.Value = Hundredths(p["edtGeneFpEdit"]);
    return true;
}

// Tag 0 is the male side, オス, and the cut applies to it alone. The box keeps its state while it is
// disabled.
void TPF301::rdbFlplSane1_OsuClick(int32_t Tag) { fPages[101]["chbFlplSane1_Cut"].Enabled = Tag == 0; }

bool TPF301::ReadPage101(const TPanelCall& Call, TTongueValues& V) {
    TPanelPage& p = fPages[101];
    // A stored state the page cannot show (メス where the choice is not
    // offered, or a number no choice carries) checks neither radio and is
    // kept; the radios are shown so that one can still be chosen.
    const bool shown =
        V.Kind == kTongueMale || V.Kind == kTongueMaleCut || (V.Kind == kTongueFemale && V.WithChoice == 1);
    const bool row = V.WithChoice == 1 || !shown;
    p["pnlFlplSane1_1"].Visible = row;
    // The radio row takes 27: the page is 56 high with it and 29 without. The row also appears for
    // a state the page cannot show, so that the user can replace it.
    p.Height = 27 + (row ? 27 : 0) + 2;
    auto fill = [&] {
        p["chbFlplSane1_Cut"].Checked = V.Kind == kTongueMaleCut;
        if (shown) {
            ShowStoredTag(p, "S", V.Kind == kTongueFemale ? 1 : 0);
        } else {
            const std::string said = V.Kind == kTongueFemale
                                         ? "記録のサネはメスのため、選ばなければそのまま残します"
                                         : "番号" + std::to_string(V.Kind) + "（一覧にない番号です）";
            ShowStoredTag(p, "S", -1, said);
        }
        // This runs after the radios are set, because the cut box is enabled according to the male
        // radio. When no radio is checked, it is passed 1 and the box is disabled.
        rdbFlplSane1_OsuClick(p["rdbFlplSane1_Osu"].Checked ? 0 : 1);
    };
    if (!RunReader(Call, 101, false, fill)) return false;
    const int32_t tag = CheckedTag(p, "S", -1);
    if (tag < 0) return true;  // the stored state, kept
    // Tag 1 is female and the cut box is then ignored. For tag 0 the box separates the cut male
    // form from the plain one.
    V.Kind = tag == 1 ? kTongueFemale : p["chbFlplSane1_Cut"].Checked ? kTongueMaleCut : kTongueMale;
    return true;
}

// ---------------------------------------------------------------- horizontal members

void TPF301::cmbBemInpTypChange() {
    // A lintel is placed by its bottom and a window sill by its top, both from level B, while the
    // other kinds are placed by their top from level A. The two level fields are set in
    // ReadBeamInput before the page is filled, so the label can follow the combo while the page is
    // open.
    TPanelPage& p = fPages[8];
    const int32_t kind = QCombo_GetCode(p["cmbBemInpTyp"].Combo, nullptr);
    p["lblBemInpZ"].Caption = kind == kBeamLintel       ? ShortJoin(LevelName(fBeamLevelB), "(下端)")
                              : kind == kBeamWindowSill ? ShortJoin(LevelName(fBeamLevelB), "(上端)")
                                                        : ShortJoin(LevelName(fBeamLevelA), "(上端)");
}

bool TPF301::ReadBeamInput(const TPanelCall& Call, TBeamInputValues& V) {
    TPanelPage& p = fPages[8];
    fReaderFlag = Call.Silent ? 1 : 0;
    fBeamLevelA = V.MemberLevelRecord;
    // Level A is the record the member belongs to and level B the storey record of V.Level. Both
    // are kept as fields for cmbBemInpTypChange, and the heights below convert between them.
    fBeamLevelB = LevelGridRecOrFirst(V.Level);
    const double levelA = LevelOf(fBeamLevelA), levelB = LevelOf(fBeamLevelB);
    const double offsetA = OffsetOf(fBeamLevelA);
    const bool input = Contains(Call.Caption, "入力");
    auto fill = [&] {
        FillClearanceLines(p, "grpBemInpClr_S", "grpBemInpClr_E");
        fRoofHeight = V.RoofHeight;
        for (const char* n : {"lblBemInpX", "edtBemInpX", "lblBemInpY", "edtBemInpY", "lblBemInpX_E", "edtBemInpX_E",
                              "lblBemInpY_E", "edtBemInpY_E"})
            p[n].Enabled = V.MovesEnabled;
        p["edtBemInpX"].Text = "0";
        p["edtBemInpY"].Text = "0";
        // With KeepSelection the kind already chosen on the page stays. The label handler is
        // called afterwards in both cases, because the level names may have changed.
        if (!V.KeepSelection) QCombo_SelectCode(p["cmbBemInpTyp"].Combo, false, nullptr, V.Kind);
        cmbBemInpTypChange();
        if (input) {
            FillSizeDefaults(MemberSizeSlot(kSlotBeam, static_cast<uint8_t>(V.Level), fStoreyCount),
                             &p["cmbBemInpZai"].Combo, nullptr, &p["cmbBemInpH"].Combo, &p["cmbBemInpW"].Combo,
                             &p["cmbBemInpTou"].Combo);
        } else {
            PanelSelectCode(p["cmbBemInpW"].Combo, V.KeepSelection, 1, V.WidthCode);
            PanelSelectCode(p["cmbBemInpH"].Combo, V.KeepSelection, 2, V.HeightCode);
            SelectMaterialPair(1, V.Material, p["cmbBemInpZai"].Combo, false, p["cmbBemInpTou"].Combo);
        }
        const double width = LengthOfCode(1, CodeOf(p["cmbBemInpW"].Combo, 1));
        // The roof height function gives the starting height for the width now selected, so the
        // width combo has to be filled first. Without the function the height starts at 0.
        double top = V.RoofHeight ? V.RoofHeight(width) : 0;
        // A lintel's height is turned from its top on level A to its bottom on level B. With level
        // A at 3000, offset 10, level B at 500 and a member height of 120, a top of 0 is shown as
        // 3000 + 10 - 500 - 120 = 2390.
        if (V.Kind == kBeamLintel) top += levelA + offsetA - levelB - LengthOfCode(2, V.HeightCode);
        if (V.Kind == kBeamWindowSill) top += levelA + offsetA - levelB;
        p["edtBemInpZ"].Text = HeightText(top);
        // A change's stored finish no button carries checks none and is kept.
        if (input) p.CheckRadio(V.Finish == 1 ? "rdocf12" : V.Finish == 3 ? "rdocf14" : "rdocf11");
        else ShowStoredTag(p, "cf", V.Finish);
        p["chkBemInpDan"].Checked = V.SectionMinimum;
        p["chkBemInpRZ"].Visible = V.WithRoofHeight;
        p["edtBemInpZ"].Width = V.WithRoofHeight ? 70 : 128;
        p["grpBemInpClr_S"].Combo.Select(V.StartClearance);
        p["grpBemInpClr_E"].Combo.Select(V.EndClearance);
        p["grpBemInpClr_S"].Enabled = V.ClearanceEnabled;
        p["grpBemInpClr_E"].Enabled = V.ClearanceEnabled;
    };
    const bool ok = RunReader(Call, 8, true, fill);
    // The flag describes this one run, so it is cleared before the result is tested and does not
    // stay set after a cancel.
    fReaderFlag = 0;
    if (!ok) return false;
    V.Kind = static_cast<uint8_t>(std::max<int32_t>(0, QCombo_GetCode(p["cmbBemInpTyp"].Combo, nullptr)));
    const TPanelMember m = ReadMemberCombos(p, "cmbBemInp");
    V.Material = m.Material;
    V.WidthCode = m.WidthCode;
    V.HeightCode = m.HeightCode;
    if (input) StoreSizeDefaults(V.Material, V.WidthCode, -1, V.HeightCode);
    V.Width = m.Width;
    V.Height = m.Height;
    // Kinds 2 and 3 were shown against level b with a's offset already in:
    // taking them back adds the offset once, as every other kind.
    const double shift = V.Kind == kBeamLintel       ? levelB - levelA + V.Height - offsetA
                         : V.Kind == kBeamWindowSill ? levelB - levelA - offsetA
                                                     : 0;
    double top = 0;
    // With the roof box shown and checked, the height is worked out again for the width finally
    // chosen and the edit is ignored. Otherwise the typed height counts.
    if (p["chkBemInpRZ"].Visible && p["chkBemInpRZ"].Checked && V.RoofHeight)
        top = V.RoofHeight(V.Width);
    else
        top = Hundredths(p["edtBemInpZ"]);
    // For the lintel shown as 2390 above, the shift is 500 - 3000 + 120 - 10 = -2390. Adding the
    // offset 10 and the typed 2390 gives 10, the same result another kind gives for a typed 0.
    V.TopHeight = shift + offsetA + top;
    // When moves are not allowed the edits are disabled and V keeps its own move values.
    if (V.MovesEnabled) {
        V.StartMoveX = Hundredths(p["edtBemInpX"]);
        V.StartMoveY = Hundredths(p["edtBemInpY"]);
        V.EndMoveX = Hundredths(p["edtBemInpX_E"]);
        V.EndMoveY = Hundredths(p["edtBemInpY_E"]);
    }
    V.Finish = static_cast<uint8_t>(CheckedTag(p, "cf", V.Finish));
    V.SectionMinimum = false;
    V.StartClearance = 0;
    V.EndClearance = 0;
    V.Text.clear();
    return true;
}

bool TPF301::ReadMemberOffsetPage(const TPanelCall& Call, uint8_t Page, TMemberOffsetValues& V) {
    // The three offset pages differ in the name part of their controls and in the material
    // position: 1 for beams, 2 for sills, 3 for sleepers. Any page other than 9 and 15 is treated
    // as the sleeper page, so a new caller needs its own case here.
    const std::string pre = Page == 9 ? "BemOfs" : Page == 15 ? "BasOfs" : "PulOfs";
    const int position = Page == 9 ? 1 : Page == 15 ? 2 : 3;
    TPanelPage& p = fPages[Page];
    if (!RunReader(Call, Page, false, [&] { SelectMember(p, "cmb" + pre, position, V.Member, true); })) return false;
    // Only the beam page has a kind combo. For the other two V.Kind is left unchanged.
    if (Page == 9) V.Kind = static_cast<uint8_t>(std::max(0, QCombo_GetCode(p["cmbBemOfsTyp"].Combo, nullptr)));
    V.Member = ReadMemberCombos(p, "cmb" + pre);
    V.Distance = Hundredths(p["edt" + pre + "D"]);
    return true;
}

bool TPF301::ReadBemOfs(const TPanelCall& Call, TMemberOffsetValues& V) { return ReadMemberOffsetPage(Call, 9, V); }
bool TPF301::ReadBasOfs(const TPanelCall& Call, TMemberOffsetValues& V) { return ReadMemberOffsetPage(Call, 15, V); }
bool TPF301::ReadPulOfs(const TPanelCall& Call, TMemberOffsetValues& V) { return ReadMemberOffsetPage(Call, 17, V); }

bool TPF301::ReadBmdInp(const TPanelCall& Call, TBelowBeamValues& V) {
    TPanelPage& p = fPages[10];
    // The slot depends on the level, and the sizes confirmed below go back to the slot filled
    // here.
    auto fill = [&] { FillMemberSlot(p, "cmbBmdInp", MemberSizeSlot(kSlotPairedBeam, V.Level, fStoreyCount)); };
    if (!RunReader(Call, 10, false, fill)) return false;
    V.Member = ReadMemberCombos(p, "cmbBmdInp");
    StoreSizeDefaults(V.Member.Material, V.Member.WidthCode, -1, V.Member.HeightCode);
    V.Distance = Hundredths(p["edtBmdInpZ"]);
    return true;
}

bool TPF301::ReadSillPage(const TPanelCall& Call, bool Sleeper, TSillInputValues& V) {
    // Sills and sleepers share this reader. The sleeper page adds the end clearances; apart from
    // them the controls differ in the name part alone.
    const uint8_t page = Sleeper ? 16 : 14;
    const std::string pre = Sleeper ? "PulInp" : "BasInp";
    TPanelPage& p = fPages[page];
    const bool input = Contains(Call.Caption, "入力");
    TPanelCall call = Call;
    // Silent counts only for the modal display; the other modes fill.
    if (call.Mode != cPanelModeModal) call.Silent = false;
    auto fill = [&] {
        if (Sleeper) FillClearanceLines(p, "grpPulInpClr_S", "grpPulInpClr_E");
        p["lbl" + pre + "Z"].Caption = LevelName(V.MemberLevelRecord) + "(上端)";
        // An input starts from the fixed slot of the sill or the sleeper and stores the confirmed
        // sizes there again. A change shows the member passed in and leaves the remembered sizes
        // alone.
        if (input)
            FillMemberSlot(p, "cmb" + pre, Sleeper ? 25 : 24);
        else
            SelectMember(p, "cmb" + pre, Sleeper ? 3 : 2, V.Member, V.KeepSelection);
        p["edt" + pre + "Z"].Text = HeightText(V.TopHeight);
        p["edt" + pre + "X"].Text = "0";
        p["edt" + pre + "Y"].Text = "0";
        p["chk" + pre + "Dan"].Checked = V.SectionMinimum;
        if (Sleeper) {
            p["grpPulInpClr_S"].Combo.Select(V.StartClearance);
            p["grpPulInpClr_E"].Combo.Select(V.EndClearance);
        }
    };
    if (!RunReader(call, page, true, fill)) return false;
    V.Member = ReadMemberCombos(p, "cmb" + pre);
    if (input) StoreSizeDefaults(V.Member.Material, V.Member.WidthCode, -1, V.Member.HeightCode);
    // The level's offset is added but not the level itself, so the result stays relative to the
    // level. V.TopHeight is shown without the offset and comes back with it.
    V.TopHeight = Hundredths(p["edt" + pre + "Z"]) + OffsetOf(V.MemberLevelRecord);
    V.StartMoveX = Hundredths(p["edt" + pre + "X"]);
    V.StartMoveY = Hundredths(p["edt" + pre + "Y"]);
    V.EndMoveX = Hundredths(p["edt" + pre + "X_E"]);
    V.EndMoveY = Hundredths(p["edt" + pre + "Y_E"]);
    V.SectionMinimum = false;
    if (Sleeper) {
        V.StartClearance = 0;
        V.EndClearance = 0;
    }
    V.Text.clear();
    return true;
}

bool TPF301::ReadBasInp(const TPanelCall& Call, TSillInputValues& V) { return ReadSillPage(Call, false, V); }
bool TPF301::ReadPulInp(const TPanelCall& Call, TSillInputValues& V) { return ReadSillPage(Call, true, V); }

bool TPF301::ReadBeam_ChgZ(const TPanelCall& Call, TBeamLevelValues& V) {
    TPanelPage& p = fPages[67];
    TPanelCall always = Call;
    always.Silent = false;
    // The label shows the level the height is measured from. The typed height is returned as it
    // stands, with neither level nor offset added.
    if (!RunReader(always, 67, false, [&] { p["lblBeamChgZ"].Caption = LevelName(V.LevelRecord); })) return false;
    V.Height = Hundredths(p["edtBeamChgZ"]);
    return true;
}

bool TPF301::ReadBesePull(const TPanelCall& Call, TSillSleeperValues& V) {
    TPanelPage& p = fPages[76];
    TPanelCall call = Call;
    call.Silent = false;
    auto fill = [&] {
        // The sill and the sleeper each start from a slot of their own. The confirmed sizes are
        // not stored back, so this page does not alter the remembered ones.
        FillMemberSlot(p, "cmbBasePull_Base", 61);
        FillMemberSlot(p, "cmbBasePull_Pull", 62);
    };
    if (!RunReader(call, 76, true, fill)) return false;
    V.Sill = ReadMemberCombos(p, "cmbBasePull_Base");
    V.Sleeper = ReadMemberCombos(p, "cmbBasePull_Pull");
    return true;
}

bool TPF301::ReadHisashiInp(const TPanelCall& Call, TCanopyValues& V) {
    TPanelPage& p = fPages[92];
    auto fill = [&] {
        // Two labels share the place for the height's reference, and the one shown depends on
        // whether the canopy sits on an opening. A change loads the stored sizes, while an input
        // offers those typed last.
        p["lblHisashiB"].Visible = !V.OnOpening;
        p["lblHisashiO"].Visible = V.OnOpening;
        if (Contains(Call.Caption, "変更")) {
            p["edtHisInpH"].Text = Inner100ToStr(V.HSize);
            p["edtHisInpZ"].Text = Inner100ToStr(V.MountingHeight);
        }
    };
    if (!RunReader(Call, 92, false, fill)) return false;
    V.HSize = Hundredths(p["edtHisInpH"]);
    V.MountingHeight = Hundredths(p["edtHisInpZ"]);
    return true;
}

bool TPF301::ReadPage103(const TPanelCall& Call, TCopingValues& V) {
    TPanelPage& p = fPages[103];
    auto fill = [&] {
        for (const char* n : {"lblKasagiInpEdgeS", "EdtKasagiInpEdgeS", "lblKasagiInpEdgeE", "EdtKasagiInpEdgeE",
                              "lblKasagiInpZ", "EdtKasagiInpZ"})
            p[n].Enabled = !V.Fixed;
        if (!V.Fixed) p["EdtKasagiInpZ"].Text = Inner100ToStr(V.Height);
        // KeepValues leaves the section, the material and the two stretches as they are on the
        // page. The height is handled on its own above and depends on Fixed alone.
        if (!V.KeepValues) {
            PanelSelectCode(p["cmbKasagiInpW"].Combo, false, 1, V.Member.WidthCode);
            PanelSelectCode(p["cmbKasagiInpH"].Combo, false, 2, V.Member.HeightCode);
            SelectMaterialPair(59, V.Member.Material, p["cmbKasagiInpZai"].Combo, false, p["cmbKasagiInpTou"].Combo);
            p["EdtKasagiInpEdgeS"].Text = Inner100ToStr(V.StartStretch);
            p["EdtKasagiInpEdgeE"].Text = Inner100ToStr(V.EndStretch);
        }
    };
    if (!RunReader(Call, 103, true, fill)) return false;
    // Copings have no size slot of their own: nothing is remembered, so no
    // other member kind's slot is overwritten.
    V.Member = ReadMemberCombos(p, "cmbKasagiInp");
    V.Height = Hundredths(p["EdtKasagiInpZ"]);
    V.StartStretch = Hundredths(p["EdtKasagiInpEdgeS"]);
    V.EndStretch = Hundredths(p["EdtKasagiInpEdgeE"]);
    return true;
}

// ---------------------------------------------------------------- texts, annotations, DXF, names

bool TPF301::ReadMojiInp(const TPanelCall& Call, TTextValues& V) {
    TPanelPage& p = fPages[43];
    p["pnlMojiInpLay"].Visible = false;
    p.Height = 292 - 30;
    auto fill = [&] {
        // The lowest flag bit decides whether the second decoration may be chosen. It comes from
        // the caller and is passed through unchanged on the way out.
        p["ckMojiInp_Deco2"].Enabled = (V.Flags & 1) != 0;
        p["gbMojiInp_Mov"].Visible = !V.Change;
        if (V.Change) {
            p["mmMojiInp_Moji"].Text = V.Text;
            p["edtMojiInp_Size"].Text = IntToStr(V.Size);
            // Angles are stored in tenths of a degree and shown in whole degrees: 450 shows 45,
            // and 459 shows 45 as well, because the rest is dropped. Reading multiplies by 10
            // again, so a typed 22.5 is stored as 225.
            p["cmbMojiInp_Ang"].Combo.Text = IntToStr(static_cast<Integer>(std::floor(V.Angle / 10)));
            p["cmbMojiInp_Ang"].Combo.ItemIndex = p["cmbMojiInp_Ang"].Combo.Items.IndexOf(p["cmbMojiInp_Ang"].Combo.Text);
            // An alignment no button carries checks none and is kept.
            ShowStoredTag(p, "Lay", V.Alignment);
            p["ckMojiInp_deco1"].Checked = (V.Flags & 2) != 0;
            p["ckMojiInp_Deco2"].Checked = (V.Flags & 4) != 0;
        }
        // New text keeps the alignment last chosen (左 when a change page
        // left none checked).
        if (!V.Change) ShowStoredTag(p, "Lay", CheckedTag(p, "Lay", 2));
        // Base points run from 0 to 8. A value above that leaves the button last chosen on the
        // page.
        if (V.BasePoint <= 8) CheckTag(p, "Base", V.BasePoint);
        p["edtMojiInp_MovX"].Text = "0";
        p["edtMojiInp_MovY"].Text = "0";
    };
    if (!RunReader(Call, 43, false, fill)) return false;
    V.Text = p["mmMojiInp_Moji"].Text;
    V.Size = static_cast<int32_t>(std::trunc(StrToFloatLoose(p["edtMojiInp_Size"].Text)));
    V.Angle = std::trunc(10 * static_cast<double>(StrToFloatLoose(p["cmbMojiInp_Ang"].Combo.Text)));
    // With no alignment checked, a change returns the stored one and new text gets 0. The base
    // point falls back to 2 in both cases.
    V.Alignment = static_cast<uint8_t>(CheckedTag(p, "Lay", V.Change ? V.Alignment : 0));
    V.BasePoint = static_cast<uint8_t>(CheckedTag(p, "Base", 2));
    // Bit 1 is kept from the input, bit 2 is the first decoration and bit 4 the second. Incoming
    // flags of 3 with both boxes checked give 1 + 2 + 4 = 7; with both clear they give 1.
    V.Flags = static_cast<uint8_t>((V.Flags & 1) | (p["ckMojiInp_deco1"].Checked ? 2 : 0) |
                                   (p["ckMojiInp_Deco2"].Checked ? 4 : 0));
    V.MoveX = Hundredths(p["edtMojiInp_MovX"]);
    V.MoveY = Hundredths(p["edtMojiInp_MovY"]);
    V.ShortText.clear();
    return true;
}

namespace {

// The direction of a dimension line from the Y axis, in (-pi, pi].
double DirectionOf(double Angle) {
    // The two loops bring the reduced angle into the half-open range whatever sign it has. An
    // angle of 0 gives pi / 2, an angle of pi / 2 gives 0, and 3 pi / 2 leads to -pi, which is
    // turned into pi.
    double a = static_cast<double>(ReduceTurns(std::numbers::pi / 2 - Angle, 2 * std::numbers::pi));
    while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
    while (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
    return a;
}

// This is the exact opposite of Below with the same tolerance. An angle close to a sector border
// therefore falls into one of the two neighbouring sectors, not into both or neither.
bool AtOrAbove(double A, double B) { return !AngleLessEps(A, B, AngleEps); }
bool Below(double A, double B) { return AngleLessEps(A, B, AngleEps); }

// The radios of the four panels form one group, "Dtld". A radio is checked when both its panel and
// its tag fit, so an equal tag on a hidden panel is cleared. If no tag fits, none is checked.
void ShowButtonPanel(TPanelPage& P, const std::string& Chosen, const std::vector<std::string>& All, int32_t Tag) {
    for (const std::string& n : All) P[n].Visible = n == Chosen;
    for (TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == "Dtld") c.Checked = c.Parent == Chosen && c.Tag == Tag;
}

// The search is limited to the radios of the given panel, and None comes back when none of them is
// checked.
int32_t DownTag(const TPanelPage& P, const std::string& Panel, int32_t None) {
    for (const TPanelControl& c : P.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.Parent == Panel && c.Checked) return c.Tag;
    return None;
}

}  // namespace

bool TPF301::ReadDtldInp(const TPanelCall& Call, TDimTextValues& V) {
    TPanelPage& p = fPages[79];
    const double pi = std::numbers::pi;
    // The direction falls into one of four sectors of 90 degrees centred on 0, pi / 2, pi and -pi
    // / 2. The one around pi crosses the end of the range, so it needs an "or" where the others
    // need an "and"; the last sector is what remains.
    const double a = DirectionOf(V.Angle);
    std::string panel;
    if (AtOrAbove(a, -pi / 4) && Below(a, pi / 4))
        panel = "pnlDtldInpA";
    else if (AtOrAbove(a, pi / 4) && Below(a, 3 * pi / 4))
        panel = "pnlDtldInpB";
    else if (AtOrAbove(a, 3 * pi / 4) || Below(a, -3 * pi / 4))
        panel = "pnlDtldInpC";
    else
        panel = "pnlDtldInpD";
    // The position travels as one tag, 10 * X + Y, which ReadDtldInp splits again: X = 1 and Y = 2
    // give 12, and 12 / 10 and 12 % 10 give them back. This needs Y to stay between 0 and 9.
    ShowButtonPanel(p, panel, {"pnlDtldInpA", "pnlDtldInpB", "pnlDtldInpC", "pnlDtldInpD"}, 10 * V.X + V.Y);
    // The panel's own Tag tells whether its buttons lie side by side, and the page takes a wide,
    // low shape or a narrow, high one to suit.
    const bool wide = p[panel].Tag == 1;
    p.Width = wide ? 350 : 130;
    p.Height = wide ? 145 : 380;
    if (!RunReader(Call, 79, false, [] {})) return false;
    const int32_t tag = DownTag(p, panel, 0);
    V.X = tag / 10;
    V.Y = tag % 10;
    return true;
}

bool TPF301::ReadDtldInp2(const TPanelCall& Call, TDimTextValues& V) {
    TPanelPage& p = fPages[80];
    const double pi = std::numbers::pi;
    const double a = DirectionOf(V.Angle);
    // The sectors around 0 and pi share the same panels here, as do the other two. V.X then picks
    // one of the pair and is not changed; the button's tag is Y alone.
    const bool horizontal =
        (AtOrAbove(a, -pi / 4) && Below(a, pi / 4)) || AtOrAbove(a, 3 * pi / 4) || Below(a, -3 * pi / 4);
    const std::string panel = horizontal ? (V.X == 1 ? "pnlDtldInp2A" : "pnlDtldInp2C")
                                         : (V.X == 1 ? "pnlDtldInp2B" : "pnlDtldInp2D");
    ShowButtonPanel(p, panel, {"pnlDtldInp2A", "pnlDtldInp2B", "pnlDtldInp2C", "pnlDtldInp2D"}, V.Y);
    p.Width = 163;
    p.Height = p[panel].Tag == 1 ? 143 : 117;
    if (!RunReader(Call, 80, false, [] {})) return false;
    V.Y = DownTag(p, panel, 0);
    return true;
}

bool TPF301::SetupHojoDataInp(const TPanelCall& Call, TAnnotationStyleValues& V) {
    TPanelPage& p = fPages[78];
    p["pnlHojoDataInpLay"].Visible = false;
    p["pnlHojoDataInpH"].Visible = V.WithHatching;
    // The hatching panel takes 50, so the page is 160 high with it and 110 without. The layer
    // panel is hidden in both cases.
    p.Height = 190 - 30 - (V.WithHatching ? 0 : 50);
    p["lblHojoDataInpS"].Enabled = V.LineTypeEnabled;
    p["cmbHojoDataInpS"].Enabled = V.LineTypeEnabled;
    auto fill = [&] {
        // Without Fill the page keeps the style used last, which then comes back as the result.
        if (!V.Fill) return;
        p["pnlHojoDataInpC"].Color = static_cast<uint32_t>(V.Colour);
        p["cmbHojoDataInpS"].Combo.Select(V.LineType);
        p["edtHojoDataInpW"].Text = IntToStr(V.LineWidth);
        p["cmbHojoDataInpHT"].Combo.Select(V.HatchType);
        p["cmbHojoDataInpHL"].Combo.Select(V.HatchLineType);
        p["edtHojoDataInpHP"].Text = FloatToStrTrim(V.HatchPitch);
    };
    if (!RunReader(Call, 78, false, fill)) return false;
    V.Colour = static_cast<int32_t>(p["pnlHojoDataInpC"].Color);
    V.LineType = p["cmbHojoDataInpS"].Combo.ItemIndex;
    // StrToInt throws on bad text, and ValidateWholeNumbers tests this same edit for page 78.
    V.LineWidth = StrToInt(p["edtHojoDataInpW"].Text);
    // Hatching values are read while their panel is visible; otherwise those three fields keep the
    // caller's values. A hatch type without a selection is raised to 0 because its field is
    // unsigned.
    if (p["pnlHojoDataInpH"].Visible) {
        V.HatchType = static_cast<uint8_t>(std::max(0, p["cmbHojoDataInpHT"].Combo.ItemIndex));
        V.HatchLineType = p["cmbHojoDataInpHL"].Combo.ItemIndex;
        V.HatchPitch = static_cast<double>(StrToFloatLoose(p["edtHojoDataInpHP"].Text));
    }
    return true;
}

void TPF301::rbHojoLineMen0Click(int32_t Tag) {
    TPanelPage& p = fPages[113];
    // Patterns 0 and 3 have two side lengths. The others need one size, so the second edit is
    // disabled and the first is relabelled as the face size or the circle's radius.
    const bool sides = Tag == 0 || Tag == 3;
    p["lbHojoLineMenY"].Enabled = sides;
    p["edtHojoLineMenY"].Enabled = sides;
    p["lbHojoLineMenX"].Caption = sides ? "辺寸法x" : Tag == 1 ? "面寸法" : "円半径";
}

bool TPF301::ReadPage113(const TPanelCall& Call, TChamferValues& V) {
    TPanelPage& p = fPages[113];
    if (!RunReader(Call, 113, false, [] {})) return false;
    V.Pattern = static_cast<uint8_t>(std::max(0, CheckedTag(p, "M", 0)));
    V.SizeX = Hundredths(p["edtHojoLineMenX"]);
    V.SizeY = Hundredths(p["edtHojoLineMenY"]);
    // An empty or zero second size takes the first one, so x = 10 and y = 0 give an even chamfer
    // of 10 by 10.
    if (IsZeroEps(V.SizeY)) V.SizeY = V.SizeX;
    return true;
}

// The ratio edits are open for tag 1, the user's own scale. With the drawing's scale they are
// disabled but keep their numbers, and ReadDxfInp still returns them.
void TPF301::rdoDxfInp_SyukuZuClick(int32_t Tag) {
    TPanelPage& p = fPages[64];
    p["edtDxfInp_bns"].Enabled = Tag == 1;
    p["edtDxfInp_bnb"].Enabled = Tag == 1;
}

void TPF301::chkDanNet_T2Click() {
    TPanelPage& p = fPages[114];
    const bool on = p["chkDanNet_T2"].Checked;
    // The labels before and after the edit are switched with it, so the line is enabled or greyed
    // as a whole.
    for (const char* n : {"lblDanNet_T2_1", "edtDanNet_T2", "lblDanNet_T2_2"}) p[n].Enabled = on;
}

bool TPF301::ReadDxfInp(const TPanelCall& Call, TDxfUnderlayValues& V) {
    TPanelPage& p = fPages[64];
    p["pnlDxfInp_Zumen"].Visible = false;
    p.Height = 60;
    auto fill = [&] {
        FillStoreys(p, "chkDxfInp_Flr", V.Storeys, fStoreyCount);
        p.CheckRadio(V.OwnScale ? "rdoDxfInp_SyukuMy" : "rdoDxfInp_SyukuZu");
        // The handler is called by hand so that the ratio edits are enabled to suit the radio set
        // just before.
        rdoDxfInp_SyukuZuClick(V.OwnScale ? 1 : 0);
        p["edtDxfInp_bns"].Text = Inner100ToStr(V.Numerator);
        p["edtDxfInp_bnb"].Text = Inner100ToStr(V.Denominator);
    };
    if (!RunReader(Call, 64, false, fill)) return false;
    const size_t n = static_cast<size_t>(fStoreyCount);
    // The vector is made longer when needed but not shorter, so a caller's longer one keeps its
    // size. All its flags are cleared before the boxes are read, and the R box goes to index n, as
    // in FillStoreys.
    if (V.Storeys.size() < n + 1) V.Storeys.resize(n + 1);
    std::fill(V.Storeys.begin(), V.Storeys.end(), false);
    for (size_t i = 1; i <= std::min<size_t>(n, 5); ++i) V.Storeys[i - 1] = p["chkDxfInp_Flr" + IntToStr(static_cast<Integer>(i))].Checked;
    V.Storeys[n] = p["chkDxfInp_FlrR"].Checked;
    V.OwnScale = !p["rdoDxfInp_SyukuZu"].Checked;
    V.Numerator = Hundredths(p["edtDxfInp_bns"]);
    V.Denominator = Hundredths(p["edtDxfInp_bnb"]);
    return true;
}

bool TPF301::ReadGneNam(const TPanelCall& Call, TNumberValues& V) {
    TPanelPage& p = fPages[57];
    TPanelCall always = Call;
    always.Silent = false;
    // The flag has to be set before the reader runs, because EditTakesText and
    // ValidateWholeNumbers look at it to decide how the shared edit is treated while the page is
    // open.
    fGneNamNumeric = true;
    auto fill = [&] {
        p["lblGneNam"].Caption = V.Label;
        if (V.Fill) p["EdtGneNam"].Text = IntToStr(V.Number);
    };
    if (!RunReader(always, 57, false, fill)) return false;
    V.Number = StrToInt(p["EdtGneNam"].Text);
    return true;
}

bool TPF301::ReadGneNam2(const TPanelCall& Call, TNameValues& V) {
    TPanelPage& p = fPages[57];
    TPanelCall always = Call;
    always.Silent = false;
    fGneNamNumeric = false;
    auto fill = [&] {
        p["lblGneNam"].Caption = V.Label;
        if (V.Fill) p["EdtGneNam"].Text = V.Name;
    };
    const bool ok = RunReader(always, 57, false, fill);
    // Numbers are the normal state of the shared page. The flag is put back before the result is
    // tested, so a cancelled name input does not leave the page in text mode.
    fGneNamNumeric = true;
    if (!ok) return false;
    V.Name = p["EdtGneNam"].Text;
    return true;
}

bool TPF301::ReadWariName(const TPanelCall& Call, TNumberingChoices& V) {
    TPanelPage& p = fPages[65];
    static const uint8_t kinds[] = {kKindColumn, kKindBeam,  kKindSill,   kKindSleeper,    kKindTuka,  kKindMunagi,
                                    kKindMoya,   kKindSumigi, kKindTanigi, kKindNoboriBari, kKindFloor, kKindNojiGohan};
    TPanelCall always = Call;
    always.Silent = false;
    auto fill = [&] {
        TPanelControl& g = p["grdWariName"];
        g.Rows = static_cast<int>(std::size(kinds));
        // The grid holds two cells per row, the element kind's name and its choice, written one
        // after the other. Row 3 thus uses cells 6 and 7. The choices start at "1" on each filling
        // and do not show what V.Choices holds.
        g.Cells.clear();
        for (uint8_t k : kinds) {
            g.Cells.push_back(ElementKindName(k));
            g.Cells.push_back("1");
        }
    };
    if (!RunReader(always, 65, false, fill)) return false;
    const TPanelControl& g = p["grdWariName"];
    // The rows follow the order of kinds, and the results are stored under the element kind, so
    // entries of kinds not listed are untouched. Only the text "0" switches a kind off: a blank, a
    // missing cell or any other text counts as 1.
    for (size_t r = 0; r < std::size(kinds); ++r) {
        const std::string& cell = 2 * r + 1 < g.Cells.size() ? g.Cells[2 * r + 1] : std::string();
        V.Choices[kinds[r]] = cell == "0" ? 0 : 1;
    }
    return true;
}

bool TPF301::ReadDanDel(const TPanelCall& Call, TSectionDeleteValues& V) {
    // Without a list of marks there is nothing to choose from, and the page is not opened.
    if (!V.Marks) return false;
    TPanelPage& p = fPages[56];
    TList_TDanmen& marks = *V.Marks;
    auto fill = [&] {
        // Listed in sorted order; the plan keeps its own, so a dialog that
        // deletes nothing leaves the plan as it was.
        TPanelControl& list = p["lstDanDel"];
        list.Combo.Clear();
        list.ItemsChecked.clear();
        for (int i : marks.SortedOrder()) {
            TDanmen& m = *marks.GetItem(i);
            // The delete bit is cleared before the kind is tested, so marks of other kinds lose a
            // bit left from an earlier run as well.
            m.Flags &= ~cSectionMarkDeleteBit;
            if (!SectionMarkOfKind(m, V.Kind)) continue;
            // The line carries the mark's index in the plan's own list, since the sorted line
            // number would point to a different mark. ItemsChecked grows in step with the lines.
            list.Combo.Items.AddObject(m.Name.str(), i);
            list.ItemsChecked.push_back(false);
        }
    };
    if (!RunReader(Call, 56, false, fill)) return false;
    const TPanelControl& list = p["lstDanDel"];
    for (int line = 0; line < list.Combo.Items.Count(); ++line) {
        if (static_cast<size_t>(line) >= list.ItemsChecked.size() || !list.ItemsChecked[static_cast<size_t>(line)])
            continue;
        const int i = static_cast<int>(list.Combo.Items.Objects(line));
        // The marks are flagged here and not removed, so the indexes held by the remaining lines
        // stay valid during the loop.
        if (i >= 0 && i < marks.Count()) marks.GetItem(i)->Flags |= cSectionMarkDeleteBit;
    }
    return true;
}

void TPF301::btnSelectClick() {
    TPanelControl& list = fPages[56]["lstDanDel"];
    // The flags are first brought to the number of lines. If all are on, the button clears them;
    // if at least one is off, it sets them all. So two of three checked become three, and the next
    // click gives none.
    list.ItemsChecked.resize(static_cast<size_t>(list.Combo.Items.Count()), false);
    bool all = true;
    for (bool on : list.ItemsChecked) all = all && on;
    for (size_t i = 0; i < list.ItemsChecked.size(); ++i) list.ItemsChecked[i] = !all;
}

// ---------------------------------------------------------------- set-up

void TPF301::SetupMemberPage(uint8_t Index) {
    TPanelPage& p = fPages[Index];
    // Positions and prefixes have to agree with those the readers pass to SelectMember and
    // ReadMemberCombos, because both sides build the combo names from the same prefix.
    auto member = [&](int Position, const std::string& Prefix) {
        MaterialCombos(p, Position, Prefix + "Zai", Prefix + "Tou", Prefix + "W", Prefix + "H");
    };
    // A list is filled only while it is empty, so setting a page up again does not add lines twice
    // or disturb the selection.
    auto general = [](TComboState& C, const TList_MastGeneral* List) {
        if (C.Items.Count() == 0 && List) List->FillStrings(C.Items);
    };
    auto joistKind = [](TComboState& C) {
        if (C.Items.Count() > 0) return;
        C.Items.AddObject("根太", 0);
        C.Select(0);
    };
    switch (Index) {
        case 9: {
            member(1, "cmbBemOfs");
            TComboState& kinds = p["cmbBemOfsTyp"].Combo;
            if (kinds.Items.Count() == 0) {
                // The kinds are copied from the beam input page, so that page has to be set up
                // first or there would be nothing to copy.
                SetupPage(8);
                kinds.Items = fPages[8]["cmbBemInpTyp"].Combo.Items;
                kinds.Select(0);
            }
            break;
        }
        case 10: member(1, "cmbBmdInp"); break;
        case 14: member(2, "cmbBasInp"); break;
        case 15: member(2, "cmbBasOfs"); break;
        case 16: member(3, "cmbPulInp"); break;
        case 17: member(3, "cmbPulOfs"); break;
        case 27:
            member(4, "cmbJstAutJ");
            member(4, "cmbJstAutS");
            member(5, "cmbJstAutH");
            joistKind(p["cmbJstAutJtyp"].Combo);
            break;
        case 28:
            member(4, "cmbJstOfs");
            joistKind(p["cmbJstOfsJ"].Combo);
            break;
        case 29: member(4, "cmbJstInp"); break;
        case 30: member(5, "cmbHngInp"); break;
        case 45: member(28, "cmbJstHAutJ"); break;
        case 46: member(28, "cmbJstHInp"); break;
        case 47: member(28, "cmbJstHOfs"); break;
        case 74:
            if (gMastEtcKajyu) general(p["cmbLoadSetChg"].Combo, gMastEtcKajyu.get());
            break;
        case 76:
            member(2, "cmbBasePull_Base");
            member(2, "cmbBasePull_Pull");
            break;
        case 82:
            general(p["cmbKisoInp_Select"].Combo, gMastKiso.get());
            general(p["cmbKisoInp_Conk"].Combo, gMastConku.get());
            general(p["cmbKisoInp_Aba"].Combo, gMastTekin.get());
            general(p["cmbKisoInp_Fuchi"].Combo, gMastTekin.get());
            break;
        case 98:
            member(48, "cmbClplSitaji_ONobuchi_");
            member(48, "cmbClplSitaji_Nobuchi_");
            member(49, "cmbClplSitaji_NobuchiUK_");
            member(50, "cmbClplSitaji_Turigi_");
            member(51, "cmbClplSitaji_TurigiUK_");
            member(60, "cmbClplSitaji_TuriUKBeam_");
            break;
        case 103: member(59, "cmbKasagiInp"); break;
        default: SetupColumnWallPage(Index); break;
    }
}

// ---------------------------------------------------------------- window events

void TPF301::ControlChanged(uint8_t Index, std::string_view Name, bool ShiftHeld) {
    // Events from a page number out of range or a control the page does not have are dropped
    // before either is used as an index.
    if (Index >= cPageCount || !fPages[Index].Has(Name)) return;
    const TPanelControl& c = fPages[Index][Name];
    auto starts = [&](std::string_view Prefix) { return Name.substr(0, Prefix.size()) == Prefix; };
    switch (Index) {
        case 1:
            if (Name == "cmbRomInp") cmbRomInpChange();
            if (Name == "cmbRoomInp_dtype") cmbRoomInp_dtypeChange();
            if (Name == "cmbRoomInp_FlplKouM") cmbRoomInp_FlplKouMChange();
            // The Shift state is passed on here because it decides whether a click on JFalse is
            // accepted.
            if (Name == "rdoRoomInp_JFalse" || Name == "rdoRoomInp_JTrue") rdoRoomInp_JFalseClick(c.Tag, ShiftHeld);
            break;
        case 8:
            if (Name == "cmbBemInpTyp") cmbBemInpTypChange();
            break;
        case 73:
            if (Name == "edtAdjstInp") ShowAdjustArea();
            break;
        case 23:
            // Choosing a record fills the page, and any other field triggers the search for the
            // matching record. The load combo is left out because the records hold no load and
            // FnbMatchesRecord does not look at it.
            if (Name == "chkFnbInp_Load") chkFnbInp_LoadClick();
            else if (Name == "cmbFnbInp_Select") cmbFnbInp_SelectChange();
            else if (Name != "cmbFnbInp_Load") edtFnbInp_Exit();
            break;
        case 27:
            if (Name == "rdoJstAutH1" || Name == "rdoJstAutH2") rdoJstAutH1Click(c.Tag);
            if (Name == "rdoJstAutSpn" || Name == "rdoJstAutHon") rdoJstAutHonClick(c.Tag);
            break;
        case 82:
            // Choosing a record sets the fields itself, so the search for a matching record is not
            // run after it.
            if (Name == "cmbKisoInp_Select") {
                cmbKisoInp_SelectChange();
                break;
            }
            // The edge top and centre bottom counts are not part of the record comparison, so
            // their grid is adjusted and the search is skipped.
            if (Name == "edtKisoInp_EdgeTopKin" || Name == "edtKisoInp_CentBtmKin") {
                edtKisoInp_EdgeTopKinExit(Name);
                break;
            }
            // These three sizes decide whether there is a footing, so the dependent fields are
            // switched first. The record search then runs for them as for the remaining controls.
            if (Name == "edtKisoInp_StandW" || Name == "edtKisoInp_FuchiW" || Name == "edtKisoInp_FuchiH")
                edtKisoInp_FuchiWExit();
            edtKisoInp_Exit();
            break;
        case 64:
            if (starts("rdoDxfInp_Syuku")) rdoDxfInp_SyukuZuClick(c.Tag);
            break;
        case 101:
            if (starts("rdbFlplSane1_")) rdbFlplSane1_OsuClick(c.Tag);
            break;
        case 113:
            if (starts("rbHojoLineMen")) rbHojoLineMen0Click(c.Tag);
            break;
        case 114:
            if (Name == "chkDanNet_T2") chkDanNet_T2Click();
            break;
        // Pages grouped here and just below pass their events to a handler of their own, and a
        // page without a case goes to the column and wall handler. A new page with its own rules
        // needs a case here to be kept from that default.
        case 66:
        case 68:
        case 77:
        case 98: HardwareControlChanged(Index, Name); break;
        case 36:
        case 48:
        case 69:
        case 106: ChangeControlChanged(Index, Name); break;
        default: ColumnWallControlChanged(Index, Name); break;
    }
}

void TPF301::btnMojiInp_MojiMastClick(bool Down) {
    TPanelControl& b = fPages[43]["btnMojiInp_MojiMast"];
    // The button stays down while the text master is open. Releasing it closes the master, if a
    // close callback is set.
    b.Checked = Down;
    if (!Down) {
        if (CloseTextMaster) CloseTextMaster();
        return;
    }
    if (OpenTextMaster) {
        // The master opens beside the panel, at the panel's left edge plus its width. The view
        // gives the real window width; without a view the client width is used.
        OpenTextMaster(fLeft + (fView ? fView->WindowWidth() : fClientW), fTop);
    } else {
        // With no callback to open the master, the button is released again so that it does not
        // appear pressed with nothing open, and the user is told that the function is not
        // available.
        b.Checked = false;
        MessageDlg(TPlanEditorCore::cNotAvailableMessage, mtInformation, {mbOK});
    }
}
