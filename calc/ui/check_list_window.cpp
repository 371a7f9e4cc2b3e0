/*
 * Builds and runs the frameless check list window, with a fixed first tab for the main tree and
 * closable tabs for further pages. The state lives in fModel: handlers change it first and then
 * call SyncFromModel, which adds, removes and refills tabs until the widgets agree. Each tree item
 * carries the address of its TCheckNode, which is how a double click finds its way back to the
 * node. Bounds, column widths and the blend are loaded from the program ini in the constructor and
 * saved in the destructor.
 */
#include "calc/ui/check_list_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/ui/window_placement.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_text.h"

namespace {

// The one window, created by OpenCheckListForm. The destructor clears it, so the next open makes a
// new window and does not use a dead pointer.
TKOF05* gForm = nullptr;
// Also the layout margin, which keeps child widgets off the edge so that the mouse reaches the
// window itself there.
constexpr int cFrame = 4;  // the sizing frame, pixels

// Builds the item and all its descendants before anything is in a widget, which avoids a view
// update for each row. The expanded state is left to FillWidget.
QTreeWidgetItem* MakeItem(const TCheckNode& Node) {
    auto* item = new QTreeWidgetItem({ToQString(Node.Name()), ToQString(Node.Value()), ToQString(Node.Unit())});
    // The item keeps a bare address and does not own the node. It is valid only while the node
    // lives, so a changed tree must be filled in again before its items are used.
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&Node)));
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(Node.Children.size()));
    for (const auto& c : Node.Children) children.append(MakeItem(*c));
    item->addChildren(children);
    return item;
}


}  // namespace

