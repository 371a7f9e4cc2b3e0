#pragma once

// The calculation settings dialog as plain state and rules: every control
// by its name, the 42 grids by their tags, the editing lock, cell checks,
// row buttons and the carrying of the settings to and from the controls.
// The window in calc/ui only shows this state and passes edits back.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "platform/dialogs.h"

// A number as the settings file keeps it (15 significant digits), as the
// page shows it.
std::string KeptNumberText(double V);

enum TKF006Kind { ckLabel, ckEdit, ckCheck, ckRadio, ckCombo, ckMemo, ckButton };

struct TKF006Control {
    std::string Name;
    TKF006Kind Kind = ckEdit;
    std::string Caption;  // the label, box or button text
    std::string Page;     // tabKeisan1 ..; empty for the buttons below the pages
    int32_t Group = -1;   // index of Groups, -1 for none
    int32_t Order = 0;    // place on its page among controls and grids
    std::string Text;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    int32_t Tag = 0;
    // Numeric edits: digits before and after the point, minus sign.
    bool Numeric = false;
    int32_t IntDigits = 9;
    int32_t Decimals = 8;
    bool AllowMinus = false;
    std::vector<std::string> Items;  // combo items, memo lines
    int32_t ItemIndex = -1;
};

struct TKF006Group {
    std::string Name;
    std::string Caption;
    std::string Page;
    bool Visible = true;
};

struct TKF006Grid {
    std::string Name;
    int32_t Tag = 0;
    std::string Page;
    std::string Caption;  // group caption
    int32_t Group = -1;
    int32_t Order = 0;
    int32_t RowCount = 0, ColCount = 0;
    std::vector<int32_t> ColWidths;  // pixels; 0 hides the column
    bool Enabled = true;
    bool Visible = true;
    int32_t Row = 0, Col = 0;  // the current cell
    std::vector<std::vector<std::string>> Cells;  // [row][column]

    void SetRowCount(int32_t N);
    void SetColCount(int32_t N);
    std::string& Cell(int32_t C, int32_t R);
    const std::string& Cell(int32_t C, int32_t R) const;
};

// The editor a cell gets.
struct TKF006CellEditor {
    enum Kind { edNone, edNumeric, edPick, edText } kind = edNone;
    int32_t IntDigits = 9;
    int32_t Decimals = 0;
    bool AllowMinus = false;
    std::vector<std::string> Items;   // pick values
    std::vector<std::string> Shown;   // how each pick value is drawn
};

enum TKF006Align { alLeft, alRight, alCentre };

extern const char* const cKF006ZeroMessage;  // "0以下の数値は入力できません"

class TKF006Model {
public:
    TKF006Model();
    ~TKF006Model();

    std::string Caption;
    TKeisanEnv WorkEnv;
    TKeisanEnv OrgEnv;
    bool NoProject = false;
    // The open building's calculation kind, whose text size the mirrored
    // settings take on OK.
    uint8_t CalcKind = 0;
    std::string OldText;
    std::vector<std::string> KyoPlanPtnNames, HekPlanPtnNames, KyoSecPtnNames, HekSecPtnNames;

    // Page names per group and the page shown.
    static const std::vector<std::pair<std::string, std::vector<std::string>>>& PageGroups();
    int32_t ActiveGroup = 0;
    std::vector<int32_t> ActivePage;  // per group

    std::vector<TKF006Control> Controls;
    std::vector<TKF006Group> Groups;
    std::vector<TKF006Grid> Grids;  // in declaration order
    std::vector<std::string> HiddenPages;

    TKF006Control& Control(const std::string& Name);
    const TKF006Control& Control(const std::string& Name) const;
    bool HasControl(const std::string& Name) const;
    TKF006Grid& Grid(const std::string& Name);
    TKF006Grid& GridByTag(int32_t Tag);
    TKF006Group& GroupNamed(const std::string& Name);

    // ------------------------------------------------ life cycle
    void FormCreate(const std::string& AppTitle);
    void FormShow();
    // Execute's ending: the change set for the modal result; a confirmed
    // change reloads the calculation globals.
    int32_t Finish(TModalResult Result);

    // ------------------------------------------------ buttons and checks
    void chkKeisan_EnableClick();
    void SetEnable(bool Checked);  // the box as the user clicks it
    // mrOk when the dialog closes, mrNone when it stays open.
    TModalResult BtnokClick();
    TModalResult btnMastClick();
    void controlEnter(const std::string& Name);
    void controlExit(const std::string& Name);
    void EdtTawamiExit(const std::string& Name);
    void chkTwmM_Click(const std::string& Name);
    void rdoMitsu_0Click();
    // The row buttons btnZishinZ_Add .. btnDou_Sort by name.
    void RowButtonClick(const std::string& Button);

    // ------------------------------------------------ grid cells
    bool CellIsFixed(int32_t Tag, int32_t C, int32_t R) const;
    TKF006Align CellAlignment(int32_t Tag, int32_t C, int32_t R) const;
    TKF006CellEditor CellEditor(int32_t Tag, int32_t C, int32_t R) const;
    std::string CellShownText(int32_t Tag, int32_t C, int32_t R) const;
    void ClickCell(int32_t Tag, int32_t C, int32_t R);
    // The cursor moves onto a cell.
    void SelectCell(int32_t Tag, int32_t C, int32_t R);
    bool CanEditCell(int32_t Tag, int32_t C, int32_t R);
    // The text an editor leaves in a cell. A numeric cell takes a number
    // only, shown as the file will keep it; false when the cell stays as it
    // was.
    bool EnterCell(int32_t Tag, int32_t C, int32_t R, const std::string& Text);
    // The cursor leaves a cell whose text may have changed.
    void CellExit(int32_t Tag, int32_t C, int32_t R);

    // ------------------------------------------------ binding
    void LoadControls();
    // Raises EConvertError naming the control when a strict value is not a number.
    void StoreControls();

    // The deflection row helpers: Word is the member kind's word (Koya ...).
    void LoadTawamiRow(const std::string& Word, const TTawamiRow& Row);
    void StoreTawamiRow(const std::string& Word, TTawamiRow& Row);

    // The template list of one report folder (ini files with a same-named folder).
    static std::vector<std::string> TemplateNames(const std::string& Folder, bool Summary);

private:
    enum TBindMode { bmDeclare, bmLoad, bmStore };
    void Bind(TBindMode Mode);
    void BindCalcPages(TBindMode Mode);
    void BindReportPages(TBindMode Mode);
    void RunLock();
    // Checks of values that must be refused before anything is written:
    // false after the message.
    bool CheckBeforeStore();
    bool ValidatedCell(int32_t Tag, int32_t C, int32_t R) const;
    bool StoreAndSave(const std::vector<std::string>& Folders);
    std::map<std::string, size_t> fIndex;
    std::map<std::string, size_t> fGridIndex;
    std::string fPage;    // declaration state
    int32_t fGroup = -1;
};
