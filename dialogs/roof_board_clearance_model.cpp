/*
 * Edits a private copy of the pattern set one tab at a time. ShowPattern fills the controls from
 * the entry at fTab and ReadPattern writes them back, so SelectTab and CountChanged read first,
 * then move, then show. The caller's set changes only in StorePatterns.
 */
#include "dialogs/roof_board_clearance_model.h"

#include "core/text/numeric_helpers.h"
#include "platform/sysutils.h"

void TRoofBoardClearanceModel::LoadPatterns(const TRoplPatternSet& Set) {
    fCopy = Set;
    ShowPattern();
    // A stored count of 12 becomes 10 and 0 becomes 1, so there is at least one tab to show.
    int n = Set.Count > cMaxPatterns ? cMaxPatterns : Set.Count;
    fCount = n < 1 ? 1 : n;
    CountText = IntToStr(fCount);
    if (fTab >= fCount) fTab = 0;
    ShowPattern();
}

void TRoofBoardClearanceModel::StorePatterns(TRoplPatternSet& Set) {
    ReadPattern();
    fCopy.Count = static_cast<uint8_t>(fCount);
    Set = fCopy;
}

std::vector<std::string> TRoofBoardClearanceModel::TabCaptions() const {
    std::vector<std::string> v;
    for (int i = 1; i <= fCount; ++i) v.push_back("設定" + IntToStr(i));
    return v;
}

void TRoofBoardClearanceModel::ShowPattern() {
    const TRoplPattern& p = fCopy.Patterns[fTab];
    NameText = p.Name.str();
    for (int k = 0; k < reEdgeCount; ++k) {
        Switches[k] = p.Switches[k] ? 1 : 0;
        // Clearances are held in hundredths of a millimetre: 1250 shows as 12.5.
        ValueTexts[k] = FloatToStr(p.Clearances[k] / 100);
    }
}

void TRoofBoardClearanceModel::ReadPattern() {
    TRoplPattern& p = fCopy.Patterns[fTab];
    if (!NameText.empty()) p.Name.set(NameText);  // an emptied name keeps the stored one
    for (int k = 0; k < reEdgeCount; ++k) {
        p.Switches[k] = static_cast<uint8_t>(Switches[k] ? 1 : 0);
        p.Clearances[k] = static_cast<double>(StrToInner100(ValueTexts[k]));
    }
}

void TRoofBoardClearanceModel::CountChanged(std::string_view Text) {
    // Converted before ReadPattern, so a bad text leaves the copy untouched as well.
    Integer n = StrToInt(Text);  // EConvertError: count and tabs stay
    ReadPattern();
    fCount = n < 1 ? 1 : (n > cMaxPatterns ? cMaxPatterns : n);
    // The entries behind removed tabs keep their values.
    if (fTab >= fCount) fTab = 0;
    ShowPattern();
}

void TRoofBoardClearanceModel::SelectTab(int Tab) {
    // Choosing the tab already shown does nothing, leaving its typed texts as they are.
    if (Tab < 0 || Tab >= fCount || Tab == fTab) return;
    ReadPattern();
    fTab = Tab;
    ShowPattern();
}

bool TRoofBoardClearanceModel::KeyAllowed(char Key) {
    return Key == '\b' || Key == '\t' || Key == '\r' || Key == '-' || Key == '.' || (Key >= '0' && Key <= '9');
}
