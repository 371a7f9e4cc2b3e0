#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "nc/OU014/kako_set.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "NC出力設定": the job number, project name, hardware kind and the
// processing options of a 丸仲Kuretec run. There is no cancel: the close box
// hands back the settings as the dialog opened with them.
class TOF014_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TOF014_Dlg(QWidget* Parent = nullptr);

    // Begin, the modal loop and End; the result is not read by the caller.
    int Execute(nc_ou014::TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode);
    // Copies the settings in and fills the controls as the dialog shows.
    void Begin(const nc_ou014::TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode);
    // The dialog's own settings back into the caller's, however it closed.
    void End(nc_ou014::TKakoSet& Settings) const { Settings.Assign(fOwn); }

    void SettingsToDialog(const nc_ou014::TKakoSet& Settings);
    void DialogToSettings(nc_ou014::TKakoSet& Settings) const;

    void OkBBClick();
    void TarukiCKClick();
    void btnSetDefultClick();

    const nc_ou014::TKakoSet& OwnSettings() const { return fOwn; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TLengthBox {
        QLineEdit* Edit;
        double nc_ou014::TKakoSet::*Field;
    };
    struct TRadioPair {
        QRadioButton* Add;
        QRadioButton* Fixed;
        bool nc_ou014::TKakoSet::*Field;
    };
    QLineEdit* LengthEdit(QWidget* Parent, const char* Name, double nc_ou014::TKakoSet::*Field);
    QRadioButton* RadioPair(QWidget* Parent, const char* AddName, const char* AddCaption, const char* FixedName,
                            const char* FixedCaption, bool nc_ou014::TKakoSet::*Field, QRadioButton** Fixed);

    nc_ou014::TKakoSet fOwn;
    std::string fProjectName, fHouseCode;
    QLineEdit* fKojiMei = nullptr;
    QLineEdit* fKojiBango = nullptr;
    QComboBox* fKanagu = nullptr;
    QCheckBox* fTarukiCK = nullptr;
    QGroupBox* fTarukiGB = nullptr;
    QRadioButton* fTaruki2RB = nullptr;
    QLineEdit* fTarukiWide = nullptr;
    std::vector<TLengthBox> fLengths;
    std::vector<TRadioPair> fPairs;
    std::vector<QWidget*> fTarukiControls;
};

// Puts the dialog behind the kind-13 writer's settings seam.
void InstallKakoSetDialog();
void UninstallKakoSetDialog();
