/*
 * Builds a tabbed settings dialog from a model's list of controls and grids, then keeps the two in
 * step. Widgets are found again by name: signal handlers put the user's input into the model, run
 * its rule for that control, and Refresh or RefreshGrid writes the model's state back to the
 * widgets. fRefreshing is the shared guard that stops those writes from being taken for user
 * input. The model has to be set up before Build reads it. Execute runs the dialog modally and
 * hands the outcome to the model's Finish.
 */
#include "calc/ui/keisan_env_dialog_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

// Tab titles by position in the group, so a group can have at most eight pages; a ninth needs an
// entry here.
const char* const cRoman[8] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ"};

// Builds the pattern from the digit limits: 3 integer digits, 2 decimals and a minus give
// ^-?\d{0,3}(\.\d{0,2})?$. Every part is optional, so the empty text, a lone minus and .5 also
// pass, and whoever reads the text must cope with them.
QRegularExpressionValidator* NumberValidator(int IntDigits, int Decimals, bool Minus, QObject* Parent) {
    QString re = QStringLiteral("^%1\\d{0,%2}").arg(Minus ? QStringLiteral("-?") : QString()).arg(IntDigits);
    if (Decimals > 0) re += QStringLiteral("(\\.\\d{0,%1})?").arg(Decimals);
    re += QStringLiteral("$");
    return new QRegularExpressionValidator(QRegularExpression(re), Parent);
}

// The cell editors of every grid, as the model's cell rules give them.
class TCellDelegate : public QStyledItemDelegate {
public:
    // The dialog is also the Qt parent, so it deletes the delegate and fDialog stays valid for the
    // delegate's whole life. Only the tag is kept, and the grid is looked up by it at each use.
    TCellDelegate(TKF006* Dialog, int32_t Tag) : QStyledItemDelegate(Dialog), fDialog(Dialog), fTag(Tag) {}

    // Qt gives row and column through the index, while the model takes the column first. The grid
    // is redrawn after CanEditCell and before an editor exists, also when the answer is no.
    // Returning null makes Qt open no editor.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex& Index) const override {
        TKF006Model& m = fDialog->State();
        const int32_t c = Index.column(), r = Index.row();
        const bool may = m.CanEditCell(fTag, c, r);
        fDialog->RefreshGrid(m.GridByTag(fTag).Name);
        if (!may) return nullptr;
        TKF006CellEditor e = m.CellEditor(fTag, c, r);
        if (e.kind == TKF006CellEditor::edPick) {
            auto* box = new QComboBox(Parent);
            // The box lists the Shown texts, while the cell stores the entry of Items at the same
            // position, so both lists must run in parallel.
            for (const std::string& s : e.Shown) box->addItem(ToQString(s));
            return box;
        }
        auto* edit = new QLineEdit(Parent);
        if (e.kind == TKF006CellEditor::edNumeric) edit->setValidator(NumberValidator(e.IntDigits, e.Decimals, e.AllowMinus, edit));
        return edit;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override {
        TKF006Model& m = fDialog->State();
        const std::string& text = m.GridByTag(fTag).Cell(Index.column(), Index.row());
        if (auto* box = qobject_cast<QComboBox*>(Editor)) {
            TKF006CellEditor e = m.CellEditor(fTag, Index.column(), Index.row());
            // Looks for the stored value, not the shown text. With duplicates the last match wins,
            // and with no match the box stays on its first entry, which Qt selects when an empty
            // box is filled.
            for (size_t i = 0; i < e.Items.size(); ++i)
                if (e.Items[i] == text) box->setCurrentIndex(static_cast<int>(i));
        } else if (auto* edit = qobject_cast<QLineEdit*>(Editor)) {
            edit->setText(ToQString(text));
        }
    }
    // Writes to the dialog's model and leaves the table's own item model alone; the RefreshGrid at
    // the end puts the resulting text into the table. A picked value is stored directly, a typed
    // one goes through EnterCell, which may turn it down.
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const override {
        TKF006Model& m = fDialog->State();
        if (auto* box = qobject_cast<QComboBox*>(Editor)) {
            TKF006CellEditor e = m.CellEditor(fTag, Index.column(), Index.row());
            const int i = box->currentIndex();
            // An empty box has index -1, and the list is fetched anew here, so the index is
            // checked at both ends before use.
            if (i >= 0 && static_cast<size_t>(i) < e.Items.size())
                m.GridByTag(fTag).Cell(Index.column(), Index.row()) = e.Items[static_cast<size_t>(i)];
        } else if (auto* edit = qobject_cast<QLineEdit*>(Editor)) {
            // A text the cell does not take leaves it showing what it keeps.
            m.EnterCell(fTag, Index.column(), Index.row(), FromQString(edit->text()));
        }
        fDialog->RefreshGrid(m.GridByTag(fTag).Name);
    }

private:
    TKF006* fDialog;
    int32_t fTag;
};

}  // namespace

