/*
 * Shows the roof option panel's model as Qt widgets and carries the user's input back into it. A
 * page's widgets are built when the page is first shown and kept from then on. A signal handler
 * writes the new value into the model, tells the panel, and then calls SyncFromModel, so the
 * widgets also show what the panel changed in answer. During that refresh fSyncing is set, and the
 * handlers whose signals also fire on changes made by code return at once.
 */
#include "roof/ui/roof_option_panel_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/panel_page_widgets.h"
#include "core/ui/window_placement.h"
#include "platform/ui/qt_text.h"

namespace {

using K = TPanelControlKind;

// edtKeyPress: numbers only, editing keys, anything with Ctrl or Alt.
class TRoofKeyFilter : public QObject {
public:
    explicit TRoofKeyFilter(QObject* Parent) : QObject(Parent) {}

protected:
    // Returning true swallows the key, returning false lets the edit have it.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return QObject::eventFilter(Watched, Event);
        auto* k = static_cast<QKeyEvent*>(Event);
        // Enter is kept from the edit and so from the dialog, where it could press a default
        // button. The edit therefore reports its end only when it loses the focus.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        const QString t = k->text();
        // Keys without text, such as the arrows, and control characters, such as Backspace, pass
        // on to the edit. The test also keeps the cast to char below within ASCII.
        if (t.isEmpty() || t[0].unicode() >= 0x80 || t[0].unicode() < 0x20) return false;
        const bool ctrl = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        return !RoofEditKeyAccepted(static_cast<char>(t[0].unicode()), ctrl);
    }
};

}  // namespace

// Builds the frame only: a stack with one empty holder per page, the property grid and the button
// bar. The window keeps a reference to the panel, which must outlive it. The child widgets belong
// to Qt's parent tree, so the raw pointers here own nothing.
TTF301Window::TTF301Window(TTF301& Panel, QWidget* Parent) : QDialog(Parent), fPanel(Panel) {
    setObjectName(QStringLiteral("TF301"));
    setWindowTitle(ToQString(TTF301::cFormCaption));
    // A tool window without a close box that stays above the plan.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);
    fLayout = new QVBoxLayout(this);
    fLayout->setContentsMargins(0, 0, 0, 0);
    fLayout->setSpacing(0);

    auto* panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    nbkMain = new QStackedWidget(panel2);
    nbkMain->setObjectName(QStringLiteral("nbkMain"));
    p2->addWidget(nbkMain);
    fLayout->addWidget(panel2, 1);
    // A null entry means that the page has not been built yet.
    fPages.assign(TTF301::cPageCount, nullptr);
    // Holders are added in page order, so a page number is also its index in the stack.
    for (int i = 0; i < TTF301::cPageCount; ++i) {
        auto* holder = new QWidget(nbkMain);
        holder->setObjectName(ToQString(fPanel.Page(i).Caption));
        new QVBoxLayout(holder);
        holder->layout()->setContentsMargins(0, 0, 0, 0);
        nbkMain->addWidget(holder);
    }

    pnlPrp = new QWidget(this);
    pnlPrp->setObjectName(QStringLiteral("pnlPrp"));
    auto* pl = new QVBoxLayout(pnlPrp);
    pl->setContentsMargins(0, 0, 0, 0);
    PrpGrid = new QTableWidget(0, 2, pnlPrp);
    PrpGrid->setObjectName(QStringLiteral("PrpGrid"));
    PrpGrid->horizontalHeader()->hide();
    PrpGrid->verticalHeader()->hide();
    PrpGrid->verticalHeader()->setDefaultSectionSize(TTF301::cPropertyRowHeight);
    PrpGrid->setColumnWidth(0, 100);
    PrpGrid->horizontalHeader()->setStretchLastSection(true);
    PrpGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(PrpGrid);
    // Stays hidden until PageChanged finds property rows to show.
    pnlPrp->hide();
    fLayout->addWidget(pnlPrp);

    const TPanelButtonBar buttons = BuildPanelButtonBar(this, TTF301::cBarHeight);
    Panel1 = buttons.Bar;
    pnlOkCan = buttons.OkCancel;
    QPushButton* ok = buttons.Ok;
    QPushButton* can = buttons.Cancel;
    fLayout->addWidget(Panel1);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The window closes only if the panel accepts the values; otherwise it stays open for
        // correction.
        if (fPanel.btnOkClick()) accept();
    });
    connect(can, &QPushButton::clicked, this, &QDialog::reject);
}

