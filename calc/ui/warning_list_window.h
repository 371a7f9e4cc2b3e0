#pragma once

#include <QWidget>

#include "calc/views/keisan_warning_list.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// The calculation warning list tool window: one row per warning, red rows
// for highlighted ones, the count, the text export and the jump to the
// plan. Borderless with a sizing frame, above its owner.
class TKOF04 : public QWidget, public IWarningListWindow {
    Q_OBJECT

public:
    explicit TKOF04(QWidget* Owner);
    ~TKOF04() override;

    void ShowForm() override { show(); }
    void HideForm() override { hide(); }
    bool IsShowing() const override { return isVisible(); }
    void Fill(const std::vector<TWarningRow>& Rows, bool KeepSelection) override;

    void LoadLayout();
    void SaveLayout();
    void ListViewDblClick();
    void btnOutputClick();

    QWidget* pnlTop = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnOutput = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWarningZan = nullptr;
    QTreeWidget* lstKeisanWar = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::vector<TWarningRow> fRows;
};

// The one window, created hidden and owned by Owner on the first call; every
// call binds List.
void OpenWarningListForm(QWidget* Owner, TList_KeisanWarning* List);
TKOF04* WarningListForm();
