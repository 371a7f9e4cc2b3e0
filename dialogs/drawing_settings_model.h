#pragma once

// The values of the drawing settings dialog (TAF000, 図面設定): the drawing
// patterns of the three layer files ("作図環境.ini", "作図環境_許容.ini",
// "作図環境_壁量.ini") for the plan, section and projection kinds, the grid
// of the shown pattern, the copy between patterns and the registration.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/drawing_types_model.h"

constexpr int cDrawLayerCount = 3;
enum TDrawPatternKind : int {
    kPatternPlan = 0,        // 伏せ図
    kPatternSection = 1,     // 断面図
    kPatternProjection = 2,  // 投影図
};
constexpr int cDrawPatternKindCount = 3;
constexpr int cPatternGridColumns = 16;   // column 0 the item name, 1..15 values

// The layers' files and tab captions are the plan's pattern sets
// (cPatternSetFiles, cPatternSetNames).
extern const std::array<const char*, cDrawPatternKindCount> cDrawPatternKindNames;

// The item numbers shown as rows of a drawing kind, in item order.
std::vector<int> BuildItemRows(int Kind);
// The number of patterns of a kind: 30 plan, 10 section and projection.
int PatternCountOfKind(int Kind);

// A value text of an item as a file holds it, brought to the current form.
std::string UpgradePatternValue(int Item, const std::string& Value);

struct TPatternEntry {
    std::string Name;
    int32_t ID = 0;
};

// "No." + NN + " : [ " + name + " ]" for the pattern at Index (0-based).
std::string PatternChooserText(int Index, const std::string& Name);

class TDrawingSettingsModel {
public:
    using TGridRow = std::array<std::string, cPatternGridColumns>;

    // Reads all three files of Folder and the type list. CalcKinds is the
    // set of enabled calculation kinds (bit n for kind n); Kind and
    // PatternIndex (-1 the first) choose the starting tab and pattern.
    void Load(const std::string& Folder, uint8_t CalcKinds, int Kind, int PatternIndex);
    void LoadTypeList(const std::string& Folder);

    // The layers that have a tab, in tab order.
    const std::vector<int>& LayerTabs() const { return fLayerTabs; }
    int Layer() const { return fLayer; }
    int Kind() const { return fKind; }
    const std::vector<int>& Rows() const { return fRows[static_cast<size_t>(fKind)]; }
    const std::vector<TDrawTypeName>& Types() const { return fTypes; }

    const std::vector<TPatternEntry>& Directory() const { return Dir(fLayer, fKind); }
    std::vector<std::string> ChooserItems() const;
    int ChooserIndex() const { return fChooser; }
    // The name of the chosen pattern for the name edit.
    std::string PatternName() const;
    // The name edit was left or Enter pressed.
    void SetPatternName(const std::string& Name);

    // The grid: row 0 is the header; rows 1.. one per item row.
    std::vector<TGridRow> Grid;
    // The item number and column type of grid row R (1..).
    int ItemOfRow(int R) const { return Rows().at(static_cast<size_t>(R - 1)); }
    uint8_t TypeOfRow(int R) const;
    void FillGrid(bool Full);
    void StoreGrid();
    // The header row for grid row R's column type.
    void ShowColumnCaptions(int R);

    // The chooser changed, a kind tab or a layer tab was chosen.
    void ChoosePattern(int Index);
    void SwitchKind(int Kind);
    void SwitchLayer(int Layer);

    int FindPatternIndex(int32_t ID) const;
    // The prompt's choices for copying from SourceID: every other pattern
    // of the directory with its chooser text; Preselected the first one
    // named "未設定" (-1 none).
    struct TCopyTarget {
        std::string Text;
        int32_t ID = 0;
    };
    std::vector<TCopyTarget> CopyTargets(int32_t SourceID, int& Preselected) const;
    // Copies the shown pattern onto the pattern TargetID named Name and
    // shows the target.
    void Copy(int32_t SourceID, int32_t TargetID, const std::string& Name);

    // 登録: writes all three files into Folder, each safely. Only the row
    // keys of a pattern section are rewritten; its other keys stay. False
    // with a message naming the file at the first that cannot be written.
    bool Register(const std::string& Folder, std::string& Error);

private:
    struct TKindData {
        std::vector<TPatternEntry> Dir;
        std::vector<std::vector<std::string>> Values;  // per pattern, per row
        int Chosen = -1;
    };
    TKindData& Data(int Layer, int Kind) { return fData[static_cast<size_t>(Layer)][static_cast<size_t>(Kind)]; }
    const TKindData& Data(int Layer, int Kind) const {
        return fData[static_cast<size_t>(Layer)][static_cast<size_t>(Kind)];
    }
    const std::vector<TPatternEntry>& Dir(int Layer, int Kind) const { return Data(Layer, Kind).Dir; }
    void ShowChooser();

    std::array<std::vector<int>, cDrawPatternKindCount> fRows;
    std::array<std::array<TKindData, cDrawPatternKindCount>, cDrawLayerCount> fData;
    std::vector<int> fLayerTabs;
    std::vector<TDrawTypeName> fTypes{{"なし", 0}};
    int fLayer = 0, fKind = 0, fChooser = 0;
};
