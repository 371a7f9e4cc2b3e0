#pragma once

// TAF000: the drawing settings dialog (図面設定) with its pattern grid, and
// TAF002, the copy-target prompt (コピー先・名称を指示).

#include <QDialog>
#include <string>
#include <vector>

#include "dialogs/drawing_settings_model.h"
#include "dialogs/pattern_grid_model.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

class TAF002 : public QDialog {
public:
    TAF002(QWidget* Owner, const std::vector<TDrawingSettingsModel::TCopyTarget>& Targets, int Preselected);
    QButtonGroup* rdgTarget;
    QLineEdit* edtName;
    // The chosen target's identifier (false when none is chosen) and name.
    bool Target(int32_t& ID) const;
    std::string Name() const;

private:
    void Confirm();
    std::vector<TDrawingSettingsModel::TCopyTarget> fTargets;
};

class TAF000 : public QDialog {
public:
    // The layer number is not used: the dialog starts on its wall-quantity
    // layer when that has a tab.
    TAF000(QWidget* Owner, int Layer, int Kind, int PatternIndex, const std::string& Folder, uint8_t CalcKinds);
    TDrawingSettingsModel Values;
    TPatternWidthRule WidthRule;

    QTabBar *tabLayer, *tabControl;
    QComboBox* cmbList;
    QLineEdit* edtName;
    QTableWidget* grdList;
    QPushButton *btnTyp, *btnCopy, *btnOk, *btnCan;

    void ShowChooser();
    void ShowGrid();
    void ShowCaptions(int Row);
    void CopyPattern();
    void EditTypes();
    // 登録: false (the dialog stays) when a file cannot be written.
    bool RegisterPatterns();

private:
    void GridToValues();
    std::string fFolder;
    bool fFilling = false;
};

// Opens TAF000 on Kind with the given pattern of gMastDir; true after 登録.
bool ShowDrawingSettings(QWidget* Owner, int Kind, int PatternIndex);
