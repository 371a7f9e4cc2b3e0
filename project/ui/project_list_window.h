#pragma once

// TPF100: the project list window (工事データ選択). The list, its filter and
// sort and the project commands live in TProjectListModel; the form shows
// the grid and passes clicks and edits to it.

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "project/project_list_window_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;

class TPF100 : public QDialog, public TProjectListDialogs {
public:
    TPF100(QWidget* Owner, std::function<void()> OnProjectClosed);
    ~TPF100() override;

    TProjectListModel Model;

    QLabel *Label2 = nullptr, *lblDataDir = nullptr, *lblKensu = nullptr, *Label1 = nullptr, *Label5 = nullptr, *lblDisk = nullptr;
    QComboBox *cmbList = nullptr, *cmbList2 = nullptr;
    std::array<QPushButton*, cKoujiTextCount> SortButtons{};  // by record index
    std::array<QLineEdit*, cProjectFilterEdits> FilterEdits{};  // by filter slot
    QPushButton* btnAbstract = nullptr;
    QScrollArea* pnlHeader = nullptr;  // the sort buttons and filter edits
    QTableWidget* grdData2 = nullptr;
    QWidget *Panel5 = nullptr, *Panel6 = nullptr;
    QPushButton *btnNew = nullptr, *btnBldr = nullptr, *btnBldng = nullptr, *btnInOut = nullptr;
    QPushButton *btnCopy = nullptr, *btnDel = nullptr, *BtnName = nullptr, *btnOk = nullptr, *btnCan = nullptr,
                *btnHensyu = nullptr, *btnSelect = nullptr, *btnHensyu1 = nullptr, *btnHensyu2 = nullptr,
                *btnHensyu3 = nullptr;

    bool AskProjectName(int Mode, std::string& Name, std::string& Code) override;
    bool EditOwner(const std::string& Name) override;
    void EditBuildingInfo(int Lock, const std::string& Name) override;
    bool TransferProjects(std::string& Folder) override;
    // The model into the controls, and the controls into the model.
    void Push();
    void Pull();
    void SetEditMode(bool On);
    // Columns, sort buttons and filter edits to one width each.
    void FitColumns();

private:
    void Run(const std::function<void()>& Command);
};
