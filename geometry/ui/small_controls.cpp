/*
 * Builds a message dialog with a folding detail area, a tool bar made from a menu, and a popup
 * menu that reports its closing. The dialog keeps its state in fExpanded, and UpdateDetails
 * derives the button text, visibility and height from it. Both menu bar and popup menus rely on
 * FillMenuFromItems, which links Qt actions to the program's menu items by pointer, so the items
 * must outlive the menus built from them.
 */
#include "geometry/ui/small_controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/string_list.h"
#include "platform/ui/qt_text.h"

// ------------------------------------------------------------ TFMessageInfo

TFMessageInfo::TFMessageInfo(QWidget* Parent) : QDialog(Parent) {
    setObjectName("FMessageInfo");
    setWindowTitle(QStringLiteral(u"確認"));
    auto* root = new QVBoxLayout(this);
    // UpdateDetails adds up the panels' heights alone, so this layout must have no margins or
    // spacing, or the window would come out too short.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    pnlMain = new QWidget(this);
    pnlMain->setObjectName("pnlMain");
    auto* mainLayout = new QHBoxLayout(pnlMain);
    lblMessage = new QLabel(QStringLiteral(u"ここに情報を表示"), pnlMain);
    lblMessage->setObjectName("lblMessage");
    mainLayout->addWidget(lblMessage, 0, Qt::AlignHCenter);
    root->addWidget(pnlMain);

    pnl1 = new QWidget(this);
    pnl1->setObjectName("pnl1");
    auto* row = new QHBoxLayout(pnl1);
    Imgcheck = new QLabel(pnl1);
    Imgcheck->setObjectName("Imgcheck");
    Imgcheck->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    row->addWidget(Imgcheck);
    pnlOkCan = new QWidget(pnl1);
    pnlOkCan->setObjectName("pnlOkCan");
    auto* buttons = new QHBoxLayout(pnlOkCan);
    btnInfo = new QToolButton(pnlOkCan);
    btnInfo->setObjectName("btnInfo");
    btnInfo->setText(QStringLiteral(u"詳細"));
    btnOk = new QPushButton(QStringLiteral(u"OK"), pnlOkCan);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    buttons->addWidget(btnInfo);
    buttons->addWidget(btnOk);
    row->addStretch();
    row->addWidget(pnlOkCan);
    row->addStretch();
    root->addWidget(pnl1);

    pnlInfo = new QWidget(this);
    pnlInfo->setObjectName("pnlInfo");
    auto* info = new QVBoxLayout(pnlInfo);
    MemInfo = new QPlainTextEdit(pnlInfo);
    MemInfo->setObjectName("MemInfo");
    MemInfo->setReadOnly(true);
    info->addWidget(MemInfo);
    root->addWidget(pnlInfo);

    connect(btnInfo, &QToolButton::clicked, this, [this]() { btnInfoClick(); });
    // OK ends exec() with Accepted; Escape or closing the window ends it with Rejected. ShowInfo
    // returns that result.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TFMessageInfo::Prepare(const std::string& Caption, const std::string& Message, const TStringList& Details) {
    // Reset before UpdateDetails reads it, so a dialog left open at its details starts collapsed
    // the next time.
    fExpanded = false;
    setWindowTitle(ToQString(Caption));
    lblMessage->setText(ToQString(Message));
    MemInfo->setPlainText(ToQString(Details.Text()));
    UpdateDetails();
}

int TFMessageInfo::ShowInfo(const std::string& Caption, const std::string& Message, const TStringList& Details) {
    Prepare(Caption, Message, Details);
    return exec();
}

void TFMessageInfo::btnInfoClick() {
    fExpanded = !fExpanded;
    UpdateDetails();
}

