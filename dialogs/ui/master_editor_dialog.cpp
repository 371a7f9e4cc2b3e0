/*
 * Runs the master data editor: a menu picks a page number, and that number decides which list,
 * side panel and buttons are visible. The widgets hold text and selections, while the records
 * belong to one TMasterEditorModel owned by the form. A row button goes to RunPageAction, which
 * reads the panel into a record and hands it to the model; ShowResult then redraws the list and
 * reloads the panel. List rows carry their code in column 0, which is given zero width.
 * ShowMasterEditor wraps the form's lifetime and the choice of a metal folder.
 */
#include "dialogs/ui/master_editor_dialog.h"

#include "dialogs/ui/usage_list_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "dialogs/master_sub_dialogs_model.h"
#include "dialogs/metal_strength_pages.h"
#include "dialogs/ui/master_sub_dialogs.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

QString Q(std::string_view text) { return ToQString(text); }
std::string S(const QString& text) { return FromQString(text); }

const char* const kSheetNames[4] = {"材種・等級", "W", "H", "定尺・厚み"};

// "○" for usage 1 and 3, "△" for 2, "×" otherwise.
const char* UsageMark(Byte u) { return u == 1 || u == 3 ? "○" : u == 2 ? "△" : "×"; }

// A result without a message stays silent. The message type mtError gets the error icon; other
// types are shown as information.
void Tell(const TMasterActionResult& r) {
    if (r.Message.empty()) return;
    MessageBox(r.Message, r.MessageCaption, MB_OK | (r.MessageType == mtError ? MB_ICONERROR : MB_ICONINFORMATION));
}

// The pages this form offers: the member master, member list and strength
// grid, the general pages with their own row format and the hardware
// strengths.
bool IsMetalPage(int Page) { return Page == 27 || Page == 28; }
// BuildMenu asks this along with MasterPageOffered, so a number in its order table that fails here
// gets no menu entry. Page 28, for example, passes through IsMetalPage.
bool PageBuilt(int Page) { return Page == 0 || Page == 1 || Page == 21 || HasPageFormat(Page) || IsMetalPage(Page); }
// The edit-panel fields of a page: the general formats or the hardware strengths.
const std::vector<TPanelField>& PageFields(int Page) {
    return IsMetalPage(Page) ? MetalPanelFields(Page) : PanelFields(Page);
}
// Pages with fields use the generated form at index 2 of nbkList; the remaining general pages fall
// back to the plain name, price and value grid at index 1.
bool HasFields(int Page) { return HasPageFormat(Page) || IsMetalPage(Page); }

// The colour column of the member and colour lists: a swatch of the colour
// master row whose code the cell holds, white when there is none.
class TColourCellDelegate : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the model and copies nothing, so the model has to exist
    // whenever a cell is painted. The form creates the model before it builds its lists.
    TColourCellDelegate(TMasterEditorModel& Model, QObject* Parent) : QStyledItemDelegate(Parent), fModel(Model) {}
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        P->save();
        const bool selected = Option.state & QStyle::State_Selected;
        const bool focus = Option.state & QStyle::State_HasFocus || Option.state & QStyle::State_Active;
        P->fillRect(Option.rect, selected ? Option.palette.color(focus ? QPalette::Highlight : QPalette::Button)
                                          : Option.palette.color(QPalette::Base));
        QColor swatch = Qt::white;
        bool ok = false;
        const int code = Index.data().toString().toInt(&ok);
        // The colour list is fetched at paint time, so a changed colour row shows at the next
        // repaint without touching the delegate. Text that is no integer, a missing list and an
        // unknown code all leave the swatch white.
        if (const TList_MastGeneral* colours = fModel.GeneralList(7); ok && colours) {
            const int at = colours->IndexOfCode(code);
            if (at >= 0) swatch = ToQColor(static_cast<TColor>(colours->Get(at)->Ints[TColourColumns::Colour]));
        }
        // The insets leave the selection background visible around the swatch. A cell 75 wide and
        // 20 high gives a box 65 wide and 16 high, starting 5 in and 1 down.
        const QRect box = Option.rect.adjusted(5, 1, -5, -3);
        P->fillRect(box, swatch);
        P->setPen(Qt::black);
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
        // height, so the frame is drawn one smaller to stay on the swatch.
        P->drawRect(box.adjusted(0, 0, -1, -1));
        P->restore();
    }

private:
    TMasterEditorModel& fModel;
};

}  // namespace

// ------------------------------------------------------------ list view

TMasterListView::TMasterListView(TMF000& Owner, QWidget* Parent) : QTreeWidget(Parent), fOwner(Owner) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::InternalMove);
    setAutoScroll(false);  // the editor's own timer scrolls at the edges
    header()->setStretchLastSection(false);
    // The minimum of 0 goes with the columns that the fill methods set to width 0: the code in
    // column 0 and, for some member kinds, column 8 of the member list.
    header()->setMinimumSectionSize(0);
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { TimerTick(); });
}

// The code is read back from the text of column 0, so a fill method must put it there. A null item
// or text that is no integer gives -1, which callers treat as no row; "12" gives 12.
Integer TMasterListView::CodeOf(const QTreeWidgetItem* Item) {
    if (!Item) return -1;
    bool ok = false;
    const int code = Item->text(0).toInt(&ok);
    return ok ? code : -1;
}

