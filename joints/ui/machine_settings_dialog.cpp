/*
 * Builds two modal dialogs over plain value objects: TKF003 edits a machine settings file, and
 * TKF004 edits the table of 26 letters behind one joint set's code grid. While TKF003 builds its
 * pages, mostly from the table in JointPageSpecs, each widget gets a loader in fRefreshers and an
 * edit handler that writes straight into fValues. Refresh runs the loaders with fRefreshing
 * raised, and the handlers return early under that flag, so loading is not taken for editing.
 * BtnokClick saves the values, then the environment list, then applies the choice. Letter table
 * changes don't wait for that: btnSetClick writes them to the chosen file as soon as TKF004 is
 * confirmed.
 */
#include "joints/ui/machine_settings_dialog.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/text/whole_length_text.h"
#include "core/paths/owner_info.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"
#include "core/settings/nc_kinds.h"

namespace {

// The caller passes the new item to a table, which takes ownership and deletes the item it
// replaces.
QTableWidgetItem* Cell(const std::string& Text) { return new QTableWidgetItem(ToQString(Text)); }

// A cell that never got an item, as in a row just added by setRowCount, reads as empty text.
std::string CellText(QTableWidget* Grid, int Row, int Col) {
    QTableWidgetItem* it = Grid->item(Row, Col);
    return it ? FromQString(it->text()) : std::string();
}

// Items of a comma row, padded to Count with "0".
std::vector<std::string> RowItems(const std::string& Row, int Count) {
    // "300,45" with Count 4 gives 300, 45, 0, 0. Items past Count are left out, so Count has to be
    // the full length of the stored row, not the number of columns shown.
    TStringList items;
    items.SetCommaText(Row);
    std::vector<std::string> out;
    for (int i = 0; i < Count; ++i) out.push_back(i < items.Count() ? items[i] : "0");
    return out;
}

// Inverse of RowItems for plain items: 300, 45, 0 gives "300,45,0", and an empty vector gives an
// empty string.
std::string JoinItems(const std::vector<std::string>& Items) {
    std::string s;
    for (size_t i = 0; i < Items.size(); ++i) s += (i ? "," : "") + Items[i];
    return s;
}

// A size grid: the shown items of each table row under their captions; an
// edit goes back into the item it was loaded from.
QTableWidget* SizeGrid(QWidget* Owner, TArikamaSet& Set, int Table, const std::vector<int>& Items, int Total,
                       const QStringList& Captions, bool& Refreshing, std::vector<std::function<void()>>& Refreshers) {
    // Items maps a grid column to its position in the stored row. With {0, 1, 3} and Total 8,
    // column 2 edits item 3, while items 2 and 4 to 7 have no column and must survive an edit.
    auto* grid = new QTableWidget(Owner);
    grid->setColumnCount(static_cast<int>(Items.size()));
    grid->setHorizontalHeaderLabels(Captions);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(55);
    // The lambdas outlive this call, so they hold the set by pointer and the flag by reference;
    // both belong to the dialog and have to live as long as the grid.
    TArikamaSet* set = &Set;
    // cellChanged also fires for items set by the program, so without the Refreshing test the
    // loader below would write each cell back as if it had been typed.
    QObject::connect(grid, &QTableWidget::cellChanged, Owner, [grid, set, Table, Items, Total, &Refreshing](int r, int c) {
        if (Refreshing) return;
        // The loader shows one row even for an empty table, so the edited row may not exist yet.
        // Missing rows are added as zeros up to and including row r.
        TStringList& t = set->GetTable(Table);
        while (t.Count() <= r) t.Add(JoinItems(RowItems("", Total)));
        // Starts from the stored row instead of the grid, which keeps the items that have no
        // column.
        std::vector<std::string> items = RowItems(t[r], Total);
        items[static_cast<size_t>(Items[static_cast<size_t>(c)])] = CellText(grid, r, c);
        t.Put(r, JoinItems(items));
    });
    Refreshers.push_back([grid, set, Table, Items, Total] {
        const TStringList& t = set->GetTable(Table);
        // An empty table still gets one row of zeros to type into. That row enters the table only
        // when one of its cells is edited.
        const int rows = std::max(t.Count(), 1);
        grid->setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            std::vector<std::string> items = RowItems(r < t.Count() ? t[r] : "", Total);
            for (size_t c = 0; c < Items.size(); ++c)
                grid->setItem(r, static_cast<int>(c), Cell(items[static_cast<size_t>(Items[c])]));
        }
    });
    return grid;
}

// Indexed by row number in the letter table: 0 is A, 25 is Z. Loops that use it have to stop at
// 26.
const char* const cLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

// ---- TKF004 ---------------------------------------------------------------

TKF004::TKF004(QWidget* Owner) : QDialog(Owner) {
    // The 26 letter rows are split over two grids of 13. Row r of grid g is table row g * 13 + r,
    // so the second grid starts at 13, the letter N. FillGrids, ReadGrids and GridRowSet rely on
    // the same split.
    setObjectName(QStringLiteral("KF004"));
    setWindowTitle(ToQString(GetProductName()) + QStringLiteral(" 定数設定"));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("定数設定"), this);
    group->setObjectName(QStringLiteral("GrpAriCD"));
    auto* gl = new QHBoxLayout(group);
    for (int g = 0; g < 2; ++g) {
        auto* grid = new QTableWidget(13, 2, group);
        grid->setObjectName(g == 0 ? QStringLiteral("ASG_Grid1") : QStringLiteral("ASG_Grid2"));
        grid->setHorizontalHeaderLabels({QStringLiteral("C"), QStringLiteral("D")});
        for (int r = 0; r < 13; ++r)
            grid->setVerticalHeaderItem(r, new QTableWidgetItem(QString(QChar(cLetters[g * 13 + r]))));
        grid->horizontalHeader()->setDefaultSectionSize(70);
        // Qt counts rows from 0 while GridRowSet takes them from 1, hence r + 1.
        connect(grid, &QTableWidget::currentCellChanged, this, [this, g](int r, int, int, int) { GridRowSet(g, r + 1); });
        connect(grid, &QTableWidget::cellChanged, this, [this] { ReadGrids(); });
        gl->addWidget(grid);
        (g == 0 ? ASG_Grid1 : ASG_Grid2) = grid;
    }
    top->addWidget(group);
    auto* bar = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("挿入"), QStringLiteral("削除"), QStringLiteral("フォント色"),
                                  QStringLiteral("背景色")};
    // The position in this list is the tag given to btnClick: 0 inserts, 1 deletes, 2 sets the
    // font colour, 3 the background. Captions and names must stay in that order.
    const char* names[] = {"btnInsert", "btnDel", "btnFont", "btnBack"};
    for (int tag = 0; tag < 4; ++tag) {
        auto* b = new QPushButton(captions[tag], this);
        b->setObjectName(QString::fromLatin1(names[tag]));
        connect(b, &QPushButton::clicked, this, [this, tag] { btnClick(tag); });
        bar->addWidget(b);
    }
    bar->addStretch();
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("Btnok"));
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    cancel->setObjectName(QStringLiteral("Btncan"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);
}

