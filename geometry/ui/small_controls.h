#pragma once

#include <QDialog>
#include <QMenu>
#include <QToolBar>
#include <functional>
#include <vector>

#include "platform/menus.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TStringList;

// A confirmation window with a detail list that opens on request.
class TFMessageInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFMessageInfo(QWidget* Parent = nullptr);

    // Fills the window (always collapsed) and shows it modally.
    int ShowInfo(const std::string& Caption, const std::string& Message, const TStringList& Details);
    // The same without showing it.
    void Prepare(const std::string& Caption, const std::string& Message, const TStringList& Details);
    void btnInfoClick();
    void UpdateDetails();
    bool Expanded() const { return fExpanded; }

    QWidget* pnlMain;
    QLabel* lblMessage;
    QWidget* pnl1;
    QLabel* Imgcheck;
    QWidget* pnlOkCan;
    QToolButton* btnInfo;
    QPushButton* btnOk;
    QWidget* pnlInfo;
    QPlainTextEdit* MemInfo;

private:
    bool fExpanded = false;
};

// A tool bar that shows a menu's top-level items as buttons, each dropping
// down its sub-menu.
class TMenuBar : public QToolBar {
    Q_OBJECT
public:
    explicit TMenuBar(QWidget* Parent = nullptr);

    TMenu* Menu() const { return fMenu; }
    void SetMenu(TMenu* Menu);
    // Enabled and visible as the items (and the bar) are.
    void UpdateButton();
    int ButtonCount() const { return static_cast<int>(fButtons.size()); }
    QToolButton* Button(int Index) const { return fButtons.at(static_cast<size_t>(Index)); }

private:
    TMenu* fMenu = nullptr;
    std::vector<QToolButton*> fButtons;
    std::vector<QAction*> fActions;
};

// A popup menu that tells its owner when it has closed.
class TPopupMenuEx : public QMenu {
    Q_OBJECT
public:
    explicit TPopupMenuEx(QWidget* Parent = nullptr) : QMenu(Parent) {}
    // Shows the menu at the screen point; returns when it has closed.
    void Popup(int X, int Y);
    std::function<void(TPopupMenuEx* Sender)> OnDonePopup;
};

// Fills a window menu with the children of Item; choosing an entry runs
// its item's click handler.
void FillMenuFromItems(QMenu& Menu, TMenuItem& Item);
