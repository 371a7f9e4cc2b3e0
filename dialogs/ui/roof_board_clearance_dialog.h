#pragma once

// TTF311: the roof-board clearance dialog (野地合板外周領域クリア設定).

#include <QDialog>

#include <array>

#include "dialogs/roof_board_clearance_model.h"

class QButtonGroup;
class QLineEdit;
class QSpinBox;
class QTabBar;

class TTF311 : public QDialog {
public:
    explicit TTF311(QWidget* Owner = nullptr);
    void LoadPatterns(const TRoplPatternSet& Set);
    void StorePatterns(TRoplPatternSet& Set);
    TRoofBoardClearanceModel& Values() { return fModel; }

    QSpinBox* btnCnt;    // with its edit edtCnt
    QTabBar* tab;
    QLineEdit* edtName;
    std::array<QLineEdit*, reEdgeCount> Edit{};
    std::array<QButtonGroup*, reEdgeCount> RadioGroup{};

private:
    void Show();
    void Read();
    TRoofBoardClearanceModel fModel;
    bool fRefreshing = false;
};

// Edits the set in place; true after 戻る.
bool EditRoofSheathingPatterns(const std::string& Caption, int X, int Y, TRoplPatternSet& Set);
