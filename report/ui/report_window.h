#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "report/composition/report_window_state.h"

class QLabel;
class QLineEdit;
class QSplitter;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFKOZ16;
class TQPaintBoxWidget;
class TVCLCanvas;

// The calculation report window: the pages of the reports of one mode, one
// at a time on a zooming paint box, with the tree of headings, the page
// buttons, the check-list buttons, the NG list, printing and PDF.
class TFKOZ10 : public QDialog {
public:
    // The window reports on Building, its opener's.
    TFKOZ10(QWidget* Owner, const BuildingModel& Building, TKeisanMain& Results, uint8_t Mode);
    ~TFKOZ10() override;

    // Unpacks, loads the check list, builds or reads the pages and shows the
    // first report kind (done by the first show when not called before).
    void Open();
    // Packs the report folders when pages were rebuilt (done on close).
    void Shut();

    void ShowReportKind(int Tab);
    void GoToPage(const std::string& PageText);
    void FitPageToView();
    void PaintPage();
    void btn_Click(int Tag);
    void edtPageNowEnter();
    void edtPageNowExit();
    void edtPageNowReturn();
    void treViewChange(QTreeWidgetItem* Node);
    // Every page into a PDF file; false (the old file kept) when the write
    // failed or was cancelled, with the message shown.
    bool WritePdf(const std::string& FileName);

    TReportWindowState& State() { return fState; }
    int CurrentTab() const;
    uint8_t Regenerated() const { return fState.Regenerated; }

    QTabBar* TabControl1 = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnPDF = nullptr;
    QToolButton* btnPre = nullptr;
    QToolButton* btnNext = nullptr;
    QLineEdit* edtPageNow = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPageMax = nullptr;
    QToolButton* btnRemake = nullptr;
    QToolButton* btnChkList_Set = nullptr;
    QToolButton* btnChkList_Init = nullptr;
    QToolButton* btnSbnView = nullptr;
    QToolButton* btnNGView = nullptr;
    QTreeWidget* treView = nullptr;
    QSplitter* Splitter1 = nullptr;
    TQPaintBoxWidget* pntBrd = nullptr;
    TQPaintBoxWidget* BmpPntBrd = nullptr;
    TFKOZ16* NGWindow = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // Escape and the dialog's own closing end here without a close event.
    void done(int Result) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildControls();
    void LoadPatternNames();
    void LoadCheckList(uint8_t Reset);
    void Rebuild(bool KeepPage, const std::string& PageText, int Tab);
    void ShowPage(int32_t Page);
    void PrintPages();
    void WheelZoom(int32_t Delta, int32_t X, int32_t Y, bool& Handled);
    int32_t PageCount() const;

    TReportWindowState fState;
    std::unique_ptr<TVCLCanvas> fPageCanvas;
    bool fOpened = false;
    bool fShut = false;
    // Set while the first show composes the pages: a close asked for then
    // waits until the dialog's own loop runs, or that loop would never end.
    bool fComposing = false;
    std::optional<int> fCloseAsked;
    bool fTreeReady = true;
};

// The report command of the main window: the window of the mode on
// Building, shown modally; true when it rebuilt pages or added section
// marks (the project then changed).
bool OpenReportWindow(const BuildingModel& Building, TKeisanMain& Results, uint8_t Mode, QWidget* Owner = nullptr);
