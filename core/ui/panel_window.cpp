/*
 * Shows the pages of a panel in a tool window and carries input between the Qt widgets and the
 * panel's control model. The panel reports a page change through PageChanged, which builds the
 * page if needed, copies the model into it and fits the window. In the other direction, handlers
 * made in MakeWidget write input into the model, mostly tell the panel, and then call
 * SyncFromModel so that the widgets show what the panel made of it. fSyncing marks that copying,
 * so that handlers do not take it for input. The panel is held by reference and must outlive the
 * window.
 */
#include "core/ui/panel_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "core/panels/panel_controls.h"
#include "core/ui/panel_page_widgets.h"
#include "core/ui/window_placement.h"
#include "platform/ui/qt_text.h"

namespace {

using K = TPanelControlKind;

// Typed keys go to the panel, which takes or refuses each; keys that type
// nothing (arrows, Delete) pass.
class TEditKeyFilter : public QObject {
public:
    // Created as a child of the edit it watches, so it goes when the edit goes. Page and Name are
    // what the panel needs to find the control again.
    TEditKeyFilter(QObject* Parent, TPanelPageSet& Panel, uint8_t Page, std::string Name)
        : QObject(Parent), fPanel(Panel), fPage(Page), fName(std::move(Name)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return QObject::eventFilter(Watched, Event);
        auto* k = static_cast<QKeyEvent*>(Event);
        char key = 0;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Both Enter keys reach the panel as a carriage return, whatever text the event
            // carries.
            key = '\r';
        } else {
            const QString t = k->text();
            // False lets the edit handle the key itself. This covers keys without text, control
            // characters such as Backspace, and text outside ASCII, which does not fit the single
            // char the panel takes.
            if (t.isEmpty() || t[0].unicode() >= 0x80 || t[0].unicode() < 0x20) return false;
            key = static_cast<char>(t[0].unicode());
        }
        const bool ctrl = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // True swallows the key, so a character the panel refuses never reaches the edit.
        return !fPanel.EditTakesKey(fPage, fName, key, ctrl);
    }

private:
    TPanelPageSet& fPanel;
    uint8_t fPage;
    std::string fName;
};

// Grid cells holding master codes: shown as the code's name, edited with a
// drop-down of the codes the page allows.
class TCodeCellDelegate : public QStyledItemDelegate {
public:
    // Tags holds one number per grid column; 0 marks a column of plain text.
    TCodeCellDelegate(QObject* Parent, TPanelPageSet& Panel, int Page, std::vector<int> Tags)
        : QStyledItemDelegate(Parent), fPanel(Panel), fPage(Page), fTags(std::move(Tags)) {}

    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        // Only the drawn text is replaced; the model goes on holding the code. Row 0 is the
        // heading row and is drawn as it stands.
        const int tag = Tag(Index);
        if (tag != 0 && Index.row() > 0)
            Option->text = ToQString(fPanel.GridCodeText(tag, FromQString(Index.data(Qt::EditRole).toString())));
    }
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        if (Tag(Index) == 0) return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* cb = new QComboBox(Parent);
        // An entry shows the name and carries the code as its data; the two methods below find and
        // store entries by that code.
        for (const std::string& code : fPanel.GridEditorCodes(fPage, Index.column(), Index.row()))
            cb->addItem(ToQString(fPanel.GridCodeText(Tag(Index), code)), ToQString(code));
        return cb;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        // A code missing from the allowed ones gives -1, and the drop-down opens with nothing
        // chosen.
        if (auto* cb = qobject_cast<QComboBox*>(Editor))
            cb->setCurrentIndex(cb->findData(Index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* cb = qobject_cast<QComboBox*>(Editor)) {
            // Nothing chosen, nothing written: a cell whose code is not among the allowed ones
            // keeps it when the editor is closed without a choice.
            if (cb->currentIndex() >= 0) Model->setData(Index, cb->currentData(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(Editor, Model, Index);
        }
    }

private:
    int Tag(const QModelIndex& Index) const {
        const size_t c = static_cast<size_t>(Index.column());
        // Columns past the end of the tags count as plain text.
        return c < fTags.size() ? fTags[c] : 0;
    }
    TPanelPageSet& fPanel;
    int fPage;
    std::vector<int> fTags;
};

}  // namespace

