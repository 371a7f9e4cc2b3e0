#pragma once

// TPF306: the grid-axis dialog (通り芯入力 / 通り芯編集). The values live in
// TGridAxisDialogModel; the form shows them and passes edits back.

#include <QDialog>

#include <array>
#include <string>

#include "dialogs/grid_axis_dialog_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

class TPF306 : public QDialog {
public:
    // Creates the form in input mode: the defaults of the environment file
    // EnvIniPath. ProjectFolder receives the naming settings on OK.
    TPF306(QWidget* Owner, std::string EnvIniPath, std::string ProjectFolder, double GridModule,
           TGridAxisElevationViews* Views = nullptr);

    void SetMode(TGridAxisDialogModel::TMode Mode);
    TGridAxisDialogModel& Values() { return fModel; }
    // OK: applies the dialog; closes with OK, or as cancelled when a
    // direction has fewer than 2 axes.
    void btnOkClick();
    // Shows the model in the controls.
    void Refresh();

    struct TDirControls {
        QLineEdit* edt;        // edtX
        QSpinBox* arw;         // arwX
        QLineEdit* edtS;       // edtXs
        QTableWidget* grd;     // grdX
        QLineEdit* edtT;       // edtXt
        QLineEdit* edtE;       // EdtXe
        QLineEdit* edtNamE;    // edtXnamE
        QComboBox* cmbNam;     // cmbXnam
        QLineEdit* edtSetV;    // edtXSetV
        QComboBox* cmbSetA;    // cmbXSetA
        QComboBox* cmbSetW;    // cmbXSetW
        std::array<QToolButton*, 10> btn;  // btnX_1..btnX_10
        QToolButton* btnCpy;   // btnXcpy
        QPushButton* btnIns;   // btnXins
    };
    std::array<TDirControls, 2> Ctl{};

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* BuildDirection(int D);
    void ReadGrid(int D);
    void BindDirection(int D);

    TGridAxisDialogModel fModel;
    std::string fEnvIniPath, fProjectFolder;
    TGridAxisElevationViews* fViews;
    bool fRefreshing = false;
};

// The new-project flow: the dialog in input mode; when it is not closed
// with OK, a fresh dialog's OK runs without showing it, so that the
// project always gets grid axes.
void InputGridAxesForNewProject(QWidget* Owner, const std::string& EnvIniPath, const std::string& ProjectFolder,
                                double GridModule, TGridAxisElevationViews* Views = nullptr);
