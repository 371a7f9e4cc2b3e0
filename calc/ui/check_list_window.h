#pragma once

#include <QWidget>
#include <vector>

#include "calc/check_list/check_list_model.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The check-list tool window: the main tree "確認リスト" and the extra
// pages, the stale message, the transparency and the text export. Borderless
// with a sizing frame, above its owner; dragging the tool bar moves it.
class TKOF05 : public QWidget, public ICheckListWindow {
    Q_OBJECT

public:
    explicit TKOF05(QWidget* Owner);
    ~TKOF05() override;

    TCheckListModel& CheckList() override { return fModel; }
    void ShowForm() override;
    void HideForm() override;
    bool IsShowing() const override;
    void SyncFromModel() override;
    void RevealNode(const TCheckNode* Node) override;
    void SetBusy(bool Busy) override;

    void LoadLayout();
    void SaveLayout();
    // Handlers.
    void TrackBlendChange(int Position);
    void edtBlendExit();
    void TreeKeisanDblClick(QTreeWidget* Tree);
    void PageControl1MouseUp(int Page, Qt::MouseButton Button);
    void btnCloseClick();
    void btnOutputClick();
    // The tree widget of a page (0: TreeKeisan).
    QTreeWidget* PageTree(int Page) const;
    const TCheckNode* NodeOf(const QTreeWidgetItem* Item) const;

    QWidget* Panel5 = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnOutput = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* TrackBlend = nullptr;
    QLineEdit* edtBlend = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* pnlMsg = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTreeWidget* TreeKeisan = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QTreeWidget* MakeTree(bool MainTree);
    void FillWidget(QTreeWidget* Widget, const TCheckTree& Tree);
    void ApplyBlend();

    TCheckListModel fModel;
    // Per page: the widget and the tree revision it shows.
    struct TShown {
        QWidget* Sheet = nullptr;
        QTreeWidget* Tree = nullptr;
        const TCheckTree* Source = nullptr;
        uint32_t Revision = ~0u;
    };
    std::vector<TShown> fShown;
    bool fSyncing = false;
    int fBusy = 0;
};

// The one window, created hidden and owned by Owner on the first call, then
// bound to Root (every call) with its message brought up to date.
void OpenCheckListForm(QWidget* Owner, TKeisanMain* Root);
TKOF05* CheckListForm();
