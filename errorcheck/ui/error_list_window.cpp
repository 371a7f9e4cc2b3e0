/*
 * Shows error search results in a frameless tool window with one tree per error list. ShowPage
 * fills a page: SelectPage swaps the saved layout, ErrorListRows turns the list into rows, and
 * column 0 of a row keeps its entry's index in the list. Double-click, recolouring and the
 * keep-checked step go back to the entry through that index, so rows must be refilled after the
 * list changes. The search buttons therefore prune or clear the lists, search, then call ShowPage.
 * fFilling mutes the check-box handler while the program itself changes rows.
 */
#include "errorcheck/ui/error_list_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/paths/program_paths.h"
#include "core/settings/program_ini.h"
#include "core/ui/window_placement.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_list.h"
#include "errorcheck/error_plan_services.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "geometry/key_guard.h"
#include "model/outlines/member_utilities.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/ui/progress_window.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

namespace {

// Set by ShowErrorListForm and cleared by the destructor, so a window destroyed with its owner
// leaves no dangling pointer and the next call builds a new one.
TEF000* gForm = nullptr;

// A TColor holds red in its lowest byte and blue in the third, so 0x0000FF gives QColor(255, 0,
// 0), red. Higher bits are ignored.
QColor ToQColor(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// The progress window of a search, owned by the error window's owner.
class TSearchProgress : public TErrorSearchProgress {
public:
    explicit TSearchProgress(TProgressWin& W) : fWin(W) {}
    ~TSearchProgress() override {
        // A search that ends by exception may not reach SetBusy(false); the wait cursor would then
        // stay on for the whole application.
        if (fBusy) QApplication::restoreOverrideCursor();
    }
    void SetMax(int Max) override {
        fWin.ProgressBar->setMaximum(Max);
        fWin.ProgressBar->setValue(0);
    }
    void StepIt() override { fWin.StepIt(); }
    void SetMessage(const std::string& Text) override { fWin.SetMessage(Text); }
    void MoveUp(int Pixels) override { fWin.move(fWin.x(), fWin.y() - Pixels); }
    void Show() override { fWin.show(); }
    void SetBusy(bool Busy) override {
        // Qt stacks override cursors, so each set needs exactly one restore. Repeated calls with
        // the same state are dropped to keep the two balanced.
        if (Busy == fBusy) return;
        fBusy = Busy;
        if (Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }

private:
    TProgressWin& fWin;
    bool fBusy = false;
};

// Builds the four-column tree that each page uses. Column 0 carries the entry's index as text and
// is 0 pixels wide unless the page has check boxes, where 20 pixels leave room for the box.
QTreeWidget* MakeView(const char* Name, bool Checks) {
    auto* v = new QTreeWidget;
    v->setObjectName(QString::fromLatin1(Name));
    v->setColumnCount(4);
    v->setHeaderLabels({QString(), QStringLiteral("部位"), QStringLiteral("通り"), QStringLiteral("エラー名称")});
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->header()->setStretchLastSection(false);
    v->header()->setMinimumSectionSize(0);
    v->setColumnWidth(0, Checks ? 20 : 0);
    v->setColumnWidth(3, 200);
    return v;
}

QPushButton* MakeButton(const char* Name, const QString& Caption) {
    auto* b = new QPushButton(Caption);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

}  // namespace

// The page number ties the parts together: closeNames, pageButtons, Views() and cErrorListNames
// are all read at the same index, so a page added or reordered has to change in each of them.
TEF000::TEF000(QWidget* Owner) : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("EF000"));
    setWindowTitle(QStringLiteral("加工エラー一覧"));
    resize(640, 360);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);  // the sizing frame

