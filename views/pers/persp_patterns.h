#pragma once

// What the perspective draws: the pattern sets of the three drawing
// environments, the working copy of the current one, and the member-kind
// list with its toggles. Plain state; the window only shows it.

#include <array>
#include <cstdint>
#include <string>

#include "core/shapes/drawing_styles.h"
#include "platform/graphics.h"
#include "platform/string_list.h"

constexpr int cPerspEnvCount = 3;
constexpr int cPerspKindFirst = 430;
constexpr int cPerspKindLast = 506;

// "一般", "許容応力度計算", "壁量計算"; empty for any other number.
std::string PerspEnvironmentName(int Env);
// Full path of environment Env's pattern file in the master folder.
std::string PerspEnvironmentFile(int Env);

class TPerspPatterns {
public:
    std::array<TDrawPtnListT, cPerspEnvCount> EnvPatterns;
    // Environment 0 is never offered in the drop-down of other patterns.
    std::array<bool, cPerspEnvCount> EnvEnabled{false, true, true};
    TDrawPtnListT Patterns;  // working copy of EnvPatterns[StructMode]
    int StructMode = 0;
    int PatternIndex = 0;
    TDrawBtnList KindList;
    TStringList PatternNames;
    int RowCount = 0;  // listed rows; 0 hides the list

    TPerspPatterns();

    void InitKindList();
    // Reset rereads every flag from the files; otherwise shown flags stay
    // except for kinds a file makes unusable.
    void LoadPatternEnvironments(bool Reset);
    void ReloadPatterns() { LoadPatternEnvironments(false); }
    void SelectEnvironment();
    void FillKindGrid();
    void SelectPattern(int Index);
    // A pattern of another environment chosen in the drop-down grid.
    void ChooseOtherPattern(int Env, int Index);

    void GetDrawPattern(uint16_t Kind, TDrawPtnParam& Param) const;
    bool IsShown(int Kind) const;
    void SetShown(int Kind, bool Shown);
    // A kind not in the list is never drawn, whatever its pattern says.
    bool IsListedKind(int Kind) const;

    // Drawing kind of grid row Row, -1 when the row is empty.
    int KindOfRow(int Row) const;
    // "通り柱" reads "通し柱" in the list; the stored name stays.
    static std::string KindCaption(int Kind);
    // Group colour, faded 67 % towards grey when the kind is hidden.
    TColor RowTextColor(int Row) const;

    // Left click on a listed row with the modifier keys held.
    void ClickRow(int Row, bool Shift, bool Ctrl);
    // Pop-up items 1..4 on the row of the last right click.
    void PopupCommand(int Tag, int Row);

private:
    int GroupOfRow(int Row) const;
    // Shown := Only ? r == Ref : r != Ref, or by group when ByGroup.
    void ShowRows(int Ref, bool Only, bool ByGroup);
};