// Decides for each move whether the list should scroll and whether a drop is allowed here. With a
// viewport 300 high, y = 10 sets scrollDir to -1, y = 150 to 0 and y = 300 to 1. The base class is
// not called, so acceptance rests on the tests below alone.
void TMasterListView::dragMoveEvent(QDragMoveEvent* Event) {
    if (Event->source() != this) {
        Event->ignore();
        return;
    }
    const int y = Event->position().toPoint().y();
    scrollDir = y <= 16 ? -1 : y >= viewport()->height() ? 1 : 0;
    // start() on a running timer begins its interval again, so a steady stream of move events
    // would keep putting off the tick. Hence the isActive test.
    if (scrollDir != 0 && !Timer1->isActive()) Timer1->start();
    if (scrollDir == 0) Timer1->stop();
    QTreeWidgetItem* under = itemAt(Event->position().toPoint());
    // The dragged row is the current item, so hovering over it is refused, as are empty space and
    // the scroll zones.
    if (scrollDir == 0 && under && under != currentItem())
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TMasterListView::dragLeaveEvent(QDragLeaveEvent* Event) {
    // The timer and scrollDir are left as they are, so scrolling can go on after the pointer has
    // left the list. It ends when TimerTick reaches the end of the range, or at a later move or
    // drop.
    QTreeWidget::dragLeaveEvent(Event);
}

// Scrolls one step per tick, faster the further the pointer is from the edge. At 45 pixels past
// the bottom, ceil(45 / 30) * 16 gives 32 pixels, which is 2 units of the bar with rows 16 high.
// At distance 0 the result is 0, and the outer max still moves the bar by 1.
void TMasterListView::TimerTick() {
    QScrollBar* bar = verticalScrollBar();
    if (scrollDir == 0 || (scrollDir < 0 && bar->value() == bar->minimum()) ||
        (scrollDir > 0 && bar->value() == bar->maximum())) {
        Timer1->stop();
        return;
    }
    // The position comes from the cursor itself, because no drag event reaches the list while the
    // pointer is outside it.
    const int y = viewport()->mapFromGlobal(QCursor::pos()).y();
    const int d = scrollDir > 0 ? std::abs(y - viewport()->height()) : std::abs(y);
    const int pixels = static_cast<int>(std::ceil(d / 30.0)) * 16;
    // The lower bound of 1 keeps the division below valid when the view has no usable row height
    // to report.
    const int rowHeight = std::max(1, sizeHintForRow(0));
    bar->setValue(bar->value() + scrollDir * std::max(1, pixels / rowHeight));
}

// Leaves the move to the form: DropRow reorders the model and refills the list. Both item pointers
// may be deleted by that refill, so nothing may use them after the call.
void TMasterListView::dropEvent(QDropEvent* Event) {
    Timer1->stop();
    scrollDir = 0;
    QTreeWidgetItem* target = itemAt(Event->position().toPoint());
    QTreeWidgetItem* dragged = currentItem();
    // With InternalMove the view removes the dragged row itself when a drag ends as a move.
    // Reporting IgnoreAction prevents that, since the refill already puts the rows in their new
    // order.
    Event->setDropAction(Qt::IgnoreAction);
    Event->accept();
    if (Event->source() == this && dragged && target && dragged != target) fOwner.DropRow(this, dragged, target);
}

// ----------------------------------------------------------------- form

TMF000::TMF000(QWidget* Owner, int Mode) : QDialog(Owner), fMode(Mode) {
    // Override cursors stack up, so this call needs its partner at the end of the constructor. A
    // return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The model comes first because the combos, the colour delegate and the fill calls further
    // down all read from it.
    fModel = std::make_unique<TMasterEditorModel>(Mode);
    setWindowTitle(Q("マスター"));
    auto* root = new QVBoxLayout(this);
    mnuMain = new QMenuBar(this);
    root->setMenuBar(mnuMain);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    // SetupPage selects these pages by number, so the order of the addWidget calls is fixed: 0 the
    // sheet tabs, 1 the general list, 2 the member list, 3 the strength grid.
    nbkMast = new QStackedWidget(this);
    pgControl = new QTabWidget(this);
    for (int s = 0; s < 4; ++s) {
        lstMaster[static_cast<size_t>(s)] = new TMasterListView(*this, pgControl);
        pgControl->addTab(lstMaster[static_cast<size_t>(s)], Q(kSheetNames[s]));
    }
    nbkMast->addWidget(pgControl);
    // General lists; the opening and text pages choose their maker or class above.
    auto* generalPage = new QWidget(nbkMast);
    auto* gl = new QVBoxLayout(generalPage);
    gl->setContentsMargins(0, 0, 0, 0);
    auto* owners = new QHBoxLayout;
    auto button = [generalPage](const char* name, const char* caption) {
        auto* b = new QPushButton(Q(caption), generalPage);
        b->setObjectName(name);
        return b;
    };
    cmbOpen_Maker = new QComboBox(generalPage);
    cmbOpen_Maker->setObjectName("cmbOpen_Maker");
    btnOpen_Add = button("btnOpen_Add", "新規作成");
    btnOpen_Can = button("btnOpen_Can", "キャンセル");
    cmbOpen_Group = new QComboBox(generalPage);
    cmbOpen_Group->setObjectName("cmbOpen_Group");
    btnOpenGroup_Add = button("btnOpenGroup_Add", "新規作成");
    btnOpenGroup_Can = button("btnOpenGroup_Can", "キャンセル");
    lblOpen_Group = new QLabel(Q("※会社名には依存しません"), generalPage);
    cmbMoji_Class = new QComboBox(generalPage);
    cmbMoji_Class->setObjectName("cmbMoji_Class");
    btnMoji_Add = button("btnMoji_Add", "新規作成");
    btnMoji_Del = button("btnMoji_Del", "削除");
    for (QWidget* w : std::initializer_list<QWidget*>{cmbOpen_Maker, btnOpen_Add, btnOpen_Can, cmbOpen_Group,
                                                      btnOpenGroup_Add, btnOpenGroup_Can, lblOpen_Group,
                                                      cmbMoji_Class, btnMoji_Add, btnMoji_Del})
        owners->addWidget(w);
    owners->addStretch();
    btnOpen_Can->hide();
    btnOpenGroup_Can->hide();
    FillOwnerCombos();
    FillOpenGroups();
    // The add button sends its current state: 0 starts typing a name and 1 confirms it. The cancel
    // button sends a fixed 2. The group and text class buttons follow the same scheme.
    connect(btnOpen_Add, &QPushButton::clicked, this, [this] { OpenMakerButton(fMakerTag); });
    connect(btnOpen_Can, &QPushButton::clicked, this, [this] { OpenMakerButton(2); });
    connect(btnOpenGroup_Add, &QPushButton::clicked, this, [this] { OpenGroupButton(fGroupTag); });
    connect(btnOpenGroup_Can, &QPushButton::clicked, this, [this] { OpenGroupButton(2); });
    connect(btnMoji_Add, &QPushButton::clicked, this, [this] { TextClassButton(fClassTag); });
    // This button changes its meaning with the state: while a class name is being typed it cancels
    // with 2, otherwise it deletes with 3.
    connect(btnMoji_Del, &QPushButton::clicked, this, [this] { TextClassButton(fClassTag == 1 ? 2 : 3); });
    gl->addLayout(owners);
    lstGeneral = new TMasterListView(*this, generalPage);
    gl->addWidget(lstGeneral, 1);
    nbkMast->addWidget(generalPage);
    connect(cmbOpen_Maker, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fMakerTag == 1) return;  // a new name is being typed
        fModel->ChooseOpeningMaker(i);
        // The choice is stored in the model whatever page is up, but the list is rebuilt only when
        // the openings are on screen. SetupPage is needed rather than a plain refill because the
        // add and insert buttons depend on a maker being chosen.
        if (fPage == 8) SetupPage();
    });
    connect(cmbMoji_Class, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (fClassTag == 1) return;
        fModel->ChooseTextClass(i);
        if (fPage == 10) SetupPage();
    });
    // Member list: kind and four filters over the list.
    auto* memberPage = new QWidget(nbkMast);
    auto* mp = new QVBoxLayout(memberPage);
    mp->setContentsMargins(0, 0, 0, 0);
    auto* filters = new QHBoxLayout;
    cmbBuzai = new QComboBox(memberPage);
    cmbBuzai->setObjectName("cmbBuzai");
    for (const auto& [code, name] : MemberKinds()) cmbBuzai->addItem(Q(name), code);
    filters->addWidget(cmbBuzai);
    const char* filterNames[4] = {"cmbZaisyu", "cmbWidth", "cmbHeight", "cmbLong"};
    for (size_t f = 0; f < 4; ++f) {
        cmbFilter[f] = new QComboBox(memberPage);
        cmbFilter[f]->setObjectName(filterNames[f]);
        filters->addWidget(cmbFilter[f]);
        // activated is emitted for the user's choices and not for changes made in code, so
        // refilling the filters does not list the rows again. Passing false keeps the chosen
        // filters.
        connect(cmbFilter[f], &QComboBox::activated, this, [this] { FillMemberList(false); });
    }
    mp->addLayout(filters);
    lstMastData = new TMasterListView(*this, memberPage);
    lstMastData->setObjectName("lstMastData");
    // Column 7 holds a colour code as text, which the delegate turns into a swatch.
    lstMastData->setItemDelegateForColumn(7, new TColourCellDelegate(*fModel, lstMastData));
    mp->addWidget(lstMastData, 1);
    nbkMast->addWidget(memberPage);
    grdBuzaiKyoudo = new QTableWidget(nbkMast);
    grdBuzaiKyoudo->setObjectName("grdBuzaiKyoudo");
    grdBuzaiKyoudo->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Every edited strength goes back into sheet 0 of the working set.
    connect(grdBuzaiKyoudo, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // Filling the grid emits cellChanged too, and without the flag those texts would be
        // written straight back into the sheet. Column 10 is handled by its own combo, which
        // stores an index rather than the displayed name.
        if (fFillingGrid || column == 10) return;
        if (QTableWidgetItem* cell = grdBuzaiKyoudo->item(row, column))
            StoreStrengthCell(fModel->Sheets(), row, column, S(cell->text()));
    });
    nbkMast->addWidget(grdBuzaiKyoudo);
    connect(cmbBuzai, &QComboBox::activated, this, [this] {
        // Another kind has its own materials and sizes, so the filters are rebuilt, and the panel
        // is then refilled from an empty record with the lines of the new kind.
        FillMemberList(true);
        ShowMember(TMastData());
    });
    body->addWidget(nbkMast, 1);

    pnlList = new QWidget(this);
    auto* panel = new QVBoxLayout(pnlList);
    // As with nbkMast, the order of insertion is what SetupPage counts on: 0 the sheet panel, 1
    // the plain general panel, 2 the generated fields, 3 the member panel.
    nbkList = new QStackedWidget(pnlList);
    // Member-master panel.
    auto* sheetPanel = new QWidget(nbkList);
    auto* sp = new QVBoxLayout(sheetPanel);
    lblSheet1 = new QLabel(Q("材種"), sheetPanel);
    sp->addWidget(lblSheet1);
    edtBuzaiMast_Zaisyu = new QLineEdit(sheetPanel);
    sp->addWidget(edtBuzaiMast_Zaisyu);
    lblSheet2 = new QLabel(Q("等級"), sheetPanel);
    sp->addWidget(lblSheet2);
    edtBuzaiMast_Toukyu = new QLineEdit(sheetPanel);
    sp->addWidget(edtBuzaiMast_Toukyu);
    cmbBuzaiMast_Zaisyu = new QComboBox(sheetPanel);
    cmbBuzaiMast_Zaisyu->setObjectName("cmbBuzaiMast_Zaisyu");
    cmbBuzaiMast_Zaisyu->setEditable(true);
    cmbBuzaiMast_Toukyu = new QComboBox(sheetPanel);
    cmbBuzaiMast_Toukyu->setObjectName("cmbBuzaiMast_Toukyu");
    cmbBuzaiMast_Toukyu->setEditable(true);
    // Sheet 0 names species and grade with the combos in place of the edits.
    sp->insertWidget(sp->indexOf(edtBuzaiMast_Zaisyu) + 1, cmbBuzaiMast_Zaisyu);
    sp->addWidget(cmbBuzaiMast_Toukyu);
    auto* usage = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(Q("[ 選択可能部材 ]"), sheetPanel));
    LstBuzaiMast_Dat1 = new QListWidget(sheetPanel);
    LstBuzaiMast_Dat1->setObjectName("LstBuzaiMast_Dat1");
    LstBuzaiMast_Dat1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (gBuzaiTypeList)
        for (int i = 0; i < gBuzaiTypeList->Count(); ++i) {
            auto* item = new QListWidgetItem(Q(gBuzaiTypeList->Get(i)->Name), LstBuzaiMast_Dat1);
            // The type's Id travels with the line as user data, because SheetUsageButton builds
            // its usage lines from the code and not from the position in the list.
            item->setData(Qt::UserRole, static_cast<int>(gBuzaiTypeList->Get(i)->Id));
        }
    left->addWidget(LstBuzaiMast_Dat1, 1);
    usage->addLayout(left, 1);
    auto* speed = new QVBoxLayout;
    speed->addStretch();
    const std::pair<const char*, const char*> speedButtons[4] = {
        {"<", "選択された工事データ読込"}, {"<<", "全ての工事データ読込"},
        {">", "選択された工事データ書込"}, {">>", "全ての工事データ書込"}};
    // The tag runs from 1 and is passed on to ApplyUsageButton, while the array starts at 0: tag 3
    // is the ">" button.
    for (int tag = 1; tag <= 4; ++tag) {
        auto* b = new QPushButton(Q(speedButtons[tag - 1].first), sheetPanel);
        b->setToolTip(Q(speedButtons[tag - 1].second));
        b->setFixedWidth(32);
        connect(b, &QPushButton::clicked, this, [this, tag] { SheetUsageButton(tag); });
        speed->addWidget(b);
    }
    speed->addStretch();
    usage->addLayout(speed);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(Q("[ 使用部材 ]"), sheetPanel));
    chkBuzaiMast_Dat2 = new QListWidget(sheetPanel);
    chkBuzaiMast_Dat2->setObjectName("chkBuzaiMast_Dat2");
    chkBuzaiMast_Dat2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(chkBuzaiMast_Dat2, 1);
    usage->addLayout(right, 1);
    sp->addLayout(usage, 1);
    nbkList->addWidget(sheetPanel);
    // General panel: name, price and the value fields of the row.
    auto* generalPanel = new QWidget(nbkList);
    auto* gp = new QVBoxLayout(generalPanel);
    gp->addWidget(new QLabel(Q("名称"), generalPanel));
    edtName = new QLineEdit(generalPanel);
    gp->addWidget(edtName);
    gp->addWidget(new QLabel(Q("単価"), generalPanel));
    edtPrice = new QLineEdit(generalPanel);
    gp->addWidget(edtPrice);
    // The rows hold the integers, then the floats, then the texts. ShowGeneral and ReadGeneral
    // walk the grid in that same order, so the three have to change together.
    grdValues = new QTableWidget(TMastGeneral::cInts + TMastGeneral::cFloats + TMastGeneral::cTexts, 1, generalPanel);
    grdValues->horizontalHeader()->setVisible(false);
    grdValues->horizontalHeader()->setStretchLastSection(true);
    QStringList heads;
    for (int i = 0; i < TMastGeneral::cInts; ++i) heads << Q("整数" + IntToStr(i));
    for (int i = 0; i < TMastGeneral::cFloats; ++i) heads << Q("実数" + IntToStr(i));
    for (int i = 0; i < TMastGeneral::cTexts; ++i) heads << Q("文字" + IntToStr(i));
    grdValues->setVerticalHeaderLabels(heads);
    gp->addWidget(grdValues, 1);
    nbkList->addWidget(generalPanel);
    pnlFields = new QWidget(nbkList);
    // The layout installs itself on pnlFields, which is why the result is not kept.
    // BuildFieldPanel casts the panel's layout back to QFormLayout without a check, so it must
    // stay that type.
    new QFormLayout(pnlFields);
    nbkList->addWidget(pnlFields);
    // Member-list panel.
    auto* memberPanel = new QWidget(nbkList);
    auto* mf = new QFormLayout(memberPanel);
    auto combo = [&](const char* name, bool editable) {
        auto* c = new QComboBox(memberPanel);
        c->setObjectName(name);
        c->setEditable(editable);
        return c;
    };
    cmbBuzaiList_Use = combo("cmbBuzaiList_Use", false);
    cmbBuzaiList_Use->addItems({Q("－"), Q("○")});
    // Species and grade are editable, and ReadMember takes their text; the size and colour combos
    // are fixed lists that are read through their codes.
    cmbBuzaiList_Z = combo("cmbBuzaiList_Z", true);
    cmbBuzaiList_T = combo("cmbBuzaiList_T", true);
    cmbBuzaiList_W = combo("cmbBuzaiList_W", false);
    cmbBuzaiList_H = combo("cmbBuzaiList_H", false);
    cmbBuzaiList_L = combo("cmbBuzaiList_L", false);
    cmbBuzaiList_Color = combo("cmbBuzaiList_Color", false);
    mf->addRow(Q("木取"), cmbBuzaiList_Use);
    mf->addRow(Q("材種"), cmbBuzaiList_Z);
    mf->addRow(Q("等級"), cmbBuzaiList_T);
    mf->addRow(Q("Ｗ"), cmbBuzaiList_W);
    mf->addRow(Q("Ｈ"), cmbBuzaiList_H);
    mf->addRow(Q("定尺・厚み"), cmbBuzaiList_L);
    mf->addRow(Q("色種"), cmbBuzaiList_Color);
    auto* sane = new QWidget(memberPanel);
    sane->setObjectName("grpSaneFlg");
    auto* sl = new QHBoxLayout(sane);
    sl->setContentsMargins(0, 0, 0, 0);
    grpSaneFlg = new QButtonGroup(sane);
    const char* saneNames[3] = {"無し", "オス－メス", "メス－メス"};
    for (int n = 0; n < 3; ++n) {
        auto* b = new QRadioButton(Q(saneNames[n]), sane);
        // The button id is the stored value itself, 0 to 2, and ReadMember gets it back through
        // checkedId.
        grpSaneFlg->addButton(b, n);
        sl->addWidget(b);
    }
    mf->addRow(Q("サネ"), sane);
    auto* userRow = new QHBoxLayout;
    cmbBuzaiList_User = combo("cmbBuzaiList_User", false);
    btnBuzaiList_User = new QPushButton(Q("ユーザー名"), memberPanel);
    userRow->addWidget(cmbBuzaiList_User, 1);
    userRow->addWidget(btnBuzaiList_User);
    mf->addRow(Q("単価"), userRow);
    nbkBuzaiList_Tan = new QStackedWidget(memberPanel);
    // One page of three price fields is made per user. The names end in the user number counted
    // from 1, such as edtBuzaiList_M2 for the second user, and ShowMember and ReadMember find the
    // fields by these names.
    for (int u = 1; u <= cPriceUsers; ++u) {
        auto* prices = new QWidget(nbkBuzaiList_Tan);
        auto* pf = new QFormLayout(prices);
        pf->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char*, const char*> kinds[3] = {
            {"edtBuzaiList_R", "立米単価"}, {"edtBuzaiList_M", "ﾒｰﾄﾙ単価"}, {"edtBuzaiList_L", "定尺単価"}};
        for (const auto& [prefix, label] : kinds) {
            auto* e = new QLineEdit(prices);
            e->setObjectName(QString(prefix) + QString::number(u));
            pf->addRow(Q(label), e);
        }
        nbkBuzaiList_Tan->addWidget(prices);
    }
    mf->addRow(nbkBuzaiList_Tan);
    nbkList->addWidget(memberPanel);
    connect(cmbBuzaiList_User, &QComboBox::currentIndexChanged, nbkBuzaiList_Tan, &QStackedWidget::setCurrentIndex);
    // Grades depend on the species, so a new species text rebuilds the grade list and empties its
    // text. Code that sets both has to set the species first, or the grade is wiped again.
    connect(cmbBuzaiList_Z, &QComboBox::currentTextChanged, this, [this](const QString& species) {
        QSignalBlocker block(cmbBuzaiList_T);
        cmbBuzaiList_T->clear();
        for (const auto& [code, name] : MemberGradeLines(fModel->Sheets(), MemberKind(), S(species)))
            cmbBuzaiList_T->addItem(Q(name), code);
        cmbBuzaiList_T->setCurrentText(QString());
    });
    connect(btnBuzaiList_User, &QPushButton::clicked, this, [this] {
        TMF004 dlg(this);
        // The combo is reloaded only after the names dialog was accepted; FillUserNames tries to
        // keep the selected position.
        if (dlg.exec() == QDialog::Accepted) FillUserNames();
    });
    panel->addWidget(nbkList, 1);

    auto* rowButtons = new QHBoxLayout;
    btnChg = new QPushButton(Q("更新"), pnlList);
    btnAdd = new QPushButton(Q("追加"), pnlList);
    btnIns = new QPushButton(Q("挿入"), pnlList);
    btnDel = new QPushButton(Q("削除"), pnlList);
    btnChg->setStyleSheet("color: green");
    btnAdd->setStyleSheet("color: blue");
    btnIns->setStyleSheet("color: blue");
    btnDel->setStyleSheet("color: red");
    // The tags are the action codes that RunPageAction hands to the model. The buttons appear in
    // this array's order, so delete stands before insert.
    const std::array<std::pair<QPushButton*, int>, 4> tags{
        {{btnChg, maChange}, {btnAdd, maAdd}, {btnDel, maDelete}, {btnIns, maInsert}}};
    for (auto [button, tag] : tags) {
        rowButtons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, tag = tag] { RunPageAction(tag); });
    }
    panel->addLayout(rowButtons);
    pnlList->setFixedWidth(340);
    body->addWidget(pnlList);

    auto* pnlOK = new QHBoxLayout;
    pnlOK->addStretch();
    btnOK = new QPushButton(Q("保存"), this);
    btnCan = new QPushButton(Q("戻る"), this);
    pnlOK->addWidget(btnOK);
    pnlOK->addWidget(btnCan);
    pnlOK->addStretch();
    root->addLayout(pnlOK);
    connect(btnOK, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);

    for (TMasterListView* list : lstMaster) {
        // On these lists a click only adjusts the buttons, while a double click loads the row into
        // the panel. Browsing therefore does not overwrite what has been typed there.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { ShowSelected(); });
    }
    connect(lstGeneral, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    connect(lstGeneral, &QTreeWidget::itemDoubleClicked, this, [this] { ShowSelected(); });
    for (int s = 0; s < 4; ++s)
        connect(lstMaster[static_cast<size_t>(s)]->header(), &QHeaderView::sectionClicked, this,
                [this, s](int column) { SheetColumnClick(s, column); });
    // Connected after the tabs were added: the first addTab already changes the current tab, and
    // ChooseSheet would otherwise run before the panel existed.
    connect(pgControl, &QTabWidget::currentChanged, this, [this](int tab) { ChooseSheet(tab); });

    // The menu must be built before ChoosePage runs below, since that call disables the entry of
    // the opening page through fEntries.
    BuildMenu();
    // The four sheets are filled together once, so switching tabs needs no refill. Afterwards only
    // the sheet that changed is filled again.
    for (int s = 0; s < 4; ++s) FillSheet(s);
    FillSheetCombos();
    resize(1024, 640);
    // Mode 1 opens on the member strengths.
    ChoosePage(fMode == 1 ? 21 : 0);
    QApplication::restoreOverrideCursor();
}

