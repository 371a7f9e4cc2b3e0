/*
 * Shows the calculation warnings in a single borderless tool window that is hidden, not destroyed,
 * by its close button. The constructor registers it as the warning list's window, and Fill then
 * replaces its rows. A double click hands the number in the item's first column to the plan, while
 * the output button exports the rows kept from the last Fill. Position and column widths come from
 * the program ini at construction and go back to it at destruction. An event filter handles
 * dragging the window and the arrow keys in the list.
 */
#include "calc/ui/warning_list_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/ui/window_placement.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_text.h"

namespace {

// Set by OpenWarningListForm and cleared by the destructor, so a window that was destroyed
// together with its owner is created anew on the next open.
TKOF04* gForm = nullptr;
// Serves both as the layout margin and as the edge width for DragFramelessWindow. The margin
// leaves the window's own surface uncovered there, so mouse events on the edge reach the window
// and not the list.
constexpr int cFrame = 4;


}  // namespace

TKOF04::TKOF04(QWidget* Owner) : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("KOF04"));
    setWindowTitle(QStringLiteral("警告一覧"));
    // The frame is added on both sides: 501 by 301 inside makes 509 by 309 outside.
    resize(501 + 2 * cFrame, 301 + 2 * cFrame);
    // The columns are sized for the 12-pixel proportional gothic.
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPixelSize(12);
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(cFrame, cFrame, cFrame, cFrame);
    outer->setSpacing(0);

    pnlTop = new QWidget;
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(26);
    auto* bar = new QHBoxLayout(pnlTop);
    bar->setContentsMargins(0, 0, 0, 0);
    btnClose = new QPushButton(QStringLiteral("閉じる"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFixedSize(63, 25);
    btnOutput = new QPushButton(QStringLiteral("テキスト出力"));
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    btnOutput->setFixedSize(75, 25);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(16);
    Label1 = new QLabel(QStringLiteral("警告数"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: red"));
    lblWarningZan = new QLabel;
    lblWarningZan->setObjectName(QStringLiteral("lblWarningZan"));
    lblWarningZan->setFont(bold);
    bar->addWidget(btnClose);
    bar->addWidget(btnOutput);
    bar->addSpacing(10);
    bar->addWidget(Label1);
    bar->addSpacing(6);
    bar->addWidget(lblWarningZan);
    bar->addStretch();
    outer->addWidget(pnlTop);

    lstKeisanWar = new QTreeWidget;
    lstKeisanWar->setObjectName(QStringLiteral("lstKeisanWar"));
    lstKeisanWar->setColumnCount(6);
    lstKeisanWar->setHeaderLabels({QString(), QStringLiteral("階"), QStringLiteral("情報"), QStringLiteral("警告名称"),
                                   QStringLiteral("備考"), QStringLiteral("警告色")});
    lstKeisanWar->setRootIsDecorated(false);
    lstKeisanWar->setUniformRowHeights(true);
    lstKeisanWar->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKeisanWar->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstKeisanWar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns 0 and 5 hold data but are given widths of 0 and 1 below. Stretching the last section
    // would widen column 5 again, and the minimum size of 0 allows such narrow sections.
    lstKeisanWar->header()->setStretchLastSection(false);
    lstKeisanWar->header()->setMinimumSectionSize(0);
    const int widths[6] = {0, 40, 50, 310, 100, 1};
    for (int c = 0; c < 6; ++c) lstKeisanWar->setColumnWidth(c, widths[c]);
    lstKeisanWar->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    lstKeisanWar->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // The selection stays visible when the list loses the focus.
    QPalette pal = lstKeisanWar->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    lstKeisanWar->setPalette(pal);
    outer->addWidget(lstKeisanWar, 1);

    connect(btnClose, &QPushButton::clicked, this, [this] { hide(); });
    connect(btnOutput, &QPushButton::clicked, this, [this] { btnOutputClick(); });
    connect(lstKeisanWar, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewDblClick(); });
    // The list is watched for arrow keys, the window, the bar and its two labels for dragging. The
    // buttons are left out, so they get their clicks as usual.
    lstKeisanWar->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(this), pnlTop, static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(lblWarningZan)})
        w->installEventFilter(this);
    lblWarningZan->setText(ToQString(WarningCountText(0)));
    // Needs the finished list, because stored column widths are applied to it. Installing comes
    // last, when the widgets that Fill touches exist.
    LoadLayout();
    PlaceBesidePlanOnFirstShow(this, TPlanCorner::BottomRight);
    InstallWarningListWindow(this);
}