// Sets up the frame of the window with one empty holder per page; the controls of a page are made
// when PageChanged first shows it.
TPanelWindow::TPanelWindow(TPanelPageSet& Panel, QWidget* Parent)
    : QDialog(Parent), fPanel(Panel), fStyle(Panel.WindowStyle()) {
    setObjectName(QString::fromLatin1(fStyle.ObjectName));
    setWindowTitle(ToQString(fStyle.Caption));
    // A tool window without a close box that stays above the plan.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QFont f(QString::fromLatin1(fStyle.FontFamily));
    f.setPointSize(9);
    setFont(f);
    fLayout = new QVBoxLayout(this);
    fLayout->setContentsMargins(0, 0, 0, 0);
    fLayout->setSpacing(0);

    pnlPrp = new QWidget(this);
    pnlPrp->setObjectName(QStringLiteral("pnlPrp"));
    auto* pl = new QVBoxLayout(pnlPrp);
    pl->setContentsMargins(0, 0, 0, 0);
    PrpGrid = new QTableWidget(0, 2, pnlPrp);
    PrpGrid->setObjectName(QStringLiteral("PrpGrid"));
    PrpGrid->horizontalHeader()->hide();
    PrpGrid->verticalHeader()->hide();
    if (fStyle.PropertyRowHeight > 0) PrpGrid->verticalHeader()->setDefaultSectionSize(fStyle.PropertyRowHeight);
    PrpGrid->setColumnWidth(0, 100);
    PrpGrid->horizontalHeader()->setStretchLastSection(true);
    PrpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(PrpGrid);
    // Stays hidden until PageChanged finds property rows to show.
    pnlPrp->hide();

    // The page scrolls when it is taller than the screen; the 確定 row
    // below it stays in reach.
    fScroll = new TPageScroller(this);
    fScroll->setObjectName(QStringLiteral("scrPage"));
    fScroll->BarRoom = false;
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setWidgetResizable(true);
    fScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panel2 = new QWidget(fScroll);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    fNotebook = new QStackedWidget(panel2);
    fNotebook->setObjectName(QStringLiteral("nbkMain"));
    p2->addWidget(fNotebook);
    // Null means not built yet. The vector has its full size from the start, so a page number can
    // index it directly.
    fPages.assign(static_cast<size_t>(fPanel.PageCount()), nullptr);
    for (int i = 0; i < fPanel.PageCount(); ++i) {
        auto* holder = new QWidget(fNotebook);
        holder->setObjectName(ToQString(fPanel.Page(i).Caption));
        new QVBoxLayout(holder);
        holder->layout()->setContentsMargins(0, 0, 0, 0);
        // Holders are added in page order and stay for good, so a notebook index is a page number
        // even while the page itself is missing or dropped.
        fNotebook->addWidget(holder);
    }

    fScroll->setWidget(panel2);
    if (fStyle.PropertiesAbovePage) fLayout->addWidget(pnlPrp);
    // The page takes all spare height; the other rows keep their own.
    fLayout->addWidget(fScroll, 1);
    if (!fStyle.PropertiesAbovePage) fLayout->addWidget(pnlPrp);

    if (fStyle.MemoRow) {
        // Kept hidden: nothing fills or reads it.
        pnlMemo = new QWidget(this);
        pnlMemo->setObjectName(QStringLiteral("pnlMemo"));
        auto* ml = new QHBoxLayout(pnlMemo);
        auto* memoLabel = new QLabel(ToQString("【メモ】"), pnlMemo);
        memoLabel->setObjectName(QStringLiteral("lblMemo"));
        memoLabel->setToolTip(ToQString("加工図の備考欄に反映されます"));
        auto* memo = new QPlainTextEdit(pnlMemo);
        memo->setObjectName(QStringLiteral("Memo"));
        ml->addWidget(memoLabel);
        ml->addWidget(memo);
        pnlMemo->hide();
        fLayout->addWidget(pnlMemo);
    }

    // Held in a function member so that the way of asking can be replaced. False means no colour
    // was chosen, and Colour is then unchanged.
    PickColour = [this](QColor& Colour) {
        const QColor c = QColorDialog::getColor(Colour, this);
        if (!c.isValid()) return false;
        Colour = c;
        return true;
    };

    const TPanelButtonBar buttons = BuildPanelButtonBar(this, fStyle.BarHeight);
    Panel1 = buttons.Bar;
    pnlOkCan = buttons.OkCancel;
    fLayout->addWidget(Panel1);
    connect(buttons.Ok, &QPushButton::clicked, this, [this] {
        // Declared outside the step because there are three outcomes: the step fails, it runs and
        // refuses a value, or it runs and confirms. Only the last closes the window.
        bool confirmed = false;
        // A failed write keeps the panel and what was entered in it.
        if (!StepShowingFailure("", [&] { confirmed = fPanel.btnOkClick(); })) return;
        if (confirmed) {
            accept();
            return;
        }
        // A refused value: its edit takes the focus.
        const std::string name = fPanel.FocusRequest();
        QWidget* page = PageWidget();
        if (name.empty() || !page) return;
        // Looked up among the widgets of the shown page by object name, which is the control's
        // name.
        if (auto* e = page->findChild<QWidget*>(ToQString(name))) {
            e->setFocus(Qt::OtherFocusReason);
            if (auto* le = qobject_cast<QLineEdit*>(e)) le->selectAll();
        }
    });
    connect(buttons.Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last: from here on the panel can call back into the window, and those calls use the
    // widgets made above.
    fPanel.SetView(this);
}

TPanelWindow::~TPanelWindow() = default;

// Null stands both for a number out of range and for a page that is not built, so callers need one
// test for the two.
QWidget* TPanelWindow::PageWidget(int Index) const {
    return Index >= 0 && Index < static_cast<int>(fPages.size()) ? fPages[static_cast<size_t>(Index)] : nullptr;
}

QWidget* TPanelWindow::PageWidget() const { return PageWidget(fShownPage); }

void TPanelWindow::SetCaption(const std::string& Caption) { setWindowTitle(ToQString(Caption)); }

// The design size is kept because FitSize starts from it again at each page change; fitting from
// the current size would carry over an earlier page's growth.
void TPanelWindow::SetClientSize(int32_t Width, int32_t Height) {
    fDesignW = Width;
    fDesignH = Height;
    FitSize();
}

// The design size of the page, grown where the fonts here need more room.
void TPanelWindow::FitSize() {
    // The sizes are asked afresh from the page shown now up: a page just
    // built or switched to has not been laid out yet, and the window would
    // keep the size of the page shown before.
    for (QWidget* w = PageWidget(); w && w != this; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout()) w->layout()->activate();
    }
    if (layout()) layout()->invalidate();
    FitPanelWindow(this, fDesignW, fDesignH);
    // Taller than the work area with its frame: cut to it, the page
    // scrolling beside its bar.
    const int frame = WindowHeight() - height();
    // With a work area 900 high and a frame of 30, 870 remain: a window 1000 high is cut to 870.
    // Below 120 the page would be of no use, so the size is left alone.
    const int room = WorkArea().Height() - frame;
    if (height() <= room || room < 120) return;
    // Widened by the scroll bar that now appears. Sideways scrolling is switched off, so without
    // this the bar would cover part of the page's width.
    setFixedSize(width() + fScroll->verticalScrollBar()->sizeHint().width(), room);
    if (isWindow()) ClampFormToWorkArea(this);
}

