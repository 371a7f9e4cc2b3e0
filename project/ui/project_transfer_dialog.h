#pragma once

// TPF104: 工事データの読込／書込. Lists the projects of the data root and what
// the transfer folder holds; the four buttons read or write the selected or
// all items through TransferItems.

#include <QDialog>

#include <string>

#include "project/project_transfer.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPF104 : public QDialog {
public:
    explicit TPF104(QWidget* Owner = nullptr);

    // Shows the form modally with the transfer folder (with its trailing
    // separator); 1 (OK) when something was read into the data root. The
    // folder last used is left in TransferFolder for the caller to store.
    int Execute(const std::string& Folder);
    // Creating and showing without the modal loop (for tests).
    void Prepare(const std::string& Folder);

    // Tag 1 read the selected, 2 read all, 3 write the selected, 4 write all.
    void TransferClick(int Tag);
    // Accepts the typed folder (asks to create a missing one).
    void FolderExit();
    void FillLists();

    std::string TransferFolder;  // gDataCompDir
    bool SomethingRead = false;
    TTransferOptions Options;

    QLabel *LblData1 = nullptr, *LblMsg = nullptr;
    QListWidget *LstDat1 = nullptr, *LstDat2 = nullptr;
    QLineEdit* EdtDir = nullptr;
    QPushButton *SpdDir = nullptr, *SpdBtn1 = nullptr, *SpdBtn2 = nullptr, *SpdBtn3 = nullptr, *SpdBtn4 = nullptr,
                *BitCancel = nullptr;
};