TMF000::~TMF000() = default;

void TMF000::BuildMenu() {
    struct Entry { int page; bool inKana; };
    // The table gives the order in the menu, while the page number itself indexes MasterPages(),
    // fEntries and fUnavailable. inKana moves an entry into the submenu.
    const Entry order[] = {{0, false}, {41, false}, {1, false}, {13, false}, {2, false}, {3, true}, {4, true},
                           {5, true},  {6, true},   {12, true}, {11, true}, {14, true}, {15, true}, {16, true},
                           {17, true}, {18, true},  {19, true}, {20, true}, {7, false}, {9, false}, {8, false},
                           {10, false}, {21, false}, {22, false}, {23, false}, {24, false}, {25, false}, {27, false},
                           {28, false}, {40, false}, {29, false}, {30, false}, {31, false}, {32, false}, {39, false},
                           {33, false}, {34, false}, {35, false}, {36, false}, {37, false}, {42, false}, {43, false},
                           {38, false}, {44, false}};
    QMenu* kana = nullptr;
    for (const Entry& e : order) {
        if (!MasterPageOffered(e.page, fMode) || !PageBuilt(e.page)) continue;
        // A master whose folder is missing keeps its entry in place, greyed.
        const char* missing = e.page == 8 && !fModel->OpeningFolderExists()  ? "開口マスターのフォルダ（Master/Open）がないため使えません。"
                              : e.page == 10 && !fModel->TextFolderExists() ? "文字列マスターのフォルダ（Master/Moji）がないため使えません。"
                                                                             : nullptr;
        QAction* a;
        if (e.inKana) {
            // The submenu is created by the first entry that needs it. That fixes its place in the
            // bar and avoids an empty submenu when no such page is offered.
            if (!kana) kana = mnuMain->addMenu(Q("金物"));
            a = kana->addAction(Q(MasterPages()[static_cast<size_t>(e.page)].Caption));
        } else {
            a = mnuMain->addAction(Q(MasterPages()[static_cast<size_t>(e.page)].Caption));
        }
        a->setData(e.page);
        fEntries[static_cast<size_t>(e.page)] = a;
        if (missing) {
            // The flag is kept besides the disabled action because ChoosePage enables the entry of
            // the page it leaves, and it must not do so for one of these.
            fUnavailable[static_cast<size_t>(e.page)] = true;
            a->setEnabled(false);
            a->setStatusTip(Q(missing));
            a->setToolTip(Q(missing));
        }
        connect(a, &QAction::triggered, this, [this, p = e.page] { ChoosePage(p); });
    }
    // The bolt pages need bolts to choose from.
    if (kana)
        connect(kana, &QMenu::aboutToShow, this, [this] {
            const TList_MastGeneral* bolts = fModel->GeneralList(15);
            const bool any = bolts && bolts->Count() > 0;
            for (int p = 16; p <= 20; ++p)
                if (QAction* a = fEntries[static_cast<size_t>(p)]) a->setEnabled(any && p != fPage);
        });
}

// The strength page has no list of its own and also gets lstGeneral here. Its side panel with the
// row buttons is hidden, so no row action starts from there.
TMasterListView* TMF000::CurrentList() {
    return fPage == 0 ? lstMaster[static_cast<size_t>(fSheet)] : fPage == 1 ? lstMastData : lstGeneral;
}

