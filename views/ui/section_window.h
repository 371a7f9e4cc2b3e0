#pragma once

// The elevation window 立面図 (TPF30D): one instance beside the plan window,
// shown through ShowSectionWindow, released by ReleaseSectionWindow. Its
// state and rules are TSectionWindowModel's; this widget shows them.

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QToolButton;
class TQBtnPanelWidget;
class TQPaintBoxWidget;
class BuildingModel;
class TKeisanMain;
class TSectionWindowModel;
class TVCLCanvas;

class TPF30D : public QWidget {
    Q_OBJECT
public:
    // The window shows and edits Building, with its Results, its opener's.
    TPF30D(QWidget* Parent, BuildingModel& Building, TKeisanMain* Results);
    ~TPF30D() override;

    TSectionWindowModel& State() { return *fModel; }
    // Shows what the model holds.
    void Sync();

    TQPaintBoxWidget* pntBrd = nullptr;
    TQBtnPanelWidget* btnPanel = nullptr;
    QComboBox* cmbTori = nullptr;
    QComboBox* cmbPaper = nullptr;
    QComboBox* cmbCutSize = nullptr;
    QComboBox* cmbName = nullptr;
    QLineEdit* edtOffX = nullptr;
    QLineEdit* edtOffY = nullptr;
    QToolButton* btnSwichi = nullptr;
    QToolButton* btnUpDate = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnUndo = nullptr;
    QToolButton* btnRedo = nullptr;
    QToolButton* btnEnter = nullptr;
    QToolButton* btnSelect = nullptr;
    QToolButton* btnOtherPatterns = nullptr;
    QCheckBox* chkEnter = nullptr;
    QTableWidget* grdList = nullptr;
    QLabel* sbrMsg[2] = {nullptr, nullptr};
    QLabel* sbrPos[2] = {nullptr, nullptr};

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void BuildControls();
    void FillList();
    void EditsChanged();
    void ButtonPanelLevelChanged();
    void PopupOtherPatterns();

    std::unique_ptr<TVCLCanvas> fCanvas;
    std::unique_ptr<TSectionWindowModel> fModel;
    bool fSyncing = false;
    int32_t fPopupRow = -1;
    QMenu* popgrdList = nullptr;
};

// Creates the window on Building and its Results on first use (again when the
// one open shows another building), selects the mark with that list index (-1 keeps the
// selection) and shows it. StructMode is the plan window's drawing
// environment (0 一般, 1 許容応力度計算, 2 壁量計算).
void ShowSectionWindow(QWidget* MainWindow, BuildingModel& Building, TKeisanMain* Results, int32_t StructMode,
                       int32_t MarkIndex);
// Frees the window when it exists.
void ReleaseSectionWindow();
// The plan window edited the drawing settings.
void ReloadSectionPatterns();
// The window while it exists.
TPF30D* SectionWindow();
