// Readers and handlers of the doubled-beam bolt pages, the hold-down change
// and older hold-down pages, the bulk hiuchi change, the material change and
// the rafter end page.

#include <string>

#include "core/masters/general_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

using namespace panel_pages;

namespace {

// These are indexes into fPages and must name the same slots that DeclareChangePages fills, since
// the control names looked up below exist on those pages alone.
constexpr uint8_t kMaterialPage = 36;
constexpr uint8_t kRafterEndPage = 41;
constexpr uint8_t kDoubledBeamPage = 42;
constexpr uint8_t kOldHoldDownPage = 48;
constexpr uint8_t kHoldDownChangePage = 69;
constexpr uint8_t kBulkHiuchiPage = 106;
constexpr uint8_t kDoubledBeamUDPage = 112;

std::string Mm(Extended Value) { return FormatFloatTrim(2, Value); }

// A stored length in hundredths shown in millimetres, two decimals at most.
std::string Stored(double Value) { return Mm(static_cast<Extended>(Value) / 100); }

// Linear search that returns the first row with the code, or null when the master is not loaded or
// has no such row. Callers have to test for null.
const TMastGeneral* HiuchiRowOfCode(int32_t Code) {
    if (!gMastHiuchi) return nullptr;
    for (int i = 0; i < gMastHiuchi->Count(); ++i)
        if (gMastHiuchi->Get(i)->Code == Code) return gMastHiuchi->Get(i);
    return nullptr;
}

// The modal readers that ignore the continuous box.
TPanelCall Shown(const TPanelCall& Call) {
    // Works on a copy, so the caller's own call record keeps its mode and silent flag.
    TPanelCall c = Call;
    c.Silent = false;
    c.Mode = cPanelModeModal;
    c.Anchor = 0;
    return c;
}

}  // namespace

// ---------------------------------------------------------------- doubled-beam bolts

namespace {
// 抱かせ梁変更 passes a counterbore no button carries for a bolt record whose
// side or counterbore flag is none the page offers.
constexpr const char* kKeptCounterboreSaid = "記録の座彫りはどの選択にもないため、選ばなければそのまま残します";
}  // namespace

// The fill callback moves V into the controls and RunReader runs the page. When it returns false,
// V is left exactly as it came in; the results are written after that check.
bool TPF301::ReadBBoltInp(const TPanelCall& Call, TBBoltInpValues& V) {
    TPanelPage& p = fPages[kDoubledBeamPage];
    auto fill = [&] {
        p["rdoBBoltInp_Z1"].Caption = V.Direction == 1 ? "東" : "南";
        p["rdoBBoltInp_Z2"].Caption = V.Direction == 1 ? "西" : "北";
        // With Fill at 0 the heights and the counterbore stay as the page last had them, so values
        // carry over from one new bolt to the next.
        if (V.Fill == 0) {
            // A new bolt after a kept counterbore: なし again.
            if (CheckedTag(p, "BBoltInpZ", -1) < 0) ShowStoredTag(p, "BBoltInpZ", 0);
            return;
        }
        p["edtBBoltInp_Taka1"].Text = Inner100ToStr(V.HeightA);
        p["edtBBoltInp_Taka2"].Text = Inner100ToStr(V.HeightB);
        ShowStoredTag(p, "BBoltInpZ", V.Counterbore, kKeptCounterboreSaid);
        SelectObject(p["cmbBBoltInp_Bolt"].Combo, V.BoltCode, false);
    };
    if (!RunReader(Shown(Call), kDoubledBeamPage, false, fill)) return false;
    V.Move = Hundredths(p["edtBBoltInp_Mov"]);
    V.HeightA = Hundredths(p["edtBBoltInp_Taka1"]);
    V.HeightB = Hundredths(p["edtBBoltInp_Taka2"]);
    // The last argument is what comes back when no button is checked. An existing record whose
    // value matches no tag, say 7, therefore returns 7 unless the user picks a button, while a new
    // bolt gets 0.
    V.Counterbore = static_cast<uint8_t>(CheckedTag(p, "BBoltInpZ", V.Fill == 0 ? 0 : V.Counterbore));
    // The bolt row is hidden on this page, so the result carries no bolt code, whatever code was
    // passed in.
    V.BoltCode = -1;
    return true;
}

