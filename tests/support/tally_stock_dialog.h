#pragma once

// The tally's stock-length dialog (定尺選択) as the user runs it: opened on
// the open model's sections and its 集計処理 pressed; true when that
// accepted it, with the dialog's choice of the hardware take-off.

#include <QPushButton>

#include "model/tables/building_model.h"
#include "tally/ui/tally_forms.h"

inline bool PressTallyStockDialog(bool& WithHardware) {
    TSF000 dialog(Model(), false, true);
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("集計処理")) b->click();
    WithHardware = dialog.WithHardware();
    return dialog.result() == QDialog::Accepted;
}
