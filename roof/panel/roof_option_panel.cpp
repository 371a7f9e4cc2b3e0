/*
 * Keeps the roof option panel's pages as control records and runs their logic, while the window
 * itself is reached through fView, which may be null. The constructor declares the pages, creates
 * the size slots and then loads the project's roof defaults into the controls. ShowPage makes a
 * page current, fills its lists from the global masters and passes the resulting size to the view.
 * When the user confirms, RegisterTypedSizes checks the current page and adds newly typed sizes to
 * the shared size sheets. The slots carry the last used section codes from one use to the next
 * through RememberSection and RecallSection.
 */
#include "roof/panel/roof_option_panel.h"

#include <algorithm>
#include <cmath>

#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/material_combos.h"
#include "core/paths/open_project.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/roof_settings.h"
#include "core/masters/roof_sheathing_patterns.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"
#include "model/access/master_code_check.h"
#include "core/masters/sheet_sizes.h"

// The constructor does not set this pointer. The destructor clears it only when it points at the
// panel being destroyed.
TTF301* TF301 = nullptr;
// True from late in the constructor until the destructor starts. LoadRoofEnv reads the size slots
// only while it is true, and ClearRoofMaterialLists does nothing while it is false.
bool gTF301Exists = false;

// The position in this table is the slot number that RecallSection and RememberSection take, so
// entries must not be reordered. The name is also the key read from the project's ini file: slots
// 1 and 2 share 棟木 and therefore load the same text.
const std::array<TRoofSizeSlotDef, 29> cRoofSizeSlots = {{
    {"小屋束", 7},   {"棟木", 8},     {"棟木", 8},     {"母屋", 9},     {"隅木", 10},    {"隅木", 10},
    {"谷木", 11},    {"谷木", 11},    {"登り梁", 12},  {"登り梁", 12},  {"転止め", 15},  {"転止め", 15},
    {"垂木繋ぎ", 16}, {"垂木繋ぎ", 16}, {"垂木", 13},    {"垂木", 13},    {"鼻隠し", 14},  {"破風", 27},
    {"垂木", 13},    {"野地合板", 17}, {"野地合板", 17}, {"鼻隠し", 14},  {"破風", 27},    {"小屋束", 7},
    {"棟木", 8},     {"母屋", 9},     {"隅木", 10},    {"谷木", 11},    {"野地合板", 17},
}};

// The result is S times the cosine of the slope n/d, divided by the cosine of the same rise over a
// run √2 times as long. For S = 100, n = 4, d = 10 this is 100 × 14.697 / 15.232, about 96.5.
Extended RoofThicknessTop(Extended S, Extended n, Extended d) {
    const Extended r2 = std::sqrt(2.0L);
    const Extended den = r2 * std::sqrt(d * d + n * n);
    // den is zero only when n and d are both zero. With n = 0 and a positive d the two roots
    // cancel and S comes back unchanged.
    if (den == 0) return 0;  // a zero slope has no plane: nothing to derive
    return S * std::sqrt((r2 * d) * (r2 * d) + n * n) / den;
}

namespace {

const char* const kRoofSection = "屋根環境";
const char* const kSizeSection = "入力初期ｻｲｽﾞ";

// Controls the panel never shows (they keep their values).
const std::pair<int, const char*> kNeverShown[] = {
    {24, "chkTaruAutK"},      {7, "rdoTukaInp_K3"},   {17, "pnlClimAut_cf"},  {18, "pnlClimInp_cf"},
    {7, "grpTukaInp_Kesyo"},  {7, "grpTukaInp_Sewari"}, {7, "grpTukaInp_Ramina"}, {18, "pnlClimInp_Z"},
    {12, "pnlMoyaInp_2"},     {11, "pnlMuneInp_cf"},  {12, "pnlMoyaInp_cf"},  {13, "pnlSumiAut_cf"},
    {14, "pnlSumiInp_cf"},    {15, "pnlTaniAut_cf"},  {16, "pnlTaniInp_cf"},  {24, "pnlTaruAutNcd"},
    {25, "pnlTaruInpNcd"},
};

// Null while no masters are loaded. Sheet 0 holds materials, and sheets 1, 2 and 3 hold widths,
// heights and thicknesses.
const TMastSheet* Sheet(int N) { return gMastSet ? &gMastSet->GetSheet(N) : nullptr; }

// The module is held in hundredths, so 91000 becomes 910 and the text is 455.
std::string HalfModule(double Module) { return FloatToStrTrimTwin(static_cast<Extended>(Module) / 100 / 2); }

// A typed size name that MastSet1-3.CSV cannot hold.
const char* BadSizeName(const std::string& Text) {
    // Returns null when the name is acceptable, otherwise a literal message the caller must not
    // free. Surrounding blanks are ignored here, and RegisterTypedSizes trims the name the same
    // way before storing it.
    const std::string t = Trim(Text);
    if (t.empty()) return "寸法が入力されていません。";
    for (char c : t)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return "寸法にカンマ、引用符、改行は使えません。";
    // The new row's name is read as millimetres wherever the size is used.
    double mm = 0;
    // SheetSizeOfName decides what counts as a size, so a name passes here under the same rule
    // that later reads it back; mm itself is not used.
    if (!SheetSizeOfName(t, mm))
        return "寸法はmmの数値で、単位も指数も余分な0も付けずに入力してください（例: 105、10.5）。";
    return nullptr;
}

// Shared by all callers of BuildRoplPatternNames. The constructor and destructor empty it, so
// pattern changes made while a panel lives are not picked up until the next reset.
TStringList gRoplPatternNames;
// Kept apart from the list's count so that an empty pattern table is also remembered as built.
bool gRoplPatternNamesBuilt = false;

}  // namespace