// Redraws both grids from Values; called after loading and after each button action, since
// inserting or deleting can touch rows in both grids.
void TKF004::FillGrids() {
    for (int k = 0; k < TAbcTableValues::cRowCount; ++k) {
        QTableWidget* grid = k < 13 ? ASG_Grid1 : ASG_Grid2;
        const int row = k < 13 ? k : k - 13;
        const TAbcTableValues::TRow& r = Values.Rows[static_cast<size_t>(k)];
        // setItem fires cellChanged, whose handler runs ReadGrids. Unblocked, the first cell set
        // would copy the still old or empty remaining cells over Values.
        QSignalBlocker block(grid);
        for (int c = 0; c < 2; ++c) {
            auto* it = Cell(c == 0 ? r.C : r.D);
            it->setForeground(ToQColor(static_cast<TColor>(r.Font)));
            it->setBackground(ToQColor(static_cast<TColor>(r.Back)));
            grid->setItem(row, c, it);
        }
    }
}

// Takes back only the two texts of each row. The colours are not read from the cells; they stay in
// Values and change through btnClick.
void TKF004::ReadGrids() {
    for (int k = 0; k < TAbcTableValues::cRowCount; ++k) {
        QTableWidget* grid = k < 13 ? ASG_Grid1 : ASG_Grid2;
        const int row = k < 13 ? k : k - 13;
        Values.Rows[static_cast<size_t>(k)].C = CellText(grid, row, 0);
        Values.Rows[static_cast<size_t>(k)].D = CellText(grid, row, 1);
    }
}

// Row counts from 1 within its grid. Row 1 of the first grid gives 0 (A), row 1 of the second
// gives 13 (N).
void TKF004::GridRowSet(int Grid, int Row) { Values.Selected = Grid == 0 ? Row - 1 : Row + 12; }

void TKF004::btnClick(int Tag) {
    // A negative selection means no row is chosen, and every button acts on the selected row.
    if (Values.Selected < 0) return;
    // Brings Values up to date with the cells first, because FillGrids at the end redraws them
    // from Values.
    ReadGrids();
    if (Tag == 0) Values.InsertRow();
    else if (Tag == 1) Values.DeleteRow();
    else {
        const TAbcTableValues::TRow& r = Values.Rows[static_cast<size_t>(Values.Selected)];
        // A cancelled colour dialog returns an invalid colour, and the row then keeps the one it
        // has.
        const QColor c = QColorDialog::getColor(ToQColor(static_cast<TColor>(Tag == 2 ? r.Font : r.Back)), this);
        if (c.isValid()) Values.SetColor(Tag == 2, static_cast<int32_t>(FromQColor(c)));
    }
    FillGrids();
}

// Works on a copy in Values. Read, which puts the rows back into Abc, runs only after 確定; on 中止
// the caller gets false and has nothing to store.
bool TKF004::Execute(TStringList& Abc) {
    Values.Fill(Abc);
    FillGrids();
    if (exec() != QDialog::Accepted) return false;
    ReadGrids();
    Values.Read(Abc);
    return true;
}

// ---- TKF003 ---------------------------------------------------------------