// Unregisters first, so that nothing can fill a window being destroyed; the comparison leaves
// another registered window alone. The layout is saved here because the list, a child widget,
// still exists during this body. An exception leaving a destructor would end the program, hence
// the catch.
TKOF04::~TKOF04() {
    if (WarningListWindow() == this) InstallWarningListWindow(nullptr);
    try {
        SaveLayout();
    } catch (const Exception&) {
        // A program ini that cannot be written keeps its old layout.
    }
    if (gForm == this) gForm = nullptr;
}

// Keeps a copy of the rows for the text export. Updates are off while the items are replaced, so
// the list is redrawn once and does not flicker.
void TKOF04::Fill(const std::vector<TWarningRow>& Rows, bool KeepSelection) {
    fRows = Rows;
    lstKeisanWar->setUpdatesEnabled(false);
    lstKeisanWar->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(Rows.size()));
    for (const TWarningRow& r : Rows) {
        QStringList cols;
        for (const std::string& c : r.Columns) cols << ToQString(c);
        auto* item = new QTreeWidgetItem(cols);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
        const QColor colour = r.Red() ? QColor(Qt::red) : QColor(Qt::black);
        for (int c = 0; c < 6; ++c) item->setForeground(c, colour);
        items.append(item);
    }
    lstKeisanWar->addTopLevelItems(items);
    // Makes the last row current and scrolls to it; an empty list has no row to select.
    if (!KeepSelection && !items.isEmpty()) {
        QTreeWidgetItem* last = items.back();
        lstKeisanWar->setCurrentItem(last);
        lstKeisanWar->scrollToItem(last);
    }
    lstKeisanWar->setUpdatesEnabled(true);
    lblWarningZan->setText(ToQString(WarningCountText(static_cast<int>(Rows.size()))));
}

void TKOF04::ListViewDblClick() {
    QTreeWidgetItem* item = lstKeisanWar->currentItem();
    if (!item) return;
    // repaint() draws at once instead of waiting for the event loop, so the new selection is on
    // screen before the plan call starts.
    lstKeisanWar->repaint();
    ShowWarningRowOnPlan(item->text(0).toInt());
}

void TKOF04::btnOutputClick() { ExportWarningList(fRows); }

void TKOF04::LoadLayout() {
    if (gAppPath.empty()) return;
    TKolvantaIni ini;
    ini.Read(gAppPath);
    const TWarningListLayout l = ReadWarningListLayout(ini);
    RestoreFormBounds(this, l.Bounds);
    // A negative stored width leaves the constructor's width in place.
    for (int c = 0; c < 6; ++c)
        if (l.Columns[static_cast<size_t>(c)] >= 0) lstKeisanWar->setColumnWidth(c, l.Columns[static_cast<size_t>(c)]);
}

void TKOF04::SaveLayout() {
    // A window that was never placed has no position worth keeping, so the stored one is left as
    // it is.
    if (gAppPath.empty() || !FormPlaced(this)) return;
    TWarningListLayout l;
    // The bounds run top, left, width, height, so y comes before x.
    l.Bounds = {y(), x(), width(), height()};
    for (int c = 0; c < 6; ++c) l.Columns[static_cast<size_t>(c)] = lstKeisanWar->columnWidth(c);
    // The layout is a convenience: a failed write loses only it, and never
    // leaves the window's close for the event loop.
    try {
        // The ini is read in full before the layout is put in, so that writing it back keeps the
        // settings that belong to other windows.
        TKolvantaIni ini;
        ini.Read(gAppPath);
        StoreWarningListLayout(l, ini);
        ini.Write(gAppPath);
    } catch (const Exception&) {
    }
}

bool TKOF04::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lstKeisanWar && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        QTreeWidgetItem* cur = lstKeisanWar->currentItem();
        if (cur && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            // A negative row means that no jump is due and the list handles the key itself. After
            // a jump the key is swallowed, or the list would move once more from the new row.
            const int to = WarningWrapRow(lstKeisanWar->indexOfTopLevelItem(cur), lstKeisanWar->topLevelItemCount(),
                                          key == Qt::Key_Up);
            if (to >= 0) {
                QTreeWidgetItem* it = lstKeisanWar->topLevelItem(to);
                lstKeisanWar->setCurrentItem(it);
                lstKeisanWar->scrollToItem(it);
                return true;
            }
        }
    }
    if (DragFramelessWindow(this, Watched, Event, cFrame, {pnlTop, Label1, lblWarningZan})) return true;
    return QWidget::eventFilter(Watched, Event);
}

void OpenWarningListForm(QWidget* Owner, TList_KeisanWarning* List) {
    if (!gForm) gForm = new TKOF04(Owner);
    // By now the constructor has installed the window, also on the first call, so binding the list
    // finds it in place.
    BindWarningList(List);
}

TKOF04* WarningListForm() { return gForm; }
