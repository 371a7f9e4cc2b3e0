/*
 * Carries values between caller-owned records and the parameter panel's pages for hiuchi braces,
 * hold-downs, ceiling framing, generic members, species, bulk changes and vent layers. Each reader
 * gives RunReader a callback that loads the controls from the record; when RunReader returns true,
 * the reader parses the controls back into the same record, and otherwise it returns false.
 * HardwareControlChanged routes control events to handlers that the callbacks also run, so opening
 * a page and editing it derive dependent fields alike. Those handlers take no record: they work
 * from page controls and from members such as fHiuchiStorey and fHdwnCalcAllowed, which a reader
 * must set before RunReader. Edit boxes show millimetres, while the records hold hundredths.
 */
#include <cmath>
#include <string>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"
#include "core/masters/sheet_sizes.h"
#include "model/access/master_code_check.h"

using namespace panel_pages;

namespace {

// These numbers index fPages and are also the page argument of RunReader, and the first three are
// the cases of HardwareControlChanged, so each must stay the same in all these uses.
constexpr uint8_t kHiuchiPage = 77;
constexpr uint8_t kHoldDownPage = 68;
constexpr uint8_t kCeilingPage = 98;
constexpr uint8_t kGenericPage = 99;
constexpr uint8_t kSpeciesPage = 66;
constexpr uint8_t kBulkPage = 105;
constexpr uint8_t kBulkHorizontalPage = 96;


std::string Mm(Extended Value) { return FormatFloatTrim(2, Value); }

// Takes a combo line index, not a master code. This works because ReadHiuchiInp adds the lines in
// master order, so line i is row i; sorting or filtering the combo would break it. An index of -1
// (nothing chosen) gives nullptr.
const TMastGeneral* HiuchiRowAt(int Index) {
    if (!gMastHiuchi || Index < 0 || Index >= gMastHiuchi->Count()) return nullptr;
    return gMastHiuchi->Get(Index);
}

// The member kinds of page 66 in their fixed order.
constexpr int32_t kSpeciesKinds[8] = {18, 23, 22, 24, 29, 27, 14, 21};
// Runs parallel to kSpeciesKinds: entry i names the kind at entry i, and both belong to grid row i
// + 1. Reordering one array alone would store a species under the wrong member kind.
constexpr const char* kSpeciesNames[8] = {"間柱", "窓台", "窓まぐさ", "方立て", "間柱受材", "破風下地板", "鼻隠し", "筋違い"};

}  // namespace

namespace panel_pages {

// W, H (mm, from the size sheets' names, half up) and the distance of a
// hiuchi master row.
THiuchiSizes HiuchiMasterSizes(const TMastGeneral& Row) {
    THiuchiSizes s;
    // The row holds a size code, so the length comes from parsing the name that the sheet gives
    // that code. A name that is no size yields 0, the same as having no master set, so callers
    // cannot tell the two apart.
    auto size = [&](int Sheet, int Field) -> Extended {
        if (!gMastSet) return 0;
        const std::string name = gMastSet->GetSheet(Sheet).GetNameOfCode(Row.GetInt(Field));
        double mm = 0;
        return SheetSizeOfName(name, mm) ? static_cast<Extended>(RoundHalfUp(mm)) : 0;
    };
    s.W = size(1, THiuchiColumns::Width);
    s.H = size(2, THiuchiColumns::Height);
    s.Kind = Row.GetInt(THiuchiColumns::Kind);
    // Taken as whole millimetres, unlike the hold-down master's columns, which are in tenths.
    s.Distance = Row.GetInt(THiuchiColumns::Distance);
    return s;
}

// The steel hiuchi height (mm) of a storey from the project's joint settings;
// the storey over the top one is always key 6.
Extended SteelHiuchiHeight(uint8_t Storey, int StoreyCount) {
    // A missing settings file, like a missing key below, gives 0, so the height then counts as not
    // raised. With two storeys, storey 2 reads the key ending in 2 and storey 3 the key ending in
    // 6.
    if (gIniSFile.empty() || !FileExists(gIniSFile)) return 0;
    const std::string key = "鋼製火打ち高さ" + std::to_string(Storey == StoreyCount + 1 ? 6 : Storey);
    TMemIniFile ini(gIniSFile);
    return StrToFloatLoose(ini.ReadString("仕口環境", key, "0"));
}

}  // namespace panel_pages

// ---------------------------------------------------------------- hiuchi

void TPF301::KanaCmbBox2Change() {
    // Overwrites the size, distance and height boxes with the chosen row's values, so any stored
    // sizes must be shown after this runs. With no valid line chosen the boxes keep their
    // contents.
    TPanelPage& p = fPages[kHiuchiPage];
    const TMastGeneral* row = HiuchiRowAt(p["KanaCmbBox2"].Combo.ItemIndex);
    if (!row) return;
    const THiuchiSizes s = HiuchiMasterSizes(*row);
    p["WEdit"].Text = Mm(s.W);
    p["HEdit"].Text = Mm(s.H);
    p["SpcEdit"].Text = Mm(s.Distance);
    p["pnlHiuchiInp_cf"].Visible = false;
    // Only the steel kind has a storey height; other kinds start from 0. The box then shows that
    // height in top mode and half the brace height more in centre mode: for H = 90 and height 0,
    // that is 0 or 45.
    const Extended height = s.Kind == kHiuchiSteel ? SteelHiuchiHeight(fHiuchiStorey, fStoreyCount) : 0;
    p["edtHiuchiZ"].Text = Mm(p["rdoHiuchiZ2"].Checked ? height : height + s.H / 2);
}

// Converts the height in place between the two reference points; Tag 1 means top, other tags
// centre. With H = 90, a centre value of 150 becomes 105, and switching back gives 150. The step
// is relative to the current text, so running it twice with the same Tag shifts the height twice.
void TPF301::rdoHiuchiZ1Click(int32_t Tag) {
    TPanelPage& p = fPages[kHiuchiPage];
    const Extended half = StrToFloatLoose(p["HEdit"].Text) / 2;
    const Extended z = StrToFloatLoose(p["edtHiuchiZ"].Text);
    const bool top = Tag == 1;
    p["lblHiuchiH2"].Visible = !top;
    p["lblHiuchiZNote"].Caption = top ? "（材上端まで）" : "（材中心まで）";
    p["edtHiuchiZ"].Text = Mm(top ? z - half : z + half);
    const std::string picture = gAppPath + "Image/" + (top ? "火打ち高さ1.bmp" : "火打ち高さ.bmp");
    // When the bitmap is absent the previous picture stays.
    if (FileExists(picture)) p["imgHiuchi"].Picture = picture;
}

