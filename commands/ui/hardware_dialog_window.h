#pragma once

#include <QDialog>

#include <map>
#include <string>

#include "commands/hardware/hardware_dialog.h"

class QWidget;
class QTableWidget;
class QPushButton;

// The window of the hardware-processing dialog: one widget per control of
// the current page, bound by name; every user action goes to the form's
// rules and the page is shown again from the model.
class TPF399Window : public QDialog, public THardwareDialogView {
public:
    explicit TPF399Window(QWidget* Parent = nullptr);

    bool ShowModal(TPF399& Form) override;
    TFormBounds WorkArea() const override;

    // Builds the current page without running it (tests, screenshots).
    void Build(TPF399& Form);
    // The model's values into the widgets.
    void Refresh();
    QWidget* Widget(const std::string& Name) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Act(const std::string& Name, bool Left);
    TPF399* fForm = nullptr;
    std::map<std::string, QWidget*> fWidgets;
    QTableWidget* fProps = nullptr;
    bool fRefreshing = false;
};

// Installs the window as the dialog the request routines open.
void InstallHardwareDialogWindow();
