// The shared field handlers of the roof option panel: key filters,
// normalising on exit, the derived fields and the enabling of dependent
// controls. None of them touches the roof model.

#include <cmath>

#include "core/operations/editor_services.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/roof_settings.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "geometry/tolerance.h"
#include "model/access/roof_height_probe.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "roof/panel/roof_option_panel.h"

namespace {

// Edits whose exit rounds to 4 decimals.
bool RoundsOnExit(std::string_view Name) {
    // The comparison is exact and case-sensitive, so a renamed edit silently falls back to the
    // unrounded form. cmbWidthChange writes the top heights on this list with the same four
    // decimals.
    for (const char* n : {"edtTukaInpBtm", "edtTukaInpTop", "edtMuneInpZ", "edtMoyaInpZ", "edtClimInp_SZ", "edtClimInp_EZ"})
        if (Name == n) return true;
    return false;
}

// The text always goes through a number, so what is left in the field is the number's own
// spelling. With Round4 a value such as 12.34567 becomes 12.3457 first.
std::string Normalised(std::string_view Text, bool Round4) {
    Extended v = StrToFloatLoose(Text);
    if (Round4) v = RoundToPow10(v, -4);
    return FloatToStrTrim(v);
}

// The length test has to come first: for a text shorter than the tail the unsigned subtraction
// would wrap round and compare would throw.
bool EndsWith(std::string_view S, std::string_view Tail) {
    return S.size() >= Tail.size() && S.compare(S.size() - Tail.size(), Tail.size(), Tail) == 0;
}

}  // namespace

// Enter is refused before anything else, so Ctrl or Alt does not let it through. Other characters
// pass only with one of those keys held, which leaves shortcuts working. The filter sees one
// character and not the text, so the form of the number is left to the conversion on exit.
bool RoofEditKeyAccepted(char Key, bool CtrlOrAlt) {
    if (Key == '\r') return false;
    if (Key == '\b' || Key == '\t' || Key == '-' || Key == '.') return true;
    if (Key >= '0' && Key <= '9') return true;
    return CtrlOrAlt;
}

void TTF301::EditExited(uint8_t Index, std::string_view Name) {
    TPanelPage& p = Page(Index);
    TPanelControl& c = p[Name];
    if (c.Kind != TPanelControlKind::Edit) return;
    // Display-only fields keep their text.
    if (Name == "edtRoliChg_Long") return;
    // The tidied text is written back before the derived fields are worked out, because they read
    // the controls and not a local copy.
    c.Text = Normalised(c.Text, RoundsOnExit(Name));
    if (Index == 4 && (Name == "edtRosuInp1Bunsi" || Name == "edtRosuInp1Bunbo" || Name == "edtRosuInp1Sumi" ||
                       Name == "edtRosuInp1Taru")) {
        // The thicknesses are derived only under RoofSpec 1; otherwise the two fields keep what
        // was typed.
        if (gRoofClearance.RoofSpec != 1) return;
        const Extended S = StrToFloatLoose(p["edtRosuInp1Sumi"].Text);
        const Extended n = StrToFloatLoose(p["edtRosuInp1Bunsi"].Text);
        const Extended d = StrToFloatLoose(p["edtRosuInp1Bunbo"].Text);
        const Extended T = StrToFloatLoose(p["edtRosuInp1Taru"].Text);
        const Extended top = RoofThicknessTop(S, n, d);
        // The two parts always add up to the rafter height T: with T 90 and an upper part of 30
        // the lower part becomes 60.
        p["edtRosuInp1Ut"].Text = FloatToStrTrim(top);
        p["edtRosuInp1Dt"].Text = FloatToStrTrim(T - top);
        return;
    }
    // The numerator fields of pages 3 and 34 both end here, and the offset they affect is on page
    // 34 in either case. Only the page 34 field is declared with Tag 1, so it is the one that
    // computes an offset.
    if (Name == "edtKetaInp1Bunsi" || Name == "edtKetaInp1Bunsi_2") {
        TPanelPage& q = fPages[34];
        const Extended n = StrToFloatLoose(c.Text);
        if (gRoofClearance.RoofSpec == 1 && c.Tag == 1) {
            TDataWorkFile settings;
            settings.Read(gDataDir);
            q["edtKetaInp1Yofs_2"].Text =
                FloatToStrTrim(KetaOffsetAt(gRoofClearance.KetaOffSet, settings.SumikiHSpec, false, static_cast<double>(n)));
        }
        // This runs after the computed offset and overrides it. A numerator of 3.9 gives 0, while
        // 3.99995 counts as 4 and keeps the offset. It does not depend on RoofSpec or on the Tag.
        if (n < 4 - 1e-4L) q["edtKetaInp1Yofs_2"].Text = "0";
    }
}

