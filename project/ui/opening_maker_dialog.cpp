/*
 * Lets the user pick one name from a single-selection list. The rows are filled from the model
 * when the dialog is built. Prepare must run before Finish, because Finish stores whatever row is
 * then current, or -1 when there is none.
 */
#include "project/ui/opening_maker_dialog.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

TPF106::TPF106(QWidget* Owner) : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PF106"));
    setWindowTitle(QStringLiteral("開口ﾒｰｶｰ選択"));
    auto* root = new QVBoxLayout(this);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& name : Model.List) List->addItem(ToQString(name));
    root->addWidget(List);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    root->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

bool TPF106::Prepare() {
    if (!Model.FormShow()) return false;
    List->setCurrentRow(Model.ItemIndex);
    return true;
}

void TPF106::Finish() {
    Model.ItemIndex = List->currentRow();
    Model.FormClose();
}

void TPF106::Execute() {
    if (!Prepare()) return;
    exec();
    Finish();
}

// Refuses a close request from the window system; Esc ends in the empty reject().
void TPF106::closeEvent(QCloseEvent* Event) { Event->ignore(); }
