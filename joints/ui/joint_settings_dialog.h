#pragma once

// TKF002: the joint settings dialog (仕口設定). Its values live in
// TJointSettingsValues; the form shows the pages in use for the project's NC
// kind and metal maker and passes every edit back at once. Pages that are
// never shown have no layout: their keys pass from loading to saving in the
// values object.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "joints/settings/joint_settings_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TKF002 : public QDialog {
public:
    // The paths are the project file (gIniSFile) and the environment folder
    // (gIniSDir) of the caller.
    TKF002(QWidget* Owner, TJointSettingsContext Context, std::string ProjectFile, std::string EnvFolder);

    TJointSettingsValues& Values() { return fValues; }
    void Refresh();
    // Loads the project file and activates the first shown page.
    void FormShow();
    void BtnokClick();
    void btnEnvSavClick(const std::string& Name);
    void btnEnvDelClick();
    void cmbEnvMstrClick(int Index);
    // Without 中止 only 確定 closes the dialog.
    void SetCancelEnabled(bool Enabled);
    // The project has no joint master: the standard one ("標準", else the
    // first listed) is loaded and chosen, and a line says why, so 確定
    // settles it. False when no environment is listed.
    bool OfferStandardMaster();
    void reject() override;

    QTabWidget* Pages;
    QComboBox* cmbEnvMstr;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnEnvSav;
    QPushButton* btnEnvDel;
    QLabel* lblEnvHint;  // shown with an offered master
    std::array<QTableWidget*, 7> RuleGrids{};

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* Edit(const char* Section, const std::string& Key);
    QWidget* Check(const QString& Caption, const char* Section, const std::string& Key);
    QWidget* Combo(const QStringList& Items, const char* Section, const std::string& Key);
    QWidget* BuildJoint1();
    QWidget* BuildRules(std::initializer_list<int> Grids);
    QWidget* BuildClearance();
    QWidget* BuildOther();
    QWidget* Hidden();
    void RefreshEnvList();

    TJointSettingsValues fValues;
    std::string fProjectFile, fEnvFolder;
    bool fCancelEnabled = true;
    bool fRefreshing = false;
    std::vector<std::function<void()>> fRefreshers;
};

// The joint settings command and the new-project flow: shows TKF002 for
// the open project (gIniSFile, gIniSDir, gMetalPath); without CanCancel it
// has no 中止 and no title-bar buttons. Whether it was confirmed.
bool ExecuteJointSettingsDialog(QWidget* Owner, bool CanCancel);
// The same dialog before the first automatic joints of a project without a
// joint master, offering the standard one, with 中止. Whether it was
// confirmed.
bool ExecuteJointMasterPrompt(QWidget* Owner);
