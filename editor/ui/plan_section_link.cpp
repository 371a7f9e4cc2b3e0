// The plan window's side of the elevation window: the host services it
// installs, the button that opens the window, its release with the project.

#include <QComboBox>
#include <QToolButton>

#include "calc/entries/keisan_services.h"
#include "core/operations/editor_services.h"
#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/commands/editor_project.h"
#include "editor/view/frame_texts.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/view/plan_frame.h"
#include "editor/plan/section_window_services.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"
#include "views/ui/persp_form.h"
#include "views/ui/section_window.h"

// The host object has to exist before its callbacks are filled in and before its address is
// registered. Nearly all the lambdas here capture this window, so ReleaseSectionWindowLink must
// run while the window and its project are still alive.
void TPF900::InstallSectionWindowLink() {
    fSectionHost = std::make_unique<TEditorSectionHost>(*fCore, *fProject);
    TEditorSectionHost& h = *fSectionHost;
    h.CanUndoFn = [this] { return fProject->Undo().CanUndo(); };
    h.CanRedoFn = [this] { return fProject->Undo().CanRedo(); };
    h.UndoFn = [this] { fProject->UndoClick(); };
    h.RedoFn = [this] { fProject->RedoClick(); };
    h.RefreshFn = [this] { RedrawPlan(); };
    h.ReloadPatternsFn = [this] { ReloadPatterns(); };
    // The section window's drawing settings open on the section kind.
    h.DrawingSettingsFn = [this](int32_t PatternIndex) {
        // Without a sub menu or an installed dialog the user gets a message and the caller gets
        // false, the same type of answer the dialog itself returns.
        if (!fSubMenu || !fSubMenu->Dialogs.DrawingSettings) {
            MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
            return false;
        }
        return fSubMenu->Dialogs.DrawingSettings(1, PatternIndex);
    };
    // The lines are built anew on each call, so they follow the current combo box texts and the
    // current time.
    h.TitleVarsFn = [this](TStringList& Vars) {
        for (const std::string& line :
             BuildFrameTexts(ProjectFrameTextSource(Model(), FromQString(cmbLayer->currentText()),
                                                    FromQString(cmbName->currentText()), Now())))
            Vars.Add(line);
    };
    // The registered pointer is borrowed: fSectionHost keeps ownership, which is why the release
    // clears the registration before it resets the host.
    SetSectionWindowHost(fSectionHost.get());
    fProject->Services.StoreWindowSettings = [this](TDataWorkFile& Settings) {
        if (fSectionHost) fSectionHost->StoreKeptSectionView(Settings);
    };
    // The elevations draw the results' figures: never another plan's.
    const auto showSections = [this](int32_t MarkIndex) {
        ResultsOfThisPlan(fCore->Results(), fCore->Building());
        ShowSectionWindow(this, fCore->Building(), &fCore->Results(), gPatternSetNo, MarkIndex);
    };
    fProject->Services.OpenSectionWindow = showSections;
    // Remembered so that SectionWindowProjectChanged can tell a real change of project from a
    // repeated call.
    fSectionProject = OpenProjectIdentity();
    // A button may be absent. The click passes -1 as the mark index, while the service hands on
    // the index its caller gives.
    if (btnSectionWindow)
        connect(btnSectionWindow, &QToolButton::clicked, this,
                [showSections] { showSections(-1); });
    if (btnPerspectiveWindow)
        connect(btnPerspectiveWindow, &QToolButton::clicked, this,
                [this] { ShowPerspectiveWindow(this, fCore->Building(), gPatternSetNo); });
}

// The order matters: both windows go first, while the host they may call is still registered, then
// the registration and the services, and the host object last.
void TPF900::ReleaseSectionWindowLink() {
    ReleaseSectionWindow();
    ReleasePerspectiveWindow();
    // Clears the registration only while it is still this window's host; one set by somebody else
    // stays.
    if (SectionWindowHost() == fSectionHost.get()) SetSectionWindowHost(nullptr);
    // Both services hold lambdas that capture this window, so they must not outlive it in the
    // project.
    if (fProject) {
        fProject->Services.StoreWindowSettings = nullptr;
        fProject->Services.OpenSectionWindow = nullptr;
    }
    fSectionHost.reset();
}

void TPF900::SectionWindowProjectChanged() {
    // Another project (or none): the window showed the old one's marks.
    // A save under another name moves the project, which stays the one shown.
    if (OpenProjectIdentity() == fSectionProject) return;
    // Only the windows are released here. The host and the services stay installed, so the
    // elevation window can be opened again for the new project.
    fSectionProject = OpenProjectIdentity();
    ReleaseSectionWindow();
    ReleasePerspectiveWindow();
}
