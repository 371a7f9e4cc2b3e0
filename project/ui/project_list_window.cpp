/*
 * Shows the project list as a grid under a strip of sort buttons and filter edits, and turns
 * clicks into model commands. Sorting, filtering and the project commands go through Run, which
 * pulls the controls into the model, runs the command and pushes the result back. New and OK are
 * handled apart, since they also close the window. The window hands itself to the model as its
 * provider of sub-dialogs, so a command can ask for a name or owner data halfway through. Choosing
 * a project and editing between folders share the grid and the first folder box; SetEditMode
 * switches between them.
 */
#include "project/ui/project_list_window.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "core/paths/program_paths.h"
#include "platform/ui/qt_text.h"
#include "project/ui/building_info_dialog.h"
#include "project/ui/owner_dialog.h"
#include "project/ui/project_transfer_dialog.h"
#include "project/ui/project_name_dialog.h"

namespace {

// Auto-default is off so that Enter in a filter edit or folder box does not press a button, as
// QDialog would otherwise arrange.
QPushButton* Button(QWidget* Parent, const QString& Name, const QString& Caption) {
    auto* b = new QPushButton(Caption, Parent);
    b->setObjectName(Name);
    b->setAutoDefault(false);
    return b;
}

// Sort buttons in grid-column order: object name, caption, record index.
struct TSortButton {
    const char16_t* name;
    const char16_t* caption;
    // Serves as the slot in SortButtons, as the argument of Model.SortButton and, when below
    // cProjectFilterEdits, as the slot in FilterEdits.
    int tag;
};
// Entry c is placed over grid column c, so this order must match the columns of Model.Grid. The
// maker entry has to stay last, because its column is added or dropped by the column count alone.
constexpr TSortButton cSortButtons[] = {
    {u"btnSKouji", u"工事名", kjName},           {u"btnSCode", u"邸コード", kjCode},
    {u"btnSTantou", u"担当者", kjPerson},        {u"btnSNounyuCode", u"納入先ｺｰﾄﾞ", kjDeliveryCode},
    {u"btnSNounyuSaki", u"納入先", kjDelivery},  {u"btnSSinki", u"新規作成日時", kjCreated},
    {u"btnSSaisyu", u"最終更新日時", kjModified}, {u"btnShikuchi", u"仕口", kjMaker},
};
// The filter edit under each of the first seven sort buttons.
constexpr const char16_t* cFilterNames[] = {u"edtSKouji", u"edtSCode", u"edtSSinki", u"edtSSaisyu",
                                            u"edtSTantou", u"edtSNounyuCode", u"edtSNounyuSaki"};

}  // namespace