TTF301Window::~TTF301Window() = default;

// Gives null both for an index out of range and for a page not built yet, so callers must test the
// result.
QWidget* TTF301Window::PageWidget(int Index) const {
    return Index >= 0 && Index < static_cast<int>(fPages.size()) ? fPages[static_cast<size_t>(Index)] : nullptr;
}

void TTF301Window::SetCaption(const std::string& Caption) { setWindowTitle(ToQString(Caption)); }

void TTF301Window::SetClientSize(int32_t Width, int32_t Height) { FitPanelWindow(this, Width, Height); }

void TTF301Window::MoveTo(int32_t Left, int32_t Top) { move(Left, Top); }
// The frame is included, to match move(), which also places the frame and not the client area.
int32_t TTF301Window::WindowWidth() const { return frameGeometry().width(); }
int32_t TTF301Window::WindowHeight() const { return frameGeometry().height(); }

TRoofPanelRect TTF301Window::WorkArea() const { return WindowWorkArea(this); }

bool TTF301Window::ShowModal() { return RunPanelModal(this); }

void TTF301Window::ShowNonModal() {
    // Modality takes effect when a window is shown, so it is cleared before show().
    setModal(false);
    show();
}

void TTF301Window::moveEvent(QMoveEvent* Event) {
    QDialog::moveEvent(Event);
    const QRect f = frameGeometry();
    fPanel.PanelMoved(f.left(), f.top(), f.width());
}

void TTF301Window::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // The panel prepares itself first; the sync after it then shows the values FormShow has set.
    fPanel.FormShow();
    SyncFromModel();
    // 中止 first when the row is shown, else the page; then on to the next.
    if (Panel1->isVisible()) findChild<QPushButton*>(QStringLiteral("btnCan"))->setFocus();
    else if (QWidget* w = PageWidget(fPanel.CurrentPage())) w->setFocus();
    focusNextChild();
}

// Closing hides: the panel lives until the program ends.
void TTF301Window::closeEvent(QCloseEvent* Event) {
    // The event is refused so that Qt does not close the window itself. reject() then hides it and
    // ends a modal run as cancelled.
    Event->ignore();
    reject();
}

// Brings the window in line with the panel's current page: bar, property rows, then the page
// itself. The page must be built before the final sync, which does nothing for a page without
// widgets.
void TTF301Window::PageChanged() {
    const int page = fPanel.CurrentPage();
    Panel1->setVisible(fPanel.BarShown());
    pnlOkCan->setVisible(fPanel.BarShown());
    const auto& rows = fPanel.PropertyRows();
    pnlPrp->setVisible(!rows.empty());
    PrpGrid->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        TStringList fields;
        fields.SetCommaText(rows[static_cast<size_t>(i)]);
        // A row with fewer than two fields gets empty cells. The table owns its items and deletes
        // the one that is replaced.
        PrpGrid->setItem(i, 0, new QTableWidgetItem(fields.Count() > 0 ? ToQString(fields[0]) : QString()));
        PrpGrid->setItem(i, 1, new QTableWidgetItem(fields.Count() > 1 ? ToQString(fields[1]) : QString()));
    }
    pnlPrp->setFixedHeight(static_cast<int>(rows.size()) * TTF301::cPropertyRowHeight + 6);
    // Page 0 is never built: its holder stays empty, and PageWidget(0) stays null.
    if (page > 0 && !fPages[static_cast<size_t>(page)]) fPages[static_cast<size_t>(page)] = BuildPage(page);
    nbkMain->setCurrentIndex(page);
    SyncFromModel();
}