// Moves the disabled state from the old entry to the new one, so the entry of the current page
// cannot be picked again. fPage has to be set before SetupPage, which reads it throughout.
void TMF000::ChoosePage(int Page) {
    if (QAction* old = fEntries[static_cast<size_t>(fPage)]) old->setEnabled(!fUnavailable[static_cast<size_t>(fPage)]);
    fPage = Page;
    if (QAction* now = fEntries[static_cast<size_t>(fPage)]) now->setEnabled(false);
    setWindowTitle(Q(MasterEditorCaption(Page)));
    // No row of the new page has been loaded yet. Codes may repeat between masters, so a code left
    // from the old page could make SelectionChanged enable the update button wrongly.
    shownCode = -1;
    SetupPage();
}

// Brings lists, panel and buttons in line with fPage. It first restores the common button state
// and then narrows it per page, so it can be called again on the same page, as the maker and class
// combos do.
void TMF000::SetupPage() {
    btnAdd->setVisible(true);
    btnIns->setVisible(true);
    btnDel->setVisible(true);
    btnAdd->setEnabled(fPage != 25 && fPage != 26);
    btnIns->setEnabled(fPage != 25 && fPage != 26);
    btnChg->setEnabled(false);
    btnDel->setEnabled(false);
    pnlList->setVisible(fPage != 21);
    if (fPage == 21) {
        nbkMast->setCurrentIndex(3);
        FillStrengthGrid();
    } else if (fPage == 0) {
        nbkMast->setCurrentIndex(0);
        nbkList->setCurrentIndex(0);
        // Goes through ChooseSheet so that the fields of the current tab are shown and the panel
        // is loaded from that tab's current row.
        ChooseSheet(pgControl->currentIndex());
    } else if (fPage == 1) {
        nbkMast->setCurrentIndex(2);
        nbkList->setCurrentIndex(3);
        {
            QSignalBlocker block(cmbBuzaiList_Color);
            cmbBuzaiList_Color->clear();
            // The colours are read again on each entry because page 7 can change them. ShowMember
            // selects a colour in this combo but does not fill it, so this has to come first.
            if (const TList_MastGeneral* colours = fModel->GeneralList(7))
                for (const auto& [code, name] : ColourLines(*colours)) cmbBuzaiList_Color->addItem(Q(name), code);
            cmbBuzaiList_Color->setCurrentIndex(cmbBuzaiList_Color->count() > 0 ? 0 : -1);
        }
        FillUserNames();
        FillMemberList(true);
        ShowMember(TMastData());
    } else {
        nbkMast->setCurrentIndex(1);
        for (QWidget* w : std::initializer_list<QWidget*>{cmbOpen_Maker, btnOpen_Add, cmbOpen_Group, btnOpenGroup_Add,
                                                          lblOpen_Group})
            w->setVisible(fPage == 8);
        // The cancel button depends on the typing state as well as the page, so an unfinished
        // maker name survives a visit to another page.
        btnOpen_Can->setVisible(fPage == 8 && fMakerTag == 1);
        btnOpenGroup_Can->setVisible(fPage == 8 && fGroupTag == 1);
        cmbMoji_Class->setVisible(fPage == 10);
        btnMoji_Add->setVisible(fPage == 10);
        btnMoji_Del->setVisible(fPage == 10 && (fClassTag == 1 || !fModel->TextClasses().empty()));
        // New openings and texts need a maker or class to go to.
        if (fPage == 8 || fPage == 10) {
            const bool chosen = (fPage == 8 ? fModel->OpeningMaker() : fModel->TextClass()) >= 0;
            btnAdd->setEnabled(chosen);
            btnIns->setEnabled(chosen);
        }
        // The panel is rebuilt before any record is shown, because SetFieldValues writes into the
        // widgets listed in fFields.
        BuildFieldPanel();
        nbkList->setCurrentIndex(HasFields(fPage) ? 2 : 1);
        FillGeneral();
        if (IsMetalPage(fPage)) {
            // Makers that place their hardware themselves let rows be added;
            // the others only let them change.
            fPlacement = GetMetalMakerPlacement();
            // fPlacement is kept in the form because RunPageAction passes it on with each action
            // on a metal page.
            if (fPlacement == 8) {
                btnIns->setEnabled(false);
            } else {
                btnAdd->setVisible(false);
                btnIns->setVisible(false);
                btnDel->setVisible(false);
            }
            SetFieldValues(ShowMetalRecord(fPage, TMetalData()));
        } else {
            ShowGeneral(TMastGeneral());
        }
    }
    // Centres the form across the primary screen and keeps its height position. On a screen 1920
    // wide, a form of 1024 moves to x = 448.
    if (QScreen* screen = QGuiApplication::primaryScreen()) move((screen->geometry().width() - width()) / 2, y());
}

// Switches the panel to one sheet and loads that sheet's current row. It is reached from the tab
// signal and by direct calls; an index outside 0 to 3 is clamped, so 5 becomes 3.
void TMF000::ChooseSheet(int Sheet) {
    fSheet = std::clamp(Sheet, 0, 3);
    // Changing the tab emits currentChanged, which enters this method once more. By then the tab
    // and fSheet agree, so the nested call does not switch again.
    if (pgControl->currentIndex() != fSheet) pgControl->setCurrentIndex(fSheet);
    edtBuzaiMast_Toukyu->setVisible(false);
    edtBuzaiMast_Zaisyu->setVisible(fSheet != 0);
    cmbBuzaiMast_Zaisyu->setVisible(fSheet == 0);
    cmbBuzaiMast_Toukyu->setVisible(fSheet == 0);
    lblSheet2->setVisible(fSheet == 0);
    lblSheet1->setText(Q(fSheet == 0 ? "材種" : fSheet == 1 ? "Ｗ" : fSheet == 2 ? "Ｈ" : "定尺・厚み"));
    btnChg->setEnabled(false);
    btnDel->setEnabled(false);
    QTreeWidgetItem* sel = lstMaster[static_cast<size_t>(fSheet)]->currentItem();
    TMastSheet& sheet = fModel->Sheets().GetSheet(fSheet);
    const int row = sel ? sheet.IndexOfCode(TMasterListView::CodeOf(sel)) : -1;
    // Without a current row, or with a code the sheet does not know, an empty record is shown and
    // the panel loses the values of the previous sheet.
    ShowSheet(row >= 0 ? *sheet.Rows.Get(row) : TMastRec());
}

// Rebuilds one sheet's list with one column per member type. Column 0 is the code and column 1 the
// name, so type t sits in column t + 2, an offset SheetColumnClick reverses.
void TMF000::FillSheet(int Sheet) {
    TMasterListView* list = lstMaster[static_cast<size_t>(Sheet)];
    const TMastSheet& sheet = fModel->Sheets().GetSheet(Sheet);
    QStringList heads{QString(), Q(kSheetNames[Sheet])};
    const int types = gBuzaiTypeList ? gBuzaiTypeList->Count() : 0;
    for (int t = 0; t < types; ++t) heads << Q(gBuzaiTypeList->Get(t)->Name);
    list->clear();
    list->setHeaderLabels(heads);
    list->setColumnWidth(0, 0);
    list->setColumnWidth(1, 100);
    for (int t = 0; t < types; ++t) list->setColumnWidth(t + 2, 50);
    for (int r = 0; r < sheet.Rows.Count(); ++r) {
        const TMastRec& rec = *sheet.Rows.Get(r);
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::number(rec.Code));
        // Sheet 0 names join species and grade with '?', so the separator is shown as a blank. The
        // change affects the displayed text, not the record, which is why the list text must not
        // be used as a name.
        item->setText(1, Q(StringReplace(rec.Name, "?", " ", rfReplaceAll)));
        for (int t = 0; t < types; ++t) {
            const Integer id = gBuzaiTypeList->Get(t)->Id;
            // Usage is an array indexed by the type's Id, not by its position in the type list. An
            // Id outside the array counts as usage 0 and shows "×".
            const Byte u = id >= 0 && id < TMastRec::cUsages ? rec.Usage[static_cast<size_t>(id)] : 0;
            item->setText(t + 2, Q(UsageMark(u)));
            item->setTextAlignment(t + 2, Qt::AlignCenter);
            // Usages 1 and 3 share the mark "○"; the red background is what tells them apart.
            if (u == 3) item->setBackground(t + 2, Qt::red);
        }
        item->setTextAlignment(1, Qt::AlignCenter);
    }
}

// A click on the name column sorts the sheet, and a click on a type column opens the usage list
// for that type. A click on column 0 gives t = -2 and does nothing.
void TMF000::SheetColumnClick(int Sheet, int Column) {
    TMastSheet& sheet = fModel->Sheets().GetSheet(Sheet);
    if (Column == 1) {
        // Names on sheet 0 are species and grade, not sizes, so there is no numeric order to sort
        // by.
        if (Sheet == 0) return;
        // The direction is kept per sheet and flipped before sorting, so repeated clicks alternate
        // between rising and falling. It is the sheet that is sorted, not just the view.
        fSortDir[static_cast<size_t>(Sheet)] = -fSortDir[static_cast<size_t>(Sheet)];
        sheet.SortByNumber(fSortDir[static_cast<size_t>(Sheet)]);
        FillSheet(Sheet);
        return;
    }
    const int t = Column - 2;
    if (t < 0 || !gBuzaiTypeList || t >= gBuzaiTypeList->Count()) return;
    const TBuzaiType& type = *gBuzaiTypeList->Get(t);
    if (type.Id < 0 || type.Id >= TMastRec::cUsages) return;
    std::vector<TUsageLine> candidates;
    for (int r = 0; r < sheet.Rows.Count(); ++r)
        candidates.push_back({sheet.Rows.Get(r)->Code, StringReplace(sheet.Rows.Get(r)->Name, "?", " ", rfReplaceAll)});
    TList_UseData uses;
    sheet.MakeUseList(type.Id, uses);
    for (int i = 0; i < uses.Count(); ++i) uses.Get(i)->Name = StringReplace(uses.Get(i)->Name, "?", " ", rfReplaceAll);
    TMF001 dlg(this);
    // Cancelling returns before ApplyUseList, so the sheet keeps its usages.
    if (!dlg.EditUsage(Sheet != 0, kSheetNames[Sheet], type.Name, uses, candidates)) return;
    sheet.ApplyUseList(type.Id, uses);
    FillSheet(Sheet);
    // Refilling destroyed the list's items, so the panel and the buttons are reset to match the
    // rebuilt list.
    ChooseSheet(Sheet);
}