void TFMessageInfo::UpdateDetails() {
    // The height is built from the panels' size hints: with hints of 40 and 50 the window is 90
    // high, and a detail hint of 200 makes it 290. Fixing the height leaves only the width for the
    // user to change.
    int h = pnlMain->sizeHint().height() + pnl1->sizeHint().height();
    if (fExpanded) {
        btnInfo->setText(QStringLiteral(u"詳細 <<"));
        pnlInfo->setVisible(true);
        h += pnlInfo->sizeHint().height();
    } else {
        btnInfo->setText(QStringLiteral(u"詳細 >>"));
        pnlInfo->setVisible(false);
    }
    setFixedHeight(h);
}

// ----------------------------------------------------------------- TMenuBar

void FillMenuFromItems(QMenu& Menu, TMenuItem& Item) {
    // Appends to the menu without clearing it. Captions, enabled states and visibility are copied
    // as they are now; later changes to the items do not show until a menu is filled again.
    for (int i = 0; i < Item.Count(); ++i) {
        TMenuItem* child = Item.Items(i);
        if (!child->Visible) continue;
        if (child->IsSeparator()) {
            Menu.addSeparator();
        } else if (child->Count() > 0) {
            // An item with children becomes a sub-menu and gets no click connection of its own;
            // only leaf items run Click.
            QMenu* sub = Menu.addMenu(ToQString(child->Caption));
            sub->setEnabled(child->Enabled);
            FillMenuFromItems(*sub, *child);
        } else {
            QAction* a = Menu.addAction(ToQString(child->Caption));
            a->setEnabled(child->Enabled);
            a->setToolTip(ToQString(child->Hint));
            QObject::connect(a, &QAction::triggered, &Menu, [child]() { child->Click(); });
        }
    }
}

TMenuBar::TMenuBar(QWidget* Parent) : QToolBar(Parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TMenuBar::SetMenu(TMenu* Menu) {
    // Setting the same menu again rebuilds nothing. To pick up changed items, set nullptr first
    // and then the menu.
    if (Menu == fMenu) return;
    while (!fActions.empty()) {
        QAction* a = fActions.back();
        removeAction(a);
        // The action made by addWidget owns its button, so deleting it deletes the button and its
        // drop-down menu too. That is why fButtons is only cleared below.
        delete a;
        fActions.pop_back();
    }
    fButtons.clear();
    fMenu = Menu;
    if (!Menu) return;
    // Hidden items get a button as well, so that index i means the same item in fButtons, fActions
    // and the menu; UpdateButton depends on this.
    for (int i = 0; i < Menu->Items.Count(); ++i) {
        TMenuItem* item = Menu->Items.Items(i);
        auto* b = new QToolButton(this);
        b->setText(ToQString(item->Caption));
        b->setEnabled(item->Enabled);
        b->setAutoRaise(true);
        if (item->Count() > 0) {
            auto* drop = new QMenu(b);
            FillMenuFromItems(*drop, *item);
            b->setMenu(drop);
            b->setPopupMode(QToolButton::InstantPopup);
        } else {
            connect(b, &QToolButton::clicked, this, [item]() { item->Click(); });
        }
        fActions.push_back(addWidget(b));
        fButtons.push_back(b);
    }
}

void TMenuBar::UpdateButton() {
    if (!fMenu) return;
    // Stops at the shorter of the two lists, since the menu may have gained or lost items after
    // the buttons were built.
    for (size_t i = 0; i < fButtons.size() && static_cast<int>(i) < fMenu->Items.Count(); ++i) {
        TMenuItem* item = fMenu->Items.Items(static_cast<int>(i));
        fButtons[i]->setEnabled(item->Enabled && isEnabled());
        // Visibility is set on the action because the tool bar's layout shows and hides an added
        // widget through its action.
        fActions[i]->setVisible(item->Visible);
    }
}

// ------------------------------------------------------------- TPopupMenuEx

void TPopupMenuEx::Popup(int X, int Y) {
    // exec blocks until the menu closes, so the callback runs afterwards, also when nothing was
    // chosen.
    exec(QPoint(X, Y));
    if (OnDonePopup) OnDonePopup(this);
}