// Works like ReadBBoltInp for the page without height fields: V.HeightA and V.HeightB are not
// touched, and the button captions stay as laid out.
bool TPF301::ReadPage112(const TPanelCall& Call, TBBoltInpValues& V) {
    TPanelPage& p = fPages[kDoubledBeamUDPage];
    auto fill = [&] {
        if (V.Fill == 0) {
            if (CheckedTag(p, "BBoltInpUDZ", -1) < 0) ShowStoredTag(p, "BBoltInpUDZ", 0);
            return;
        }
        ShowStoredTag(p, "BBoltInpUDZ", V.Counterbore, kKeptCounterboreSaid);
        SelectObject(p["cmbBBoltInpUD_Bolt"].Combo, V.BoltCode, false);
    };
    if (!RunReader(Shown(Call), kDoubledBeamUDPage, false, fill)) return false;
    V.Move = Hundredths(p["edtBBoltInpUD_Mov"]);
    V.Counterbore = static_cast<uint8_t>(CheckedTag(p, "BBoltInpUDZ", V.Fill == 0 ? 0 : V.Counterbore));
    V.BoltCode = -1;
    return true;
}

// ---------------------------------------------------------------- hold-downs

void TPF301::chkHdwnInp_BtmClick(int32_t Tag) {
    TPanelPage& p = fPages[kOldHoldDownPage];
    // Tag 0 selects the 柱脚側 pair and any other value the 柱頭側 pair. Only the enabled state follows;
    // a tick already in the machining box stays.
    const bool on = p[Tag == 0 ? "chkHdwnInp_Btm" : "chkHdwnInp_Top"].Checked;
    p[Tag == 0 ? "chkHdwnInp_BtmKako" : "chkHdwnInp_TopKako"].Enabled = on;
}

// The calculation inputs are open when the partner counterbore is unticked, the calculation kind
// is not wall and the record allows it. One failing condition disables the whole group.
void TPF301::chkHdwnChgNew_Z2Click() {
    TPanelPage& p = fPages[kHoldDownChangePage];
    const bool on = !p["chkHdwnChgNew_Z2"].Checked && fCalcKind != cCalcKindWall && fHdwnCalcAllowed != 0;
    SetChildrenEnabled(kHoldDownChangePage, "grpHdwnChgNew_Keisan", on);
}

bool TPF301::ReadHdwnChgNew(const TPanelCall& Call, THdwnChgNewValues& V) {
    TPanelPage& p = fPages[kHoldDownChangePage];
    auto fill = [&] {
        // Both fields are set before the controls because chkHdwnChgNew_Z2Click, called further
        // down, reads fHdwnCalcAllowed.
        fHdwnSide = V.Side;
        fHdwnCalcAllowed = V.CalcAllowed;
        TComboState& name = p["cmbHdwnChgNew_N"].Combo;
        // The names are loaded while the list is empty and reused on later calls. This has to come
        // before the stored code is looked up in the list.
        if (name.Items.Count() == 0 && gMastHoleDown) gMastHoleDown->FillStrings(name.Items);
        ShowStoredCode(kHoldDownChangePage, "cmbHdwnChgNew_N", V.Code);
        p["edtHdwnChgNew_P"].Text = Stored(V.P);
        p["edtHdwnChgNew_Z"].Text = Stored(V.Offset);
        p["chkHdwnChgNew_Z1"].Checked = (V.Counterbore & cCounterboreOwn) != 0;
        p["chkHdwnChgNew_Z2"].Checked = (V.Counterbore & cCounterborePartner) != 0;
        p["chkHdwnChgNew_K"].Checked = V.Machining != 0;
        // Called by hand to bring the calculation group in line with the tick just set, so it must
        // stay below the chkHdwnChgNew_Z2 line.
        chkHdwnChgNew_Z2Click();
        p["edtHdwnChgNew_ZaganeSize"].Text = Stored(V.WasherSize);
        p["edtHdwnChgNew_KisoLong"].Text = Stored(V.EmbedLength);
        p["chkHdwnChgNew_Fuck"].Checked = V.Hook;
    };
    // Call is passed on unchanged here, without Shown, so the caller's silent flag and mode stay
    // in force.
    if (!RunReader(Call, kHoldDownChangePage, false, fill)) return false;
    V.Code = StoredCodeOf(kHoldDownChangePage, "cmbHdwnChgNew_N");
    V.P = Hundredths(p["edtHdwnChgNew_P"]);
    V.Offset = Hundredths(p["edtHdwnChgNew_Z"]);
    V.Counterbore = CounterboreSet(p["chkHdwnChgNew_Z1"].Checked, p["chkHdwnChgNew_Z2"].Checked);
    V.Machining = p["chkHdwnChgNew_K"].Checked ? 1 : 0;
    // The calculation values are read back even when their group is disabled, so the numbers
    // filled in from the record survive.
    V.WasherSize = Hundredths(p["edtHdwnChgNew_ZaganeSize"]);
    V.EmbedLength = Hundredths(p["edtHdwnChgNew_KisoLong"]);
    V.Hook = p["chkHdwnChgNew_Fuck"].Checked;
    return true;
}