// FormCreate must come first, because Build takes captions, pages, groups and grids from the
// model. Build only creates the widgets; their texts, states and cell contents arrive with the
// Refresh after it.
TKF006::TKF006(QWidget* Owner, const std::string& AppTitle) : QDialog(Owner), fModel(std::make_unique<TKF006Model>()) {
    setObjectName(QStringLiteral("KF006"));
    fModel->FormCreate(AppTitle);
    setWindowTitle(ToQString(fModel->Caption));
    Build();
    Refresh();
}

TKF006::~TKF006() = default;

// Changes holds 0 while the dialog is open. Finish is called after a cancel as well, and its
// answer replaces that 0. Acceptance comes from ButtonClicked, when the model answers a click with
// mrOk.
TModalResult TKF006::Execute(int32_t& Changes) {
    Changes = 0;
    const TModalResult r = exec() == QDialog::Accepted ? mrOk : mrCancel;
    Changes = fModel->Finish(r);
    return r;
}

void TKF006::showEvent(QShowEvent* Event) {
    fModel->FormShow();
    // Each ShowPage also brings its group to the front, so group 0 is done last to be the one in
    // view.
    for (int g = 1; g < fGroups->count(); ++g) ShowPage(g, 0);
    ShowPage(0, 0);
    QDialog::showEvent(Event);
}

void TKF006::ShowPage(int Group, int Index) {
    fGroups->setCurrentIndex(Group);
    auto* sub = qobject_cast<QTabWidget*>(fGroups->widget(Group));
    if (!sub) return;
    // A page this route hides, or one whose every setting it hides, is never
    // the one shown: the first page with something on it from Index on (else
    // before it) takes its place.
    auto filled = [sub](int I) {
        // A hidden tab is skipped before its contents are looked at. Check boxes and radio buttons
        // count through QAbstractButton; a page with nothing but labels or a memo counts as empty.
        // isVisibleTo asks whether the widget would show if the page did, since pages behind the
        // current tab are not visible themselves.
        if (!sub->isTabVisible(I)) return false;
        QWidget* page = sub->widget(I);
        for (QWidget* w : page->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                 qobject_cast<QTableWidget*>(w)) &&
                w->isVisibleTo(page))
                return true;
        return false;
    };
    // With three pages, Index 1 and only page 0 filled, the first loop tries 1 and 2 in vain and
    // the second finds 0. The min keeps the backward search inside the tabs when Index is past the
    // end. If nothing is filled, Index itself is selected.
    int at = -1;
    for (int i = Index; i < sub->count() && at < 0; ++i)
        if (filled(i)) at = i;
    for (int i = std::min(Index, sub->count()) - 1; i >= 0 && at < 0; --i)
        if (filled(i)) at = i;
    sub->setCurrentIndex(at < 0 ? Index : at);
}