TPF100::TPF100(QWidget* Owner, std::function<void()> OnProjectClosed) : QDialog(Owner), Model(std::move(OnProjectClosed)) {
    setObjectName(QStringLiteral("PF100"));
    setWindowTitle(QStringLiteral("工事データ選択"));
    // These hints give a title bar without a close button; btnCan and Esc still reject the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Set before any command can run, because the model reaches the name, owner, building and
    // transfer dialogs through this pointer.
    Model.Dialogs = this;
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("現在の工事名"), this);
    lblDataDir = new QLabel(this);
    lblDataDir->setObjectName(QStringLiteral("lblDataDir"));
    lblKensu = new QLabel(this);
    lblKensu->setObjectName(QStringLiteral("lblKensu"));
    top->addWidget(Label2);
    top->addWidget(lblDataDir, 1);
    top->addWidget(lblKensu);
    root->addLayout(top);

    auto* folders = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("データフォルダ"), this);
    cmbList = new QComboBox(this);
    cmbList->setObjectName(QStringLiteral("cmbList"));
    cmbList->setEditable(true);
    folders->addWidget(Label1);
    folders->addWidget(cmbList, 1);
    auto* pnlDisk = new QWidget(this);
    pnlDisk->setObjectName(QStringLiteral("PnlDisk"));
    auto* disk = new QHBoxLayout(pnlDisk);
    disk->setContentsMargins(0, 0, 0, 0);
    lblDisk = new QLabel(QStringLiteral("-"), pnlDisk);
    lblDisk->setObjectName(QStringLiteral("lblDisk"));
    disk->addWidget(new QLabel(QStringLiteral("空き容量"), pnlDisk));
    disk->addWidget(lblDisk);
    disk->addWidget(new QLabel(QStringLiteral("MB"), pnlDisk));
    folders->addWidget(pnlDisk);
    root->addLayout(folders);

    // The sort buttons and filter edits sit over the grid's columns: their
    // strip scrolls with the grid and takes the columns' widths.
    pnlHeader = new QScrollArea(this);
    pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
    pnlHeader->setFrameShape(QFrame::NoFrame);
    pnlHeader->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnlHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No layout: FitColumns places each button and edit on its column.
    auto* strip = new QWidget(pnlHeader);
    for (int c = 0; c < cProjectGridColumns; ++c) {
        const TSortButton& s = cSortButtons[c];
        auto* b = Button(strip, QString::fromUtf16(s.name), QString::fromUtf16(s.caption));
        SortButtons[static_cast<size_t>(s.tag)] = b;
        connect(b, &QPushButton::clicked, this, [this, tag = s.tag] { Run([this, tag] { Model.SortButton(tag); }); });
    }
    for (int k = 0; k < cProjectFilterEdits; ++k) {
        auto* e = new QLineEdit(strip);
        e->setObjectName(QString::fromUtf16(cFilterNames[k]));
        FilterEdits[static_cast<size_t>(k)] = e;
        // Enter only moves the focus on; the typed text reaches the model at the next Pull.
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    btnAbstract = Button(this, QStringLiteral("btnAbstract"), QStringLiteral("絞込み"));
    pnlHeader->setWidget(strip);
    auto* headerRow = new QHBoxLayout;
    headerRow->addWidget(pnlHeader, 1);
    headerRow->addWidget(btnAbstract, 0, Qt::AlignBottom);
    root->addLayout(headerRow);
    // Hidden until FitColumns finds the maker column in the grid.
    SortButtons[kjMaker]->setVisible(false);

    grdData2 = new QTableWidget(this);
    grdData2->setObjectName(QStringLiteral("grdData2"));
    grdData2->setColumnCount(7);
    grdData2->horizontalHeader()->setVisible(false);
    grdData2->verticalHeader()->setVisible(false);
    grdData2->verticalHeader()->setDefaultSectionSize(20);
    grdData2->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData2->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData2->setTextElideMode(Qt::ElideNone);
    grdData2->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);  // the header strip follows in pixels
    root->addWidget(grdData2, 1);
    // The strip's own scroll bars are hidden, so it follows the grid's bar through this link.
    connect(grdData2->horizontalScrollBar(), &QScrollBar::valueChanged, pnlHeader->horizontalScrollBar(),
            &QScrollBar::setValue);

    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* p5 = new QHBoxLayout(Panel5);
    btnNew = Button(Panel5, QStringLiteral("btnNew"), QStringLiteral("新規作成..."));
    btnBldr = Button(Panel5, QStringLiteral("btnBldr"), QStringLiteral("施主情報..."));
    btnBldng = Button(Panel5, QStringLiteral("btnBldng"), QStringLiteral("建物情報..."));
    btnInOut = Button(Panel5, QStringLiteral("btnInOut"), QStringLiteral("読込／書込"));
    btnCopy = Button(Panel5, QStringLiteral("btnCopy"), QStringLiteral("複写"));
    btnDel = Button(Panel5, QStringLiteral("btnDel"), QStringLiteral("削除"));
    BtnName = Button(Panel5, QStringLiteral("BtnName"), QStringLiteral("名称変更"));
    btnHensyu = Button(Panel5, QStringLiteral("btnHensyu"), QStringLiteral("編集画面へ"));
    btnOk = Button(Panel5, QStringLiteral("btnOk"), QStringLiteral("選択確定"));
    btnCan = Button(Panel5, QStringLiteral("btnCan"), QStringLiteral("中止"));
    for (QPushButton* b : {btnNew, btnBldr, btnBldng, btnInOut, btnCopy, btnDel, BtnName, btnHensyu}) p5->addWidget(b);
    p5->addStretch();
    p5->addWidget(btnOk);
    p5->addWidget(btnCan);
    root->addWidget(Panel5);

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* p6 = new QHBoxLayout(Panel6);
    Label5 = new QLabel(QStringLiteral("コピー先フォルダ"), Panel6);
    cmbList2 = new QComboBox(Panel6);
    cmbList2->setObjectName(QStringLiteral("cmbList2"));
    cmbList2->setEditable(true);
    btnHensyu1 = Button(Panel6, QStringLiteral("btnHensyu1"), QStringLiteral("↓移動"));
    btnHensyu2 = Button(Panel6, QStringLiteral("btnHensyu2"), QStringLiteral("↓コピー"));
    btnHensyu3 = Button(Panel6, QStringLiteral("btnHensyu3"), QStringLiteral("削除"));
    btnSelect = Button(Panel6, QStringLiteral("btnSelect"), QStringLiteral("選択画面へ"));
    p6->addWidget(Label5);
    p6->addWidget(cmbList2, 1);
    for (QPushButton* b : {btnHensyu1, btnHensyu2, btnHensyu3, btnSelect}) p6->addWidget(b);
    root->addWidget(Panel6);
    Panel6->setVisible(false);

    connect(btnAbstract, &QPushButton::clicked, this, [this] { Run([this] { Model.FilterCommand(); }); });
    // Does not go through Run: on success the window closes, and after a failure or a false result
    // it stays open with its controls as they were.
    connect(btnNew, &QPushButton::clicked, this, [this] {
        bool made = false;
        if (!StepShowingFailure("", [&] { made = Model.NewCommand(); }) || !made) return;
        // accept() hides the window, but the modal loop returns to its caller only after this
        // handler ends, so FinishOpen runs before exec() returns.
        accept();
        TProjectListModel::FinishOpen();
    });
    connect(btnBldr, &QPushButton::clicked, this, [this] { Run([this] { Model.OwnerCommand(); }); });
    connect(btnBldng, &QPushButton::clicked, this, [this] { Run([this] { Model.BuildingCommand(); }); });
    connect(btnInOut, &QPushButton::clicked, this, [this] { Run([this] { Model.TransferCommand(); }); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { Run([this] { Model.CopyCommand(); }); });
    connect(BtnName, &QPushButton::clicked, this, [this] { Run([this] { Model.RenameCommand(); }); });
    connect(btnDel, &QPushButton::clicked, this, [this] { Run([this] { Model.DeleteCommand(); }); });
    // Tags 1, 2 and 3 stand for the buttons captioned move, copy and delete. The target folder is
    // read from cmbList2 at the moment of the click.
    for (int tag = 1; tag <= 3; ++tag) {
        QPushButton* b = tag == 1 ? btnHensyu1 : tag == 2 ? btnHensyu2 : btnHensyu3;
        connect(b, &QPushButton::clicked, this,
                [this, tag] { Run([this, tag] { Model.EditCommand(tag, FromQString(cmbList2->currentText())); }); });
    }
    auto folderChanged = [this](QComboBox* combo) {
        // The tag tells the model which folder changed: 2 is the copy target, 3 the source folder
        // in edit mode and 1 the data folder. cmbList therefore means 1 or 3 depending on the
        // mode.
        const int tag = combo == cmbList2 ? 2 : (Model.EditMode ? 3 : 1);
        Run([this, tag, combo] { Model.DataFolderChanged(tag, FromQString(combo->currentText())); });
        const QSignalBlocker block(combo);
        const TStringList& history =
            tag == 1 ? Model.Ini.DataPathList : tag == 2 ? Model.Ini.IDataPathList : Model.Ini.ODataPathList;
        // clear() also empties the edit line, so the text is saved first and put back afterwards.
        // The list is refilled from the history in case the folder change altered it.
        const QString text = combo->currentText().trimmed();
        combo->clear();
        for (int i = 0; i < history.Count(); ++i) combo->addItem(ToQString(history[i]));
        combo->setEditText(text);
    };
    for (QComboBox* combo : {cmbList, cmbList2}) {
        // activated covers a pick from the list, editingFinished covers typed text on Enter or on
        // leaving the box. Leaving can report a folder that was already handled, so
        // DataFolderChanged has to bear the same folder twice.
        connect(combo, &QComboBox::activated, this, [folderChanged, combo] { folderChanged(combo); });
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [folderChanged, combo] { folderChanged(combo); });
    }
    connect(btnHensyu, &QPushButton::clicked, this, [this] { SetEditMode(true); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { SetEditMode(false); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // Pulled first so that the command opens the row now current in the grid. The callback
        // passed below lets the model run the owner dialog while it is opening the project; a
        // false result leaves the window open.
        Pull();
        bool opened = false;
        if (!StepShowingFailure("", [&] {
                opened = Model.OpenCommand([this](const std::string& Name) { return EditOwner(Name); });
            }) ||
            !opened)
            return;
        accept();
        TProjectListModel::FinishOpen();
    });
    // Goes through the button, so a double click does nothing while btnOk is disabled.
    connect(grdData2, &QTableWidget::cellDoubleClicked, this, [this] { btnOk->click(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    // Only the buttons are refreshed. A Push here would rebuild the rows in the middle of the
    // user's selection. btnNew and btnInOut are not in the list and stay enabled without a
    // selected project.
    connect(grdData2, &QTableWidget::itemSelectionChanged, this, [this] {
        Pull();
        const bool named = Model.OkEnabled();
        for (QPushButton* b : {btnOk, btnCopy, btnDel, BtnName, btnBldr, btnBldng}) b->setEnabled(named);
    });

    // The order is Create, then the folder boxes from Model.Ini, then Show, and last a Push that
    // brings the resulting labels and grid into the controls.
    Model.Create();
    {
        const QSignalBlocker block(cmbList2);
        for (int i = 0; i < Model.Ini.IDataPathList.Count(); ++i) cmbList2->addItem(ToQString(Model.Ini.IDataPathList[i]));
        cmbList2->setCurrentIndex(Model.Ini.IDataPathList.IndexOf(Model.Ini.IDataPath));
    }
    {
        const QSignalBlocker block(cmbList);
        for (int i = 0; i < Model.Ini.DataPathList.Count(); ++i) cmbList->addItem(ToQString(Model.Ini.DataPathList[i]));
        cmbList->setCurrentIndex(Model.Ini.DataPathList.IndexOf(gDataPath));
        // A folder that is not in the history leaves no entry current, so its path is shown as
        // plain text in the edit line.
        if (cmbList->currentIndex() < 0) cmbList->setEditText(ToQString(gDataPath));
    }
    Model.Show();
    Push();
}

TPF100::~TPF100() {
    // The folder boxes report leaving when the window goes away with the
    // focus in one of them; by then the window is half destroyed.
    for (QComboBox* combo : {cmbList, cmbList2}) disconnect(combo->lineEdit(), nullptr, this, nullptr);
    // Done in the destructor, so the model is closed whether the window was accepted or rejected.
    Model.Close();
}

// After a cancel the result is false, and Name and Code keep the values they came in with.
bool TPF100::AskProjectName(int Mode, std::string& Name, std::string& Code) {
    TPF107 dialog(this);
    return dialog.Execute(Mode, Name, Code) == 1;
}

// The project's data is loaded before Execute starts the dialog in mode 1.
bool TPF100::EditOwner(const std::string& Name) {
    TPF102 owner(this);
    owner.LoadOwnerInfo(Name);
    return owner.Execute(1) == 1;
}

void TPF100::EditBuildingInfo(int Lock, const std::string& Name) { ShowBuildingInfo(Lock, Name, this); }

bool TPF100::TransferProjects(std::string& Folder) {
    TPF104 dialog(this);
    const bool read = dialog.Execute(Folder) == 1;
    // Written back even when the result is false, so the caller gets the dialog's folder after a
    // cancel too.
    Folder = dialog.TransferFolder;
    return read;
}

// The command sees the current row, the selected range and the filter texts as they are on screen.
// Push then rewrites them from the model, so a change made by the command must be in the model to
// show.
void TPF100::Run(const std::function<void()>& Command) {
    Pull();
    Command();
    Push();
}

void TPF100::SetEditMode(bool On) {
    Pull();
    Model.EditMode = On;
    // Set in the model and not on the label, because Push copies this text over the label.
    Model.Label1 = On ? "コピー元フォルダ" : "データフォルダ";
    setWindowTitle(On ? QStringLiteral("工事データ編集") : QStringLiteral("工事データ選択"));
    Panel5->setVisible(!On);
    Panel6->setVisible(On);
    // Pull reads only the first selected range, so edit mode allows one unbroken block of rows and
    // no scattered ones.
    grdData2->setSelectionMode(On ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
    // The combo now names the edit mode's source folder, or the data root.
    const TStringList& history = On ? Model.Ini.ODataPathList : Model.Ini.DataPathList;
    // A copy, so the path passed to DataFolderChanged below stays the same even if that call
    // rewrites the Ini fields.
    const std::string current = On ? Model.Ini.ODataPath : Model.Ini.DataPath;
    {
        const QSignalBlocker block(cmbList);
        cmbList->clear();
        for (int i = 0; i < history.Count(); ++i) cmbList->addItem(ToQString(history[i]));
        cmbList->setCurrentIndex(history.IndexOf(current));
        if (cmbList->currentIndex() < 0) cmbList->setEditText(ToQString(current));
    }
    // With no folder stored the list is not reloaded, and only the mode, captions and panels
    // change. The tags are those of the folder boxes: 3 for the edit source, 1 for the data
    // folder.
    if (!current.empty()) {
        Model.DataFolderChanged(On ? 3 : 1, current);
    }
    Push();
}

void TPF100::Push() {
    lblDataDir->setText(ToQString(Model.lblDataDir));
    lblKensu->setText(ToQString(Model.lblKensu));
    lblDisk->setText(ToQString(Model.lblDisk));
    lblDisk->setStyleSheet(Model.lblDiskRed ? QStringLiteral("color: red") : QString());
    Label1->setText(ToQString(Model.Label1));
    for (int k = 0; k < cProjectFilterEdits; ++k)
        FilterEdits[static_cast<size_t>(k)]->setText(ToQString(Model.FilterEdits[static_cast<size_t>(k)]));
    // Keeps itemSelectionChanged from firing during the rebuild; its handler would pull a
    // half-filled grid into the model. The button states it normally sets are therefore set again
    // further down.
    const QSignalBlocker block(grdData2);
    // The eighth column is the maker's and exists only while MakerColumn is set.
    const int columns = Model.MakerColumn ? 8 : 7;
    grdData2->setColumnCount(columns);
    grdData2->setRowCount(static_cast<int>(Model.Grid.size()));
    // setItem gives each new item to the table, which deletes the one it replaces, so nothing is
    // freed here.
    for (int r = 0; r < static_cast<int>(Model.Grid.size()); ++r)
        for (int c = 0; c < columns; ++c)
            grdData2->setItem(r, c, new QTableWidgetItem(ToQString(Model.Grid[static_cast<size_t>(r)][static_cast<size_t>(c)])));
    grdData2->clearSelection();
    // Outside edit mode the range is ignored and only Row is restored. Both ends are inclusive, so
    // 3 to 3 selects one row.
    if (Model.SelTop >= 0 && Model.SelBottom >= Model.SelTop && Model.EditMode)
        grdData2->setRangeSelected(QTableWidgetSelectionRange(Model.SelTop, 0, Model.SelBottom, columns - 1), true);
    // Select without a clear flag adds to the selection: a range of rows 2 to 4 with row 4 current
    // stays 2 to 4. A Row of -1 skips this step.
    if (Model.Row >= 0) grdData2->setCurrentCell(Model.Row, 0, QItemSelectionModel::Rows | QItemSelectionModel::Select);
    const bool named = Model.OkEnabled();
    for (QPushButton* b : {btnOk, btnCopy, btnDel, BtnName, btnBldr, btnBldng}) b->setEnabled(named);
    // Comes last, because the widths depend on the texts and the column count set above.
    FitColumns();
}

void TPF100::FitColumns() {
    const int columns = grdData2->columnCount();
    // True only when the grid has its last column, the maker's.
    SortButtons[kjMaker]->setVisible(columns > cProjectGridColumns - 1);
    // Each column as wide as its button's caption and its widest text.
    grdData2->resizeColumnsToContents();
    for (int c = 0; c < columns && c < cProjectGridColumns; ++c) {
        const QPushButton* b = SortButtons[static_cast<size_t>(cSortButtons[c].tag)];
        // The wider of the two wins: text of 100 pixels against a button of 75 gives 108, while
        // text of 60 gives 75, since 68 is less.
        grdData2->setColumnWidth(c, std::max(grdData2->columnWidth(c) + 8, b->sizeHint().width()));
    }
    // The buttons and the filter edits below them start where the grid's
    // columns do (the grid's frame and viewport offset included).
    QWidget* strip = pnlHeader->widget();
    const int origin = grdData2->viewport()->geometry().left();
    const int buttonHeight = SortButtons[kjName]->sizeHint().height();
    const int editHeight = FilterEdits[0]->sizeHint().height();
    int x = origin;
    for (int c = 0; c < columns && c < cProjectGridColumns; ++c) {
        const int w = grdData2->columnWidth(c);
        SortButtons[static_cast<size_t>(cSortButtons[c].tag)]->setGeometry(x, 0, w, buttonHeight);
        // FilterEdits is ordered by tag and not by column, hence the lookup through the table. A
        // column whose tag has no filter slot gets only a button.
        const int slot = cSortButtons[c].tag;
        if (slot < cProjectFilterEdits) FilterEdits[static_cast<size_t>(slot)]->setGeometry(x, buttonHeight, w, editHeight);
        x += w;
    }
    const int bar = grdData2->verticalScrollBar()->sizeHint().width();
    // x already holds the left offset and the column widths. A second offset and the width of a
    // vertical scroll bar are added so the strip can scroll as far as the grid: offset 1, columns
    // 700 and bar 17 give 719.
    strip->setFixedSize(x + origin + bar, buttonHeight + editHeight);
    pnlHeader->setFixedHeight(strip->height());
    // A new strip width changes its scroll range, so its position is taken from the grid again.
    pnlHeader->horizontalScrollBar()->setValue(grdData2->horizontalScrollBar()->value());
    // Open wide enough for the columns where the screen allows.
    int want = strip->width() + btnAbstract->sizeHint().width() + layout()->contentsMargins().left() +
               layout()->contentsMargins().right() + 16;
    // Keeps the window 40 pixels narrower than the usable screen: 1920 available allows at most
    // 1880. Without a primary screen there is no limit.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        want = std::min(want, screen->availableGeometry().width() - 40);
    // Only widens the window, so a larger width set by the user survives the next Push.
    if (width() < want) resize(want, height());
}

void TPF100::Pull() {
    for (int k = 0; k < cProjectFilterEdits; ++k)
        Model.FilterEdits[static_cast<size_t>(k)] = FromQString(FilterEdits[static_cast<size_t>(k)]->text());
    // currentRow() is -1 when no cell is current.
    Model.Row = grdData2->currentRow();
    const auto ranges = grdData2->selectedRanges();
    if (!ranges.isEmpty()) {
        Model.SelTop = ranges.first().topRow();
        Model.SelBottom = ranges.first().bottomRow();
    } else {
        // Without a selection the range shrinks to the current row, such as 5 to 5, or to -1 and
        // -1 when there is none, which Push skips.
        Model.SelTop = Model.SelBottom = Model.Row;
    }
}