const TStringList& BuildRoplPatternNames() {
    // The caller gets a reference to the shared list, which is cleared when a panel is created or
    // destroyed. Copy it to keep it, as FillPageCombos does with Assign.
    if (gRoplPatternNamesBuilt) return gRoplPatternNames;
    gRoplPatternNamesBuilt = true;
    gRoplPatternNames.Clear();
    for (int i = 0; i < RoplPatternsInUse(gRoplPatterns); ++i)
        gRoplPatternNames.Add(gRoplPatterns.Patterns[static_cast<size_t>(i)].Name.str());
    return gRoplPatternNames;
}

// ---------------------------------------------------------------- creation

TTF301::TTF301(double Module) : fModule(Module) {
    gRoplPatternNames.Clear();
    gRoplPatternNamesBuilt = false;
    // Pages and slots must both be in place before LoadRoofEnv, which writes into them.
    DeclareRoofPanelPages(fPages);
    for (size_t i = 0; i < fSlots.size(); ++i)
        fSlots[i] = std::make_unique<TInputSize>(cRoofSizeSlots[i].Name, cRoofSizeSlots[i].Kind);
    // gTF301Exists is set further down, so for a first panel this call fills the page controls but
    // leaves the slots and fRemember alone. A later LoadRoofEnv call reads those.
    LoadRoofEnv();
    // The pictures are optional: a missing file leaves its image empty.
    struct TPicture {
        const char* File;
        int Page;
        const char* Image;
    };
    static const TPicture pictures[] = {
        {"Image/屋根１.bmp", 4, "ImgRosuInp1"},           {"Image/屋根２.bmp", 5, "ImgRosuInp2"},
        {"Image/軒裏勾配.bmp", 4, "ImgRosuInp1Ustyle1"}, {"Image/軒裏勾配.bmp", 40, "ImgRikuInpUstyle1"},
        {"Image/軒裏水平.bmp", 4, "ImgRosuInp1Ustyle2"}, {"Image/軒裏水平.bmp", 40, "ImgRikuInpUstyle2"},
        {"Image/軒先勾配.bmp", 4, "ImgRosuInp1Sstyle1"}, {"Image/軒先勾配.bmp", 40, "ImgRikuInpSstyle1"},
        {"Image/軒先垂直.bmp", 4, "ImgRosuInp1Sstyle2"}, {"Image/軒先垂直.bmp", 40, "ImgRikuInpSstyle2"},
    };
    for (const TPicture& pic : pictures) {
        // Without an application path the picture path stays empty, so no file is looked up
        // relative to the current directory.
        const std::string path = gAppPath.empty() ? std::string() : IncludeTrailingPathDelimiter(gAppPath) + pic.File;
        const bool present = !path.empty() && FileExists(path);
        TPanelControl& c = fPages[static_cast<size_t>(pic.Page)][pic.Image];
        c.Picture = present ? path : std::string();
        c.Visible = present;
    }
    gTF301Exists = true;
    for (const auto& [page, name] : kNeverShown) {
        TPanelPage& p = fPages[static_cast<size_t>(page)];
        // Names the page does not declare are skipped.
        if (p.Has(name)) p[name].HiddenForGood = true;
    }
    ShowGradeCombos(true);
}

TTF301::~TTF301() {
    gTF301Exists = false;
    gRoplPatternNames.Clear();
    gRoplPatternNamesBuilt = false;
    // If another panel has already taken the global pointer, it must survive this one's
    // destruction.
    if (TF301 == this) TF301 = nullptr;
}

TPanelPage& TTF301::Page(int Index) {
    if (Index < 0 || Index >= cPageCount) throw Exception(cBadPageMessage);
    return fPages[static_cast<size_t>(Index)];
}

const TPanelPage& TTF301::Page(int Index) const {
    if (Index < 0 || Index >= cPageCount) throw Exception(cBadPageMessage);
    return fPages[static_cast<size_t>(Index)];
}

TPanelPage* TTF301::PanelOfPage(int Index) {
    // Index 0 is valid but means that no panel is shown, hence the null result, whereas Page(0)
    // returns a real page record. Callers have to test for null.
    if (Index > 49 || Index < 0) throw Exception(cBadPageMessage);
    return Index == 0 ? nullptr : &fPages[static_cast<size_t>(Index)];
}

// ---------------------------------------------------------------- page switch

void TTF301::FillPropertyList(const std::vector<std::string>* Lines) {
    // Null lines leave the list empty, and ShowPage then adds no height for it.
    fProperties.clear();
    if (Lines) fProperties = *Lines;
}

