#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/operations/command_handlers.h"
#include "editor/view/drawing_pattern_sets.h"
#include "editor/commands/editor_project.h"
#include "editor/view/member_locate.h"
#include "editor/panel/parameter_panel.h"
#include "editor/view/pattern_grid.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/view/plan_view_state.h"
#include "editor/commands/sub_menu_click.h"
#include "platform/menus.h"

class TTF301;
class TPanelWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class TQBtnPanelWidget;
class TQPaintBoxWidget;
class TVCLCanvas;
class TEditorNewProjectDialogs;

// The plan editor's main window: shows the editor core's state and passes
// the user's input to it. Commands, step states and the posted queue live in
// the core; this class only binds them to widgets.
class TPF900 : public QMainWindow, private TEditorView, private TEditorProjectView, private TSubMenuView {
    Q_OBJECT

public:
    explicit TPF900(TCommandHandlerTable& Handlers, QWidget* Parent = nullptr);
    ~TPF900() override;

    TPlanEditorCore& Core() { return *fCore; }
    // The parameter panel: created when the window is first shown, released
    // when it closes (nullptr before and after).
    TPF301* Panel() { return fPanel.get(); }
    // Runs once the parameter panel and its window exist (the layers above
    // install the panel's side windows here).
    std::function<void(TPF301& Panel, QWidget& PanelWindow)> PanelCreated;
    // The same for the roof option panel.
    std::function<void(TTF301& Panel, QWidget& PanelWindow)> RoofPanelCreated;
    TTF301* RoofPanel() { return fRoofPanel.get(); }
    // After the environment dialog was confirmed: the project's start values.
    void PanelProjectDefaults();
    // After the masters were edited or imported or the opening maker changed.
    void PanelMastersChanged();
    TEditorProject& Project() { return *fProject; }
    // SubMenuClick: the frame of every menu command; app/ fills its dialogs.
    TSubMenuClick& SubMenu() { return *fSubMenu; }
    // The new-project dialogs; the settings windows fill their slots.
    TEditorNewProjectDialogs& NewProjectDialogs() { return *fNewProjectDialogs; }
    // After the display layers or the building information were edited: the
    // layer choice from the model, the current line kept where it still
    // exists, and the panel's storey rows for the storeys there are now.
    void RefreshLayerChoice();
    // Zooms the plan onto a located element and flashes its marker on a
    // timer (the window keeps handling events meanwhile).
    void ShowLocation(const TLocatePlan& Plan, bool ShiftHeld);
    // Makes the level record of storey Floor current; false when none is.
    bool SelectStorey(uint8_t Floor);
    class TEditorErrorCheck& ErrorCheck() { return *fErrorCheck; }
    class TEditorKeisanResults& KeisanResults() { return *fKeisanResults; }
    // The calculation results and warnings of the open building: the
    // commands calculate into them and the result windows show them.
    void HandCalcResults(class TKeisanMain& Results, class TList_KeisanWarning& Warnings);
    // Enables (mode 1) or shows (other modes) every menu entry of Op, and
    // the direct-command buttons of Op and of the operations below it.
    void SetCommandState(int Mode, TOpeType Op, bool Value) override;
    void SetUnavailableReason(TOpeType Op, const std::string& Reason) override;
    void BeginCommandStates() override;
    void EndCommandStates() override;
    // How often the menu bar was brought up to date with the entries' states.
    int MenuBarSyncs() const { return fMenuBarSyncs; }
    TMenu MainMenu;
    std::vector<TMenuItem*> MenuToolBarItems;

    // The widgets under the names the program uses for them.
    TQPaintBoxWidget* pntBrd = nullptr;
    TQBtnPanelWidget* btnPanel = nullptr;
    QLabel* sbrMsg[2] = {nullptr, nullptr};
    QLabel* sbrPos[3] = {nullptr, nullptr, nullptr};
    QCheckBox* chkEnter = nullptr;
    QPushButton* btnEnter = nullptr;
    QToolButton* btnEtcMenu = nullptr;
    std::array<QToolButton*, 8> btnSnap{};
    std::vector<QToolButton*> DirectCommandButtons;
    QComboBox* cmbPaper = nullptr;
    QComboBox* cmbCutSize = nullptr;
    QComboBox* cmbGridSet = nullptr;
    QLineEdit* edtOffX = nullptr;
    QLineEdit* edtOffY = nullptr;
    QToolButton* btnUndo = nullptr;
    QToolButton* btnRedo = nullptr;
    QToolButton* btnUpDate = nullptr;
    std::vector<std::string> LayerNames;  // cmbLayer's lines
    QComboBox* cmbLayer = nullptr;
    QComboBox* cmbName = nullptr;
    QPushButton* btnFlrUp = nullptr;
    QPushButton* btnFlrDn = nullptr;
    class TPatternGridWidget* grdList = nullptr;
    // The three drawing-pattern sets and the window's working pattern.
    TDrawPatternSets Patterns;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool KeyReleased(const void* Control, uint16_t Key);

private:
    // The panel's storey count from the open project's building information.
    void PanelStoreyCount();
    // TEditorView.
    void StatusTextChanged(int Panel, const std::string& Text) override;
    void RedrawPlan() override;
    void PopupCandidates(const std::vector<TCandidate>& Entries) override;
    void ContinuousStateChanged() override;
    void EtcMenuStateChanged() override;
    void CursorChanged(int32_t Cursor) override;
    void FocusConfirm() override;
    void ScheduleDrain() override;
    void CommandEnded() override;
    void SheetOffsetChanged() override;
    void GetCurrentPatternData(TDrawPtnData& Data) const override;

