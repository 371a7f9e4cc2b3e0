#pragma once

// TPF107: the project name dialog (物件情報). The rules live in
// TProjectNameDialogModel; the form shows it and passes edits back.

#include <QDialog>

#include <string>

#include "project/project_name_dialog_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TPF107 : public QDialog {
public:
    explicit TPF107(QWidget* Owner = nullptr);

    // Shows the form modally; OK = 1, then Name and Code hold the typed texts.
    int Execute(int Mode, std::string& Name, std::string& Code);
    void Prepare(int Mode, const std::string& Name, const std::string& Code);
    // btnOkClick: true when the dialog closed with OK.
    bool OkClick();

    TProjectNameDialogModel Model;

    QLabel *lblDataDir = nullptr, *lblCode = nullptr;
    QLineEdit *edtDataDir = nullptr, *edtBld10 = nullptr;
    QPushButton *btnOk = nullptr, *btnCan = nullptr;

    void Push();
    void Pull();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
