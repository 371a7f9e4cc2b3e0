#pragma once

// Filling and reading the material choice combos (species, grade, width,
// height, length) of the input pages and dialogs. The combos are held as
// plain states that the ui/ widgets show, so the rules run without a
// display.

#include <string>
#include <string_view>

#include "core/masters/material_masters.h"
#include "platform/string_list.h"

// What a drop-down combo holds: its lines (codes as objects), the selected
// line (-1 for none) and the text shown.
struct TComboState {
    TStringList Items;
    int ItemIndex = -1;
    std::string Text;

    void Select(int Index);  // -1 clears the selection, keeping the text
    void Clear();
};

// Fills whichever combos are given (nullptr: not given).
void FillMaterialCombos(const TMastSet& Set, int Position, TComboState* Species, TComboState* Width,
                        TComboState* Height, TComboState* Length, TComboState* Grade, int Mode);
// The grades of the species shown; with Code >= 0 the code's grade is chosen.
void FillMaterialCombo(const TMastSheet& Sheet, int Position, double Code, TComboState* Species, TComboState* Grade);
void QCombo_SelectCode(TComboState& Combo, bool FallbackToFirst, const TMastSheet* Sheet, double Code);
void ComboBox_SelectCode(TComboState& Combo, bool FallbackToFirst, double Code);
Integer QCombo_GetCode(const TComboState& Combo, const TMastSheet* Sheet);
// The sheet-0 code of species + "?" + grade; -1 when either has no line selected.
Integer FindMaterialIndex(const TMastSet& Set, const TComboState& Species, const TComboState& Grade);