namespace {

// Describes one size grid: Items are the positions shown, one per column, Total is the length of a
// stored row, and Captions run parallel to Items. Empty Items mean the page has no such grid.
struct TSizeSpec {
    std::vector<int> Items;
    int Total = 0;
    std::vector<const char*> Captions;
};

// One joint page. JointPageSpecs fills these by position, so a new field belongs at the end with a
// default; inserting one in the middle shifts the values of the existing entries.
struct TJointPageSpec {
    const char* Caption;
    std::vector<const char*> Flags;  // any of these [在来] switches shows the page
    // Index into fValues.Sets. It also goes into the object names of the page's grids, such as
    // Grid_0 or grdSize0_1.
    int Set;
    // Whether the page has the male by female grid of letters, kept in table 0 of the set, with
    // its 定数設定 button.
    bool CodeGrid;
    TSizeSpec Table1, Table2;
    // -1 means the page has no such extra grid.
    int ExtraSet = -1;  // 寄せ蟻: table 1 of another set
    // Caption and index for GetOtherValue and SetOtherValue, in the order the edits appear.
    std::vector<std::pair<const char*, int>> Values;
    bool Bearing = false;
    // Single-row tables: table, items per row, (caption, item) edits.
    struct TSingle {
        int Table;
        int Total;
        std::vector<std::pair<const char*, int>> Items;
    };
    std::vector<TSingle> Singles = {};
    // A further size grid, kept in table 4; of the specs only 桁差 uses it.
    TSizeSpec Table4 = {};
    // The first caption belongs to Koshikake true, the second to false. Empty leaves the buttons
    // out.
    std::vector<const char*> Koshikake = {};  // the two buttons of the 腰掛 switch
};

// The shared male layout shows the first four of eight stored items; cMale6 shows six of the same
// eight.
const TSizeSpec cMale{{0, 1, 2, 3}, 8, {"オス巾", "Ｅ", "Ｆ", "Ｋ"}};
const TSizeSpec cMale6{{0, 1, 2, 3, 4, 5}, 8, {"オス巾", "Ｅ", "Ｆ", "Ｋ", "Ｌ", "Ｍ"}};
const TSizeSpec cFemale{{0, 1, 2}, 6, {"メス巾", "Ｈ", "Ｇ"}};
// The numbers are storage indexes and not a running count: 異芯 Z is 9 but 異芯 X' is 15. Captions can
// be reordered freely as long as each keeps its own number.
const std::vector<std::pair<const char*, int>> cAriValues = {
    {"なぶり O", 2},  {"なぶり P", 3},  {"同芯 X", 4},    {"同芯 Y", 5},    {"同芯 Z", 6},    {"異芯 X", 7},
    {"異芯 Y", 8},    {"異芯 Z", 9},    {"異芯 X'", 15},  {"異芯 Y'", 16},  {"異芯 Z'", 21},  {"寄せ X", 10},
    {"寄せ Y", 11},   {"寄せ Z", 12},   {"寄せ X'", 17},  {"寄せ Y'", 18},  {"寄せ Z'", 22}};
const std::vector<std::pair<const char*, int>> cPlainValues = {{"O", 2}, {"P", 3}, {"X", 4}, {"Y", 5}, {"Z", 6}};
const std::vector<std::pair<const char*, int>> cKabutoValues = {{"O", 2}, {"P", 3},  {"X", 4},  {"Y", 5},
                                                                {"Z", 6}, {"X'", 13}, {"Y'", 14}};

// The vector is built on the first call and never changes, so references to its entries stay
// valid; the constructor and BuildJointPage depend on that. Entry order is tab order. Two pages
// may share a flag: 蟻 switches on both the 蟻 page and the 柱落し蟻 page.
const std::vector<TJointPageSpec>& JointPageSpecs() {
    static const std::vector<TJointPageSpec> specs = {
        {"蟻", {"蟻"}, 0, true, cMale, cFemale, 6, cAriValues},
        {"逆蟻", {"逆蟻"}, 14, true, cMale, cFemale, 15, cAriValues},
        {"第２蟻", {"第２蟻"}, 13, true, {{0, 1, 2, 3, 6, 7}, 8, {"オス巾", "Ｅ", "Ｆ", "Ｋ", "E厚み", "K厚み"}}, cFemale, -1,
         {{"O", 2}, {"P", 3}, {"X", 4}, {"Y", 5}, {"Z", 6}, {"異芯 X", 7}, {"異芯 Y", 8}, {"異芯 Z", 9},
          {"X'", 13}, {"Y'", 14}, {"寄せ X", 15}, {"寄せ Y", 16}, {"寄せ Z", 21}}},
        {"土台落とし蟻", {"同芯土台柱落とし蟻"}, 7, true, cMale, cFemale, -1, cPlainValues},
        {"柱落し蟻", {"蟻"}, 8, true, cMale, cFemale, -1,
         {{"O", 2}, {"P", 3}, {"X", 4}, {"Y", 5}, {"Z", 6}, {"X'", 13}, {"Y'", 14}, {"H10", 23}}, true},
        {"兜蟻", {"兜蟻"}, 4, true, cMale6, cFemale, -1, cKabutoValues},
        {"茶臼蟻", {"茶臼"}, 5, true, cMale6, cFemale, -1, cKabutoValues},
        {"大入れ", {"大入れ"}, 3, false, {{0, 1}, 8, {"オス巾", "Ｅ"}}, {}, -1, cPlainValues, true},
        {"蟻継ぎ", {"蟻継手"}, 1, true, {}, {}, -1,
         {{"N", 1}, {"X", 4}, {"Y", 5}, {"Z", 6}, {"X'", 13}, {"Y'", 14}, {"N'", 19}, {"異芯 X", 7}, {"異芯 Y", 8},
          {"異芯 Z", 9}, {"異芯 X'", 15}, {"異芯 Y'", 16}, {"異芯 Z'", 21}, {"異芯 N'", 24}},
         false, {{1, 8, {{"Ｅ", 1}, {"Ｆ", 2}, {"Ｋ", 3}}}, {2, 6, {{"Ｈ", 1}, {"Ｇ", 2}}}}, {}, {"腰掛蟻継", "蟻継"}},
        {"鎌継ぎ", {"鎌継手"}, 2, true, {}, {}, -1,
         {{"N", 1}, {"X", 4}, {"Y", 5}, {"Z", 6}, {"X'", 13}, {"Y'", 14}, {"N'", 19}},
         false, {{1, 8, {{"Ｅ", 1}, {"Ｆ", 2}, {"Ｋ", 3}}}, {2, 6, {{"Ｈ", 1}, {"Ｇ", 2}}}}, {}, {"腰掛鎌継", "鎌継"}},
        {"胴差", {"胴差し(標準)", "エリワ１"}, 9, false, {{0, 1, 3}, 8, {"柱幅", "Ｅ", "Ｋ"}}, {}, -1,
         {{"O", 2}, {"P", 3}, {"X", 4}, {"Y", 5}, {"Z", 6}, {"X1", 7}, {"Y1", 8}, {"Z1", 9}, {"X'", 13}, {"Y'", 14},
          {"X1'", 15}, {"Y1'", 16}},
         false, {{2, 6, {{"エリワ１・３・４ H", 1}, {"G", 2}, {"エリワ２ H", 4}, {"G ", 5}}}}},
        {"桁差", {"横差し(標準)", "短ホゾ１"}, 10, false, {{0, 3}, 8, {"柱幅", "Ｋ"}}, {}, -1,
         {{"O", 2}, {"P", 3}, {"X", 13}, {"Y", 14}, {"Z", 6}, {"X'", 15}, {"Y'", 16}, {"Z'", 9}},
         false, {{2, 6, {{"短ホゾ１ H", 1}, {"短ホゾ２ H", 4}}}}, {{0, 3}, 8, {"柱幅", "Ｋ"}}},
    };
    return specs;
}

// With Zairai off no page shows, whatever the joint switches say. Otherwise one switched-on flag
// is enough: 胴差 appears for 胴差し(標準) or for エリワ１. Flags are compared as whole text, so a caption in
// JointPageSpecs that differs from the key by one character keeps its page hidden.
bool MakerShows(const TMetalMaker& Maker, const std::vector<const char*>& Flags) {
    if (!Maker.Zairai) return false;
    for (const char* f : Flags)
        for (size_t i = 0; i < cMetalMakerJointKeys.size(); ++i)
            if (std::string(cMetalMakerJointKeys[i]) == f && Maker.Joints[i]) return true;
    return false;
}

QStringList Captions(const std::vector<const char*>& Texts) {
    QStringList out;
    for (const char* t : Texts) out << ToQString(t);
    return out;
}

}  // namespace

