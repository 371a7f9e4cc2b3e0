/*
 * Edits the masters of one metal folder on six pages, each pairing a row list with a field panel
 * at the same index. The constructor builds every page once; ChoosePage then switches both stacks
 * and refills the combos. Selecting a row or pressing a row button goes to RunAction, which lets
 * the model do the work and redraws the list when something changed. Confirm asks the model to
 * save and closes on success. ShowSetMasters goes around the dialog: it sees that a folder is
 * chosen and loaded, and afterwards clears what was chosen just for this call.
 */
#include "dialogs/ui/set_masters_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/program_paths.h"
#include "dialogs/ui/master_sub_dialogs.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

namespace {

QString Q(std::string_view text) { return ToQString(text); }
std::string S(const QString& text) { return FromQString(text); }

// These three tables are indexed by page, in the same order as the model's pages; kWidths is the
// window width SetupPage asks for.
const char* const kMenuNames[cSetMasterPages] = {"mnuMetal", "mnuPin", "mnuBolt", "mnuRag", "mnuJSPin", "mnuJSPinSelf"};
const char* const kListNames[cSetMasterPages] = {"lstMetal", "lstPin", "lstBolt", "lstRag", "lstJSPin", "lstJSPinSelf"};
constexpr int kWidths[cSetMasterPages] = {705, 630, 700, 815, 750, 750};

void FillCombo(QComboBox* Combo, const std::vector<std::pair<Integer, std::string>>& Lines) {
    // Clearing and refilling would emit currentIndexChanged, which on the kind combo of pages 4
    // and 5 refills the names. Each code is stored as item data, where Values and ShowRecord look
    // it up. A filled combo starts on its first line.
    QSignalBlocker block(Combo);
    Combo->clear();
    for (const auto& [code, name] : Lines) Combo->addItem(Q(name), code);
}

}  // namespace

