#include "joints/ui/machine_settings_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/nc_settings.h"
#include "core/numeric_helpers.h"
#include "core/owner_info.h"
#include "core/program_paths.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_canvas.h"
#include "platform/ui/qt_text.h"

namespace {

QTableWidgetItem* Cell(const std::string& Text) { return new QTableWidgetItem(ToQString(Text)); }

std::string CellText(QTableWidget* Grid, int Row, int Col) {
    QTableWidgetItem* it = Grid->item(Row, Col);
    return it ? FromQString(it->text()) : std::string();
}

// Items of a comma row, padded to Count with "0".
std::vector<std::string> RowItems(const std::string& Row, int Count) {
    TStringList items;
    items.SetCommaText(Row);
    std::vector<std::string> out;
    for (int i = 0; i < Count; ++i) out.push_back(i < items.Count() ? items[i] : "0");
    return out;
}

std::string JoinItems(const std::vector<std::string>& Items) {
    std::string s;
    for (size_t i = 0; i < Items.size(); ++i) s += (i ? "," : "") + Items[i];
    return s;
}

// A size grid: the shown items of each table row under their captions; an
// edit goes back into the item it was loaded from.
QTableWidget* SizeGrid(QWidget* Owner, TArikamaSet& Set, int Table, const std::vector<int>& Items, int Total,
                       const QStringList& Captions, bool& Refreshing, std::vector<std::function<void()>>& Refreshers) {
    auto* grid = new QTableWidget(Owner);
    grid->setColumnCount(static_cast<int>(Items.size()));
    grid->setHorizontalHeaderLabels(Captions);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(55);
    TArikamaSet* set = &Set;
    QObject::connect(grid, &QTableWidget::cellChanged, Owner, [grid, set, Table, Items, Total, &Refreshing](int r, int c) {
        if (Refreshing) return;
        TStringList& t = set->GetTable(Table);
        while (t.Count() <= r) t.Add(JoinItems(RowItems("", Total)));
        std::vector<std::string> items = RowItems(t[r], Total);
        items[static_cast<size_t>(Items[static_cast<size_t>(c)])] = CellText(grid, r, c);
        t.Put(r, JoinItems(items));
    });
    Refreshers.push_back([grid, set, Table, Items, Total] {
        const TStringList& t = set->GetTable(Table);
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

const char* const cLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

// ---- TKF004 ---------------------------------------------------------------

TKF004::TKF004(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("KF004"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" 定数設定"));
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
        connect(grid, &QTableWidget::currentCellChanged, this, [this, g](int r, int, int, int) { GridRowSet(g, r + 1); });
        connect(grid, &QTableWidget::cellChanged, this, [this] { ReadGrids(); });
        gl->addWidget(grid);
        (g == 0 ? ASG_Grid1 : ASG_Grid2) = grid;
    }
    top->addWidget(group);
    auto* bar = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("挿入"), QStringLiteral("削除"), QStringLiteral("フォント色"),
                                  QStringLiteral("背景色")};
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

void TKF004::FillGrids() {
    for (int k = 0; k < TAbcTableValues::cRowCount; ++k) {
        QTableWidget* grid = k < 13 ? ASG_Grid1 : ASG_Grid2;
        const int row = k < 13 ? k : k - 13;
        const TAbcTableValues::TRow& r = Values.Rows[static_cast<size_t>(k)];
        QSignalBlocker block(grid);
        for (int c = 0; c < 2; ++c) {
            auto* it = Cell(c == 0 ? r.C : r.D);
            it->setForeground(ToQColor(static_cast<TColor>(r.Font)));
            it->setBackground(ToQColor(static_cast<TColor>(r.Back)));
            grid->setItem(row, c, it);
        }
    }
}

void TKF004::ReadGrids() {
    for (int k = 0; k < TAbcTableValues::cRowCount; ++k) {
        QTableWidget* grid = k < 13 ? ASG_Grid1 : ASG_Grid2;
        const int row = k < 13 ? k : k - 13;
        Values.Rows[static_cast<size_t>(k)].C = CellText(grid, row, 0);
        Values.Rows[static_cast<size_t>(k)].D = CellText(grid, row, 1);
    }
}

void TKF004::GridRowSet(int Grid, int Row) { Values.Selected = Grid == 0 ? Row - 1 : Row + 12; }

void TKF004::btnClick(int Tag) {
    if (Values.Selected < 0) return;
    ReadGrids();
    if (Tag == 0) Values.InsertRow();
    else if (Tag == 1) Values.DeleteRow();
    else {
        const TAbcTableValues::TRow& r = Values.Rows[static_cast<size_t>(Values.Selected)];
        const QColor c = QColorDialog::getColor(ToQColor(static_cast<TColor>(Tag == 2 ? r.Font : r.Back)), this);
        if (c.isValid()) Values.SetColor(Tag == 2, static_cast<int32_t>(FromQColor(c)));
    }
    FillGrids();
}

bool TKF004::Execute(TStringList& Abc) {
    Values.Fill(Abc);
    FillGrids();
    if (exec() != QDialog::Accepted) return false;
    ReadGrids();
    Values.Read(Abc);
    return true;
}

// ---- TKF003 ---------------------------------------------------------------

TKF003::TKF003(QWidget* Owner, std::string Folder, std::string EnvFile, int NcKind, bool ShowDovetail)
    : QDialog(Owner), fFolder(std::move(Folder)), fEnvFile(std::move(EnvFile)) {
    setObjectName(QStringLiteral("KF003"));
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" 機械設定"));
    resize(885, 585);
    fValues.List.Load(fFolder);
    fValues.List.SelectFile(fEnvFile);
    fValues.Load(fEnvFile);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(BuildAri(), QStringLiteral("蟻"));
    PageControl1->setTabVisible(0, ShowDovetail);
    PageControl1->addTab(BuildHozo(), QStringLiteral("ホゾ"));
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
    bar->addStretch();
    bar->addWidget(Btnok);
    bar->addWidget(Btncan);
    top->addLayout(bar);
    connect(Btnok, &QPushButton::clicked, this, [this] { BtnokClick(); });
    connect(Btncan, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbEnvMstr, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cmbEnvMstrClick(i); });
    connect(save, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("環境の登録"), QStringLiteral("作成した環境の名称"),
                                                   QLineEdit::Normal, cmbEnvMstr->currentText(), &ok);
        if (ok) btnEnvSavClick(FromQString(name));
    });
    connect(del, &QPushButton::clicked, this, [this] { btnEnvDelClick(); });
    Btnok->setEnabled(!fEnvFile.empty());
    Refresh();
    PageControl1->setCurrentIndex(ShowDovetail ? 0 : 1);
}

