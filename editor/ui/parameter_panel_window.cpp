/*
 * Builds Qt widgets for one page of the panel model and keeps the two in step. PageChanged fills
 * the property rows, then rebuilds the page or only refreshes it. BuildPage makes the widgets
 * through MakeWidget, whose handlers write the user's input into the model; most then let the
 * panel react and copy the model back with SyncFromModel. fSyncing is set during that copy, so
 * handlers whose signals also fire on programmatic changes can ignore them. Handlers keep a page
 * number and control name and look the control up when they fire.
 */
#include "editor/ui/parameter_panel_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QIcon>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "core/ui/panel_page_widgets.h"
#include "core/ui/window_placement.h"
#include "platform/ui/qt_text.h"

namespace {

using K = TPanelControlKind;

// Numeric edits take digits, ".", "-" and the editing keys only; a text
// edit (Numeric answering false) takes any key.
class TNumberKeyFilter : public QObject {
public:
    // Numeric is asked at each key press, so one edit can change between number and text while the
    // page stays built.
    TNumberKeyFilter(QObject* Parent, bool AllowMinus, std::function<bool()> Numeric)
        : QObject(Parent), fAllowMinus(AllowMinus), fNumeric(std::move(Numeric)) {}

protected:
    // Sees key presses only. Text pasted with the mouse passes by and is cleaned when editing
    // ends.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress || !fNumeric()) return QObject::eventFilter(Watched, Event);
        auto* k = static_cast<QKeyEvent*>(Event);
        const QString t = k->text();
        // Arrow keys carry no text and Backspace is 0x08; both must reach the edit, as must
        // characters from 0x80 up. Only the rest is judged below.
        if (t.isEmpty() || t[0].unicode() >= 0x80 || t[0].unicode() < 0x20) return false;
        const bool ctrl = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // True from an event filter swallows the key, so the answer is inverted.
        return !EditKeyAccepted(static_cast<char>(t[0].unicode()), fAllowMinus, ctrl);
    }

private:
    bool fAllowMinus;
    std::function<bool()> fNumeric;
};

// Grid cells holding master codes: shown as the code's name, edited with a
// drop-down of the codes the page allows.
class TCodeCellDelegate : public QStyledItemDelegate {
public:
    // Tags holds one entry per column; 0 marks a column of plain text.
    TCodeCellDelegate(QObject* Parent, TPF301& Panel, int Page, std::vector<int> Tags)
        : QStyledItemDelegate(Parent), fPanel(Panel), fPage(Page), fTags(std::move(Tags)) {}

    QString displayText(const QVariant& Value, const QLocale& Locale) const override {
        return QStyledItemDelegate::displayText(Value, Locale);
    }
    // Only the painted text becomes the name; the cell goes on holding the code. Row 0 is left out
    // and shows its stored text.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        const int tag = Tag(Index);
        if (tag != 0 && Index.row() > 0)
            Option->text = ToQString(GridCodeName(tag, FromQString(Index.data(Qt::EditRole).toString())));
    }
    // Each entry shows the name and carries the code as its data, which the two methods below use
    // to find and store it.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        if (Tag(Index) == 0) return QStyledItemDelegate::createEditor(Parent, Option, Index);
        auto* cb = new QComboBox(Parent);
        for (const std::string& code : fPanel.GridEditorCodes(fPage, Index.column(), Index.row()))
            cb->addItem(ToQString(GridCodeName(Tag(Index), code)), ToQString(code));
        return cb;
    }
    // A code that is not in the list gives index -1, so the drop-down opens with nothing selected.
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        if (auto* cb = qobject_cast<QComboBox*>(Editor))
            cb->setCurrentIndex(cb->findData(Index.data(Qt::EditRole).toString()));
        else
            QStyledItemDelegate::setEditorData(Editor, Index);
    }
    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
        if (auto* cb = qobject_cast<QComboBox*>(Editor)) {
            // With nothing selected the cell keeps its old code, so opening and closing the editor
            // does not erase a code the list lacks.
            if (cb->currentIndex() >= 0) Model->setData(Index, cb->currentData(), Qt::EditRole);
        } else {
            QStyledItemDelegate::setModelData(Editor, Model, Index);
        }
    }