// Page 3 has its own button prefix, and any other index is taken as page 40. Setting Checked alone
// would leave the dimension field as it was, so the change is also sent through ControlChanged. A
// number outside 1 to 4 releases all four buttons and changes nothing else.
void TTF301::SetPositionButton(uint8_t Index, int Button) {
    TPanelPage& p = fPages[Index];
    const std::string prefix = Index == 3 ? "spdKetaInp1Ptyp" : "spdRikuRosuInpPtyp";
    for (int i = 1; i <= 4; ++i) p[prefix + std::to_string(i)].Checked = i == Button;
    ControlChanged(Index, prefix + std::to_string(Button), false);
}

// Names the page does not have are ignored. For the others the button group is settled first, then
// at most one branch updates the dependent controls, and last a combo goes on to cmbWidthChange
// and an edit to EditExited.
void TTF301::ControlChanged(uint8_t Index, std::string_view Name, bool ShiftHeld) {
    TPanelPage& p = Page(Index);
    if (!p.Has(Name)) return;
    TPanelControl& c = p[Name];
    // Grouped speed buttons: the one clicked goes down, the others up.
    if (c.Kind == TPanelControlKind::SpeedButton && !c.RadioGroup.empty()) {
        // Only buttons of the same group are touched, so a page with two groups, such as page 43,
        // keeps the choice in the other one.
        for (TPanelControl& o : p.Controls())
            if (o.Kind == TPanelControlKind::SpeedButton && o.RadioGroup == c.RadioGroup) o.Checked = o.Name == c.Name;
    }
    const std::string n(Name);
    if (Index == 3 && n.rfind("spdKetaInp1Ptyp", 0) == 0) {
        // Button 1 generates on the centre line and needs no dimension; the other three use it, so
        // the label, field and unit are enabled together.
        const bool on = n != "spdKetaInp1Ptyp1";
        for (const char* k : {"lblKetaInp1Pmov", "edtKetaInp1Pmov", "lblKetaInp1Pmm"}) p[k].Enabled = on;
    } else if (Index == 40 && n.rfind("spdRikuRosuInpPtyp", 0) == 0) {
        const bool on = n != "spdRikuRosuInpPtyp1";
        for (const char* k : {"lblRikuRosuInpPMov", "edtRikuRosuInpPMov", "lblRikuRosuInpPmm"}) p[k].Enabled = on;
    } else if (n == "rdoRosuInp1_TFalse" || n == "rdoRosuInp1_TTrue" || n == "rdoRikuInp_TFalse" ||
               n == "rdoRikuInp_TTrue") {
        // fView may be null and is tested before it is asked whether it is on screen.
        RafterChoiceClick(Index == 40, c.Tag, ShiftHeld, fView && fView->OnScreen());
    } else if (n == "cmbRosuInp1_RosuKouM" || n == "cmbRikuInp_RosuKouM") {
        RosuKouMChange(Index == 40);
    } else if (n == "chkKoroAut_Ga" || n == "chkKoroInp_Ga") {
        // The Tag given by Gusset selects the names, 0 for page 19 and 1 for page 20, so the two
        // places have to agree.
        const std::string s = c.Tag == 0 ? "KoroAut_Ga" : "KoroInp_Ga";
        p["lbl" + s].Enabled = c.Checked;
        p["edt" + s].Enabled = c.Checked;
    } else if (n == "chkTukaInpERof") {
        // Ticking this box brings the other one with it, but clearing it leaves the other ticked.
        if (c.Checked) p["chkTukaInpE"].Checked = true;
    } else if (n == "chkRikuRosuInpP") {
        for (const char* k : {"edtRikuRosuInpPAtsu", "edtRikuRosuInpPTop", "edtRikuRosuInpPBtm"}) p[k].Enabled = c.Checked;
    } else if (n == "rdoRikuInpTyp1" || n == "rdoRikuInpTyp2") {
        // Either radio can arrive here, so the direction is read from the first one's state and
        // not from the name.
        const bool vertical = p["rdoRikuInpTyp1"].Checked;
        p["rdoRikuInpFlg1"].Caption = vertical ? "左" : "上";
        p["rdoRikuInpFlg2"].Caption = vertical ? "右" : "下";
    } else if (n == "chkRoplAut3Wdis") {
        p["EdtRoplAut3Wdis"].Enabled = c.Checked;
    } else if (n == "cmbRoplAAutClrNam") {
        const int i = c.Combo.ItemIndex;
        // With nothing selected, or an index past the patterns in use, the sides keep their
        // present settings.
        if (i < 0 || i >= RoplPatternsInUse(gRoplPatterns)) return;
        const TRoplPattern& pattern = gRoplPatterns.Patterns[static_cast<size_t>(i)];
        for (int k = 0; k < reEdgeCount; ++k) {
            const std::string side = std::to_string(k + 1);
            // Patterns count sides from 0 and control names from 1, so Switches[0] sets
            // RdoRoplAAutClr1_2 when on and RdoRoplAAutClr1_1 when off.
            p.CheckRadio("RdoRoplAAutClr" + side + (pattern.Switches[static_cast<size_t>(k)] ? "_2" : "_1"));
            p["EdtRoplAAutClr" + side].Text = Inner100ToStr(pattern.Clearances[static_cast<size_t>(k)]);
        }
    } else if (EndsWith(n, "Zai") && gMastSet) {
        // The grade list follows the species, by the section's member kind.
        for (const TRoofSectionDef& s : RoofPageSections(Index))
            if (n == s.Zai && *s.Tou) {
                // The species name is matched in full because pages 24 and 37 hold several
                // sections; only the grade list beside the changed species is refilled. Sections
                // without a grade have an empty Tou and are passed over.
                TComboState& grade = p[s.Tou].Combo;
                FillMaterialCombo(gMastSet->GetSheet(0), s.Kind, -1, &c.Combo, &grade);
            }
    }
    if (c.Kind == TPanelControlKind::Combo || c.Kind == TPanelControlKind::EditCombo) cmbWidthChange(Index, Name);
    if (c.Kind == TPanelControlKind::Edit) EditExited(Index, Name);
}

