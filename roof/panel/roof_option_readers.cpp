// The page readers of the roof option panel: the protocol every page
// shares and what each page shows and hands back (x100 values).

#include <algorithm>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/access/roof_height_probe.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "roof/panel/roof_option_panel.h"
#include "model/access/master_code_check.h"

namespace {

// Null while no master set is loaded, so the code look-ups below are then handed a null sheet.
// Sheet 1 holds widths, 2 heights and 3 thicknesses, as ReadSection and ShowSection use them.
const TMastSheet* Sheet(int N) { return gMastSet ? &gMastSet->GetSheet(N) : nullptr; }

double X100(const TPanelPage& P, const char* Name) { return static_cast<double>(StrToInner100(P[Name].Text)); }

// Gives the number stored with the chosen line. Text typed into the combo without choosing a line
// counts as no choice and gives -1.
int32_t ObjectOf(const TComboState& C) {
    return C.ItemIndex >= 0 ? static_cast<int32_t>(C.Items.Objects(C.ItemIndex)) : -1;
}

// The command a re-read refusal names: the call's, else the last showing's.
const std::string& RereadCaption(const TPanelCall& Call, const std::string& Shown) {
    // Returns a reference to one of its two arguments, so both must outlive the use. The page
    // protocols pass the call's own Caption and fCaption, which do.
    return Call.Caption.empty() ? Shown : Call.Caption;
}

// No choice and the first line both give 0, so a caller that has to tell them apart must look at
// ItemIndex itself. The result is one byte and holds line numbers up to 255.
uint8_t IndexOf(const TComboState& C) { return C.ItemIndex >= 0 ? static_cast<uint8_t>(C.ItemIndex) : 0; }

// A plain byte search, so the caption and the word must be in the same encoding. Several readers
// choose between recalling remembered sizes and showing stored ones by looking for a word in the
// command's caption this way.
bool Contains(const std::string& S, const char* Word) { return S.find(Word) != std::string::npos; }

// The section list is indexed with at(), so a page declared with fewer sections than asked for
// raises std::out_of_range instead of reading past the list. N matters for pages 24 and 37, which
// have several sections.
const TRoofSectionDef& OnlySection(int Page, size_t N = 0) { return RoofPageSections(Page).at(N); }

// The finish radios carry 0, 1 and 3. A change page's stored finish no
// radio carries checks none and is said on them: read back with it as the
// default, it stays until a radio is chosen, instead of 0 over it.
void SetFinish(TPanelPage& P, const std::string& Prefix, uint8_t Finish) { ShowStoredTag(P, Prefix, Finish); }

// Stored is the value handed back when no radio is checked. Input pages leave it 0; change pages
// pass the member's own finish, which must be the same value SetFinish was given when the page was
// filled.
uint8_t FinishOf(const TPanelPage& P, const std::string& Prefix, uint8_t Stored = 0) {
    return static_cast<uint8_t>(CheckedTag(P, Prefix, Stored));
}

}  // namespace

// Every reader on this protocol touches its page only after a true result, so on false the page's
// fields are not copied into the caller's values. A silent call returns before Fill runs: the
// reader then takes what the last showing left in the controls. With Rereadable false, as pages 6,
// 37 and 38 pass it, Silent is not looked at and the page is shown.
bool TTF301::RunPage(const TPanelCall& Call, uint8_t Index, const std::function<void()>& Fill, bool Rereadable) {
    if (!gTF301Exists) throw Exception(cNoInstanceMessage);
    // A stored code kept blank belongs to the showing that filled it.
    ForgetShowing(Index);
    // Read again without showing: the masters may have changed since the
    // page's OK, which is checked again.
    if (Rereadable && Call.Silent) return !RereadRefused(Index, RereadCaption(Call, fCaption));
    // An empty list of property lines is passed on as null, so ShowPage can tell "no lines given"
    // by the pointer alone.
    ShowPage(Index, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, cPanelModeModal);
    PlacePanel(Call.X, Call.Y, 0);
    SetCaption(Call.Caption);
    // Fill runs once the page is current and placed, and before SayPage, because SayPage works on
    // the codes that Fill has just put into fStoredCodes.
    Fill();
    // A stored code no line carries is said in its blank combo.
    fStoredCodes.SayPage(fPages[Index], Index);
    // Without an attached view the page is switched and filled but cannot be confirmed, so the
    // reader is told false and leaves the values alone.
    if (!fView) return false;
    FormShow();
    fView->PageChanged();
    // The gate object lives until the function returns, so it covers the whole modal run and is
    // let go even when ShowModal raises.
    TGateScope gate(fGate);
    return fView->ShowModal();
}

// Three ways through: a read back answers whether the open page may be read, a modal call answers
// whether OK was pressed, and a plain show puts the page up and answers false, since there is
// nothing to read yet. The caller comes back later with the read-back mode for the values.
bool TTF301::RunMemberPage(const TPanelCall& Call, uint8_t Index, const std::function<void()>& Fill) {
    if (!gTF301Exists) throw Exception(cNoInstanceMessage);
    // Taken before the page is switched, because it decides two later steps: a window that is
    // already open is neither placed again nor shown again, so it stays where the user has moved
    // it.
    const bool onScreen = fView && fView->OnScreen();
    // Read again without showing (the open page, or continuous input): the
    // OK's check runs, as the masters may have changed since.
    if (Call.Mode == cPanelModeReadBack)
        return onScreen && fCurrent == Index && !RereadRefused(Index, RereadCaption(Call, fCaption));
    // A stored code kept blank belongs to the showing that filled it.
    ForgetShowing(Index);
    // The read-back branch above returns before ForgetShowing, so the codes kept for the open page
    // are still there when its section is read. A silent call does drop them and reads the
    // controls as they stand.
    if (Call.Silent) return !RereadRefused(Index, RereadCaption(Call, fCaption));
    // Any mode other than the plain show is treated as modal here, as the read back has already
    // been dealt with.
    const uint8_t mode = Call.Mode == cPanelModeShow ? cPanelModeShow : cPanelModeModal;
    ShowPage(Index, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, mode);
    if (!onScreen) PlacePanel(Call.X, Call.Y, Call.Anchor);
    SetCaption(Call.Caption);
    Fill();
    fStoredCodes.SayPage(fPages[Index], Index);
    if (!fView) return false;
    FormShow();
    fView->PageChanged();
    // The non-modal branch leaves without taking the gate. If the window was already up,
    // PageChanged has made it show the new page and nothing more is needed.
    if (mode == cPanelModeShow) {
        if (!onScreen) fView->ShowNonModal();
        return false;
    }
    TGateScope gate(fGate);
    return fView->ShowModal();
}

// ---------------------------------------------------------------- sections

TRoofSection TTF301::ReadSection(const TPanelPage& P, const TRoofSectionDef& S) const {
    TRoofSection r;
    const uint8_t page = PageIndexOf(P);
    const TComboState& zai = P[S.Zai].Combo;
    // With a grade combo the material is found from species and grade together; without one it is
    // the number stored with the species line. When no master set is loaded the field keeps its
    // initial value.
    if (gMastSet) r.Material = *S.Tou ? FindMaterialIndex(*gMastSet, zai, P[S.Tou].Combo) : ObjectOf(zai);
    r.WidthCode = QCombo_GetCode(P[S.W].Combo, Sheet(1));
    r.HeightCode = QCombo_GetCode(P[S.H].Combo, Sheet(2));
    // 0 for a name that is no size, not the digits in it.
    auto value = [](int SheetNo, int32_t Code) { return SizeRowInner100(SheetNo, Code); };
    // The length comes from the row the code points to and not from the text in the combo, so code
    // and length describe the same row.
    r.Width = value(1, r.WidthCode);
    r.Height = value(2, r.HeightCode);
    if (*S.T) {
        r.ThickCode = QCombo_GetCode(P[S.T].Combo, Sheet(3));
        r.Thick = value(3, r.ThickCode);
    }
    // What a change page kept blank comes back as stored, its length with it.
    double unused = 0;
    // These calls must come after the combos are read, since they overwrite the results. A
    // material has no length, so its call gets a dummy to fill.
    fStoredCodes.Kept(P, page, S.Zai, r.Material, unused);
    fStoredCodes.Kept(P, page, S.W, r.WidthCode, r.Width);
    fStoredCodes.Kept(P, page, S.H, r.HeightCode, r.Height);
    if (*S.T) fStoredCodes.Kept(P, page, S.T, r.ThickCode, r.Thick);
    return r;
}