private:
    // Columns past the end of the tags count as plain: with tags {0, 5}, column 1 gives 5 and
    // column 2 gives 0.
    int Tag(const QModelIndex& Index) const {
        const size_t c = static_cast<size_t>(Index.column());
        return c < fTags.size() ? fTags[c] : 0;
    }
    TPF301& fPanel;
    int fPage;
    std::vector<int> fTags;
};

}  // namespace

// Builds only the fixed frame: property grid, memo row and button bar, in that order. The page
// comes later with PageChanged, and BuildPage relies on this order when it inserts it.
TPF301Window::TPF301Window(TPF301& Panel, QWidget* Parent) : QDialog(Parent), fPanel(Panel) {
    setObjectName(QStringLiteral("PF301"));
    setWindowTitle(ToQString(TPF301::cFormCaption));
    // CustomizeWindowHint turns off the default title bar buttons, leaving a title without a close
    // button.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QFont f(QStringLiteral("IPAPMincho"));
    f.setPointSize(9);
    setFont(f);
    fLayout = new QVBoxLayout(this);
    fLayout->setContentsMargins(0, 0, 0, 0);
    fLayout->setSpacing(0);

    auto* prp = new QWidget(this);
    prp->setObjectName(QStringLiteral("pnlPrp"));
    auto* pl = new QVBoxLayout(prp);
    pl->setContentsMargins(0, 0, 0, 0);
    PrpGrid = new QTableWidget(0, 2, prp);
    PrpGrid->setObjectName(QStringLiteral("PrpGrid"));
    PrpGrid->horizontalHeader()->hide();
    PrpGrid->verticalHeader()->hide();
    PrpGrid->setColumnWidth(0, 100);
    PrpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(PrpGrid);
    fLayout->addWidget(prp);

    // The memo row is kept hidden: nothing fills or reads it.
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

    // A public slot that can be replaced to choose a colour without the dialog. Colour is changed
    // only when true is returned; an invalid colour means the dialog was cancelled.
    PickColour = [this](QColor& Colour) {
        const QColor c = QColorDialog::getColor(Colour, this);
        if (!c.isValid()) return false;
        Colour = c;
        return true;
    };

    const TPanelButtonBar buttons = BuildPanelButtonBar(this, TPF301::cBarHeight);
    Panel1 = buttons.Bar;
    QPushButton* ok = buttons.Ok;
    QPushButton* can = buttons.Cancel;
    fLayout->addWidget(Panel1);
    // The window closes only if the panel accepts the values; otherwise it stays open with the
    // input intact.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (fPanel.btnOkClick()) {
            accept();
            return;
        }
        // A refused value: its edit takes the focus.
        if (!fPanel.FocusRequest().empty() && fPageWidget)
            if (auto* e = fPageWidget->findChild<QWidget*>(ToQString(fPanel.FocusRequest()))) {
                e->setFocus(Qt::OtherFocusReason);
                // With the whole text selected, the next typing replaces the refused value.
                if (auto* le = qobject_cast<QLineEdit*>(e)) le->selectAll();
            }
    });
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
}

TPF301Window::~TPF301Window() = default;

void TPF301Window::SetCaption(const std::string& Caption) { setWindowTitle(ToQString(Caption)); }

// The size is remembered because PageChanged fits the window again without being given one.
void TPF301Window::SetClientSize(int32_t Width, int32_t Height) {
    fDesignW = Width;
    fDesignH = Height;
    FitSize();
}

// The design size of the page, grown where the fonts here need more room.
void TPF301Window::FitSize() { FitPanelWindow(this, fDesignW, fDesignH); }

void TPF301Window::MoveTo(int32_t Left, int32_t Top) { move(Left, Top); }

// Measured with the title bar and borders, to match move(), which also places the outer frame.
int32_t TPF301Window::WindowWidth() const { return frameGeometry().width(); }
int32_t TPF301Window::WindowHeight() const { return frameGeometry().height(); }

TPanelRect TPF301Window::WorkArea() const { return WindowWorkArea(this); }

bool TPF301Window::ShowModal() { return RunPanelModal(this); }

// Modality is cleared before showing because Qt ignores a change of it while the window is
// visible.
void TPF301Window::ShowNonModal() {
    setModal(false);
    show();
}

// Runs for the user's dragging and for MoveTo alike, so the panel hears of both.
void TPF301Window::moveEvent(QMoveEvent* Event) {
    QDialog::moveEvent(Event);
    const QRect f = frameGeometry();
    fPanel.PanelMoved(f.left(), f.top(), f.width());
}