// ControlChanged sends every combo here, and all but the three width combos listed drop out at the
// null target.
void TTF301::cmbWidthChange(uint8_t Index, std::string_view Name) {
    const char* target = Index == 7 && Name == "cmbTukaInpW"    ? "edtTukaInpTop"
                         : Index == 11 && Name == "cmbMuneInpW" ? "edtMuneInpZ"
                         : Index == 12 && Name == "cmbMoyaInpW" ? "edtMoyaInpZ"
                                                                : nullptr;
    if (!target) return;
    TPanelPage& p = Page(Index);
    // A probe read from no building is the empty one: no eave line or level to take off.
    const Double width = static_cast<Double>(StrToInner100(p[Name].Combo.Text));
    const Double h = fProbeBuilding ? RoofAdjustedHeight(*fProbeBuilding, fProbe, width) : fProbe.Height[0];
    // The height is held in hundredths: 345612.3456 is shown as 3456.1235. This replaces whatever
    // was typed in the target field.
    p[target].Text = FloatToStrTrim(RoundToPow10(static_cast<Extended>(h) / 100, -4));
}

void TTF301::btnMastDataAddClick(uint8_t Index, std::string_view Name, bool Down) {
    TPanelPage& p = Page(Index);
    TPanelControl& b = p[Name];
    if (Down && fMemberListOpen) {
        // Only one section's list is open at a time.
        if (CloseMemberList) CloseMemberList();
        fMemberListOpen = false;
        // Grouped buttons carry Tags above 100000 and are spared, since releasing them would lose
        // a radio-like choice.
        for (TPanelControl& o : p.Controls())
            if (o.Kind == TPanelControlKind::SpeedButton && o.Tag < 100000 && o.Name != b.Name) o.Checked = false;
    }
    b.Checked = Down;
    if (!Down) {
        if (fMemberListOpen && CloseMemberList) CloseMemberList();
        fMemberListOpen = false;
        return;
    }
    const TRoofSectionDef* section = nullptr;
    // The button name is rebuilt from the species combo by cutting "cmb" and "Zai", six characters
    // in all: cmbTukaInpZai gives TukaInp and so btnTukaInpMast. Mast builds the same name when
    // the page is declared.
    for (const TRoofSectionDef& s : RoofPageSections(Index))
        if ("btn" + std::string(s.Zai).substr(3, std::string(s.Zai).size() - 6) + "Mast" == Name) section = &s;
    if (!section) return;
    // The list is opened through an optional callback. Without one the button is let up again, so
    // it does not stay down with no list behind it.
    if (!OpenMemberList) {
        b.Checked = false;
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return;
    }
    fMemberListOpen = true;
    OpenMemberList(section->Kind, fLeft + fClientW, fTop);
}