void TPanelWindow::MoveTo(int32_t Left, int32_t Top) { move(Left, Top); }
int32_t TPanelWindow::WindowWidth() const { return frameGeometry().width(); }
int32_t TPanelWindow::WindowHeight() const {
    // A window manager keeps the frame where the page is put and adds its
    // title bar above the page. Before the page has a frame (or where the
    // frame it has so far holds no title bar), the title bar still to come
    // counts, or a page placed near the screen's bottom gets its 確定 pushed
    // off the screen.
    const QRect f = frameGeometry(), g = geometry();
    // A frameless window gets no title bar, so nothing is added.
    if (windowFlags() & Qt::FramelessWindowHint) return f.height();
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Equal rectangles mean no frame yet: a page 400 high with a title bar of 24 and borders of 4
    // counts as 400 + 24 + 8 = 432.
    if (f == g) return f.height() + title + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // Adds the part of the title bar the frame lacks: with 24 expected and 10 above the page, 14
    // more; with 24 or more already there, nothing.
    return f.height() + std::max(0, title - (g.top() - f.top()));
}

TRect TPanelWindow::WorkArea() const { return WindowWorkArea(this); }

bool TPanelWindow::ShowModal() { return RunPanelModal(this); }

void TPanelWindow::ShowNonModal() {
    setModal(false);
    show();
}

