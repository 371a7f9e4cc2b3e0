#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "calc/views/stress_output_choice.h"

class QButtonGroup;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TQPaintBoxWidget;
class TVCLCanvas;
class TKeisanMain;

// 応力図出力部材選択: which horizontal members take part in the member
// stress check and its diagrams, one page per member group, the selected
// member's diagrams beside the list.
class TKOF07 : public QDialog {
    Q_OBJECT

public:
    // The choice is made on Building and confirmed into it.
    TKOF07(QWidget* Owner, BuildingModel& Building, TKeisanMain& Results);
    ~TKOF07() override;

    // 1 confirmed (the marks are written), 2 cancelled.
    int Execute();
    void Paint();
    void ZoomAll();

    TStressOutputChoice State;
    QTabWidget* PageControl1 = nullptr;
    std::array<QTreeWidget*, cStressPageCount> Lists{};
    TQPaintBoxWidget* pntBrd = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCan = nullptr;
    QPushButton* btnTyp1 = nullptr;
    QPushButton* btnTyp2 = nullptr;
    QPushButton* btnLong = nullptr;
    QPushButton* btnShortSnow = nullptr;
    QPushButton* btnLongSnow = nullptr;

    // Fills the lists and tabs from the state (after Build or a sort).
    void ShowPages();

private:
    void ReadMarks();
    void ShowPage(int Page);
    BuildingModel& fBuilding;
    TKeisanMain& fResults;
    std::unique_ptr<TVCLCanvas> fCanvas;
    bool fFilling = false;
};

// The dialog of cOpStressChartSet on Building with the open project's
// settings: true when confirmed.
bool ExecuteStressOutputChoice(QWidget* Owner, BuildingModel& Building, TKeisanMain& Results);
