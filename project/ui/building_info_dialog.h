#pragma once

// TPF105: the building information dialog (建物情報) with its calculation
// page (構造計算) and the preset bar (建物情報設定). The rules live in
// TBuildingInfoDialogModel; the form shows it and passes edits back.

#include <QDialog>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "project/building_info_dialog_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

class TPF105 : public QDialog {
public:
    explicit TPF105(QWidget* Owner = nullptr);

    // Fills the form from the project and shows it modally; OK = 1.
    int Execute(bool IsNew, int Mode, const std::string& ProjectName);
    // The same without the modal loop (tests, and Execute itself).
    void Prepare(bool IsNew, int Mode, const std::string& ProjectName);
    // btnOkClick: true when the dialog closed with OK.
    bool OkClick();

    TBuildingInfoDialogModel Model;

    // Controls, named as their object names.
    QTabWidget* pgcMain = nullptr;
    QComboBox *cmbEnvMstr = nullptr, *cmbModule = nullptr, *cmbShikuchi = nullptr, *cmbRoofType = nullptr;
    QPushButton *btnEnvSav = nullptr, *btnEnvDel = nullptr, *btnOk = nullptr, *btnCan = nullptr;
    QLineEdit* edtFloor = nullptr;
    QSpinBox* spnFloor = nullptr;
    std::array<QLineEdit*, 7> edtBL{};
    std::array<QLineEdit*, 6> edtFL{}, edtCL{};
    std::array<QLabel*, 7> lblBL{};
    std::array<QLabel*, 6> lblFL{}, lblCL{}, img{};
    // Beside each height: the level it is measured from ("GLから").
    std::array<QLabel*, 7> lblBLBase{};
    std::array<QLabel*, 6> lblFLBase{}, lblCLBase{};
    std::array<QRadioButton*, 4> rdoTaly{}, rdoTugi{};  // LB, RB, LT, RT
    QWidget* pnlRoofType = nullptr;
    QComboBox* cmbKeisan_KeisanRute = nullptr;
    // Calculation page.
    std::vector<QComboBox*> cmbCodes;  // as CalcCodeCombos()
    QComboBox *cmbKeisan_ZishinZ = nullptr, *cmbKeisan_FuuVo = nullptr, *cmbKeisan_TihyoSodo = nullptr,
              *cmbKeisan_ZibanSyu = nullptr, *cmbKeisan_RoofType = nullptr, *cmbKeisan_TouKyuSin = nullptr,
              *cmbKeisan_TouKyuFuu = nullptr, *cmbKeisan_TouKyuSnow = nullptr;
    std::array<QComboBox*, 4> cmbStatements{};
    QLineEdit *edtKeisan_SekiSetu = nullptr, *edtKeisan_SekiJyu = nullptr, *edtKeisan_SenDanCo = nullptr,
              *edtKeisan_KyoTaife = nullptr, *edtKeisan_HeiZizyu = nullptr, *edtKeisan_RC = nullptr,
              *edtKeisan_IntoLossTop = nullptr, *edtKeisan_IntoLossBtm = nullptr, *edtKeisan_AveBeamH2 = nullptr,
              *edtKeisan_AveBeamHR = nullptr, *edtKeisan_AveBeamW2 = nullptr, *edtKeisan_AveBeamWR = nullptr,
              *edtKeisan_DocNo = nullptr;
    QCheckBox *chkKeisan_TaSetu = nullptr, *chkKeisan_YukiStop = nullptr, *chkKeisan_RC = nullptr,
              *chkKeisan_DocNo = nullptr;
    QTableWidget* AdvKeisan_Loss = nullptr;
    std::array<QLabel*, 4> lblJoints{};

    // Model to controls, and controls to model.
    void Push();
    void Pull();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    QWidget* BuildFirstPage();
    QWidget* BuildCalcPage();
    QComboBox* Combo(const char* Name, QWidget* Parent);
    QLineEdit* Edit(const char* Name, QWidget* Parent);
    void Caption(QWidget* Control, QLabel* Label) { fCaptions[Control] = Label; }
    void Show(QWidget* Control, bool Visible);
    void FitToScreen();
    // Pull, run the model's handler, push.
    template <class F>
    void Apply(F&& Handler);

    std::map<QWidget*, QLabel*> fCaptions;
    // Row labels, group boxes and page columns, inner ones first: each is
    // shown while any of its members is.
    std::vector<std::pair<QWidget*, std::vector<QWidget*>>> fShownWithAny;
    bool fPushing = false;
};

// The building information of an existing project at the lock level (0
// editable, 1 storeys and module fixed and changed heights applied to the
// stored members, 2 nothing confirmed); true on OK.
bool ShowBuildingInfo(int Lock, const std::string& ProjectName, QWidget* Owner);