void TKF006::Build() {
    auto* top = new QVBoxLayout(this);
    auto* enable = new QCheckBox(ToQString(fModel->Control("chkKeisan_Enable").Caption), this);
    enable->setObjectName(QStringLiteral("chkKeisan_Enable"));
    fWidgets["chkKeisan_Enable"] = enable;
    // toggled is sent for setChecked too, so without the guard the setChecked in Refresh would
    // call SetEnable and start another Refresh.
    connect(enable, &QCheckBox::toggled, this, [this](bool on) {
        if (fRefreshing) return;
        fModel->SetEnable(on);
        Refresh();
    });
    top->addWidget(enable);

    fGroups = new QTabWidget(this);
    fGroups->setObjectName(QStringLiteral("pgcMain"));
    for (const auto& [caption, pages] : TKF006Model::PageGroups()) {
        auto* sub = new QTabWidget(fGroups);
        for (size_t i = 0; i < pages.size(); ++i) {
            // Hidden pages are built as well and only their tab is hidden. Tab indexes thus stay
            // equal to positions in the group, and Refresh finds their widgets like the others.
            QWidget* page = BuildPage(pages[i]);
            const bool hidden = std::find(fModel->HiddenPages.begin(), fModel->HiddenPages.end(), pages[i]) !=
                                fModel->HiddenPages.end();
            const int at = sub->addTab(page, ToQString(cRoman[i]));
            sub->setTabVisible(at, !hidden);
        }
        fGroups->addTab(sub, ToQString(caption));
    }
    top->addWidget(fGroups, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const char* n : {"btnMast", "Btnok", "Btncan"}) {
        auto* b = new QPushButton(ToQString(fModel->Control(n).Caption), this);
        b->setObjectName(QString::fromLatin1(n));
        if (std::string(n) == "btnMast") b->setToolTip(QStringLiteral("物件内も更新されます"));
        fWidgets[n] = b;
        const std::string name = n;
        connect(b, &QPushButton::clicked, this, [this, name] { ButtonClicked(name); });
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(1000, 720);
}

QWidget* TKF006::BuildPage(const std::string& Page) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(ToQString(Page));
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    fPages[Page] = scroll;

    // Controls and grids in the order the model declared them: grids come
    // where their group or their neighbours put them.
    QLayout* groupLayout = nullptr;
    // A negative group number means the item stands directly on the page.
    int32_t currentGroup = -1;
    QHBoxLayout* row = nullptr;
    auto target = [&]() -> QLayout* { return groupLayout ? groupLayout : layout; };
    // Switches the place where the next items go, and ends the open line so that no line spans two
    // groups. A group that turns up again after other items is continued in its existing box,
    // found by its index in fModel->Groups, instead of getting a second one.
    auto openGroup = [&](int32_t g) {
        if (g == currentGroup) return;
        row = nullptr;
        currentGroup = g;
        groupLayout = nullptr;
        if (g < 0) return;
        auto it = fGroupBoxes.find(g);
        if (it == fGroupBoxes.end()) {
            auto* box = new QGroupBox(ToQString(fModel->Groups[static_cast<size_t>(g)].Caption), body);
            box->setObjectName(ToQString(fModel->Groups[static_cast<size_t>(g)].Name));
            auto* gl = new QVBoxLayout(box);
            layout->addWidget(box);
            it = fGroupBoxes.emplace(g, box).first;
            groupLayout = gl;
        } else {
            groupLayout = it->second->layout();
        }
    };

    // Controls and grids in the order the model declared them.
    struct TItem {
        // Order is one numbering for controls and grids together, which lets the two lists be
        // merged by sorting. The pointers lead into the model's containers and are used only while
        // the page is built.
        int32_t Order;
        TKF006Control* Control;
        TKF006Grid* Grid;
    };
    std::vector<TItem> items;
    for (auto& c : fModel->Controls)
        if (c.Page == Page) items.push_back({c.Order, &c, nullptr});
    for (auto& g : fModel->Grids)
        if (g.Page == Page) items.push_back({g.Order, nullptr, &g});
    std::sort(items.begin(), items.end(), [](const TItem& a, const TItem& b) { return a.Order < b.Order; });

    for (const TItem& item : items) {
        if (item.Grid) {
            TKF006Grid& g = *item.Grid;
            openGroup(g.Group);
            // A grid takes the full width, so a control after it begins a new line.
            row = nullptr;
            QBoxLayout* into = qobject_cast<QBoxLayout*>(target());
            // A grid in a group is titled by the group's box; one without a group gets its own box
            // to carry its caption.
            if (g.Group < 0) {
                auto* box = new QGroupBox(ToQString(g.Caption), body);
                auto* gl = new QVBoxLayout(box);
                into->addWidget(box);
                into = gl;
            }
            BuildGrid(g, body, into);
            continue;
        }
        TKF006Control& c = *item.Control;
        openGroup(c.Group);
        QWidget* w = nullptr;
        // The handlers keep this copy of the name and look the control up when the signal comes,
        // so they hold no pointer or reference into the model's list.
        const std::string name = c.Name;
        switch (c.Kind) {
        case ckLabel: w = new QLabel(ToQString(c.Caption)); break;
        case ckEdit: {
            auto* e = new QLineEdit;
            e->setMaximumWidth(160);
            if (c.Numeric) e->setValidator(NumberValidator(c.IntDigits, c.Decimals, c.AllowMinus, e));
            e->installEventFilter(this);
            // textEdited is sent only for the user's typing, not for setText, which is why this
            // handler needs no fRefreshing test.
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) {
                fModel->Control(name).Text = FromQString(t);
            });
            w = e;
            break;
        }
        case ckCheck: {
            auto* b = new QCheckBox(ToQString(c.Caption));
            b->installEventFilter(this);
            connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
                if (fRefreshing) return;
                // The model must have the new state before ControlChanged, whose Refresh would
                // otherwise set the box back to the old one.
                fModel->Control(name).Checked = on;
                ControlChanged(name);
            });
            w = b;
            break;
        }
        case ckRadio: {
            auto* b = new QRadioButton(ToQString(c.Caption));
            b->setAutoExclusive(false);  // the model keeps the group's choice
            b->installEventFilter(this);
            // clicked is not sent by setChecked, so no guard is needed. Without auto-exclusion, Qt
            // unchecks a radio that was already on when it is clicked; setting the model's flag by
            // name and refreshing turns it on again. The choice covers all radios with the same
            // Group number, whatever their page.
            connect(b, &QRadioButton::clicked, this, [this, name] {
                const int32_t g = fModel->Control(name).Group;
                for (auto& o : fModel->Controls)
                    if (o.Kind == ckRadio && o.Group == g) o.Checked = o.Name == name;
                ControlChanged(name);
            });
            w = b;
            break;
        }
        case ckCombo: {
            auto* b = new QComboBox;
            b->setMinimumWidth(240);
            // Refresh empties and refills the box, which sends index -1 and then 0. Unguarded,
            // these would overwrite ItemIndex before Refresh restores the selection from it: a
            // stored 2 would come back as 0.
            connect(b, &QComboBox::currentIndexChanged, this, [this, name](int i) {
                if (!fRefreshing) fModel->Control(name).ItemIndex = i;
            });
            w = b;
            break;
        }
        case ckMemo: {
            auto* m = new QPlainTextEdit;
            m->setMaximumHeight(110);
            connect(m, &QPlainTextEdit::textChanged, this, [this, name, m] {
                if (fRefreshing) return;
                std::vector<std::string> lines;
                // Splitting keeps empty parts, so blank lines survive and an emptied memo is
                // stored as one empty line, not as an empty list.
                for (const QString& l : m->toPlainText().split(QLatin1Char('\n'))) lines.push_back(FromQString(l));
                fModel->Control(name).Items = lines;
            });
            w = m;
            break;
        }
        case ckButton: {
            auto* b = new QPushButton(ToQString(c.Caption));
            connect(b, &QPushButton::clicked, this, [this, name] { ButtonClicked(name); });
            w = b;
            break;
        }
        }
        w->setObjectName(ToQString(name));
        fWidgets[name] = w;
        // A label starts a line; its edit and row buttons follow on it.
        const bool joins = row && (c.Kind == ckEdit || c.Kind == ckButton || c.Kind == ckCombo);
        // Label, edit, edit and button in sequence share one line. A label always begins a new
        // line, and so does an edit when none is open, for example after a check box.
        if (!joins) {
            row = new QHBoxLayout;
            if (auto* box = qobject_cast<QBoxLayout*>(target())) box->addLayout(row);
        }
        row->addWidget(w);
        // A check box, radio, combo or memo closes its line. A combo can therefore join a label's
        // line, but nothing follows it there.
        if (c.Kind != ckLabel && c.Kind != ckButton && c.Kind != ckEdit) row = nullptr;
    }
    layout->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

