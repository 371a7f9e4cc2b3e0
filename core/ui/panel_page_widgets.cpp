/*
 * Turns the control model of a panel page into Qt widgets and later copies the model's state into
 * them. Building and syncing walk the same control list, skip the same controls and form the same
 * object names, which is the sole link between a control and its widget. Values flow one way here,
 * from model to widget; the way back lies in the handlers the caller attaches in MakeWidget. The
 * button row and the Delete key filter are separate pieces for the same window.
 */
#include "core/ui/panel_page_widgets.h"

#include <algorithm>

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/panels/panel_controls.h"
#include "platform/ui/qt_text.h"

namespace {

using K = TPanelControlKind;

// Unnamed counts up for nameless controls alone. Both callers must start it at 0 and skip the same
// controls, or "_1" would come to mean another control in the sync than it did in the build.
QString WidgetKey(const TPanelControl& C, int& Unnamed) {
    return C.Name.empty() ? QStringLiteral("_%1").arg(Unnamed++) : ToQString(C.Name);
}

// The widget's class picks the branch, so the model is read according to what MakeWidget made.
// Signals must be blocked by the caller: refilling a combo or a list would otherwise look like
// input.
void SyncValue(TPanelControl& C, QWidget* W) {
    // Pictures are QLabels as well; setText on one would throw its pixmap away.
    if (auto* l = qobject_cast<QLabel*>(W); l && C.Kind != K::Image) {
        // Readers rename some labels (levels, units).
        l->setText(ToQString(C.Caption));
    } else if (auto* e = qobject_cast<QLineEdit*>(W)) {
        // Left alone when equal, so the caret of the edit being typed in stays.
        if (e->text() != ToQString(C.Text)) e->setText(ToQString(C.Text));
    } else if (auto* cb = qobject_cast<QComboBox*>(W)) {
        cb->clear();
        for (int i = 0; i < C.Combo.Items.Count(); ++i) cb->addItem(ToQString(C.Combo.Items[i]));
        cb->setCurrentIndex(C.Combo.ItemIndex);
        // An editable box shows the chosen entry, or the typed text when no entry is chosen. This
        // comes after setCurrentIndex, which replaces the edit text itself.
        if (cb->isEditable())
            cb->setEditText(ToQString(C.Combo.ItemIndex >= 0 ? C.Combo.Items[C.Combo.ItemIndex] : C.Combo.Text));
        cb->setPlaceholderText(ToQString(C.NotSelectedText));
    } else if (auto* r = qobject_cast<QRadioButton*>(W)) {
        r->setText(ToQString(C.Caption));  // readers recaption some (opening bases)
        r->setChecked(C.Checked);
    } else if (auto* ch = qobject_cast<QCheckBox*>(W)) {
        ch->setTristate(C.Grayed);
        ch->setCheckState(C.Grayed ? Qt::PartiallyChecked : C.Checked ? Qt::Checked : Qt::Unchecked);
    } else if (auto* s = qobject_cast<QSpinBox*>(W)) {
        // A text that does not start with a number gives 0, and the spin box clamps the value to
        // its own range.
        s->setValue(std::atoi(C.Text.c_str()));
    } else if (auto* g = qobject_cast<QTableWidget*>(W)) {
        g->setRowCount(C.Rows);
        g->setColumnCount(C.Cols);
        for (int r = 0; r < C.Rows; ++r)
            for (int k = 0; k < C.Cols; ++k) {
                // Cells are stored row after row: with 3 columns, row 2 and column 1 is cell 2 * 3
                // + 1 = 7. A cell past the end of the stored ones is shown blank.
                const size_t i = static_cast<size_t>(r * C.Cols + k);
                auto* item = new QTableWidgetItem(i < C.Cells.size() ? ToQString(C.Cells[i]) : QString());
                // Row 0 holds the headings, so it cannot be edited.
                if (r == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                g->setItem(r, k, item);
            }
    } else if (auto* list = qobject_cast<QListWidget*>(W)) {
        list->clear();
        for (int i = 0; i < C.Combo.Items.Count(); ++i) {
            auto* item = new QListWidgetItem(ToQString(C.Combo.Items[i]), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // ItemsChecked may be shorter than the entry list; entries past its end show as
            // unchecked.
            const bool on = static_cast<size_t>(i) < C.ItemsChecked.size() && C.ItemsChecked[static_cast<size_t>(i)];
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* b = qobject_cast<QToolButton*>(W)) {
        // The lowest byte of Color is red, the reverse of the style sheet's order: 0x112233
        // becomes "#332211".
        if (C.Kind == K::Swatch)
            b->setStyleSheet(QStringLiteral("background-color: #%1%2%3")
                                 .arg(C.Color & 0xFF, 2, 16, QLatin1Char('0'))
                                 .arg((C.Color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                 .arg((C.Color >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
        else
            b->setChecked(C.Checked);
    }
}

// The design width of a control; a combo grows past it, up to twice as
// wide, so that its longest entry (a board or material name in the fonts
// here) is read whole, and its list opens as wide as its entries.
int FittedWidth(const TPanelControl& C, QWidget* W) {
    auto* cb = qobject_cast<QComboBox*>(W);
    if (!cb) return C.Width;
    int longest = 0;
    for (int i = 0; i < cb->count(); ++i) longest = std::max(longest, cb->fontMetrics().horizontalAdvance(cb->itemText(i)));
    cb->view()->setMinimumWidth(longest + 24);
    // The 24 leaves room beside the text. With a design width of 100, a longest entry of 150 and
    // icons 16 wide, 190 is needed and taken; an entry of 300 would be held at 200. Width must be
    // above 0, which both callers check.
    const int needed = longest + cb->iconSize().width() + 24;
    return std::clamp(needed, C.Width, 2 * C.Width);
}

}  // namespace

QWidget* BuildPanelPageWidget(TPanelPage& Page, QWidget* Parent,
                              const std::function<QWidget*(TPanelControl&)>& MakeWidget) {
    auto* panel = new QWidget(Parent);
    panel->setObjectName(ToQString(Page.PanelName));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    QHBoxLayout* row = nullptr;
    int rowNo = -1;
    int unnamed = 0;
    for (TPanelControl& c : Page.Controls()) {
        // Skipped before WidgetKey is called, so it uses up no number; the sync skips in the same
        // place.
        if (c.HiddenForGood) continue;
        // A new row starts whenever the row number differs from the control before, so the
        // controls of one row must stand together in the list.
        if (!row || c.Row != rowNo) {
            if (row) row->addStretch();
            row = new QHBoxLayout;
            v->addLayout(row);
            rowNo = c.Row;
        }
        QWidget* w = MakeWidget(c);
        w->setObjectName(WidgetKey(c, unnamed));
        // Combos may still be empty here; the sync measures them again once their entries are in.
        if (c.Width > 0 && c.Kind != K::Group) w->setFixedWidth(FittedWidth(c, w));
        row->addWidget(w);
    }
    if (row) row->addStretch();
    v->addStretch();
    return panel;
}

void SyncPanelPageWidgets(TPanelPage& Page, QWidget* PageWidget) {
    if (!PageWidget) return;
    int unnamed = 0;
    for (TPanelControl& c : Page.Controls()) {
        if (c.HiddenForGood) continue;
        QWidget* w = PageWidget->findChild<QWidget*>(WidgetKey(c, unnamed));
        if (!w) continue;
        // Holds until the end of this round, so enabling, showing and filling the widget are all
        // covered.
        QSignalBlocker block(w);
        bool shown = c.Visible, usable = c.Enabled;
        // Climbs from parent to parent until a control has none or names one the page lacks. The
        // widgets all lie side by side in one panel, so Qt does not pass a box's state on: an
        // enabled edit in a disabled box must be found unusable here.
        for (const TPanelControl* q = &c; !q->Parent.empty() && Page.Has(q->Parent);) {
            q = &Page[q->Parent];
            shown = shown && q->Visible && !q->HiddenForGood;
            usable = usable && q->Enabled;
        }
        w->setEnabled(usable);
        w->setVisible(shown);
        if (c.ShowHint) w->setToolTip(ToQString(c.Hint));
        SyncValue(c, w);
        // Comes after SyncValue because the width depends on the entries just filled in. Labels
        // keep the width they were built with.
        if (c.Width > 0 && c.Kind != K::Group && !qobject_cast<QLabel*>(w)) w->setFixedWidth(FittedWidth(c, w));
    }
}

TDeleteKeyFilter::TDeleteKeyFilter(QObject* Parent, std::function<void()> OnDelete)
    : QObject(Parent), fOnDelete(std::move(OnDelete)) {}

bool TDeleteKeyFilter::eventFilter(QObject* Watched, QEvent* Event) {
    // Acts when the key is released, after the box has handled the press, and passes the event on.
    // OnDelete must hold a function, as it is called without a test.
    if (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Delete) fOnDelete();
    return QObject::eventFilter(Watched, Event);
}

TPanelButtonBar BuildPanelButtonBar(QWidget* Parent, int Height) {
    // The widgets belong to Parent through Qt's ownership; the returned struct merely points at
    // them.
    TPanelButtonBar b;
    b.Bar = new QWidget(Parent);
    b.Bar->setObjectName(QStringLiteral("Panel1"));
    b.Bar->setFixedHeight(Height);
    auto* bar = new QHBoxLayout(b.Bar);
    bar->setContentsMargins(0, 6, 0, 6);
    b.OkCancel = new QWidget(b.Bar);
    b.OkCancel->setObjectName(QStringLiteral("pnlOkCan"));
    auto* buttons = new QHBoxLayout(b.OkCancel);
    buttons->setContentsMargins(0, 0, 0, 0);
    b.Ok = new QPushButton(ToQString("確定"), b.OkCancel);
    b.Ok->setObjectName(QStringLiteral("btnOk"));
    b.Cancel = new QPushButton(ToQString("中止"), b.OkCancel);
    b.Cancel->setObjectName(QStringLiteral("btnCan"));
    buttons->addWidget(b.Ok);
    buttons->addWidget(b.Cancel);
    bar->addStretch();
    bar->addWidget(b.OkCancel);
    bar->addStretch();
    return b;
}
