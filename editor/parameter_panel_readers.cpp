// The readers' protocol and the readers of the beam and wall pages.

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
    explicit TGateScope(TPanelModalGate* Gate) : fGate(Gate) {
        if (fGate) fGate->BeginModal();
    }
    ~TGateScope() {
        if (fGate) fGate->EndModal();
    }
    TGateScope(const TGateScope&) = delete;
    TGateScope& operator=(const TGateScope&) = delete;

private:
    TPanelModalGate* fGate;
};

const TMastSheet* Sheet(int N) { return gMastSet ? &gMastSet->GetSheet(N) : nullptr; }

int32_t CodeOf(const TComboState& C, int SheetIndex) { return QCombo_GetCode(C, Sheet(SheetIndex)); }

int32_t MaterialOf(const TComboState& Species, const TComboState& Grade) {
    return gMastSet ? FindMaterialIndex(*gMastSet, Species, Grade) : -1;
}

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

}  // namespace

bool TPF301::RunReader(const TPanelCall& Call, uint8_t PageIndex, bool ToolWindow, const std::function<void()>& Fill) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    const uint8_t mode = ToolWindow ? Call.Mode : cPanelModeModal;
    ShowPage(PageIndex, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, mode);
    const bool onScreen = fView && fView->OnScreen();
    if (mode == cPanelModeReadBack) return onScreen;
    if (Call.Silent) return true;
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

bool TPF301::ReadBeamInput(const TPanelCall& Call, TBeamInputValues& V) {
    TPanelPage& p = fPages[8];
    fReaderFlag = Call.Silent ? 1 : 0;
    const bool input = Contains(Call.Caption, "入力");
    auto fill = [&] {
        fRoofHeight = V.RoofHeight;
        for (const char* n : {"lblBemInpX", "edtBemInpX", "lblBemInpY", "edtBemInpY", "lblBemInpX_E", "edtBemInpX_E",
                              "lblBemInpY_E", "edtBemInpY_E"})
            p[n].Enabled = V.MovesEnabled;
        p["edtBemInpX"].Text = "0";
        p["edtBemInpY"].Text = "0";
        if (!V.KeepSelection) QCombo_SelectCode(p["cmbBemInpTyp"].Combo, false, nullptr, V.Kind);
        if (input) {
            FillSizeDefaults(MemberSizeSlot(0, static_cast<uint8_t>(V.Level), fStoreyCount), &p["cmbBemInpZai"].Combo,
                             nullptr, &p["cmbBemInpH"].Combo, &p["cmbBemInpW"].Combo, &p["cmbBemInpTou"].Combo);
        } else {
            PanelSelectCode(p["cmbBemInpW"].Combo, V.KeepSelection, 1, V.WidthCode);
            PanelSelectCode(p["cmbBemInpH"].Combo, V.KeepSelection, 2, V.HeightCode);
            SelectMaterialPair(1, V.Material, p["cmbBemInpZai"].Combo, false, p["cmbBemInpTou"].Combo);
        }
        const double width = static_cast<double>(StrToInner100(p["cmbBemInpW"].Combo.Text));
        const double top = V.RoofHeight ? V.RoofHeight(width) : 0;
        p["edtBemInpZ"].Text = FloatToStrTrim(RoundToPow10(top / 100.0L, -4));
        p.CheckRadio(V.Finish == 1 ? "rdocf12" : V.Finish == 3 ? "rdocf14" : "rdocf11");
        p["chkBemInpDan"].Checked = V.SectionMinimum;
        p["chkBemInpRZ"].Visible = V.WithRoofHeight;
        p["edtBemInpZ"].Width = V.WithRoofHeight ? 70 : 128;
        p["grpBemInpClr_S"].Enabled = V.ClearanceEnabled;
        p["grpBemInpClr_E"].Enabled = V.ClearanceEnabled;
    };
    const bool ok = RunReader(Call, 8, true, fill);
    fReaderFlag = 0;
    if (!ok) return false;
    V.Kind = static_cast<uint8_t>(std::max<int32_t>(0, CodeOf(p["cmbBemInpTyp"].Combo, 0)));
    V.Material = MaterialOf(p["cmbBemInpZai"].Combo, p["cmbBemInpTou"].Combo);
    V.WidthCode = CodeOf(p["cmbBemInpW"].Combo, 1);
    V.HeightCode = CodeOf(p["cmbBemInpH"].Combo, 2);
    if (input) StoreSizeDefaults(V.Material, V.WidthCode, -1, V.HeightCode);
    V.Width = static_cast<double>(StrToInner100(p["cmbBemInpW"].Combo.Text));
    V.Height = static_cast<double>(StrToInner100(p["cmbBemInpH"].Combo.Text));
    if (p["chkBemInpRZ"].Visible && p["chkBemInpRZ"].Checked && V.RoofHeight)
        V.TopHeight = V.RoofHeight(V.Width);
    else
        V.TopHeight = static_cast<double>(StrToInner100(p["edtBemInpZ"].Text));
    if (V.MovesEnabled) {
        V.StartMoveX = static_cast<double>(StrToInner100(p["edtBemInpX"].Text));
        V.StartMoveY = static_cast<double>(StrToInner100(p["edtBemInpY"].Text));
        V.EndMoveX = static_cast<double>(StrToInner100(p["edtBemInpX_E"].Text));
        V.EndMoveY = static_cast<double>(StrToInner100(p["edtBemInpY_E"].Text));
    }
    V.Finish = p["rdocf12"].Checked ? 1 : p["rdocf14"].Checked ? 3 : 0;
    V.SectionMinimum = false;
    V.StartClearance = 0;
    V.EndClearance = 0;
    V.Text.clear();
    return true;
}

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
    V.WallCode = code.ItemIndex >= 0 ? static_cast<int32_t>(code.Items.Objects(code.ItemIndex)) : 0;
    V.WallClass = p["rdoWallInp_S2"].Checked ? 1 : 0;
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
    V.StudPitch = static_cast<double>(StrToInner100(p["edtWallInp_MPic"].Text));
    return true;
}