// Rebuilds the shared general list for fPage. Headings come from the page format, from generic
// value names or, on metal pages, from MetalColumns, which replaces whatever was collected before.
void TMF000::FillGeneral() {
    lstGeneral->clear();
    QStringList heads{QString()};
    if (HasPageFormat(fPage)) {
        for (const std::string& h : GeneralColumns(fPage)) heads << Q(h);
    } else {
        heads << Q("名称") << Q("単価");
        for (int i = 0; i < TMastGeneral::cInts; ++i) heads << Q("整数" + IntToStr(i));
        for (int i = 0; i < TMastGeneral::cFloats; ++i) heads << Q("実数" + IntToStr(i));
        for (int i = 0; i < TMastGeneral::cTexts; ++i) heads << Q("文字" + IntToStr(i));
    }
    if (IsMetalPage(fPage)) {
        heads = QStringList{QString()};
        for (const std::string& h : MetalColumns(fPage)) heads << Q(h);
    }
    // One widget serves many pages with different columns. Dropping to 0 columns first clears out
    // the previous page's columns before the new headings arrive.
    lstGeneral->setColumnCount(0);
    lstGeneral->setHeaderLabels(heads);
    for (int c = 1; c < heads.size(); ++c) {
        lstGeneral->setColumnHidden(c, false);
        lstGeneral->setColumnWidth(c, c == 1 ? 150 : 90);
    }
    lstGeneral->setColumnWidth(0, 0);
    // The hidden columns depend on the mode as well as the page, and a number beyond the current
    // headings is skipped.
    for (int c : HiddenGeneralColumns(fPage, fMode))
        if (c < heads.size()) lstGeneral->setColumnHidden(c, true);
    if (!fColourDelegate) fColourDelegate = new TColourCellDelegate(*fModel, lstGeneral);
    // A null delegate returns column 2 to normal text. Without it the swatches of page 7 would
    // stay on when another page uses the list.
    lstGeneral->setItemDelegateForColumn(2, fPage == 7 ? fColourDelegate : nullptr);
    for (const auto& cells : IsMetalPage(fPage) ? fModel->MetalRows(fPage) : fModel->GeneralRows(fPage)) {
        auto* item = new QTreeWidgetItem(lstGeneral);
        // Cell 0 lands in the zero width column, where CodeOf looks for the row's code.
        for (size_t c = 0; c < cells.size(); ++c) item->setText(static_cast<int>(c), Q(cells[c]));
    }
}

void TMF000::SelectionChanged() {
    // The hold-down list enables its buttons on a double click only.
    if (fPage == 11) return;
    TMasterListView* list = CurrentList();
    QTreeWidgetItem* sel = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
    // Update is allowed only while the selected row is the one loaded in the panel. Suppose row 5
    // was loaded and row 7 is then clicked: the button goes off, so the values of 5 cannot be
    // stored over 7.
    btnChg->setEnabled(sel && TMasterListView::CodeOf(sel) == shownCode);
    // Sheet rows are never deleted here; the tally attributes neither.
    btnDel->setEnabled(sel && fPage != 0 && fPage != 25 && fPage != 26);
}

// Loads the selected row into the panel by running the show action. ShowResult calls it again
// after a change, so the panel follows the row that was just added or updated.
void TMF000::ShowSelected() {
    TMasterListView* list = CurrentList();
    QTreeWidgetItem* sel = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
    if (!sel) {
        btnChg->setEnabled(false);
        btnDel->setEnabled(false);
        return;
    }
    // Recording the code is what keeps the update button enabled when SelectionChanged later
    // compares it with the selection.
    shownCode = TMasterListView::CodeOf(sel);
    btnChg->setEnabled(true);
    btnDel->setEnabled(fPage != 0 && fPage != 25 && fPage != 26);
    RunPageAction(maShow);
}

// Shows a record in the generated fields if the page has a format, otherwise in the plain panel.
// There a negative code stands for no record and blanks the cells instead of showing zeros.
void TMF000::ShowGeneral(const TMastGeneral& Rec) {
    if (HasPageFormat(fPage)) {
        SetFieldValues(ShowGeneralRecord(fPage, Rec, fModel->Lookups()));
        return;
    }
    const bool empty = Rec.Code < 0;
    edtName->setText(empty ? QString() : Q(Rec.Name));
    edtPrice->setText(empty ? QString() : QString::number(Rec.Price));
    int row = 0;
    // Each call writes the next grid row, so the three loops below fix the layout. The table takes
    // ownership of the new item and drops the one it replaces.
    auto put = [&](const std::string& text) {
        grdValues->setItem(row++, 0, new QTableWidgetItem(empty ? QString() : Q(text)));
    };
    for (Integer v : Rec.Ints) put(IntToStr(v));
    for (double v : Rec.Floats) put(FloatToStr(v));
    for (const std::string& t : Rec.Texts) put(t);
}

// Reads the panel into Rec and returns false if it cannot be used, in the plain panel when the
// name is blank. RunPageAction then passes the model a null record.
bool TMF000::ReadGeneral(TMastGeneral& Rec) {
    if (HasPageFormat(fPage)) return ReadGeneralRecord(fPage, FieldValues(), fModel->Lookups(), Rec);
    Rec.Clear();
    const std::string name = S(edtName->text());
    if (Trim(name).empty()) return false;
    Rec.Name = name;
    // A table cell that was never given an item returns null, which is read here as empty text.
    auto cell = [&](int row) { return grdValues->item(row, 0) ? S(grdValues->item(row, 0)->text()) : std::string(); };
    // Empty number fields count as 0; a text that is no number raises the
    // platform's conversion error, which stops the operation.
    Rec.Price = edtPrice->text().trimmed().isEmpty() ? 0 : StrToInt(S(edtPrice->text().trimmed()));
    int row = 0;
    for (auto& v : Rec.Ints) {
        const std::string t = Trim(cell(row++));
        v = t.empty() ? 0 : StrToInt(t);
    }
    for (auto& v : Rec.Floats) {
        const std::string t = Trim(cell(row++));
        v = t.empty() ? 0 : StrToFloat(t);
    }
    // Texts are taken as typed. Only the number cells are trimmed, because blanks around a number
    // must not disturb the conversion.
    for (auto& v : Rec.Texts) v = cell(row++);
    return true;
}

Integer TMF000::MemberKind() const {
    return cmbBuzai->currentIndex() < 0 ? -1 : cmbBuzai->currentData().toInt();
}

void TMF000::FillMemberFilters() {
    for (size_t f = 0; f < 4; ++f) {
        QSignalBlocker block(cmbFilter[f]);
        cmbFilter[f]->clear();
        cmbFilter[f]->addItem(Q("すべて表示"), -1);
        for (const auto& [code, name] :
             MemberFilterLines(fModel->MemberList(), fModel->Sheets(), MemberKind(), static_cast<int>(f)))
            cmbFilter[f]->addItem(Q(name), code);
        cmbFilter[f]->setCurrentIndex(0);
    }
}

void TMF000::FillMemberList(bool ResetFilters) {
    // The rows listed follow the filters as they stood; a reset only clears the combos.
    TMemberFilter filter;
    // The filter combos are empty only until their first fill; after that they hold at least the
    // "show all" line, so currentData is usable.
    if (cmbFilter[0]->count() > 0) {
        filter.Material = cmbFilter[0]->currentData().toInt();
        filter.Width = cmbFilter[1]->currentData().toInt();
        filter.Height = cmbFilter[2]->currentData().toInt();
        filter.Length = cmbFilter[3]->currentData().toInt();
    }
    if (ResetFilters && cmbFilter[0]->count() == 0) filter = TMemberFilter();
    const std::vector<std::string> heads = MemberColumns();
    QStringList labels{QString()};
    for (const std::string& h : heads) labels << Q(h);
    lstMastData->clear();
    lstMastData->setHeaderLabels(labels);
    lstMastData->setColumnWidth(0, 0);
    for (int c = 1; c < labels.size(); ++c) lstMastData->setColumnWidth(c, 75);
    // Column 8 is collapsed rather than removed for kinds without this property, so the column
    // numbers stay the same for all kinds.
    lstMastData->setColumnWidth(8, KindHasSane(MemberKind()) ? 75 : 0);
    const TList_MastData& list = fModel->MemberList();
    // The positions refer to the unfiltered member list, not to the rows on screen. A row is
    // therefore looked up later by its code, never by its place in this list.
    for (int pos : MemberRowPositions(list, MemberKind(), filter)) {
        auto* item = new QTreeWidgetItem(lstMastData);
        const auto cells = FormatMemberRow(*list.Get(pos), fModel->Sheets());
        for (size_t c = 0; c < cells.size(); ++c) item->setText(static_cast<int>(c), Q(cells[c]));
    }
    if (ResetFilters) FillMemberFilters();
}

// Refills both combos from the parts found in sheet 0 and puts the text back afterwards, so a name
// being typed is not lost when the lines change.
void TMF000::FillSheetCombos() {
    const auto [species, grades] = SheetZeroParts(fModel->Sheets());
    for (auto [combo, lines] : {std::pair{cmbBuzaiMast_Zaisyu, &species}, std::pair{cmbBuzaiMast_Toukyu, &grades}}) {
        const QString keep = combo->currentText();
        QSignalBlocker block(combo);
        combo->clear();
        for (const std::string& t : *lines) combo->addItem(Q(t));
        combo->setCurrentText(keep);
    }
}

void TMF000::FillStrengthGrid() {
    const auto heads = StrengthColumns();
    const auto rows = StrengthRows(fModel->Sheets());
    grdBuzaiKyoudo->clear();
    grdBuzaiKyoudo->setColumnCount(static_cast<int>(heads.size()));
    grdBuzaiKyoudo->setRowCount(static_cast<int>(rows.size()));
    QStringList labels;
    for (const std::string& h : heads) labels << Q(h);
    grdBuzaiKyoudo->setHorizontalHeaderLabels(labels);
    // Setting items emits cellChanged. The flag makes the handler from the constructor ignore
    // these calls until the grid is complete.
    fFillingGrid = true;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::string text = c == 10 ? StrengthKindName(StrToIntDef(rows[r][c], 0)) : rows[r][c];
            auto* item = new QTableWidgetItem(Q(text));
            if (c >= 2 && c <= 12 && c != 10) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Species and grade are fixed.
            if (c < 2) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdBuzaiKyoudo->setItem(static_cast<int>(r), static_cast<int>(c), item);
            if (c == 10) {
                auto* kind = new QComboBox(grdBuzaiKyoudo);
                for (int k = 0; k < 3; ++k) kind->addItem(Q(StrengthKindName(k)));
                const int stored = StrToIntDef(rows[r][c], 0);
                kind->setCurrentIndex(stored == 1 || stored == 2 ? stored : 0);  // other kinds show 製材
                connect(kind, &QComboBox::currentIndexChanged, this, [this, r](int k) {
                    // The row number is captured by value and has to match the row in sheet 0, so
                    // the grid needs refilling whenever that sheet's order changes; SetupPage does
                    // so on each entry.
                    StoreStrengthCell(fModel->Sheets(), static_cast<int>(r), 10, IntToStr(k));
                });
                grdBuzaiKyoudo->setCellWidget(static_cast<int>(r), 10, kind);
            }
        }
    fFillingGrid = false;
    grdBuzaiKyoudo->setColumnWidth(10, 90);
    grdBuzaiKyoudo->setColumnWidth(11, 90);
}

