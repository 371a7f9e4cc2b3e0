/*
 * Copies projects between the data root and a transfer folder, in either direction. The
 * constructor builds the widgets and wires them; Prepare must then set TransferFolder and fill
 * both lists before a button is of use. A click runs TransferClick, which hands the listed names
 * to TransferItems and refills the lists after a success. SomethingRead collects whether a read
 * succeeded and decides what Execute returns, whichever way the dialog was closed.
 */
#include "project/ui/project_transfer_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

namespace {

// A push button in a QDialog is auto-default unless told otherwise, so Enter in the folder field
// would also click a button. With it off, Enter just ends the edit.
QPushButton* Button(QWidget* owner, const char16_t* name, const char16_t* text) {
    auto* b = new QPushButton(QString::fromUtf16(text), owner);
    b->setObjectName(QString::fromUtf16(name));
    b->setAutoDefault(false);
    return b;
}

// Names come back in list order, not in the order they were selected. The item text itself is the
// name given to TransferItems, so the lists must show plain names without decoration.
std::vector<std::string> Items(QListWidget* list, bool selectedOnly) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        if (!selectedOnly || list->item(i)->isSelected()) out.push_back(FromQString(list->item(i)->text()));
    return out;
}

}  // namespace

TPF104::TPF104(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF104"));
    setWindowTitle(QStringLiteral("工事データの読込／書込"));
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    LblData1 = new QLabel(this);
    LblData1->setObjectName(QStringLiteral("LblData1"));
    LstDat1 = new QListWidget(this);
    LstDat1->setObjectName(QStringLiteral("LstDat1"));
    LstDat1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    EdtDir = new QLineEdit(this);
    EdtDir->setObjectName(QStringLiteral("EdtDir"));
    SpdDir = Button(this, u"SpdDir", u"参照");
    LstDat2 = new QListWidget(this);
    LstDat2->setObjectName(QStringLiteral("LstDat2"));
    LstDat2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* folder = new QHBoxLayout;
    folder->addWidget(EdtDir);
    folder->addWidget(SpdDir);
    grid->addWidget(LblData1, 0, 0);
    grid->addLayout(folder, 0, 1);
    grid->addWidget(LstDat1, 1, 0);
    grid->addWidget(LstDat2, 1, 1);
    root->addLayout(grid);
    SpdBtn1 = Button(this, u"SpdBtn1", u"選択された工事データ読込");
    SpdBtn2 = Button(this, u"SpdBtn2", u"全ての工事データ読込");
    SpdBtn3 = Button(this, u"SpdBtn3", u"選択された工事データ書込");
    SpdBtn4 = Button(this, u"SpdBtn4", u"全ての工事データ書込");
    auto* buttons = new QGridLayout;
    buttons->addWidget(SpdBtn3, 0, 0);
    buttons->addWidget(SpdBtn1, 0, 1);
    buttons->addWidget(SpdBtn4, 1, 0);
    buttons->addWidget(SpdBtn2, 1, 1);
    root->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    LblMsg = new QLabel(QStringLiteral("只今、コピー中です。"), this);
    LblMsg->setObjectName(QStringLiteral("LblMsg"));
    LblMsg->hide();
    BitCancel = Button(this, u"BitCancel", u"戻る");
    bottom->addWidget(LblMsg);
    bottom->addStretch();
    bottom->addWidget(BitCancel);
    root->addLayout(bottom);

    // The tag is the position in this loop and is captured by value; TransferClick derives
    // direction and scope from it. SpdBtn3 gets 3, write the selected. Reordering the loop would
    // change what the buttons do, while the grid layout above is independent of it.
    int tag = 1;
    for (QPushButton* b : {SpdBtn1, SpdBtn2, SpdBtn3, SpdBtn4}) {
        connect(b, &QPushButton::clicked, this, [this, tag] { TransferClick(tag); });
        ++tag;
    }
    // editingFinished comes on Enter and also when the field loses focus, so a typed folder is
    // taken over without a button of its own.
    connect(EdtDir, &QLineEdit::editingFinished, this, [this] { FolderExit(); });
    connect(SpdDir, &QPushButton::clicked, this, [this] {
        QString dir = QFileDialog::getExistingDirectory(this, QString(), ToQString(PathToUtf8(TransferFolder)));
        if (dir.isEmpty()) return;
        // The separator is added before the comparison because TransferFolder carries one. Picking
        // the current folder again therefore compares equal and keeps the lists and their
        // selection.
        std::string chosen = IncludeTrailingPathDelimiter(PathFromUtf8(FromQString(dir)));
        if (chosen != TransferFolder) {
            TransferFolder = chosen;
            EdtDir->setText(ToQString(TransferFolder));
            FillLists();
        }
    });
    connect(BitCancel, &QPushButton::clicked, this, [this] { SomethingRead ? accept() : reject(); });
    // The name is both the proposal shown and the answer. On cancel it stays unchanged and false
    // is returned.
    Options.AskOtherName = [this](const std::string& caption, const std::string& prompt, std::string& name) {
        bool ok = false;
        QString text = QInputDialog::getText(this, ToQString(caption), ToQString(prompt), QLineEdit::Normal,
                                             ToQString(name), &ok);
        if (ok) name = FromQString(text);
        return ok;
    };
}

