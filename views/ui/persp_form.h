#pragma once

// The perspective window 投影図: one instance beside the plan window, shown
// through ShowPerspectiveWindow and released by ReleasePerspectiveWindow.
// The window state below the widgets holds the scene and camera; this form
// shows them and forwards the paint box's mouse and keys.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTableWidget;
class QToolButton;
class BuildingModel;
class TPF30P;
class TQPaintBoxWidget;

class TPerspectiveForm : public QWidget {
    Q_OBJECT
public:
    // The window shows Building, its opener's.
    TPerspectiveForm(QWidget* Parent, BuildingModel& Building);
    ~TPerspectiveForm() override;

    TPF30P& State() { return *fState; }
    // Kind list, pattern names and buttons from the state.
    void Sync();

    TQPaintBoxWidget* pntBrd = nullptr;
    std::array<QToolButton*, 4> btnL{};  // 全線, 線消, 面消, 面切
    QToolButton* btnWalk = nullptr;
    QToolButton* btnSel = nullptr;
    QComboBox* cmbName = nullptr;
    QComboBox* cmbName1 = nullptr;  // presets
    QToolButton* btnSave = nullptr;
    QToolButton* btnDel = nullptr;
    // The name for 登録 (an input dialog); false on cancel.
    std::function<bool(std::string&)> AskPresetName;
    QToolButton* btnOtherPatterns = nullptr;
    std::array<QToolButton*, 5> btnFlr{};  // 1 .. 5 階
    QTableWidget* grdList = nullptr;
    QLabel* sbtMsg = nullptr;
    QProgressBar* pbrCnt = nullptr;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildControls();
    void ListPressed(int Row);
    void PopupOtherPatterns();
    void Rebuild();
    void SyncPresets();
    void SavePresetClicked();
    void DeletePresetClicked();

    std::unique_ptr<TPF30P> fState;
    bool fSyncing = false;
    int fPopupRow = -1;
    QMenu* popgrdList = nullptr;
};

// Creates the window on Building on first use (again when the one open shows
// another building) for drawing environment StructMode (0 一般,
// 1 許容応力度計算, 2 壁量計算) and shows it.
void ShowPerspectiveWindow(QWidget* MainWindow, BuildingModel& Building, int32_t StructMode);
// Frees the window when it exists (no close handling).
void ReleasePerspectiveWindow();
// The plan window edited the drawing settings.
void ReloadPerspectivePatterns();
// The window while it exists.
TPerspectiveForm* PerspectiveWindow();