// FallBack is passed to the selection calls and also decides what happens to a code they cannot
// show: with it nothing is kept and the page's own selection stands, without it the stored code is
// held aside for ReadSection. Keep is handed to the material selection as its KeepSpecies.
void TTF301::ShowSection(TPanelPage& P, const TRoofSectionDef& S, const TRoofSection& Codes, bool FallBack,
                         bool Keep) {
    // The combos are set first, because the checks at the end read them back and compare the
    // result with the stored codes.
    SelectSectionCode(P[S.W].Combo, FallBack, 1, Codes.WidthCode);
    SelectSectionCode(P[S.H].Combo, FallBack, 2, Codes.HeightCode);
    if (*S.T) SelectSectionCode(P[S.T].Combo, FallBack, 3, Codes.ThickCode);
    if (*S.Tou)
        SelectMaterialAndGrade(S.Kind, Codes.Material, P[S.Zai].Combo, &P[S.Tou].Combo, Keep);
    else
        QCombo_SelectCode(P[S.Zai].Combo, FallBack, nullptr, Codes.Material);
    if (FallBack) return;
    // A change page: a stored code the page would not read back (no master
    // row carries it) is kept blank with its stored length, not -1 and 0.
    const uint8_t page = PageIndexOf(P);
    // Tests whether a stored code survives a round trip through its combo. Take width code 7 with
    // length 12000: if the combo reads back as anything but 7, both numbers are kept and
    // ReadSection returns 7 and 12000. If it does read back as 7 but only as text with no line
    // selected, the name is noted as shown. A negative code means nothing was stored and is
    // skipped.
    auto keep = [&](const char* Combo, int SheetNo, int32_t Code, double Length) {
        const TComboState& c = P[Combo].Combo;
        if (Code >= 0 && QCombo_GetCode(c, Sheet(SheetNo)) != Code)
            fStoredCodes.Keep(P, page, Combo, Code, Length);
        else if (Code >= 0 && c.ItemIndex < 0 && !c.Text.empty())
            // The row's name where its kind lists no such line: shown, not typed.
            fShownNames.Note(page, Combo, c.Text);
    };
    keep(S.W, 1, Codes.WidthCode, Codes.Width);
    keep(S.H, 2, Codes.HeightCode, Codes.Height);
    if (*S.T) keep(S.T, 3, Codes.ThickCode, Codes.Thick);
    // Without a master set the pair cannot be looked up, so the stored material is compared with
    // itself and nothing is kept.
    const int32_t material = !gMastSet ? Codes.Material
                             : *S.Tou ? FindMaterialIndex(*gMastSet, P[S.Zai].Combo, P[S.Tou].Combo)
                                      : ObjectOf(P[S.Zai].Combo);
    if (Codes.Material >= 0 && material != Codes.Material) fStoredCodes.Keep(P, page, S.Zai, Codes.Material);
}

// Found by pointer distance, so P must be an element of fPages itself. A copy of a page or a page
// from elsewhere would give a meaningless index.
uint8_t TTF301::PageIndexOf(const TPanelPage& P) const {
    return static_cast<uint8_t>(&P - fPages.data());
}

// Used while a page is being filled, to work out the roof height for the width on show, so it must
// be called after the section has been put into the combos.
Double TTF301::ShownWidth(const TPanelPage& P, const TRoofSectionDef& S) const {
    // A width kept blank is the member's stored one.
    int32_t code = -1;
    double kept = 0;
    if (fStoredCodes.Kept(P, PageIndexOf(P), S.W, code, kept)) return static_cast<Double>(kept);
    // Parses the text as it stands, so a typed width counts here even when no master row carries
    // it yet. ReadSection, by contrast, takes its width from the row.
    return static_cast<Double>(StrToInner100(P[S.W].Combo.Text));
}

// Turns the control names into combos for the overload that does the work; an empty grade or
// thickness name becomes a null pointer, which stands for a page without that combo.
void TTF301::RecallSection(uint8_t SlotNo, TPanelPage& P, const TRoofSectionDef& S) {
    RecallSection(SlotNo, P[S.Zai].Combo, *S.Tou ? &P[S.Tou].Combo : nullptr, P[S.W].Combo, P[S.H].Combo,
                  *S.T ? &P[S.T].Combo : nullptr);
}

void TTF301::RememberSection(uint8_t SlotNo, const TRoofSection& S) {
    RememberSection(SlotNo, S.Material, S.WidthCode, S.HeightCode, S.ThickCode);
}

// The order of Names is the stored value: with the third radio checked the result is 2. If none is
// checked the result is 0, the same as for the first, and the first checked one wins.
uint8_t TTF301::RadioIndex(const TPanelPage& P, std::initializer_list<const char*> Names) const {
    uint8_t i = 0;
    for (const char* n : Names) {
        if (P[n].Checked) return i;
        ++i;
    }
    return 0;
}

// ---------------------------------------------------------------- eave lines and roof bodies

bool TTF301::ReadKetaInp(const TPanelCall& Call, TKetaInpValues& V) {
    TPanelPage& p = fPages[2];
    if (!RunPage(Call, 2, [] {})) return false;
    const TComboState& c = p["cmbKetaInpNam"].Combo;
    // A chosen line gives its list text, otherwise the typed text is taken. Typed names come back
    // with index 0, so the caller has to go by the name there. The cut keeps the name within the
    // length the caller allows.
    V.Name = Cp932Cut(c.ItemIndex >= 0 ? c.Items[c.ItemIndex] : c.Text, V.MaxNameLength);
    V.NameIndex = IndexOf(c);
    V.SlopeNum = X100(p, "edtKetaInpBunsi");
    V.SlopeDen = X100(p, "edtKetaInpBunbo");
    return true;
}

// Turns four buttons and one distance into a type and two offsets. With 150 in the field (15000):
// button 1 gives type 0 and no offset, button 2 type 1 with Y 15000, button 3 type 0 with Y 15000,
// button 4 type 0 with X 15000. With no button down, button 1 is assumed and the distance is
// ignored.
void TTF301::ReadPosition(const TPanelPage& P, bool Riku, uint8_t& Type, double& X, double& Y) const {
    const std::string pre = Riku ? "spdRikuRosuInpPtyp" : "spdKetaInp1Ptyp";
    const double d = X100(P, Riku ? "edtRikuRosuInpPMov" : "edtKetaInp1Pmov");
    int button = 1;
    for (int i = 1; i <= 4; ++i)
        if (P[pre + std::to_string(i)].Checked) {
            button = i;
            break;
        }
    // Raises and shifts from the axis travel as type 0 with the offset.
    Type = button == 2 ? 1 : 0;
    X = button == 4 ? d : 0;
    Y = button == 2 || button == 3 ? d : 0;
}

// V goes both ways: for a change it brings the stored line in, and after OK it carries the page's
// values out. For a new line nothing in V is shown, and only the height field may be filled in
// beforehand.
bool TTF301::ReadKetaInp1(const TPanelCall& Call, TKetaInp1Values& V) {
    TPanelPage& p = fPages[3];
    auto fill = [&] {
        if (V.Change) {
            // A kind no line carries is kept, with its stored name.
            fStoredCodes.Show(p, 3, "cmbKetaInp1Nam", V.NameIndex);
            p["edtKetaInp1Bunsi"].Text = Inner100ToStr(V.SlopeNum);
            p["edtKetaInp1Bunbo"].Text = Inner100ToStr(V.SlopeDen);
            // Going in, types 0 to 3 press buttons 1 to 4, and anything above 3 is shown as 0.
            // Coming out, ReadPosition gives only 0 or 1 and puts the rest into the offsets, so
            // the type is not the same number on both sides of the call.
            const int type = V.PositionType <= 3 ? V.PositionType : 0;
            SetPositionButton(3, type + 1);
            // One field serves both axes: types 1 and 2 show the Y offset, type 3 the X offset,
            // and type 0 shows 0 whatever the offsets hold.
            const double shown = type == 1 || type == 2 ? V.OffsetY : type == 3 ? V.OffsetX : 0;
            p["edtKetaInp1Pmov"].Text = Inner100ToStr(shown);
            p["edtKetaInp1Z"].Text = Inner100ToStr(V.Height);
            p["edtKetaInp1Haba"].Text = Inner100ToStr(V.Width);
        } else if (gRoofClearance.RoofSpec == 1) {
            // The settings are read at each such showing, so a height proposed here follows the
            // project file as it is now. The proposal also depends on the slope text already on
            // the page.
            TDataWorkFile settings;
            settings.Read(gDataDir);
            // Lenient like every other field: "4寸" reads as 4.
            const double n = static_cast<double>(StrToFloatLoose(p["edtKetaInp1Bunsi"].Text));
            p["edtKetaInp1Z"].Text =
                FloatToStrTrim(KetaOffsetAt(gRoofClearance.KetaOffSet, settings.SumikiHSpec, false, n));
        }
    };
    if (!RunPage(Call, 3, fill)) return false;
    const TComboState& c = p["cmbKetaInp1Nam"].Combo;
    // A kept kind counts only while no line is selected. Once the user picks a line, that line's
    // text and index are used instead.
    const int32_t kept = fStoredCodes.Of(p, 3, "cmbKetaInp1Nam");
    if (c.ItemIndex < 0 && kept >= 0) {
        // The combo is blank in this case, so the name the caller brought in is the only one there
        // is; it is cut to length and handed back with its stored number.
        V.Name = Cp932Cut(V.Name, V.MaxNameLength);
        V.NameIndex = static_cast<uint8_t>(kept);
    } else {
        V.Name = Cp932Cut(c.ItemIndex >= 0 ? c.Items[c.ItemIndex] : c.Text, V.MaxNameLength);
        V.NameIndex = IndexOf(c);
    }
    ReadPosition(p, false, V.PositionType, V.OffsetX, V.OffsetY);
    V.Height = X100(p, "edtKetaInp1Z");
    V.Width = X100(p, "edtKetaInp1Haba");
    V.SlopeNum = X100(p, "edtKetaInp1Bunsi");
    V.SlopeDen = X100(p, "edtKetaInp1Bunbo");
    return true;
}