TKF003::TKF003(QWidget* Owner, std::string Folder, std::string EnvFile, int NcKind, const TMetalMaker& Maker)
    : QDialog(Owner), fFolder(std::move(Folder)), fEnvFile(std::move(EnvFile)) {
    setObjectName(QStringLiteral("KF003"));
    setWindowTitle(ToQString(GetProductName()) + QStringLiteral(" 機械設定"));
    resize(885, 585);
    // Uses the members because the parameters Folder and EnvFile were moved from in the
    // initializer list. The list is loaded before SelectFile so that the project's file can be
    // looked up in it.
    fValues.List.Load(fFolder);
    fValues.List.SelectFile(fEnvFile);
    fValues.Load(fEnvFile);
    // Said when the file is first read: its 確定 will not store the
    // defaults shown in place of what it could not hold.
    if (const std::string why = fValues.LoadRefusal(); !why.empty()) MessageDlg(why, mtWarning, {mbOK});
    // The project's machine master is not registered: offer the first one,
    // so 確定 settles the choice instead of the prompt coming back each run.
    const bool offered = fValues.List.Index < 0 && !fValues.List.Entries.empty();
    // Comes before the pages are built and filled, so the form opens with the offered entry in
    // place of the project's own file.
    if (offered) fValues.PickEnv(fFolder, 0);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    int first = -1;
    for (const TJointPageSpec& spec : JointPageSpecs()) {
        // The index comes from the entry's address inside the vector, so the loop has to take spec
        // by reference; with a copy the subtraction would be meaningless.
        const int i = PageControl1->addTab(BuildJointPage(&spec - JointPageSpecs().data()), ToQString(spec.Caption));
        const bool shown = MakerShows(Maker, spec.Flags);
        // A hidden page is still built and filled. Only its tab is hidden, so which tab has which
        // index does not depend on the maker.
        PageControl1->setTabVisible(i, shown);
        if (shown && first < 0) first = i;
    }
    // The ホゾ tab takes no part in choosing the first page: with it as the only joint tab shown,
    // the dialog opens on その他.
    const int hozo = PageControl1->addTab(BuildHozo(), QStringLiteral("ホゾ"));
    PageControl1->setTabVisible(hozo, MakerShows(Maker, {"ホゾ"}));
    PageControl1->addTab(BuildEtc(NcKind), QStringLiteral("その他"));
    top->addWidget(PageControl1, 1);
    auto* bar = new QHBoxLayout;
    cmbEnvMstr = new QComboBox(this);
    cmbEnvMstr->setObjectName(QStringLiteral("cmbEnvMstr"));
    cmbEnvMstr->setMinimumWidth(200);
    auto* save = new QPushButton(QStringLiteral("登録..."), this);
    save->setObjectName(QStringLiteral("btnEnvSav"));
    auto* del = new QPushButton(QStringLiteral("削除"), this);
    del->setObjectName(QStringLiteral("btnEnvDel"));
    Btnok = new QPushButton(QStringLiteral("確定"), this);
    Btnok->setObjectName(QStringLiteral("Btnok"));
    Btncan = new QPushButton(QStringLiteral("中止"), this);
    Btncan->setObjectName(QStringLiteral("Btncan"));
    auto* label = new QGroupBox(QStringLiteral("機械マスタ"), this);
    auto* ll = new QHBoxLayout(label);
    ll->addWidget(cmbEnvMstr);
    ll->addWidget(save);
    ll->addWidget(del);
    bar->addWidget(label);
    if (offered) {
        // The name without folder and extension: a file ABC.ini appears as ABC in the hint. An
        // empty result selects the text that names no master.
        const std::string own = ChangeFileExt(ExtractFileName(fEnvFile), "");
        auto* hint = new QLabel(ToQString((own.empty() ? std::string("物件の機械マスタが決まっていません。")
                                                       : "物件の機械マスタ「" + own + "」は登録がありません。") +
                                          "\n使う機械マスタを選んで［確定］を押してください。"),
                                this);
        hint->setObjectName(QStringLiteral("lblEnvHint"));
        bar->addWidget(hint);
    }
    bar->addStretch();
    bar->addWidget(Btnok);
    bar->addWidget(Btncan);
    top->addLayout(bar);
    connect(Btnok, &QPushButton::clicked, this, [this] { BtnokClick(); });
    connect(Btncan, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only for a choice made by the user. Refresh clears and refills the combo,
    // and with currentIndexChanged that would call back into cmbEnvMstrClick.
    connect(cmbEnvMstr, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cmbEnvMstrClick(i); });
    connect(save, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The current environment's name is the starting text. ok stays false when the input is
        // cancelled, which tells that apart from an empty name confirmed.
        const QString name = QInputDialog::getText(this, QStringLiteral("環境の登録"), QStringLiteral("作成した環境の名称"),
                                                   QLineEdit::Normal, cmbEnvMstr->currentText(), &ok);
        if (ok) btnEnvSavClick(FromQString(name));
    });
    connect(del, &QPushButton::clicked, this, [this] { btnEnvDelClick(); });
    // With no entry selected and an empty project file name there is no file to save to.
    Btnok->setEnabled(!ChosenFile().empty());
    // Has to follow the building of all pages and the combo: it runs the loaders they registered
    // and fills the list.
    Refresh();
    // Without a shown joint page the last tab is taken, その他, which is never hidden.
    PageControl1->setCurrentIndex(first >= 0 ? first : PageControl1->count() - 1);
}

