#pragma once

// TBF000: マスター・設定のエクスポート／インポート. Export packs the checked
// kinds into the chosen folder; import lists the archives found there with
// the kinds each holds and restores the checked ones.

#include <QDialog>

#include <array>
#include <string>

#include "project/master_backup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TBF000 : public QDialog {
public:
    explicit TBF000(QWidget* Owner = nullptr);

    // Shows the form modally; the bits of the kinds replaced (0 on export).
    int Execute(bool ImportMode);
    void Prepare(bool ImportMode);

    void SelectFolder(const std::string& Folder);
    void ScanArchives();
    void SelectArchive(int Row);
    void UpdateStartButton();
    void StartClick();

    bool FImportMode = false;
    int FResult = 0;
    std::string FScannedDir;
    std::string FSelectedArchive;
    std::string Folder;  // with its trailing separator

    QComboBox* CmbDir = nullptr;
    QLabel* LblDir = nullptr;
    QGroupBox *Grp01 = nullptr, *Grp02 = nullptr;
    QTableWidget* LstArc = nullptr;
    std::array<QCheckBox*, 6> Chk{};
    QPushButton* SpdBtn = nullptr;
};
