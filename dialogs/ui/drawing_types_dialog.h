#pragma once

// TAF001: the drawing type dialog (図面タイプ設定): lists, adds and changes
// the label templates; 保存 writes them into "作図環境.ini".

#include <QDialog>
#include <string>

#include "dialogs/drawing_types_model.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;

class TAF001 : public QDialog {
public:
    TAF001(QWidget* Owner, const std::string& Folder);
    TDrawTypesModel Values;

    QTreeWidget* lstMain;
    QLineEdit* edtName;
    QPlainTextEdit* Memo;
    QToolButton *btnLeft, *btnCenter, *btnRight, *btnNone, *btnAll, *btnOne;
    QTableWidget* typList;
    QPushButton *Button1, *Button2, *btnOk, *btnCan;

    void FillList();
    void RowClicked();
    void InsertMacro(int Code);
    void AddOrChange(int Tag);
    // 保存: false (the dialog stays) when the file cannot be written.
    bool SaveTypes();

private:
    void ApplyAlignment();
    std::string fPath;
};