QWidget* TKF003::BuildJointPage(std::ptrdiff_t SpecIndex) {
    const TJointPageSpec& spec = JointPageSpecs()[static_cast<size_t>(SpecIndex)];
    // The handlers and loaders below keep a raw pointer to this set for the life of the dialog.
    // Loading another environment therefore has to refill the same object; replacing it would
    // leave those pointers dangling.
    TArikamaSet& set = *fValues.Sets[static_cast<size_t>(spec.Set)];
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    if (spec.CodeGrid) {
        auto* cd = new QGroupBox(QStringLiteral("CD設定"));
        auto* cl = new QVBoxLayout(cd);
        auto* grid = new QTableWidget(cd);
        grid->setObjectName(QStringLiteral("Grid_%1").arg(spec.Set));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setDefaultSectionSize(40);
        TArikamaSet* s = &set;
        connect(grid, &QTableWidget::cellChanged, this, [this, grid, s](int r, int c) {
            // Row 0 and column 0 are headings with the male and female widths, not codes.
            if (fRefreshing || r == 0 || c == 0) return;
            // Letters are upper case; the cell left is coloured from the ABC table.
            QTableWidgetItem* it = grid->item(r, c);
            const QString up = it->text().toUpper();
            if (up != it->text()) {
                // Setting the text fires cellChanged again; the blocker keeps this handler from
                // entering itself.
                QSignalBlocker b(grid);
                it->setText(up);
            }
            // Grid row r is table row r - 1 because of the heading row. An edit in grid row 3 of
            // an empty table first adds three blank rows, then fills row 2.
            TStringList& t = s->GetTable(0);
            while (t.Count() < r) t.Add("");
            std::vector<std::string> items;
            // The whole row is rebuilt from the grid, starting after the heading column, so the
            // stored row has one item for each female width.
            for (int col = 1; col < grid->columnCount(); ++col) items.push_back(CellText(grid, r, col));
            t.Put(r - 1, JoinItems(items));
            ColorCodeGrid(grid, *s);
        });
        cl->addWidget(grid);
        auto* abc = new QPushButton(QStringLiteral("定数設定"), cd);
        abc->setObjectName(QStringLiteral("btnSet_%1").arg(spec.Set));
        // A plain copy for the lambda, which runs long after this function has returned.
        const int number = spec.Set;
        connect(abc, &QPushButton::clicked, this, [this, number] { btnSetClick(number); });
        cl->addWidget(abc);
        row->addWidget(cd, 2);
        fRefreshers.push_back([this, grid, s] { FillCodeGrid(grid, *s); });
        // Lets btnSetClick find the grids of a set and recolour them after its letter table
        // changed.
        fCodeGrids.emplace_back(grid, spec.Set);
        if (spec.Set == 0) Grid_1 = grid;
    }
    auto* right = new QVBoxLayout;
    const auto size = [&](TArikamaSet& Set, int Table, const TSizeSpec& Spec, const QString& Name) {
        // A page without this table gets no grid and a null pointer. The cast gives both returns
        // the same type, which the lambda's deduced return type requires.
        if (Spec.Items.empty()) return static_cast<QTableWidget*>(nullptr);
        QTableWidget* g =
            SizeGrid(this, Set, Table, Spec.Items, Spec.Total, Captions(Spec.Captions), fRefreshing, fRefreshers);
        g->setObjectName(Name);
        right->addWidget(g);
        return g;
    };
    QTableWidget* t1 = size(set, 1, spec.Table1, QStringLiteral("grdSize%1_1").arg(spec.Set));
    QTableWidget* t2 = size(set, 2, spec.Table2, QStringLiteral("grdSize%1_2").arg(spec.Set));
    // Only the grids of set 0 are also reachable through members.
    if (spec.Set == 0) {
        grdAri_1 = t1;
        grdAri_3 = t2;
    }
    size(set, 4, spec.Table4, QStringLiteral("grdSize%1_4").arg(spec.Set));
    for (const auto& single : spec.Singles) {
        auto* box = new QGroupBox(single.Table == 1 ? QStringLiteral("♂") : QStringLiteral("♀"));
        auto* sl = new QFormLayout(box);
        for (const auto& [caption, item] : single.Items) {
            auto* e = new QLineEdit;
            e->setMaximumWidth(70);
            // Copies, because the names from the structured binding cannot be captured portably
            // and the lambdas outlive the loop.
            const int table = single.Table, total = single.Total, at = item;
            TArikamaSet* ps = &set;
            // One row with the bound 999.
            connect(e, &QLineEdit::textEdited, this, [this, ps, table, total, at](const QString& t) {
                if (fRefreshing) return;
                TStringList& rows = ps->GetTable(table);
                // The row is taken from the table so that items without an edit keep their values.
                // On an empty table, typing 45 into Ｅ (item 1 of 8) stores "999,45,0,0,0,0,0,0".
                std::vector<std::string> items = RowItems(rows.Count() > 0 ? rows[0] : "999", total);
                // Item 0 has no edit here and is forced back to the bound on every change,
                // whatever the loaded row held.
                items[0] = "999";
                items[static_cast<size_t>(at)] = FromQString(t);
                if (rows.Count() == 0) rows.Add(JoinItems(items));
                else rows.Put(0, JoinItems(items));
            });
            fRefreshers.push_back([ps, e, table, total, at] {
                const TStringList& rows = ps->GetTable(table);
                // With no row stored the edit shows 0; the row itself is created by the first
                // edit.
                e->setText(ToQString(RowItems(rows.Count() > 0 ? rows[0] : "", total)[static_cast<size_t>(at)]));
            });
            sl->addRow(ToQString(caption), e);
        }
        right->addWidget(box);
    }
    if (!spec.Koshikake.empty()) {
        auto* on = new QRadioButton(ToQString(spec.Koshikake[0]));
        auto* off = new QRadioButton(ToQString(spec.Koshikake[1]));
        auto* rl = new QHBoxLayout;
        rl->addWidget(on);
        rl->addWidget(off);
        right->addLayout(rl);
        TArikamaSet* ps = &set;
        // One handler serves both buttons: they exclude each other, so choosing the second
        // switches this one off and toggled arrives with false.
        connect(on, &QRadioButton::toggled, this, [this, ps](bool v) {
            if (!fRefreshing) ps->Koshikake = v;
        });
        fRefreshers.push_back([ps, on, off] { (ps->Koshikake ? on : off)->setChecked(true); });
    }
    right->addStretch();
    if (spec.ExtraSet >= 0) {
        right->addWidget(new QLabel(QStringLiteral("寄せ蟻EFK設定")));
        // This grid edits a different set from the rest of the page. On the 蟻 page (set 0) it
        // works on table 1 of set 6 and is named grdSize6_1.
        size(*fValues.Sets[static_cast<size_t>(spec.ExtraSet)], 1, cMale6, QStringLiteral("grdSize%1_1").arg(spec.ExtraSet));
    }
    row->addLayout(right, 1);
    auto* values = new QGroupBox(QStringLiteral("寸法"));
    auto* fl = new QFormLayout(values);
    TArikamaSet* s = &set;
    for (const auto& [caption, index] : spec.Values) {
        auto* e = new QLineEdit;
        e->setMaximumWidth(70);
        const int i = index;
        connect(e, &QLineEdit::textEdited, this, [this, s, i](const QString& t) {
            // Runs on each keystroke and stores the length rounded to a whole inner unit. The edit
            // keeps the text as typed until the next Refresh shows it formatted from the stored
            // number.
            if (!fRefreshing) s->SetOtherValue(i, static_cast<int32_t>(std::lround(StrToInner100(FromQString(t)))));
        });
        fRefreshers.push_back([s, e, i] { e->setText(ToQString(Inner100ToStr2(s->GetOtherValue(i)))); });
        fl->addRow(ToQString(caption), e);
    }
    row->addWidget(values);
    if (spec.Bearing) row->addWidget(BuildBearing(set));
    return page;
}

