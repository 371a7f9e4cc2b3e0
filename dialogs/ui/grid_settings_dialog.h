#pragma once

// TPF305: the grid settings dialog (グリッド設定).

#include <QDialog>

#include "dialogs/grid_settings_dialog_model.h"

class QLineEdit;

class TPF305 : public QDialog {
public:
    explicit TPF305(QWidget* Owner = nullptr);
    // Centres the form on (X, Y), kept inside the desktop work area.
    void PlaceAt(int X, int Y);
    void SetValues(const TGridSettingsValues& Values);
    TGridSettingsValues Values() const;

    QLineEdit *edtX, *edtY, *edtW, *edtH;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Shows the grid record in millimetres; on OK stores the edited values
// and returns true, on Cancel leaves them and returns false.
bool EditGridSettings(int ScreenX, int ScreenY, TPlanGrid& Grid);