void TTF301::ShowPage(uint8_t Index, const std::vector<std::string>* PropertyLines, uint8_t Mode) {
    // Read-back works on the page already current: Index and PropertyLines are ignored and nothing
    // on screen is switched.
    if (Mode == cPanelModeReadBack) {
        RegisterTypedSizes();
        return;
    }
    // Looked up before anything is stored, so a bad index throws while the current page and
    // property list are still intact.
    TPanelPage* panel = PanelOfPage(Index);
    FillPropertyList(PropertyLines);
    if (Index != fCurrent) fCurrent = Index;
    FillPageCombos(Index);
    const int32_t w = panel ? panel->Width : 0;
    int32_t h = panel ? panel->Height : 0;
    fBarShown = Mode == cPanelModeModal;
    if (fBarShown) h += cBarHeight;
    // The 6 is added once for the whole list, not per row, and only when there are rows. Page 0
    // has no panel size, so its height is just the bar and this list.
    if (!fProperties.empty()) h += static_cast<int32_t>(fProperties.size()) * cPropertyRowHeight + 6;
    fClientW = w;
    fClientH = h;
    // The member list buttons of every page come up; grouped buttons keep
    // their state.
    for (TPanelPage& p : fPages)
        for (TPanelControl& c : p.Controls())
            if (c.Kind == TPanelControlKind::SpeedButton && c.Tag < 100000) c.Checked = false;
    if (fView) {
        fView->SetClientSize(w, h);
        fView->PageChanged();
    }
}

void TTF301::PlacePanel(int32_t X, int32_t Y, uint8_t Anchor) {
    // A pinned panel skips the placement and is simply moved to the position it already has.
    if (!fPinned) {
        // Without a view, a 1920 × 1080 area and the client size stand in, so a position can still
        // be worked out.
        const TRoofPanelRect area = fView ? fView->WorkArea() : TRoofPanelRect{0, 0, 1920, 1080};
        const int32_t W = fView ? fView->WindowWidth() : fClientW;
        const int32_t H = fView ? fView->WindowHeight() : fClientH;
        // Anchor numbers a 3 × 3 grid of points on the panel, row by row from the top left. Anchor
        // 5 gives column 2 and row 1: the middle of the right edge lands on X, Y.
        const int col = Anchor % 3, row = Anchor / 3;
        const int32_t dx = col == 1 ? W / 2 : col == 2 ? W : 0;
        // Anchor 0 is special: the panel stands 30 to the side of the point and is centred on it
        // vertically, instead of having its corner there.
        const int32_t g = Anchor == 0 ? 30 : 0;
        int32_t dy = row == 1 ? H / 2 : row == 2 ? H : 0;
        if (Anchor == 0) dy += H / 2;
        const int32_t x0 = X - dx, y0 = Y - dy;
        // When the panel would cross the right edge it flips to the other side of the point. With
        // anchor 0, X = 1800, W = 300 and a right edge of 1920, 1620 is less than 1830, so the
        // left becomes 1800 - 300 - 30 = 1470.
        if (area.Right - W < x0 + g)
            fLeft = std::max(area.Left, std::min(x0 - W - g, area.Right - W));
        else
            fLeft = std::max(area.Left, std::min(x0 + g, area.Right - W));
        // The max is applied last, so a panel taller than the work area keeps its top edge visible
        // and runs over at the bottom.
        fTop = std::max(area.Top, std::min(y0, area.Bottom - H));
    }
    if (fView) fView->MoveTo(fLeft, fTop);
}

void TTF301::PanelMoved(int32_t Left, int32_t Top, int32_t Width) {
    // The open member list follows the panel, its left edge on the panel's right edge. The
    // callback may be unset.
    if (fMemberListOpen && MoveMemberList) MoveMemberList(Left + Width, Top);
}

void TTF301::SetCaption(const std::string& Caption) {
    // Kept even without a view, because RegisterTypedSizes puts the caption into its refusal
    // messages.
    fCaption = Caption;
    if (fView) fView->SetCaption(Caption);
}

// ---------------------------------------------------------------- section lists

void TTF301::FillPageCombos(uint8_t Index) {
    TPanelPage* p = PanelOfPage(Index);
    // Any earlier probe is dropped on every call, including for page 0, which returns just below.
    fProbe = RoofHeightProbeRec{};
    fProbeBuilding = nullptr;
    if (!p) return;
    const bool calc = Index == 4 || Index == 40;
    if (gMastSet)
        for (const TRoofSectionDef& s : RoofPageSections(Index)) {
            TComboState& zai = (*p)[s.Zai].Combo;
            // A filled material list means the section was set up earlier, so the user's choices
            // survive a page switch. ClearRoofMaterialLists empties this list to force a refill.
            if (zai.Items.Count() > 0) continue;
            // A section without a grade or thickness combo has an empty name there, and null is
            // passed on for it.
            TComboState* tou = *s.Tou ? &(*p)[s.Tou].Combo : nullptr;
            TComboState* t = *s.T ? &(*p)[s.T].Combo : nullptr;
            FillMaterialCombos(*gMastSet, s.Kind, &zai, &(*p)[s.W].Combo, &(*p)[s.H].Combo, t, tou, 0);
            if (!calc) cmbWidthChange(Index, s.W);
        }
    if (Index == 41) {
        TComboState& names = (*p)["cmbRoplAAutClrNam"].Combo;
        if (names.Items.Count() == 0) {
            names.Items.Assign(BuildRoplPatternNames());
            names.Select(0);
            ControlChanged(41, "cmbRoplAAutClrNam", false);
        }
    }
    if (calc) {
        const std::string pre = Index == 4 ? "cmbRosuInp1_" : "cmbRikuInp_";
        // Fills a list only while it is empty, and selects nothing. An unselected combo is what
        // makes ShowCalcDefaults show the project's own setting.
        auto fill = [&](const char* key, auto&& how) {
            TComboState& c = (*p)[pre + key].Combo;
            if (c.Items.Count() == 0) how(c.Items);
        };
        if (gMastEtcKajyu) {
            fill("RosuSiage", [](TStringList& l) { gMastEtcKajyu->FillNamesWhere(TDeadLoadColumns::Part, 0, l); });
            fill("Moya", [](TStringList& l) { gMastEtcKajyu->FillNamesWhere(TDeadLoadColumns::Part, 8, l); });
        }
        if (gMastBaiFlplKoumen) fill("RosuKouM", [](TStringList& l) { gMastBaiFlplKoumen->FillNamesWhere(TDiaphragmColumns::Part, 1, l); });
        if (gMastRosuFuki) fill("RosuFuki", [](TStringList& l) { gMastRosuFuki->FillStrings(l); });
        // Unlike the lists above, the two joint combos start with their first row chosen, so they
        // are never left blank when the master has rows.
        for (const char* joint : {"NokiSetu", "MoyaSetu"}) {
            TComboState& c = (*p)[pre + joint].Combo;
            if (c.Items.Count() == 0 && gMastTaruKetaSetu) {
                gMastTaruKetaSetu->FillStrings(c.Items);
                if (c.Items.Count() > 0) c.Select(0);
            }
        }
    }
}

