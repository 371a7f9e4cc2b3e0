#pragma once

// The values and rules of the environment settings dialog (TKF001): the
// settings of the edited file (every key passes through, shown or not),
// the labelling-scheme buttons, the colour grids, the input-size grid, the
// environment masters and colour sets, and 確定.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/environment_masters.h"
#include "core/settings/environment_settings.h"
#include "errorcheck/error_kinds.h"

class TMastSet;

// A line of a material or size box: the master name and its code.
struct TEnvChoice {
    std::string Name;
    Integer Code;
};

class TEnvironmentDialogModel {
public:
    // Loads the file (colours included); a missing file gives the defaults.
    // StoreyCount and GridModule are the open project's. The master set
    // fills the material boxes (none: empty boxes).
    TEnvironmentDialogModel(std::string IniPath, std::string MetalPath, bool SkipGlobals, bool NoCancel,
                            double GridModule = 91000, int StoreyCount = 2, const TMastSet* MastSet = nullptr);

    TEnvironmentSettings Settings;
    bool CancelEnabled() const { return !fNoCancel; }
    const std::string& IniPath() const { return fIniPath; }

    // Labelling schemes of a direction (0 X, 1 Y), buttons 0..9.
    int PressedScheme(int D) const;  // -1 none
    bool SchemeEnabled(int D, int Button) const;
    // At most one button of a direction is down; a disabled one cannot be.
    void PressScheme(int D, int Button, bool Down);
    // Clearing a 使用するしない box disables its button and releases it.
    void SetSchemeEnabled(int D, int Button, bool Enabled);

    // Colour grids: the offered kinds of a grid (0..3) as colour-table rows.
    static std::vector<int> GridRows(int Grid);
    // A colour picked by hand: the colours count as changed.
    void SetColourByHand(int Row, TColor Colour);
    // A colour dragged onto another cell: no change of the colour set.
    void DragColour(int FromRow, int ToRow);

    // The 面材 machine box (on the hidden 加工 page): the machine makers of
    // the NC settings, name and NC kind.
    std::vector<TEnvChoice> PanelMachines;

    // Material boxes: the rows usable at a master position of sheet 0..3.
    std::vector<TEnvChoice> Choices(int Sheet, int Position) const;
    // Input-size grid, row i: species, grade, width, height, thickness as
    // shown, and the lists of its cells.
    struct TInputSizeCells {
        std::string Species, Grade, Width, Height, Thickness;
        bool ThicknessEditable = false;
    };
    TInputSizeCells InputSizeCells(int Row) const;
    std::vector<std::string> SpeciesList(int Row) const;
    std::vector<std::string> GradeList(int Row, std::string_view Species) const;
    // Stores edited cells back into codes (a name not found gives -1).
    void SetInputSizeCells(int Row, const TInputSizeCells& Cells);

    // Examples shown beside their fields.
    std::string SectionNameExample() const;   // 前文字 + "い" + 後文字
    std::string NumberDigitsExample() const;  // "1" + zeros + "1"
    // 基準屋根位置: 寸法値 is off for the first button (on the centre line).
    bool RafterValueEnabled() const;

    // Masters. The combos list the names; the selection follows 環境名称
    // and 配色番号.
    TEnvNameList& EnvMasters() { return *fEnvList; }
    TEnvNameList& ColourSets() { return *fColourList; }
    int SelectedEnvMaster() const;
    int SelectedColourSet() const { return Settings.ColourSetIndex; }
    void SelectEnvMaster(int Index);   // applies it, the colours kept
    void SelectColourSet(int Index);   // applies its colours
    // 登録...: Name as answered in the input box. False when refused (the
    // message has been shown; an empty name only beeps).
    bool RegisterEnvMaster(std::string_view Name);
    bool RegisterColourSet(std::string_view Name);
    // 削除: asks first; false when nothing was deleted.
    bool DeleteEnvMaster();
    bool DeleteColourSet();

    // The error settings page (hidden): the settings of every kind, offered
    // as the metal maker and the roof kind (屋根仕様) decide, and the offered
    // kinds of a category (0..5) in kind order.
    TErrorEnvSet ErrorEnv;
    std::vector<int> ErrorKindsOfCategory(int Category) const;

    // 確定: writes the file (only the keys the dialog owns) and, unless
    // told not to, reloads the environment globals from it.
    void Confirm();

private:
    void NormaliseShownCodes();
    // The offered kinds' settings into section ErrorList of the file.
    void SaveErrorEnv(const std::string& Path) const;

    std::string fIniPath, fMetalPath;
    bool fSkipGlobals, fNoCancel;
    const TMastSet* fMastSet;
    std::unique_ptr<TEnvNameList> fEnvList, fColourList;
};