// Every showing starts in the page's first input (its last with Shift held).
void TPF301Window::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (fPageWidget) {
        QList<QWidget*> inputs;
        // Visibility is asked relative to this window, so the answer does not depend on the window
        // itself being on screen yet. Buttons made with NoFocus drop out through the focus policy.
        for (QWidget* w : fPageWidget->findChildren<QWidget*>())
            if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) inputs.append(w);
        // findChildren gives creation order, which is the tab order here.
        if (!inputs.isEmpty()) {
            const bool back = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
            (back ? inputs.last() : inputs.first())->setFocus(Qt::TabFocusReason);
        }
    }
    // The copy must follow, so that whatever this changes in the model reaches the widgets before
    // the user sees them.
    fPanel.EnableCalcInputs();
    SyncFromModel();
}

void TPF301Window::PageChanged() {
    Panel1->setVisible(fPanel.BarShown());
    const auto& rows = fPanel.PropertyRows();
    PrpGrid->parentWidget()->setVisible(!rows.empty());
    PrpGrid->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Splits at the first comma only: "a,b,c" gives "a" and "b,c". A line without a comma goes
        // whole into the first column and leaves the second empty.
        const std::string& line = rows[static_cast<size_t>(i)];
        const size_t comma = line.find(',');
        PrpGrid->setItem(i, 0, new QTableWidgetItem(ToQString(line.substr(0, comma))));
        PrpGrid->setItem(i, 1, new QTableWidgetItem(comma == std::string::npos ? QString()
                                                                                 : ToQString(line.substr(comma + 1))));
    }
    // The same page keeps its widgets, and with them focus and cursor; only their values are
    // refreshed. fBuiltPage starts at -1, so a first page is built.
    if (fBuiltPage != fPanel.CurrentPage()) {
        pnlMemo->hide();
        BuildPage();
    }
    else SyncFromModel();
    // Last, because the room needed depends on the page and rows now in place.
    FitSize();
}