// The brace row's width and depth come from the size sheets' names; a name
// that is no size would give a 0 mm brace: OK refuses it, the page staying
// open and nothing changed.
bool TPF301::RefuseHiuchiSizeRows(uint8_t Index) {
    // This local constant hides the file-level kBulkPage (105), so the function acts on pages 77
    // and 106 only. A result of true means the user was told and OK must be refused; false means
    // there is nothing to object to, which includes no chosen metal.
    constexpr uint8_t kBulkPage = 106;
    if ((Index != kHiuchiPage && Index != kBulkPage) || !gMastHiuchi) return false;
    const TComboState& metal = fPages[Index][Index == kHiuchiPage ? "KanaCmbBox2" : "cmbHiuchiChgA"].Combo;
    if (metal.ItemIndex < 0 || metal.ItemIndex >= metal.Items.Count()) return false;
    // Looks the row up by the code stored with the combo line instead of by line index, so the
    // check does not depend on the combo's order matching the master's.
    const int at = gMastHiuchi->IndexOfCode(static_cast<Integer>(metal.Items.Objects(metal.ItemIndex)));
    if (at < 0) return false;
    const TMastGeneral* row = gMastHiuchi->Get(at);
    const std::string whose =
        "火打ちマスター（MastHiuchi.CSV）の番号" + std::to_string(row->Code) + "の行「" + row->Name + "」";
    const std::string cannot = fCaption + "を実行できません";
    std::string why = SizeRowProblem(1, row->GetInt(THiuchiColumns::Width), whose + "の幅", cannot);
    // The height is checked only when the width passed, so the user gets one message at a time.
    if (why.empty()) why = SizeRowProblem(2, row->GetInt(THiuchiColumns::Height), whose + "のせい", cannot);
    if (why.empty()) return false;
    MessageDlg(why, mtError, {mbOK});
    return true;
}

// Serves both new input and a detail change, told apart by the caption containing 詳細変更. New input
// starts from the master's values, while a change shows the brace's own.
bool TPF301::ReadHiuchiInp(const TPanelCall& Call, THiuchiValues& V) {
    TPanelPage& p = fPages[kHiuchiPage];
    // Must be set before RunReader, because the fill callback can run KanaCmbBox2Change, which
    // uses it to look up the steel height.
    fHiuchiStorey = V.Storey;
    // Puts the page in top mode and reports whether it had to switch. A switch has already
    // converted the height box, which the caller needs to know to avoid converting it again.
    auto checkTop = [&] {
        TPanelControl& top = p["rdoHiuchiZ2"];
        if (top.Checked) return false;
        top.Checked = true;
        p["rdoHiuchiZ1"].Checked = false;
        rdoHiuchiZ1Click(1);
        return true;
    };
    auto fill = [&] {
        TComboState& metal = p["KanaCmbBox2"].Combo;
        // Filled only while empty, so a later opening finds the same lines and possibly an earlier
        // choice. Each line carries its master code for the lookup by code.
        if (metal.Items.Count() == 0 && gMastHiuchi)
            for (int i = 0; i < gMastHiuchi->Count(); ++i)
                metal.Items.AddObject(gMastHiuchi->Get(i)->Name, gMastHiuchi->Get(i)->Code);
        const bool detail = Contains(Call.Caption, "詳細変更");
        if (detail) ShowStoredCode(kHiuchiPage, "KanaCmbBox2", V.MetalCode);
        // A stored code no line carries stays blank with the brace's own
        // sizes; it has no master distance.
        const bool kept = detail && metal.ItemIndex < 0 && V.MetalCode != -1;
        // A first line is preselected only where no stored code would be hidden by it; otherwise
        // OK would replace the brace's metal with the first master row.
        if (metal.ItemIndex < 0 && metal.Items.Count() > 0 && !kept) metal.Select(0);
        if (kept) {
            p["WEdit"].Text = Inner100ToStr(V.W);
            p["HEdit"].Text = Inner100ToStr(V.H);
            p["SpcEdit"].Text.clear();
            p["pnlHiuchiInp_cf"].Visible = false;
        } else if (metal.Items.Count() > 0) {
            KanaCmbBox2Change();
        }
        if (detail) {
            // The stored height refers to the centre and replaces what the metal handler put
            // there. It must be converted to top exactly once: checkTop does so if it switches the
            // radio, and otherwise the handler is called here.
            p["edtHiuchiZ"].Text = Inner100ToStr(V.Height);
            if (!checkTop()) rdoHiuchiZ1Click(1);
        } else {
            checkTop();
        }
        // A brace's stored finish no radio carries is kept by its change.
        if (detail) ShowStoredTag(p, "HiuchiCf", V.Finish);
        else ShowStoredTag(p, "HiuchiCf", V.Finish == 1 || V.Finish == 3 ? V.Finish : 0);
    };
    const uint8_t storedFinish = V.Finish;
    // Nothing in V has been written up to here, so a false result leaves the caller's values as
    // they were.
    if (!RunReader(Call, kHiuchiPage, true, fill)) return false;
    const TComboState& metal = p["KanaCmbBox2"].Combo;
    V.MetalCode = StoredCodeOf(kHiuchiPage, "KanaCmbBox2");
    // No line chosen and no stored code to fall back on means there is no metal to place. A kept
    // code passes this test even though no line is selected.
    if (V.MetalCode == -1 && metal.ItemIndex < 0) return false;
    // With neither a line chosen nor a new text to take, the stored name survives for a metal the
    // master does not list.
    if (metal.ItemIndex >= 0) V.MetalName = metal.Text.empty() ? metal.Items[metal.ItemIndex] : metal.Text;
    V.W = Hundredths(p["WEdit"]);
    V.H = Hundredths(p["HEdit"]);
    V.Distance = Hundredths(p["SpcEdit"]);
    // Brings top mode back to the stored centre reference, undoing the display conversion. With H
    // = 90 mm, a shown 105 gives 10500 + 4500 = 15000 hundredths, the 150 mm it was loaded from.
    V.Height = Hundredths(p["edtHiuchiZ"]) + (p["rdoHiuchiZ2"].Checked ? V.H / 2 : 0);
    // The finish row is hidden by every metal choice: a change keeps the
    // brace's own finish, which 0 would write over without a word.
    const uint8_t unshown = Contains(Call.Caption, "詳細変更") ? storedFinish : 0;
    V.Finish = unshown;
    if (p["pnlHiuchiInp_cf"].Visible) V.Finish = static_cast<uint8_t>(CheckedTag(p, "HiuchiCf", unshown));
    return true;
}