TKOF05::TKOF05(QWidget* Owner) : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("KOF05"));
    setWindowTitle(QStringLiteral("チェックリスト"));
    resize(508, 385);
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPixelSize(12);
    setFont(f);
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(cFrame, cFrame, cFrame, cFrame);
    outer->setSpacing(0);

    Panel5 = new QWidget;
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(29);
    auto* bar = new QHBoxLayout(Panel5);
    bar->setContentsMargins(2, 2, 2, 2);
    btnClose = new QPushButton(QStringLiteral("閉じる"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnOutput = new QPushButton(QStringLiteral("テキスト出力"));
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    Label1 = new QLabel(QStringLiteral("透過率"));
    Label1->setObjectName(QStringLiteral("Label1"));
    TrackBlend = new QSlider(Qt::Horizontal);
    TrackBlend->setObjectName(QStringLiteral("TrackBlend"));
    TrackBlend->setRange(0, 50);
    TrackBlend->setSingleStep(5);
    TrackBlend->setPageStep(5);
    TrackBlend->setTickInterval(5);
    TrackBlend->setTickPosition(QSlider::TicksBelow);
    TrackBlend->setFixedWidth(120);
    edtBlend = new QLineEdit(QStringLiteral("0"));
    edtBlend->setObjectName(QStringLiteral("edtBlend"));
    edtBlend->setFixedWidth(36);
    edtBlend->setAlignment(Qt::AlignRight);
    Label2 = new QLabel(QStringLiteral("％"));
    Label2->setObjectName(QStringLiteral("Label2"));
    bar->addWidget(btnClose);
    bar->addWidget(btnOutput);
    bar->addSpacing(12);
    bar->addWidget(Label1);
    bar->addWidget(TrackBlend);
    bar->addWidget(edtBlend);
    bar->addWidget(Label2);
    bar->addStretch();
    outer->addWidget(Panel5);

    pnlMsg = new QLabel(QStringLiteral("再計算する必要があります"));
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFixedHeight(41);
    pnlMsg->setAlignment(Qt::AlignCenter);
    pnlMsg->setAutoFillBackground(true);
    QFont big = pnlMsg->font();
    big.setBold(true);
    big.setPixelSize(27);
    pnlMsg->setFont(big);
    pnlMsg->setStyleSheet(QStringLiteral("background-color: red; color: white;"));
    pnlMsg->hide();
    outer->addWidget(pnlMsg);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* sheet = new QVBoxLayout(TabSheet1);
    sheet->setContentsMargins(0, 0, 0, 0);
    TreeKeisan = MakeTree(true);
    TreeKeisan->setObjectName(QStringLiteral("TreeKeisan"));
    sheet->addWidget(TreeKeisan);
    PageControl1->addTab(TabSheet1, QStringLiteral("確認リスト"));
    outer->addWidget(PageControl1, 1);
    // Entry 0 of fShown is the main tree and entry i stands for fModel.Pages[i - 1]. The revision
    // ~0u serves as "not filled yet", so that the first sync fills the tree.
    fShown.push_back({TabSheet1, TreeKeisan, &fModel.MainTree, ~0u});

    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnOutput, &QPushButton::clicked, this, [this] { btnOutputClick(); });
    connect(TrackBlend, &QSlider::valueChanged, this, [this](int v) { TrackBlendChange(v); });
    connect(edtBlend, &QLineEdit::editingFinished, this, [this] { edtBlendExit(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // Adding and removing tabs during a sync also fires this signal. The guard keeps those
        // interim positions from overwriting the page the model asked for.
        if (!fSyncing && i >= 0) fModel.ActivePage = i;
    });
    PageControl1->tabBar()->installEventFilter(this);
    edtBlend->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(this), Panel5, static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        w->installEventFilter(this);

    // Runs after the widgets and connections exist, because it sets the column widths of
    // TreeKeisan and moves the slider.
    LoadLayout();
    PlaceBesidePlanOnFirstShow(this, TPlanCorner::TopRight);
    // Registered last, so that other code gets hold of the window only once it is complete.
    InstallCheckListWindow(this);
}

TKOF05::~TKOF05() {
    // Unregistered before the state is taken apart, and only if this window is still the
    // registered one.
    if (CheckListWindow() == this) InstallCheckListWindow(nullptr);
    fModel.RemoveAllPages();
    try {
        // The child widgets still exist here, as QWidget deletes them after this body, so the
        // column widths can be read. An exception that left the destructor would end the program.
        SaveLayout();
    } catch (const Exception&) {
        // A program ini that cannot be written keeps its old layout.
    }
    if (gForm == this) gForm = nullptr;
}

QTreeWidget* TKOF05::MakeTree(bool MainTree) {
    auto* t = new QTreeWidget;
    t->setColumnCount(3);
    t->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("値"), QStringLiteral("単位")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets Qt measure one row and use its height for all. This holds only while every row has the
    // same height, as the style sheet sets it.
    t->setUniformRowHeights(true);
    t->setStyleSheet(QStringLiteral("QTreeView::item { height: 14px; } QTreeView::item { border-right: 1px solid #d0d0d0; }"));
    t->header()->setFixedHeight(18);
    t->header()->setSectionsMovable(false);
    // A stretched last column would follow the window width, and that width would then be saved as
    // if the user had chosen it.
    t->header()->setStretchLastSection(false);
    const std::array<int, 3> defaults{250, 100, 100};
    for (int c = 0; c < 3; ++c) {
        // The main tree takes its widths from the model in any case. Other pages do so only for
        // columns marked as stored and otherwise use 250, 100 and 100.
        const bool stored = MainTree || fModel.ColumnStored[static_cast<size_t>(c)];
        t->setColumnWidth(c, stored ? fModel.ColumnWidths[static_cast<size_t>(c)] : defaults[static_cast<size_t>(c)]);
    }
    connect(t, &QTreeWidget::itemDoubleClicked, this, [this, t] { TreeKeisanDblClick(t); });
    return t;
}

void TKOF05::FillWidget(QTreeWidget* W, const TCheckTree& Tree) {
    // Painting is off while the tree is replaced, so the half-filled state does not show.
    W->setUpdatesEnabled(false);
    W->clear();
    QList<QTreeWidgetItem*> top;
    top.reserve(static_cast<qsizetype>(Tree.Roots.size()));
    for (const auto& n : Tree.Roots) top.append(MakeItem(*n));
    W->addTopLevelItems(top);
    // Items open only once they are in the tree.
    QTreeWidgetItem* topItem = nullptr;
    std::vector<QTreeWidgetItem*> stack(top.begin(), top.end());
    while (!stack.empty()) {
        QTreeWidgetItem* it = stack.back();
        stack.pop_back();
        // Walks the finished items with an explicit stack and reads each node back from its
        // address, to restore its expanded state and find the item of TopItem.
        const TCheckNode* n = reinterpret_cast<const TCheckNode*>(it->data(0, Qt::UserRole).value<quintptr>());
        if (n == Tree.TopItem) topItem = it;
        if (n && n->Expanded) it->setExpanded(true);
        for (int i = 0; i < it->childCount(); ++i) stack.push_back(it->child(i));
    }
    W->setUpdatesEnabled(true);
    // Comes after the expanding, which moves rows. Without a TopItem the tree is not scrolled.
    if (topItem) W->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
}

// Brings tabs, trees, active page and message in line with fModel. Tabs that still match keep
// their widgets, and a tree is refilled only when its revision has changed.
void TKOF05::SyncFromModel() {
    fSyncing = true;
    // Pages that the state no longer holds go; new ones come at the end.
    for (size_t i = fShown.size(); i-- > 1;) {
        // A tab stays only if its tree is at the same position in the model. Going backwards keeps
        // the lower indexes valid, and stopping at 1 spares the main tab. With pages A, B, C and B
        // removed, C and B go, A stays, and C is added again below.
        const bool kept = i <= fModel.Pages.size() && fShown[i].Source == fModel.Pages[i - 1].Tree.get();
        if (kept) continue;
        PageControl1->removeTab(static_cast<int>(i));
        // removeTab only takes the sheet out of the tab widget, so it is deleted here together
        // with its tree.
        delete fShown[i].Sheet;
        fShown.erase(fShown.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A page removed in the middle shifts the rest: rebuild from there.
    for (size_t i = 1; i < fShown.size(); ++i) {
        // Removing a lower tab shifts those that were kept. If A, B, C became X, B, C, only A was
        // dropped above, B now stands where X belongs, and everything from there on is rebuilt.
        if (fShown[i].Source != fModel.Pages[i - 1].Tree.get()) {
            while (fShown.size() > i) {
                PageControl1->removeTab(static_cast<int>(fShown.size() - 1));
                delete fShown.back().Sheet;
                fShown.pop_back();
            }
            break;
        }
    }
    // By now the shown tabs match the start of the page list, so the missing pages are simply
    // appended.
    for (size_t i = fShown.size(); i <= fModel.Pages.size(); ++i) {
        const TCheckListPage& p = fModel.Pages[i - 1];
        auto* sheet = new QWidget;
        auto* l = new QVBoxLayout(sheet);
        l->setContentsMargins(0, 0, 0, 0);
        QTreeWidget* tree = MakeTree(false);
        l->addWidget(tree);
        PageControl1->addTab(sheet, ToQString(p.Caption));
        fShown.push_back({sheet, tree, p.Tree.get(), ~0u});
    }
    for (TShown& s : fShown) {
        // Comparing revisions leaves an unchanged tree alone, with the selection and scroll
        // position the user left in it.
        if (s.Source && s.Revision != s.Source->Revision()) {
            FillWidget(s.Tree, *s.Source);
            s.Revision = s.Source->Revision();
        }
    }
    // The main tab is not removed, so the count is at least 1 and the clamp has a valid range.
    PageControl1->setCurrentIndex(std::clamp(fModel.ActivePage, 0, PageControl1->count() - 1));
    pnlMsg->setVisible(fModel.MessageVisible);
    fSyncing = false;
}

QTreeWidget* TKOF05::PageTree(int Page) const {
    if (Page < 0 || Page >= static_cast<int>(fShown.size())) return nullptr;
    return fShown[static_cast<size_t>(Page)].Tree;
}

const TCheckNode* TKOF05::NodeOf(const QTreeWidgetItem* Item) const {
    if (!Item) return nullptr;
    return reinterpret_cast<const TCheckNode*>(Item->data(0, Qt::UserRole).value<quintptr>());
}

// Shows the main page with the node at the top, opened with everything above and below it. The
// sync comes first, because the item is found by child positions and these must match the model. A
// node that is the second child of the first root has the path 0, 1.
void TKOF05::RevealNode(const TCheckNode* Node) {
    fModel.ActivePage = 0;
    SyncFromModel();
    // The item of the node: the same path of child positions.
    std::vector<int> path;
    for (const TCheckNode* n = Node; n; n = n->Parent) {
        const auto& level = n->Parent ? n->Parent->Children : fModel.MainTree.Roots;
        for (size_t i = 0; i < level.size(); ++i)
            if (level[i].get() == n) path.insert(path.begin(), static_cast<int>(i));
    }
    // Nothing was found, for example because Node is null, and the selection stays as it is.
    if (path.empty()) return;
    QTreeWidgetItem* item = TreeKeisan->topLevelItem(path[0]);
    for (size_t i = 1; item && i < path.size(); ++i) item = item->child(path[i]);
    if (!item) return;
    TreeKeisan->setFocus();
    TreeKeisan->setCurrentItem(item);
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    std::vector<QTreeWidgetItem*> stack{item};
    while (!stack.empty()) {
        QTreeWidgetItem* it = stack.back();
        stack.pop_back();
        it->setExpanded(true);
        // Opens the whole subtree. Scrolling waits until afterwards, since expanding changes the
        // height of the content.
        for (int i = 0; i < it->childCount(); ++i) stack.push_back(it->child(i));
    }
    TreeKeisan->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// Calls may nest: only the first sets the wait cursor and only the matching last one restores it.
// Qt stacks override cursors, so the pairs must balance, and a surplus SetBusy(false) is ignored.
void TKOF05::SetBusy(bool Busy) {
    if (Busy) {
        if (fBusy++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (fBusy > 0 && --fBusy == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void TKOF05::ShowForm() { show(); }
void TKOF05::HideForm() { hide(); }
bool TKOF05::IsShowing() const { return isVisible(); }

void TKOF05::ApplyBlend() {
    const int p = fModel.BlendPosition;
    // BlendAlpha works on a scale up to 255, while Qt wants 0 to 1. Position 0 is set to exactly
    // 1.0, fully opaque.
    setWindowOpacity(p == 0 ? 1.0 : BlendAlpha(p) / 255.0);
}

void TKOF05::TrackBlendChange(int Position) {
    fModel.BlendPosition = Position;
    edtBlend->setText(QString::number(Position));
    ApplyBlend();
}

// Only moves the slider. The slider limits the value to 0 to 50, and its change signal updates
// model, text and opacity.
void TKOF05::edtBlendExit() { TrackBlend->setValue(BlendPositionOfText(FromQString(edtBlend->text()))); }

void TKOF05::TreeKeisanDblClick(QTreeWidget* Tree) {
    const TCheckNode* node = NodeOf(Tree->currentItem());
    // Only a leaf below the top level can lead to a place in the plan, and its target must also
    // parse.
    if (!node || !node->Parent || !node->Children.empty()) return;
    uint8_t s = 0;
    double x = 0, y = 0;
    if (!ParseCheckListTarget(node, s, x, y)) return;
    // Repaints at once, so the tree is up to date before the double click is acted on.
    Tree->repaint();
    CheckListDoubleClick(node);
}

void TKOF05::PageControl1MouseUp(int Page, Qt::MouseButton Button) {
    if (Button != Qt::RightButton && Button != Qt::MiddleButton) return;
    // The model decides whether the page closes, and the tabs are synced only if it did.
    if (fModel.CloseOnTabClick(Page)) SyncFromModel();
}

void TKOF05::btnCloseClick() {
    fModel.RemoveAllPages();
    SyncFromModel();
    // The window is hidden and not destroyed, so the next open finds it again through gForm.
    hide();
}

void TKOF05::btnOutputClick() { ExportCheckListPage(fModel); }

void TKOF05::LoadLayout() {
    if (!gAppPath.empty()) {
        TKolvantaIni ini;
        ini.Read(gAppPath);
        LoadCheckListLayout(fModel, ini);
    }
    RestoreFormBounds(this, fModel.Bounds);
    for (int c = 0; c < 3; ++c) TreeKeisan->setColumnWidth(c, fModel.ColumnWidths[static_cast<size_t>(c)]);
    const int blend = fModel.BlendPosition;
    TrackBlend->setValue(blend);
    // setValue sends no signal when the value stays the same. A stored 0 equals the slider's
    // starting position, so the direct call is what sets text and opacity then.
    TrackBlendChange(blend);
}

void TKOF05::SaveLayout() {
    if (gAppPath.empty() || !FormPlaced(this)) return;
    // The order is top, left, width, height, so y comes before x.
    fModel.Bounds = {y(), x(), width(), height()};
    for (int c = 0; c < 3; ++c) fModel.ColumnWidths[static_cast<size_t>(c)] = TreeKeisan->columnWidth(c);
    // The layout is a convenience: a failed write loses only it, and never
    // leaves the window's close for the event loop.
    try {
        TKolvantaIni ini;
        // The file is read again before writing, so that the settings of other parts keep their
        // current values.
        ini.Read(gAppPath);
        SaveCheckListLayout(fModel, ini);
        ini.Write(gAppPath);
    } catch (const Exception&) {
    }
}

bool TKOF05::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == edtBlend && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtBlendExit();
            focusNextChild();
            // The key is consumed here: the value is already taken over and the focus moved on.
            return true;
        }
    }
    if (Watched == PageControl1->tabBar() && Event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(Event);
        const int tab = PageControl1->tabBar()->tabAt(m->position().toPoint());
        // Tab 0 is the main list and cannot be closed, and tabAt returns -1 beside the tabs. Left
        // clicks go on to the tab bar as usual.
        if (tab >= 1 && (m->button() == Qt::RightButton || m->button() == Qt::MiddleButton)) {
            // Makes the clicked tab current first, which also puts it into ActivePage before the
            // model is asked to close it.
            PageControl1->setCurrentIndex(tab);
            PageControl1MouseUp(tab, m->button());
            return true;
        }
    }
    if (DragFramelessWindow(this, Watched, Event, cFrame, {Panel5, Label1, Label2})) return true;
    return QWidget::eventFilter(Watched, Event);
}

// Owner matters only for the call that creates the window. The results are bound on each call, so
// an existing window switches to the new Root.
void OpenCheckListForm(QWidget* Owner, TKeisanMain* Root) {
    if (!gForm) gForm = new TKOF05(Owner);
    BindCheckListResults(Root);
}

TKOF05* CheckListForm() { return gForm; }
