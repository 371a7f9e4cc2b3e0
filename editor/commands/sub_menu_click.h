#pragma once

// TPF900.SubMenuClick as a plain object: the frame around every command of
// the menu, the tool bar and the direct-command buttons (copy wait, the
// question while a section computation is under way, the common ending) and
// the element kind of every interactive command. The immediate commands that
// run to their end inside the frame come from their families
// (editor/commands/immediate_commands.h).

#include <cstdint>
#include <functional>
#include <string>

#include "core/operations/operation_codes.h"
#include "core/panels/panel_readers.h"
#include "editor/commands/immediate_commands.h"
#include "editor/plan/plan_editor_core.h"

class TEditorProject;
class TDerivedMemberHooks;

// The element kind an operation is armed with, from its row of the operation table.
uint8_t ElementKindOfOperation(TOpeType Op);

// True when a project name holds one of \ / : , ; * ? " < > |.
bool HasInvalidNameChar(const std::string& Name);

// What the frame asks of the window around it.
class TSubMenuView {
public:
    virtual ~TSubMenuView() = default;
    // The button panel shows the entry of Op (cOpNone: the panel is reset).
    virtual void ShowOnButtonPanel(TOpeType Op) = 0;
    // The entry beside the chosen one whose operation is FollowUp.
    virtual void ShowFollowUpOnButtonPanel(TOpeType Chosen, TOpeType FollowUp) = 0;
    // Zoom buttons up, the paint box back to its normal mouse mode.
    virtual void ReleaseZoomButtons() = 0;
};

// The dialogs above the editor that the settings and master commands open;
// app/ installs them. An empty one is a dialog not available yet.
struct TEditorSettingsDialogs {
    std::function<void()> OwnerInfo;                   // TPF102
    std::function<bool()> BuildingInfo;                // TPF105: true on OK
    // TPF106: sets gOpenMaker and reloads the opening master; true on OK or
    // when the Open folder offers nothing to choose.
    std::function<bool()> OpeningMaker;
    std::function<bool(int32_t& Changes)> CalcSettings;  // TKF006: OK and its difference classes
    std::function<bool()> Environment;                 // TKF001: true on OK
    std::function<void(bool Import, int32_t& Bits)> MasterBackup;  // TBF000
    std::function<bool()> GridArea;                    // TPF305: true on OK
    std::function<bool(int Mode)> GridAxes;            // TPF306: true on OK
    std::function<bool()> JointSettings;               // TKF002: true on OK
    // TKF002 before the first 仕口[全自動] of a project without a joint
    // master, offering the standard one: true on OK.
    std::function<bool()> JointMasterPrompt;
    std::function<void()> MachineSettings;             // TKF003
    // TMF000 in mode 0 (general) or 1 (calculation masters): true after 保存.
    std::function<bool(int Mode)> MasterEditor;
    // TMF100, the hardware maker's fittings and set masters: true after 確定.
    std::function<bool()> SetMasters;
    // Reloads after the masters changed (the panels' lists).
    std::function<void()> ReloadPanelMasters;
    // The drawing patterns again, with the current one kept (imported
    // drawing settings).
    std::function<void()> ReloadPatterns;
    // TFKOZ10 in mode 1 (allowable stress) or 2 (wall quantity), modal:
    // true when it rebuilt report pages.
    std::function<bool(uint8_t Mode)> ReportWindow;
    // TKOF07, the member choice for stress-diagram output: true on 確定.
    std::function<bool()> StressChartSet;
    // The error list window on its axis-error page (全検索 and 継続検索),
    // filled from the main window's list.
    std::function<void()> ErrorList;
    // TAF000 on a drawing kind (0 plan) and pattern: true after 登録.
    std::function<bool(int Kind, int32_t Pattern)> DrawingSettings;
    // TPF307 on the model's display layers: true after 確定.
    std::function<bool()> DisplayLayers;
    // After the display layers changed: the window's layer choice again,
    // and the plan redrawn.
    std::function<void()> RefreshLayerChoice;
    // TIF000 from the window's 情報 button.
    std::function<void()> Information;
};
// Each dialog slot as a seam named "Dialogs.<slot>" (filled or empty).
void NoteSettingsDialogSeams(const TEditorSettingsDialogs& Dialogs);

class TSubMenuClick {
public:
    TSubMenuClick(TPlanEditorCore& Core, TSubMenuView& View);
    ~TSubMenuClick();
    TSubMenuClick(const TSubMenuClick&) = delete;
    TSubMenuClick& operator=(const TSubMenuClick&) = delete;

    // Optional parts: the project (file commands, copy wait, undo), the
    // parameter panel, the derived-member hooks (messages after the tail),
    // the dialogs.
    TEditorProject* Project = nullptr;
    std::function<TPF301Reader*()> PanelOf;
    TDerivedMemberHooks* Derived = nullptr;
    TEditorSettingsDialogs Dialogs;
    // The foundation posts under the sleepers; not available until the
    // wall-bound generation lands.
    std::function<void()> GenerateFoundationPosts;
    // True while Shift and the three letters of the hidden renumbering chord
    // (N, U, M) are held; the keyboard state by default.
    std::function<bool()> RenumberChordHeld;

    // The menu's click with the chosen entry's operation code.
    void Click(int32_t Tag);

    // The model-changed tail with the derived-member modes: the results
    // are marked as needing the calculation again, as after an edit on the
    // plan.
    void ModelChangedTail(uint8_t RoofMode = 0, uint8_t WallFramingMode = 0, uint8_t OpeningMode = 0);
    // The tail of a change the results do not depend on (names, drawing
    // frames, section marks) or that worked them over itself (the joint
    // re-set runs the joint checks again): the results stay as they are.
    void ModelChangedTailKeepingResults();
    // The tail of a change of the section marks: the results stand, the
    // report made from them (its elevation pages) no longer does. The
    // report's mark is cleared in the change's step.
    void SectionMarksChangedTail();
    // Ends the operation, takes the follow-up input and shows it.
    void SwitchToFollowUp(TOpeType Chosen, TOpeType FollowUp);

    // What the immediate commands run with.
    TPlanEditorCore& Core() { return fCore; }
    TSubMenuView& View() { return fView; }
    // The immediate commands of the frame: every family of the editor is
    // installed at construction.
    TImmediateCommandTable& ImmediateCommands() { return fImmediate; }
    void NotAvailable(const std::string& What = "");
    void ToNone();
    // The parameter panel; without one the command says it is not available
    // and returns to no operation (nullptr).
    TPF301Reader* PanelOrNone();
    // A panel call at the mouse with the caption.
    TPanelCall CallAtMouse(std::string Caption = {}) const;
    // The calculation results no longer match the model.
    void MarkStale();
    // The settings or masters the calculation reads were written: results
    // made with others are stale by their edition, not by a mark, so the
    // same inputs put back make them current again. Divisions: the floor
    // divisions go, as with a stale mark.
    void CalcInputsWritten(bool Divisions);
    // The warning list and the check list, each when it is not showing.
    void ShowResultWindows(int32_t CheckListKey);

private:
    void ChangedTail(uint8_t RoofMode, uint8_t WallFramingMode, uint8_t OpeningMode, bool Stale);
    void HiddenRenumbering();

    TPlanEditorCore& fCore;
    TSubMenuView& fView;
    TImmediateCommandTable fImmediate;
};