// ---------------------------------------------------------------- hold-downs

void TPF301::cmbHdwnInp_NameChange(int32_t Tag) {
    // The Tag picks both page and combo: 0 is page 48, 3 is page 69, and 1 and 2 are the head and
    // foot combos of page 68. The two choices must agree, because the combo is looked up by name
    // on the chosen page.
    TPanelPage& p = fPages[Tag == 0 ? 48 : Tag == 3 ? 69 : kHoldDownPage];
    const char* combo = Tag == 0   ? "cmbHdwnInp_Name"
                        : Tag == 1 ? "cmbHdwnInpNew_Tn"
                        : Tag == 2 ? "cmbHdwnInpNew_Bn"
                                   : "cmbHdwnChgNew_N";
    const int at = p[combo].Combo.ItemIndex;
    // The line index is used directly as the master row, so the combos must list the master in its
    // own order. With no valid line the dependent box keeps its text.
    if (!gMastHoleDown || at < 0 || at >= gMastHoleDown->Count()) return;
    const TMastGeneral* row = gMastHoleDown->Get(at);
    // Tenths of a millimetre; the upper column takes the hardware at its
    // foot, the lower one at its head.
    using HD = THoldDownColumns;
    // The division turns the master's tenths into millimetres, so 1255 is shown as 125.5. For Tag
    // 3 the pitch depends on the side held in fHdwnSide: 1 takes the foot pitch, any other value
    // the head pitch.
    switch (Tag) {
        case 1: p["edtHdwnInpNew_Tp"].Text = Mm(row->GetInt(HD::PitchFoot) / 10.0L); break;
        case 2: p["edtHdwnInpNew_Bp"].Text = Mm(row->GetInt(HD::PitchHead) / 10.0L); break;
        case 3: p["edtHdwnChgNew_P"].Text = Mm(row->GetInt(fHdwnSide == 1 ? HD::PitchFoot : HD::PitchHead) / 10.0L); break;
        default: p["edtHdwnInp_Dist"].Text = Mm(row->GetInt(HD::Distance) / 10.0L); break;
    }
}

// The calculation group is open only when all four conditions hold: the foot hardware is on, Bz2
// is off, the calculation kind is not the wall one, and the caller allowed it through
// fHdwnCalcAllowed.
void TPF301::chkHdwnInpNew_Bz2Click() {
    TPanelPage& p = fPages[kHoldDownPage];
    const bool on = p["chkHdwnInpNew_B"].Checked && !p["chkHdwnInpNew_Bz2"].Checked && fCalcKind != cCalcKindWall &&
                    fHdwnCalcAllowed != 0;
    SetChildrenEnabled(kHoldDownPage, "grpHdwnInpNew_Keisan", on);
}

void TPF301::chkHdwnInpNew_TClick(int32_t Tag) {
    EnableByCheckBox(kHoldDownPage, Tag == 0 ? "grpHdwnInpNew_T" : "grpHdwnInpNew_B",
                     Tag == 0 ? "chkHdwnInpNew_T" : "chkHdwnInpNew_B");
    // The calculation group also depends on the foot box, so it is worked out again after the foot
    // group has been switched. The head box has no such dependant.
    if (Tag == 1) chkHdwnInpNew_Bz2Click();
}

bool TPF301::ReadHdwnInpNew(const TPanelCall& Call, THdwnInpNewValues& V) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[kHoldDownPage];
    // Stored before RunReader because the fill callback ends in chkHdwnInpNew_Bz2Click, which
    // reads it.
    fHdwnCalcAllowed = V.CalcAllowed;
    auto fill = [&] {
        for (const char* c : {"cmbHdwnInpNew_Tn", "cmbHdwnInpNew_Bn"}) {
            TComboState& combo = p[c].Combo;
            // A combo that already has lines is skipped, so on a later opening the chosen hardware
            // and its P box are not reset to the first line.
            if (combo.Items.Count() > 0 || !gMastHoleDown) continue;
            for (int i = 0; i < gMastHoleDown->Count(); ++i)
                combo.Items.AddObject(gMastHoleDown->Get(i)->Name, gMastHoleDown->Get(i)->Code);
            if (combo.Items.Count() == 0) continue;
            // The first line chosen, with its P as a choice would give it.
            combo.Select(0);
            cmbHdwnInp_NameChange(std::string_view(c) == "cmbHdwnInpNew_Tn" ? 1 : 2);
        }
        // A side whose host was not found cannot be placed.
        for (const auto& [box, allowed] : {std::pair{"chkHdwnInpNew_B", V.FootAllowed},
                                           std::pair{"chkHdwnInpNew_T", V.HeadAllowed}}) {
            // A disallowed side is switched off, but an allowed one is not switched on: its box
            // keeps the state it had.
            if (!allowed) p[box].Checked = false;
            p[box].Enabled = allowed;
        }
        // These run after the boxes have their final state, since the groups are enabled from it.
        // The foot call comes with its own refresh of the calculation group.
        chkHdwnInpNew_TClick(0);
        chkHdwnInpNew_TClick(1);
    };
    if (!RunReader(Call, kHoldDownPage, false, fill)) return false;
    V.FootOn = p["chkHdwnInpNew_B"].Checked;
    V.HeadOn = p["chkHdwnInpNew_T"].Checked;
    V.FootCode = QCombo_GetCode(p["cmbHdwnInpNew_Bn"].Combo, nullptr);
    V.HeadCode = QCombo_GetCode(p["cmbHdwnInpNew_Tn"].Combo, nullptr);
    V.FootP = Hundredths(p["edtHdwnInpNew_Bp"]);
    V.HeadP = Hundredths(p["edtHdwnInpNew_Tp"]);
    V.FootOffset = Hundredths(p["edtHdwnInpNew_Bm"]);
    V.HeadOffset = Hundredths(p["edtHdwnInpNew_Tm"]);
    // No control of this page supplies the machining fields, so both are always returned as 255,
    // whatever the caller passed in.
    V.FootMachining = V.HeadMachining = 255;
    V.FootCounterbore = CounterboreSet(p["chkHdwnInpNew_Bz1"].Checked, p["chkHdwnInpNew_Bz2"].Checked);
    V.HeadCounterbore = CounterboreSet(p["chkHdwnInpNew_Tz1"].Checked, p["chkHdwnInpNew_Tz2"].Checked);
    V.WasherSize = Hundredths(p["edtHdwnInpNew_ZaganeSize"]);
    V.EmbedLength = Hundredths(p["edtHdwnInpNew_KisoLong"]);
    V.Hook = p["chkHdwnInpNew_Fuck"].Checked;
    return true;
}

