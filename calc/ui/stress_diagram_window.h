#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "calc/views/stress_diagram_view.h"

class QSplitter;
class QTabBar;
class QTableWidget;
class TQPaintBoxWidget;
class TVCLCanvas;
class TExCanvas;
class TKeisanMain;

// The stress-diagram window (応力図) of one section-check member: the load,
// shear, moment and deflection diagrams on the left for the load case of
// the first tab set, the member, load and stress grids on the right. It
// frees itself when closed and keeps its place, size and splitters in the
// program ini.
class TFKOZ06 : public QWidget {
    Q_OBJECT

public:
    // The window shows the members of Building, its opener's.
    TFKOZ06(QWidget* Owner, const BuildingModel& Building, const TKeisanMain& Results);
    ~TFKOZ06() override;

    void ShowMember(int32_t OfsIndex);
    void Paint();
    void ZoomAll();
    TExCanvas* GetCanvas();
    void TabControl1Change();
    void TabControl2Change();

    TStressDiagramModel State;
    QTabBar* TabControl1 = nullptr;
    QTabBar* TabControl2 = nullptr;
    TQPaintBoxWidget* pntBrd = nullptr;
    QTableWidget* AdvBuzaiInfo = nullptr;
    QTableWidget* AdvLoadInfo = nullptr;
    QTableWidget* AdvStressInfo = nullptr;
    QSplitter* SplitterH = nullptr;
    QSplitter* SplitterV = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void LoadLayout();
    void SaveLayout();
    void ShowGrids();
    void ShowStressGrid();
    std::unique_ptr<TVCLCanvas> fCanvas;
    bool fShown = false;
};

// The window of the one-member check: created on Building when there is
// none, shown (not modal) with the member.
TFKOZ06* ShowStressDiagramMember(QWidget* Owner, const BuildingModel& Building, const TKeisanMain& Results,
                                 int32_t OfsIndex);
// The open window, null when none exists.
TFKOZ06* StressDiagramWindow();
