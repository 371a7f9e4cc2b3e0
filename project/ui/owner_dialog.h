#pragma once

// TPF102: the owner information dialog (施主情報). The rules live in
// TOwnerDialogModel; the form shows it and passes edits back.

#include <QDialog>

#include <array>
#include <optional>
#include <string>

#include "project/owner_dialog_model.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPF102 : public QDialog {
public:
    explicit TPF102(QWidget* Owner = nullptr);

    void LoadOwnerInfo(std::optional<std::string> Name = std::nullopt);
    // Shows the form modally; OK = 1.
    int Execute(int Mode);
    void Prepare(int Mode);
    // btnOkClick: true when the dialog closed with OK.
    bool OkClick();
    const std::string& ProjectName() const { return Model.ProjectName; }

    TOwnerDialogModel Model;

    QLineEdit* edtDataDir = nullptr;
    QLabel* lblDataDir = nullptr;
    std::array<QLineEdit*, 11> edtBld{};  // 1..10
    std::array<QLabel*, 11> lblBld{};
    QGroupBox* pnlYane = nullptr;  // "屋根仕様"
    QComboBox* cmbName = nullptr;
    QPushButton *btnOk = nullptr, *btnCan = nullptr;

    void Push();
    void Pull();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