// Creates the empty table and its connections; size, texts and flags come later from RefreshGrid,
// which finds the table in fTables by the grid's name.
void TKF006::BuildGrid(TKF006Grid& Grid, QWidget* Parent, QLayout* Layout) {
    auto* t = new QTableWidget(Parent);
    t->setObjectName(ToQString(Grid.Name));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setItemDelegate(new TCellDelegate(this, Grid.Tag));
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    fTables[Grid.Name] = t;
    const int32_t tag = Grid.Tag;
    // Qt reports row before column, the model takes column before row. The old cell is left before
    // the new one is selected; -1 stands for no cell, as on the first selection. The redraw
    // afterwards sets the current cell itself, and the guard keeps that from coming back here.
    connect(t, &QTableWidget::currentCellChanged, this, [this, tag](int r, int c, int pr, int pc) {
        if (fRefreshing) return;
        if (pr >= 0 && pc >= 0) fModel->CellExit(tag, pc, pr);
        if (r >= 0 && c >= 0) fModel->SelectCell(tag, c, r);
        RefreshGrid(fModel->GridByTag(tag).Name);
    });
    // Also reports a click on the cell that is already current, for which currentCellChanged stays
    // silent.
    connect(t, &QTableWidget::cellClicked, this, [this, tag](int r, int c) { fModel->ClickCell(tag, c, r); });
    Layout->addWidget(t);
}

