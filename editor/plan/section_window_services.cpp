/*
 * Answers the elevation window's requests by passing them to the plan core, the model hooks or a
 * callback the main window installed. It also holds the elevation's paper settings in memory,
 * tagged with the project they were set in, until StoreKeptSectionView copies them into the
 * project settings.
 */
#include "editor/plan/section_window_services.h"

#include "core/operations/editor_services.h"
#include "core/paths/open_project.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "editor/plan/plan_editor_core.h"
#include "platform/dialogs.h"

TEditorSectionHost::TEditorSectionHost(TPlanEditorCore& Core, TEditorModelHooks& Hooks) : fCore(Core), fHooks(Hooks) {}

void TEditorSectionHost::PushUndo() {
    fCore.SetModified(true);
    fHooks.Run(TEditorTask::MarkModifiedAndPushUndo, cOpNone, 0);
}

void TEditorSectionHost::RefreshAfterChange() {
    fHooks.Run(TEditorTask::RefreshCommandStates, cOpNone, 0);
    if (RefreshFn) RefreshFn();
}

// Level goes in as the core's Division argument.
TPoint2D TEditorSectionHost::SnapPoint(int32_t Level, double X, double Y) { return fCore.SnapPoint(Level, {X, Y}); }

TPF301Reader* TEditorSectionHost::Panel() const { return fCore.Panel(); }
double TEditorSectionHost::GridModule() const { return fCore.GridModule(); }
TPoint TEditorSectionHost::CursorScreenPoint() const { return fCore.CursorScreenPoint(); }

TOpeType TEditorSectionHost::GetCurrentOpeType() const { return fCore.CurrentOperation(); }

void TEditorSectionHost::HandOverPickedMember(Integer OfsID) {
    if (HandOverFn) HandOverFn(OfsID);
    else fCore.HandOverPickedMember(OfsID);
}

bool TEditorSectionHost::KeptSectionView(TSectionViewSettings& Settings) const {
    // Settings kept under another project are not handed out; on false the caller's Settings stay
    // untouched.
    if (!fKept || fKeptProject != OpenProjectIdentity()) return false;
    Settings = *fKept;
    return true;
}

void TEditorSectionHost::KeepSectionView(const TSectionViewSettings& Settings) {
    if (gDataDir.empty()) return;
    fKept = Settings;
    fKeptProject = OpenProjectIdentity();
    // The project counts as modified, but no undo step is pushed: only the command states are
    // refreshed.
    fCore.SetModified(true);
    fHooks.Run(TEditorTask::RefreshCommandStates, cOpNone, 0);
}

void TEditorSectionHost::StoreKeptSectionView(TDataWorkFile& Settings) {
    TSectionViewSettings s;
    // With nothing kept for the open project, the fields already in Settings stand.
    if (!KeptSectionView(s)) return;
    Settings.PaperSizeDan = s.Paper;
    Settings.ScaleSizeDan = s.Scale;
    Settings.OffsetXDan = s.OffsetX;
    Settings.OffsetYDan = s.OffsetY;
    // Dropped only after the copy; from here KeptSectionView returns false until settings are kept
    // again.
    fKept.reset();
}

bool TEditorSectionHost::ShowDrawingSettings(int32_t PatternIndex) {
    if (DrawingSettingsFn) return DrawingSettingsFn(PatternIndex);
    MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
    return false;
}