void TTF301::ClearRoofMaterialLists() {
    if (!gTF301Exists) return;
    for (int i = 1; i < cPageCount; ++i) {
        if (i == 37 || i == 40) continue;  // kept as they are
        TPanelPage& p = fPages[static_cast<size_t>(i)];
        // Emptying the material list is enough: FillPageCombos tests only that list and then
        // refills the section's width, height, thickness and grade combos with it.
        for (const TRoofSectionDef& s : RoofPageSections(i)) p[s.Zai].Combo.Clear();
    }
    TPanelPage& r = fPages[4];
    for (const char* n : {"cmbRosuInp1_RosuSiage", "cmbRosuInp1_Moya", "cmbRosuInp1_RosuKouM", "cmbRosuInp1_RosuFuki",
                          "cmbRosuInp1_TZai", "cmbRosuInp1_NokiSetu", "cmbRosuInp1_MoyaSetu"})
        r[n].Combo.Clear();
    if (fView) fView->PageChanged();
}

// False means a message has been shown and the entry was refused.
bool TTF301::btnOkClick() { return RegisterTypedSizes(); }

bool TTF301::SectionRead(uint8_t Page, size_t N) const {
    // Sections are counted from zero, so these are the third and fourth sections of page 24, each
    // read only while its check box is set.
    if (Page == 24 && N == 2) return fPages[24]["chkTaruAutN"].Checked;
    if (Page == 24 && N == 3) return fPages[24]["chkTaruAutG"].Checked;
    // A section beyond the end of fBuzaiPlaces counts as read.
    if (Page == 37 && N < fBuzaiPlaces.size()) return fBuzaiPlaces[N];
    return true;
}

bool TTF301::SizeRowsRefused(uint8_t Page, const std::string& Caption) {
    // Returns true when the page is refused, after showing one message for the first problem
    // found. Without masters there is nothing to check against.
    if (!gMastSet || Page >= cPageCount) return false;
    TPanelPage& p = fPages[Page];
    // A size row chosen whose name is no size would store 0 mm: refused
    // before anything is added or changed, the page staying open.
    static const char* const kSizeWord[3] = {"の幅", "のせい", "の厚み"};
    const std::vector<TRoofSectionDef>& sections = RoofPageSections(Page);
    for (size_t n = 0; n < sections.size(); ++n) {
        if (!SectionRead(Page, n)) continue;
        const TRoofSectionDef& s = sections[n];
        // The order width, height, thickness matches sheets 1 to 3, which is why k + 1 is the
        // sheet number below.
        const char* combos[3] = {s.W, s.H, s.T};
        for (int k = 0; k < 3; ++k) {
            if (!*combos[k]) continue;
            const TPanelControl& control = p[combos[k]];
            const TComboState& c = control.Combo;
            int32_t kept = -1;
            double length = 0;
            // A stored size the page keeps blank goes back as it was.
            if (c.ItemIndex < 0 && fStoredCodes.Kept(p, Page, combos[k], kept, length)) continue;
            if (!control.Enabled || !control.Visible) continue;
            // A freshly typed name is passed over here because it has no row yet;
            // RegisterTypedSizes checks it with BadSizeName.
            if (c.Items.IndexOf(c.Text) < 0 && !ShowsStoredName(Page, combos[k])) continue;
            const Integer code = QCombo_GetCode(c, &gMastSet->GetSheet(k + 1));
            if (const std::string why =
                    SizeRowProblem(k + 1, code, s.Label + std::string(kSizeWord[k]), Caption + "を実行できません");
                !why.empty()) {
                MessageDlg(why, mtError, {mbOK});
                return true;
            }
        }
    }
    return false;
}

bool TTF301::EmptiedMaterialRefused(uint8_t Page, const std::string& Caption) {
    // Refuses only when the combo is empty although the material sheet has rows for this kind. If
    // the sheet has none either, there is nothing the user could pick and the section passes.
    if (!gMastSet || Page >= cPageCount) return false;
    const TPanelPage& p = fPages[Page];
    const std::vector<TRoofSectionDef>& sections = RoofPageSections(Page);
    for (size_t n = 0; n < sections.size(); ++n) {
        if (!SectionRead(Page, n)) continue;
        const TRoofSectionDef& s = sections[n];
        const TPanelControl& zai = p[s.Zai];
        if (!zai.Enabled || !zai.Visible || zai.Combo.Items.Count() > 0) continue;
        TStringList materials;
        gMastSet->GetSheet(0).FillStrings(s.Kind, materials, 0);
        if (materials.Count() == 0) continue;
        // Read so, the member would get no material.
        MessageDlg(EmptiedSpeciesListText(Caption, s.Label, true), mtError, {mbOK});
        return true;
    }
    return false;
}

