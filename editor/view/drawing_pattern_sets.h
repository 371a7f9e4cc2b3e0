#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/shapes/drawing_styles.h"

class TMemIniFile;

// The three drawing-pattern sets of the plan (一般, 許容応力度計算,
// 壁量計算), the window's working copy of the current set, the current set
// and pattern, and the label list of the member labels.

constexpr int cPatternSetCount = 3;
extern const std::array<const char*, cPatternSetCount> cPatternSetFiles;
extern const std::array<const char*, cPatternSetCount> cPatternSetNames;

extern int32_t gPatternSetNo;  // 0..2; 2 at start-up
extern int32_t gPatternNo;     // 0..29

// The pattern set a project's calculation kind works in: 許容応力度計算 for
// kind 1, 壁量計算 for kinds 2 and 3, 一般 otherwise.
int32_t PatternSetOfCalcKind(uint8_t CalcKind);

struct TPatternLabel {
    std::string Text;  // fields A, C and D joined by commas
    int32_t ID = 0;
};

// Section "ﾊﾟﾀｰﾝﾘｽﾄ"; never empty ("0,," with ID 0 when nothing is read).
std::vector<TPatternLabel> ReadPatternLabels(const TMemIniFile& Ini);

class TDrawPatternSets {
public:
    std::array<TDrawPtnList, cPatternSetCount> Sets;
    TDrawPtnList Working;
    std::array<int32_t, cPatternSetCount> LastTab{};
    std::vector<TPatternLabel> Labels{{"0,,", 0}};

    // Stores the working list, reloads every set from Folder (Reset 1
    // clears every item first) and copies the current set back; reads the
    // label list from the first set's file.
    void Reload(std::string_view Folder, uint8_t Reset);
    // Stores the working list into the current set, makes N current and
    // copies it into the working list. ERangeError outside 0..2.
    void SwitchPatternSet(int32_t N);
    // Pattern 0 of the current set in a fresh working copy.
    void ResetToSet();
    bool Shown(int32_t Item) const;
    bool Listed(int32_t Item) const;
    void SetShown(int32_t Item, bool Shown);
    // Flips an item's shown flag; showing one of 壁量(46条)/壁量(品確) or
    // 壁線/下壁線 hides its partner.
    void ToggleShown(int32_t Item);
};