// ---------------------------------------------------------------- bulk hiuchi change

void TPF301::cmbHiuchiChgAChange() {
    TPanelPage& p = fPages[kBulkHiuchiPage];
    const TComboState& metal = p["cmbHiuchiChgA"].Combo;
    // With no list entry selected, the sizes and the height stay as they are.
    if (metal.ItemIndex < 0) return;
    p["pnlHiuchiChgA4"].Visible = false;
    const TMastGeneral* row = HiuchiRowOfCode(ObjectOf(metal));
    if (!row) {
        // A code without a master row, as the blank first entry normally is, zeroes the sizes but
        // leaves the height box alone.
        for (const char* e : {"EdtHiuchiChgA_W", "EdtHiuchiChgA_H", "EdtHiuchiChgA_Spc"}) p[e].Text = "0";
        return;
    }
    const THiuchiSizes s = HiuchiMasterSizes(*row);
    p["EdtHiuchiChgA_W"].Text = Mm(s.W);
    p["EdtHiuchiChgA_H"].Text = Mm(s.H);
    p["EdtHiuchiChgA_Spc"].Text = Mm(s.Distance);
    // Only the steel kind takes its height from the storey; other kinds start at 0.
    const Extended height = s.Kind == kHiuchiSteel ? SteelHiuchiHeight(fHiuchiStorey, fStoreyCount) : 0;
    // The box holds the distance to the top or to the centre, whichever is checked, and the centre
    // lies half of H further on. With a height of 0 and H of 200 it shows 0 for the top and 100
    // for the centre.
    p["edtHiuchiChgA_Z"].Text = Mm(p["RdoHiuchiChgA_Z2"].Checked ? height : height + s.H / 2);
}

// Converts the height shown from one reference to the other, top for Tag 1 and centre for Tag 0.
// It assumes the number is still measured the other way: a second call with the same tag would
// shift it by another half of H.
void TPF301::RdoHiuchiChgA_Z1Click(int32_t Tag) {
    TPanelPage& p = fPages[kBulkHiuchiPage];
    const bool top = Tag == 1;
    p["lblHiuchiChgA_H2"].Visible = !top;
    p["lblHiuchiChgA_ZNote"].Caption = top ? "（材上端まで）" : "（材中心まで）";
    TPanelControl& z = p["edtHiuchiChgA_Z"];
    // An empty height (the hiuchi differ) stays empty.
    if (!z.Text.empty()) {
        const Extended half = StrToFloatLoose(p["EdtHiuchiChgA_H"].Text) / 2;
        const Extended v = StrToFloatLoose(z.Text);
        z.Text = Mm(top ? v - half : v + half);
    }
    const std::string picture = gAppPath + "Image/" + (top ? "火打ち高さ1.bmp" : "火打ち高さ.bmp");
    // If the file is absent, the picture shown before stays.
    if (FileExists(picture)) p["imgHiuchiChgA"].Picture = picture;
}