// An empty folder falls back to the program folder. When the user declines to create a missing
// folder, TransferFolder still names it and the right list stays empty, because FillLists checks
// for its existence again.
void TPF104::Prepare(const std::string& Folder) {
    TransferFolder = Folder.empty() ? ProgramFolder() : IncludeTrailingPathDelimiter(Folder);
    SomethingRead = false;
    EdtDir->setText(ToQString(TransferFolder));
    LblData1->setText(ToQString("[ " + gDataPath + " ]"));
    if (!DirectoryExists(TransferFolder) &&
        MessageDlg("[ " + TransferFolder + " ]" + "フォルダが存在しません" + "\n" + "作成しますか？", mtConfirmation,
                   {mbOK, mbCancel}, 0) == mrOk)
        ForceDirectories(TransferFolder);
    FillLists();
}

int TPF104::Execute(const std::string& Folder) {
    Prepare(Folder);
    exec();
    return SomethingRead ? 1 : 2;
}

void TPF104::FillLists() {
    LstDat1->clear();
    for (const std::string& s : ListDataRoot(gDataPath)) LstDat1->addItem(ToQString(s));
    LstDat2->clear();
    if (DirectoryExists(TransferFolder))
        for (const std::string& s : ListTransferFolder(TransferFolder)) LstDat2->addItem(ToQString(s));
}

// A missing folder is accepted once the user agrees and it could be created. Otherwise
// TransferFolder and the lists stay as they were.
void TPF104::FolderExit() {
    std::string typed = IncludeTrailingPathDelimiter(Trim(FromQString(EdtDir->text())));
    bool accepted = DirectoryExists(typed);
    if (!accepted && MessageDlg(std::string("フォルダが存在しません") + "\n" + "作成しますか？", mtConfirmation,
                                {mbOK, mbCancel}, 0) == mrOk)
        accepted = ForceDirectories(typed);
    if (accepted && typed != TransferFolder) {
        TransferFolder = typed;
        FillLists();
    }
    // Done in both cases: a refused entry is replaced by the folder still in force, an accepted
    // one is shown trimmed and with its separator.
    EdtDir->setText(ToQString(TransferFolder));
}

void TPF104::TransferClick(int Tag) {
    if (gDataPath.empty() || TransferFolder.empty()) return;
    BitCancel->hide();
    LblMsg->show();
    // Tag 1 gives read and selected, 2 read and all, 3 write and selected, 4 write and all.
    const bool read = Tag <= 2, selected = Tag == 1 || Tag == 3;
    // Taken in full whatever is selected: TransferItems gets the names at the destination,
    // dataList for a read and mediaList for a write.
    std::vector<std::string> dataList = Items(LstDat1, false), mediaList = Items(LstDat2, false);
    if (read) {
        if (TransferItems(true, Items(LstDat2, selected), gDataPath, TransferFolder, dataList, Options)) {
            // Set by a successful read and cleared again in Prepare, so a later write or failed
            // read does not take back the OK result.
            SomethingRead = true;
            FillLists();
        }
    } else if (TransferItems(false, Items(LstDat1, selected), TransferFolder, gDataPath, mediaList, Options)) {
        FillLists();
    }
    LblMsg->hide();
    BitCancel->show();
}
