#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "editor/command_handlers.h"
#include "editor/plan_editor_core.h"
#include "editor/plan_view_state.h"
#include "platform/menus.h"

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

// The plan editor's main window: shows the editor core's state and passes
// the user's input to it. Commands, step states and the posted queue live in
// the core; this class only binds them to widgets.
class TPF900 : public QMainWindow, private TEditorView {
    Q_OBJECT

public:
    explicit TPF900(TCommandHandlerTable& Handlers, QWidget* Parent = nullptr);
    ~TPF900() override;

    TPlanEditorCore& Core() { return *fCore; }
    // Enables (mode 1) or shows (other modes) every menu entry of Op, and
    // the direct-command buttons of Op and of the operations below it.
    void SetCommandState(int Mode, TOpeType Op, bool Value);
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

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool KeyReleased(const void* Control, uint16_t Key);

private:
    // TEditorView.
    void StatusTextChanged(int Panel, const std::string& Text) override;
    void RedrawPlan() override;
    void PopupCandidates(const std::vector<TCandidate>& Entries) override;
    void ContinuousStateChanged() override;
    void EtcMenuStateChanged() override;
    void CursorChanged(int32_t Cursor) override;
    void FocusConfirm() override;
    void ScheduleDrain() override;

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

    TCommandHandlerTable& fHandlers;
    std::unique_ptr<TVCLCanvas> fCanvas;
    std::unique_ptr<TPlanEditorCore> fCore;
    QMenu* popEtcMenu = nullptr;
    std::map<TMenuItem*, QAction*> fActions;
    std::vector<std::pair<TOpeType, QToolButton*>> fDirectOps;
    bool fShownOnce = false;
    bool fDrainQueued = false;
    int fRedrawLock = 1;
    TPlanViewWindow fView;
};