// ---------------------------------------------------------------- ceiling underlay

void TPF301::chkClplSitaji_KbaiClick() { EnableByCheckBox(kCeilingPage, "grpClplSitaji_Kbai", "chkClplSitaji_Kbai"); }

bool TPF301::ReadClplSitaji(const TPanelCall& Call, TClplSitajiValues& V) {
    TPanelPage& p = fPages[kCeilingPage];
    // The order is shared by three places: name i takes its defaults from slot 64 + i and is read
    // back into out[i]. Inserting or moving a name means changing all of them.
    const char* members[6] = {"cmbClplSitaji_ONobuchi",  "cmbClplSitaji_Nobuchi", "cmbClplSitaji_NobuchiUK",
                              "cmbClplSitaji_Turigi",    "cmbClplSitaji_TurigiUK", "cmbClplSitaji_TuriUKBeam"};
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    SetChildrenEnabled(kCeilingPage, "grpClplSitaji_Nobuchi", V.WithJoists);
    SetChildrenEnabled(kCeilingPage, "grpClplSitaji_Turi", V.WithHangers);
    auto fill = [&] {
        for (int i = 0; i < 6; ++i) {
            const std::string s(members[i]);
            // For example, i = 1 fills the Nobuchi combos from slot 65 and i = 5 the TuriUKBeam
            // combos from slot 69.
            FillSizeDefaults(static_cast<uint8_t>(64 + i), &p[s + "_Zai"].Combo, nullptr, &p[s + "_H"].Combo,
                             &p[s + "_W"].Combo, &p[s + "_Tou"].Combo);
        }
        p["edtClplSitaji_Z"].Text = Inner100ToStr(V.Height);
        // Sets the slope group to match its check box at opening, as a click would.
        chkClplSitaji_KbaiClick();
    };
    if (!RunReader(Call, kCeilingPage, true, fill)) return false;
    V.UnderlayKind = p["rdoClplSitaji_N"].Checked ? 1 : 0;
    V.Direction = p["rdoClplSitaji_WariX"].Checked ? 0 : 1;
    V.Height = Hundredths(p["edtClplSitaji_Z"]);
    // Points into the caller's record in the order of members, so the loop can write each row
    // straight to its field.
    TMemberSizeRec* out[6] = {&V.EdgeJoist, &V.Joist, &V.JoistBearer, &V.Hanger, &V.HangerBearer, &V.SupportBeam};
    for (int i = 0; i < 6; ++i) {
        const std::string s(members[i]);
        const TPanelMember m = ReadMemberRow(p, s + "_Zai", s + "_Tou", s + "_W", s + "_H");
        out[i]->Material = m.Material;
        out[i]->WidthCode = m.WidthCode;
        out[i]->HeightCode = m.HeightCode;
        out[i]->Width = m.Width;
        out[i]->Height = m.Height;
    }
    V.JoistPitch = Hundredths(p["edtClplSitaji_Nobuchi_Pichi"]);
    V.BearerPitch = Hundredths(p["edtClplSitaji_NobuchiUK_Pichi"]);
    V.HangerPitch = Hundredths(p["edtClplSitaji_Turigi_Pichi"]);
    V.HangerBearerPitch = Hundredths(p["edtClplSitaji_TurigiUK_Pichi"]);
    V.EndClearance = Hundredths(p["edtClplSitaji_Nobuchi_Clr"]);
    V.Sloped = p["chkClplSitaji_Kbai"].Checked;
    V.Numerator = Hundredths(p["edtClplSitaji_Bunsi"]);
    V.Denominator = Hundredths(p["edtClplSitaji_Bunbo"]);
    // With no direction chosen ItemIndex is -1, which would become 255 as a uint8_t; the clamp
    // turns it into direction 0.
    V.SlopeDirection = static_cast<uint8_t>(std::max(0, p["cmbClplSitaji_KbaiMuki"].Combo.ItemIndex));
    return true;
}

// ---------------------------------------------------------------- generic member