    pnlTop = new QWidget;
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QHBoxLayout(pnlTop);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(16);
    Label1 = new QLabel(QStringLiteral("エラー件数"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    Label1->setStyleSheet(QStringLiteral("color: red"));
    lblErrorZan = new QLabel;
    lblErrorZan->setObjectName(QStringLiteral("lblErrorZan"));
    lblErrorZan->setFont(bold);
    lblErrorSumi = new QLabel;
    lblErrorSumi->setObjectName(QStringLiteral("lblErrorSumi"));
    lblErrorSumi->setFont(bold);
    top->addWidget(Label1);
    top->addSpacing(10);
    top->addWidget(lblErrorZan);
    top->addSpacing(10);  // lblErrorSumi 10 px right of lblErrorZan
    top->addWidget(lblErrorSumi);
    top->addStretch();
    outer->addWidget(pnlTop);

    nbkMain = new QTabWidget;
    nbkMain->setObjectName(QStringLiteral("nbkMain"));
    nbkMain->tabBar()->hide();  // the pages are chosen by the program
    outer->addWidget(nbkMain, 1);

    lstShiku = MakeView("lstShiku", false);
    lstJiku = MakeView("lstJiku", true);
    lstSecComp = MakeView("lstSecComp", false);
    lstSecCompErr = MakeView("lstSecCompErr", false);
    lstJidouFusezu = MakeView("lstJidouFusezu", false);

    btnReAuto = MakeButton("btnReAuto", QStringLiteral("再検索"));
    btnReAuto->setVisible(false);
    btnReAutoJiku1 = MakeButton("btnReAutoJiku1", QStringLiteral("全検索"));
    btnReAutoJiku2 = MakeButton("btnReAutoJiku2", QStringLiteral("継続検索"));
    btnAllKako = MakeButton("btnAllKako", QStringLiteral("全加工図"));
    const char* closeNames[] = {"Button1", "Button2", "Button4", "Button3", "Button5"};
    const std::array<std::vector<QPushButton*>, 5> pageButtons = {
        std::vector<QPushButton*>{btnReAuto}, std::vector<QPushButton*>{btnReAutoJiku1, btnReAutoJiku2, btnAllKako},
        std::vector<QPushButton*>{}, std::vector<QPushButton*>{}, std::vector<QPushButton*>{}};
    const auto views = Views();
    for (int p = 0; p < cErrorListCount; ++p) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(cErrorListNames[p]));
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(views[p], 1);
        auto* row = new QHBoxLayout;
        for (QPushButton* b : pageButtons[p]) row->addWidget(b);
        row->addStretch();
        QPushButton* close = MakeButton(closeNames[p], QStringLiteral("閉じる"));
        connect(close, &QPushButton::clicked, this, [this] { Button1Click(); });
        row->addWidget(close);
        row->addWidget(new QSizeGrip(page), 0, Qt::AlignBottom | Qt::AlignRight);
        v->addLayout(row);
        nbkMain->addTab(page, QString::fromLatin1(cErrorListNames[p]));
        connect(views[p], &QTreeWidget::itemDoubleClicked, this, [this, view = views[p]] { ListViewDblClick(view); });
    }
    connect(btnReAuto, &QPushButton::clicked, this, [this] { btnReAutoClick(); });
    connect(btnReAutoJiku1, &QPushButton::clicked, this, [this] { btnReAutoJiku1Click(0); });
    connect(btnReAutoJiku2, &QPushButton::clicked, this, [this] { btnReAutoJiku1Click(1); });
    connect(btnAllKako, &QPushButton::clicked, this, [this] { btnAllKakoClick(); });
    connect(lstJiku, &QTreeWidget::itemChanged, this, [this] { lstJikuChange(); });
    connect(lstJiku->header(), &QHeaderView::sectionClicked, this, [this](int c) { lstJikuColumnClick(c); });
    // Filtered ahead of the tree's own key handling, so that the arrow keys can wrap round at
    // either end.
    lstJiku->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(this), pnlTop, static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(lblErrorZan), static_cast<QWidget*>(lblErrorSumi)})
        w->installEventFilter(this);

    // No project is open yet: the built-in defaults until the settings are
    // reloaded.
    TMemIniFile ini(gIniFile);
    ErrorListEnv().LoadFromIni(&ini);
    PlaceBesidePlanOnFirstShow(this, TPlanCorner::TopRight);
}

TEF000::~TEF000() {
    try {
        // The child trees still exist here, since QWidget deletes its children after this body, so
        // the column widths can be read.
        SaveLayout();
    } catch (const Exception&) {
        // A program ini that cannot be written keeps its old layout.
    }
    if (gForm == this) gForm = nullptr;
}

std::array<QTreeWidget*, 5> TEF000::Views() const {
    return {lstShiku, lstJiku, lstSecComp, lstSecCompErr, lstJidouFusezu};
}

TErrorStringList* TEF000::CurrentList() { return Lists ? &Lists->GetList(fPage) : nullptr; }