// Shows one width per row with two linked values. Column 0 is the width, column 1 伸び返り and column
// 2 架かり; one of the last two is typed and the other derived from it. Only columns 0 and 2 are
// stored, so column 1 is worked out anew on each load.
QWidget* TKF003::BuildBearing(TArikamaSet& Set) {
    auto* box = new QGroupBox(Set.Number() == 8 ? QStringLiteral("柱もたせ") : QStringLiteral("Ｇ設定"));
    auto* bl = new QVBoxLayout(box);
    auto* nobi = new QRadioButton(QStringLiteral("伸び返り"));
    auto* kaka = new QRadioButton(QStringLiteral("架かり"));
    auto* radios = new QHBoxLayout;
    radios->addWidget(nobi);
    radios->addWidget(kaka);
    bl->addLayout(radios);
    auto* grid = new QTableWidget(1, 3);
    grid->setObjectName(QStringLiteral("grdBearing%1").arg(Set.Number()));
    grid->setHorizontalHeaderLabels({QStringLiteral("メス巾"), QStringLiteral("伸び返り"), QStringLiteral("架かり")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(60);
    bl->addWidget(grid);
    TArikamaSet* s = &Set;
    // Table 3 holds W and G; GG follows from them.
    const auto store = [s, grid] {
        TStringList& t = s->GetTable(3);
        // Rewrites the table from the grid as a whole, so lowering the row count also removes the
        // rows from the set.
        t.Clear();
        for (int r = 0; r < grid->rowCount(); ++r) t.Add(CellText(grid, r, 0) + "," + CellText(grid, r, 2));
    };
    // Opens only the column that matches the radio choice. A new item is editable by default, so
    // this has to run after every setItem on columns 1 and 2, or the derived column could be typed
    // into.
    const auto editable = [grid, s] {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 1; c < 3; ++c)
                if (QTableWidgetItem* it = grid->item(r, c)) {
                    // With NobiGaeri true column 1 is open and column 2 locked; with false it is
                    // the reverse.
                    const bool on = (c == 1) == s->NobiGaeri;
                    it->setFlags(on ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemIsEnabled);
                }
    };
    connect(grid, &QTableWidget::cellChanged, this, [this, grid, store, editable](int r, int c) {
        if (fRefreshing) return;
        // The derived cell is set below. Unblocked, that would enter this handler again and derive
        // the typed cell from the derived one.
        QSignalBlocker block(grid);
        const std::string w = CellText(grid, r, 0);
        // Typing 伸び返り derives 架かり. Any other edit, a changed width included, keeps 架かり and derives
        // 伸び返り from it.
        if (c == 1) grid->setItem(r, 2, Cell(DeriveBearingValue(w, CellText(grid, r, 1))));
        else grid->setItem(r, 1, Cell(DeriveBearingValue(w, CellText(grid, r, 2))));
        // Follows the derivation because it reads column 2, which may only just have been set.
        store();
        editable();
    });
    // Connecting one button is enough, as choosing the other switches this one off.
    connect(nobi, &QRadioButton::toggled, this, [this, s, editable](bool on) {
        if (fRefreshing) return;
        s->NobiGaeri = on;
        editable();
    });
    auto* count = new QSpinBox;
    // The same bounds as the clamp in the loader below; change them together.
    count->setRange(1, 10);
    connect(count, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, grid, store, editable](int n) {
        if (fRefreshing) return;
        const int old = grid->rowCount();
        grid->setRowCount(n);
        QSignalBlocker block(grid);
        // Rows added by setRowCount have no items. They are filled with zeros so that store writes
        // numbers and editable has items to set flags on.
        for (int r = old; r < n; ++r)
            for (int c = 0; c < 3; ++c) grid->setItem(r, c, Cell("0"));
        store();
        editable();
    });
    auto* cl = new QFormLayout;
    cl->addRow(QStringLiteral("設定数"), count);
    bl->addLayout(cl);
    fRefreshers.push_back([s, grid, count, nobi, kaka, editable] {
        const TStringList& t = s->GetTable(3);
        // An empty table still shows one row of zeros.
        const int rows = std::clamp(t.Count(), 1, 10);
        // Fires valueChanged, which its handler ignores during a refresh; the rows are therefore
        // set separately on the next line.
        count->setValue(rows);
        grid->setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            std::vector<std::string> items = RowItems(r < t.Count() ? t[r] : "", 2);
            grid->setItem(r, 0, Cell(items[0]));
            grid->setItem(r, 2, Cell(items[1]));
            grid->setItem(r, 1, Cell(DeriveBearingValue(items[0], items[1])));
        }
        (s->NobiGaeri ? nobi : kaka)->setChecked(true);
        // The radio handler does nothing during a refresh, so the flags of the new items are set
        // here, after the choice is known.
        editable();
    });
    return box;
}

// Lays the male widths down the side and the female widths across the top. Three male and four
// female widths give 4 rows by 5 columns, with cell (r + 1, c + 1) showing item c of row r in
// table 0. Rows or items the table lacks appear as blank cells.
void TKF003::FillCodeGrid(QTableWidget* Grid, const TArikamaSet& Set) {
    QSignalBlocker block(Grid);
    Grid->setRowCount(Set.ManSize.Count() + 1);
    Grid->setColumnCount(Set.GirlSize.Count() + 1);
    Grid->setItem(0, 0, Cell("♂＼♀"));
    for (int c = 0; c < Set.GirlSize.Count(); ++c) Grid->setItem(0, c + 1, Cell(Set.GirlSize[c]));
    for (int r = 0; r < Set.ManSize.Count(); ++r) {
        Grid->setItem(r + 1, 0, Cell(Set.ManSize[r]));
        TStringList cells;
        if (r < Set.GetTable(0).Count()) cells.SetCommaText(Set.GetTable(0)[r]);
        for (int c = 0; c < Set.GirlSize.Count(); ++c) Grid->setItem(r + 1, c + 1, Cell(c < cells.Count() ? cells[c] : ""));
    }
    // Heading cells are enabled but not editable, so a width cannot be overwritten here.
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            if ((r == 0 || c == 0) && Grid->item(r, c)) Grid->item(r, c)->setFlags(Qt::ItemIsEnabled);
    ColorCodeGrid(Grid, Set);
}

