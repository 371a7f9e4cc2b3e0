#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "calc/views/keisan_env_dialog.h"

class QCheckBox;
class QGroupBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// The calculation settings dialog: shows the model's controls and grids by
// their names and passes every edit back to it.
class TKF006 : public QDialog {
public:
    TKF006(QWidget* Owner, const std::string& AppTitle);
    ~TKF006() override;

    // Shows the dialog modally; Changes is the kind of change on OK, else 0.
    TModalResult Execute(int32_t& Changes);

    TKF006Model& State() { return *fModel; }
    // Writes every control and grid from the model.
    void Refresh();
    void RefreshGrid(const std::string& Name);
    // Shows page Index of group Group.
    void ShowPage(int Group, int Index);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void Build();
    QWidget* BuildPage(const std::string& Page);
    void BuildGrid(TKF006Grid& Grid, QWidget* Parent, class QLayout* Layout);
    void ControlChanged(const std::string& Name);
    void ButtonClicked(const std::string& Name);

    std::unique_ptr<TKF006Model> fModel;
    QTabWidget* fGroups = nullptr;
    std::map<std::string, QWidget*> fWidgets;
    std::map<std::string, QTableWidget*> fTables;
    std::map<int32_t, QGroupBox*> fGroupBoxes;
    std::map<std::string, QWidget*> fPages;
    bool fRefreshing = false;
};
