#pragma once

// TKF003 (機械設定): the machine environments of the master folder's Zairai
// with their dimension sets, tenon and その他 pages, and TKF004 (定数設定):
// the ABC table of one dimension set. Their values live in
// TMachineSettingsValues and TAbcTableValues.

#include <QDialog>

#include <cstddef>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "core/paths/owner_info.h"
#include "joints/settings/machine_settings_values.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TStringList;

class TKF004 : public QDialog {
public:
    explicit TKF004(QWidget* Owner);
    // Shows the rows; on 確定 the list takes the 26 rows. Whether confirmed.
    bool Execute(TStringList& Abc);
    // Fills the grids from the values and back.
    void FillGrids();
    void ReadGrids();
    void GridRowSet(int Grid, int Row);
    void btnClick(int Tag);

    TAbcTableValues Values;
    QTableWidget* ASG_Grid1;
    QTableWidget* ASG_Grid2;
};

class TKF003 : public QDialog {
public:
    // Folder is gIniMDir, EnvFile gIniMFile; NcKind and the maker's [在来]
    // switches decide the pages.
    TKF003(QWidget* Owner, std::string Folder, std::string EnvFile, int NcKind, const TMetalMaker& Maker);

    TMachineSettingsValues& Values() { return fValues; }
    void Refresh();
    void BtnokClick();
    void btnEnvSavClick(const std::string& Name);
    void btnEnvDelClick();
    void cmbEnvMstrClick(int Index);
    // 定数設定 of a joint page: the set's ABC table, stored at once into the
    // chosen environment's file.
    void btnSetClick(int Number);
    void SetCancelEnabled(bool Enabled);
    void reject() override;

    QTabWidget* PageControl1;
    QComboBox* cmbEnvMstr;
    QPushButton* Btnok;
    QPushButton* Btncan;
    QTableWidget* Grid_1 = nullptr;
    QTableWidget* grdAri_1 = nullptr;
    QTableWidget* grdAri_3 = nullptr;
    QTableWidget* Grid_4;

private:
    QWidget* BuildJointPage(std::ptrdiff_t SpecIndex);
    QWidget* BuildBearing(TArikamaSet& Set);
    QWidget* BuildHozo();
    QWidget* BuildEtc(int NcKind);
    QLineEdit* EtcEdit(const char* Section, const char* Key);
    void FillCodeGrid(QTableWidget* Grid, const TArikamaSet& Set);
    void ColorCodeGrid(QTableWidget* Grid, const TArikamaSet& Set);
    std::string ChosenFile() const;

    TMachineSettingsValues fValues;
    std::string fFolder, fEnvFile;
    bool fCancelEnabled = true;
    bool fRefreshing = false;
    std::vector<std::function<void()>> fRefreshers;
    std::vector<std::pair<QTableWidget*, int>> fCodeGrids;
};

// The machine settings command and the new-project flow: TKF003 for gIniMDir
// and gIniMFile; without CanCancel it has no 中止. Whether it was confirmed.
bool ExecuteMachineSettingsDialog(QWidget* Owner, bool CanCancel);