bool TTF301::RegisterTypedSizes() {
    const int page = fCurrent;
    // Only these pages add new sizes to the masters. Page 4, for example, still goes through
    // SizeRowsRefused but collects no typed names and returns true.
    const bool registers = page == 7 || (page >= 10 && page <= 26) || page == 29 || page == 30 ||
                           (page >= 35 && page <= 37) || page == 49;
    if (!gMastSet) return true;
    // Must come first: a refusal has to leave the masters and the combos unchanged.
    if (SizeRowsRefused(static_cast<uint8_t>(page), fCaption)) return false;
    TPanelPage& p = fPages[static_cast<size_t>(page)];
    struct TTyped {
        TComboState* Combo;
        int Sheet;
        int Kind;
    };
    // Names are collected, then all checked, then added, so one bad name cannot leave the others
    // half registered.
    std::vector<TTyped> typed;
    const std::vector<TRoofSectionDef>& sections = RoofPageSections(page);
    for (size_t n = 0; n < sections.size() && registers; ++n) {
        const TRoofSectionDef& s = sections[n];
        const bool read = SectionRead(static_cast<uint8_t>(page), n);
        const char* combos[3] = {s.W, s.H, s.T};
        for (int k = 0; k < 3; ++k) {
            if (!*combos[k]) continue;
            TComboState& c = p[combos[k]].Combo;
            int32_t kept = -1;
            double length = 0;
            if (c.ItemIndex < 0 && fStoredCodes.Kept(p, static_cast<uint8_t>(page), combos[k], kept, length)) continue;
            // Text that matches a list entry is an ordinary choice and needs no new row.
            if (c.Items.IndexOf(c.Text) >= 0) continue;
            // A stored row's name a change page shows is what the member
            // holds, not a size the user typed: its master row stays as it is.
            if (ShowsStoredName(static_cast<uint8_t>(page), combos[k])) continue;
            // A kind with no sizes in the masters has nothing to choose from.
            if (c.Items.Count() == 0 && Trim(c.Text).empty()) continue;
            // A section the reader leaves unread refuses nothing: a name that
            // cannot become a row is left unregistered.
            if (!read && BadSizeName(c.Text)) continue;
            typed.push_back({&c, k + 1, s.Kind});
        }
    }
    // A name that would break the size masters is refused before any is added.
    for (const TTyped& t : typed)
        if (const char* why = BadSizeName(t.Combo->Text)) {
            MessageDlg(why, mtError, {mbOK});
            return false;
        }
    for (const TTyped& t : typed) {
        TMastSheet& sheet = gMastSet->GetSheet(t.Sheet);
        const std::string name = Trim(t.Combo->Text);
        // Looked up again for each entry, so a new width typed in two sections gets one row: the
        // first adds it and the second finds it.
        Integer code = sheet.IndexOfName(name);
        if (code < 0) {
            sheet.AddRow(name);
            code = sheet.IndexOfName(name);
        }
        const int row = sheet.IndexOfCode(code);
        // Only the usage entry of this section's kind is set; the row's entries for other kinds
        // stay as they are.
        if (row >= 0) sheet.Rows.Get(row)->Usage[static_cast<size_t>(t.Kind)] = 2;
        // The combo's list was built before the row existed, so no item can stand for it. The
        // typed text stays as the choice.
        t.Combo->ItemIndex = -1;
    }
    return true;
}

void TTF301::ForgetShowing(uint8_t Index) {
    // Both records are consulted when sizes are checked, so they are dropped together; a leftover
    // would exempt a combo from the checks on the next showing.
    fStoredCodes.ForgetPage(fPages[Index], Index);
    fShownNames.ForgetPage(Index);
}

bool TTF301::ShowsStoredName(uint8_t Page, std::string_view Name) const {
    return fShownNames.Shows(fPages[Page], Page, Name);
}

// ---------------------------------------------------------------- remembered values

void TTF301::StoreRosuInp2Height(std::initializer_list<int> Kinds, uint8_t SlotNo) {
    // The height is touched only when the caller's kinds include 12; RecallRosuInp2Height has the
    // same condition.
    if (std::find(Kinds.begin(), Kinds.end(), 12) == Kinds.end()) return;
    const double v = static_cast<double>(StrToInner100(fPages[5]["edtRosuInp2Z"].Text));
    // Slot 0 writes both remembered heights, while 1 and 2 write their own. Recall accepts only 1
    // or 2, since it needs one definite value.
    if (SlotNo == 0 || SlotNo == 1) fRosuInp2Z[0] = v;
    if (SlotNo == 0 || SlotNo == 2) fRosuInp2Z[1] = v;
}

void TTF301::RecallRosuInp2Height(std::initializer_list<int> Kinds, uint8_t SlotNo) {
    if (SlotNo != 1 && SlotNo != 2) return;
    if (std::find(Kinds.begin(), Kinds.end(), 12) == Kinds.end()) return;
    fPages[5]["edtRosuInp2Z"].Text = Inner100ToStr(fRosuInp2Z[SlotNo - 1]);
}

