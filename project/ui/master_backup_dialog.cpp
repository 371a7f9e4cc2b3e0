#include "project/ui/master_backup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

TBF000::TBF000(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("BF000"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LblDir = new QLabel(this);
    CmbDir = new QComboBox(this);
    CmbDir->setObjectName(QStringLiteral("CmbDir"));
    CmbDir->setEditable(true);
    top->addWidget(LblDir);
    top->addWidget(CmbDir, 1);
    root->addLayout(top);
    auto* middle = new QHBoxLayout;
    Grp01 = new QGroupBox(QStringLiteral("インポートデータの選択"), this);
    Grp01->setObjectName(QStringLiteral("Grp01"));
    auto* g1 = new QVBoxLayout(Grp01);
    LstArc = new QTableWidget(0, 7, Grp01);
    LstArc->setObjectName(QStringLiteral("LstArc"));
    LstArc->setSelectionBehavior(QAbstractItemView::SelectRows);
    LstArc->setSelectionMode(QAbstractItemView::SingleSelection);
    LstArc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList heads{QString()};
    for (const TMasterKind& k : cMasterKinds) heads << ToQString(k.Caption);
    LstArc->setHorizontalHeaderLabels(heads);
    g1->addWidget(LstArc);
    Grp02 = new QGroupBox(this);
    Grp02->setObjectName(QStringLiteral("Grp02"));
    auto* g2 = new QVBoxLayout(Grp02);
    for (size_t i = 0; i < Chk.size(); ++i) {
        Chk[i] = new QCheckBox(ToQString(cMasterKinds[i].Caption), Grp02);
        Chk[i]->setObjectName(QString::asprintf("Chk%02d", int(i) + 1));
        g2->addWidget(Chk[i]);
        connect(Chk[i], &QCheckBox::clicked, this, [this] { UpdateStartButton(); });
    }
    middle->addWidget(Grp01, 1);
    middle->addWidget(Grp02);
    root->addLayout(middle);
    SpdBtn = new QPushButton(this);
    SpdBtn->setObjectName(QStringLiteral("SpdBtn"));
    SpdBtn->setAutoDefault(false);
    root->addWidget(SpdBtn);

    connect(CmbDir->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { SelectFolder(FromQString(CmbDir->currentText())); });
    connect(CmbDir, &QComboBox::activated, this, [this](int i) { SelectFolder(FromQString(CmbDir->itemText(i))); });
    connect(LstArc, &QTableWidget::itemSelectionChanged, this, [this] {
        auto rows = LstArc->selectionModel()->selectedRows();
        SelectArchive(rows.isEmpty() ? -1 : rows.first().row());
    });
    connect(SpdBtn, &QPushButton::clicked, this, [this] { StartClick(); });
}

void TBF000::Prepare(bool ImportMode) {
    FImportMode = ImportMode;
    FResult = 0;
    FScannedDir.clear();
    FSelectedArchive.clear();
    // Without _List.dat there are no machine settings to move.
    bool machine = FileExists(gMastDir + "/Zairai/_List.dat");
    Chk[4]->setVisible(machine);
    LstArc->setColumnHidden(5, !machine);
    setWindowTitle(ImportMode ? QStringLiteral("マスター・設定のインポート") : QStringLiteral("マスター・設定のエクスポート"));
    LblDir->setText(ImportMode ? QStringLiteral("読込フォルダ") : QStringLiteral("出力フォルダ"));
    Grp01->setVisible(ImportMode);
    Grp02->setTitle(ImportMode ? QStringLiteral("インポート内容の選択") : QStringLiteral("エクスポート内容の選択"));
    SpdBtn->setText(ImportMode ? QStringLiteral("インポート開始") : QStringLiteral("エクスポート開始"));
    SpdBtn->setToolTip(ImportMode ? QStringLiteral("インポートを開始します") : QStringLiteral("エクスポートを開始します"));
    for (QCheckBox* c : Chk) {
        c->setChecked(!ImportMode && c->isVisibleTo(this));
        c->setEnabled(!ImportMode);
    }
    ScanArchives();
    UpdateStartButton();
}

int TBF000::Execute(bool ImportMode) {
    Prepare(ImportMode);
    exec();
    return FImportMode ? FResult : 0;
}

void TBF000::SelectFolder(const std::string& Typed) {
    std::string f = Trim(Typed);
    if (!f.empty()) {
        f = IncludeTrailingPathDelimiter(f);
        if (!DirectoryExists(f)) ForceDirectories(f);
        if (CmbDir->findText(ToQString(f)) < 0) CmbDir->insertItem(0, ToQString(f));
        CmbDir->setCurrentText(ToQString(f));
    }
    Folder = f;
    ScanArchives();
    UpdateStartButton();
}

void TBF000::ScanArchives() {
    if (!FImportMode) return;
    auto disableAll = [this] {
        FSelectedArchive.clear();
        for (QCheckBox* c : Chk) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    };
    if (Folder.empty()) {
        LstArc->setRowCount(0);
        FScannedDir.clear();
        disableAll();
        return;
    }
    if (Folder == FScannedDir) return;
    FScannedDir = Folder;
    std::vector<TMasterArchive> found = ::ScanArchives(Folder);
    LstArc->setRowCount(0);
    for (const TMasterArchive& a : found) {
        int row = LstArc->rowCount();
        LstArc->insertRow(row);
        LstArc->setItem(row, 0, new QTableWidgetItem(ToQString(a.Name)));
        std::vector<std::string> cols = ArchiveColumns(a);
        for (size_t i = 0; i < cols.size(); ++i) LstArc->setItem(row, int(i) + 1, new QTableWidgetItem(ToQString(cols[i])));
    }
    disableAll();
}

void TBF000::SelectArchive(int Row) {
    if (Row < 0 || Row >= LstArc->rowCount()) {
        FSelectedArchive.clear();
        for (QCheckBox* c : Chk) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    } else {
        FSelectedArchive = FromQString(LstArc->item(Row, 0)->text());
        for (size_t i = 0; i < Chk.size(); ++i) {
            bool present = FromQString(LstArc->item(Row, int(i) + 1)->text()) == "○";
            Chk[i]->setEnabled(present);
            Chk[i]->setChecked(present);
        }
    }
    UpdateStartButton();
}

void TBF000::UpdateStartButton() {
    bool any = false;
    for (QCheckBox* c : Chk) any = any || (c->isChecked() && c->isVisibleTo(this));
    bool ok = !Folder.empty() && (DirectoryExists(Folder) || ForceDirectories(Folder)) && any;
    if (FImportMode) ok = ok && !FSelectedArchive.empty();
    SpdBtn->setEnabled(ok);
}

void TBF000::StartClick() {
    int kinds = 0;
    for (size_t i = 0; i < Chk.size(); ++i)
        if (Chk[i]->isChecked() && Chk[i]->isVisibleTo(this)) kinds |= cMasterKinds[i].Bit;
    if (FImportMode) {
        if (FSelectedArchive.empty()) return;
        FResult |= ImportMasters(Folder + FSelectedArchive + ".LZH", kinds);
    } else {
        std::string name;
        ExportMasters(kinds, Folder, name);
    }
}