void TPanelWindow::moveEvent(QMoveEvent* Event) {
    QDialog::moveEvent(Event);
    const QRect f = frameGeometry();
    // The panel is told the position and width with the frame, matching what move sets and
    // WindowWidth returns.
    fPanel.PanelMoved(f.left(), f.top(), f.width());
}

void TPanelWindow::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Once framed, the whole window goes back inside the work area.
    QTimer::singleShot(0, this, [this] { ClampFormToWorkArea(this); });
    // The order matters: FormShow may change the model, the sync then brings that into the
    // widgets, and the focus is chosen last because it depends on which of them are shown and
    // enabled.
    fPanel.FormShow();
    SyncFromModel();
    FocusOnShow();
}

void TPanelWindow::FocusOnShow() {
    QWidget* page = PageWidget();
    if (!fStyle.FocusFirstInput) {
        // 中止 first when the row is shown, else the page; then on to the next.
        if (Panel1->isVisible()) findChild<QPushButton*>(QStringLiteral("btnCan"))->setFocus();
        else if (page) page->setFocus();
        // The widget focused above is a starting point; the focus ends on the one after it in the
        // tab order.
        focusNextChild();
        return;
    }
    if (!page) return;
    // Collects what Tab could reach. isVisibleTo asks whether a widget would show along with the
    // window, so it does not depend on the window being on screen yet.
    QList<QWidget*> inputs;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) inputs.append(w);
    // findChildren gives creation order, which is the tab order here.
    if (inputs.isEmpty()) return;
    // With Shift held the window was entered backwards, so the last input gets the focus instead
    // of the first.
    const bool back = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    (back ? inputs.last() : inputs.first())->setFocus(Qt::TabFocusReason);
}

void TPanelWindow::closeEvent(QCloseEvent* Event) {
    // The close event itself is refused and the dialog ended through reject, so closing from
    // outside has the same result as 中止.
    Event->ignore();
    reject();
}

