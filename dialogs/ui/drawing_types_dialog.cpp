/*
 * Edits the label templates of the drawing type file: a list on the left with name, text,
 * alignment and enclosure fields, and a palette of macro buttons on the right. Values holds the
 * rows. Selecting a row copies it from Values into the fields, 追加 and 変更 send the fields back to
 * Values, and FillList then rebuilds the list from it. The file at fPath is read once in the
 * constructor and written in SaveTypes, which 保存 calls before the dialog closes. The list is
 * refilled with its signals blocked, so that a rebuild is not taken for a click on a row.
 */
#include "dialogs/ui/drawing_types_dialog.h"
#include "dialogs/ui/dialog_buttons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/settings/program_ini.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"

namespace {

// Stored line breaks are CR LF; the memo works with LF.
QString MemoText(const std::string& Stored) { return ToQString(Stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Gives the position of the first checked button, or -1 when none is down. The order of the list
// is therefore the stored code: {btnLeft, btnCenter, btnRight} with btnCenter down gives 1. The
// alignment can give -1, since its three buttons may all be up.
int PressedIndex(std::initializer_list<QToolButton*> Buttons) {
    int i = 0;
    for (QToolButton* b : Buttons) {
        if (b->isChecked()) return i;
        ++i;
    }
    return -1;
}

}  // namespace

TAF001::TAF001(QWidget* Owner, const std::string& Folder) : QDialog(Owner), fPath(Folder + "/" + cDrawTypeFile) {
    setObjectName(QStringLiteral("AF001"));
    setWindowTitle(ToQString(GetProductName() + " 図面タイプ設定"));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    lstMain = new QTreeWidget(this);
    lstMain->setObjectName(QStringLiteral("lstMain"));
    lstMain->setRootIsDecorated(false);
    lstMain->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("揃え"), QStringLiteral("名称"), QStringLiteral("値"),
                              QStringLiteral("囲み")});
    // The five columns follow the order of the strings in Values.Row. ID, alignment and enclosure
    // are hidden rather than left out, so that FillList can pass a row on unchanged and the name
    // stays at 2 and the value at 3.
    lstMain->setColumnHidden(0, true);
    lstMain->setColumnHidden(1, true);
    lstMain->setColumnHidden(4, true);
    lstMain->setColumnWidth(2, 100);
    lstMain->setColumnWidth(3, 300);
    lstMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left->addWidget(lstMain);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("名称"), this));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    nameRow->addWidget(edtName);
    left->addLayout(nameRow);
    left->addWidget(new QLabel(QStringLiteral("値"), this));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    left->addWidget(Memo);
    auto tool = [&](QHBoxLayout* Row, const char* Name, const QString& Text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(Text);
        b->setCheckable(true);
        Row->addWidget(b);
        return b;
    };
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(new QLabel(QStringLiteral("揃え"), this));
    btnLeft = tool(alignRow, "btnLeft", QStringLiteral("左"));
    btnCenter = tool(alignRow, "btnCenter", QStringLiteral("中"));
    btnRight = tool(alignRow, "btnRight", QStringLiteral("右"));
    btnLeft->setChecked(true);
    alignRow->addSpacing(16);
    alignRow->addWidget(new QLabel(QStringLiteral("囲み"), this));
    btnNone = tool(alignRow, "btnNone", QStringLiteral("なし"));
    btnAll = tool(alignRow, "btnAll", QStringLiteral("一括"));
    btnOne = tool(alignRow, "btnOne", QStringLiteral("一行"));
    btnNone->setChecked(true);
    alignRow->addStretch(1);
    left->addLayout(alignRow);
    // The alignment buttons may all be up; the enclosure keeps one down.
    for (QToolButton* b : {btnLeft, btnCenter, btnRight})
        connect(b, &QToolButton::clicked, this, [this, b] {
            // The handler hangs on clicked, which setChecked does not emit, so RowClicked can set
            // the buttons without coming through here. Clicking a button that is already down
            // raises it; isChecked() is then false and the other two are left alone.
            for (QToolButton* o : {btnLeft, btnCenter, btnRight})
                if (o != b && b->isChecked()) o->setChecked(false);
            ApplyAlignment();
        });
    auto* frames = new QButtonGroup(this);
    for (QToolButton* b : {btnNone, btnAll, btnOne}) frames->addButton(b);
    frames->setExclusive(true);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // Whole-number division gives the row count, so the number of codes must be a multiple of
    // cMacroPaletteColumns for the last codes to have a row.
    typList = new QTableWidget(static_cast<int>(cMacroPaletteCodes.size()) / cMacroPaletteColumns, cMacroPaletteColumns,
                               this);
    typList->setObjectName(QStringLiteral("typList"));
    typList->horizontalHeader()->hide();
    typList->verticalHeader()->hide();
    typList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (size_t i = 0; i < cMacroPaletteCodes.size(); ++i) {
        const int code = cMacroPaletteCodes[i];
        // Codes fill the table row by row: with 4 columns, index 6 would land in row 1, column 2.
        const int r = static_cast<int>(i) / cMacroPaletteColumns, c = static_cast<int>(i) % cMacroPaletteColumns;
        // 255 marks a gap. Its cell stays empty but still uses up its index, which keeps the later
        // buttons in their places.
        if (code == 255) continue;
        auto* b = new QPushButton(ToQString(MacroCaption(code)), typList);
        b->setToolTip(ToQString(MacroCaption(code)));
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in
        // the name field could press a macro button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, code] { InsertMacro(code); });
        typList->setCellWidget(r, c, b);
    }
    typList->resizeColumnsToContents();
    right->addWidget(typList);
    auto* buttons = new QHBoxLayout;
    Button1 = AddRowButton(this, buttons, "Button1", QStringLiteral("追加"));
    Button2 = AddRowButton(this, buttons, "Button2", QStringLiteral("変更"));
    btnOk = AddRowButton(this, buttons, "btnOk", QStringLiteral("保存"));
    btnCan = AddRowButton(this, buttons, "btnCan", QStringLiteral("戻る"));
    right->addLayout(buttons);
    top->addLayout(right);
    connect(lstMain, &QTreeWidget::itemSelectionChanged, this, [this] { RowClicked(); });
    connect(Button1, &QPushButton::clicked, this, [this] { AddOrChange(0); });
    connect(Button2, &QPushButton::clicked, this, [this] { AddOrChange(1); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (SaveTypes()) accept();
    });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);

    // Loading comes last because FillList needs lstMain. FillList blocks the list's signals, so
    // the fields keep their starting state (左, なし, no text) until a row is selected.
    Values.Load(TMemIniFile(fPath));
    FillList();
}

