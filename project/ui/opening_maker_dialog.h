#pragma once

// TPF106: the opening-maker choice (開口ﾒｰｶｰ選択). It can only be left
// through OK, which stores the chosen maker.

#include <QDialog>

#include "project/opening_maker_choice.h"

class QListWidget;
class QPushButton;

class TPF106 : public QDialog {
public:
    explicit TPF106(QWidget* Owner = nullptr);

    bool HasEntries() const { return Model.HasEntries; }
    // FormShow, the modal loop, FormClose. Nothing when the list is empty.
    void Execute();
    // FormShow without the modal loop: false for an empty list.
    bool Prepare();
    // What leaving the dialog does: the selected name is stored.
    void Finish();

    TOpeningMakerChoice Model;
    QListWidget* List = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void reject() override {}  // no way out but OK

protected:
    void closeEvent(QCloseEvent* Event) override;
};