bool TTF301::ReadKetaChg(const TPanelCall& Call, TKetaChgValues& V) {
    TPanelPage& p = fPages[8];
    auto fill = [&] {
        TComboState& c = p["cmbKetaChgNam"].Combo;
        // The line is found by name and not by NameIndex, which this page only writes. If the list
        // has no such name, nothing in the stored index is used to find one.
        c.Select(c.Items.IndexOf(V.Name));
        p["edtKetaChgBunsi"].Text = Inner100ToStr(V.SlopeNum);
        p["edtKetaChgBunbo"].Text = Inner100ToStr(V.SlopeDen);
    };
    if (!RunPage(Call, 8, fill)) return false;
    const TComboState& c = p["cmbKetaChgNam"].Combo;
    V.Name = Cp932Cut(c.ItemIndex >= 0 ? c.Items[c.ItemIndex] : c.Text, V.MaxNameLength);
    V.NameIndex = IndexOf(c);
    V.SlopeNum = X100(p, "edtKetaChgBunsi");
    V.SlopeDen = X100(p, "edtKetaChgBunbo");
    return true;
}

bool TTF301::ReadKetaMov(const TPanelCall& Call, TKetaMovValues& V) {
    TPanelPage& p = fPages[9];
    if (!RunPage(Call, 9, [] {})) return false;
    // Only the second radio gives 1; with neither checked the side is 0.
    V.Side = p["rdoKetaMovDi2"].Checked ? 1 : 0;
    V.Distance = X100(p, "edtKetaMovDs");
    return true;
}

// Pages 4 and 40 carry the same calculation controls under two prefixes, so one reader serves
// both. Riku must match the page passed as P, because kept codes are looked up under the page
// number chosen here, not under P's own.
void TTF301::ReadCalc(const TPanelPage& P, bool Riku, TRoofCalcValues& V) const {
    const std::string pre = Riku ? "RikuInp_" : "RosuInp1_";
    // The chosen line's code, or the stored one the change page kept.
    const uint8_t page = Riku ? 40 : 4;
    // Gives the chosen line's code, or the kept one if the combo still shows none. The same
    // look-up serves all six calculation combos.
    auto code = [&](const char* Name) { return fStoredCodes.Of(P, page, "cmb" + pre + Name); };
    V.RoofFinish = code("RosuSiage");
    V.PurlinLoad = code("Moya");
    V.Diaphragm = code("RosuKouM");
    V.RoofingMaterial = code("RosuFuki");
    V.UseThisRafter = P["rdo" + pre + "TTrue"].Checked ? cRoofYes : 0;
    // The rafter section is read whichever way the radio above stands, so a user of these values
    // has to look at UseThisRafter before using it.
    V.Rafter = ReadSection(P, OnlySection(page));
    V.EaveJoint = code("NokiSetu");
    V.PurlinJoint = code("MoyaSetu");
    V.PurlinSpacing = static_cast<double>(StrToInner100(P["edt" + pre + "MoyaPichi"].Text));
}

// New roof bodies and changes share this page, and its controls live on between showings. Each
// mode therefore sets the enabling of every control itself; a new body opened after a change would
// otherwise find most of the page still disabled.
bool TTF301::ReadRosuInp1(const TPanelCall& Call, TRosuInp1Values& V) {
    TPanelPage& p = fPages[4];
    auto fill = [&] {
        const bool spec1 = gRoofClearance.RoofSpec == 1;
        for (const char* n : {"lblRosuInp1Bunsi", "edtRosuInp1Bunsi", "lblRosuInp1Bunbo", "edtRosuInp1Bunbo"})
            p[n].Visible = spec1;
        if (spec1) {
            p["edtRosuInp1Bunsi"].Text = Inner100ToStr(V.SlopeNum);
            p["edtRosuInp1Bunbo"].Text = Inner100ToStr(V.SlopeDen);
        }
        const char* combos[4] = {"cmbRosuInp1_RosuSiage", "cmbRosuInp1_Moya", "cmbRosuInp1_RosuKouM",
                                 "cmbRosuInp1_RosuFuki"};
        if (V.NewBody) {
            for (TPanelControl& c : p.Controls()) c.Enabled = true;
            for (const char* n : combos) p[n].Combo.Select(-1);
        } else {
            // A change edits only the calculation values.
            for (TPanelControl& c : p.Controls())
                c.Enabled = c.Name == "grpRosuInp1_Keisan" || p.Inside(c, "grpRosuInp1_Keisan");
            // Must stay in the same order as the combo names above, as the two arrays are walked
            // with one index.
            const int32_t codes[4] = {V.Calc.RoofFinish, V.Calc.PurlinLoad, V.Calc.Diaphragm, V.Calc.RoofingMaterial};
            for (int i = 0; i < 4; ++i) fStoredCodes.Show(p, 4, combos[i], codes[i]);
            p.CheckRadio(V.Calc.UseThisRafter ? "rdoRosuInp1_TTrue" : "rdoRosuInp1_TFalse");
            p.CheckRadio(V.SoffitShape ? "rdoRosuInp1Ustyle2" : "rdoRosuInp1Ustyle1");
            p.CheckRadio(V.EaveEndShape ? "rdoRosuInp1Sstyle2" : "rdoRosuInp1Sstyle1");
            // No fallback: a stored rafter the masters no longer list is kept with its code and
            // length instead of being replaced by another line.
            ShowSection(p, OnlySection(4), V.Calc.Rafter, false, false);
            fStoredCodes.Show(p, 4, "cmbRosuInp1_NokiSetu", V.Calc.EaveJoint);
            fStoredCodes.Show(p, 4, "cmbRosuInp1_MoyaSetu", V.Calc.PurlinJoint);
            p["edtRosuInp1_MoyaPichi"].Text = Inner100ToStr(V.Calc.PurlinSpacing);
        }
        // These handlers run after both branches have set combos and radios, since they are given
        // or look at that state. Calling them earlier would make them work from the previous
        // showing.
        RosuKouMChange(false);
        RafterChoiceClick(false, p["rdoRosuInp1_TTrue"].Checked ? 1 : 0, false, false);
        ShowCalcDefaults(4);
    };
    if (!RunPage(Call, 4, fill)) return false;
    V.SlopeNum = X100(p, "edtRosuInp1Bunsi");
    V.SlopeDen = X100(p, "edtRosuInp1Bunbo");
    // The fill step does not write the thickness, hip gable or half gable fields in either mode,
    // so they start from the text an earlier showing left there.
    V.ThickTop = X100(p, "edtRosuInp1Ut");
    V.ThickBottom = X100(p, "edtRosuInp1Dt");
    V.HipGableVerge = X100(p, "edtRosuInp1Hker");
    V.HipGableWall = X100(p, "edtRosuInp1Hwal");
    V.HalfGableRidge = X100(p, "edtRosuInp1Gabl");
    V.SoffitShape = p["rdoRosuInp1Ustyle2"].Checked ? 1 : 0;
    V.EaveEndShape = p["rdoRosuInp1Sstyle2"].Checked ? 1 : 0;
    ReadCalc(p, false, V.Calc);
    for (double& s : V.Spare) s = 0;
    return true;
}

// The length is for display only and is not read back; the kind is the one value this page
// changes.
bool TTF301::ReadRoliChg(const TPanelCall& Call, TRoliChgValues& V) {
    TPanelPage& p = fPages[6];
    auto fill = [&] {
        p["edtRoliChg_Long"].Text = Inner100ToStr(V.Length);
        // A kind no line carries is kept until a line is chosen.
        fStoredCodes.Show(p, 6, "cmbRoliChg_Typ", V.Kind);
    };
    // Passing false makes the page appear even for a silent call, so the kind is chosen anew each
    // time.
    if (!RunPage(Call, 6, fill, false)) return false;
    // No choice and nothing kept gives a negative code, which is raised to 0 before it is narrowed
    // to a byte.
    V.Kind = static_cast<uint8_t>(std::max(0, fStoredCodes.Of(p, 6, "cmbRoliChg_Typ")));
    return true;
}

bool TTF301::ReadRosuInp2(const TPanelCall& Call, TRosuInp2Values& V) {
    TPanelPage& p = fPages[5];
    if (!RunPage(Call, 5, [&] { p["edtRosuInp2Z"].Text = Inner100ToStr(V.Height); })) return false;
    V.Height = X100(p, "edtRosuInp2Z");
    return true;
}