QTreeWidget* TEF000::CurrentListView() {
    if (fPage >= cErrorListCount) throw EAssertionFailed("TErrorType定義なし (EU000)");
    return Views()[fPage];
}

// Each row takes its kind's colours afresh, as when it is drawn: settings
// reloaded since the page was filled show at once.
void TEF000::RepaintList() {
    QTreeWidget* view = CurrentListView();
    TErrorStringList* list = CurrentList();
    if (list) {
        // Colour changes emit itemChanged too. The old flag value is put back at the end rather
        // than false, so a call made during another fill leaves that fill muted.
        const bool filling = std::exchange(fFilling, true);
        TErrorData e;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = view->topLevelItem(r);
            // Rows may be older than the list; an index that the list no longer has is skipped.
            const int i = item->text(0).toInt();
            if (i < 0 || i >= list->Count()) continue;
            try {
                e.FromCommaText((*list)[i]);
            } catch (const Exception&) {
                continue;  // a damaged entry keeps the default colours
            }
            if (e.Kind < 0 || e.Kind >= cErrorKindCount) continue;
            const TErrorEnv& env = ErrorListEnv().GetEnv(e.Kind);
            for (int c = 0; c < 4; ++c) {
                item->setForeground(c, ToQColor(env.TextColor));
                item->setBackground(c, ToQColor(env.BackColor));
            }
        }
        fFilling = filling;
    }
    view->viewport()->update();
}

// SelectPage comes first because it saves the old page's layout and sets fPage, on which
// CurrentList and CurrentListView depend. With no lists attached, the page and its button still
// change but the rows stay as they were.
void TEF000::ShowPage(bool ShowAllKako, Byte Page) {
    btnAllKako->setVisible(ShowAllKako);
    SelectPage(Page);
    nbkMain->setCurrentIndex(fPage);
    TErrorStringList* list = CurrentList();
    if (!list) return;
    QTreeWidget* view = CurrentListView();
    const std::vector<TErrorListRow> rows = ErrorListRows(ErrorListBuilding(), *list, ErrorListEnv());
    fFilling = true;
    view->setUpdatesEnabled(false);
    view->clear();
    for (const TErrorListRow& r : rows) {
        auto* item = new QTreeWidgetItem(
            {QString::number(r.Index), ToQString(r.Part), ToQString(r.Address), ToQString(r.Name)});
        // Setting a check state is what makes Qt draw a box, so only lstJiku rows get one.
        if (view == lstJiku) item->setCheckState(0, r.Checked ? Qt::Checked : Qt::Unchecked);
        // The kind's colours, as the custom draw of each row gives them.
        for (int c = 0; c < 4; ++c) {
            item->setForeground(c, ToQColor(r.TextColor));
            item->setBackground(c, ToQColor(r.BackColor));
        }
        view->addTopLevelItem(item);
    }
    view->setUpdatesEnabled(true);
    fFilling = false;
    const TErrorCountTexts t = ErrorCountTexts(fPage, static_cast<int>(rows.size()), list->Count());
    lblErrorZan->setText(ToQString(t.Left));
    lblErrorSumi->setText(ToQString(t.Right));
    lblErrorSumi->setVisible(t.RightVisible);
    // The handler was muted during the fill, so the button is brought up to date by hand.
    // isVisibleTo does not ask whether the window itself is shown, so this works on a hidden
    // window too.
    if (btnAllKako->isVisibleTo(this)) lstJikuChange();
}

// Saves the layout of the page being left before fPage changes, because SaveLayout stores under
// fPage. The first call has nothing to save, and loads even when Page is already 0.
void TEF000::SelectPage(Byte Page) {
    if (Page == fPage && fLayoutLoaded) return;
    if (fLayoutLoaded) SaveLayout();
    fPage = Page;
    LoadLayout();
}