    // TEditorProjectView.
    void EnableProjectControls(bool Enabled) override;
    void FillLayerCombo(const std::vector<std::string>& Names) override;
    void ShowViewControls(const TViewControls& Values) override;
    TViewControls ViewControls() const override;
    void SetUndoButtons(bool CanUndo, bool CanRedo) override;
    void RefreshItemCounts() override;
    void ShowFirstMenuLevel() override;
    void ProjectChanged() override;
    void ProjectLoaded() override;
    bool ChooseProject(const std::function<void()>& CloseProject) override;
    bool AskSaveAsName(std::string& Name, std::string& HouseCode) override;
    void CloseWindow() override;

    void BuildMenuBar();
    void SyncMenuBar();
    void ApplyStartupCommandStates();
    QWidget* BuildTopBar();
    QWidget* BuildCommandRow();
    void BuildDirectCommandButtons(QWidget* Row);
    QWidget* BuildEtcButton();
    void LoadSnapGlyphs();
    void SyncSnapButtons();
    void DrawEmptyPlan();
    void ShowPointerPosition(int32_t X, int32_t Y);
    void ApplyViewFromControls();
    void FitPaper();
    // The current level record to the view: its storey, caption, floor text
    // and floor buttons; Force rebuilds the level's lists even when the
    // storey stays.
    void ApplyLevel(bool Force);
    void LayerChanged();
    void FillPatternNames();
    void PatternChanged();
    void ReloadPatterns();
    void ApplyFrameTexts();

    TCommandHandlerTable& fHandlers;
    std::unique_ptr<TVCLCanvas> fCanvas;
    std::unique_ptr<TPlanEditorCore> fCore;
    std::unique_ptr<TEditorProject> fProject;
    std::unique_ptr<class TDerivedMemberHooks> fDerived;
    std::unique_ptr<TSubMenuClick> fSubMenu;
    // TSubMenuView.
    void ShowOnButtonPanel(TOpeType Op) override;
    void ShowFollowUpOnButtonPanel(TOpeType Chosen, TOpeType FollowUp) override;
    void ReleaseZoomButtons() override;
    TMenuItem* FindMenuEntry(TOpeType Op);
    std::unique_ptr<TEditorNewProjectDialogs> fNewProjectDialogs;
    std::unique_ptr<class TEditorErrorCheck> fErrorCheck;
    std::unique_ptr<class TEditorKeisanResults> fKeisanResults;
    QMenu* popEtcMenu = nullptr;
    std::map<TMenuItem*, QAction*> fActions;
    std::map<TOpeType, std::string> fUnavailableReasons;
    int fCommandStateBatch = 0;
    bool fMenuBarStale = false;
    int fMenuBarSyncs = 0;
    std::vector<std::pair<TOpeType, QToolButton*>> fDirectOps;
    bool fShownOnce = false;
    void CreatePanel();
    void ReleasePanel();
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TPanelWindow> fPanelWindow;
    std::unique_ptr<TPanelModalGate> fPanelGate;
    // The roof option panel: created after the first project load.
    void CreateRoofPanel();
    std::unique_ptr<TTF301> fRoofPanel;
    std::unique_ptr<TPanelWindow> fRoofPanelWindow;
    bool fDrainQueued = false;
    int fRedrawLock = 1;
    TPlanViewWindow fView;
    std::unique_ptr<TPatternGrid> fPatternGrid;
    // The elevation window's link to this window.
    void InstallSectionWindowLink();
    void ReleaseSectionWindowLink();
    void SectionWindowProjectChanged();
    uint64_t fSectionProject = 0;  // the open project's identity the windows show
    std::unique_ptr<class TEditorSectionHost> fSectionHost;
    QToolButton* btnSectionWindow = nullptr;
    QToolButton* btnPerspectiveWindow = nullptr;
    QToolButton* btnInfo = nullptr;
};
