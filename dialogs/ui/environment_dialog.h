#pragma once

// TKF001: the environment settings dialog (環境設定). The settings live in
// TEnvironmentDialogModel; the form shows the groups the user edits and
// passes every change back at once. Keys of hidden groups and pages are
// carried by the model from load to save without a widget.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/environment_dialog_model.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

class TKF001 : public QDialog {
public:
    TKF001(QWidget* Owner, bool SkipGlobals, bool NoCancel, const std::string& MetalPath, const std::string& IniPath,
           double GridModule = 91000, int StoreyCount = 2, const TMastSet* MastSet = nullptr);

    TEnvironmentDialogModel& Values() { return fModel; }
    // Shows the model in every control.
    void Refresh();
    // 確定: saves, reloads the globals (unless told not to) and closes with OK.
    void btnOkClick();
    // 中止, Escape and closing: only while 中止 is offered.
    void reject() override;

    QTabWidget* Pages;
    QComboBox* cmbEnvMaster;
    QComboBox* cmbColourSet;
    std::array<QTableWidget*, 4> ColourGrids{};
    QTableWidget* grdInputSize;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Builders of bound controls; each registers how it is refreshed.
    QLineEdit* Edit(QWidget* Parent, const char* Section, const std::string& Key);
    QWidget* Check(QWidget* Parent, const QString& Caption, const char* Section, const std::string& Key);
    QWidget* Radios(QWidget* Parent, const QStringList& Captions, const std::vector<int>& Values,
                    const char* Section, const std::string& Key);
    QWidget* BuildCommon();
    QWidget* BuildAxes(int D);
    QWidget* BuildPlan();
    QWidget* BuildRoof1();
    QWidget* BuildRoof2();
    QWidget* BuildSection();
    QWidget* BuildPerspective();
    QWidget* BuildColours();
    QWidget* BuildInputSizes();
    QWidget* BuildTally();
    QWidget* BuildMasterBar();
    void RefreshMasters();
    void RefreshInputSizes();

    TEnvironmentDialogModel fModel;
    std::vector<std::function<void()>> fRefreshers;
    bool fRefreshing = false;
    // Edit-field undo: the text when the field got the focus.
    QString fRemembered;
    bool fSelectAllOnClick = false;
};