// Brings one table in line with its grid: size, widths, cells, height, then the cursor. A name
// with no table is ignored, which ButtonClicked relies on for names it composes.
void TKF006::RefreshGrid(const std::string& Name) {
    auto it = fTables.find(Name);
    if (it == fTables.end()) return;
    QTableWidget* t = it->second;
    TKF006Grid& g = fModel->Grid(Name);
    // The former value is put back at the end, because Refresh calls this in a loop with the guard
    // already up and needs it to stay up.
    const bool was = fRefreshing;
    fRefreshing = true;
    t->setRowCount(g.RowCount);
    t->setColumnCount(g.ColCount);
    for (int c = 0; c < g.ColCount; ++c) {
        // Width 0 hides the column, and a column past the end of ColWidths gets 64.
        const int w = c < static_cast<int>(g.ColWidths.size()) ? g.ColWidths[static_cast<size_t>(c)] : 64;
        t->setColumnHidden(c, w == 0);
        if (w > 0) t->setColumnWidth(c, w);
    }
    const QColor fixed = palette().color(QPalette::Button);
    for (int r = 0; r < g.RowCount; ++r)
        for (int c = 0; c < g.ColCount; ++c) {
            // Items are created once and reused, so a later refresh only rewrites their text,
            // flags and colours.
            auto* item = t->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r, c, item);
            }
            item->setText(ToQString(fModel->CellShownText(g.Tag, c, r)));
            const bool isFixed = fModel->CellIsFixed(g.Tag, c, r);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Without the editable flag Qt never asks the delegate for an editor. With it,
            // createEditor still puts the question to CanEditCell.
            if (!isFixed && fModel->CellEditor(g.Tag, c, r).kind != TKF006CellEditor::edNone) f |= Qt::ItemIsEditable;
            item->setFlags(f);
            item->setBackground(isFixed ? QBrush(fixed) : QBrush());
            const TKF006Align a = fModel->CellAlignment(g.Tag, c, r);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (a == alLeft ? Qt::AlignLeft : a == alRight ? Qt::AlignRight : Qt::AlignHCenter));
        }
    // Widths the model leaves at their default follow the texts.
    for (int c = 0; c < g.ColCount; ++c)
        if (c < static_cast<int>(g.ColWidths.size()) && g.ColWidths[static_cast<size_t>(c)] == 64) {
            // The fitted width gets 8 pixels of air and is held between 48 and 320: 30 becomes 48,
            // 100 becomes 108, 400 becomes 320.
            t->resizeColumnToContents(c);
            t->setColumnWidth(c, std::clamp(t->columnWidth(c) + 8, 48, 320));
        }
    // The table is made as tall as its rows so that the page scrolls and not the grid: three rows
    // of 22 give 66 plus the frame and 2. From the 17th row on the height stops growing and the
    // table scrolls inside.
    int h = 2 * t->frameWidth() + 2;
    for (int r = 0; r < g.RowCount && r < 16; ++r) h += t->rowHeight(r);
    if (g.RowCount > 16) h += t->horizontalScrollBar()->sizeHint().height();
    t->setFixedHeight(h);
    t->setEnabled(g.Enabled);
    t->setVisible(g.Visible);
    // The model's cursor is applied only if it lies inside the current size. This has to happen
    // before the guard is restored, or the move would be reported to the model as the user's.
    if (g.Row < g.RowCount && g.Col < g.ColCount) t->setCurrentCell(g.Row, g.Col);
    fRefreshing = was;
}