// Edits values shared by several hiuchi, where Known set to false stands for no common value. The
// height travels in V as the distance to the centre but is shown to the top, so it is converted
// once on the way in and once on the way out.
bool TPF301::ReadPage106(const TPanelCall& Call, TPage106Values& V) {
    TPanelPage& p = fPages[kBulkHiuchiPage];
    // Set before the page is filled, because choosing a metal there computes the steel height from
    // this storey.
    fHiuchiStorey = V.Storey;
    auto checkTop = [&] {
        TPanelControl& top = p["RdoHiuchiChgA_Z2"];
        if (!top.Checked) p.CheckRadio("RdoHiuchiChgA_Z2");
        // Runs whether or not the button was already checked, since the height just written is
        // measured to the centre and needs the shift each time.
        RdoHiuchiChgA_Z1Click(1);
    };
    auto fill = [&] {
        TComboState& metal = p["cmbHiuchiChgA"].Combo;
        metal.Clear();
        if (gMastHiuchi) gMastHiuchi->FillStrings(metal.Items);
        // The blank entry takes index 0, so a real metal has an index above 0; the test for a
        // chosen metal after the dialog relies on this.
        metal.Items.InsertObject(0, "", 0);
        if (V.MetalCode.Known) {
            SelectObject(metal, V.MetalCode.Code, false);
            // Fills H, which checkTop needs for its half, and also writes a default height that
            // the height branch below replaces or clears.
            cmbHiuchiChgAChange();
        } else {
            metal.Select(-1);
            metal.Text.clear();
        }
        if (V.Height.Known) {
            // Example: a stored 15000 shows as 150 to the centre, and with H of 200 checkTop turns
            // it into 50 to the top.
            p["edtHiuchiChgA_Z"].Text = Inner100ToStr(V.Height.Value);
            checkTop();
        } else {
            checkTop();
            // Needed even on a freshly filled page, because choosing the metal above may have put
            // a default height here.
            p["edtHiuchiChgA_Z"].Text.clear();
        }
        ShowSharedFinish(p, "HiuchiChgACf", V.Finish);
    };
    if (!RunReader(Call, kBulkHiuchiPage, true, fill)) return false;
    const TComboState& metal = p["cmbHiuchiChgA"].Combo;
    const bool chosen = !metal.Text.empty() && metal.ItemIndex > 0;
    // The metal and its three sizes are known or unknown together. When unknown, their old values
    // stay in V and must not be taken as a choice.
    for (TChgValueRec* r : {&V.MetalCode, &V.W, &V.H, &V.Distance}) r->Known = chosen;
    if (chosen) {
        V.MetalCode.Code = ObjectOf(metal);
        V.W.Value = Hundredths(p["EdtHiuchiChgA_W"]);
        V.H.Value = Hundredths(p["EdtHiuchiChgA_H"]);
        V.Distance.Value = Hundredths(p["EdtHiuchiChgA_Spc"]);
    }
    const TPanelControl& z = p["edtHiuchiChgA_Z"];
    // An empty box means no common height was entered, which is different from a height of 0.
    V.Height.Known = !z.Text.empty();
    if (V.Height.Known)
        V.Height.Value = Hundredths(z) + (p["RdoHiuchiChgA_Z2"].Checked ? Hundredths(p["EdtHiuchiChgA_H"]) / 2 : 0);
    V.Finish.Known = false;
    // The finish counts only while its group is visible. A visible group with no button checked
    // gives -1, which is also reported as not known.
    if (p["pnlHiuchiChgA4"].Visible) {
        const int32_t f = CheckedTag(p, "HiuchiChgACf", -1);
        V.Finish.Known = f >= 0;
        if (V.Finish.Known) V.Finish.Code = f;
    }
    return true;
}

// ---------------------------------------------------------------- material or height change

void TPF301::ShowZaisyuChgGrade(bool Visible) {
    TPanelPage& p = fPages[kMaterialPage];
    p["cmbZaisyuChgT"].Visible = Visible;
    // Without the grade list the main list widens to 187, roughly the room of the two 93 wide
    // lists.
    p["cmbZaisyuChg"].Width = Visible ? 93 : 187;
}

void TPF301::cmbZaisyuChgChange() {
    TPanelPage& p = fPages[kMaterialPage];
    // A negative usage marks depth mode, where the list holds depths and there is no grade to
    // match to a material.
    if (fZaisyuChgUsage < 0 || !gMastSet) return;
    FillMaterialCombo(gMastSet->GetSheet(0), fZaisyuChgUsage, -1, &p["cmbZaisyuChg"].Combo, &p["cmbZaisyuChgT"].Combo);
}

// Nothing chosen would store -1 over every marked member's material or
// depth: OK asks for a choice instead, and 中止 changes nothing.
bool TPF301::RefuseZaisyuChgUnchosen() {
    const TPanelPage& p = fPages[kMaterialPage];
    const TComboState& main = p["cmbZaisyuChg"].Combo;
    // The mode comes from the field that ReadZaisyuChg sets while filling, so this check is
    // meaningful only after the page has been filled.
    const bool height = fZaisyuChgUsage < 0;
    // Returns true to refuse and false to let OK through. In material mode a missing master set
    // also counts as nothing chosen.
    const bool chosen = height ? QCombo_GetCode(main, nullptr) >= 0
                               : gMastSet && FindMaterialIndex(*gMastSet, main, p["cmbZaisyuChgT"].Combo) >= 0;
    if (chosen) return false;
    MessageDlg(std::string(cValidationHeading) + "\r\n" +
                   (height ? "変更後の材成を[Ｈ]の一覧から選んでください（中止すると何も変更しません）。"
                           : "変更後の材種と等級を[材]の一覧から選んでください（中止すると何も変更しません）。"),
               mtError, {mbOK});
    return true;
}