// Reloads the user names and stays on the same position if it still exists. If loading fails, the
// error is shown and the names read so far remain.
void TMF000::FillUserNames() {
    const int keep = cmbBuzaiList_User->currentIndex();
    QSignalBlocker block(cmbBuzaiList_User);
    cmbBuzaiList_User->clear();
    try {
        for (const std::string& name : LoadPriceUserNames()) cmbBuzaiList_User->addItem(Q(name));
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
    }
    cmbBuzaiList_User->setCurrentIndex(keep >= 0 && keep < cmbBuzaiList_User->count() ? keep : 0);
    // Signals are blocked here, so the price page has to be switched by hand. With no names the
    // combo's index is -1, and max turns that into page 0.
    nbkBuzaiList_Tan->setCurrentIndex(std::max(0, cmbBuzaiList_User->currentIndex()));
}

// Fills the member panel from one row. The lines depend on the kind, so the combos are refilled
// before the values of the row are selected in them.
void TMF000::ShowMember(const TMastData& Row) {
    const Integer kind = MemberKind();
    // Stands in when there is no colour master, because ShowMemberRecord takes the list by
    // reference.
    const TList_MastGeneral noColours;
    const TList_MastGeneral* colours = fModel->GeneralList(7);
    const TMemberPanel p = ShowMemberRecord(fModel->Sheets(), colours ? *colours : noColours, kind, Row);
    auto fill = [](QComboBox* c, const TCodeLines& lines) {
        // Blocked so that clearing and adding lines does not run the species handler, which would
        // rebuild the grades along the way.
        QSignalBlocker block(c);
        c->clear();
        for (const auto& [code, name] : lines) c->addItem(Q(name), code);
    };
    fill(cmbBuzaiList_Z, MemberSpeciesLines(fModel->Sheets(), kind));
    fill(cmbBuzaiList_W, MemberSheetLines(fModel->Sheets(), kind, 1));
    fill(cmbBuzaiList_H, MemberSheetLines(fModel->Sheets(), kind, 2));
    fill(cmbBuzaiList_L, MemberSheetLines(fModel->Sheets(), kind, 3));
    cmbBuzaiList_Use->setCurrentIndex(p.Use);
    cmbBuzaiList_Z->setCurrentText(Q(p.Species));  // fills the grades
    // Has to follow the species, because a change of species empties this text.
    cmbBuzaiList_T->setCurrentText(Q(p.Grade));
    // findData returns -1 for a code that is not among the lines, which leaves the combo without a
    // selection instead of showing a wrong size.
    cmbBuzaiList_W->setCurrentIndex(cmbBuzaiList_W->findData(p.Width));
    cmbBuzaiList_H->setCurrentIndex(cmbBuzaiList_H->findData(p.Height));
    cmbBuzaiList_L->setCurrentIndex(cmbBuzaiList_L->findData(p.Length));
    cmbBuzaiList_Color->setCurrentIndex(cmbBuzaiList_Color->findData(p.Color));
    for (QAbstractButton* b : grpSaneFlg->buttons()) b->setEnabled(KindHasSane(kind));
    if (QAbstractButton* b = grpSaneFlg->button(p.Sane)) b->setChecked(true);
    cmbBuzaiList_User->setCurrentIndex(cmbBuzaiList_User->count() > 0 ? 0 : -1);
    nbkBuzaiList_Tan->setCurrentIndex(0);
    for (int u = 0; u < cPriceUsers; ++u) {
        const char* prefixes[3] = {"edtBuzaiList_R", "edtBuzaiList_M", "edtBuzaiList_L"};
        // Prices count users from 0 and the field names from 1: u = 0 with k = 1 fills
        // edtBuzaiList_M1 from Prices[0][1].
        for (int k = 0; k < 3; ++k)
            if (auto* e = nbkBuzaiList_Tan->findChild<QLineEdit*>(QString(prefixes[k]) + QString::number(u + 1)))
                e->setText(Q(p.Prices[static_cast<size_t>(u)][static_cast<size_t>(k)]));
    }
}

// Row is input as well as output: the supplied-material value has no widget and is carried over
// from it. The caller must load the stored row first, or an update would lose that value.
bool TMF000::ReadMember(TMastData& Row) {
    TMemberPanel p;
    auto code = [](const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); };
    p.Use = cmbBuzaiList_Use->currentIndex();
    p.Species = S(cmbBuzaiList_Z->currentText());
    p.Grade = S(cmbBuzaiList_T->currentText());
    p.Width = code(cmbBuzaiList_W);
    p.Height = code(cmbBuzaiList_H);
    p.Length = code(cmbBuzaiList_L);
    p.Color = code(cmbBuzaiList_Color);
    p.RawMaterial = Row.RawMaterial;  // the supplied-material row is not shown
    // checkedId is -1 when no button is checked, and this counts as 0, the first choice.
    p.Sane = std::max(0, grpSaneFlg->checkedId());
    for (int u = 0; u < cPriceUsers; ++u) {
        const char* prefixes[3] = {"edtBuzaiList_R", "edtBuzaiList_M", "edtBuzaiList_L"};
        for (int k = 0; k < 3; ++k)
            if (auto* e = nbkBuzaiList_Tan->findChild<QLineEdit*>(QString(prefixes[k]) + QString::number(u + 1)))
                p.Prices[static_cast<size_t>(u)][static_cast<size_t>(k)] = S(e->text());
    }
    return ReadMemberRecord(fModel->Sheets(), p, Row);
}

// Builds the form for fPage from its field descriptions. Widget k in fFields belongs to field k of
// PageFields, and the methods that read, write or enable fields rely on this pairing.
void TMF000::BuildFieldPanel() {
    auto* form = static_cast<QFormLayout*>(pnlFields->layout());
    while (form->rowCount() > 0) form->removeRow(0);
    // Removing the rows deleted the widgets, so the old pointers must go before anything can reach
    // them.
    fFields.clear();
    // Pictures of the panel, each only when its file is there.
    std::vector<const char*> pictures;
    if (fPage == 4) pictures = {"Image/羽子板.bmp"};
    if (fPage == 8) pictures = {"Image/開口１.bmp", "Image/開口２.bmp", "Image/開口３.bmp"};
    if (fPage == 11) pictures = {"Image/ﾎｰﾙﾀﾞｳﾝ.bmp"};
    for (const char* picture : pictures) {
        const QPixmap pixmap(Q(gAppPath + picture));
        if (pixmap.isNull()) continue;
        auto* image = new QLabel(pnlFields);
        image->setPixmap(pixmap);
        form->addRow(image);
    }
    const auto& fields = PageFields(fPage);
    for (size_t k = 0; k < fields.size(); ++k) {
        const TPanelField& f = fields[k];
        QWidget* w = nullptr;
        switch (f.Kind) {
            case TFieldKind::Flag: w = new QCheckBox(Q(f.Label), pnlFields); break;
            case TFieldKind::Sign:
            case TFieldKind::Choice:
                if (f.Radio) {
                    w = new QWidget(pnlFields);
                    auto* row = new QHBoxLayout(w);
                    row->setContentsMargins(0, 0, 0, 0);
                    // The group is a child of the row widget stored in fFields. FieldValues and
                    // SetFieldValues find it with findChild, and its ids are the line numbers from
                    // 0.
                    auto* group = new QButtonGroup(w);
                    for (size_t n = 0; n < f.Lines.size(); ++n) {
                        auto* b = new QRadioButton(Q(f.Lines[n]), w);
                        // Sign buttons take a letter and choice buttons a number from 1, so the
                        // third button's name ends in P for a sign and in 3 for a choice.
                        const QString suffix = f.Kind == TFieldKind::Sign ? QString("MNP").mid(static_cast<int>(n), 1)
                                                                          : QString::number(n + 1);
                        b->setObjectName(QString::fromStdString(f.Control) + suffix);
                        group->addButton(b, static_cast<int>(n));
                        row->addWidget(b);
                    }
                    break;
                }
                // Without the radio style, a sign or choice is an ordinary combo that cannot be
                // edited.
                [[fallthrough]];
            case TFieldKind::Code:
            case TFieldKind::Species:
            case TFieldKind::Grade: {
                auto* combo = new QComboBox(pnlFields);
                combo->setEditable(f.Kind == TFieldKind::Species || f.Kind == TFieldKind::Grade);
                w = combo;
                break;
            }
            default: w = new QLineEdit(pnlFields); break;
        }
        w->setObjectName(QString::fromStdString(f.Control));
        if (f.Control == "edtHagoBolt_Param3" || f.Control == "edtHagoBolt_Param4")
            w->setToolTip(Q("穴径0にするとｽｸﾘｭｰ止めになります"));
        // Must come before FillFieldLines(k), which looks up the widget at this index.
        fFields.push_back(w);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            connect(combo, &QComboBox::currentIndexChanged, this, [this] { ApplyFieldStates(); });
        if (auto* group = w->findChild<QButtonGroup*>())
            connect(group, &QButtonGroup::idClicked, this, [this] { ApplyFieldStates(); });
        if (f.Kind == TFieldKind::Flag) form->addRow(QString(), w);
        else form->addRow(Q(std::string(f.Label) + (f.Required ? " *" : "")), w);
        FillFieldLines(k);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            connect(edit, &QLineEdit::editingFinished, this, [this, k, edit] {
                const auto& all = PageFields(fPage);
                // The handler asks for the fields of the page that is current when it runs, so k
                // is checked against that page's count.
                if (k >= all.size()) return;
                const QString fixed = Q(FieldTextOnExit(fPage, all[k], S(edit->text())));
                // The text is set only if it differs, which leaves the cursor and the edit state
                // alone for input that was already in order.
                if (fixed != edit->text()) edit->setText(fixed);
            });
        if (f.Kind == TFieldKind::Species)
            connect(static_cast<QComboBox*>(w), &QComboBox::currentTextChanged, this, [this](const QString& text) {
                const auto& all = PageFields(fPage);
                // A change of species refills the grade fields of the page, wherever they stand.
                // The second bound covers the time when the form is still being built and later
                // widgets do not exist yet.
                for (size_t g = 0; g < all.size() && g < fFields.size(); ++g)
                    if (all[g].Kind == TFieldKind::Grade) FillFieldLines(g, S(text));
            });
    }
}