// Called for a new page and for changes on the same one; a page already built is then merely
// synced and the window fitted again.
void TPanelWindow::PageChanged() {
    const bool bar = fPanel.BarShown();
    Panel1->setVisible(bar);
    pnlOkCan->setVisible(bar);
    const auto& rows = fPanel.PropertyRows();
    pnlPrp->setVisible(!rows.empty());
    PrpGrid->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto [name, value] = fPanel.PropertyCells(rows[static_cast<size_t>(i)]);
        // The table takes over the items and deletes those they replace.
        PrpGrid->setItem(i, 0, new QTableWidgetItem(ToQString(name)));
        PrpGrid->setItem(i, 1, new QTableWidgetItem(ToQString(value)));
    }
    // Three rows of 20 make 66 pixels; the extra 6 go beside the rows. With no row height set, the
    // layout decides.
    if (fStyle.PropertyRowHeight > 0)
        pnlPrp->setFixedHeight(static_cast<int>(rows.size()) * fStyle.PropertyRowHeight + 6);

    const int page = fPanel.CurrentPage();
    if (page != fShownPage) {
        if (pnlMemo) pnlMemo->hide();
        // Must run while fShownPage still holds the page being left. Dropping it makes the next
        // visit build the page anew from the panel's controls.
        if (fStyle.RebuildsPages) DropPage(fShownPage);
    }
    fShownPage = page;
    if (page >= 0 && page < static_cast<int>(fPages.size())) {
        // BuildPage gives null when the panel has no controls for the page; the slot then stays
        // empty and is tried again at the next change.
        if (!fPages[static_cast<size_t>(page)]) fPages[static_cast<size_t>(page)] = BuildPage(page);
        fNotebook->setCurrentIndex(page);
    }
    // The sync comes before the fitting, since captions, entries and hidden controls all change
    // the room the page needs.
    SyncFromModel();
    FitSize();
}

QWidget* TPanelWindow::BuildPage(int Index) {
    TPanelPage* controls = fPanel.ControlsOfPage(Index);
    // The holder stays empty in this case.
    if (!controls) return nullptr;
    QWidget* holder = fNotebook->widget(Index);
    QWidget* panel =
        BuildPanelPageWidget(*controls, holder, [this, Index](TPanelControl& C) { return MakeWidget(Index, C); });
    holder->layout()->addWidget(panel);
    return panel;
}

void TPanelWindow::DropPage(int Index) {
    QWidget* w = PageWidget(Index);
    if (!w) return;
    w->hide();
    // Deleted later, not now: the page change may have been set off by a handler of a widget on
    // this very page, which must still exist when that handler returns. Hiding it at once keeps
    // the old page out of sight and out of the layout until then.
    w->deleteLater();
    // Cleared at once so that PageWidget no longer hands out the dying page.
    fPages[static_cast<size_t>(Index)] = nullptr;
}

void TPanelWindow::SyncFromModel() {
    QWidget* widget = PageWidget();
    TPanelPage* page = widget ? fPanel.ControlsOfPage(fShownPage) : nullptr;
    if (!page) return;
    // A plain flag and not a counter: a sync started inside another would clear it too early, and
    // the rest of the outer one would pass for input.
    fSyncing = true;
    SyncPanelPageWidgets(*page, widget);
    fSyncing = false;
}

