/*
 * Shows a TPF399 form as a modal Qt dialog and carries the user's input back to it. The form owns
 * the state: Build makes one widget per control of the current page and keeps them by name, and
 * Refresh copies the control state onto those widgets. User actions go the other way, through
 * handlers that write into the control and call Act, which lets the form react and then refreshes
 * the whole page. While Refresh runs, fRefreshing makes the handlers ignore the changes it causes.
 * ShowModal runs the sequence, and an install function registers the window as the view.
 */
#include "commands/ui/hardware_dialog_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

using K = TPanelControlKind;

// One layout and its fill state. A row not used before starts at column 0, because the map creates
// missing entries with that value.
struct TGridPlace {
    QGridLayout* Grid = nullptr;
    std::map<int, int> NextColumn;  // per row
};

// The list is rebuilt only when its length or a line differs, so a refresh after an unrelated
// change leaves the items alone. The index is set in both cases; -1 shows no choice.
void SetComboLines(QComboBox* Box, const TComboState& State) {
    bool same = Box->count() == State.Items.Count();
    for (int i = 0; same && i < State.Items.Count(); ++i) same = Box->itemText(i) == ToQString(State.Items[i]);
    if (!same) {
        Box->clear();
        for (int i = 0; i < State.Items.Count(); ++i) Box->addItem(ToQString(State.Items[i]));
    }
    Box->setCurrentIndex(State.ItemIndex);
}

}  // namespace

TPF399Window::TPF399Window(QWidget* Parent) : QDialog(Parent) {}

// Uses the area left free by taskbars and docks, and a fixed 1920 x 1080 when there is no screen
// to ask.
TFormBounds TPF399Window::WorkArea() const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 1920, 1080};
    const QRect r = s->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

// Null is a normal answer: controls hidden for good get no widget, and Refresh skips them on that
// account.
QWidget* TPF399Window::Widget(const std::string& Name) const {
    auto it = fWidgets.find(Name);
    return it == fWidgets.end() ? nullptr : it->second;
}