// Raises the guard for the whole pass and leaves it down at the end, whatever it was before, so it
// must not be called inside another guarded stretch. Controls with no widget are skipped.
void TKF006::Refresh() {
    fRefreshing = true;
    for (const TKF006Control& c : fModel->Controls) {
        auto it = fWidgets.find(c.Name);
        if (it == fWidgets.end()) continue;
        QWidget* w = it->second;
        w->setEnabled(c.Enabled);
        w->setVisible(c.Visible);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Setting an equal text would still move the caret and drop the selection, so an
            // unchanged field is left alone; the memo below is treated the same way.
            if (e->text() != ToQString(c.Text)) e->setText(ToQString(c.Text));
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setChecked(c.Checked);
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            rb->setChecked(c.Checked);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->clear();
            for (const std::string& s : c.Items) cb->addItem(ToQString(s));
            cb->setCurrentIndex(c.ItemIndex);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            QStringList lines;
            for (const std::string& s : c.Items) lines << ToQString(s);
            if (m->toPlainText() != lines.join(QLatin1Char('\n'))) m->setPlainText(lines.join(QLatin1Char('\n')));
        }
    }
    for (auto& [g, box] : fGroupBoxes) box->setVisible(fModel->Groups[static_cast<size_t>(g)].Visible);
    for (auto& g : fModel->Grids) RefreshGrid(g.Name);
    fRefreshing = false;
}

// Picks the model's rule by the start of the name; other controls only get the refresh. The
// rdoMitsu_ rule is not told which radio was clicked, so the Checked flags must be stored before
// this call.
void TKF006::ControlChanged(const std::string& Name) {
    if (Name.rfind("chkTwmM_", 0) == 0) fModel->chkTwmM_Click(Name);
    if (Name.rfind("rdoMitsu_", 0) == 0) fModel->rdoMitsu_0Click();
    Refresh();
}

void TKF006::ButtonClicked(const std::string& Name) {
    if (Name == "Btncan") {
        reject();
        return;
    }
    if (Name == "Btnok" || Name == "btnMast") {
        TModalResult r = mrNone;
        // A failed write keeps the dialog and what was entered in it.
        const bool done = StepShowingFailure("構造計算用設定を保存できませんでした。", [&] {
            r = Name == "Btnok" ? fModel->BtnokClick() : fModel->btnMastClick();
        });
        // Runs after a failure too, so the dialog shows what the click left in the model. The
        // dialog closes only on mrOk; with another answer it stays open.
        Refresh();
        if (!done) return;
        if (r == mrOk) accept();
        return;
    }
    fModel->RowButtonClick(Name);
    // The grid's name is the button's without its first three letters and from the last underscore
    // on, after Adv: btnAbc_Add would give AdvAbc. With no underscore the whole rest is taken.
    const std::string grid = "Adv" + Name.substr(3, Name.rfind('_') - 3);
    RefreshGrid(grid);
    if (auto it = fTables.find(grid); it != fTables.end()) it->second->setFocus();
}

// Installed on the edits, check boxes and radios of the pages. Focus events are passed on to Qt
// after the model has been told, and the Refresh on leaving shows whatever the model made of the
// entry.
bool TKF006::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) {
        const std::string name = FromQString(Watched->objectName());
        if (fModel->HasControl(name)) {
            if (Event->type() == QEvent::FocusIn) {
                fModel->controlEnter(name);
            } else {
                if (name.rfind("EdtTwm", 0) == 0) fModel->EdtTawamiExit(name);
                else fModel->controlExit(name);
                Refresh();
            }
        }
    }
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Enter moves to the next field instead of pressing a button of the dialog, as QDialog
        // would do. The move takes the focus away, so the entry is completed by the focus branch
        // above. Memos have no filter and keep Enter for new lines.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
