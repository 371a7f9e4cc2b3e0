#pragma once

#include <QDialog>
#include <vector>

#include "report/check_lists/check_list_dialog.h"

class QTableWidget;
class QTabWidget;
class QPushButton;

// A grid of a check-list dialog: shows a grid model and keeps its ticks in
// step with the tick cells.
class TCheckListGridView {
public:
    TCheckListGridView(QTableWidget* Table, TCheckListGrid& Grid) : fTable(Table), fGrid(Grid) {}
    void Refresh();
    // The ticks of the table into the model (before the read-back).
    void TakeTicks();
    QTableWidget* Table() const { return fTable; }

private:
    QTableWidget* fTable;
    TCheckListGrid& fGrid;
};

// 構造計算書　チェックリスト設定: four tabs over the allowable-stress list.
class TFKOZ13 : public QDialog {
public:
    TFKOZ13(QWidget* Owner, TList_KyoSta_ChkList& List, int32_t Fe);
    // mrOk exactly when a tick changed; the list then holds the new ticks.
    TModalResult Execute();
    // Confirming as the OK button does, without the modal loop.
    TModalResult Confirm();

    TFKOZ13Model& GridModel() { return fModel; }
    QTabWidget* APCKyoSta = nullptr;
    QTableWidget* AdvKyoSta[4] = {};
    QPushButton* Btnok = nullptr;
    QPushButton* Btncan = nullptr;

private:
    TList_KyoSta_ChkList& fList;
    TFKOZ13Model fModel;
    std::vector<TCheckListGridView> fViews;
};

// 壁量計算書　チェックリスト設定: one grid over the wall-quantity list.
class TFKOZ11 : public QDialog {
public:
    TFKOZ11(QWidget* Owner, TList_HekSta_ChkList& List);
    TModalResult Execute();
    TModalResult Confirm();

    TFKOZ11Model& GridModel() { return fModel; }
    QTableWidget* AdvHekSta = nullptr;
    QPushButton* Btnok = nullptr;
    QPushButton* Btncan = nullptr;

private:
    TList_HekSta_ChkList& fList;
    TFKOZ11Model fModel;
    std::vector<TCheckListGridView> fViews;
};