// Makes the widget for one control and connects it to the model. The handlers keep the page number
// and a copy of the control's name and look the control up at each signal, so they do not depend
// on the reference C after this call.
QWidget* TTF301Window::MakeWidget(int Page, TPanelControl& C) {
    QWidget* w = nullptr;
    const uint8_t page = static_cast<uint8_t>(Page);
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
            // The filter is a child of the edit and is deleted with it.
            e->installEventFilter(new TRoofKeyFilter(e));
            // textEdited comes only from the user's typing, not from setText, so this handler
            // needs no fSyncing check.
            connect(e, &QLineEdit::textEdited, this,
                    [this, Page, n = C.Name](const QString& t) { fPanel.Page(Page)[n].Text = FromQString(t); });
            // Leaving the edit lets the panel react to the finished text; the sync then shows
            // whatever it made of it.
            connect(e, &QLineEdit::editingFinished, this, [this, page, n = C.Name] {
                fPanel.EditExited(page, n);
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
                // The index also changes when the sync sets it. Without this check the refresh
                // would write back into the model and start another one.
                if (fSyncing) return;
                TPanelControl& c = fPanel.Page(page)[n];
                c.Combo.Select(i);
                fPanel.ControlChanged(page, n, false);
                SyncFromModel();
            });
            if (cb->isEditable())
                connect(cb, &QComboBox::editTextChanged, this, [this, page, n = C.Name](const QString& t) {
                    // Typing updates the text and the matching item index only. The panel is not
                    // told and nothing is synced, so the text is not rewritten under the cursor.
                    if (fSyncing) return;
                    TComboState& c = fPanel.Page(page)[n].Combo;
                    c.Text = FromQString(t);
                    c.ItemIndex = c.Items.IndexOf(c.Text);
                });
            if (C.ShowHint)
                cb->installEventFilter(new TDeleteKeyFilter(cb, [this, page, n = C.Name] {
                    fPanel.cmbKeisanKeyUp(page, n);
                    SyncFromModel();
                }));
            w = cb;
            break;
        }
        case K::Check: {
            auto* ch = new QCheckBox(ToQString(C.Caption));
            connect(ch, &QCheckBox::toggled, this, [this, page, n = C.Name](bool on) {
                // toggled also fires when the sync sets the box, hence the check.
                if (fSyncing) return;
                fPanel.Page(page)[n].Checked = on;
                fPanel.ControlChanged(page, n, false);
                SyncFromModel();
            });
            w = ch;
            break;
        }
        case K::Radio: {
            auto* r = new QRadioButton(ToQString(C.Caption));
            // Qt would treat all radio buttons under one parent as a single group. The model's
            // CheckRadio settles which ones go off, and the sync shows it.
            r->setAutoExclusive(false);
            connect(r, &QRadioButton::clicked, this, [this, page, n = C.Name] {
                fPanel.Page(page).CheckRadio(n);
                // The Shift state at the moment of the click goes along to the panel.
                fPanel.ControlChanged(page, n, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
                SyncFromModel();
            });
            w = r;
            break;
        }
        case K::SpeedButton: {
            auto* b = new QToolButton;
            b->setText(ToQString(C.Caption));
            b->setCheckable(true);
            if (!C.Hint.empty()) b->setToolTip(ToQString(C.Hint));
            connect(b, &QToolButton::clicked, this, [this, page, n = C.Name](bool down) {
                TPanelControl& c = fPanel.Page(page)[n];
                // Qt has already flipped the button when clicked arrives. In a radio group a
                // second click would release it, so it is set as checked again and the sync
                // presses it back down. A button without a group passes its new state on instead.
                if (!c.RadioGroup.empty()) {
                    c.Checked = true;
                    fPanel.ControlChanged(page, n, false);
                } else
                    fPanel.btnMastDataAddClick(page, n, down);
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
        // An unhandled kind gets an empty label, so the page builder always receives a widget.
        default: w = new QLabel; break;
    }
    return w;
}

// Fills the holder made in the constructor, which becomes the parent through its layout.
// PageChanged stores the result; a second call for the same page would add a second set of
// widgets.
QWidget* TTF301Window::BuildPage(int Index) {
    QWidget* holder = nbkMain->widget(Index);
    QWidget* panel = BuildPanelPageWidget(*fPanel.PanelOfPage(Index), holder,
                                          [this, Index](TPanelControl& C) { return MakeWidget(Index, C); });
    holder->layout()->addWidget(panel);
    return panel;
}

void TTF301Window::SyncFromModel() {
    QWidget* panel = PageWidget(fPanel.CurrentPage());
    if (!panel) return;
    // The signals raised by setting widgets arrive within this call, so the flag has to cover
    // exactly the sync.
    fSyncing = true;
    SyncPanelPageWidgets(*fPanel.PanelOfPage(fPanel.CurrentPage()), panel);
    fSyncing = false;
}