// Returns a widget without a parent, for BuildPanelPageWidget to place, or null for a kind without
// a case. C is read only while building; the handlers copy its name and do not hold the reference.
QWidget* TPF301Window::MakeWidget(TPanelControl& C) {
    const int page = fPanel.CurrentPage();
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
            // The edit is the filter's parent and so deletes it.
            e->installEventFilter(new TNumberKeyFilter(e, !EditRefusesMinus(C.Name), [this, page, n = C.Name] {
                return !fPanel.EditTakesText(static_cast<uint8_t>(page), n);
            }));
            // textEdited comes from the user's input only, not from setText, so no fSyncing test
            // is needed. The text is stored as typed, even if unfinished like "-".
            connect(e, &QLineEdit::textEdited, this, [this, page, n = C.Name](const QString& t) {
                fPanel.Page(page)[n].Text = FromQString(t);
            });
            // Comes with Enter or loss of focus. The text is cleaned before ControlChanged, so the
            // panel reacts to the final value, and the copy afterwards shows what it changed in
            // other controls.
            connect(e, &QLineEdit::editingFinished, this, [this, e, page, n = C.Name] {
                TPanelControl& c = fPanel.Page(page)[n];
                if (!fPanel.EditTakesText(static_cast<uint8_t>(page), n))
                    c.Text = CleanNumberText(c.Text, EditRoundsOnExit(n));
                QSignalBlocker b(e);
                e->setText(ToQString(c.Text));
                fPanel.ControlChanged(static_cast<uint8_t>(page), n, false);
                SyncFromModel();
            });
            w = e;
            break;
        }
        case K::Combo:
        case K::EditCombo: {
            auto* cb = new QComboBox;
            cb->setEditable(C.Kind == K::EditCombo);
            connect(cb, &QComboBox::currentIndexChanged, this, [this, page, n = C.Name](int i) {
                // The copy sets the index too; without this test each refresh would run the
                // panel's reactions and start another refresh.
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(page)[n];
                // The selection goes into the model first, so the reactions below find the new
                // value there.
                c.Combo.Select(i);
                // Chosen by the last three letters, with at least one before them: for the seven
                // letters of "cmbAZai" the comparison starts at 7 - 3 = 4 and matches, while "Zai"
                // alone does not.
                if (n.size() > 3 && n.compare(n.size() - 3, 3, "Zai") == 0) fPanel.cmbZaiChange(static_cast<uint8_t>(page), n);
                fPanel.cmbWidthChange(n);
                if (n == "cmbClmInpTyp" || n == "cmbBemOfsTyp") fPanel.cmbClmInpTypChange();
                fPanel.ControlChanged(static_cast<uint8_t>(page), n, false);
                SyncFromModel();
            });
            if (C.ShowHint)
                cb->installEventFilter(new TDeleteKeyFilter(cb, [this, page, n = C.Name] {
                    fPanel.cmbKeisanKeyUp(static_cast<uint8_t>(page), n);
                    SyncFromModel();
                }));
            if (cb->isEditable())
                connect(cb, &QComboBox::editTextChanged, this, [this, page, n = C.Name](const QString& t) {
                    if (fSyncing) return;
                    TPanelControl& c = fPanel.Page(page)[n];
                    // Typing keeps text and index in step but does not call the panel or refresh
                    // the page, so the text is not rewritten under the cursor.
                    c.Combo.Text = FromQString(t);
                    c.Combo.ItemIndex = c.Combo.Items.IndexOf(c.Combo.Text);
                });
            w = cb;
            break;
        }
        case K::Check: {
            auto* ch = new QCheckBox(ToQString(C.Caption));
            // A greyed box (bulk changes) leaves the grey state on the first click.
            connect(ch, &QCheckBox::clicked, this, [this, ch, page, n = C.Name] {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(page)[n];
                // While greyed, a click means checked whatever state Qt moved the box to; from the
                // next click on, the box itself decides.
                c.Checked = c.Grayed ? true : ch->checkState() == Qt::Checked;
                c.Grayed = false;
                fPanel.ControlChanged(static_cast<uint8_t>(page), n, false);
                SyncFromModel();
            });
            w = ch;
            break;
        }
        case K::Toggle: {
            auto* b = new QToolButton;
            b->setCheckable(true);
            // Clicking leaves the focus in the edit being typed in, and showEvent does not start
            // on this button.
            b->setFocusPolicy(Qt::NoFocus);
            b->setText(ToQString(C.Caption));
            if (!C.Picture.empty()) {
                b->setIcon(QIcon(QPixmap(ToQString(C.Picture))));
                b->setIconSize(QSize(24, 24));
            }
            // toggled also fires when the copy sets the button, hence the fSyncing test.
            connect(b, &QToolButton::toggled, this, [this, page, n = C.Name](bool down) {
                if (fSyncing) return;
                fPanel.Page(page)[n].Checked = down;
                fPanel.ControlChanged(static_cast<uint8_t>(page), n, false);
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Radio: {
            auto* r = new QRadioButton(ToQString(C.Caption));
            // Qt's own grouping is off: CheckRadio sets the state in the model and the copy shows
            // it. An exclusive button could not be cleared by clicking it again.
            r->setAutoExclusive(false);
            // On the bulk wall page a second click on a checked button clears it.
            const bool bulk = page == 107;
            if (bulk)
                connect(r, &QRadioButton::pressed, this,
                        [this, page, n = C.Name] { fPanel.RdoChgAMouseDown(static_cast<uint8_t>(page), n); });
            connect(r, &QRadioButton::clicked, this, [this, page, bulk, n = C.Name] {
                fPanel.Page(page).CheckRadio(n);
                // Follows CheckRadio, which would otherwise mark the button again after it was
                // cleared. The press handler has run by now, before Qt changed the button.
                if (bulk) fPanel.RdoChgAMouseUp(static_cast<uint8_t>(page), n);
                // The radio buttons are the one kind that passes the Shift state here; the others
                // pass false.
                fPanel.ControlChanged(static_cast<uint8_t>(page), n,
                                      QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
                SyncFromModel();
            });
            w = r;
            break;
        }
        case K::UpDown: {
            auto* s = new QSpinBox;
            // Set before the handler is connected, so it cannot write to the model. Values outside
            // 0 to 99 are clamped by the spin box.
            s->setRange(0, 99);
            connect(s, &QSpinBox::valueChanged, this, [this, page, n = C.Name](int v) {
                if (!fSyncing) fPanel.Page(page)[n].Text = std::to_string(v);
            });
            w = s;
            break;
        }
        case K::SpeedButton: {
            auto* b = new QToolButton;
            b->setText(ToQString(C.Caption));
            b->setCheckable(true);
            // Reports to btnBasInpMastClick with the new state instead of calling ControlChanged.
            connect(b, &QToolButton::toggled, this, [this, page, n = C.Name](bool down) {
                if (fSyncing) return;
                fPanel.btnBasInpMastClick(static_cast<uint8_t>(page), n, down);
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Swatch: {
            auto* b = new QToolButton;
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QToolButton::clicked, this, [this, page, n = C.Name] {
                TPanelControl& c = fPanel.Page(page)[n];
                // Red sits in the low byte, then green, then blue: 0x0080FF reads as red 255,
                // green 128, blue 0, and is packed the same way below.
                QColor colour(static_cast<int>(c.Color & 0xFF), static_cast<int>((c.Color >> 8) & 0xFF),
                              static_cast<int>((c.Color >> 16) & 0xFF));
                // Without a picker, or when it is cancelled, the model keeps its colour.
                if (!PickColour || !PickColour(colour)) return;
                c.Color = static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
                          static_cast<uint32_t>(colour.blue()) << 16;
                SyncFromModel();
            });
            w = b;
            break;
        }
        case K::Image: {
            auto* l = new QLabel;
            if (!C.Picture.empty()) l->setPixmap(QPixmap(ToQString(C.Picture)));
            w = l;
            break;
        }
        case K::CheckList: {
            auto* l = new QListWidget;
            l->setMinimumHeight(120);
            // itemChanged also fires while the copy fills the list; the test below keeps that from
            // being stored as user input.
            connect(l, &QListWidget::itemChanged, this, [this, l, page, n = C.Name](QListWidgetItem* Item) {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(page)[n];
                const int row = l->row(Item);
                if (row < 0) return;
                // The list of checks may be shorter than the rows: with 2 entries, a click on row
                // 4 grows it to 5, and rows 2 and 3 count as unchecked.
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
            if (!C.ColumnTags.empty()) g->setItemDelegate(new TCodeCellDelegate(g, fPanel, page, C.ColumnTags));
            // Takes cells edited by the user back into the model; changes made by the copy are
            // ignored.
            connect(g, &QTableWidget::cellChanged, this, [this, g, page, n = C.Name](int r, int k) {
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(page)[n];
                // Cells lie row by row: with 4 columns, row 2, column 1 is entry 2 * 4 + 1 = 9. An
                // index past the stored cells is dropped.
                const size_t i = static_cast<size_t>(r * c.Cols + k);
                if (i >= c.Cells.size() || !g->item(r, k)) return;
                // The edit role gives the code, not the name the delegate paints.
                c.Cells[i] = FromQString(g->item(r, k)->data(Qt::EditRole).toString());
            });
            w = g;
            break;
        }
    }
    return w;
}

void TPF301Window::BuildPage() {
    if (fPageWidget) {
        fPageWidget->hide();
        // Deleted later, not at once: if the page change began in a signal of one of these
        // widgets, that widget must outlive its handler. Hiding it first takes the old page off
        // the screen meanwhile.
        fPageWidget->deleteLater();
        fPageWidget = nullptr;
    }
    // Recorded even when the page has no panel. fPageWidget is then null, which showEvent and
    // SyncFromModel test for.
    fBuiltPage = fPanel.CurrentPage();
    TPanelPage* page = fPanel.PagePanel(fBuiltPage);
    if (!page) return;
    fPageWidget = BuildPanelPageWidget(*page, this, [this](TPanelControl& C) { return MakeWidget(C); });
    // Index 1 puts the page below the property grid and above the memo row and the buttons.
    fLayout->insertWidget(1, fPageWidget);
    SyncFromModel();
    // A child added to a window already visible stays hidden until shown; doing it after the copy
    // means it appears with its values.
    fPageWidget->show();
}

// Copies the model of the built page into its widgets. It must not be entered from within itself:
// the inner call would clear fSyncing while the outer one is still writing, and handlers would
// take the rest for user input.
void TPF301Window::SyncFromModel() {
    TPanelPage* page = fPanel.PagePanel(fBuiltPage);
    if (!page || !fPageWidget) return;
    fSyncing = true;
    SyncPanelPageWidgets(*page, fPageWidget);
    fSyncing = false;
}