bool TPF301::ReadPage99(const TPanelCall& Call, TPage99Values& V) {
    // The page combines an optional size row with a grid of free name and value rows. V.WithSize
    // and an empty V.Rows decide which of the two is visible.
    TPanelPage& p = fPages[kGenericPage];
    TPanelControl& grid = p["grdGeneData"];
    auto fill = [&] {
        p["pnlGeneInp_Size"].Visible = V.WithSize;
        for (const char* c : {"cmbGeneInpZai", "cmbGeneInpTou", "cmbGeneInpW", "cmbGeneInpH"}) p[c].Visible = V.WithSize;
        if (V.WithSize) {
            MaterialCombos(p, V.Usage, "cmbGeneInpZai", "cmbGeneInpTou", "cmbGeneInpW", "cmbGeneInpH");
            if (V.FillSizes) {
                // With FillSizes the combos show the member's own codes; otherwise only the four
                // usages below get defaults, and other usages keep what MaterialCombos left.
                ShowMemberRow(p, V.Usage, V.Material, V.WidthCode, V.HeightCode, "cmbGeneInpZai", "cmbGeneInpTou",
                              "cmbGeneInpW", "cmbGeneInpH", true);
            } else if (V.Usage >= 48 && V.Usage <= 51) {
                // 野縁, 野縁受材, 吊木 and 吊木受材 start from the layout page's slots.
                const uint8_t slot = static_cast<uint8_t>(V.Usage + 17);
                // Usages 48 to 51 map to slots 65 to 68, the same ones ReadClplSitaji uses for its
                // second to fifth member rows, so both pages offer equal defaults.
                FillSizeDefaults(slot, &p["cmbGeneInpZai"].Combo, nullptr, &p["cmbGeneInpH"].Combo,
                                 &p["cmbGeneInpW"].Combo, &p["cmbGeneInpTou"].Combo);
            }
        }
        grid.Visible = !V.Rows.empty();
        grid.Rows = static_cast<int>(V.Rows.size());
        // The two columns are stored flat: row i has its name at i * 2 and its value at i * 2 + 1,
        // so row 3 uses cells 6 and 7. Assigning also wipes texts left from an earlier opening.
        grid.Cells.assign(V.Rows.size() * 2, std::string());
        for (size_t i = 0; i < V.Rows.size(); ++i) {
            const TGridDataRec& r = V.Rows[i];
            grid.Cells[i * 2] = r.Name;
            std::string& cell = grid.Cells[i * 2 + 1];
            // Kind decides how the number is written, and the read-back below must use the
            // matching parse for the same kind. Integers are rounded to the nearest, a check is
            // "1" only for exactly 1, and lengths go from hundredths to millimetres.
            switch (r.Kind) {
                case kGridValueInteger:
                    cell = std::to_string(static_cast<long long>(std::llround(r.Value)));
                    break;
                case kGridValueReal:
                    cell = FloatToStrTrim(r.Value);
                    break;
                case kGridValueCheck:
                    cell = r.Value == 1 ? "1" : "0";
                    break;
                case kGridValueLength:
                    cell = Inner100ToStr(r.Value);
                    break;
                default: cell = r.Text; break;
            }
        }
    };
    if (!RunReader(Call, kGenericPage, false, fill)) return false;
    const TPanelMember m = ReadMemberRow(p, "cmbGeneInpZai", "cmbGeneInpTou", "cmbGeneInpW", "cmbGeneInpH");
    V.Material = m.Material;
    V.WidthCode = m.WidthCode;
    V.HeightCode = m.HeightCode;
    V.W = m.Width;
    V.H = m.Height;
    if (grid.Visible)
        for (size_t i = 0; i < V.Rows.size() && i * 2 + 1 < grid.Cells.size(); ++i) {
            TGridDataRec& r = V.Rows[i];
            const std::string& cell = grid.Cells[i * 2 + 1];
            // Reverses the formatting done in the fill callback. Other kinds store their cell in
            // Text and leave Value untouched.
            switch (r.Kind) {
                case kGridValueInteger:
                    r.Value = static_cast<double>(StrToInt(cell));
                    break;
                case kGridValueReal:
                    r.Value = static_cast<double>(StrToFloatLoose(cell));
                    break;
                case kGridValueCheck:
                    r.Value = cell == "1" ? 1 : 0;
                    break;
                case kGridValueLength:
                    r.Value = static_cast<double>(StrToInner100(cell));
                    break;
                default: r.Text = cell; break;
            }
        }
    return true;
}

// ---------------------------------------------------------------- species by member kind

void TPF301::FillZaisyuHgGrid() {
    // Nine rows of two columns make 18 flat cells: a header and one row per member kind. Each
    // species starts at -1, so a row the user does not touch is reported as -1.
    TPanelControl& g = fPages[kSpeciesPage]["AdvZaisyuChg_All"];
    g.Rows = 9;
    g.Cols = 2;
    g.Cells.assign(18, std::string());
    g.Cells[0] = "部材";
    g.Cells[1] = "樹種";
    for (int i = 0; i < 8; ++i) {
        g.Cells[static_cast<size_t>((i + 1) * 2)] = kSpeciesNames[i];
        g.Cells[static_cast<size_t>((i + 1) * 2 + 1)] = "-1";
    }
}

// Lists the codes a grid cell may take. The name column, the header row and a missing master set
// give an empty list. Row 1 uses kSpeciesKinds[0], which is kind 18.
std::vector<std::string> TPF301::SpeciesRowCodes(int Column, int Row) const {
    std::vector<std::string> codes;
    if (Column != 1 || Row < 1 || Row > 8 || !gMastSet) return codes;
    TStringList rows;
    gMastSet->GetSheet(0).FillStrings(kSpeciesKinds[Row - 1], rows, 0);
    // -1 is offered first so that a chosen species can be taken back; a kind with no species in
    // the sheet gets an empty list, not a lone -1.
    if (rows.Count() > 0) codes.push_back("-1");
    for (int i = 0; i < rows.Count(); ++i) codes.push_back(IntToStr(static_cast<Integer>(rows.Objects(i))));
    return codes;
}

bool TPF301::ReadZaisyu_Hg(const TPanelCall& Call, TSpeciesChangeList& V) {
    TPanelPage& p = fPages[kSpeciesPage];
    if (!RunReader(Call, kSpeciesPage, false, [&] { FillZaisyuHgGrid(); })) return false;
    const TPanelControl& g = p["AdvZaisyuChg_All"];
    // Cleared only after RunReader succeeded, so otherwise the caller's list survives. On success
    // it has exactly eight entries in kSpeciesKinds order, with -1 for a row without a species.
    V.clear();
    for (int i = 0; i < 8; ++i) {
        // Skips the header and the name column: i = 0 reads cell 3 and i = 7 reads cell 17.
        const size_t at = static_cast<size_t>((i + 1) * 2 + 1);
        const std::string cell = at < g.Cells.size() ? g.Cells[at] : std::string();
        V.push_back({kSpeciesKinds[i], cell.empty() ? -1 : static_cast<int32_t>(StrToInt(cell))});
    }
    return true;
}

// ---------------------------------------------------------------- bulk horizontal member change