void TTF301::SelectMaterialAndGrade(int Kind, int32_t Code, TComboState& Species, TComboState* Grade, bool Keep) {
    if (!gMastSet) return;
    // With Keep set, a negative code leaves the current species alone; without it, the code is
    // looked up and the species may end up blank.
    if (!(Code <= -1 && Keep)) {
        const std::string name = gMastSet->GetSheet(0).GetNameOfCode(Code);
        TStringList parts;
        // The material name holds its parts separated by a question mark, and the first part is
        // matched against the species list.
        SplitText(name, "?", parts);
        const std::string species = parts.Count() > 0 ? parts[0] : std::string();
        Species.Select(species.empty() ? -1 : Species.Items.IndexOf(species));
        // A species missing from the list must not leave the previous name standing in the box.
        if (Species.ItemIndex < 0) Species.Text.clear();
    }
    // Runs after the species is settled because the grade list is filled with the species combo as
    // input. It also runs when the species was kept.
    if (Grade) FillMaterialCombo(gMastSet->GetSheet(0), Kind, Code, &Species, Grade);
}

void TTF301::SelectSectionCode(TComboState& Combo, bool FallBack, int SheetNo, int32_t Code) {
    QCombo_SelectCode(Combo, FallBack, SheetNo > 0 ? Sheet(SheetNo) : nullptr, Code);
}

void TTF301::RecallSection(uint8_t SlotNo, TComboState& Zai, TComboState* Tou, TComboState& W, TComboState& H,
                           TComboState* T) {
    // Size1 is the material, and Size2 to Size4 are width, height and thickness codes for sheets 1
    // to 3. SlotNo must be a valid position in cRoofSizeSlots.
    const TInputSize& s = *fSlots[SlotNo];
    SelectSectionCode(W, true, 1, s.Size2);
    SelectSectionCode(H, true, 2, s.Size3);
    if (T) SelectSectionCode(*T, true, 3, s.Size4);
    // Keep is true, so an unset slot with material -1 does not wipe the species already chosen.
    SelectMaterialAndGrade(s.Category, s.Size1, Zai, Tou, true);
}

void TTF301::RememberSection(uint8_t SlotNo, int32_t Material, int32_t W, int32_t H, int32_t T) {
    // fRemember comes from the project's ini file through LoadRoofEnv; with any other value the
    // slots keep what they hold.
    if (fRemember != 1) return;
    TInputSize& s = *fSlots[SlotNo];
    s.Size1 = Material;
    s.Size2 = W;
    s.Size3 = H;
    // A negative thickness means the section has none to store, and the slot's earlier thickness
    // stays.
    if (T >= 0) s.Size4 = T;
}

// ---------------------------------------------------------------- grade combos, calculation

void TTF301::ShowGradeCombos(bool Visible) {
    for (int i = 1; i < cPageCount; ++i) {
        TPanelPage& p = fPages[static_cast<size_t>(i)];
        for (const TRoofSectionDef& s : RoofPageSections(i)) {
            if (!*s.Tou) continue;
            p[s.Tou].Visible = Visible;
            if (Visible) p[s.Zai].Width = 92;
        }
    }
}

void TTF301::EnableDeep(TPanelPage& P, std::string_view Container, bool Enabled) {
    // Groups inside the container keep their own state, so a caller that wants a group switched
    // must set it itself, as EnableCalcCombos does.
    for (TPanelControl& c : P.Controls())
        if (P.Inside(c, Container) && c.Kind != TPanelControlKind::Group) c.Enabled = Enabled;
}

void TTF301::EnableCalcCombos() {
    if (fCurrent != 4 && fCurrent != 40) return;
    const bool riku = fCurrent == 40;
    TPanelPage& p = fPages[static_cast<size_t>(fCurrent)];
    const std::string pre = riku ? "RikuInp_" : "RosuInp1_";
    const bool on = fCalcKind != cCalcKindWall;
    for (const char* k : {"RosuSiage", "Moya", "RosuFuki", "NokiSetu", "MoyaSetu"}) {
        p["lbl" + pre + k].Enabled = on;
        p["cmb" + pre + k].Enabled = on;
    }
    p["grp" + pre + "Taru"].Enabled = on;
    // Switching on enables only the group itself. Its contents are left to RosuKouMChange, which
    // depends on the chosen diaphragm.
    if (!on) EnableDeep(p, "grp" + pre + "Taru", false);
}

void TTF301::ShowCalcDefaults(uint8_t Index) {
    if (Index != 4 && Index != 40) return;
    TDataWorkFile settings;
    settings.Read(gDataDir);
    const TDataWorkKouzou& k = settings.Kouzou;
    TPanelPage& p = fPages[Index];
    const std::string pre = Index == 4 ? "cmbRosuInp1_" : "cmbRikuInp_";
    // A combo with a real selection shows its own text as the hint. Otherwise the name behind the
    // project's code becomes both the hint and the text displayed for no selection, or an empty
    // string if the master is not loaded.
    auto hint = [&](const char* key, const TList_MastGeneral* master, Integer code) {
        TPanelControl& c = p[pre + key];
        c.ShowHint = true;
        if (!c.Combo.Text.empty() && c.Combo.ItemIndex >= 0) {
            c.Hint = c.Combo.Text;
            c.NotSelectedText.clear();
            return;
        }
        c.Hint = master ? master->GetNameOfCode(code) : std::string();
        c.NotSelectedText = c.Hint;
    };
    hint("RosuSiage", gMastEtcKajyu.get(), k.RoofRoof);
    hint("Moya", gMastEtcKajyu.get(), k.RoofPurlin);
    hint("RosuKouM", gMastBaiFlplKoumen.get(), k.RoofDiaphragm);
    hint("RosuFuki", gMastRosuFuki.get(), k.RoofingMaterial);
}

