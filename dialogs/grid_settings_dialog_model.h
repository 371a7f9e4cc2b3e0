#pragma once

// The values of the grid settings dialog (TPF305): the plan grid's start
// point and pitches as millimetre texts, and where the dialog is placed.

#include <string>

#include "model/tables/building_model.h"

struct TGridSettingsValues {
    std::string X = "0", Y = "0", W = "0", H = "0";  // 始点X, 始点Y, 幅W, 幅H

    // Shows a grid record (internal lengths) in millimetres.
    static TGridSettingsValues FromGrid(const TPlanGrid& Grid);
    // The texts read loosely (digits, first '.', leading '-'), × 100.
    void StoreTo(TPlanGrid& Grid) const;
    // Keys of the four edits: Backspace, Tab, Enter, '-', '.', digits.
    static bool KeyAllowed(char Key, bool CtrlOrAlt);
};

struct TPlaceRect {
    int Left, Top, Right, Bottom;
};
// A dialog of the given size centred on (X, Y) and kept inside the work area.
void PlaceDialogAt(int X, int Y, int Width, int Height, const TPlaceRect& WorkArea, int& Left, int& Top);
