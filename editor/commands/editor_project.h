#pragma once

// The project in the plan editor: taking a loaded project into the window,
// asking whether to save and saving, what follows a save, closing, the six
// file commands of the menu, the undo ring and the command states that
// follow from the model.
//
// Safety: a save that failed is never answered as saved (the command that
// asked stops and nothing is discarded); the report work folders go only
// after the user chose to go on; a discard that could not restore the
// folder keeps the project open.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/operations/operation_codes.h"
#include "core/paths/program_paths.h"
#include "editor/operations/command_availability.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/plan/undo_snapshots.h"

// What the project layer asks of the window.
class TEditorProjectView {
public:
    virtual ~TEditorProjectView() = default;
    // The twelve project controls and btnEtcMenu.
    virtual void EnableProjectControls(bool Enabled) = 0;
    // cmbLayer: one line per level record, the last one selected.
    virtual void FillLayerCombo(const std::vector<std::string>& Names) = 0;
    // The view controls: paper index, cut size, grid and the two offsets.
    struct TViewControls {
        int32_t Paper = 0;
        std::string CutSize, Grid, OffsetX, OffsetY;
        bool operator==(const TViewControls&) const = default;
    };
    virtual void ShowViewControls(const TViewControls& Values) = 0;
    virtual TViewControls ViewControls() const = 0;
    virtual void SetCommandState(int Mode, TOpeType Op, bool Value) = 0;
    // Why a greyed command is not available (empty when it is), shown on
    // the status line over its entry.
    virtual void SetUnavailableReason(TOpeType, const std::string&) {}
    // The states set between these two are shown together, once, at the end.
    virtual void BeginCommandStates() {}
    virtual void EndCommandStates() {}
    virtual void SetUndoButtons(bool CanUndo, bool CanRedo) = 0;
    // The element counts of the attribute grid, refreshed with the command
    // states so that an entry shows at once.
    virtual void RefreshItemCounts() {}
    // The first level of the menu in the button panel.
    virtual void ShowFirstMenuLevel() = 0;
    // Caption, view fit and redraw after the project changed.
    virtual void ProjectChanged() = 0;
    // Another project was loaded (before ProjectChanged): the error lists
    // empty, the panel takes the project's start values.
    virtual void ProjectLoaded() {}
    // The project list (TPF100) with CloseProject as its close procedure;
    // true when a project was chosen and is now gDataDir.
    virtual bool ChooseProject(const std::function<void()>& CloseProject) = 0;
    // The save-as name (TPF107 mode 2): true on OK.
    virtual bool AskSaveAsName(std::string& Name, std::string& HouseCode) = 0;
    virtual void CloseWindow() = 0;
};

// The answers of AskSaveProject.
constexpr int cIdYes = 6;
constexpr int cIdNo = 7;
constexpr int cIdCancel = 2;

// What the load and save need of folders above the editor (the report
// work folders, the numbering on save); each runs when installed.
class TDataWorkFile;

struct TEditorProjectServices {
    std::function<void()> DeleteReportWorkFolders;
    std::function<void()> NumberMembersOnSave;
    // The machining labels of the machined members, after every load.
    std::function<void()> BuildMachiningLabels;
    // Settings of other windows kept for the next save (the elevation's paper).
    std::function<void(TDataWorkFile&)> StoreWindowSettings;
    // Undo or redo brought another opening maker back: its master was read
    // again, the panels' lists follow.
    std::function<void()> OpeningMastersChanged;
    // 立面図[確認] picked a section mark (its list index): the elevation opens on it.
    std::function<void(int32_t)> OpenSectionWindow;
};

class TEditorProject : public TEditorModelHooks {
public:
    TEditorProject(TPlanEditorCore& Core, TEditorProjectView& View, std::string UndoFolder = "");

