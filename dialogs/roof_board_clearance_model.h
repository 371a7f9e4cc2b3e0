#pragma once

// The values and rules of the roof-board clearance dialog (TTF311): a
// private copy of the ten sheathing patterns, the pattern count with its
// tabs, and the controls of the current tab.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/roof_sheathing_patterns.h"

class TRoofBoardClearanceModel {
public:
    static constexpr int cMaxPatterns = 10;

    // Copies the set, shows the current tab and sets the count (1..10).
    void LoadPatterns(const TRoplPatternSet& Set);
    // Reads the current tab back and copies all ten entries into the set.
    void StorePatterns(TRoplPatternSet& Set);

    // The controls of the current tab.
    std::string NameText;
    std::array<std::string, reEdgeCount> ValueTexts;  // millimetres
    std::array<int, reEdgeCount> Switches{};          // radio item 0 Ａ, 1 Ｂ

    int Count() const { return fCount; }
    std::string CountText;
    int CurrentTab() const { return fTab; }
    std::vector<std::string> TabCaptions() const;

    // The count edit changed (also by the up-down): raises EConvertError
    // for a text that is no integer, leaving count and tabs as they were.
    void CountChanged(std::string_view Text);
    // Switching tabs: the controls go into the entry left, the new entry
    // is shown.
    void SelectTab(int Tab);

    // Keys of the value and count edits.
    static bool KeyAllowed(char Key);

    const TRoplPatternSet& Copy() const { return fCopy; }

private:
    void ShowPattern();
    void ReadPattern();

    TRoplPatternSet fCopy;
    int fCount = 1;
    int fTab = 0;
};