// Makes the bare widget and its handlers; the values come with the next sync, and the row layout
// gives the widget its parent. Handlers keep the page number and the control's name, not a
// reference to C, and look the control up each time they run.
QWidget* TPanelWindow::MakeWidget(int Page, TPanelControl& C) {
    const uint8_t page = static_cast<uint8_t>(Page);
    QWidget* w = nullptr;
    switch (C.Kind) {
        case K::Label:
        case K::Group: {
            auto* l = new QLabel(ToQString(C.Caption));
            if (C.Kind == K::Group) l->setStyleSheet(QStringLiteral("font-weight: bold"));
            w = l;
            break;
        }
        case K::Edit: {
            auto* e = new QLineEdit;
            e->installEventFilter(new TEditKeyFilter(e, fPanel, page, C.Name));
            // textEdited is raised by typing and not by setText, so this handler needs no fSyncing
            // test. Each keystroke is stored without a sync, leaving the text alone while it is
            // being entered.
            connect(e, &QLineEdit::textEdited, this,
                    [this, Page, n = C.Name](const QString& t) { fPanel.Page(Page)[n].Text = FromQString(t); });
            // Leaving the edit or pressing Enter lets the panel check or reformat the value. Its
            // version is read back from the model, with signals blocked, and the whole page
            // follows because other controls may depend on it.
            connect(e, &QLineEdit::editingFinished, this, [this, e, Page, page, n = C.Name] {
                fPanel.EditExited(page, n);
                QSignalBlocker b(e);
                e->setText(ToQString(fPanel.Page(Page)[n].Text));
                SyncFromModel();
            });
            w = e;
            break;
        }
        case K::Combo:
        case K::EditCombo: {
            auto* cb = new QComboBox;
            cb->setEditable(C.Kind == K::EditCombo);
            connect(cb, &QComboBox::currentIndexChanged, this, [this, Page, page, n = C.Name](int i) {
                if (fSyncing) return;
                // The model gets the choice first, since ComboChanged receives just the name and
                // has to read the new state from there.
                fPanel.Page(Page)[n].Combo.Select(i);
                fPanel.ComboChanged(page, n);
                SyncFromModel();
            });
            if (cb->isEditable())
                connect(cb, &QComboBox::editTextChanged, this, [this, Page, n = C.Name](const QString& t) {
                    if (fSyncing) return;
                    TComboState& c = fPanel.Page(Page)[n].Combo;
                    c.Text = FromQString(t);
                    // Typed text is matched against the entries, because SyncValue shows the entry
                    // when ItemIndex is 0 or more and the typed text otherwise.
                    c.ItemIndex = c.Items.IndexOf(c.Text);
                });
            if (C.ShowHint)
                cb->installEventFilter(new TDeleteKeyFilter(cb, [this, page, n = C.Name] {
                    fPanel.ComboDeleteKey(page, n);
                    SyncFromModel();
                }));
            w = cb;
            break;
        }
        case K::Check: {
            auto* ch = new QCheckBox(ToQString(C.Caption));
            // A greyed box (bulk changes) leaves the grey state on the first click.
            connect(ch, &QCheckBox::clicked, this, [this, ch, Page, page, n = C.Name] {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(Page)[n];
                // Reads Grayed before the next line clears it; the other way round, the first
                // click on a grey box would be judged by the widget's state.
                c.Checked = c.Grayed ? true : ch->checkState() == Qt::Checked;
                c.Grayed = false;
                fPanel.ControlChanged(page, n, false);
                SyncFromModel();
            });
            w = ch;
            break;
        }
        case K::Toggle: {
            auto* b = new QToolButton;
            b->setCheckable(true);
            // Without focus of its own, a click does not pull the focus out of an edit, and so
            // does not end the editing there.
            b->setFocusPolicy(Qt::NoFocus);
            b->setText(ToQString(C.Caption));
            if (!C.Picture.empty()) {
                b->setIcon(QIcon(QPixmap(ToQString(C.Picture))));
                b->setIconSize(QSize(24, 24));
            }
            // toggled is raised by setChecked as well as by a click, so the fSyncing test is what
            // tells the two apart.
            connect(b, &QToolButton::toggled, this, [this, Page, page, n = C.Name](bool down) {
                if (fSyncing) return;
                fPanel.Page(Page)[n].Checked = down;
                fPanel.ControlChanged(page, n, false);
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Radio: {
            auto* r = new QRadioButton(ToQString(C.Caption));
            // The radios of a page share one parent, so Qt would treat them as a single group and
            // allow one checked button on the whole page. CheckRadio settles the grouping in the
            // model instead.
            r->setAutoExclusive(false);
            // pressed comes before clicked, so the panel hears of the button while the model still
            // holds the old choice.
            connect(r, &QRadioButton::pressed, this, [this, page, n = C.Name] { fPanel.RadioPressed(page, n); });
            connect(r, &QRadioButton::clicked, this, [this, Page, page, n = C.Name] {
                // A second click on a checked radio would uncheck it now that Qt's exclusion is
                // off; the model is set here and the sync below shows its state again.
                fPanel.Page(Page).CheckRadio(n);
                fPanel.RadioClicked(page, n, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
                SyncFromModel();
            });
            w = r;
            break;
        }
        case K::UpDown: {
            auto* s = new QSpinBox;
            s->setRange(0, 99);
            // Just stored: the panel is not told and the page is not synced, so a control that
            // depends on this value does not follow at once.
            connect(s, &QSpinBox::valueChanged, this, [this, Page, n = C.Name](int v) {
                if (!fSyncing) fPanel.Page(Page)[n].Text = std::to_string(v);
            });
            w = s;
            break;
        }
        case K::SpeedButton: {
            auto* b = new QToolButton;
            b->setText(ToQString(C.Caption));
            b->setCheckable(true);
            if (!C.Hint.empty()) b->setToolTip(ToQString(C.Hint));
            connect(b, &QToolButton::toggled, this, [this, page, n = C.Name](bool down) {
                if (fSyncing) return;
                // The new state goes to the panel as an argument and is not written to the model
                // here. The sync then sets the button to whatever Checked holds, so the panel
                // decides whether it stays down.
                fPanel.SpeedButtonClicked(page, n, down);
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Swatch: {
            auto* b = new QToolButton;
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, Page, n = C.Name] {
                TPanelControl& c = fPanel.Page(Page)[n];
                // Color keeps red in the lowest byte: 0xFF8000 is red 0, green 128 and blue 255.
                // The lines after the choice pack it the same way.
                QColor colour(static_cast<int>(c.Color & 0xFF), static_cast<int>((c.Color >> 8) & 0xFF),
                              static_cast<int>((c.Color >> 16) & 0xFF));
                if (!PickColour || !PickColour(colour)) return;
                c.Color = static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
                          static_cast<uint32_t>(colour.blue()) << 16;
                // Repaints the button, whose background SyncValue takes from Color.
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Image: {
            auto* l = new QLabel;
            // Set once, as the sync leaves pictures alone.
            if (!C.Picture.empty()) l->setPixmap(QPixmap(ToQString(C.Picture)));
            w = l;
            break;
        }
        case K::CheckList: {
            auto* l = new QListWidget;
            l->setMinimumHeight(120);
            connect(l, &QListWidget::itemChanged, this, [this, l, Page, n = C.Name](QListWidgetItem* Item) {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(Page)[n];
                const int row = l->row(Item);
                if (row < 0) return;
                // The flags grow when needed: ticking row 4 with two flags stored makes five, rows
                // 2 and 3 coming in as unchecked.
                if (c.ItemsChecked.size() <= static_cast<size_t>(row)) c.ItemsChecked.resize(static_cast<size_t>(row) + 1);
                c.ItemsChecked[static_cast<size_t>(row)] = Item->checkState() == Qt::Checked;
            });
            w = l;
            break;
        }
        case K::Grid: {
            auto* g = new QTableWidget(C.Rows, C.Cols);
            g->horizontalHeader()->hide();
            g->verticalHeader()->hide();
            // Code columns: a drop-down of the codes the page allows, the
            // cells drawn as the names of their codes.
            if (!C.ColumnTags.empty()) g->setItemDelegate(new TCodeCellDelegate(g, fPanel, Page, C.ColumnTags));
            // Raised when a cell is filled by code too, hence the fSyncing test.
            connect(g, &QTableWidget::cellChanged, this, [this, g, Page, n = C.Name](int r, int k) {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(Page)[n];
                const size_t i = static_cast<size_t>(r * c.Cols + k);
                // A change outside the stored cells, or one that leaves no item behind, is not
                // taken over.
                if (i >= c.Cells.size() || !g->item(r, k)) return;
                // Reads the edit role, which in a code column holds the code and not the name
                // drawn for it.
                c.Cells[i] = FromQString(g->item(r, k)->data(Qt::EditRole).toString());
            });
            w = g;
            break;
        }
    }
    return w;
}