void TAF001::FillList() {
    // Both clear() and setCurrentItem() can change the selection. Unblocked, that would run
    // RowClicked, which changes the model's selection and overwrites the fields in the middle of
    // the rebuild.
    QSignalBlocker block(lstMain);
    lstMain->clear();
    for (int i = 0; i < Values.Count(); ++i) {
        const auto row = Values.Row(i);
        QStringList texts;
        for (const std::string& t : row) texts << MemoText(t);
        lstMain->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    // A negative index means that no row is selected; the rebuilt list then has no current item
    // set here.
    if (Values.Selected() >= 0) lstMain->setCurrentItem(lstMain->topLevelItem(Values.Selected()));
}

// Sets the alignment of every paragraph in the memo through a cursor of its own, so the user's
// caret and selection stay put. With no button down it falls back to left, although AddOrChange
// still passes -1 to the model.
void TAF001::ApplyAlignment() {
    const Qt::Alignment a = btnCenter->isChecked() ? Qt::AlignHCenter : btnRight->isChecked() ? Qt::AlignRight : Qt::AlignLeft;
    QTextCursor all(Memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    all.mergeBlockFormat(f);
}

void TAF001::RowClicked() {
    const auto rows = lstMain->selectedItems();
    TDrawTypesModel::TEdits e;
    // An empty selection reaches the model as -1. When Select returns false the fields keep what
    // they hold.
    if (!Values.Select(rows.isEmpty() ? -1 : lstMain->indexOfTopLevelItem(rows.front()), e)) return;
    btnLeft->setChecked(e.Align == 0);
    btnCenter->setChecked(e.Align == 1);
    btnRight->setChecked(e.Align == 2);
    edtName->setText(ToQString(e.Name));
    Memo->setPlainText(MemoText(e.Value));
    // Must follow setPlainText, which replaces the paragraphs along with their formats, and the
    // alignment buttons, from which it reads the choice.
    ApplyAlignment();
    // An exclusive group ignores setChecked(false) on the button that is down. Going from 0 to 2,
    // btnNone stays down until btnOne is checked, and that lifts it.
    btnNone->setChecked(e.Frame == 0);
    btnAll->setChecked(e.Frame == 1);
    btnOne->setChecked(e.Frame == 2);
}

void TAF001::InsertMacro(int Code) {
    const std::string macro = MacroText(Code);
    if (macro.empty()) return;
    // insertText replaces any selected text and leaves the cursor behind the macro. Setting it
    // back on the memo and returning the focus lets typing go on from there.
    QTextCursor c = Memo->textCursor();
    c.insertText(ToQString(macro));
    Memo->setTextCursor(c);
    Memo->setFocus();
}

// Tag 0 adds a row, any other value changes one. A refused change returns early and leaves fields
// and list untouched. Otherwise the fields are filled again from the strings handed to the model,
// and the alignment is set anew because setPlainText dropped it.
void TAF001::AddOrChange(int Tag) {
    std::string name = FromQString(edtName->text());
    std::string value = FromQString(Memo->toPlainText());
    const int align = PressedIndex({btnLeft, btnCenter, btnRight});
    const int frame = PressedIndex({btnNone, btnAll, btnOne});
    if (Tag == 0)
        Values.Add(align, name, value, frame);
    else if (!Values.Change(align, name, value, frame))
        return;
    edtName->setText(ToQString(name));
    Memo->setPlainText(MemoText(value));
    ApplyAlignment();
    FillList();
}

bool TAF001::SaveTypes() {
    std::string error;
    if (Values.SaveToFile(fPath, error)) return true;
    MessageDlg(error, mtError, {mbOK});
    return false;
}
