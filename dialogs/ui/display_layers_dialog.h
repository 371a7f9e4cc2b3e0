#pragma once

// TPF307: the display layer dialog (表示層設定) on a private copy of the
// model's layer table; 確定 writes it back.

#include <QDialog>

#include "dialogs/display_layers_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TPF307 : public QDialog {
public:
    TPF307(QWidget* Owner, int Storeys);
    TDisplayLayersModel Values;

    QTreeWidget* lstMain;
    QLineEdit *edtName, *edtKijun, *edtMax, *edtMin;
    QComboBox* cmbFloor;
    QPushButton *btnAdd, *btnChg, *btnDel, *btnOk, *btnCan;

    void FillList();
    void RowClicked();
    void ButtonClicked(int Tag);

private:
    TDisplayLayersModel::TEdits Edits() const;
    void ShowEdits(const TDisplayLayersModel::TEdits& E, const TDisplayLayersModel::TStates& S);
};

// Edits the model's layers; true after 確定 (the table was replaced).
bool EditDisplayLayers(QWidget* Owner);