bool TTF301::ReadKoubaiChg(const TPanelCall& Call, TKoubaiChgValues& V) {
    TPanelPage& p = fPages[38];
    auto fill = [&] {
        p["edtKoubaiChg_bns"].Text = Inner100ToStr(V.SlopeNum);
        p["edtKoubaiChg_bnb"].Text = Inner100ToStr(V.SlopeDen);
    };
    // Not re-readable, so a silent call shows the page as well, and the fields start from the
    // slope in V each time.
    if (!RunPage(Call, 38, fill, false)) return false;
    V.SlopeNum = X100(p, "edtKoubaiChg_bns");
    V.SlopeDen = X100(p, "edtKoubaiChg_bnb");
    return true;
}

bool TTF301::ReadMoveLine(const TPanelCall& Call, TMoveLineValues& V) {
    TPanelPage& p = fPages[39];
    auto fill = [&] {
        // The same two radios mean left and right for a horizontal line and down and up otherwise.
        // Only the captions change, so the stored direction is 1 for left or down and 0 for right
        // or up.
        p["rdoMoveLine_LB"].Caption = V.Horizontal ? "左方向" : "下方向";
        p["rdoMoveLine_RT"].Caption = V.Horizontal ? "右方向" : "上方向";
    };
    if (!RunPage(Call, 39, fill)) return false;
    // Gives 1 only when the first radio alone is checked; with neither or both checked the
    // direction is 0.
    V.Direction = p["rdoMoveLine_LB"].Checked && !p["rdoMoveLine_RT"].Checked ? 1 : 0;
    V.Distance = X100(p, "edtMoveLine");
    return true;
}

bool TTF301::ReadRpnlMov1(const TPanelCall& Call, TRpnlMov1Values& V) {
    TPanelPage& p = fPages[42];
    if (!RunPage(Call, 42, [] {})) return false;
    // The test is on the first radio, so no choice at all gives 1 here, unlike the side on page 9.
    V.Side = p["rdoRpnlMov1K1"].Checked ? 0 : 1;
    V.Distance = X100(p, "edtRpnlMov1D");
    return true;
}

// ---------------------------------------------------------------- framing members