bool TPF301::ReadZaisyuChg(const TPanelCall& Call, TZaisyuChgValues& V) {
    TPanelPage& p = fPages[kMaterialPage];
    const bool height = V.What == 1;
    auto fill = [&] {
        TComboState& main = p["cmbZaisyuChg"].Combo;
        TComboState& grade = p["cmbZaisyuChgT"].Combo;
        main.Clear();
        grade.Clear();
        const TMastSet* set = gMastSet.get();
        if (height) {
            // The -1 tells cmbZaisyuChgChange and RefuseZaisyuChgUnchosen that the page shows
            // depths; the other branch stores the real usage.
            fZaisyuChgUsage = -1;
            p["lblZaisyuChg"].Caption = "Ｈ";
            // Null is passed for the lists this mode does not show, so the main combo receives the
            // depths here and the materials in the other branch.
            if (set) FillMaterialCombos(*set, V.Usage, nullptr, nullptr, &main, nullptr, nullptr, 0);
            ShowZaisyuChgGrade(false);
            QCombo_SelectCode(main, false, nullptr, V.Value);
        } else {
            fZaisyuChgUsage = V.Usage;
            p["lblZaisyuChg"].Caption = "材";
            if (set) FillMaterialCombos(*set, V.Usage, &main, nullptr, nullptr, nullptr, &grade, 0);
            ShowZaisyuChgGrade(true);
            // The stored pair is selected after both lists are filled, since it is looked up among
            // their entries.
            SelectMaterialPair(V.Usage, V.Value, main, false, grade);
        }
    };
    if (!RunReader(Shown(Call), kMaterialPage, false, fill)) return false;
    const TComboState& main = p["cmbZaisyuChg"].Combo;
    // Depth mode returns the code together with the length it stands for. Material mode returns
    // the index of the material and grade pair, and without a master set V.Value stays as it was.
    if (height) {
        V.Value = QCombo_GetCode(main, nullptr);
        V.Height = LengthOfCode(2, V.Value);
    }
    else if (gMastSet) V.Value = FindMaterialIndex(*gMastSet, main, p["cmbZaisyuChgT"].Combo);
    return true;
}

// ---------------------------------------------------------------- rafter end shape

bool TPF301::ReadTaruChgEdg(const TPanelCall& Call, TTaruChgEdgValues& V) {
    TPanelPage& p = fPages[kRafterEndPage];
    auto fill = [&] {
        TComboState& c = p["cmbTaruChgEdg"].Combo;
        c.Clear();
        for (const std::string& s : V.Choices) c.Items.Add(s);
        // An index outside the list selects nothing: with three choices, 0 to 2 are accepted and 3
        // becomes -1.
        c.Select(V.Index >= 0 && V.Index < c.Items.Count() ? V.Index : -1);
    };
    if (!RunReader(Shown(Call), kRafterEndPage, false, fill)) return false;
    // Gives -1 when nothing is selected, so callers have to expect an index that fits no choice.
    V.Index = p["cmbTaruChgEdg"].Combo.ItemIndex;
    return true;
}

// ---------------------------------------------------------------- vent layers

bool TPF301::ReadPage109(const TPanelCall& Call, TVentLayerValues& V) { return ReadPage109(Call, V.Kind); }

// Unpacks the record for the overload that takes the distance and kind separately.
bool TPF301::ReadPage110(const TPanelCall& Call, TVentLayerValues& V) {
    return ReadPage110(Call, V.Distance, V.Kind);
}

// Routes a changed control to its handler, first by page and then by name. Pages and names not
// listed are ignored, so a new control that needs a reaction has to be added here.
void TPF301::ChangeControlChanged(uint8_t Index, std::string_view Name) {
    TPanelPage& p = fPages[Index];
    switch (Index) {
        case kMaterialPage:
            if (Name == "cmbZaisyuChg") cmbZaisyuChgChange();
            break;
        case kOldHoldDownPage:
            if (Name == "cmbHdwnInp_Name") cmbHdwnInp_NameChange(0);
            // The tag given at layout time tells the shared handler which of the two boxes
            // changed.
            if (Name == "chkHdwnInp_Btm" || Name == "chkHdwnInp_Top") chkHdwnInp_BtmClick(p[Name].Tag);
            break;
        case kHoldDownChangePage:
            // Shares the name handler with the older page; 3 marks this page's list and 0 the
            // older one.
            if (Name == "cmbHdwnChgNew_N") cmbHdwnInp_NameChange(3);
            if (Name == "chkHdwnChgNew_Z2") chkHdwnChgNew_Z2Click();
            break;
        case kBulkHiuchiPage:
            if (Name == "cmbHiuchiChgA") cmbHiuchiChgAChange();
            // The tag is 0 for the centre and 1 for the top, the value the handler uses to choose
            // the direction of the shift.
            if (Name == "RdoHiuchiChgA_Z1" || Name == "RdoHiuchiChgA_Z2") RdoHiuchiChgA_Z1Click(p[Name].Tag);
            break;
        default: break;
    }
}