// ---- The panel window's events ----

TPanelWindowStyle TTF301::WindowStyle() const {
    TPanelWindowStyle s;
    s.ObjectName = "TF301";
    s.Caption = cFormCaption;
    s.FontFamily = "IPAPGothic";
    s.BarHeight = cBarHeight;
    s.PropertyRowHeight = cPropertyRowHeight;
    s.PropertiesAbovePage = false;
    s.MemoRow = false;
    s.RebuildsPages = false;
    s.FocusFirstInput = false;
    return s;
}

// A property row is a comma text: name, value.
std::pair<std::string, std::string> TTF301::PropertyCells(const std::string& Row) const {
    // Missing fields come back as empty strings and anything after the second is ignored:
    // "Width,105" gives Width and 105.
    TStringList fields;
    fields.SetCommaText(Row);
    return {fields.Count() > 0 ? fields[0] : std::string(), fields.Count() > 1 ? fields[1] : std::string()};
}

// Page and name are not used, so every edit of the panel has the same filter.
bool TTF301::EditTakesKey(uint8_t /*Page*/, std::string_view /*Name*/, char Key, bool CtrlOrAlt) {
    return RoofEditKeyAccepted(Key, CtrlOrAlt);
}

// A speed button of a radio group is checked like a radio; the others add
// a typed size to the master.
void TTF301::SpeedButtonClicked(uint8_t Page, std::string_view Name, bool Down) {
    // The parameter hides the method of the same name, hence the explicit this.
    TPanelControl& c = this->Page(Page)[Name];
    if (!c.RadioGroup.empty()) {
        // Down is disregarded for a grouped button, so clicking the one already pressed keeps it
        // pressed. ControlChanged then releases the rest of the group.
        c.Checked = true;
        ControlChanged(Page, Name, false);
    } else {
        btnMastDataAddClick(Page, Name, Down);
    }
}