    TEditorProjectServices Services;
    // The hooks of the other editor tasks (derived members, axes ...).
    TEditorModelHooks* Next = nullptr;
    // The derived-member refresh with the modes of a load and an undo; without
    // it the refresh goes to Next as a plain tail step.
    class TDerivedMemberHooks* Derived = nullptr;

    void LoadProjectIntoEditor();
    // Mode 0 discards the changes on いいえ and closes the project, or, with
    // ReopenOnDiscard (a command that works on this project next), loads
    // it again as it was last saved.
    int AskSaveProject(int Mode, bool ReopenOnDiscard = false);
    // 保存しないで閉じる: after the close question of a changed project the
    // folder is restored from its work copy and the editor is left without
    // a project; the window stays open. False when the user kept it.
    bool CloseProjectWithoutSaving();
    // The window's close query: a changed project is discarded only after
    // the user agreed; false keeps the window and the project as they are.
    bool CloseQuery();
    // The user changed paper, scale, grid or offsets: the project stores
    // them, so a real change counts as a change to save.
    void ViewControlsChanged();
    // False (nothing discarded, nothing marked saved) when the save failed.
    // The view settings (DataWork.ini) are written with the save's files.
    bool SaveNow();
    void FinishSaveProject(bool RefreshWorkCopy);
    void CloseCurrentProject();
    // Writes the view controls into DataWork.ini and gives the controls
    // written; raises where the file cannot be written.
    TEditorProjectView::TViewControls WriteViewSettings();
    void MarkModifiedAndPushUndo();
    void RefreshCommandStates();
    // What the commands' availability is decided on, for the open project.
    TAvailabilityContext AvailabilityContext() const;
    void SetSaveCommandStates();
    void UpdateCommandAvailability();
    // The open project was loaded again with new storey heights: the roof
    // shapes and the opening numbers are derived again, and the undo steps
    // of the old heights go.
    void RefreshAfterLevelChange();
    // btnUndoClick and btnRedoClick.
    void UndoClick();
    void RedoClick();
    // The file commands; false for any other operation.
    bool RunFileCommand(TOpeType Op);

    bool ProjectOpen() const { return !gDataDir.empty(); }
    bool Modified() const { return fCore.Modified(); }
    TUndoSnapshots& Undo() { return fUndo; }
    TDateTime UpdateTime = 0;
    std::string FrameFileName;
    // The copy-wait flag: the next menu command waits for the copy threads.
    bool CopyWait = false;

    // TEditorModelHooks.
    void Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) override;

private:
    // Grid axes sorted and deduplicated, the grid extent and the level's
    // axis lines recomputed.
    void NormaliseAxes();
    void Forward(TEditorTask Task, TOpeType Op = cOpNone);
    void RefreshDerived(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode);
    // What follows a load: derived members, machining labels, the view and a
    // fresh undo ring; AnotherProject also tells the view of the new project.
    void DeriveAfterLoad(bool AnotherProject);
    void UndoOrRedo(bool Redo);
    void AfterSlotRead();
    void TakeBackUnfinishedChange();
    // Settings sections of DataWork.ini a step put back (the opening
    // maker's with its master); a failure is told, never raised.
    void RestoreCommandSettings(const std::vector<std::string>& Sections, const std::string& Image);
    void SaveAs();
    // "終了確認" for a changed project; true to go on.
    bool ConfirmDiscard();
    // Restores the project folder from its work copy; false (after the
    // message) when it could not.
    bool DiscardProjectChanges();

    TPlanEditorCore& fCore;
    TEditorProjectView& fView;
    TUndoSnapshots fUndo;
    bool fLoading = false;
    // The open says each value of the file the view shows otherwise.
    void SayViewValuesNotTaken(const TEditorProjectView::TViewControls& File,
                               const TEditorProjectView::TViewControls& Shown);
    // The view controls as loaded or last saved.
    TEditorProjectView::TViewControls fStoredView;
    bool fViewKnown = false;  // a project's view has been loaded
};

// The program's version text that saved files carry (set at start-up).
extern std::string gEditorVersionText;