QWidget* TKF003::BuildAri() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* cd = new QGroupBox(QStringLiteral("CD設定"));
    auto* cl = new QVBoxLayout(cd);
    Grid_1 = new QTableWidget(cd);
    Grid_1->setObjectName(QStringLiteral("Grid_1"));
    Grid_1->horizontalHeader()->hide();
    Grid_1->verticalHeader()->hide();
    Grid_1->horizontalHeader()->setDefaultSectionSize(40);
    connect(Grid_1, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (fRefreshing || r == 0 || c == 0) return;
        // Letters are upper case; the cell left is coloured from the ABC table.
        QTableWidgetItem* it = Grid_1->item(r, c);
        const QString up = it->text().toUpper();
        if (up != it->text()) {
            QSignalBlocker b(Grid_1);
            it->setText(up);
        }
        TStringList& t = fValues.Sets[0]->GetTable(0);
        while (t.Count() < r) t.Add("");
        std::vector<std::string> items;
        for (int col = 1; col < Grid_1->columnCount(); ++col) items.push_back(CellText(Grid_1, r, col));
        t.Put(r - 1, JoinItems(items));
        ColorCodeGrid();
    });
    cl->addWidget(Grid_1);
    auto* abc = new QPushButton(QStringLiteral("定数設定"), cd);
    abc->setObjectName(QStringLiteral("btnSet_1"));
    connect(abc, &QPushButton::clicked, this, [this] { btnSet_1Click(); });
    cl->addWidget(abc);
    row->addWidget(cd, 2);
    auto* right = new QVBoxLayout;
    grdAri_1 = SizeGrid(this, *fValues.Sets[0], 1, {0, 1, 2, 3}, 8,
                        {QStringLiteral("オス巾"), QStringLiteral("Ｅ"), QStringLiteral("Ｆ"), QStringLiteral("Ｋ")},
                        fRefreshing, fRefreshers);
    grdAri_1->setObjectName(QStringLiteral("grdAri_1"));
    grdAri_3 = SizeGrid(this, *fValues.Sets[0], 2, {0, 1, 2}, 6,
                        {QStringLiteral("メス巾"), QStringLiteral("Ｈ"), QStringLiteral("Ｇ")}, fRefreshing, fRefreshers);
    grdAri_3->setObjectName(QStringLiteral("grdAri_3"));
    right->addWidget(grdAri_1);
    right->addWidget(grdAri_3);
    row->addLayout(right, 1);
    fRefreshers.push_back([this] { FillCodeGrid(); });
    return page;
}

