#pragma once

// TMF004 (the ten price-user names) and TMFSelect (the hardware maker
// choice) of the master editor.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QTableWidget;

class TMF004 : public QDialog {
public:
    explicit TMF004(QWidget* Owner);
    // 確定: writes MastTankaUser.CSV; an error is shown and the dialog stays.
    void Confirm();

    QTableWidget* grdTankaUser;
};

class TMFSelect : public QDialog {
public:
    TMFSelect(QWidget* Owner, const std::vector<std::string>& Choices);
    QComboBox* cmbList;
};

// The chosen maker's folder (gMetalDir + name); with no maker folder the
// current gMetalPath, without showing anything; nothing when the user gave
// up (中止 or Escape).
std::optional<std::string> SelectMetalFolder(QWidget* Owner = nullptr);

// Places Form at the screen point by an anchor 0..8 (4: its centre).
void MoveForm(QWidget& Form, int Anchor, int X, int Y);