bool TTF301::ReadEaveMemberAuto(const TPanelCall& Call, uint8_t Index, uint8_t SlotNo, const char* EndRadio,
                                TRoofAutoMemberValues& V) {
    // Serves the hip page 13 and the valley page 15, which differ only in control names, slot and
    // end radio. Any index other than 13 is taken for the valley page.
    TPanelPage& p = fPages[Index];
    const std::string finish = Index == 13 ? "rdoSumiAutKesyo" : "rdoTaniAutKesyo";
    auto fill = [&] {
        RecallSection(SlotNo, p, OnlySection(Index));
        SetFinish(p, finish, 0);
    };
    if (!RunPage(Call, Index, fill)) return false;
    V.Section = ReadSection(p, OnlySection(Index));
    // These sections have no thickness to remember, hence the -1. It is stored only after OK, so a
    // cancelled page leaves the remembered sizes as they were.
    RememberSection(SlotNo, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    V.Finish = FinishOf(p, finish);
    V.EndFlag = p[EndRadio].Checked ? cRoofYes : 0;
    return true;
}

bool TTF301::ReadSumiAut(const TPanelCall& Call, TRoofAutoMemberValues& V) {
    return ReadEaveMemberAuto(Call, 13, 4, "rdoSumiAutT2", V);
}

bool TTF301::ReadTaniAut(const TPanelCall& Call, TRoofAutoMemberValues& V) {
    return ReadEaveMemberAuto(Call, 15, 6, "rdoTaniAutT2", V);
}

bool TTF301::ReadMemberInput(const TPanelCall& Call, uint8_t Index, uint8_t SlotNo, TRoofMemberInputValues& V) {
    // The interactive counterpart of the automatic hip and valley pages: it runs on the member
    // protocol, so it can stay open and be read back point after point. Pages 14 and 16 are shared
    // with ReadMemberChange.
    TPanelPage& p = fPages[Index];
    const std::string n = Index == 14 ? "SumiInp" : "TaniInp";
    auto fill = [&] {
        for (const char* k : {"lbl", "edt"})
            for (const char* axis : {"X", "Y"}) p[std::string(k) + n + axis].Enabled = V.Offsets;
        RecallSection(SlotNo, p, OnlySection(Index));
        SetFinish(p, "rdo" + n + "Kesyo", 0);
    };
    if (!RunMemberPage(Call, Index, fill)) return false;
    V.Section = ReadSection(p, OnlySection(Index));
    RememberSection(SlotNo, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    // Without Offsets the move fields are disabled and StartX and StartY keep whatever the caller
    // put in.
    if (V.Offsets) {
        V.StartX = X100(p, ("edt" + n + "X").c_str());
        V.StartY = X100(p, ("edt" + n + "Y").c_str());
    }
    V.Finish = FinishOf(p, "rdo" + n + "Kesyo");
    return true;
}

// Slot 5 belongs to single hips and slot 4 to automatic ones, so each command recalls its own last
// sizes. Valleys do the same with slots 7 and 6.
bool TTF301::ReadSumiInp(const TPanelCall& Call, TRoofMemberInputValues& V) { return ReadMemberInput(Call, 14, 5, V); }

bool TTF301::ReadTaniInp(const TPanelCall& Call, TRoofMemberInputValues& V) { return ReadMemberInput(Call, 16, 7, V); }

bool TTF301::ReadKeepOfs(const TPanelCall& Call, TKeepOfsValues& V) {
    TPanelPage& p = fPages[23];
    // Shows the source member's section with fallback and with its species kept. What the user
    // picks is handed back but not remembered in a slot.
    if (!RunPage(Call, 23, [&] { ShowSection(p, OnlySection(23), V.Section, true, true); })) return false;
    V.Section = ReadSection(p, OnlySection(23));
    V.Distance = X100(p, "edtKeepOfsD");
    return true;
}

bool TTF301::ReadBoardInput(const TPanelCall& Call, uint8_t Index, uint8_t SlotNo, TRoofBoardInputValues& V) {
    // One page routine for the two boards. A caption containing 入力 starts from the remembered
    // sizes, any other caption from the section in V, with V.FallBack deciding about codes that
    // have no line.
    TPanelPage& p = fPages[Index];
    auto fill = [&] {
        if (Contains(Call.Caption, "入力"))
            RecallSection(SlotNo, p, OnlySection(Index));
        else
            ShowSection(p, OnlySection(Index), V.Section, V.FallBack, false);
    };
    if (!RunPage(Call, Index, fill)) return false;
    V.Section = ReadSection(p, OnlySection(Index));
    // Runs for both kinds of caption, so a section confirmed in a change also becomes the one
    // proposed at the next input.
    RememberSection(SlotNo, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    return true;
}

bool TTF301::ReadNoseInp(const TPanelCall& Call, TRoofBoardInputValues& V) { return ReadBoardInput(Call, 35, 21, V); }

bool TTF301::ReadGablInp(const TPanelCall& Call, TRoofBoardInputValues& V) { return ReadBoardInput(Call, 36, 22, V); }

// ---------------------------------------------------------------- rafters, sheathing, barge cuts

bool TTF301::ReadTaruAut(const TPanelCall& Call, TTaruAutValues& V) {
    TPanelPage& p = fPages[24];
    auto fill = [&] {
        // Sections 0 to 3 of the page use slots 14 to 17 in the same order: rafter, barge rafter,
        // fascia, barge board. The reads below depend on that pairing.
        for (size_t i = 0; i < 4; ++i) RecallSection(static_cast<uint8_t>(14 + i), p, OnlySection(24, i));
    };
    if (!RunPage(Call, 24, fill)) return false;
    V.Pitch = X100(p, "edtTaruAutSpn");
    V.Spare8 = 0;
    V.Spare1 = 0;
    V.WithFascia = p["chkTaruAutN"].Checked ? cRoofYes : 0;
    V.WithBargeBoard = p["chkTaruAutG"].Checked ? cRoofYes : 0;
    V.Rafter = ReadSection(p, OnlySection(24, 0));
    RememberSection(14, V.Rafter.Material, V.Rafter.WidthCode, V.Rafter.HeightCode, -1);
    V.BargeRafter = ReadSection(p, OnlySection(24, 1));
    RememberSection(15, V.BargeRafter.Material, V.BargeRafter.WidthCode, V.BargeRafter.HeightCode, -1);
    // An unticked board is neither read nor remembered: V keeps the section it came with, and the
    // slot keeps the last size really used.
    if (V.WithFascia) {
        V.Fascia = ReadSection(p, OnlySection(24, 2));
        RememberSection(16, V.Fascia.Material, V.Fascia.WidthCode, V.Fascia.HeightCode, -1);
    }
    if (V.WithBargeBoard) {
        V.BargeBoard = ReadSection(p, OnlySection(24, 3));
        RememberSection(17, V.BargeBoard.Material, V.BargeBoard.WidthCode, V.BargeBoard.HeightCode, -1);
    }
    return true;
}

bool TTF301::ReadTaruInpPage(const TPanelCall& Call, TTaruInpValues& V, bool Change) {
    // Input and change share page 25. Only input uses slot 18, so editing one rafter does not
    // alter the size proposed for the next new one.
    TPanelPage& p = fPages[25];
    auto fill = [&] {
        if (Change)
            ShowSection(p, OnlySection(25), V.Rafter, false, false);
        else
            RecallSection(18, p, OnlySection(25));
    };
    if (!RunPage(Call, 25, fill)) return false;
    V.Rafter = ReadSection(p, OnlySection(25));
    if (!Change) {
        RememberSection(18, V.Rafter.Material, V.Rafter.WidthCode, V.Rafter.HeightCode, -1);
        V.Spare8 = 0;
    }
    return true;
}

bool TTF301::ReadTaruInp(const TPanelCall& Call, TTaruInpValues& V) { return ReadTaruInpPage(Call, V, false); }

bool TTF301::ReadTaruChg(const TPanelCall& Call, TTaruInpValues& V) { return ReadTaruInpPage(Call, V, true); }

bool TTF301::ReadTaruOfs(const TPanelCall& Call, TTaruOfsValues& V) {
    TPanelPage& p = fPages[26];
    // The caption decides which of two panels is shown and, further down, which of two fields is
    // read; both places use this one flag so that they cannot disagree.
    const bool division = Contains(Call.Caption, "均等割");
    auto fill = [&] {
        p["pnlTaruOfs_0"].Visible = false;
        p["pnlTaruOfs_1"].Visible = !division;
        p["pnlTaruOfs_2"].Visible = division;
        if (!division) p["lblTaruOfsD"].Caption = Contains(Call.Caption, "自動") ? "ピッチ" : "距離";
        ShowSection(p, OnlySection(26), V.Rafter, true, true);
        // Comes after ShowSection on purpose: for this command the sizes remembered by the rafter
        // input page replace the section just shown. Swapping the two lines would bring the stored
        // section back.
        if (Contains(Call.Caption, "ケラバ横垂木")) RecallSection(18, p, OnlySection(26));
    };
    if (!RunPage(Call, 26, fill)) return false;
    V.Rafter = ReadSection(p, OnlySection(26));
    V.Value = X100(p, division ? "edtTaruOfsH" : "edtTaruOfsD");
    V.Spare1 = V.Spare2 = 0;
    V.Spare8 = 0;
    return true;
}

bool TTF301::ReadTaruEdge(const TPanelCall& Call, TTaruEdgeValues& V) {
    TPanelPage& p = fPages[43];
    auto fill = [&] {
        // Both buttons of each pair are written, so exactly one is down after filling. Any shape
        // or direction other than 1 shows the first button and comes back as 0.
        p["spdTaruEdgeT1"].Checked = V.Shape != 1;
        p["spdTaruEdgeT2"].Checked = V.Shape == 1;
        p["spdTaruEdgeD1"].Checked = V.Direction != 1;
        p["spdTaruEdgeD2"].Checked = V.Direction == 1;
        p["edtTaruEdgeDst"].Text = Inner100ToStr(V.Distance);
    };
    if (!RunPage(Call, 43, fill)) return false;
    V.Shape = p["spdTaruEdgeT2"].Checked ? 1 : 0;
    V.Direction = p["spdTaruEdgeD2"].Checked ? 1 : 0;
    V.Distance = X100(p, "edtTaruEdgeDst");
    return true;
}

bool TTF301::ReadRoplAut(const TPanelCall& Call, uint8_t Index, uint8_t SlotNo, TRoplAutValues& V) {
    TPanelPage& p = fPages[Index];
    const std::string n = Index == 29 ? "RoplAut1" : "RoplAut2";
    auto fill = [&] {
        // Pages 29 and 30 share this routine, but only page 30 can be limited to horizontal
        // surfaces. The two radios are then disabled and the opposite ones checked, so OK gives
        // kind 1 and direction 0. Enabling is written both ways each time, as the page remembers
        // the previous call's limit.
        if (Index == 30) {
            p["rdoRoplAut2Vie1"].Enabled = !V.HorizontalOnly;
            p["rdoRoplAut2Dir2"].Enabled = !V.HorizontalOnly;
            if (V.HorizontalOnly) {
                p.CheckRadio("rdoRoplAut2Vie2");
                p.CheckRadio("rdoRoplAut2Dir1");
            }
        }
        RecallSection(SlotNo, p, OnlySection(Index));
    };
    if (!RunPage(Call, Index, fill)) return false;
    V.Sheathing = ReadSection(p, OnlySection(Index));
    // Uses the overload for a whole section, because sheathing has a thickness worth remembering;
    // the member pages pass -1 for it.
    RememberSection(SlotNo, V.Sheathing);
    // Only page 29 has these radios. On page 30 Basis stays as the caller set it.
    if (Index == 29) V.Basis = RadioIndex(p, {"rdoRoplAut1Kjn1", "rdoRoplAut1Kjn2", "rdoRoplAut1Kjn3"});
    V.Kind = p["rdo" + n + "Vie2"].Checked ? 1 : 0;
    V.Type = p["rdo" + n + "Typ2"].Checked ? 1 : 0;
    V.Direction = p["rdo" + n + "Dir2"].Checked ? 1 : 0;
    return true;
}

bool TTF301::ReadRoplAut1(const TPanelCall& Call, TRoplAutValues& V) { return ReadRoplAut(Call, 29, 19, V); }

bool TTF301::ReadRoplAut2(const TPanelCall& Call, TRoplAutValues& V) { return ReadRoplAut(Call, 30, 20, V); }

bool TTF301::ReadKerabaCut(const TPanelCall& Call, TKerabaCutValues& V) {
    // Checked here as well as in RunPage, since the page switch below comes before RunPage gets
    // its turn.
    if (!gTF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[48];
    // The page is switched to before the re-read flag is looked at.
    ShowPage(48, nullptr, cPanelModeModal);
    auto fill = [&] {
        for (const char* b : {"rbKerabaCut_Bt1", "rbKerabaCut_Bt2", "rbKerabaCut_Bt3"}) p[b].Enabled = V.WithBase;
        // Without a base the roofing and width radios are left as the previous showing had them,
        // while the three base radios are disabled.
        if (!V.WithBase) return;
        p.CheckRadio(V.Roofing == 1 ? "rbKerabaCut_Yt2" : "rbKerabaCut_Yt1");
        p.CheckRadio(V.Kind == kKerabaCutWidth300 ? "rbKerabaCut_Dt2" : "rbKerabaCut_Dt1");
        p.CheckRadio(V.BaseMember == 1 ? "rbKerabaCut_Bt2" : V.BaseMember == 2 ? "rbKerabaCut_Bt3" : "rbKerabaCut_Bt1");
    };
    if (!RunPage(Call, 48, fill)) return false;
    V.Roofing = p["rbKerabaCut_Yt2"].Checked ? 1 : 0;
    V.Kind = p["rbKerabaCut_Dt2"].Checked ? kKerabaCutWidth300 : kKerabaCutWidth450;
    // The enabled state of the first base radio carries the answer to "with a base?": disabled
    // gives 5, enabled gives 0 to 2 by radio. A silent call skips the fill, so there the state
    // comes from the last showing.
    V.BaseMember = !p["rbKerabaCut_Bt1"].Enabled ? 5 : RadioIndex(p, {"rbKerabaCut_Bt1", "rbKerabaCut_Bt2", "rbKerabaCut_Bt3"});
    return true;
}

// ---------------------------------------------------------------- more framing pages

void TTF301::EnableMoves(TPanelPage& P, const std::string& Name, bool On) {
    // Builds four control names from one stem: "KoroInp" reaches lblKoroInpX, lblKoroInpY,
    // edtKoroInpX and edtKoroInpY. The fields for the far end (X_E, Y_E) are not among them and
    // are set by the pages that have them.
    for (const char* k : {"lbl", "edt"})
        for (const char* axis : {"X", "Y"}) P[std::string(k) + Name + axis].Enabled = On;
}

// Uses the input pages 14 and 16 for an existing member, but modally, and without touching the
// remembered sizes. Stored codes and a stored finish that the page cannot show pass through
// unchanged unless the user chooses something.
bool TTF301::ReadMemberChange(const TPanelCall& Call, uint8_t Index, TRoofMemberInputValues& V) {
    TPanelPage& p = fPages[Index];
    const std::string n = Index == 14 ? "SumiInp" : "TaniInp";
    auto fill = [&] {
        EnableMoves(p, n, V.Offsets);
        ShowSection(p, OnlySection(Index), V.Section, false, false);
        SetFinish(p, "rdo" + n + "Kesyo", V.Finish);
    };
    if (!RunPage(Call, Index, fill)) return false;
    V.Section = ReadSection(p, OnlySection(Index));
    if (V.Offsets) {
        V.StartX = X100(p, ("edt" + n + "X").c_str());
        V.StartY = X100(p, ("edt" + n + "Y").c_str());
    }
    V.Finish = FinishOf(p, "rdo" + n + "Kesyo", V.Finish);
    return true;
}

bool TTF301::ReadSumiChg(const TPanelCall& Call, TRoofMemberInputValues& V) { return ReadMemberChange(Call, 14, V); }

bool TTF301::ReadTaniChg(const TPanelCall& Call, TRoofMemberInputValues& V) { return ReadMemberChange(Call, 16, V); }

bool TTF301::ReadMneAut(const TPanelCall& Call, TMneAutValues& V) {
    TPanelPage& p = fPages[10];
    // The section is proposed from V with fallback, and no slot is used, so the caller decides
    // what appears next time.
    if (!RunPage(Call, 10, [&] { ShowSection(p, OnlySection(10), V.Section, true, false); })) return false;
    V.Section = ReadSection(p, OnlySection(10));
    return true;
}

bool TTF301::ReadClimAut(const TPanelCall& Call, TClimAutValues& V) {
    TPanelPage& p = fPages[17];
    if (!RunPage(Call, 17, [&] { RecallSection(8, p, OnlySection(17)); })) return false;
    V.Section = ReadSection(p, OnlySection(17));
    RememberSection(8, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    V.Span = X100(p, "edtClimAutSpn");
    V.Finish = FinishOf(p, "rdoClimAutKesyo");
    return true;
}

bool TTF301::ReadKeepAut(const TPanelCall& Call, TKeepAutValues& V) {
    TPanelPage& p = fPages[21];
    if (!RunPage(Call, 21, [&] { RecallSection(12, p, OnlySection(21)); })) return false;
    V.Section = ReadSection(p, OnlySection(21));
    // Slot 12 is for the automatic command only; single input on page 22 has slot 13.
    RememberSection(12, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    V.Span = X100(p, "edtKeepAutSpn");
    V.MoveX = X100(p, "edtKeepAutX");
    V.MoveY = X100(p, "edtKeepAutY");
    return true;
}

// Vertical and horizontal placement are two groups with the same layout, told apart by T and Y in
// the control names. The loop in the fill step and the place helper both build the names from that
// letter.
bool TTF301::ReadKoroAut(const TPanelCall& Call, TKoroAutValues& V) {
    TPanelPage& p = fPages[19];
    auto fill = [&] {
        RecallSection(10, p, OnlySection(19));
        for (const char* d : {"T", "Y"}) {
            const std::string s = d;
            const bool on = p["chkKoroAut" + s].Checked;
            // The whole group follows its tick box. The box itself is then enabled again, or a
            // group once switched off could not be switched back on.
            for (TPanelControl& c : p.Controls())
                if (p.Inside(c, "grpKoroAut" + s)) c.Enabled = on;
            p["chkKoroAut" + s].Enabled = true;
            if (on) {
                // The length belongs to the placements against a rafter.
                const bool between = p["spdKoroAut" + s + "1"].Checked;
                // Has to follow the group loop, which has just enabled the length along with
                // everything else. With the first button down the length is disabled again.
                p["edtKoroAut" + s + "L"].Enabled = !between;
                p["lblKoroAut" + s + "L"].Enabled = !between;
            }
        }
    };
    if (!RunPage(Call, 19, fill)) return false;
    V.Section = ReadSection(p, OnlySection(19));
    RememberSection(10, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    auto place = [&](const std::string& s) -> uint8_t {
        // Buttons 1 to 3 become 0 to 2, and no button down counts as the first.
        for (uint8_t i = 0; i < 3; ++i)
            if (p["spdKoroAut" + s + std::to_string(i + 1)].Checked) return i;
        return 0;
    };
    V.Vertical = p["chkKoroAutT"].Checked ? cRoofYes : 0;
    // An unticked direction leaves its place and length in V untouched, so the flag must be
    // checked before they are used. The gusset size below is read with or without its tick.
    if (V.Vertical) {
        V.VerticalPlace = place("T");
        V.VerticalLength = X100(p, "edtKoroAutTL");
    }
    V.Horizontal = p["chkKoroAutY"].Checked ? cRoofYes : 0;
    if (V.Horizontal) {
        V.HorizontalPlace = place("Y");
        V.HorizontalLength = X100(p, "edtKoroAutYL");
    }
    V.Gusset = p["chkKoroAut_Ga"].Checked ? cRoofYes : 0;
    V.GussetSize = X100(p, "edtKoroAut_Ga");
    return true;
}

bool TTF301::ReadKoroPage(const TPanelCall& Call, TKoroInpValues& V, bool Change) {
    TPanelPage& p = fPages[20];
    auto fill = [&] {
        EnableMoves(p, "KoroInp", V.Offsets);
        if (Change) {
            ShowSection(p, OnlySection(20), V.Section, false, false);
            p["chkKoroInp_Ga"].Checked = V.Gusset != 0;
            // Setting Checked only writes the control model, so the handler for the tick is called
            // by hand. The stored size is written after it and therefore has the last word.
            ControlChanged(20, "chkKoroInp_Ga", false);
            p["edtKoroInp_Ga"].Text = Inner100ToStr(V.GussetSize);
        } else
            RecallSection(11, p, OnlySection(20));
    };
    if (!RunPage(Call, 20, fill)) return false;
    V.Section = ReadSection(p, OnlySection(20));
    // A change is not remembered, so the next input still proposes the size last used for a new
    // member.
    if (!Change) RememberSection(11, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    if (V.Offsets) {
        V.StartX = X100(p, "edtKoroInpX");
        V.StartY = X100(p, "edtKoroInpY");
    }
    V.Gusset = p["chkKoroInp_Ga"].Checked ? cRoofYes : 0;
    V.GussetSize = X100(p, "edtKoroInp_Ga");
    return true;
}

bool TTF301::ReadKoroInp(const TPanelCall& Call, TKoroInpValues& V) { return ReadKoroPage(Call, V, false); }

bool TTF301::ReadKoroChg(const TPanelCall& Call, TKoroInpValues& V) { return ReadKoroPage(Call, V, true); }

// Input and change on page 22, in the same pattern as page 20: input recalls and remembers slot
// 13, change shows the stored section and keeps codes that have no line.
bool TTF301::ReadKeepPage(const TPanelCall& Call, TKeepInpValues& V, bool Change) {
    TPanelPage& p = fPages[22];
    auto fill = [&] {
        EnableMoves(p, "KeepInp", V.Offsets);
        if (Change)
            ShowSection(p, OnlySection(22), V.Section, false, false);
        else
            RecallSection(13, p, OnlySection(22));
    };
    if (!RunPage(Call, 22, fill)) return false;
    V.Section = ReadSection(p, OnlySection(22));
    if (!Change) RememberSection(13, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    if (V.Offsets) {
        V.StartX = X100(p, "edtKeepInpX");
        V.StartY = X100(p, "edtKeepInpY");
    }
    return true;
}

bool TTF301::ReadKeepInp(const TPanelCall& Call, TKeepInpValues& V) { return ReadKeepPage(Call, V, false); }

bool TTF301::ReadKeepChg(const TPanelCall& Call, TKeepInpValues& V) { return ReadKeepPage(Call, V, true); }

bool TTF301::ReadBuzaiAuto(const TPanelCall& Call, TBuzaiAutoValues& V) {
    TPanelPage& p = fPages[37];
    auto fill = [&] {
        for (size_t i = 0; i < 5; ++i) RecallSection(static_cast<uint8_t>(23 + i), p, OnlySection(37, i));
    };
    // Must happen before RunPage, because the checks on the page's sections go by which members
    // the running command places. Set later, they would use the previous command's choice.
    std::copy(std::begin(V.Places), std::end(V.Places), fBuzaiPlaces.begin());
    if (!RunPage(Call, 37, fill, false)) return false;
    // The order here has to match the section order of page 37 and slots 23 to 27: strut, ridge,
    // purlin, hip, valley. All five are read and remembered, including those the command does not
    // place.
    TRoofSection* blocks[5] = {&V.Strut, &V.Ridge, &V.Purlin, &V.Hip, &V.Valley};
    for (size_t i = 0; i < 5; ++i) {
        *blocks[i] = ReadSection(p, OnlySection(37, i));
        RememberSection(static_cast<uint8_t>(23 + i), blocks[i]->Material, blocks[i]->WidthCode,
                        blocks[i]->HeightCode, -1);
    }
    return true;
}

// Nothing of V is shown on this page; it is filled in only after OK. Apart from the four cleared
// calculation combos and what the handlers set, the fields start from the last showing.
bool TTF301::ReadRikuRosu(const TPanelCall& Call, TRikuRosuValues& V) {
    TPanelPage& p = fPages[40];
    auto fill = [&] {
        ControlChanged(40, "rdoRikuInpTyp1", false);
        // Enables everything first so that the handlers called below can disable what does not
        // apply. Placed after them, this loop would undo their work.
        for (TPanelControl& c : p.Controls()) c.Enabled = true;
        for (const char* n : {"cmbRikuInp_RosuSiage", "cmbRikuInp_Moya", "cmbRikuInp_RosuKouM", "cmbRikuInp_RosuFuki"})
            p[n].Combo.Select(-1);
        // The position buttons and the parapet keep their own enabling.
        for (int i = 1; i <= 4; ++i)
            if (p["spdRikuRosuInpPtyp" + std::to_string(i)].Checked)
                ControlChanged(40, "spdRikuRosuInpPtyp" + std::to_string(i), false);
        ControlChanged(40, "chkRikuRosuInpP", false);
        RosuKouMChange(true);
        RafterChoiceClick(true, p["rdoRikuInp_TTrue"].Checked ? 1 : 0, false, false);
        ShowCalcDefaults(40);
    };
    if (!RunPage(Call, 40, fill)) return false;
    V.Vertical = p["rdoRikuInpTyp1"].Checked ? cRoofYes : 0;
    V.DuctUpper = p["rdoRikuInpFlg1"].Checked ? cRoofYes : 0;
    V.DuctWidth = X100(p, "edtRikuInpW");
    V.DuctHeight = X100(p, "edtRikuInpH");
    V.SlopeNum = X100(p, "edtRikuInpBunsi");
    V.SlopeDen = X100(p, "edtRikuInpBunbo");
    V.ThickTop = X100(p, "edtRikuInpUt");
    V.ThickBottom = X100(p, "edtRikuInpDt");
    V.Eave = X100(p, "edtRikuInpNoki");
    V.Verge = X100(p, "edtRikuInpKera");
    V.MonoRidge = X100(p, "edtRikuInpKata");
    V.SoffitShape = p["rdoRikuInpUstyle2"].Checked ? 1 : 0;
    V.EaveEndShape = p["rdoRikuInpSstyle2"].Checked ? 1 : 0;
    // True selects the flat roof's own buttons and offset field; the meaning of type and offsets
    // is the same as on page 3.
    ReadPosition(p, true, V.PositionType, V.OffsetX, V.OffsetY);
    V.Parapet = p["chkRikuRosuInpP"].Checked ? cRoofYes : 0;
    V.ParapetThick = X100(p, "edtRikuRosuInpPAtsu");
    V.ParapetTop = X100(p, "edtRikuRosuInpPTop");
    V.ParapetBottom = X100(p, "edtRikuRosuInpPBtm");
    ReadCalc(p, true, V.Calc);
    return true;
}

// ---------------------------------------------------------------- ridge beams and purlins

bool TTF301::ReadRidgePage(const BuildingModel& Building, const TPanelCall& Call, uint8_t Index, TRidgeInputValues& V) {
    // Ridge beams (page 11) and purlins (page 12) share this routine; purlins add an extra raise.
    // Heights on the page are measured from the input level, while V.Top is handed back with that
    // level's own height added.
    TPanelPage& p = fPages[Index];
    const bool purlin = Index == 12;
    const std::string n = purlin ? "MoyaInp" : "MuneInp";
    const uint8_t slot = purlin ? 3 : 2;
    const bool input = Contains(Call.Caption, "入力");
    const TRoofSectionDef& section = OnlySection(Index);
    const BuildingModel& m = Building;
    // Grid records are numbered from 1 to Count inclusive. A record outside that range adds 0, so
    // the height on the page is then used as it is.
    auto levelOffset = [&]() -> double {
        return V.InputGridRec > 0 && V.InputGridRec <= m.Grids.Count() ? m.Grids[V.InputGridRec].Z : 0;
    };
    auto fill = [&] {
        // Kept in the object because a change of width on the open page recalculates the height
        // from it. Only the building's address is stored, so the building has to live as long as
        // the page can still react.
        fProbe = V.PanelProbe;
        fProbeBuilding = &Building;
        std::string level;
        if (V.InputGridRec > 0 && V.InputGridRec <= m.Grids.Count()) level = m.Grids[V.InputGridRec].Name.str();
        p["lbl" + n + "Z"].Caption = Cp932Cut(level + "(上端)", 56);
        p["edt" + n + "X"].Text = "0";
        p["edt" + n + "Y"].Text = "0";
        SetFinish(p, "rdo" + n + "Kesyo", 0);
        EnableMoves(p, n, V.Offsets);
        for (const char* e : {"X_E", "Y_E"}) {
            p["lbl" + n + e].Enabled = V.Offsets;
            p["edt" + n + e].Enabled = V.Offsets;
        }
        if (input)
            RecallSection(slot, p, section);
        else {
            ShowSection(p, section, V.Section, V.FallBack, false);
            SetFinish(p, "rdo" + n + "Kesyo", V.Finish);
        }
        if (purlin) {
            if (!input) V.Extra = 0;
            p["edtMoyaInpPlus"].Text = input ? "0" : Inner100ToStr(V.Extra);
        }
        // Follows the section on purpose: the roof height depends on the member's width, which is
        // known only once the combos are set.
        const Double width = ShownWidth(p, section);
        // Divided by 100 for display and rounded to four decimals, so 273456.789 is shown as
        // 2734.5679.
        p["edt" + n + "Z"].Text = FloatToStrTrim(RoundToPow10(static_cast<Extended>(RoofAdjustedHeight(m, V.ShownProbe, width)) / 100, -4));
        // The height field is narrower, 70 instead of 128, while the tick box is shown. A hidden
        // box is ignored when the page is read.
        p["chk" + n + "RZ"].Visible = V.RoofHeightSwitch;
        p["edt" + n + "Z"].Width = V.RoofHeightSwitch ? 70 : 128;
    };
    if (!RunMemberPage(Call, Index, fill)) return false;
    V.Section = ReadSection(p, section);
    if (input) RememberSection(slot, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    if (V.Offsets) {
        V.StartX = X100(p, ("edt" + n + "X").c_str());
        V.StartY = X100(p, ("edt" + n + "Y").c_str());
        V.EndX = X100(p, ("edt" + n + "X_E").c_str());
        V.EndY = X100(p, ("edt" + n + "Y_E").c_str());
    } else
        V.StartX = V.StartY = V.EndX = V.EndY = 0;
    // Roof height is used in two cases: a silent call, where no one has looked at the field for
    // this member, and a ticked, visible box. It is then worked out again for the section just
    // read, not taken from the text.
    const bool fromRoof = Call.Silent || (p["chk" + n + "RZ"].Visible && p["chk" + n + "RZ"].Checked);
    const double height = fromRoof ? static_cast<double>(RoofAdjustedHeight(m, V.ShownProbe, V.Section.Width))
                                   : X100(p, ("edt" + n + "Z").c_str());
    // Level height plus height on the page. With a level at 300000, a height of 250000 and a
    // purlin raise of 1500, Top becomes 551500.
    V.Top = levelOffset() + height;
    if (purlin) {
        V.Extra = X100(p, "edtMoyaInpPlus");
        V.ExtraCopy = V.Extra;
        V.Top += V.Extra;
    }
    V.Finish = FinishOf(p, "rdo" + n + "Kesyo", input ? 0 : V.Finish);
    V.MinDepthFlag = 0;
    V.Perpendicular = 0;
    V.Text.clear();
    return true;
}

bool TTF301::ReadMuneInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& V) {
    return ReadRidgePage(Building, Call, 11, V);
}

bool TTF301::ReadMoyaInp(const BuildingModel& Building, const TPanelCall& Call, TRidgeInputValues& V) {
    return ReadRidgePage(Building, Call, 12, V);
}

// ---------------------------------------------------------------- climbing beams

bool TTF301::ReadClimPage(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& V, bool Change) {
    // Checked before RunPage or RunMemberPage does it, because this function writes to the page's
    // fields first.
    if (!gTF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[18];
    const TRoofSectionDef& section = OnlySection(18);
    const BuildingModel& m = Building;
    auto levelName = [&](int32_t Rec) {
        return Rec > 0 && Rec <= m.Grids.Count() ? m.Grids[Rec].Name.str() : std::string();
    };
    auto shown = [](double V) { return FloatToStrTrim(RoundToPow10(static_cast<Extended>(V) / 100, -4)); };
    // Written before the mode and the re-read flag are looked at.
    p["edtClimInp_SZ"].Text = shown(V.StartTop);
    // As both heights are written on every call, a silent call or a read back returns the heights
    // passed in V, rounded as shown, and not what was last typed.
    p["edtClimInp_EZ"].Text = shown(V.EndTop);
    p["lblClimInp_Sz"].Caption = Cp932Cut("始点" + levelName(V.StartGridRec) + "(上端)", 60);
    p["lblClimInp_Ez"].Caption = Cp932Cut("終点" + levelName(V.EndGridRec) + "(上端)", 60);
    auto fill = [&] {
        EnableMoves(p, "ClimInp", V.Offsets);
        for (const char* e : {"X_E", "Y_E"}) {
            p[std::string("lblClimInp") + e].Enabled = V.Offsets;
            p[std::string("edtClimInp") + e].Enabled = V.Offsets;
        }
        p["edtClimInpX"].Text = "0";
        p["edtClimInpY"].Text = "0";
        if (Change)
            ShowSection(p, section, V.Section, false, false);
        else
            RecallSection(9, p, section);
        SetFinish(p, "rdoClimInpKesyo", V.Finish);
    };
    // A change is modal only, while input can stay open and be read back. Both use the same fill
    // step, which branches on Change for the section.
    if (!(Change ? RunPage(Call, 18, fill) : RunMemberPage(Call, 18, fill))) return false;
    V.Section = ReadSection(p, section);
    if (!Change) RememberSection(9, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
    // Without Offsets the four end moves in V are left alone; the ridge and purlin page sets them
    // to 0 instead.
    if (V.Offsets) {
        V.StartX = X100(p, "edtClimInpX");
        V.StartY = X100(p, "edtClimInpY");
        V.EndX = X100(p, "edtClimInpX_E");
        V.EndY = X100(p, "edtClimInpY_E");
    }
    V.Finish = FinishOf(p, "rdoClimInpKesyo", Change ? V.Finish : 0);
    V.StartTop = X100(p, "edtClimInp_SZ");
    V.EndTop = X100(p, "edtClimInp_EZ");
    V.Text.clear();
    return true;
}

bool TTF301::ReadClimInp(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& V) {
    return ReadClimPage(Building, Call, V, false);
}

bool TTF301::ReadClimChg(const BuildingModel& Building, const TPanelCall& Call, TClimInputValues& V) {
    return ReadClimPage(Building, Call, V, true);
}

// ---------------------------------------------------------------- struts

void TTF301::FillStrutLevels(const BuildingModel& Building, int Kind, int32_t Count) {
    // Lists storey levels with their grid record number as the line's object, which is how the
    // chosen level is found again on reading. The list is emptied first, so repeated showings do
    // not add the same levels twice.
    if (Kind != kTypeStrut) return;
    TComboState& c = fPages[7]["cmbTukaInpFlr"].Combo;
    c.Clear();
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= Count && i <= m.Grids.Count(); ++i)
        if (m.Grids[i].Kind == kLevelKindStorey) c.Items.AddObject(m.Grids[i].Name.str(), i);
    const int n = c.Items.Count();
    c.Select(n >= 2 ? n - 2 : n - 1);
}

// Follows the same three modes as RunMemberPage, but written out, because the roof probe must be
// set up differently in each and all successful ways end in the same readBack step.
bool TTF301::ShowRoofPanelPage(const BuildingModel& Building, const TPanelCall& Call, TStrutInputValues& V) {
    if (!gTF301Exists) throw Exception(cNoInstanceMessage);
    TPanelPage& p = fPages[7];
    const TRoofSectionDef& section = OnlySection(7);
    const BuildingModel& m = Building;
    auto valid = [&](int32_t Rec) { return Rec > 0 && Rec <= m.Grids.Count(); };
    auto rounded = [](double X) { return FloatToStrTrim(RoundToPow10(static_cast<Extended>(X) / 100, -4)); };
    auto readBack = [&] {
        V.Section = ReadSection(p, section);
        if (Contains(Call.Caption, "入力"))
            RememberSection(0, V.Section.Material, V.Section.WidthCode, V.Section.HeightCode, -1);
        if (V.Offsets) {
            V.StartX = X100(p, "edtTukaInpX");
            V.StartY = X100(p, "edtTukaInpY");
        }
        const bool extend = p["chkTukaInpERof"].Checked;
        // With the tick, and where the command allows it, the top is the roof height for the
        // chosen width, rounded to a whole x100 unit. Otherwise the typed top is used.
        V.Top = V.ExtendAllowed && extend ? std::nearbyint(static_cast<double>(RoofAdjustedHeight(m, fProbe, V.Section.Width)))
                                          : X100(p, "edtTukaInpTop");
        V.Bottom = X100(p, "edtTukaInpBtm");
        V.ColumnHead = p["chkTukaInpE"].Checked ? cRoofYes : 0;
        V.ColumnFoot = p["chkTukaInpS"].Checked ? cRoofYes : 0;
        V.ExtendToRoof = extend ? 1 : 0;
        V.FinishKind = V.SplitSide = V.LaminaDirection = 0;
        // Top is measured from the level chosen in the combo until that level's height is added
        // here. With no valid level it stays relative, and TopStorey keeps the caller's value.
        const int32_t top = ObjectOf(p["cmbTukaInpFlr"].Combo);
        if (valid(top)) {
            V.TopStorey = m.Grids[top].Floor;
            V.Top += m.Grids[top].Z;
        }
        V.Text.clear();
    };
    const bool onScreen = fView && fView->OnScreen();
    if (Call.Mode == cPanelModeReadBack) {
        // Reads only if the strut page is the one on screen. Probe and kept codes are still those
        // of the showing that opened it, so neither is reset here.
        if (!onScreen || fCurrent != 7) return false;
        if (RereadRefused(7, RereadCaption(Call, fCaption))) return false;
        readBack();
        return true;
    }
    ForgetShowing(7);
    if (Call.Silent) {
        if (RereadRefused(7, RereadCaption(Call, fCaption))) return false;
        // Set before readBack, which takes the roof height from fProbe when the strut is extended
        // to the roof.
        fProbe = V.Probe;
        fProbeBuilding = &Building;
        readBack();
        return true;
    }
    const uint8_t mode = Call.Mode == cPanelModeShow ? cPanelModeShow : cPanelModeModal;
    ShowPage(7, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, mode);
    if (!onScreen) PlacePanel(Call.X, Call.Y, Call.Anchor);
    // A copy, so that the shift applied to its heights below does not reach the caller's probe.
    fProbe = V.Probe;
    fProbeBuilding = &Building;
    // The base level: the kind-1 level nearest the input level's storey.
    Double difference = 0;
    const Byte storey = valid(V.InputGridRec) ? m.Grids[V.InputGridRec].Floor : 0;
    const int32_t base = NearestGridRecByHeight(m, storey, difference, 1, 0);
    FillStrutLevels(Building, kTypeStrut, base);
    if (valid(base) && valid(V.InputGridRec) && base != V.InputGridRec) {
        // Moves the probe heights from the input level to the base level. With the input level at
        // 330000 and the base at 300000, every height grows by 30000. When both are the same
        // record no shift is needed.
        const double raise = static_cast<double>(GridRecZ(m, V.InputGridRec) - GridRecZ(m, base));
        for (double& h : fProbe.Height) h += raise;
    }
    SetCaption(Call.Caption);
    EnableMoves(p, "TukaInp", V.Offsets);
    // Possible only now that the level list has been rebuilt; it replaces the level
    // FillStrutLevels proposed.
    QCombo_SelectCode(p["cmbTukaInpFlr"].Combo, true, nullptr, V.TopGridRec);
    if (V.ExtendToRoof == 1) p["chkTukaInpERof"].Checked = true;
    if (V.Change) {
        p["chkTukaInpE"].Checked = V.ColumnHead != 0;
        p["chkTukaInpS"].Checked = V.ColumnFoot != 0;
        p["lblTukaInpFlrS"].Caption = valid(V.InputGridRec) ? m.Grids[V.InputGridRec].Name.str() : std::string();
        p["edtTukaInpTop"].Text = rounded(V.Top);
        p["edtTukaInpBtm"].Text = rounded(V.Bottom);
    } else {
        p["chkTukaInpE"].Checked = false;
        p["lblTukaInpFlrS"].Caption = valid(base) ? m.Grids[base].Name.str() : std::string();
        // A new strut starts at the input level, expressed from the base level: 330000 against
        // 300000 gives 30000, shown as 300. If either level is invalid the bottom is 0.
        const double above = valid(base) && valid(V.InputGridRec)
                                 ? static_cast<double>(GridRecZ(m, V.InputGridRec) - GridRecZ(m, base))
                                 : 0;
        p["edtTukaInpBtm"].Text = rounded(above);
    }
    if (Contains(Call.Caption, "入力"))
        RecallSection(0, p, section);
    else {
        ShowSection(p, section, V.Section, V.FallBack, false);
        p["edtTukaInpX"].Text = Inner100ToStr(V.StartX);
        p["edtTukaInpY"].Text = Inner100ToStr(V.StartY);
    }
    // What the user sees is the roof height at the point for the width chosen.
    const Double width = ShownWidth(p, section);
    fStoredCodes.SayPage(p, 7);
    // Needs both the shifted probe and the width on show, so it comes after the section. For a
    // change it replaces the stored top written further up.
    p["edtTukaInpTop"].Text = rounded(static_cast<double>(RoofAdjustedHeight(m, fProbe, width)));
    if (!fView) return false;
    FormShow();
    fView->PageChanged();
    if (mode == cPanelModeShow) {
        if (!onScreen) fView->ShowNonModal();
        return false;
    }
    bool ok = false;
    {
        // The inner block lets the gate go as soon as the window closes, before the values are
        // read.
        TGateScope gate(fGate);
        ok = fView->ShowModal();
    }
    // On cancel V is left exactly as the caller passed it.
    if (ok) readBack();
    return ok;
}