void TKF003::FillCodeGrid() {
    const TArikamaSet& set = *fValues.Sets[0];
    QSignalBlocker block(Grid_1);
    Grid_1->setRowCount(set.ManSize.Count() + 1);
    Grid_1->setColumnCount(set.GirlSize.Count() + 1);
    Grid_1->setItem(0, 0, Cell("♂＼♀"));
    for (int c = 0; c < set.GirlSize.Count(); ++c) Grid_1->setItem(0, c + 1, Cell(set.GirlSize[c]));
    for (int r = 0; r < set.ManSize.Count(); ++r) {
        Grid_1->setItem(r + 1, 0, Cell(set.ManSize[r]));
        TStringList cells;
        if (r < set.GetTable(0).Count()) cells.SetCommaText(set.GetTable(0)[r]);
        for (int c = 0; c < set.GirlSize.Count(); ++c) Grid_1->setItem(r + 1, c + 1, Cell(c < cells.Count() ? cells[c] : ""));
    }
    for (int r = 0; r < Grid_1->rowCount(); ++r)
        for (int c = 0; c < Grid_1->columnCount(); ++c)
            if ((r == 0 || c == 0) && Grid_1->item(r, c)) Grid_1->item(r, c)->setFlags(Qt::ItemIsEnabled);
    ColorCodeGrid();
}