bool TPF301::ReadPage105(const TPanelCall& Call, TPage105Values& V) {
    // Each TChgValueRec works in both directions. Enabled says whether the field is offered; Known
    // says on entry that there is one value to show, and on return that the user wants this value
    // set. A blank or grayed control is therefore returned as not Known.
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[kBulkPage];
    // An unknown flag is shown grayed, and a box still gray at OK is read back as not Known, so
    // its members keep their differing states.
    auto showCheck = [&](const char* Name, const TChgValueRec& R) {
        TPanelControl& c = p[Name];
        c.Grayed = !R.Known;
        c.Checked = R.Known && R.Flag;
    };
    // The species handler lists the grades usable for this member kind.
    fBulkUsage = V.Usage;
    auto fill = [&] {
        p["pnlYokoChgA_WH"].Visible = V.Width.Enabled;
        p["pnlYokoChgA_T"].Visible = V.Thickness.Enabled;
        p["pnlYokoChgA_Z"].Visible = V.TopHeight.Enabled;
        p["pnlYokoChgA_Cf"].Visible = V.Finish.Enabled;
        p["pnlYokoChgA_Colm"].Visible = V.ColumnTopWins.Enabled;
        p["pnlYokoChgA_Maba"].Visible = V.UpperStudNotch.Enabled;
        p["grpYokoChgA_Suji"].Visible = false;
        p["pnlYokoChgA_MabaY"].Visible = false;
        MaterialCombos(p, V.Usage, "cmbYokoChgA_Zai", "cmbYokoChgA_Tou", "cmbYokoChgA_W", "cmbYokoChgA_H",
                       "cmbYokoChgA_T");
        // An empty first line lets the user leave a value unchanged.
        auto withEmpty = [&](const char* Name, int Sheet, const TChgValueRec& R, bool Use) {
            TComboState& c = p[Name].Combo;
            if (Use && R.Known) PanelSelectCode(c, false, Sheet, R.Code);
            const int at = Use && R.Known ? c.ItemIndex : -1;
            c.Items.InsertObject(0, "", 0);
            c.Select(at >= 0 ? at + 1 : -1);
            if (at < 0) c.Text.clear();
        };
        withEmpty("cmbYokoChgA_W", 1, V.Width, V.Width.Enabled);
        withEmpty("cmbYokoChgA_H", 2, V.Height, V.Width.Enabled);
        withEmpty("cmbYokoChgA_T", 3, V.Thickness, V.Thickness.Enabled);
        TComboState& zai = p["cmbYokoChgA_Zai"].Combo;
        TComboState& tou = p["cmbYokoChgA_Tou"].Combo;
        // Sets species and grade together from one material code. It has to precede the loop
        // below, which takes both indices before adding the empty lines.
        if (V.Material.Known) SelectMaterialPair(V.Usage, V.Material.Code, zai, false, tou);
        for (TComboState* c : {&zai, &tou}) {
            const int at = V.Material.Known ? c->ItemIndex : -1;
            c->Items.InsertObject(0, "", 0);
            c->Select(at >= 0 ? at + 1 : -1);
            if (at < 0) c->Text.clear();
        }
        p["lblYokoChgA_Z"].Caption = LevelName(V.LevelRecord) + "(上端)";
        // Hundredths become millimetres rounded to four decimals: 12345.678 is shown as 123.4568.
        // An unknown height leaves the box empty, which is read back as unchanged.
        p["EdtYokoChgA_Z"].Text = V.TopHeight.Known ? FloatToStrTrim(std::round(V.TopHeight.Value / 100 * 1e4) / 1e4) : "";
        ShowSharedFinish(p, "YokoChgACf", V.Finish);
        showCheck("chkYokoChgA_Top", V.ColumnTopWins);
        showCheck("chkYokoChgA_Roof", V.ExtendToRoof);
        showCheck("chkYokoChgA_Btm", V.ColumnBottomWins);
        showCheck("chkYokoChgA_MC1", V.UpperStudNotch);
        showCheck("chkYokoChgA_MC2", V.LowerStudNotch);
    };
    if (!RunReader(Call, kBulkPage, true, fill)) return false;
    if (V.Material.Enabled) {
        const TComboState& zai = p["cmbYokoChgA_Zai"].Combo;
        V.Material.Known = !zai.Text.empty();
        if (V.Material.Known && gMastSet) V.Material.Code = FindMaterialIndex(*gMastSet, zai, p["cmbYokoChgA_Tou"].Combo);
    }
    // A disabled record is left exactly as it came, Known included. For a chosen size the length
    // is derived from the code just read, so Code and Value stay in step.
    auto size = [&](const char* Name, int Sheet, TChgValueRec& R) {
        if (!R.Enabled) return;
        const TComboState& c = p[Name].Combo;
        R.Known = !c.Text.empty();
        if (!R.Known) return;
        R.Code = CodeOf(c, Sheet);
        R.Value = LengthOfCode(Sheet, R.Code);
    };
    size("cmbYokoChgA_W", 1, V.Width);
    size("cmbYokoChgA_H", 2, V.Height);
    size("cmbYokoChgA_T", 3, V.Thickness);
    if (V.TopHeight.Enabled) {
        const std::string& t = p["EdtYokoChgA_Z"].Text;
        V.TopHeight.Known = !t.empty();
        if (V.TopHeight.Known) V.TopHeight.Value = static_cast<double>(StrToInner100(t));
    }
    if (V.Finish.Enabled) {
        // With no finish radio checked the result is -1, which makes the finish not Known instead
        // of storing a false code.
        const int32_t f = CheckedTag(p, "YokoChgACf", -1);
        V.Finish.Known = f >= 0;
        if (V.Finish.Known) V.Finish.Code = f;
    }
    auto check = [&](const char* Name, TChgValueRec& R) {
        const TPanelControl& c = p[Name];
        // A disabled flag is forced to not Known here, unlike the size records above, which return
        // untouched when disabled.
        R.Known = R.Enabled && !c.Grayed;
        if (R.Known) R.Flag = c.Checked;
    };
    check("chkYokoChgA_Top", V.ColumnTopWins);
    check("chkYokoChgA_Roof", V.ExtendToRoof);
    check("chkYokoChgA_Btm", V.ColumnBottomWins);
    check("chkYokoChgA_MC1", V.UpperStudNotch);
    check("chkYokoChgA_MC2", V.LowerStudNotch);
    return true;
}