// Applies the stored bounds and column widths of fPage. Bounds run top, left, width, height, and
// each value counts on its own: 100, -1, 640, 0 moves the top to 100, keeps the left edge, sets
// the width to 640 and keeps the height.
void TEF000::LoadLayout() {
    // Set even when nothing can be read, so that SelectPage does not load again for the same page.
    fLayoutLoaded = true;
    if (fPage >= cErrorListCount || gAppPath.empty()) return;
    TKolvantaIni ini;
    ini.Read(gAppPath);
    const TStringList& lines = ini.ErrorListPlaces;
    const TErrorListLayout l = ParseErrorListLayout(fPage < lines.Count() ? lines[fPage] : std::string());
    QRect g = geometry();
    if (l.Bounds[0] >= 0) g.moveTop(l.Bounds[0]);
    if (l.Bounds[1] >= 0) g.moveLeft(l.Bounds[1]);
    if (l.Bounds[2] > 0) g.setWidth(l.Bounds[2]);
    if (l.Bounds[3] > 0) g.setHeight(l.Bounds[3]);
    setGeometry(g);
    // Only a full stored position marks the form as placed; SaveLayout writes nothing until
    // FormPlaced holds.
    if (l.Bounds[0] >= 0 && l.Bounds[1] >= 0) MarkFormPlaced(this);
    QTreeWidget* view = CurrentListView();
    for (size_t c = 0; c < l.Columns.size() && c < 4; ++c)
        if (l.Columns[c] >= 0) view->setColumnWidth(static_cast<int>(c), l.Columns[c]);
}

void TEF000::SaveLayout() {
    // Never shown, or no program folder (tests): nothing to keep.
    if (fPage >= cErrorListCount || !fLayoutLoaded || gAppPath.empty() || !FormPlaced(this)) return;
    TErrorListLayout l;
    l.Bounds = {y(), x(), width(), height()};
    QTreeWidget* view = CurrentListView();
    for (int c = 0; c < 4; ++c) l.Columns.push_back(view->columnWidth(c));
    // The layout is a convenience: a failed write loses only it, and never
    // leaves the window's close for the event loop.
    try {
        TKolvantaIni ini;
        // Read right before the write, so that the other pages' places go back as they were and
        // only this page's entry is replaced.
        ini.Read(gAppPath);
        StoreErrorListLayout(ini.ErrorListPlaces, fPage, l);
        ini.Write(gAppPath);
    } catch (const Exception&) {
    }
}

namespace {
// What the search could not examine, each line once.
void ShowErrorSearchNotes() {
    std::vector<std::string> lines;
    for (const std::string& n : ErrorSearchNotes())
        if (std::find(lines.begin(), lines.end(), n) == lines.end()) lines.push_back(n);
    if (lines.empty()) return;
    std::string text = "検索を終えましたが、次の部分は検査できませんでした。";
    // Limits the height of the message box: with 23 distinct notes, 20 are listed and the last
    // line reads ほか3件.
    constexpr size_t cShown = 20;
    for (size_t i = 0; i < lines.size() && i < cShown; ++i) text += "\n" + lines[i];
    if (lines.size() > cShown) text += "\nほか" + std::to_string(lines.size() - cShown) + "件";
    MessageDlg(text, mtWarning, {mbOK});
}
}  // namespace

// Searches into the current page's list. The plan is refreshed first, then searched, then the
// notes are shown; an exception in either of the first two skips the notes. EAbort ends the search
// silently, any other Exception is shown, and in both cases the caller goes on to refill the page.
void TEF000::RunSearch() {
    TErrorStringList* list = CurrentList();
    if (!list) return;
    TProgressWin win(parentWidget());
    // Declared after win, so it is destroyed first and gives the cursor back while the window it
    // refers to still exists.
    TSearchProgress progress(win);
    try {
        RefreshSearchedPlan();
        RunErrorSearch(ErrorListBuilding(), fPage, *list, progress);
        ShowErrorSearchNotes();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
}

namespace {
// Pairs each row's list index with its tick, as KeepCheckedErrors takes them. Rows without a check
// box read as unticked.
std::vector<std::pair<int, bool>> ShownItems(QTreeWidget* View) {
    std::vector<std::pair<int, bool>> shown;
    for (int i = 0; i < View->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = View->topLevelItem(i);
        shown.emplace_back(it->text(0).toInt(), it->checkState(0) == Qt::Checked);
    }
    return shown;
}
}  // namespace

// KeepCheckedErrors has to run before the search: the row indexes refer to the list as it was when
// the page was filled.
void TEF000::btnReAutoClick() {
    if (TErrorStringList* list = CurrentList()) KeepCheckedErrors(*list, ShownItems(CurrentListView()));
    RunSearch();
    ShowPage(false, fPage);
}

// Tag 0 comes from btnReAutoJiku1 and starts from empty lists; Tag 1 comes from btnReAutoJiku2 and
// passes the current list through KeepCheckedErrors before searching.
void TEF000::btnReAutoJiku1Click(int Tag) {
    if (!Lists) return;
    if (Tag == 1) KeepCheckedErrors(*CurrentList(), ShownItems(CurrentListView()));
    else Lists->ClearAll();  // 全検索 empties all five lists
    RunSearch();
    ShowPage(fAllKako, fPage);
}

void TEF000::btnAllKakoClick() {
    try {
        ShowAllMachiningDrawings();
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtInformation, {mbOK});
    }
}

