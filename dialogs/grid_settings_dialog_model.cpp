/*
 * Turns a plan grid's stored lengths into dialog texts by dividing by 100, turns them back on
 * storing, and places a dialog around a point.
 */
#include "dialogs/grid_settings_dialog_model.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "platform/sysutils.h"

TGridSettingsValues TGridSettingsValues::FromGrid(const TPlanGrid& g) {
    return {FloatToStr(g.OriginX / 100), FloatToStr(g.OriginY / 100), FloatToStr(g.PitchX / 100),
            FloatToStr(g.PitchY / 100)};
}

void TGridSettingsValues::StoreTo(TPlanGrid& g) const {
    g.OriginX = static_cast<double>(StrToInner100(X));
    g.OriginY = static_cast<double>(StrToInner100(Y));
    g.PitchX = static_cast<double>(StrToInner100(W));
    g.PitchY = static_cast<double>(StrToInner100(H));
}

bool TGridSettingsValues::KeyAllowed(char Key, bool CtrlOrAlt) {
    if (CtrlOrAlt) return true;
    return Key == '\b' || Key == '\t' || Key == '\r' || Key == '-' || Key == '.' || (Key >= '0' && Key <= '9');
}

void PlaceDialogAt(int X, int Y, int Width, int Height, const TPlaceRect& w, int& Left, int& Top) {
    // The outer max wins over the min: with w.Left 0, w.Right 800, X 790 and Width 200 the result
    // is min(690, 600) = 600.
    Left = std::max(w.Left, std::min(X - Width / 2, w.Right - Width));
    Top = std::max(w.Top, std::min(Y - Height / 2, w.Bottom - Height));
}