bool TPF301::ReadYokoChg(const TPanelCall& Call, TYokoChgValues& V) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[kBulkHorizontalPage];
    // Disabled fields stay visible on this page but cannot be edited, whereas ReadPage105 hides
    // whole panels.
    auto enable = [&](std::initializer_list<const char*> Names, const TChgValueRec& R) {
        for (const char* n : Names) p[n].Enabled = R.Enabled;
    };
    // A box that is disabled or has no single value is cleared, so a text from an earlier opening
    // cannot be read as a new value.
    auto showEdit = [&](const char* Label, const char* Name, const TChgValueRec& R) {
        enable({Label, Name}, R);
        p[Name].Text = R.Enabled && R.Known ? FloatToStrTrim(std::round(R.Value / 100 * 1e4) / 1e4) : "";
    };
    // The empty first line stands for "leave unchanged".
    auto withEmpty = [&](TComboState& C, bool Show) {
        const int at = Show ? C.ItemIndex : -1;
        if (C.Items.Count() == 0 || !C.Items[0].empty()) C.Items.InsertObject(0, "", 0);
        C.Select(at >= 0 ? at + 1 : 0);
        if (at < 0) C.Text.clear();
    };
    // Checks the radio whose position matches the code's place in Codes. For {-1, 0, 1, 2}, code 1
    // checks radio 2. Radio 0 stands for no change and is checked when the value is disabled or
    // unknown.
    auto radios = [&](const std::string& Prefix, const TChgValueRec& R, std::initializer_list<int32_t> Codes) {
        int i = 0, chosen = 0;
        for (int32_t c : Codes) {
            if (R.Enabled && R.Known && c == R.Code) chosen = i;
            ++i;
        }
        // A known value whose code is not listed falls to radio 1, which reads back as code 0;
        // radio 0 would wrongly show it as undetermined.
        if (R.Enabled && R.Known && chosen == 0) chosen = 1;
        for (int k = 0; k < i; ++k) {
            TPanelControl& c = p[Prefix + std::to_string(k)];
            c.Enabled = R.Enabled;
            c.Checked = k == chosen;
        }
    };
    auto fill = [&] {
        MaterialCombos(p, 1, "cmbYokoChgZai", "cmbYokoChgTou", "cmbYokoChgW", "cmbYokoChgH");
        TComboState& zai = p["cmbYokoChgZai"].Combo;
        TComboState& tou = p["cmbYokoChgTou"].Combo;
        // Selections are made before withEmpty runs, because that lambda takes the current index
        // and moves it past the empty line. The size combos below follow the same order.
        if (V.Material.Enabled && V.Material.Known) SelectMaterialPair(1, V.Material.Code, zai, false, tou);
        withEmpty(zai, V.Material.Enabled && V.Material.Known);
        withEmpty(tou, V.Material.Enabled && V.Material.Known);
        enable({"lblYokoChgZai", "cmbYokoChgZai", "cmbYokoChgTou"}, V.Material);
        TComboState& w = p["cmbYokoChgW"].Combo;
        TComboState& h = p["cmbYokoChgH"].Combo;
        if (V.Width.Enabled && V.Width.Known) PanelSelectCode(w, false, 1, V.Width.Code);
        if (V.Height.Enabled && V.Height.Known) PanelSelectCode(h, false, 2, V.Height.Code);
        withEmpty(w, V.Width.Enabled && V.Width.Known);
        withEmpty(h, V.Height.Enabled && V.Height.Known);
        enable({"lblYokoChgW", "cmbYokoChgW"}, V.Width);
        enable({"lblYokoChgH", "cmbYokoChgH"}, V.Height);
        TComboState& typ = p["cmbYokoChgTyp"].Combo;
        if (V.Kind.Enabled && V.Kind.Known) {
            QCombo_SelectCode(typ, false, nullptr, V.Kind.Code);
        } else {
            typ.Select(0);
            // The read-back tests Text, not ItemIndex, so clearing the text is what marks the kind
            // as unchanged although a line is selected.
            typ.Text.clear();
        }
        enable({"lblYokoChgTyp", "cmbYokoChgTyp"}, V.Kind);
        showEdit("lblYokoChgZ", "edtYokoChgZ", V.TopHeight);
        showEdit("lblYokoChgPlus", "edtYokoChgPlus", V.Plus);
        showEdit("lblYokoChgX", "edtYokoChgX", V.MoveX);
        showEdit("lblYokoChgY", "edtYokoChgY", V.MoveY);
        showEdit("lblYokoChgX_E", "edtYokoChgX_E", V.EndMoveX);
        showEdit("lblYokoChgY_E", "edtYokoChgY_E", V.EndMoveY);
        std::string level = LevelName(V.LevelRecord) + "(上端)";
        if (level.size() > 56) level.resize(56);
        p["lblYokoChgZ"].Caption = level;
        // The finish radios carry their codes in their names.
        const bool finish = V.Finish.Enabled && V.Finish.Known;
        for (const char* n : {"RdoYokoChgcf00", "RdoYokoChgcf11", "RdoYokoChgcf12", "RdoYokoChgcf14"})
            p[n].Enabled = V.Finish.Enabled;
        // 変更しない (-1) when the marked members differ; a shared finish no
        // radio carries checks none and, read back as unknown, stays.
        if (finish) ShowStoredTag(p, "YokoChgCf", V.Finish.Code);
        else ShowStoredTag(p, "YokoChgCf", -1);
        // Both boxes are grayed unless they are enabled with a single shared value, so a mixed
        // selection is not mistaken for an unchecked one.
        for (auto [name, r] : {std::pair<const char*, const TChgValueRec*>{"chkYokoChgDan", &V.SectionMinimum},
                               {"chkYokoChgVerti", &V.Perpendicular}}) {
            TPanelControl& c = p[name];
            c.Enabled = r->Enabled;
            c.Grayed = !(r->Enabled && r->Known);
            c.Checked = r->Enabled && r->Known && r->Flag;
        }
        radios("RdoYokoChgObikiS", V.StartClearance, {-1, 0, 1, 2});
        radios("RdoYokoChgObikiE", V.EndClearance, {-1, 0, 1, 2});
    };
    if (!RunReader(Call, kBulkHorizontalPage, true, fill)) return false;
    if (V.Material.Enabled) {
        const TComboState& zai = p["cmbYokoChgZai"].Combo;
        V.Material.Known = !zai.Text.empty();
        if (V.Material.Known && gMastSet) V.Material.Code = FindMaterialIndex(*gMastSet, zai, p["cmbYokoChgTou"].Combo);
    }
    auto size = [&](const char* Name, int Sheet, TChgValueRec& R) {
        // Disabled records are skipped in all the read-back lambdas of this method, so their Known
        // and values leave as they entered.
        if (!R.Enabled) return;
        const TComboState& c = p[Name].Combo;
        R.Known = !c.Text.empty();
        if (!R.Known) return;
        R.Code = CodeOf(c, Sheet);
        R.Value = LengthOfCode(Sheet, R.Code);
    };
    size("cmbYokoChgW", 1, V.Width);
    size("cmbYokoChgH", 2, V.Height);
    if (V.Kind.Enabled) {
        const TComboState& c = p["cmbYokoChgTyp"].Combo;
        V.Kind.Known = !c.Text.empty();
        if (V.Kind.Known) V.Kind.Code = QCombo_GetCode(c, nullptr);
    }
    auto edit = [&](const char* Name, TChgValueRec& R) {
        if (!R.Enabled) return;
        const std::string& t = p[Name].Text;
        // An empty box means leave unchanged, while "0" is a known value of 0; for a move or a
        // height the two must not be merged.
        R.Known = !t.empty();
        if (R.Known) R.Value = static_cast<double>(StrToInner100(t));
    };
    edit("edtYokoChgZ", V.TopHeight);
    edit("edtYokoChgPlus", V.Plus);
    edit("edtYokoChgX", V.MoveX);
    edit("edtYokoChgY", V.MoveY);
    edit("edtYokoChgX_E", V.EndMoveX);
    edit("edtYokoChgY_E", V.EndMoveY);
    if (V.Finish.Enabled) {
        const int32_t f = CheckedTag(p, "YokoChgCf", -1);
        V.Finish.Known = f >= 0;
        if (V.Finish.Known) V.Finish.Code = f;
    }
    auto check = [&](const char* Name, TChgValueRec& R) {
        if (!R.Enabled) return;
        const TPanelControl& c = p[Name];
        R.Known = !c.Grayed;
        if (R.Known) R.Flag = c.Checked;
    };
    check("chkYokoChgDan", V.SectionMinimum);
    check("chkYokoChgVerti", V.Perpendicular);
    auto clearance = [&](const std::string& Prefix, TChgValueRec& R) {
        if (!R.Enabled) return;
        // Inverse of the radios lambda: radio 0 means unchanged, and radios 1, 2 and 3 give codes
        // 0, 1 and 2. Any radio added to the list above needs a matching branch here.
        R.Known = !p[Prefix + "0"].Checked;
        if (R.Known) R.Code = p[Prefix + "3"].Checked ? 2 : p[Prefix + "2"].Checked ? 1 : 0;
    };
    clearance("RdoYokoChgObikiS", V.StartClearance);
    clearance("RdoYokoChgObikiE", V.EndClearance);
    return true;
}