// Colours each filled code cell from the set's letter table and lists the letters' C and D values
// in the tooltip. It runs after filling, after an edit and after TKF004 changed the table.
void TKF003::ColorCodeGrid(QTableWidget* Grid, const TArikamaSet& Set) {
    // Setting a colour fires cellChanged, and the grid's handler calls this method. Without the
    // blocker the two would call each other endlessly.
    QSignalBlocker block(Grid);
    for (int r = 1; r < Grid->rowCount(); ++r)
        for (int c = 1; c < Grid->columnCount(); ++c) {
            QTableWidgetItem* it = Grid->item(r, c);
            if (!it || it->text().isEmpty()) continue;
            // Starting values handed to GetAbcColors: colour 0 for the text and 16777215, all
            // three colour bytes full, behind it.
            int32_t font = 0, back = 16777215;
            Set.GetAbcColors(FromQString(it->text()), font, back);
            it->setForeground(ToQColor(static_cast<TColor>(font)));
            it->setBackground(ToQColor(static_cast<TColor>(back)));
        }
    QString hint;
    // Stops at 26 even for a longer table, since cLetters has no further letter.
    for (int k = 0; k < Set.AbcTable.Count() && k < 26; ++k) {
        double c = 0, d = 0;
        const std::string letter(1, cLetters[k]);
        Set.GetAbcValues(letter, c, d);
        if (k) hint += QLatin1Char('\n');
        hint += ToQString(letter + ": C値: " + Inner100ToStr(c) + " D値: " + Inner100ToStr(d));
    }
    Grid->setToolTip(hint);
}

QWidget* TKF003::BuildHozo() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* g = new QGroupBox(QStringLiteral("平ホゾ角ホゾ設定"));
    auto* gl = new QVBoxLayout(g);
    Grid_4 = new QTableWidget(0, 5, g);
    Grid_4->setObjectName(QStringLiteral("Grid_4"));
    Grid_4->setHorizontalHeaderLabels(
        {QStringLiteral("柱角"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
    Grid_4->verticalHeader()->hide();
    Grid_4->horizontalHeader()->setDefaultSectionSize(60);
    connect(Grid_4, &QTableWidget::cellChanged, this, [this](int r, int) {
        if (fRefreshing) return;
        std::string row;
        for (int c = 0; c < 5; ++c) {
            const std::string cell = CellText(Grid_4, r, c);
            // A comma is added only once the row has content. The cells 105, blank, 30, blank,
            // blank give "105,,30,,", so blanks after the first value keep their place.
            if (!row.empty()) row += ",";
            row += cell;  // empty leading cells vanish
        }
        while (fValues.Hozo.Rows.Count() <= r) fValues.Hozo.Rows.Add("");
        fValues.Hozo.Rows.Put(r, row);
    });
    fRefreshers.push_back([this] {
        // The grid has exactly the stored rows, with no spare one for a new size. Items missing at
        // the end of a row show as blanks.
        Grid_4->setRowCount(fValues.Hozo.Rows.Count());
        for (int r = 0; r < fValues.Hozo.Rows.Count(); ++r) {
            TStringList items;
            items.SetCommaText(fValues.Hozo.Rows[r]);
            for (int c = 0; c < 5; ++c) Grid_4->setItem(r, c, Cell(c < items.Count() ? items[c] : ""));
        }
    });
    gl->addWidget(Grid_4);
    row->addWidget(g);
    auto* right = new QVBoxLayout;
    // Builds a titled box of edits for single values, each given by caption and index in
    // fValues.Hozo. Used for the clearances (4 to 6) and the stud tenon sizes (7 and 8).
    const auto edits = [this](const QString& Title, std::initializer_list<std::pair<const char*, int>> Items) {
        auto* box = new QGroupBox(Title);
        auto* fl = new QFormLayout(box);
        for (const auto& [caption, index] : Items) {
            auto* e = new QLineEdit;
            const int i = index;
            e->setObjectName(ToQString("ホゾ設定|" + THozoSet::KeyOf(i)));
            // Read whole or kept as typed for the OK to refuse: 「15abc」 is
            // no 15.
            connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) {
                if (fRefreshing) return;
                const std::string text = FromQString(t);
                if (!LengthTextWhole(text)) {
                    // The text waits under its index, and the number in Hozo stays at the last
                    // entry that could be read whole.
                    fValues.HozoTyped[i] = text;
                    return;
                }
                // A readable length removes the text waiting from an earlier bad entry, so only
                // edits that are still unreadable remain in HozoTyped.
                fValues.HozoTyped.erase(i);
                fValues.Hozo.SetValue(i, static_cast<double>(StrToInner100(text)));
            });
            fRefreshers.push_back([this, e, i] {
                // A waiting text goes before the stored number; otherwise a Refresh would hide the
                // bad entry behind the old value.
                const auto typed = fValues.HozoTyped.find(i);
                e->setText(ToQString(typed != fValues.HozoTyped.end() ? typed->second
                                                                      : Inner100ToStr2(fValues.Hozo.GetValue(i))));
            });
            fl->addRow(ToQString(caption), e);
        }
        return box;
    };
    right->addWidget(edits(QStringLiteral("♀側クリア"), {{"幅", 4}, {"厚さ", 5}, {"深さ", 6}}));
    right->addWidget(edits(QStringLiteral("間柱ﾎｿﾞｻｲｽﾞ"), {{"横幅", 7}, {"縦幅", 8}}));
    right->addStretch();
    row->addLayout(right);
    return page;
}

// Binds one edit to a section and key of fValues in both directions. The object name joins the
// two, as in "工具径|隅半径".
QLineEdit* TKF003::EtcEdit(const char* Section, const char* Key) {
    auto* e = new QLineEdit;
    e->setObjectName(ToQString(std::string(Section) + "|" + Key));
    // Copied into strings so the lambdas don't depend on the caller's pointers.
    const std::string s = Section, k = Key;
    connect(e, &QLineEdit::textEdited, this, [this, s, k](const QString& t) {
        if (!fRefreshing) fValues.SetValue(s, k, FromQString(t));
    });
    fRefreshers.push_back([this, e, s, k] { e->setText(ToQString(fValues.Value(s, k))); });
    return e;
}

// The NC kind decides what appears. kNcShinxSumitsuke gets only the 印字墨付け keys; other kinds get
// 間柱加工, with 工具径 before it for kNcShinx. Values without an edit here are simply not touched by
// this page.
QWidget* TKF003::BuildEtc(int NcKind) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    if (NcKind == kNcShinxSumitsuke) {
        auto* g = new QGroupBox(QStringLiteral("印字墨付け"));
        auto* fl = new QFormLayout(g);
        for (const auto& k : TMachineSettingsValues::EtcKeys())
            if (std::string(k.Section) == "印字墨付け") fl->addRow(ToQString(k.Key), EtcEdit(k.Section, k.Key));
        row->addWidget(g);
    } else {
        if (NcKind == kNcShinx) {
            auto* g = new QGroupBox(QStringLiteral("工具径"));
            auto* fl = new QFormLayout(g);
            fl->addRow(QStringLiteral("隅半径"), EtcEdit("工具径", "隅半径"));
            fl->addRow(QStringLiteral("兜・茶臼♂"), EtcEdit("工具径", "兜茶臼径"));
            row->addWidget(g, 0, Qt::AlignTop);
        }
        auto* g = new QGroupBox(QStringLiteral("間柱加工"));
        auto* fl = new QFormLayout(g);
        fl->addRow(QStringLiteral("ﾙｰﾀｰ加工になる部材長"), EtcEdit("間柱加工", "ﾙｰﾀｰ加工部材長"));
        row->addWidget(g, 0, Qt::AlignTop);
    }
    row->addStretch();
    return page;
}

