// The readers' protocol and the reader of the wall page.

#include "core/master_catalogue.h"
#include "core/material_combos.h"
#include "core/numeric_helpers.h"
#include "editor/parameter_panel.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {

// Holds the editor's posted events back while the modal loop runs, however
// it ends.
class TGateScope {
public:
    // Without a gate both ends do nothing, and the modal loop runs all the same.
    explicit TGateScope(TPanelModalGate* Gate) : fGate(Gate) {
        if (fGate) fGate->BeginModal();
    }
    ~TGateScope() {
        if (fGate) fGate->EndModal();
    }
    // A copy would call EndModal a second time for one BeginModal.
    TGateScope(const TGateScope&) = delete;
    TGateScope& operator=(const TGateScope&) = delete;

private:
    TPanelModalGate* fGate;
};

// Null as long as no master set is loaded.
const TMastSheet* Sheet(int N) { return gMastSet ? &gMastSet->GetSheet(N) : nullptr; }

int32_t CodeOf(const TComboState& C, int SheetIndex) { return QCombo_GetCode(C, Sheet(SheetIndex)); }

// Answers -1 when there is no master set to search.
int32_t MaterialOf(const TComboState& Species, const TComboState& Grade) {
    return gMastSet ? FindMaterialIndex(*gMastSet, Species, Grade) : -1;
}

}  // namespace

// True tells the caller to take the values from the controls. Read-back mode answers whether the
// page is on screen, a silent call is accepted at once, showing a tool window answers false, and
// the modal run answers what the view returns.
bool TPF301::RunReader(const TPanelCall& Call, uint8_t PageIndex, bool ToolWindow, const std::function<void()>& Fill) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    // Without a tool window the caller's mode is ignored and the page runs modally.
    const uint8_t mode = ToolWindow ? Call.Mode : cPanelModeModal;
    ShowPage(PageIndex, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, mode);
    // Noted before anything is placed or shown, since both later decisions depend on it.
    const bool onScreen = fView && fView->OnScreen();
    if (mode == cPanelModeReadBack) return onScreen;
    // Leaves before Fill, so the caller reads what the controls hold after ShowPage.
    if (Call.Silent) return true;
    // A tool window already on screen keeps its place; a modal page is placed each time.
    if (!ToolWindow || !onScreen) PlacePanel(Call.X, Call.Y, ToolWindow ? Call.Anchor : 0);
    SetCaption(Call.Caption);
    Fill();
    if (!fView) return false;
    EnableCalcInputs();
    fView->PageChanged();
    if (mode == cPanelModeShow) {
        if (!onScreen) fView->ShowNonModal();
        return false;
    }
    TGateScope gate(fGate);
    return fView->ShowModal();
}

// V supplies the starting values and receives the answers; when the run is not accepted it stays
// untouched.
bool TPF301::ReadWallInp(const TPanelCall& Call, TWallInputValues& V) {
    TPanelPage& p = fPages[37];
    auto row = [&](const char* zai, const char* tou, const char* w, const char* h, int pos, int32_t m, int32_t wc,
                   int32_t hc) {
        SelectMaterialPair(pos, m, p[zai].Combo, false, p[tou].Combo);
        PanelSelectCode(p[w].Combo, false, 1, wc);
        PanelSelectCode(p[h].Combo, false, 2, hc);
    };
    auto fill = [&] {
        ComboBox_SelectCode(p["cmbWallInp_Code"].Combo, true, V.WallCode);
        p.CheckRadio(V.WallClass == 1 ? "rdoWallInp_S2" : "rdoWallInp_S1");
        // Methods above 4 fall on the last button: 7 is cut to 4 and checks rdoWallInp_M5.
        p.CheckRadio("rdoWallInp_M" + IntToStr(std::min<int>(V.StudMethod, 4) + 1));
        row("cmbWallInp_MZai", "cmbWallInp_MTou", "cmbWallInp_MW", "cmbWallInp_MH", 18, V.StudMaterial,
            V.StudWidthCode, V.StudHeightCode);
        row("cmbWallInp_MMZai", "cmbWallInp_MMTou", "cmbWallInp_MMW", "cmbWallInp_MMH", 18, V.ModuleStudMaterial,
            V.ModuleStudWidthCode, V.ModuleStudHeightCode);
        row("cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH", 21, V.BraceMaterial,
            V.BraceWidthCode, V.BraceHeightCode);
        p["edtWallInp_MPic"].Text = Inner100ToStr(V.StudPitch);
    };
    if (!RunReader(Call, 37, false, fill)) return false;
    const TComboState& code = p["cmbWallInp_Code"].Combo;
    // The code is stored as the item's object; with nothing selected it becomes 0.
    V.WallCode = code.ItemIndex >= 0 ? static_cast<int32_t>(code.Items.Objects(code.ItemIndex)) : 0;
    V.WallClass = p["rdoWallInp_S2"].Checked ? 1 : 0;
    // With no button of the group checked, the method keeps its old value.
    for (const TPanelControl& c : p.Controls())
        if (c.Kind == TPanelControlKind::Radio && c.RadioGroup == "M" && c.Checked) V.StudMethod = static_cast<uint8_t>(c.Tag);
    V.StudMaterial = MaterialOf(p["cmbWallInp_MZai"].Combo, p["cmbWallInp_MTou"].Combo);
    V.StudWidthCode = CodeOf(p["cmbWallInp_MW"].Combo, 1);
    V.StudHeightCode = CodeOf(p["cmbWallInp_MH"].Combo, 2);
    V.ModuleStudMaterial = MaterialOf(p["cmbWallInp_MMZai"].Combo, p["cmbWallInp_MMTou"].Combo);
    V.ModuleStudWidthCode = CodeOf(p["cmbWallInp_MMW"].Combo, 1);
    V.ModuleStudHeightCode = CodeOf(p["cmbWallInp_MMH"].Combo, 2);
    V.BraceMaterial = MaterialOf(p["cmbWallInp_SZai"].Combo, p["cmbWallInp_STou"].Combo);
    V.BraceWidthCode = CodeOf(p["cmbWallInp_SW"].Combo, 1);
    V.BraceHeightCode = CodeOf(p["cmbWallInp_SH"].Combo, 2);
    // Lengths are held in hundredths, so "455" gives 45500.
    V.StudPitch = static_cast<double>(StrToInner100(p["edtWallInp_MPic"].Text));
    return true;
}