// ---------------------------------------------------------------- vent layers

namespace {

// Sets the six radios from Kind and reads nothing back; CheckedVentKind does that. A Kind outside
// 1 to 5 checks radio 0, so 3 checks radio 3 but 7 checks radio 0. With Fill false it does
// nothing, and the result is always true.
bool ReadVentPage(TPanelPage& P, const char* Prefix, uint8_t& Kind, bool Fill) {
    if (Fill)
        for (int i = 0; i < 6; ++i) P[std::string(Prefix) + std::to_string(i)].Checked = i == (Kind <= 5 && Kind >= 1 ? Kind : 0);
    return true;
}

// Radio 0 is not examined: it and a page with nothing checked both give 0.
uint8_t CheckedVentKind(TPanelPage& P, const char* Prefix) {
    for (int i = 5; i >= 1; --i)
        if (P[std::string(Prefix) + std::to_string(i)].Checked) return static_cast<uint8_t>(i);
    return 0;
}

}  // namespace

bool TPF301::ReadPage109(const TPanelCall& Call, uint8_t& Kind) {
    TPanelPage& p = fPages[109];
    // The callback reads the caller's Kind by reference, so the incoming value preselects the
    // radio. It is overwritten only after RunReader succeeded.
    if (!RunReader(Call, 109, false, [&] { ReadVentPage(p, "RdoTsuukiSoChg_", Kind, true); })) return false;
    Kind = CheckedVentKind(p, "RdoTsuukiSoChg_");
    return true;
}

bool TPF301::ReadPage110(const TPanelCall& Call, double& Distance, uint8_t& Kind) {
    TPanelPage& p = fPages[110];
    if (!RunReader(Call, 110, false, [&] { ReadVentPage(p, "RdoTsuukiSoOfs_", Kind, true); })) return false;
    Kind = CheckedVentKind(p, "RdoTsuukiSoOfs_");
    // Returned in hundredths of a millimetre although the type is double. Only Kind is shown by
    // the callback; the incoming Distance is not put in the box.
    Distance = Hundredths(p["EdtTsuukiSoOfs"]);
    return true;
}

// Entry point for changes to single controls, matched by page number and control name. A renamed
// control silently loses its handler here, and pages or names not listed are ignored.
void TPF301::HardwareControlChanged(uint8_t Index, std::string_view Name) {
    switch (Index) {
        case kHiuchiPage:
            if (Name == "KanaCmbBox2") KanaCmbBox2Change();
            // Both radios share one handler, and the clicked control's own Tag tells it which
            // reference point to convert to.
            if (Name == "rdoHiuchiZ1" || Name == "rdoHiuchiZ2") rdoHiuchiZ1Click(fPages[kHiuchiPage][Name].Tag);
            break;
        case kHoldDownPage:
            // The literals 0 and 1 mean head and foot for the check boxes, while the name combos
            // below use 1 for head and 2 for foot, so the two numberings must not be mixed.
            if (Name == "chkHdwnInpNew_T") chkHdwnInpNew_TClick(0);
            if (Name == "chkHdwnInpNew_B") chkHdwnInpNew_TClick(1);
            if (Name == "chkHdwnInpNew_Bz2") chkHdwnInpNew_Bz2Click();
            if (Name == "cmbHdwnInpNew_Tn") cmbHdwnInp_NameChange(1);
            if (Name == "cmbHdwnInpNew_Bn") cmbHdwnInp_NameChange(2);
            break;
        case kCeilingPage:
            if (Name == "chkClplSitaji_Kbai") chkClplSitaji_KbaiClick();
            break;
        default: break;
    }
}