void TEF000::ListViewDblClick(QTreeWidget* View) {
    QTreeWidgetItem* item = View->currentItem();
    TErrorStringList* list = CurrentList();
    if (!item || !list) return;
    // repaint() draws at once, so the selected row is painted before the work on the plan begins
    // rather than after it.
    View->repaint();
    const int i = item->text(0).toInt();
    if (i < 0 || i >= list->Count()) return;
    try {
        TErrorData e;
        e.FromCommaText((*list)[i]);
        ShowErrorOnPlan(e);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
}

// Enables btnAllKako only when every lstJiku row is ticked; the scan stops at the first unticked
// one. An empty list counts as all ticked, so the button is enabled then.
void TEF000::lstJikuChange() {
    if (fFilling || !btnAllKako->isVisibleTo(this)) return;
    bool all = true;
    for (int i = 0; i < lstJiku->topLevelItemCount() && all; ++i)
        all = lstJiku->topLevelItem(i)->checkState(0) == Qt::Checked;
    btnAllKako->setEnabled(all);
}

// Ticks the rows only for column 0, and only while Shift, Ctrl and A are all held down.
void TEF000::lstJikuColumnClick(int Column) {
    if (Column != 0 || lstJiku->topLevelItemCount() == 0) return;
    if (!IsKeyDown(VK_SHIFT) || !IsKeyDown(VK_CONTROL) || !IsKeyDown('A')) return;
    // The change handler runs once, after the last item.
    fFilling = true;
    for (int i = 1; i < lstJiku->topLevelItemCount(); ++i) lstJiku->topLevelItem(i)->setCheckState(0, Qt::Checked);
    fFilling = false;
    lstJiku->topLevelItem(0)->setCheckState(0, Qt::Checked);
}

bool TEF000::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == lstJiku && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        const int n = lstJiku->topLevelItemCount();
        QTreeWidgetItem* cur = lstJiku->currentItem();
        // The selection wraps: with three rows, Up on row 0 goes to row 2 and Down on row 2 to row
        // 0. Other moves leave "to" at -1 and fall through to the tree.
        if (n > 0 && cur && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            const int i = lstJiku->indexOfTopLevelItem(cur);
            int to = -1;
            if (key == Qt::Key_Up && i == 0) to = n - 1;
            if (key == Qt::Key_Down && i == n - 1) to = 0;
            if (to >= 0) {
                QTreeWidgetItem* it = lstJiku->topLevelItem(to);
                lstJiku->setCurrentItem(it);
                lstJiku->scrollToItem(it);
                // Consumed, or the tree would move the selection once more from the new row.
                return true;
            }
        }
    }
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton &&
        (Watched == this || Watched == pnlTop || Watched == Label1 || Watched == lblErrorZan ||
         Watched == lblErrorSumi)) {
        // With no title bar to drag, a press on these widgets hands the move to the window system.
        // The handle is null until the native window exists.
        if (QWindow* w = windowHandle()) w->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void ShowErrorListForm(QWidget* Owner, TList_ErrorData* Lists) {
    if (!gForm) {
        gForm = new TEF000(Owner);
        // The hook looks gForm up at each call instead of capturing the pointer, so it does
        // nothing after the window is destroyed.
        SetErrorListRepaint([] {
            if (gForm) gForm->RepaintList();
        });
    }
    gForm->Lists = Lists;
}

void HideErrorListForm() {
    if (gForm) gForm->hide();
}

// For use before the lists go away. The window and its rows stay, and the handlers that need a
// list do nothing while Lists is null.
void DetachErrorList() {
    if (gForm) gForm->Lists = nullptr;
}

TEF000* ErrorListForm() { return gForm; }