void TPF399Window::Build(TPF399& Form) {
    // Kept as a bare pointer that the handlers below use on every event, so the form must outlive
    // its use by this window.
    fForm = &Form;
    fWidgets.clear();
    delete layout();
    for (QObject* c : children())
        if (c->isWidgetType()) delete c;
    TPanelPage& page = Form.Current();
    setWindowTitle(ToQString(Form.Caption));
    setObjectName(QStringLiteral("PF399"));

    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(ToQString(page.PanelName));
    auto* row = new QHBoxLayout(panel);
    auto* left = new QWidget(panel);
    row->addWidget(left, 1);
    std::map<std::string, TGridPlace> grids;
    // The empty name stands for the page itself, the container for controls without a parent.
    grids[""].Grid = new QGridLayout(left);
    std::map<std::string, QWidget*> containers{{"", left}};

    for (TPanelControl& c : page.Controls()) {
        if (c.HiddenForGood) continue;
        if (c.Kind == K::Label && c.Parent == "imgKakoChgY") continue;  // placed over the picture below
        // A control whose parent has not been built yet falls back to the page's own area, so a
        // group has to come before its members in the control list.
        QWidget* owner = containers.count(c.Parent) ? containers[c.Parent] : left;
        TGridPlace& place = grids.count(c.Parent) ? grids[c.Parent] : grids[""];
        QWidget* w = nullptr;
        QLabel* caption = nullptr;
        const QString name = ToQString(c.Name);
        switch (c.Kind) {
            case K::Group: {
                auto* g = new QGroupBox(ToQString(c.Caption), owner);
                grids[c.Name].Grid = new QGridLayout(g);
                containers[c.Name] = g;
                w = g;
                break;
            }
            case K::Label:
                w = new QLabel(ToQString(c.Caption), owner);
                break;
            case K::Edit: {
                auto* e = new QLineEdit(owner);
                if (c.Width > 0) e->setFixedWidth(c.Width);
                // The name is captured by value because c is only a loop reference. textEdited
                // fires for typing and not for setText; it just stores the text, and the form
                // reacts when the field is left.
                connect(e, &QLineEdit::textEdited, this, [this, n = c.Name](const QString& t) {
                    if (!fRefreshing) fForm->Current()[n].Text = FromQString(t);
                });
                connect(e, &QLineEdit::editingFinished, this, [this, n = c.Name] { Act(n, true); });
                w = e;
                break;
            }
            case K::Combo:
            case K::EditCombo: {
                auto* b = new QComboBox(owner);
                if (c.Width > 0) b->setMinimumWidth(c.Width);
                // activated comes only from the user's choice, not from setCurrentIndex.
                connect(b, &QComboBox::activated, this, [this, n = c.Name](int i) {
                    if (fRefreshing) return;
                    fForm->Current()[n].Combo.Select(i);
                    Act(n, false);
                });
                w = b;
                break;
            }
            case K::Check: {
                auto* b = new QCheckBox(ToQString(c.Caption), owner);
                connect(b, &QCheckBox::clicked, this, [this, n = c.Name](bool on) {
                    if (fRefreshing) return;
                    fForm->Current()[n].Checked = on;
                    // A click settles an undecided box, so the grey state has to go, or the next
                    // refresh would show it as partial again.
                    fForm->Current()[n].Grayed = false;
                    Act(n, false);
                });
                w = b;
                break;
            }
            case K::Grid: {
                auto* t = new QTableWidget(owner);
                t->setSelectionBehavior(QAbstractItemView::SelectRows);
                t->setSelectionMode(QAbstractItemView::SingleSelection);
                t->setEditTriggers(QAbstractItemView::NoEditTriggers);
                t->verticalHeader()->hide();
                t->setMinimumSize(c.Width > 0 ? c.Width : 300, 120);
                connect(t, &QTableWidget::currentCellChanged, this, [this, n = c.Name](int r, int, int, int) {
                    if (fRefreshing) return;
                    // The table's rows leave out the header line, so ItemIndex 0 is the first data
                    // row.
                    fForm->Current()[n].Combo.ItemIndex = r;
                    Act(n, false);
                });
                w = t;
                break;
            }
            case K::Image: {
                // The picture stands to the right of the control grid, in the panel's row layout.
                // That is why this case registers its widget itself and skips the grid placement
                // at the end of the loop.
                auto* img = new QLabel(panel);
                img->setFixedSize(200, 250);
                img->setFrameShape(QFrame::Box);
                row->addWidget(img, 0, Qt::AlignTop);
                for (int i = 1; i <= 5; ++i) {
                    const std::string ln = "lblKakoChgY_" + std::to_string(i);
                    if (!page.Has(ln)) continue;
                    // Being children of the picture, these labels are placed in its coordinates.
                    // Refresh moves them to their X and Y.
                    auto* l = new QLabel(img);
                    l->setObjectName(ToQString(ln));
                    l->setStyleSheet(QStringLiteral("color: #b03020; background: transparent; font-weight: bold;"));
                    fWidgets[ln] = l;
                }
                img->setObjectName(name);
                fWidgets[c.Name] = img;
                continue;
            }
            default:
                w = new QLabel(ToQString(c.Caption), owner);
                break;
        }
        w->setObjectName(name);
        fWidgets[c.Name] = w;
        if (c.Kind == K::Edit || c.Kind == K::Combo || c.Kind == K::EditCombo || c.Kind == K::Check)
            w->installEventFilter(this);
        // A reference, so each placement advances the count for the row. Two captioned edits in
        // one row take columns 0 and 1, then 2 and 3.
        int& col = place.NextColumn[c.Row];
        if ((c.Kind == K::Edit || c.Kind == K::Combo || c.Kind == K::EditCombo) && !c.Caption.empty()) {
            caption = new QLabel(ToQString(c.Caption), owner);
            caption->setObjectName(name + QStringLiteral("_caption"));
            // Stored under a derived name so that Refresh can hide and disable the caption along
            // with its field.
            fWidgets[c.Name + "#caption"] = caption;
            place.Grid->addWidget(caption, c.Row, col++);
        }
        // Groups and tables span eight columns from the left. A further control in the same row
        // would start at column 8.
        if (c.Kind == K::Group || c.Kind == K::Grid) {
            place.Grid->addWidget(w, c.Row, 0, 1, 8);
            col = 8;
        } else {
            place.Grid->addWidget(w, c.Row, col++);
        }
    }
    outer->addWidget(panel);
    fProps = nullptr;
    if (Form.PrpVisible) {
        fProps = new QTableWidget(static_cast<int>(Form.PropItems.size()), 2, this);
        fProps->setObjectName(QStringLiteral("PrpGrid"));
        fProps->horizontalHeader()->hide();
        fProps->verticalHeader()->hide();
        fProps->setColumnWidth(0, 100);
        fProps->horizontalHeader()->setStretchLastSection(true);
        fProps->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (size_t i = 0; i < Form.PropItems.size(); ++i) {
            fProps->setItem(static_cast<int>(i), 0, new QTableWidgetItem(ToQString(Form.PropItems[i].first)));
            fProps->setItem(static_cast<int>(i), 1, new QTableWidgetItem(ToQString(Form.PropItems[i].second)));
            fProps->setRowHeight(static_cast<int>(i), TPF399::cGridRowHeight);
        }
        fProps->setFixedHeight(Form.PrpHeight);
        if (Form.PropRow >= 0) fProps->selectRow(Form.PropRow);
        outer->addWidget(fProps);
    }
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlOkCan"));
    auto* barLayout = new QHBoxLayout(bar);
    auto* ok = new QPushButton(QStringLiteral("確定"), bar);
    ok->setObjectName(QStringLiteral("btnOk"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("中止"), bar);
    cancel->setObjectName(QStringLiteral("btnCan"));
    cancel->setAutoDefault(false);
    barLayout->addWidget(ok);
    barLayout->addWidget(cancel);
    outer->addWidget(bar, 0, Qt::AlignHCenter);
    // The form decides whether it can be confirmed. On refusal its message is shown and the dialog
    // stays open with the input kept.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!fForm->CanConfirm()) {
            ShowMessage(fForm->RefusalMessage());
            return;
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs before sizing, since texts, list entries and visibility all affect the size hint.
    Refresh();
    resize(std::max(Form.ClientWidth, sizeHint().width()), std::max(Form.ClientHeight, sizeHint().height()));
    // Left and Top both at 0 count as no stored position, and placement is left to the system.
    if (Form.Left != 0 || Form.Top != 0) move(Form.Left, Form.Top);
}

void TPF399Window::Refresh() {
    if (!fForm) return;
    fRefreshing = true;
    TPanelPage& page = fForm->Current();
    for (const TPanelControl& c : page.Controls()) {
        QWidget* w = Widget(c.Name);
        if (!w) continue;
        // Silences the widget being updated; fRefreshing covers signals that other widgets send
        // meanwhile, for example through a change of focus.
        QSignalBlocker block(w);
        w->setVisible(c.Visible);
        w->setEnabled(c.Enabled);
        if (!c.Hint.empty() && c.ShowHint) w->setToolTip(ToQString(c.Hint));
        if (QWidget* cap = Widget(c.Name + "#caption")) {
            cap->setVisible(c.Visible);
            cap->setEnabled(c.Enabled);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Setting an equal text would still move the cursor to the end, so it is skipped.
            if (e->text() != ToQString(c.Text)) e->setText(ToQString(c.Text));
        } else if (auto* b = qobject_cast<QComboBox*>(w)) {
            SetComboLines(b, c.Combo);
        } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
            // The third state exists only while the control is grey, so the user cannot click a
            // normal box into it.
            x->setTristate(c.Grayed);
            x->setCheckState(c.Grayed ? Qt::PartiallyChecked : c.Checked ? Qt::Checked : Qt::Unchecked);
            x->setText(ToQString(c.Caption));
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            const int cols = std::max(c.Cols, 1);
            // Cells is one flat list, row by row, with the header line first and counted in Rows.
            // With Cols 3 and Rows 4 there are three data rows, and the cell at row 0, column 1 is
            // entry (0 + 1) * 3 + 1 = 4.
            const int rows = std::max(c.Rows - 1, 0);
            t->setColumnCount(cols);
            t->setRowCount(rows);
            for (int j = 0; j < cols && j < static_cast<int>(c.Cells.size()); ++j)
                t->setHorizontalHeaderItem(j, new QTableWidgetItem(ToQString(c.Cells[static_cast<size_t>(j)])));
            t->setColumnHidden(0, true);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j) {
                    const size_t at = static_cast<size_t>((i + 1) * cols + j);
                    if (at < c.Cells.size()) t->setItem(i, j, new QTableWidgetItem(ToQString(c.Cells[at])));
                }
            if (c.Combo.ItemIndex >= 0 && c.Combo.ItemIndex < rows) t->selectRow(c.Combo.ItemIndex);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // Pictures are labels too, so the kind and not the widget type tells them apart. An
            // empty path clears the picture.
            if (c.Kind == K::Image) {
                l->setPixmap(c.Picture.empty() ? QPixmap() : QPixmap(ToQString(c.Picture)));
            } else {
                l->setText(ToQString(c.Caption));
                // A negative coordinate means the label has no fixed place and stays where the
                // layout puts it.
                if (c.X >= 0 && c.Y >= 0) {
                    l->adjustSize();
                    l->move(c.X, c.Y);
                }
            }
        }
    }
    fRefreshing = false;
}