// Refills one combo of the panel; fields of other widget types are left alone. Species is used to
// narrow the lines and comes from the species handler when a grade is refilled.
void TMF000::FillFieldLines(size_t Field, const std::string& Species) {
    const TPanelField& f = PageFields(fPage)[Field];
    auto* combo = qobject_cast<QComboBox*>(fFields[Field]);
    if (!combo) return;
    const QString keep = combo->currentText();
    QSignalBlocker block(combo);
    combo->clear();
    for (const auto& [code, name] : FieldLines(fPage, f, fModel->Lookups(), Species)) combo->addItem(Q(name), code);
    // An editable combo gets its text back, except for a grade: the old grade may not exist for
    // the new species, so it starts empty.
    if (combo->isEditable()) combo->setCurrentText(f.Kind == TFieldKind::Grade ? QString() : keep);
}

// Collects the panel without judging it. Line edits fill Text, check boxes give Index 0 or 1, and
// combos fill both. For a code field Index is the line's stored code, not its position, and -1
// means nothing is selected.
std::vector<TFieldValue> TMF000::FieldValues() const {
    const auto& fields = PageFields(fPage);
    std::vector<TFieldValue> values(fields.size());
    for (size_t k = 0; k < fields.size() && k < fFields.size(); ++k) {
        QWidget* w = fFields[k];
        TFieldValue& v = values[k];
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            v.Text = S(e->text());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            v.Index = c->isChecked() ? 1 : 0;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            v.Text = S(c->currentText());
            if (fields[k].Kind == TFieldKind::Code) v.Index = c->currentIndex() < 0 ? -1 : c->currentData().toInt();
            else v.Index = c->currentIndex();
        } else if (auto* group = w->findChild<QButtonGroup*>()) {
            v.Index = group->checkedId();
        }
    }
    return values;
}

// Enables fields according to the other fields' current values, label included. Metal pages have
// no such rules and return at once.
void TMF000::ApplyFieldStates() {
    if (IsMetalPage(fPage)) return;
    const auto on = FieldsEnabled(fPage, FieldValues());
    auto* form = static_cast<QFormLayout*>(pnlFields->layout());
    for (size_t k = 0; k < on.size() && k < fFields.size(); ++k) {
        fFields[k]->setEnabled(on[k]);
        if (QWidget* label = form->labelForField(fFields[k])) label->setEnabled(on[k]);
    }
}

// Writes values into the widgets, the reverse of FieldValues. The bounds cover a list of values
// shorter than the panel.
void TMF000::SetFieldValues(const std::vector<TFieldValue>& Values) {
    const auto& fields = PageFields(fPage);
    for (size_t k = 0; k < fields.size() && k < fFields.size() && k < Values.size(); ++k) {
        QWidget* w = fFields[k];
        const TFieldValue& v = Values[k];
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(Q(v.Text));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(v.Index == 1);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (fields[k].Kind == TFieldKind::Code) {
                // The code is looked up among the lines, so one that is no longer offered leaves
                // the combo empty.
                c->setCurrentIndex(c->findData(v.Index));
            } else if (c->isEditable()) {
                c->setCurrentText(Q(v.Text));  // the species fills the grades first
            } else {
                c->setCurrentIndex(v.Index);
            }
        } else if (auto* group = w->findChild<QButtonGroup*>()) {
            // A negative index selects the first button, so an empty record still shows a definite
            // choice.
            if (QAbstractButton* b = group->button(v.Index < 0 ? 0 : v.Index)) b->setChecked(true);
        }
    }
    // Called once at the end because not every widget above triggers it by itself, and because the
    // rules need the complete set of values.
    ApplyFieldStates();
}

// Loads a sheet record into the fields that belong to fSheet, so fSheet must already name the
// record's sheet.
void TMF000::ShowSheet(const TMastRec& Rec) {
    const std::string name = Rec.Name;
    const auto q = name.find('?');
    if (fSheet == 0) {
        // A part that is no line of its combo leaves the combo empty.
        auto select = [](QComboBox* c, const std::string& text) {
            const int at = c->findText(Q(text));
            c->setCurrentIndex(at);
            if (at < 0) c->setCurrentText(QString());
        };
        // On sheet 0 the name splits at the first '?': with "A?B" q is 1, giving "A" and, from
        // position 2, "B". A name without '?' is taken as species alone.
        select(cmbBuzaiMast_Zaisyu, q == std::string::npos ? name : name.substr(0, q));
        select(cmbBuzaiMast_Toukyu, q == std::string::npos ? std::string() : name.substr(q + 1));
    } else {
        edtBuzaiMast_Zaisyu->setText(Q(name));
    }
    ShowSheetUsage(gBuzaiTypeList ? SheetUsageLines(Rec, *gBuzaiTypeList) : std::vector<TUsageLine>());
}

void TMF000::ShowSheetUsage(const std::vector<TUsageLine>& Lines) {
    chkBuzaiMast_Dat2->clear();
    for (const TUsageLine& l : Lines) {
        auto* item = new QListWidgetItem(Q(l.Name), chkBuzaiMast_Dat2);
        item->setData(Qt::UserRole, static_cast<int>(l.Code));
        // Sheet 0 lines get no check box. SheetChosen then reads them as unchecked, because an
        // item without a check state reports Unchecked.
        if (fSheet != 0) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(l.Checked ? Qt::Checked : Qt::Unchecked);
        }
    }
}

std::vector<TUsageLine> TMF000::SheetChosen() const {
    std::vector<TUsageLine> lines;
    for (int i = 0; i < chkBuzaiMast_Dat2->count(); ++i) {
        const QListWidgetItem* item = chkBuzaiMast_Dat2->item(i);
        lines.push_back({item->data(Qt::UserRole).toInt(), S(item->text()), item->checkState() == Qt::Checked,
                         item->isSelected()});
    }
    return lines;
}

// Moves lines between the available and the used types. The result goes back to the right-hand
// list only; the sheet record changes when RunPageAction reads the panel.
void TMF000::SheetUsageButton(int Tag) {
    std::vector<TUsageLine> candidates;
    for (int i = 0; i < LstBuzaiMast_Dat1->count(); ++i) {
        const QListWidgetItem* item = LstBuzaiMast_Dat1->item(i);
        candidates.push_back({item->data(Qt::UserRole).toInt(), S(item->text()), false, item->isSelected()});
    }
    std::vector<TUsageLine> chosen = SheetChosen();
    ApplyUsageButton(Tag, candidates, chosen);
    ShowSheetUsage(chosen);
}

// Returns false and leaves Rec as it was when no name can be formed. Otherwise the whole usage
// array is replaced by what the right-hand list says.
bool TMF000::ReadSheet(TMastRec& Rec) {
    const std::string name =
        fSheet == 0 ? SheetRowName(0, S(cmbBuzaiMast_Zaisyu->currentText()), S(cmbBuzaiMast_Toukyu->currentText()))
                    : SheetRowName(fSheet, S(edtBuzaiMast_Zaisyu->text()), std::string());
    if (name.empty()) return false;
    Rec.Name = name;
    Rec.Usage = SheetUsageBytes(fSheet, SheetChosen());
    return true;
}

// Carries out one action on the selected row: find the row, load its record, read the panel over
// it, let the model act, then report and redraw. Without a selection the row is -1 and the model
// decides what that means for the action.
void TMF000::RunPageAction(int Action) {
    TMasterListView* list = CurrentList();
    QTreeWidgetItem* sel = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
    const int row = sel ? list->indexOfTopLevelItem(sel) : -1;
    TMasterActionResult r;
    try {
        if (fPage == 1) {
            TMastData rec;
            const Integer code = sel ? TMasterListView::CodeOf(sel) : -1;
            if (code >= 0 && fModel->MemberList().IndexOfCode(code) >= 0)
                rec = *fModel->MemberList().Get(fModel->MemberList().IndexOfCode(code));
            // Show and delete do not read the panel, so half-filled fields cannot block them. For
            // the other actions a failed read sends a null record to the model.
            const bool ok = Action == maShow || Action == maDelete || ReadMember(rec);
            r = fModel->RunMemberAction(MemberKind(), Action, code, ok ? &rec : nullptr);
        } else if (fPage == 0) {
            TMastSheet& sheet = fModel->Sheets().GetSheet(fSheet);
            TMastRec rec;
            const int at = sel ? sheet.IndexOfCode(TMasterListView::CodeOf(sel)) : -1;
            // The sheet row is found through its code and used as the position for the model, so
            // it does not depend on the order on screen.
            if (at >= 0) rec = *sheet.Rows.Get(at);
            else rec.Usage.fill(0);
            const bool ok = Action == maShow || Action == maDelete || ReadSheet(rec);
            r = fModel->RunSheetAction(fSheet, Action, at, ok ? &rec : nullptr);
        } else if (IsMetalPage(fPage)) {
            r = fModel->RunMetalAction(fPage, Action, row, FieldValues(), fPlacement);
        } else {
            TMastGeneral rec;
            const bool ok = Action == maShow || Action == maDelete || ReadGeneral(rec);
            r = fModel->RunGeneralAction(fPage, Action, row, ok ? &rec : nullptr);
        }
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, {mbOK});
        // Numbers that cannot be converted end up here too. The action stops before the redraw, so
        // the typed input stays for correction.
        return;
    }
    Tell(r);
    // Runs after the message, with the list fetched at the start, since the page does not change
    // in between.
    ShowResult(r, list);
}

// Brings the display in line with a result. A show result only fills the panel; a change refills
// the list, selects the row the model names and loads it. A result with neither leaves everything
// as it is.
void TMF000::ShowResult(const TMasterActionResult& r, TMasterListView* List) {
    if (fPage == 1) {
        if (r.Show && !r.Changed) {
            ShowMember(r.ShownMember);
            return;
        }
        if (!r.Changed) return;
        FillMemberList(r.ResetFilters);
        // Old selection and current item are both dropped before the new row is chosen, because
        // deleting and updating work from the selection while dragging works from the current
        // item.
        List->clearSelection();
        List->setCurrentItem(nullptr);
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            if (r.SelectCode >= 0 && TMasterListView::CodeOf(List->topLevelItem(i)) == r.SelectCode) {
                // Members are found by code, because the filters and the kind make list positions
                // differ from those in the model.
                List->setCurrentItem(List->topLevelItem(i));
                List->topLevelItem(i)->setSelected(true);
                List->scrollToItem(List->topLevelItem(i));
                // This runs the show action and so comes back to this method. It ends there as
                // long as the model reports a show without a change.
                ShowSelected();
                return;
            }
        // Reached when no row is named or the named one is filtered out; with nothing selected
        // there is nothing to update or delete.
        btnChg->setEnabled(false);
        btnDel->setEnabled(false);
        return;
    }
    if (r.Show && !r.Changed) {
        if (fPage == 0) ShowSheet(r.ShownSheet);
        else if (IsMetalPage(fPage)) SetFieldValues(ShowMetalRecord(fPage, r.ShownMetal));
        else ShowGeneral(r.ShownGeneral);
        return;
    }
    if (!r.Changed) return;
    if (fPage == 0) {
        FillSheet(fSheet);
        // A new or renamed row on sheet 0 may bring a species or grade that the combos do not
        // offer yet.
        if (fSheet == 0) FillSheetCombos();
    } else {
        FillGeneral();
    }
    List->clearSelection();
    List->setCurrentItem(nullptr);
    // These lists show their rows in model order, so the row number can be used directly. A number
    // outside the list ends with nothing selected.
    if (r.SelectRow >= 0 && r.SelectRow < List->topLevelItemCount()) {
        QTreeWidgetItem* item = List->topLevelItem(r.SelectRow);
        List->setCurrentItem(item);
        item->setSelected(true);
        List->scrollToItem(item);
        ShowSelected();
    } else {
        btnChg->setEnabled(false);
        btnDel->setEnabled(false);
    }
}

