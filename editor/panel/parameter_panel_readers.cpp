// The readers' protocol.

#include "core/masters/master_catalogue.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

bool TPF301::RunReader(const TPanelCall& Call, uint8_t PageIndex, bool ToolWindow, const std::function<void()>& Fill) {
    if (!gPF301Exists) throw Exception(cNoInstanceMessage);
    const uint8_t mode = ToolWindow ? Call.Mode : cPanelModeModal;
    // Read back or again without showing: the masters may have changed
    // since the page's OK, whose check runs again before anything is
    // registered or a list refilled.
    // A page never shown is read silently as it stands.
    const bool again = mode == cPanelModeReadBack ? fView && fView->OnScreen() : Call.Silent && fPageShown[PageIndex];
    if (again && RereadRefused(PageIndex, mode != cPanelModeReadBack)) return false;
    ShowPage(PageIndex, Call.PropertyLines.empty() ? nullptr : &Call.PropertyLines, mode);
    const bool onScreen = fView && fView->OnScreen();
    if (mode == cPanelModeReadBack) return onScreen;
    // A stored code kept blank belongs to the showing that filled it.
    fStoredCodes.ForgetPage(fPages[PageIndex], PageIndex);
    fShownNames.ForgetPage(PageIndex);
    if (Call.Silent) return true;
    // Shown, the page's lists are filled again.
    fListsReloaded[PageIndex] = false;
    fPageShown[PageIndex] = true;
    if (!ToolWindow || !onScreen) PlacePanel(Call.X, Call.Y, ToolWindow ? Call.Anchor : 0);
    SetCaption(Call.Caption);
    Fill();
    // A stored code no line carries is said in its blank combo.
    fStoredCodes.SayPage(fPages[PageIndex], PageIndex);
    if (!fView) return false;
    EnableCalcInputs();
    fView->PageChanged();
    if (mode == cPanelModeShow) {
        fApplyEvent = Call.ApplyEvent;
        fDropEvent = Call.DropEvent;
        if (!onScreen) fView->ShowNonModal();
        return false;
    }
    TGateScope gate(fGate);
    return fView->ShowModal();
}

void TPF301::ApplyShownPage() {
    if (fApplyEvent != 0 && PostCommandEvent) PostCommandEvent(fApplyEvent);
}

void TPF301::DropShownPage() {
    if (fDropEvent != 0 && PostCommandEvent) PostCommandEvent(fDropEvent);
}

bool TPF301::ShowModalGated() {
    if (!fView) return false;
    TGateScope gate(fGate);
    return fView->ShowModal();
}