// Left separates leaving a field from changing a value, which the form handles differently. Either
// may alter other controls, so the whole page is refreshed and the window fitted to what is now
// visible.
void TPF399Window::Act(const std::string& Name, bool Left) {
    if (fRefreshing || !fForm) return;
    if (Left) fForm->FieldLeft(Name);
    else fForm->Changed(Name);
    Refresh();
    adjustSize();
}

bool TPF399Window::eventFilter(QObject* Watched, QEvent* Event) {
    // Enter moves on and never confirms; Shift+Enter moves back.
    if (Event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The key is swallowed below and never reaches the line edit, so the signal it would
            // have sent is raised here, before the focus moves.
            if (auto* e = qobject_cast<QLineEdit*>(Watched)) emit e->editingFinished();
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

bool TPF399Window::ShowModal(TPF399& Form) {
    Build(Form);
    const bool ok = exec() == QDialog::Accepted;
    // Fields typed into but not left still count.
    for (auto& [name, w] : fWidgets)
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // This also runs after a cancel, so the form's texts can change even then; the return
            // value alone tells whether the user confirmed. The form's reaction to leaving a field
            // is not triggered here.
            TPanelPage& page = Form.Current();
            if (page.Has(name)) page[name].Text = FromQString(e->text());
        }
    return ok;
}

void InstallHardwareDialogWindow() {
    // The factory makes a new window on each call and hands over its ownership.
    SetHardwareDialogViewFactory([] { return std::make_unique<TPF399Window>(); });
}