void TTF301::cmbKeisanKeyUp(uint8_t Index, std::string_view Name) {
    TComboState& c = Page(Index)[Name].Combo;
    c.Select(-1);
    c.Text.clear();
    // With the choice cleared, the diaphragm falls back to the project's setting, so the rafter
    // controls have to be worked out again.
    if (Name == "cmbRosuInp1_RosuKouM") RosuKouMChange(false);
    if (Name == "cmbRikuInp_RosuKouM") RosuKouMChange(true);
    ShowCalcDefaults(static_cast<uint8_t>(fCurrent));
}

void TTF301::RosuKouMChange(bool Riku) {
    // For a wall calculation EnableCalcCombos has disabled these controls, and they must not come
    // back on here.
    if (fCalcKind == cCalcKindWall) return;
    TPanelPage& p = fPages[Riku ? 40 : 4];
    const std::string pre = Riku ? "RikuInp_" : "RosuInp1_";
    const TComboState& c = p["cmb" + pre + "RosuKouM"].Combo;
    // The code comes from the selected item or, with none selected, from the project's settings,
    // the same default ShowCalcDefaults displays.
    Integer code = -1;
    if (c.ItemIndex >= 0)
        code = static_cast<Integer>(c.Items.Objects(c.ItemIndex));
    else {
        TDataWorkFile settings;
        settings.Read(gDataDir);
        code = settings.Kouzou.RoofDiaphragm;
    }
    Integer value = 0;
    const bool found = gMastBaiFlplKoumen && gMastBaiFlplKoumen->GetValueOfCode(TDiaphragmColumns::JoistEnd, value, code);
    // A code not found in the master counts like a zero value and disables the rafter controls.
    EnableDeep(p, "grp" + pre + "Taru", found && value != 0);
    // Has to follow the EnableDeep above, which may just have switched these same controls on.
    if (p["rdo" + pre + "TFalse"].Checked) {
        EnableDeep(p, "grp" + pre + "TZai", false);
        const bool use = p["rdo" + pre + "TTrue"].Checked;
        p["lbl" + pre + "MoyaPichi"].Enabled = use;
        p["edt" + pre + "MoyaPichi"].Enabled = use;
    }
}

void TTF301::RafterChoiceClick(bool Riku, int Tag, bool ShiftHeld, bool Showing) {
    TPanelPage& p = fPages[Riku ? 40 : 4];
    const std::string pre = Riku ? "RikuInp_" : "RosuInp1_";
    // 実データを使用 needs Shift.
    if (Tag == 0 && Showing && !ShiftHeld) {
        // The click is undone and the enabled states are left untouched, because the choice in
        // force has not changed.
        p.CheckRadio("rdo" + pre + "TTrue");
        return;
    }
    const bool use = p["rdo" + pre + "TTrue"].Checked;
    EnableDeep(p, "grp" + pre + "TZai", use);
    p["lbl" + pre + "MoyaPichi"].Enabled = use;
    p["edt" + pre + "MoyaPichi"].Enabled = use;
}

void TTF301::FormShow() {
    // The hip and rafter base heights are offered only under roof specification 1.
    const bool spec1 = gRoofClearance.RoofSpec == 1;
    TPanelPage& p = fPages[4];
    for (const char* n : {"lblRosuInp1Sumi", "edtRosuInp1Sumi", "lblRosuInp1Taru", "edtRosuInp1Taru"}) p[n].Visible = spec1;
    EnableCalcCombos();
}

// ---------------------------------------------------------------- the project's roof defaults