TMF100::TMF100(QWidget* Owner) : QDialog(Owner), fModel(std::make_unique<TSetMastersModel>()) {
    auto* root = new QVBoxLayout(this);
    mnuMain = new QMenuBar(this);
    root->setMenuBar(mnuMain);
    for (int p = 0; p < cSetMasterPages; ++p) {
        QAction* a = mnuMain->addAction(Q(TSetMastersModel::PageCaption(p)));
        a->setObjectName(kMenuNames[p]);
        a->setData(p);
        mnuPages[static_cast<size_t>(p)] = a;
        connect(a, &QAction::triggered, this, [this, p] { ChoosePage(p); });
    }
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    nbkMast = new QStackedWidget(this);
    nbkList = new QStackedWidget(this);
    for (int p = 0; p < cSetMasterPages; ++p) {
        auto* list = new QTreeWidget(nbkMast);
        list->setObjectName(kListNames[p]);
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        QStringList heads{"ID"};
        for (const std::string& h : TSetMastersModel::Columns(p)) heads << Q(h);
        list->setHeaderLabels(heads);
        list->setColumnHidden(0, true);  // the code column
        fLists[static_cast<size_t>(p)] = list;
        nbkMast->addWidget(list);
        // The handler acts on fPage, not p. That agrees because the stack shows one list at a
        // time, the one of the current page.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { RunAction(maShow); });
        auto* panel = new QWidget(nbkList);
        new QFormLayout(panel);
        nbkList->addWidget(panel);
        BuildPanel(p);
        // FillList blocks the list's signals. That matters here, because the selection handler
        // uses btnChg and btnDel, which are created further down.
        FillList(p);
    }
    body->addWidget(nbkMast, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(nbkList);
    auto* rowButtons = new QHBoxLayout;
    btnAdd = new QPushButton(Q("追加"), this);
    btnChg = new QPushButton(Q("変更"), this);
    btnDel = new QPushButton(Q("削除"), this);
    for (QPushButton* b : {btnAdd, btnChg, btnDel}) rowButtons->addWidget(b);
    side->addLayout(rowButtons);
    side->addStretch();
    body->addLayout(side);
    connect(btnAdd, &QPushButton::clicked, this, [this] { RunAction(maAdd); });
    connect(btnChg, &QPushButton::clicked, this, [this] { RunAction(maChange); });
    connect(btnDel, &QPushButton::clicked, this, [this] { RunAction(maDelete); });
    auto* ok = new QHBoxLayout;
    btnOK = new QPushButton(Q("確定"), this);
    btnCan = new QPushButton(Q("中止"), this);
    ok->addStretch();
    ok->addWidget(btnOK);
    ok->addWidget(btnCan);
    ok->addStretch();
    root->addLayout(ok);
    connect(btnOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    // Fills fOffered first, because ChoosePage enables the menu entries from it.
    ApplyMenuRule();
    ChoosePage(0);
}

TMF100::~TMF100() = default;

// Creates one control per field in the order of PanelFields, so widgets[k] belongs to field k.
// SetupPage, Values and ShowRecord all rely on that pairing. A field of kind Edit becomes a line
// edit, every other kind a combo box.
void TMF100::BuildPanel(int Page) {
    auto* panel = nbkList->widget(Page);
    auto* form = static_cast<QFormLayout*>(panel->layout());
    auto& widgets = fFields[static_cast<size_t>(Page)];
    for (const TSetField& f : fModel->PanelFields(Page)) {
        QWidget* w;
        if (f.Kind == TSetField::Edit) {
            w = new QLineEdit(panel);
        } else {
            auto* combo = new QComboBox(panel);
            FillCombo(combo, f.Lines);
            w = combo;
        }
        w->setObjectName(f.Control);
        form->addRow(Q(f.Label), w);
        widgets.push_back(w);
    }
    // The hardware names follow the hardware kind.
    if ((Page == 4 || Page == 5) && widgets.size() > 1) {
        // The casts are unchecked: fields 0 and 1 of these two pages must stay combo boxes.
        auto* kind = static_cast<QComboBox*>(widgets[0]);
        auto* names = static_cast<QComboBox*>(widgets[1]);
        // Index 1 lists the names of kind 1; index 0, and -1 for no selection, list those of kind
        // 0.
        connect(kind, &QComboBox::currentIndexChanged, this,
                [this, names](int i) { FillCombo(names, fModel->HardwareLines(i == 1 ? 1 : 0)); });
    }
}

// Adds the rows in the model's order, since SelectedRow hands the list position to the model as
// the row number. The first cell lands in the hidden code column. Rebuilding drops the selection,
// and the blocker keeps that from running the show action.
void TMF100::FillList(int Page) {
    QTreeWidget* list = fLists[static_cast<size_t>(Page)];
    QSignalBlocker block(list);
    list->clear();
    for (const auto& cells : fModel->Rows(Page)) {
        auto* item = new QTreeWidgetItem(list);
        for (size_t c = 0; c < cells.size(); ++c) item->setText(static_cast<int>(c), Q(cells[c]));
    }
}

void TMF100::ApplyMenuRule() {
    const TSetMasterMenu m = fModel->Menu();
    // Page 0 is offered whatever the model says; the other five follow its menu rule.
    fOffered = {true, m.Pin, m.Bolt, m.Rag, m.JSPin, m.JSPinSelf};
    mnuPages[1]->setText(Q(m.PinCaption));
    RefreshPageEntries();
}

void TMF100::RefreshPageEntries() {
    static const char* const why[cSetMasterPages] = {
        "",
        "ピンの金具を相手側・自材側のピン設定で決める金物メーカーでは使いません。",
        "金具にボルトがないため使いません。",
        "金具にﾗｸﾞｽｸﾘｭｰがないため使いません。",
        "金具にピンがないか、この金物メーカーの配置では使いません。",
        "金具にピンがないか、この金物メーカーの配置では使いません。",
    };
    for (int p = 0; p < cSetMasterPages; ++p) {
        QAction* a = mnuPages[static_cast<size_t>(p)];
        const bool offered = fOffered[static_cast<size_t>(p)];
        a->setVisible(true);
        // The current page's entry is disabled too, but without a reason. On page 2 with no Rag
        // offered, entry 2 is grey with its plain caption as tool tip, and entry 3 is grey and
        // tells why.
        a->setEnabled(offered && p != fPage);
        const QString tip = offered ? QString() : Q(why[p]);
        a->setToolTip(tip.isEmpty() ? a->text() : tip);
        a->setStatusTip(tip);
    }
}

void TMF100::ChoosePage(int Page) {
    // Out-of-range pages go to the nearest end: -1 becomes 0 and 9 becomes 5. fPage must be set
    // before the refresh, which compares each entry with it. Whether a page is offered is enforced
    // by the disabled menu entries, not here.
    fPage = std::clamp(Page, 0, cSetMasterPages - 1);
    RefreshPageEntries();
    setWindowTitle(Q("マスター[") + mnuPages[static_cast<size_t>(fPage)]->text() + Q("]"));
    SetupPage();
}

void TMF100::SetupPage() {
    btnChg->setEnabled(false);
    btnDel->setEnabled(false);
    btnAdd->setEnabled(true);
    nbkMast->setCurrentIndex(fPage);
    nbkList->setCurrentIndex(fPage);
    // The combos list what the working fittings hold now.
    const auto fields = fModel->PanelFields(fPage);
    auto& widgets = fFields[static_cast<size_t>(fPage)];
    for (size_t k = 0; k < fields.size() && k < widgets.size(); ++k)
        if (auto* combo = qobject_cast<QComboBox*>(widgets[k])) {
            // Undoes what ShowRecord may have left on page 0, where the kind combo of a locked
            // fitting is editable and disabled.
            combo->setEditable(false);
            combo->setEnabled(true);
            FillCombo(combo, fields[k].Lines);
        }
    // Each page has its own width, so the window is centred again sideways while its height and y
    // stay. On a screen 1920 wide, page 0 at 705 gets x = (1920 - 705) / 2 = 607.
    resize(kWidths[fPage], height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) move((screen->geometry().width() - width()) / 2, y());
}

// Gives the model's row number of the selected line, or -1 when nothing is selected.
int TMF100::SelectedRow() const {
    QTreeWidget* list = fLists[static_cast<size_t>(fPage)];
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

std::vector<TFieldValue> TMF100::Values() const {
    const auto fields = fModel->PanelFields(fPage);
    const auto& widgets = fFields[static_cast<size_t>(fPage)];
    std::vector<TFieldValue> values(fields.size());
    for (size_t k = 0; k < fields.size() && k < widgets.size(); ++k) {
        if (auto* e = qobject_cast<QLineEdit*>(widgets[k])) {
            values[k].Text = S(e->text());
        } else if (auto* c = qobject_cast<QComboBox*>(widgets[k])) {
            values[k].Text = S(c->currentText());
            // Index fields want the list position, the others the code stored with the line. If
            // the third line has code 12, an Index field yields 2 and another combo field 12; no
            // selection yields -1 for both.
            values[k].Index = c->currentIndex() < 0 ? -1
                              : fields[k].Kind == TSetField::Index ? c->currentIndex()
                                                                   : c->currentData().toInt();
        }
    }
    return values;
}

void TMF100::ShowRecord(const TMastGeneral& Rec) {
    const auto fields = fModel->PanelFields(fPage);
    auto& widgets = fFields[static_cast<size_t>(fPage)];
    const auto values = fModel->ShowRecord(fPage, Rec);
    // Pages 4 and 5: the names of the record's hardware kind first.
    if ((fPage == 4 || fPage == 5) && widgets.size() > 1)
        FillCombo(static_cast<QComboBox*>(widgets[1]), fModel->HardwareLines(
                      Rec.Ints[TJointPinSetColumns::HardwareKind] == 1 ? 1 : 0));
    for (size_t k = 0; k < fields.size() && k < widgets.size(); ++k) {
        if (auto* e = qobject_cast<QLineEdit*>(widgets[k])) {
            e->setText(Q(values[k].Text));
            continue;
        }
        auto* c = qobject_cast<QComboBox*>(widgets[k]);
        if (!c) continue;
        // On pages 4 and 5 the names were already filled for this record's kind, so the kind
        // combo's handler need not fill them again.
        QSignalBlocker block(c);
        if (fPage == 0 && fields[k].Slot == TFittingColumns::Kind) {
            // A beam or column fitting keeps its kind: shown, not chosen.
            const bool locked = TSetMastersModel::FittingKindLocked(Rec);
            // An editable combo can display a text that is not among its lines, which
            // setCurrentText could not do on a plain one.
            c->setEditable(locked);
            c->setEnabled(!locked);
            if (locked) c->setCurrentText(Q(values[k].Text));
            else c->setCurrentIndex(c->findData(values[k].Index));
            // Runs after RunAction has enabled Delete for the selected row, so a locked fitting
            // ends up with Change as its one usable row button.
            btnAdd->setEnabled(!locked);
            btnDel->setEnabled(!locked);
            continue;
        }
        // findData gives -1 for a code that is not in the list, which leaves the combo without a
        // selection.
        c->setCurrentIndex(fields[k].Kind == TSetField::Index ? values[k].Index : c->findData(values[k].Index));
    }
}

// Carries out one row action on the current page. Show and delete need just the row; add and
// change first read the panel into a record. The result then decides what happens: a message ends
// the action, a shown record fills the panel, and a change redraws the list.
void TMF100::RunAction(int Action) {
    const int row = SelectedRow();
    if (Action == maShow) {
        btnChg->setEnabled(row >= 0);
        btnDel->setEnabled(row >= 0);
        if (row < 0) return;
    }
    TMasterActionResult r;
    try {
        if (Action == maShow || Action == maDelete) {
            r = fModel->RunAction(fPage, Action, row, nullptr);
        } else {
            TMastGeneral rec;
            // A change starts from the stored record, so whatever ReadRecord does not set keeps
            // its value. An add starts from a fresh one.
            if (Action == maChange && row >= 0) rec = fModel->RunAction(fPage, maShow, row, nullptr).ShownGeneral;
            const auto& widgets = fFields[static_cast<size_t>(fPage)];
            // False just when page 0 has a fourth control and it is disabled, the state ShowRecord
            // gives the kind combo of a locked fitting. It depends on the field order of
            // PanelFields.
            const bool kindEnabled = fPage != 0 || widgets.size() < 4 || widgets[3]->isEnabled();
            int metalItem = -1;
            if (fPage == 3 && !widgets.empty()) metalItem = static_cast<QComboBox*>(widgets[0])->currentIndex();
            const bool ok = fModel->ReadRecord(fPage, Values(), rec, kindEnabled, metalItem);
            // A failed read is passed on as null instead of stopping here, so the model's result
            // still decides what the user is told.
            r = fModel->RunAction(fPage, Action, row, ok ? &rec : nullptr);
        }
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
        return;
    }
    if (!r.Message.empty()) {
        // The list and panel are left alone, so the typed input is still there to correct.
        MessageBox(r.Message, r.MessageCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (r.Show && !r.Changed) {
        ShowRecord(r.ShownGeneral);
        return;
    }
    if (!r.Changed) return;
    FillList(fPage);
    // The rebuilt list has no selection, so Change and Delete wait until a row is picked again.
    btnChg->setEnabled(false);
    btnDel->setEnabled(false);
    // The offered pages depend on the fittings edited on page 0, so the menu rule is worked out
    // again after a change there.
    if (fPage == 0) ApplyMenuRule();
}

// On a failed save the dialog stays open with its edits, and the return value tells the caller
// which way it went.
bool TMF100::Confirm() {
    std::string error;
    if (!fModel->Save(error)) {
        MessageDlg(error, mtError, {mbOK});
        return false;
    }
    accept();
    return true;
}

bool ShowSetMasters(QWidget* Owner) {
    // Remembers whether the folder is chosen for this call alone. If a path was already set, it
    // and the loaded masters belong to the rest of the program and are left in place at the end.
    const bool chosenHere = gMetalPath.empty();
    if (chosenHere) {
        const std::optional<std::string> chosen = SelectMetalFolder(Owner);
        if (!chosen) return false;
        gMetalPath = *chosen;
        try {
            // The choice can succeed with an empty path when there is no maker folder. Nothing is
            // loaded then, and the dialog below is not opened.
            if (!gMetalPath.empty()) {
                if (gMastMetal) gMastMetal->LoadFromFolder(gMetalPath);
                if (gMastBeamMetal) gMastBeamMetal->LoadFromFolder(gMetalPath);
                if (gMastColmMetal) gMastColmMetal->LoadFromFolder(gMetalPath);
                if (gMastMetalSize) gMastMetalSize->LoadFromFolder(gMetalPath);
            }
        } catch (const std::exception& e) {
            MessageDlg(e.what(), mtError, {mbOK});
        }
    }
    bool confirmed = false;
    if (!gMetalPath.empty() && gMastMetal) {
        // The inner scope destroys the dialog and its model before the lists below are cleared.
        TMF100 dlg(Owner);
        confirmed = dlg.exec() == QDialog::Accepted;
    }
    if (chosenHere) {
        // Puts the path back to empty, so the next call asks for a folder again, and empties the
        // four lists filled above.
        gMetalPath.clear();
        for (TList_MastGeneral* l : {gMastMetal.get(), gMastMetalSize.get()})
            if (l) l->Clear();
        for (TList_MetalData* l : {gMastBeamMetal.get(), gMastColmMetal.get()})
            if (l) l->Clear();
    }
    return confirmed;
}