// Moves a row in the model and redraws the list, with the moved row selected at its new place. If
// the model refuses, the list is left untouched.
void TMF000::DropRow(TMasterListView* List, QTreeWidgetItem* Dragged, QTreeWidgetItem* Target) {
    // The code is taken before the refill, which deletes the dragged item; afterwards it is the
    // one way to find the row again.
    const Integer code = TMasterListView::CodeOf(Dragged);
    if (!fModel->MoveRow(fPage, fSheet, code, TMasterListView::CodeOf(Target))) return;
    if (fPage == 0) FillSheet(fSheet);
    else if (fPage == 1) FillMemberList(false);
    else FillGeneral();
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        if (TMasterListView::CodeOf(List->topLevelItem(i)) == code) {
            List->setCurrentItem(List->topLevelItem(i));
            List->topLevelItem(i)->setSelected(true);
        }
}

bool TMF000::SaveAndClose() {
    std::string error;
    // A failed save keeps the form open with the edits still in the model. After a success, error
    // may still hold text, which becomes a mere warning below.
    if (!fModel->Save(error)) {
        MessageBox(error, "保存", MB_OK | MB_ICONERROR);
        return false;
    }
    // Saved; only the project's opening list could not be read back.
    if (!error.empty()) MessageBox(error, "保存", MB_OK | MB_ICONWARNING);
    accept();
    return true;
}

void TMF000::FillOwnerCombos() {
    // Blocked because the handlers would pass the passing index changes to the model and start
    // SetupPage in the middle of the refill.
    QSignalBlocker makers(cmbOpen_Maker), classes(cmbMoji_Class);
    cmbOpen_Maker->clear();
    for (const std::string& name : fModel->OpeningMakers()) cmbOpen_Maker->addItem(Q(name));
    cmbOpen_Maker->setCurrentIndex(fModel->OpeningMaker());
    cmbMoji_Class->clear();
    for (const std::string& name : fModel->TextClasses()) cmbMoji_Class->addItem(Q(name));
    cmbMoji_Class->setCurrentIndex(fModel->TextClass());
}

void TMF000::FillOpenGroups() {
    QSignalBlocker block(cmbOpen_Group);
    const QString keep = cmbOpen_Group->currentText();
    cmbOpen_Group->clear();
    const TList_MastGroup& groups = fModel->OpeningGroups();
    for (int i = 0; i < groups.Count(); ++i) cmbOpen_Group->addItem(Q(groups.Get(i)->Name), groups.Get(i)->Id);
    const int at = cmbOpen_Group->findText(keep);
    // Keeps the selected name if it is still there, else takes the first group, or -1 when there
    // are none.
    cmbOpen_Group->setCurrentIndex(at >= 0 ? at : cmbOpen_Group->count() > 0 ? 0 : -1);
}

namespace {

// A combo that takes a new name (Typing) or offers its lines.
void TypeNewName(QComboBox* Combo, bool Typing) {
    // Clearing the text and switching the edit mode would otherwise reach the combo's handlers as
    // if a line had been chosen.
    QSignalBlocker block(Combo);
    Combo->setEditable(Typing);
    if (Typing) {
        Combo->setCurrentText(QString());
        Combo->setFocus();
    }
}

}  // namespace

// Steps through naming a new maker: tag 0 starts typing, 1 confirms, 2 cancels. The state in
// fMakerTag also keeps the combo's handler quiet while typing.
void TMF000::OpenMakerButton(int Tag) {
    if (Tag == 0) {
        fMakerTag = 1;
        btnOpen_Add->setText(Q("確定"));
        btnOpen_Can->show();
        TypeNewName(cmbOpen_Maker, true);
        return;
    }
    if (Tag == 1) {
        const std::string name = S(cmbOpen_Maker->currentText());
        std::string message;
        if (!fModel->AddOpeningMaker(name, message)) {
            if (!message.empty()) MessageDlg(message, mtError, {mbOK});
            // A refused name leaves fMakerTag at 1, so the combo stays editable with the text
            // still in it for another try.
            return;
        }
    }
    // Confirmed or cancelled: back to the list of makers.
    fMakerTag = 0;
    btnOpen_Add->setText(Q("新規作成"));
    btnOpen_Can->hide();
    TypeNewName(cmbOpen_Maker, false);
    // Restores the names and the selection from the model, which removes any text left from a
    // cancelled entry.
    FillOwnerCombos();
    if (fPage == 8) SetupPage();
}

// Works like OpenMakerButton, but groups are independent of the maker. The page is therefore not
// set up again; only the combos that list groups are refreshed.
void TMF000::OpenGroupButton(int Tag) {
    if (Tag == 0) {
        fGroupTag = 1;
        btnOpenGroup_Add->setText(Q("確定"));
        btnOpenGroup_Can->show();
        TypeNewName(cmbOpen_Group, true);
        return;
    }
    std::string chosen;
    if (Tag == 1) {
        chosen = S(cmbOpen_Group->currentText());
        std::string message;
        if (!fModel->AddOpeningGroup(chosen, message)) {
            if (!message.empty()) MessageDlg(message, mtError, {mbOK});
            return;
        }
    }
    fGroupTag = 0;
    btnOpenGroup_Add->setText(Q("新規作成"));
    btnOpenGroup_Can->hide();
    TypeNewName(cmbOpen_Group, false);
    cmbOpen_Group->setCurrentText(QString());
    FillOpenGroups();
    // Confirming selects the new group; cancelling the first.
    const int at = chosen.empty() ? 0 : cmbOpen_Group->findText(Q(chosen));
    // If the confirmed name is not found, findText gives -1 and max falls back to the first group;
    // an empty list stays at -1.
    cmbOpen_Group->setCurrentIndex(cmbOpen_Group->count() > 0 ? std::max(0, at) : -1);
    if (fPage == 8) {
        // Refilling just these combos spares the other fields of the panel, which SetupPage would
        // rebuild and empty.
        const auto& fields = PageFields(fPage);
        for (size_t k = 0; k < fields.size() && k < fFields.size(); ++k)
            if (fields[k].Source == TCodeSource::OpenGroups) FillFieldLines(k);
    }
}

// Handles four tags: 0 starts typing, 1 confirms, 2 cancels and 3 deletes the chosen class. Tags 1
// to 3 share the way back to the normal state below, unless they return early.
void TMF000::TextClassButton(int Tag) {
    if (Tag == 0) {
        fClassTag = 1;
        btnMoji_Add->setText(Q("確定"));
        btnMoji_Del->setText(Q("ｷｬﾝｾﾙ"));
        // The delete button may be hidden while no class exists, but it is needed now as the
        // cancel button.
        btnMoji_Del->show();
        TypeNewName(cmbMoji_Class, true);
        return;
    }
    if (Tag == 1) {
        std::string message;
        if (!fModel->AddTextClass(S(cmbMoji_Class->currentText()), message)) {
            if (!message.empty()) MessageDlg(message, mtError, {mbOK});
            return;
        }
    }
    if (Tag == 3) {
        if (fModel->TextClass() < 0) return;
        // Anything but OK leaves the class and the display as they are.
        if (MessageDlg("選択中の分類を削除しますか？", mtConfirmation, {mbOK, mbCancel}) != mrOk) return;
        fModel->DeleteTextClass();
    }
    fClassTag = 0;
    btnMoji_Add->setText(Q("新規作成"));
    btnMoji_Del->setText(Q("削除"));
    TypeNewName(cmbMoji_Class, false);
    FillOwnerCombos();
    // Besides the list, this settles whether the delete button is shown and whether rows can be
    // added, since both depend on the classes.
    if (fPage == 10) SetupPage();
}

// Runs the editor modally and returns mrOk after a save, otherwise mrCancel. In mode 1 with no
// metal folder set, one is asked for first, and declining returns before the editor is built.
int ShowMasterEditor(QWidget* Owner, int Mode, int Page) {
    // The calculation masters need a metal maker; one chosen only for this
    // call is forgotten again afterwards.
    const bool metalFolderChosen = Mode == 1 && gMetalPath.empty();
    if (metalFolderChosen) {
        const std::optional<std::string> chosen = SelectMetalFolder(Owner);
        if (!chosen) return mrCancel;
        gMetalPath = *chosen;
        try {
            if (!gMetalPath.empty() && gMastMetal && gMastBeamMetal && gMastColmMetal) {
                gMastMetal->LoadFromFolder(gMetalPath);
                if (gMastMetalSize) gMastMetalSize->LoadFromFolder(gMetalPath);
                gMastBeamMetal->LoadFromFolder(gMetalPath);
                gMastColmMetal->LoadFromFolder(gMetalPath);
            }
        } catch (const std::exception& e) {
            // A load error is reported but does not stop the editor from opening, and the lists
            // loaded before it keep their rows until the cleanup below.
            MessageDlg(e.what(), mtError, {mbOK});
        }
    }
    int result = mrCancel;
    {
        // The inner block ends the form, and with it the model, before the metal lists are cleared
        // below.
        TMF000 dlg(Owner, Mode);
        // A negative page, or one the mode does not offer, keeps the page that the constructor
        // opened.
        if (Page >= 0 && MasterPageOffered(Page, Mode)) dlg.ChoosePage(Page);
        result = dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
    }
    if (metalFolderChosen) {
        // Undoes the temporary choice after a save and after a cancel alike, so the next call in
        // mode 1 asks for the folder again. A folder that was set beforehand never gets here.
        gMetalPath.clear();
        for (TList_MastGeneral* l : {gMastMetal.get(), gMastMetalSize.get()})
            if (l) l->Clear();
        for (TList_MetalData* l : {gMastBeamMetal.get(), gMastColmMetal.get()})
            if (l) l->Clear();
    }
    return result;
}
