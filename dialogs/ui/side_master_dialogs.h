#pragma once

// TMF002 (standard sizes into the member list) and TMF003 (texts of the
// text master): small non-modal dialogs docked at a command panel's right
// edge while the panel's toggle button is down.

#include <QDialog>
#include <QPointer>

#include "dialogs/side_master_models.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMF002 : public QDialog {
public:
    explicit TMF002(QWidget* Owner);
    ~TMF002() override;
    // Fills the choices for the member type and shows the dialog without
    // waiting, its top-left corner placed by the anchor at (X, Y).
    void ShowStandardSizeAdd(const std::string& Caption, int Anchor, int X, int Y, const TStandardSizePreset& Preset,
                             Integer MemberType);
    // 登録.
    void Register();

    QComboBox* cmbUse;
    QComboBox* cmbZaisyu;
    QComboBox* cmbToukyu;
    QComboBox* cmbWidth;
    QComboBox* cmbHeight;
    QComboBox* cmbLong;
    QComboBox* cmbColor;
    QPushButton* btnAdd;

private:
    void Show(QComboBox* Combo, const TComboState& State);
    void Read(QComboBox* Combo, TComboState& State);
    TStandardSizeModel fModel;
};

class TMF003 : public QDialog {
public:
    explicit TMF003(QWidget* Owner);
    ~TMF003() override;
    void ShowTextMaster(int Anchor, int X, int Y, QLineEdit* Target);
    void ShowClass(int Index);
    // 挿入 or a double click: the selected line replaces the target's selection.
    void InsertSelected();

    QComboBox* cmbClass;
    QListWidget* lbMoji;
    QPushButton* btnAdd;

private:
    TTextMasterModel fModel;
    QPointer<QLineEdit> fTarget;
};

class TPF301;
class TTF301;

// Docks both dialogs at the parameter panel: its member-list buttons open
// TMF002 for their member type, its text-master button TMF003 on the text
// edit of the text page; both follow the panel when it moves.
void InstallSideMasterDialogs(TPF301& Panel, QWidget& PanelWindow);
// The roof option panel's 部材マスター buttons open the same member list.
void InstallRoofSideMasterDialogs(TTF301& Panel, QWidget& PanelWindow);
