/*
 * Builds a modal box with two read-only lists, one of path names and their values and one of build
 * conditions, from rows that the model functions supply. Both lists are filled once in the
 * constructor, so an open box does not follow later changes. ShowInformationDialog also has the
 * condition names written to the debug folder before the box appears, and a failure there does not
 * keep it from opening.
 */
#include "dialogs/ui/information_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/paths/program_paths.h"
#include "dialogs/information_model.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

QTreeWidget* List(QWidget* Parent, const char* Name, const QStringList& Headers) {
    auto* l = new QTreeWidget(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(Headers);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setAlternatingRowColors(true);
    return l;
}

}  // namespace

TIF000::TIF000(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("IF000"));
    setWindowTitle(QStringLiteral("情報"));
    resize(600, 480);
    auto* top = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    lstPath = List(pages, "lstPath", {QStringLiteral("変数名"), QStringLiteral("値")});
    lstPath->setColumnWidth(0, 90);
    lstPath->setColumnWidth(1, 440);
    for (const auto& [name, value] : InformationPathRows())
        lstPath->addTopLevelItem(new QTreeWidgetItem({ToQString(name), ToQString(value)}));
    lstCompile = List(pages, "lstCompile", {QStringLiteral("条件名")});
    lstCompile->setColumnWidth(0, 530);
    for (const TBuildCondition& c : BuildConditions()) {
        auto* item = new QTreeWidgetItem({ToQString(c.Name)});
        // The description has no column of its own; it rides on column 0 under UserRole, where the
        // selection handler below fetches it.
        item->setData(0, Qt::UserRole, ToQString(c.Description));
        lstCompile->addTopLevelItem(item);
    }
    // The selected row's description is the list's hint.
    connect(lstCompile, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto rows = lstCompile->selectedItems();
        if (!rows.isEmpty()) lstCompile->setToolTip(rows.front()->data(0, Qt::UserRole).toString());
    });
    pages->addTab(lstPath, QStringLiteral("SystemPath"));
    pages->addTab(lstCompile, QStringLiteral("ｺﾝﾊﾟｲﾙ条件"));
    pages->setCurrentIndex(1);
    top->addWidget(pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(close);
    top->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowInformationDialog(QWidget* Owner) {
    TIF000 dlg(Owner);
    std::string error;
    // The zero timer fires once exec runs its event loop, so the warning appears over the open
    // box. With dlg as context the call is dropped if dlg is gone, and error is captured by value.
    if (!WriteBuildConditionNames(gDebugDir, error))
        QTimer::singleShot(0, &dlg, [error] { MessageDlg(error, mtWarning, {mbOK}); });
    dlg.exec();
}
