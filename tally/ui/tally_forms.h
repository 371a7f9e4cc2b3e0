#pragma once

// The tally's windows: the sheet preview (TSF002), the stock-length dialog
// (TSF000), the launcher (TSF005) and the result viewer (TSF001).

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "geometry/paint_box.h"
#include "tally/stock_selection.h"
#include "tally/tally_layout.h"
#include "tally/tally_pages.h"
#include "tally/ui/tally_gestures.h"

class BuildingModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TQPaintBoxWidget;

// TSF002: one sheet of the current report kind, composed on first showing.
class TSF002 : public QDialog {
    Q_OBJECT
public:
    explicit TSF002(QWidget* Parent = nullptr);
    ~TSF002() override;

    // Composes the pages and fills the page list (the first activation).
    void ComposePages();
    void SelectPage(int Index);
    // The gesture handler: Kind 1 press, 2 move, 3 release.
    void HandleMouse(int Kind, TShiftState Shift, int X, int Y);
    // Pages From..To on the program's printer; a PDF when it has a file name.
    void PrintPages(int From, int To);
    void FitView();
    void PaintPreview();

    QComboBox* PageList() const { return cmb2; }
    TQPaintBoxWidget* PaintBox() const { return pntBrd; }
    const TTallyView& View() const { return fView; }
    QString Hint() const;
    const TallyLayout& Layout() const { return fLayout; }

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PrintClicked();
    void SetHint(const std::string& Text);

    TallyLayout fLayout;
    TTallyView fView;
    TQPaintBoxWidget* pntBrd = nullptr;
    QComboBox* cmb2 = nullptr;
    QToolButton* btnPrn = nullptr;
    QLabel* sbrMsg0 = nullptr;
    QLabel* sbrMsg1 = nullptr;
    bool fComposed = false;
    bool fPrinting = false;
    TTallyGestures fGestures;
};

// TSF000: ticks of the stock lengths per tally type.
class TSF000 : public QDialog {
    Q_OBJECT
public:
    // The stock masters of the building's members. NcMode shows 確定 instead
    // of 集計処理 and hides 戻る and the price user.
    TSF000(const BuildingModel& Building, bool NcMode, bool Refresh, QWidget* Parent = nullptr);
    ~TSF000() override;
    // Writes the ticks back (the OK buttons do it before closing).
    void Confirm();
    bool WithHardware() const;
    QTabWidget* Pages() const { return PageControl1; }
    QTableWidget* Grid(int Index) const;

private:
    std::vector<TStockTab> fTabs;
    std::vector<QTableWidget*> fGrids;
    QTabWidget* PageControl1 = nullptr;
    QComboBox* cmbUser = nullptr;
    bool fHardware = true;
};

// TSF001: the records of the current report kind, one grid per member type.
class TSF001 : public QDialog {
    Q_OBJECT
public:
    // WithCsv shows CSV出力 (the tally commands' viewer).
    explicit TSF001(QWidget* Parent = nullptr, bool WithCsv = false);
    QTabWidget* Pages() const { return ctrPage; }
    bool SettingsMenuShown() const { return fSettingsShown; }

private:
    QTabWidget* ctrPage = nullptr;
    bool fSettingsShown = false;
};

// TSF005: one button per report kind.
class TSF005 : public QDialog {
    Q_OBJECT
public:
    // The re-tally command tallies the building. ForNc hides the hardware
    // sheet button and the re-tally command.
    TSF005(const BuildingModel& Building, bool ForNc, QWidget* Parent = nullptr);
    // The viewers it opens offer CSV出力.
    bool ViewerCsv = false;
    QPushButton* ReportButton(int ReportKind) const;
    void UpdateReportButtons();
    // Opens the viewer of a report kind modally.
    void OpenReport(int ReportKind);

private:
    const BuildingModel& fBuilding;
    std::vector<QPushButton*> fButtons;  // by report kind 0..20, null where none
};

// Installs the tally's forms behind the tally seam (the NC writer's tally).
void InstallTallyForms();
void UninstallTallyForms();
