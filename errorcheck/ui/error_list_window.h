#pragma once

#include <QWidget>
#include <array>

#include "platform/types.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TErrorStringList;
class TList_ErrorData;

// The error list tool window: one page per error list, rows in their
// kinds' colours, the search buttons, and a double-click shows the error on
// the plan. Borderless and on top; dragging its top panel or labels moves
// it. The lists belong to the main window.
class TEF000 : public QWidget {
    Q_OBJECT

public:
    explicit TEF000(QWidget* Owner);
    ~TEF000() override;

    TList_ErrorData* Lists = nullptr;  // attached lists, not owned

    // Fills and shows one page (the window stays as visible as it was).
    void ShowPage(bool ShowAllKako, Byte Page);
    void SelectPage(Byte Page);
    void LoadLayout();
    void SaveLayout();
    TErrorStringList* CurrentList();
    // EAssertionFailed "TErrorType定義なし" for a page outside 0..4.
    QTreeWidget* CurrentListView();
    void RepaintList();
    Byte CurrentPage() const { return fPage; }

    // Handlers.
    void btnReAutoClick();
    void btnReAutoJiku1Click(int Tag);
    void Button1Click() { hide(); }
    void btnAllKakoClick();
    void ListViewDblClick(QTreeWidget* View);
    void lstJikuChange();
    void lstJikuColumnClick(int Column);

    QWidget* pnlTop = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblErrorZan = nullptr;
    QLabel* lblErrorSumi = nullptr;
    QTabWidget* nbkMain = nullptr;
    QTreeWidget* lstShiku = nullptr;
    QTreeWidget* lstJiku = nullptr;
    QTreeWidget* lstSecComp = nullptr;
    QTreeWidget* lstSecCompErr = nullptr;
    QTreeWidget* lstJidouFusezu = nullptr;
    QPushButton* btnReAuto = nullptr;
    QPushButton* btnReAutoJiku1 = nullptr;
    QPushButton* btnReAutoJiku2 = nullptr;
    QPushButton* btnAllKako = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void RunSearch();
    std::array<QTreeWidget*, 5> Views() const;

    Byte fPage = 0;
    bool fLayoutLoaded = false;
    bool fAllKako = false;
    bool fFilling = false;
};

// The one window: created hidden on the first call with Owner, the lists
// attached (later calls only attach).
void ShowErrorListForm(QWidget* Owner, TList_ErrorData* Lists);
void HideErrorListForm();
void DetachErrorList();
TEF000* ErrorListForm();