// Brings every widget in line with fValues and has to be called after any change made to it from
// outside the edits, such as picking, registering or deleting an environment.
void TKF003::Refresh() {
    fRefreshing = true;
    for (auto& f : fRefreshers) f();
    cmbEnvMstr->clear();
    for (const auto& e : fValues.List.Entries) cmbEnvMstr->addItem(ToQString(e.Name));
    // An index of -1 leaves the combo without a selection.
    cmbEnvMstr->setCurrentIndex(fValues.List.Index);
    // The button is found by its object name, so renaming it would silently end this update. With
    // a single environment left it is off, which keeps the last one from being deleted here.
    if (auto* del = findChild<QPushButton*>(QStringLiteral("btnEnvDel"))) del->setEnabled(fValues.List.Entries.size() > 1);
    fRefreshing = false;
}

// The file that 確定 and the letter table write to: the selected environment's file in fFolder, or
// the project's own file when none is selected.
std::string TKF003::ChosenFile() const {
    const std::string name = fValues.List.Selected();
    return name.empty() ? fEnvFile : TMachineEnvList::FileName(fFolder, name);
}

void TKF003::BtnokClick() {
    const std::string file = ChosenFile();
    try {
        // The order matters: an exception here skips the list and the choice, so an environment
        // whose values could not be saved is not applied.
        fValues.Save(file);
        fValues.List.Save(fFolder);
        ApplyMachineEnvChoice(fValues.List, fFolder);
    } catch (const EWriteRefused& e) {
        // Handlers are tried in order, so a refused write is caught here and its message shown
        // alone, while other errors get the file name added. Both return before accept, which
        // leaves the dialog open with the edits.
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    } catch (const Exception& e) {
        MessageDlg("機械設定を保存できませんでした。\n" + file + "\n" + e.Message(), mtError, {mbOK});
        return;
    }
    accept();
}

void TKF003::btnEnvSavClick(const std::string& Name) {
    if (Name.empty()) {
        QApplication::beep();
        return;
    }
    try {
        // A refusal comes back as text, with empty meaning success; failures while writing arrive
        // as exceptions. Refresh runs in each case, so the combo shows what the list holds now.
        const std::string why = fValues.RegisterEnv(fFolder, Name);
        if (!why.empty()) MessageDlg(why, mtError, {mbOK});
    } catch (const Exception& e) {
        MessageDlg("機械設定を保存できませんでした。\n" + TMachineEnvList::FileName(fFolder, Name) + "\n" + e.Message(),
                   mtError, {mbOK});
    }
    Refresh();
}

void TKF003::btnEnvDelClick() {
    const std::string name = fValues.List.Selected();
    if (name.empty()) {
        MessageDlg("削除する環境を選んでください", mtInformation, {mbOK});
        return;
    }
    if (MessageDlg("環境 " + name + " を削除しますか", mtConfirmation, mbOKCancel) != mrOk) return;
    try {
        // The entry is removed first and the list saved after it. An exception skips the remaining
        // steps, but Refresh still follows and shows the list as it stands.
        fValues.List.DeleteSelected(fFolder);
        fValues.List.Save(fFolder);
        // Switches the form to the entry selected after the deletion, so it does not go on showing
        // the deleted environment. With nothing selected the values stay as they are.
        if (fValues.List.Index >= 0) fValues.PickEnv(fFolder, fValues.List.Index);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
    Refresh();
}

void TKF003::cmbEnvMstrClick(int Index) {
    // The combo index can be used directly because Refresh adds the names in the order of
    // List.Entries.
    fValues.PickEnv(fFolder, Index);
    Refresh();
}

void TKF003::btnSetClick(int Number) {
    const std::string file = ChosenFile();
    TArikamaSet& set = *fValues.Sets[static_cast<size_t>(Number)];
    // Its 確定 stores the set again: the defaults shown for what the file
    // could not hold would go over it, and a colour that is no number
    // would not even show.
    if (const std::string why = fValues.WriteRefusal(file); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return;
    }
    TKF004 dlg(this);
    // On 確定 the set in memory already holds the new table at this point, before anything is
    // written.
    if (!dlg.Execute(set.AbcTable)) return;
    try {
        // Only the letter table should reach the file. A second set is read from it, given the new
        // table and written back, so edits of the set's other tables that are still open on the
        // form are not saved along with it.
        TArikamaSet stored(Number);
        stored.LoadFromFile(file, 0);
        stored.AbcTable = set.AbcTable;
        stored.SaveToFile(file);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
    // Runs after a failed write too, because the table in memory has changed either way and the
    // colours come from there.
    for (const auto& [grid, n] : fCodeGrids)
        if (n == Number) ColorCodeGrid(grid, set);
}

void TKF003::SetCancelEnabled(bool Enabled) {
    fCancelEnabled = Enabled;
    Btncan->setEnabled(Enabled);
    // Leaves a title bar without a close button. Qt hides a window whose flags change, so call
    // this before the dialog is shown.
    if (!Enabled) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TKF003::reject() {
    // Escape and closing the window also end up here, so disabling the button alone would not keep
    // the dialog open. The button's connection names QDialog::reject, but the call is virtual and
    // reaches this override.
    if (fCancelEnabled) QDialog::reject();
}

bool ExecuteMachineSettingsDialog(QWidget* Owner, bool CanCancel) {
    TMetalMaker maker;
    // Without a metal path the maker keeps its default values, and those decide which joint pages
    // show.
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    int nc = 0;
    {
        // Read only for the NC kind; the inner block ends the object before the dialog opens.
        TNCSet set(gMastDir, gIniSFile, gIniMFile);
        nc = set.NcKind;
    }
    TKF003 dlg(Owner, gIniMDir, gIniMFile, nc, maker);
    // Has to come before exec, since it may change the window flags.
    dlg.SetCancelEnabled(CanCancel);
    return dlg.exec() == QDialog::Accepted;
}