void TKF003::ColorCodeGrid() {
    const TArikamaSet& set = *fValues.Sets[0];
    QSignalBlocker block(Grid_1);
    for (int r = 1; r < Grid_1->rowCount(); ++r)
        for (int c = 1; c < Grid_1->columnCount(); ++c) {
            QTableWidgetItem* it = Grid_1->item(r, c);
            if (!it || it->text().isEmpty()) continue;
            int32_t font = 0, back = 16777215;
            set.GetAbcColors(FromQString(it->text()), font, back);
            it->setForeground(ToQColor(static_cast<TColor>(font)));
            it->setBackground(ToQColor(static_cast<TColor>(back)));
        }
    QString hint;
    for (int k = 0; k < set.AbcTable.Count() && k < 26; ++k) {
        double c = 0, d = 0;
        const std::string letter(1, cLetters[k]);
        set.GetAbcValues(letter, c, d);
        if (k) hint += QLatin1Char('\n');
        hint += ToQString(letter + ": C値: " + Inner100ToStr(c) + " D値: " + Inner100ToStr(d));
    }
    Grid_1->setToolTip(hint);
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
            if (!row.empty()) row += ",";
            row += cell;  // empty leading cells vanish
        }
        while (fValues.Hozo.Rows.Count() <= r) fValues.Hozo.Rows.Add("");
        fValues.Hozo.Rows.Put(r, row);
    });
    fRefreshers.push_back([this] {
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
    const auto edits = [this](const QString& Title, std::initializer_list<std::pair<const char*, int>> Items) {
        auto* box = new QGroupBox(Title);
        auto* fl = new QFormLayout(box);
        for (const auto& [caption, index] : Items) {
            auto* e = new QLineEdit;
            const int i = index;
            connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) {
                if (!fRefreshing) fValues.Hozo.SetValue(i, static_cast<double>(StrToInner100(FromQString(t))));
            });
            fRefreshers.push_back([this, e, i] { e->setText(ToQString(Inner100ToStr2(fValues.Hozo.GetValue(i)))); });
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

QLineEdit* TKF003::EtcEdit(const char* Section, const char* Key) {
    auto* e = new QLineEdit;
    e->setObjectName(ToQString(std::string(Section) + "|" + Key));
    const std::string s = Section, k = Key;
    connect(e, &QLineEdit::textEdited, this, [this, s, k](const QString& t) {
        if (!fRefreshing) fValues.SetValue(s, k, FromQString(t));
    });
    fRefreshers.push_back([this, e, s, k] { e->setText(ToQString(fValues.Value(s, k))); });
    return e;
}

QWidget* TKF003::BuildEtc(int NcKind) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    if (NcKind == 6) {
        auto* g = new QGroupBox(QStringLiteral("印字墨付け"));
        auto* fl = new QFormLayout(g);
        for (const auto& k : TMachineSettingsValues::EtcKeys())
            if (std::string(k.Section) == "印字墨付け") fl->addRow(ToQString(k.Key), EtcEdit(k.Section, k.Key));
        row->addWidget(g);
    } else {
        if (NcKind == 3) {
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

void TKF003::Refresh() {
    fRefreshing = true;
    for (auto& f : fRefreshers) f();
    cmbEnvMstr->clear();
    for (const auto& e : fValues.List.Entries) cmbEnvMstr->addItem(ToQString(e.Name));
    cmbEnvMstr->setCurrentIndex(fValues.List.Index);
    if (auto* del = findChild<QPushButton*>(QStringLiteral("btnEnvDel"))) del->setEnabled(fValues.List.Entries.size() > 1);
    fRefreshing = false;
}

std::string TKF003::ChosenFile() const {
    const std::string name = fValues.List.Selected();
    return name.empty() ? fEnvFile : TMachineEnvList::FileName(fFolder, name);
}

void TKF003::BtnokClick() {
    const std::string file = ChosenFile();
    try {
        fValues.Save(file);
        fValues.List.Save(fFolder);
        ApplyMachineEnvChoice(fValues.List, fFolder);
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
        fValues.List.DeleteSelected(fFolder);
        fValues.List.Save(fFolder);
        if (fValues.List.Index >= 0) fValues.PickEnv(fFolder, fValues.List.Index);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
    Refresh();
}

void TKF003::cmbEnvMstrClick(int Index) {
    fValues.PickEnv(fFolder, Index);
    Refresh();
}

void TKF003::btnSet_1Click() {
    const std::string file = ChosenFile();
    TArikamaSet& set = *fValues.Sets[0];
    TKF004 dlg(this);
    if (!dlg.Execute(set.AbcTable)) return;
    try {
        TArikamaSet stored(0);
        stored.LoadFromFile(file, 0);
        stored.AbcTable = set.AbcTable;
        stored.SaveToFile(file);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
    ColorCodeGrid();
}

void TKF003::SetCancelEnabled(bool Enabled) {
    fCancelEnabled = Enabled;
    Btncan->setEnabled(Enabled);
    if (!Enabled) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TKF003::reject() {
    if (fCancelEnabled) QDialog::reject();
}

bool ExecuteMachineSettingsDialog(QWidget* Owner, bool CanCancel) {
    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    bool dovetail = false;
    for (size_t i = 0; i < cMetalMakerJointKeys.size(); ++i)
        if (std::string(cMetalMakerJointKeys[i]) == "蟻") dovetail = maker.Zairai && maker.Joints[i];
    int nc = 0;
    {
        TNCSet set(gMastDir, gIniSFile, gIniMFile);
        nc = set.NcKind;
    }
    TKF003 dlg(Owner, gIniMDir, gIniMFile, nc, dovetail);
    dlg.SetCancelEnabled(CanCancel);
    return dlg.exec() == QDialog::Accepted;
}