void TTF301::LoadRoofEnv() {
    // No project: the defaults, and no file outside a project folder is read.
    TMemIniFile ini(ProjectEnvironmentFile());
    const char* s = kRoofSection;
    auto text = [&](const char* key, const char* def) { return ini.ReadString(s, key, def); };
    auto page = [&](int i) -> TPanelPage& { return fPages[static_cast<size_t>(i)]; };
    const std::string half = HalfModule(fModule);
    // A setting of 0, or a missing one, means half the module; otherwise the stored value is used,
    // or 500 if that key is absent. With a module of 91000 these give 455 and 500.
    auto pair = [&](const char* setting, const char* value) {
        return text(setting, "0") == "0" ? half : text(value, "500");
    };

    // Read from the common section, not the roof section. The boxes show the opposite of the
    // setting, so a project without the key leaves both unchecked.
    const bool beamsFirst = ini.ReadBool("共通", "横架材優先", true);
    page(7)["chkTukaInpS"].Checked = !beamsFirst;
    page(7)["chkTukaInpE"].Checked = !beamsFirst;

    page(4)["edtRosuInp1Ut"].Text = text("屋根厚 上端", "89");
    page(4)["edtRosuInp1Dt"].Text = text("屋根厚 下端", "131");
    page(4)["edtRosuInp1Hker"].Text = text("入母屋ケラバの出", "750");
    page(4)["edtRosuInp1Hwal"].Text = text("入母屋妻壁位置", "1500");
    page(4)["edtRosuInp1Gabl"].Text = text("半切妻の棟の出", "1500");
    // One key drives the radio buttons of both page 4 and page 40, so the two pages start alike.
    const bool sloping = text("軒裏形状", "0") == "0";
    page(4).CheckRadio(sloping ? "rdoRosuInp1Ustyle1" : "rdoRosuInp1Ustyle2");
    page(40).CheckRadio(sloping ? "rdoRikuInpUstyle1" : "rdoRikuInpUstyle2");
    const bool square = text("軒先形状", "0") == "0";
    page(4).CheckRadio(square ? "rdoRosuInp1Sstyle1" : "rdoRosuInp1Sstyle2");
    page(40).CheckRadio(square ? "rdoRikuInpSstyle1" : "rdoRikuInpSstyle2");
    page(2)["edtKetaInpBunsi"].Text = text("勾配 １ ： 分子", "4");
    page(2)["edtKetaInpBunbo"].Text = text("勾配 １ ： 分母", "10");
    page(4)["edtRosuInp1Sumi"].Text = text("隅木基準Ｈ", "105");
    page(4)["edtRosuInp1Taru"].Text = text("垂木基準Ｈ", "90");
    page(9).CheckRadio(text("桁移動方向", "0") == "0" ? "rdoKetaMovDi1" : "rdoKetaMovDi2");
    page(9)["edtKetaMovDs"].Text = text("桁移動量値", "60");
    // Pages 2 and 3 take their slope from the same two keys, 4 in 10 by default.
    page(3)["edtKetaInp1Bunsi"].Text = text("勾配 １ ： 分子", "4");
    page(3)["edtKetaInp1Bunbo"].Text = text("勾配 １ ： 分母", "10");
    const std::string seat = text("垂木架け位置", "0");
    // Stored values 0 to 2 select buttons 1 to 3, and any other text selects button 4.
    const int button = seat == "0" ? 1 : seat == "1" ? 2 : seat == "2" ? 3 : 4;
    SetPositionButton(3, button);
    SetPositionButton(40, button);
    page(3)["edtKetaInp1Pmov"].Text = text("垂木架け値", "0");
    page(13).CheckRadio(ini.ReadBool(s, "隅木自動条件設定", true) ? "rdoSumiAutT1" : "rdoSumiAutT2");
    page(15).CheckRadio(ini.ReadBool(s, "谷木自動条件設定", true) ? "rdoTaniAutT1" : "rdoTaniAutT2");
    auto speed = [&](int pg, const std::string& prefix, const std::string& v) {
        // Exactly one of the three buttons ends up checked: 0 gives the first, 1 the second and
        // anything else the third.
        const int b = v == "0" ? 1 : v == "1" ? 2 : 3;
        for (int i = 1; i <= 3; ++i) page(pg)[prefix + std::to_string(i)].Checked = i == b;
    };
    speed(19, "spdKoroAutT", text("転止縦配置条件", "0"));
    page(19)["edtKoroAutTL"].Text = text("転止縦長", "500");
    speed(19, "spdKoroAutY", text("転止横配置条件", "0"));
    page(19)["edtKoroAutYL"].Text = text("転止横長", "500");
    page(17)["edtClimAutSpn"].Text = pair("登り梁スパン設定", "登り梁スパン値");
    page(24)["edtTaruAutSpn"].Text = pair("垂木スパン設定", "垂木スパン値");
    page(26)["edtTaruOfsPich"].Text = pair("垂木スパン設定", "垂木スパン値");
    page(26)["edtTaruOfsD"].Text = pair("垂木距離設定", "垂木距離値");
    page(21)["edtKeepAutSpn"].Text = pair("垂木繋ぎスパン設定", "垂木繋ぎスパン値");
    page(23)["edtKeepOfsD"].Text = pair("垂木繋ぎ距離設定", "垂木繋ぎ距離値");
    page(41)["edtRoplAAutT"].Text = text("野地領域厚み", "0");

    // The input sizes are read only once the panel exists (not at its creation).
    if (gTF301Exists) {
        fRemember = static_cast<uint8_t>(ini.ReadInteger(kSizeSection, "表示初期値", 1));
        for (auto& slot : fSlots) {
            const std::string v = ini.ReadString(kSizeSection, slot->Name, "");
            // Caught inside the loop, so one unreadable entry does not stop the remaining slots
            // from loading. All four sizes are reset together, which leaves no half-read section
            // behind.
            try {
                SetInputSizeText(*slot, v);
            } catch (const EConvertError&) {
                // An item that is no integer leaves the slot unset.
                slot->Size1 = slot->Size2 = slot->Size3 = slot->Size4 = -1;
            }
        }
    }

    // From here on the values come from the module or are fixed first choices, not from the ini
    // file.
    page(31)["edtRoplMovD"].Text = half;
    page(1)["edtTmpOfsD"].Text = Inner100ToStr(fModule);
    for (auto [pg, n] : {std::pair{2, "cmbKetaInpNam"}, std::pair{3, "cmbKetaInp1Nam"}, std::pair{34, "cmbKetaInp1Nam_2"},
                         std::pair{8, "cmbKetaChgNam"}})
        page(pg)[n].Combo.Select(0);
    page(4)["edtRosuInp1_MoyaPichi"].Text = Inner100ToStr(fModule);
    page(39)["edtMoveLine"].Text = Inner100ToStr(fModule / 2);
    page(49)["EdtRoplAut3Wdis"].Text = Inner100ToStr(fModule / 2);
    if (fView) fView->PageChanged();
}
