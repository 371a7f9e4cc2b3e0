/*
 * Lets the user edit the layout of a tally report on screen. The editor window works on its own
 * copy of the layout: a mode chosen from the menus decides what a click on the sheet does, and
 * changes made by clicking rebuild a sample page that the box paints. Item changes go through one
 * dialog with four panels, whose Set methods fill the fields and whose Take methods read them back
 * after OK. Mouse events are offered to the two-button gestures first and count towards clicks if
 * those decline them. The copy is handed to SaveTallyLayout on saving and dropped on discarding.
 */
#include "tally/ui/tally_layout_forms.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "geometry/ui/paint_box_widget.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/printer.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_progress_window.h"
#include "platform/ui/qt_text.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_page_file.h"
#include "tally/tally_records.h"
#include "tally/ui/tally_print_dialog.h"

namespace {

// Where the area and text dialogs were last closed, kept for the run of the program. A negative x
// means that no position is remembered yet.
QPoint gItemDialogPos(-1, -1);

QLineEdit* Edit(QWidget* Parent) {
    auto* e = new QLineEdit(Parent);
    e->setMaximumWidth(90);
    return e;
}

QComboBox* Combo(QWidget* Parent, int Count, std::string (*Name)(int)) {
    auto* c = new QComboBox(Parent);
    // Entries are added in code order, so the list index is the stored code and the Set and Take
    // methods need no translation.
    for (int i = 0; i < Count; ++i) c->addItem(ToQString(Name(i)));
    return c;
}

std::string Text(const QLineEdit* E) { return FromQString(E->text()); }
QString Mm(double V) { return ToQString(Inner100ToStr(V)); }

std::string CellText(const QTableWidget* G, int R, int C) {
    const QTableWidgetItem* it = G->item(R, C);
    // A cell that was never filled has no item in Qt; it reads as an empty text.
    return it ? FromQString(it->text()) : std::string();
}

TColor Env(size_t Row, TColor Def) { return Row < gEnvColors.size() ? gEnvColors[Row] : Def; }

}  // namespace

// --- TSF004 ---

TSF004::TSF004(QWidget* Parent) : QDialog(Parent) {
    // Builds all four panels at once and hides them; one of the Set methods must be called before
    // showing the dialog, as it picks the panel and fills it.
    setWindowTitle(QStringLiteral("変更処理"));
    auto* v = new QVBoxLayout(this);

    auto* area = new QWidget(this);
    auto* af = new QFormLayout(area);
    AreaKind = Combo(area, cTallyAreaKinds, TallyAreaKindName);
    af->addRow(QStringLiteral("エリア種"), AreaKind);
    const char* ac[4] = {"始点Ｘ", "始点Ｙ", "終点Ｘ", "終点Ｙ"};
    // The position in the array fixes the meaning of each field: 0 and 1 are the start, 2 and 3
    // the end. SetArea and TakeArea rely on this order.
    for (int i = 0; i < 4; ++i) af->addRow(ToQString(ac[i]), AreaEdits[static_cast<size_t>(i)] = Edit(area));

    auto* text = new QWidget(this);
    auto* tf = new QFormLayout(text);
    TextKind = Combo(text, cTallyItemKinds, TallyItemName);
    TextBase = Combo(text, 10, TallyBasePointName);
    TextLine = Combo(text, 6, TallyLineTypeName);
    tf->addRow(QStringLiteral("文字種"), TextKind);
    tf->addRow(QStringLiteral("文字基点"), TextBase);
    const char* tc[6] = {"Sx", "Sy", "Ex", "Ey", "W", "H"};
    for (int i = 0; i < 6; ++i) tf->addRow(ToQString(tc[i]), TextEdits[static_cast<size_t>(i)] = Edit(text));
    auto* size = new QHBoxLayout;
    // The size field takes the seventh slot, after the six created in the loop, so that SetText
    // and TakeText can handle all seven alike.
    size->addWidget(TextEdits[6] = Edit(text));
    size->addWidget(new QLabel(QStringLiteral("（０は印字しません）"), text));
    tf->addRow(QStringLiteral("文字ｻｲｽﾞ"), size);
    tf->addRow(QStringLiteral("文字"), TextString = new QLineEdit(text));
    tf->addRow(QStringLiteral("線種"), TextLine);

    auto* frame = new QWidget(this);
    auto* ff = new QFormLayout(frame);
    FrameOuter = Combo(frame, 6, TallyLineTypeName);
    FrameInner = Combo(frame, 6, TallyLineTypeName);
    ff->addRow(QStringLiteral("外線種"), FrameOuter);
    ff->addRow(QStringLiteral("内線種"), FrameInner);
    const char* fc[7] = {"Sx", "Sy", "Ex", "Ey", "行幅", "行数", "列線数"};
    for (int i = 0; i < 7; ++i) ff->addRow(ToQString(fc[i]), FrameEdits[static_cast<size_t>(i)] = Edit(frame));
    FrameGrid = new QTableWidget(0, 1, frame);
    FrameGrid->horizontalHeader()->hide();
    ff->addRow(FrameGrid);
    // The number of lines typed here sets the rows of the grid. Text that is no number, or one
    // outside 0 to cMaxFrameLines, leaves the grid alone, so half-typed input does not wipe
    // positions already entered.
    connect(FrameEdits[6], &QLineEdit::textChanged, this, [this](const QString& t) {
        bool ok = false;
        int n = t.toInt(&ok);
        if (ok && n >= 0 && n <= cMaxFrameLines) FrameGrid->setRowCount(n);
    });

    auto* cols = new QWidget(this);
    auto* cf = new QFormLayout(cols);
    ColumnCount = new QSpinBox(cols);
    // At least one column; the range also lifts the spin box from Qt's initial 0 to 1, which
    // matches the one row the grid starts with.
    ColumnCount->setRange(1, 99);
    ColumnGrid = new QTableWidget(1, 1, cols);
    ColumnGrid->horizontalHeader()->hide();
    cf->addRow(QStringLiteral("列数"), ColumnCount);
    cf->addRow(ColumnGrid);
    // Shrinking the count discards the cells of the removed rows; raising it again brings back
    // empty ones.
    connect(ColumnCount, &QSpinBox::valueChanged, this, [this](int n) { ColumnGrid->setRowCount(n); });

    // This order defines the panel numbers that ShowPanel takes: 0 area, 1 text, 2 frame, 3
    // columns.
    fPanels = {area, text, frame, cols};
    for (QWidget* p : fPanels) {
        p->hide();
        v->addWidget(p);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSF004::ShowPanel(int Panel) {
    if (Panel < 0 || Panel > 3) throw Exception("PanelTypeが不正");
    // Everything is hidden first, so a dialog that is filled twice still shows a single panel.
    for (QWidget* p : fPanels) p->hide();
    fPanels[static_cast<size_t>(Panel)]->show();
    // The panels differ in height, so the dialog is fitted to the one now visible.
    adjustSize();
}

void TSF004::SetArea(const TallyArea& A) {
    ShowPanel(0);
    AreaKind->setCurrentIndex(A.Kind);
    const double v[4] = {A.StartX, A.StartY, A.EndX, A.EndY};
    // The numbers go through Inner100ToStr into the fields; TakeArea hands the typed texts on as
    // they are and leaves reading them to ConfirmAreaDialog.
    for (size_t i = 0; i < 4; ++i) AreaEdits[i]->setText(Mm(v[i]));
}

void TSF004::TakeArea(TallyArea& A) const {
    ConfirmAreaDialog(A, AreaKind->currentIndex(), Text(AreaEdits[0]), Text(AreaEdits[1]), Text(AreaEdits[2]),
                      Text(AreaEdits[3]));
}

void TSF004::SetText(const TallyText& T) {
    ShowPanel(1);
    TTextDialogValues v = TextDialogValues(T);
    TextKind->setCurrentIndex(v.Kind);
    TextBase->setCurrentIndex(v.BasePoint);
    TextLine->setCurrentIndex(v.LineType);
    // The pointers follow the order of TextEdits, with the size last. TakeText uses the same list
    // in the other direction, so a change of order has to be made in both.
    const std::string* s[7] = {&v.SX, &v.SY, &v.EX, &v.EY, &v.W, &v.H, &v.Size};
    for (size_t i = 0; i < 7; ++i) TextEdits[i]->setText(ToQString(*s[i]));
    TextString->setText(ToQString(v.Text));
}

void TSF004::TakeText(TallyText& T) const {
    TTextDialogValues v;
    v.Kind = TextKind->currentIndex();
    v.BasePoint = TextBase->currentIndex();
    v.LineType = TextLine->currentIndex();
    std::string* s[7] = {&v.SX, &v.SY, &v.EX, &v.EY, &v.W, &v.H, &v.Size};
    for (size_t i = 0; i < 7; ++i) *s[i] = Text(TextEdits[i]);
    v.Text = Text(TextString);
    // T is touched at this point and not before, after all fields have been gathered in v.
    ConfirmTextDialog(T, v);
}

void TSF004::SetFrame(const TallyFrame& F) {
    ShowPanel(2);
    TFrameDialogValues v = FrameDialogValues(F);
    FrameOuter->setCurrentIndex(v.OuterLine);
    FrameInner->setCurrentIndex(v.InnerLine);
    const std::string* s[7] = {&v.SX, &v.SY, &v.EX, &v.EY, &v.RowHeight, &v.RowCount, &v.LineCount};
    // Filling the seventh field fires textChanged, which already sizes the grid from the line
    // count.
    for (size_t i = 0; i < 7; ++i) FrameEdits[i]->setText(ToQString(*s[i]));
    // Sized again from the positions themselves, because each of them needs a row even if the line
    // count text differs or was not accepted.
    FrameGrid->setRowCount(static_cast<int>(v.Positions.size()));
    for (size_t j = 0; j < v.Positions.size(); ++j)
        FrameGrid->setItem(static_cast<int>(j), 0, new QTableWidgetItem(ToQString(v.Positions[j])));
}

void TSF004::TakeFrame(TallyFrame& F) const {
    TFrameDialogValues v;
    v.OuterLine = FrameOuter->currentIndex();
    v.InnerLine = FrameInner->currentIndex();
    std::string* s[7] = {&v.SX, &v.SY, &v.EX, &v.EY, &v.RowHeight, &v.RowCount, &v.LineCount};
    for (size_t i = 0; i < 7; ++i) *s[i] = Text(FrameEdits[i]);
    // The grid's rows decide how many positions are passed on, not the text of the line count:
    // after "5" is changed to "abc" there are still five. Empty cells go along as empty texts.
    for (int j = 0; j < FrameGrid->rowCount(); ++j) v.Positions.push_back(CellText(FrameGrid, j, 0));
    ConfirmFrameDialog(F, v);
}

void TSF004::SetColumns(const std::vector<double>& Columns) {
    ShowPanel(3);
    // No columns still gives one row to type in, and 120 columns give 99, the most the spin box
    // allows.
    ColumnCount->setValue(std::clamp(static_cast<int>(Columns.size()), 1, 99));
    // Set directly as well, because Qt does not emit valueChanged when the new value equals the
    // old one.
    ColumnGrid->setRowCount(ColumnCount->value());
    for (size_t i = 0; i < Columns.size() && i < 99; ++i)
        ColumnGrid->setItem(static_cast<int>(i), 0, new QTableWidgetItem(ToQString(FloatToStrTrim(Columns[i]))));
}

void TSF004::TakeColumns(std::vector<double>& Columns) const {
    std::vector<std::string> cells;
    // An empty cell keeps its place as an empty text, so the index in cells remains the column
    // number.
    for (int i = 0; i < ColumnGrid->rowCount(); ++i) cells.push_back(CellText(ColumnGrid, i, 0));
    ConfirmColumnsDialog(Columns, ColumnCount->value(), cells);
}

namespace {

template <typename Set, typename Take>
bool RunItemDialog(QWidget* Parent, bool Remember, Set set, Take take) {
    // Common course of the four item dialogs: fill, place, run, and take the values back after OK.
    // The item is left untouched on cancel, which lets callers pass their live data.
    TSF004 d(Parent);
    set(d);
    // Follows set(d), which has already chosen the panel and fitted the size.
    if (Remember && gItemDialogPos.x() >= 0) d.move(gItemDialogPos);
    const bool ok = d.exec() == QDialog::Accepted;
    // Stored after cancel too, and before take, so the position is kept even if taking the values
    // throws.
    if (Remember) gItemDialogPos = d.pos();
    if (ok) take(d);
    return ok;
}

}  // namespace

bool EditAreaDialog(QWidget* Parent, TallyArea& Area) {
    // Areas and texts share one remembered position; frames and columns are opened wherever Qt
    // puts them.
    return RunItemDialog(Parent, true, [&](TSF004& d) { d.SetArea(Area); }, [&](TSF004& d) { d.TakeArea(Area); });
}
bool EditTextDialog(QWidget* Parent, TallyText& Text) {
    return RunItemDialog(Parent, true, [&](TSF004& d) { d.SetText(Text); }, [&](TSF004& d) { d.TakeText(Text); });
}
bool EditFrameDialog(QWidget* Parent, TallyFrame& Frame) {
    return RunItemDialog(Parent, false, [&](TSF004& d) { d.SetFrame(Frame); },
                         [&](TSF004& d) { d.TakeFrame(Frame); });
}
bool EditColumnsDialog(QWidget* Parent, std::vector<double>& Columns) {
    return RunItemDialog(Parent, false, [&](TSF004& d) { d.SetColumns(Columns); },
                         [&](TSF004& d) { d.TakeColumns(Columns); });
}

// --- TSF006 ---

TSF006::TSF006(const std::array<TallyDetail, cTallyDetails>& Details, const std::array<bool, 3>& PageFlags,
               QWidget* Parent)
    : QDialog(Parent), fDetails(Details), fFlags(PageFlags) {
    // The dialog edits the copies fDetails and fFlags, so closing it by discard leaves the
    // caller's layout as it was.
    setWindowTitle(QStringLiteral("集計帳票の詳細設定"));
    resize(627, 529);
    auto* v = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* m = menu->addMenu(QStringLiteral("メニュー"));
    connect(m->addAction(QStringLiteral("保存終了")), &QAction::triggered, this, [this] { SaveAndClose(); });
    connect(m->addAction(QStringLiteral("破棄終了")), &QAction::triggered, this, &QDialog::reject);
    v->setMenuBar(menu);
    const char* flags[3] = {"改頁毎に小計を表示", "改頁毎に行番を初期化", "行単位で省略確認"};
    auto* top = new QHBoxLayout;
    for (size_t i = 0; i < 3; ++i) {
        FlagBoxes[i] = new QCheckBox(ToQString(flags[i]), this);
        FlagBoxes[i]->setChecked(fFlags[i]);
        top->addWidget(FlagBoxes[i]);
    }
    v->addLayout(top);
    // Indexed by the detail's area kind: kinds 0 to 2 have their own tint, and kind 3 or higher is
    // shown in white. The legend below uses the same table.
    static const QColor cAreaColours[4] = {QColor(241, 239, 165), QColor(255, 217, 179), QColor(185, 244, 168),
                                           QColor(Qt::white)};
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("色説明"), this));
    const char* names[4] = {"ﾍｯﾀﾞ", "ﾌｯﾀ", "ﾀｲﾄﾙ", "ﾃﾞｰﾀ1行"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(ToQString(names[i]), this);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cAreaColours[i]);
        l->setPalette(p);
        legend->addWidget(l);
    }
    legend->addStretch(1);
    legend->addWidget(new QLabel(QStringLiteral("0：なし　１：改行　２：改頁"), this));
    v->addLayout(legend);

    asg = new QTableWidget(0, 12, this);
    asg->setHorizontalHeaderLabels({"ID", QStringLiteral("項目"), QStringLiteral("表示名称"), QStringLiteral("ｿｰﾄ"),
                                    QStringLiteral("昇/降"), QStringLiteral("行番"), QStringLiteral("改ﾀｲﾄﾙ"),
                                    QStringLiteral("改頁"), QStringLiteral("小計"), QStringLiteral("合計"),
                                    QStringLiteral("省略"), QStringLiteral("空白行")});
    asg->setColumnHidden(0, true);
    asg->verticalHeader()->hide();
    v->addWidget(asg, 1);
    for (const TallyDetail& d : fDetails) {
        // Unused details get no row, so a row number is not an index into fDetails. The hidden ID
        // column makes the link back when saving.
        if (!d.Used) continue;
        const int r = asg->rowCount();
        asg->insertRow(r);
        auto cell = [&](int c, const std::string& t, bool Editable) {
            auto* it = new QTableWidgetItem(ToQString(t));
            // Cells not marked editable are merely enabled, which also keeps them from being
            // selected. Editable ones retain Qt's default flags.
            if (!Editable) it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(cAreaColours[std::min<int>(d.AreaKind, 3)]);
            asg->setItem(r, c, it);
            return it;
        };
        auto check = [&](int c, bool On) {
            auto* it = cell(c, "", false);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            it->setCheckState(On ? Qt::Checked : Qt::Unchecked);
        };
        cell(0, IntToStr(d.Id), false);
        // An ID outside the known item kinds shows an empty name instead of being looked up.
        cell(1, d.Id >= 0 && d.Id < cTallyItemKinds ? TallyItemName(d.Id) : "", false);
        cell(2, d.Name, true);
        cell(3, IntToStr(d.Sort), true);
        check(4, d.Descending);
        check(5, d.LineNo);
        check(6, d.TitleBreak);
        cell(7, IntToStr(d.BreakKind), true);
        check(8, d.SubTotal);
        check(9, d.Total);
        check(10, d.Omission);
        check(11, d.Blank);
    }
}

// Reads the grid back row by row and closes the dialog once every row has passed. A bad number
// reports itself and leaves the dialog open; rows before it are then already in fDetails, but the
// caller does not fetch them unless a later attempt is accepted.
void TSF006::SaveAndClose() {
    for (size_t i = 0; i < 3; ++i) fFlags[i] = FlagBoxes[i]->isChecked();
    auto on = [&](int r, int c) { return asg->item(r, c)->checkState() == Qt::Checked; };
    for (int r = 0; r < asg->rowCount(); ++r) {
        Integer id = 0, sort = 0, brk = 0;
        // IDs count from 1 and the array from 0, so ID 1 belongs to fDetails[0]. A row whose ID
        // does not fit the array is passed over.
        if (!TryStrToInt(CellText(asg, r, 0), id) || id < 1 || id > cTallyDetails) continue;
        if (!TryStrToInt(CellText(asg, r, 3), sort)) {
            MessageDlg("'" + CellText(asg, r, 3) + "' は整数ではありません。", mtError, {mbOK});
            return;
        }
        // The value is stored in a Byte, so anything above 255 would be cut by the cast below: 256
        // would become 0.
        if (!TryStrToInt(CellText(asg, r, 7), brk) || brk < 0 || brk > 255) {
            MessageDlg("改頁には 0 から 255 の整数を入力してください。", mtError, {mbOK});
            return;
        }
        TallyDetail& d = fDetails[static_cast<size_t>(id - 1)];
        const std::string name = CellText(asg, r, 2);
        // Shortened to the length that Cp932FitLength allows for a limit of 50, rather than at a
        // fixed index, since the text may hold characters of several bytes.
        d.Name = name.substr(0, Cp932FitLength(name, 50));
        d.Sort = sort;
        d.Descending = on(r, 4);
        d.LineNo = on(r, 5);
        d.TitleBreak = on(r, 6);
        d.BreakKind = static_cast<Byte>(brk);
        d.SubTotal = on(r, 8);
        d.Total = on(r, 9);
        d.Omission = on(r, 10);
        d.Blank = on(r, 11);
    }
    accept();
}

bool EditDetailsDialog(QWidget* Parent, TallyLayout& Layout) {
    // The three page flags travel by position, in the order subtotal, line number, omission. The
    // boxes of the dialog and the assignments below depend on the same order.
    TSF006 d(Layout.Details, {Layout.PageSubTotal, Layout.PageLineNo, Layout.PageOmission}, Parent);
    if (d.exec() != QDialog::Accepted) return false;
    Layout.Details = d.Details();
    Layout.PageSubTotal = d.PageFlags()[0];
    Layout.PageLineNo = d.PageFlags()[1];
    Layout.PageOmission = d.PageFlags()[2];
    return true;
}

// --- TSF003 ---

TSF003::TSF003(QWidget* Parent) : QDialog(Parent) {
    // Loads the layout of the current report kind and builds the window around it; the sample is
    // composed when the window is first shown. Menu actions that wait for a click merely set the
    // mode.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(QStringLiteral("集計帳票の設定"));
    resize(1000, 700);
    fLayout = LoadTallyLayout(gTallyReportKind);
    // Said when the file is first read: its save will not store the
    // defaults shown in place of what it could not hold.
    if (const std::string why = TallyLayoutRefusal(fLayout, TallyLayoutPath()); !why.empty()) {
        // The wait cursor is lifted for the message and pushed again, which keeps the calls paired
        // with the restore at the end.
        QApplication::restoreOverrideCursor();
        MessageDlg(why, mtWarning, {mbOK});
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // ClickAt opens its dialogs through these three members instead of calling them directly, so
    // each must be set before a click that needs it.
    OnEditArea = [this](TallyArea& a) { return EditAreaDialog(this, a); };
    OnEditText = [this](TallyText& t) { return EditTextDialog(this, t); };
    OnEditFrame = [this](TallyFrame& f) { return EditFrameDialog(this, f); };

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* bar = new QMenuBar(this);
    QMenu* m = bar->addMenu(QStringLiteral("メニュー"));
    connect(m->addAction(QStringLiteral("印刷")), &QAction::triggered, this, [this] { PrintSample(); });
    connect(m->addAction(QStringLiteral("保存終了")), &QAction::triggered, this, [this] { SaveAndClose(); });
    connect(m->addAction(QStringLiteral("破棄終了")), &QAction::triggered, this, &QDialog::reject);
    // The connected slot copies Mode. The helper itself captures by reference and may be used
    // within this constructor alone.
    auto mode = [&](QMenu* menu, const char* caption, int Mode) {
        connect(menu->addAction(ToQString(caption)), &QAction::triggered, this, [this, Mode] { SetMode(Mode); });
    };
    QMenu* add = bar->addMenu(QStringLiteral("追加"));
    mode(add, "エリア", lemAddArea);
    mode(add, "文字", lemAddText);
    mode(add, "枠", lemAddFrame);
    QMenu* change = bar->addMenu(QStringLiteral("変更"));
    mode(change, "エリア", lemChangeArea);
    mode(change, "文字", lemChangeText);
    mode(change, "枠", lemChangeFrame);
    connect(change->addAction(QStringLiteral("$帳票タイトル$")), &QAction::triggered, this, [this] {
        bool ok = false;
        QString t = QInputDialog::getText(this, QStringLiteral("定数設定"),
                                          QStringLiteral("$帳票タイトル$  を設定してください。"), QLineEdit::Normal,
                                          ToQString(fLayout.Page.Title.str()), &ok);
        // Cancel leaves the title alone; an empty text confirmed with OK is taken over as the new
        // title.
        if (ok) fLayout.Page.Title.set(FromQString(t));
    });
    fPaperMenu = change->addMenu(QStringLiteral("用紙サイズ"));
    // An action group is exclusive by default in Qt, so one paper size at a time carries the tick.
    auto* papers = new QActionGroup(this);
    for (const std::string& name : TallyPaperNames()) {
        QAction* a = fPaperMenu->addAction(ToQString(name));
        a->setCheckable(true);
        a->setChecked(name == fLayout.Page.PaperName.str());
        papers->addAction(a);
        connect(a, &QAction::triggered, this, [this, name] { ChoosePaperName(name); });
    }
    QMenu* del = bar->addMenu(QStringLiteral("削除"));
    mode(del, "エリア", lemDeleteArea);
    mode(del, "文字", lemDeleteText);
    QMenu* details = bar->addMenu(QStringLiteral("詳細設定"));
    QAction* detailItem = details->addAction(QStringLiteral("詳細設定"));
    detailItem->setVisible(false);
    connect(detailItem, &QAction::triggered, this, [this] {
        RefreshDetailUse(fLayout);
        EditDetailsDialog(this, fLayout);
    });
    QAction* cols = bar->addAction(QStringLiteral("列設定"));
    connect(cols, &QAction::triggered, this, [this] {
        // Leaves the click mode, so that a click after this dialog does not carry on with an
        // earlier add, change or delete.
        SetMode(lemNone);
        // A copy is edited and stored back on OK, so the layout does not change while the dialog
        // is open.
        std::vector<double> c = fLayout.Columns;
        if (EditColumnsDialog(this, c)) fLayout.Columns = c;
    });
    v->setMenuBar(bar);

    pntBrd = new TQPaintBoxWidget(this);
    pntBrd->JWZoomOn = false;
    pntBrd->QPDragDraw = false;
    pntBrd->SetColor(Env(0, clWhite));
    v->addWidget(pntBrd, 1);
    auto* status = new QStatusBar(this);
    sbrMsg0 = new QLabel(status);
    sbrMsg0->setMinimumWidth(160);
    sbrMsg0->setAlignment(Qt::AlignCenter);
    sbrMsg1 = new QLabel(status);
    sbrMsg1->setMinimumWidth(400);
    status->addWidget(sbrMsg0);
    status->addWidget(sbrMsg1, 1);
    v->addWidget(status);

    fGestures.OnHint = [this](const std::string& h) { sbrMsg1->setText(ToQString(h)); };
    pntBrd->OnPaint = [this] { Paint(); };
    pntBrd->OnMouseDown = [this](TMouseButton, TShiftState s, int32_t x, int32_t y) {
        HandleMouse(kTallyPress, s, x, y);
    };
    pntBrd->OnMouseMove = [this](TShiftState s, int32_t x, int32_t y) { HandleMouse(kTallyMove, s, x, y); };
    pntBrd->OnMouseUp = [this](TMouseButton, TShiftState s, int32_t x, int32_t y) {
        HandleMouse(kTallyRelease, s, x, y);
    };

    ResetTallyPageState();
    FitView();
    QApplication::restoreOverrideCursor();
}

TSF003::~TSF003() = default;

QString TSF003::Status() const { return sbrMsg0->text(); }

void TSF003::FitView() {
    // The size is kept at one pixel or more, because a box that has not been laid out may report
    // less.
    fView.Width = std::max(1, pntBrd->Width());
    fView.Height = std::max(1, pntBrd->Height());
    fView.Fit(fLayout.Page, TallyViewMargin());
}

void TSF003::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Fitted again at every showing, since Qt gives the box its real size as the window appears
    // and the fit in the constructor came before that.
    FitView();
    if (!fShownOnce) {
        // The sample is composed once here; afterwards the editing commands renew it.
        fShownOnce = true;
        ComposeSample();
    }
    pntBrd->Repaint();
}

void TSF003::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    // The box is still null if a resize event comes before the constructor has created it.
    if (pntBrd) fView.Resize(std::max(1, pntBrd->Width()), std::max(1, pntBrd->Height()));
}

void TSF003::ComposeSample() {
    // Returns how many items the layout asked for, which may be more than a page can hold. The
    // count is compared with the limit below to decide on the notice, and a layout that fits
    // clears an earlier one.
    const int asked = ComposeLayoutSample(fLayout);
    LoadTallyPage(1);
    // The page holds 2000 items; say so rather than drop the rest unseen.
    sbrMsg0->setText(asked > cTallyPageItems
                         ? ToQString("見本は先頭の " + IntToStr(cTallyPageItems) + " 項目だけを表示しています")
                         : QString());
}

void TSF003::Recompose() {
    ComposeSample();
    pntBrd->Repaint();
}

void TSF003::Paint() {
    fView.Width = std::max(1, pntBrd->Width());
    fView.Height = std::max(1, pntBrd->Height());
    TCanvas& c = *pntBrd->Canvas();
    PaintTallyPage(c, fView, fLayout.Page, Env(0, clWhite), Env(1, clGray));
    // The marking of the picked item is drawn as part of each repaint. To remove it, set fBand to
    // 0 and repaint; there is no separate erase.
    if (fBand != 0) {
        c.Pen()->SetColor(Env(6, clRed));
        c.Pen()->SetMode(pmXor);
        c.Pen()->SetStyle(psSolid);
        c.Pen()->SetWidth(3);
        auto seg = [&](double X1, double Y1, double X2, double Y2) {
            c.MoveTo(fView.PixelX(X1), fView.PixelY(Y1));
            c.LineTo(fView.PixelX(X2), fView.PixelY(Y2));
        };
        const double* p = fBandPts;
        // 1 is a single line between the two points, as for a line item; any other non-zero value
        // draws the four sides of the rectangle they span.
        if (fBand == 1) {
            seg(p[0], p[1], p[2], p[3]);
        } else {
            seg(p[0], p[1], p[2], p[1]);
            seg(p[2], p[1], p[2], p[3]);
            seg(p[2], p[3], p[0], p[3]);
            seg(p[0], p[3], p[0], p[1]);
        }
        // Back to normal drawing, so that nothing painted later is combined with the pixels
        // beneath it.
        c.Pen()->SetMode(pmCopy);
    }
    // Last, so that the figure of a running gesture lies on the finished page and marking.
    fGestures.Repainted(*pntBrd);
}

void TSF003::SetMode(int Mode) {
    // The mode stays until another is chosen, so several items can be handled one after the other.
    fMode = Mode;
    pntBrd->Repaint();
}

void TSF003::ChoosePaperName(const std::string& Name) {
    ChoosePaper(fLayout, Name);
    // The ticks follow the name now in the layout rather than the one clicked, so they tell which
    // paper is in force.
    for (QAction* a : fPaperMenu->actions()) a->setChecked(FromQString(a->text()) == fLayout.Page.PaperName.str());
    // Another paper changes the sheet's extent, and the old view would no longer fit it.
    FitView();
    pntBrd->Repaint();
}

void TSF003::SetBandRect(double X1, double Y1, double X2, double Y2) {
    fBand = 2;
    fBandPts[0] = X1, fBandPts[1] = Y1, fBandPts[2] = X2, fBandPts[3] = Y2;
    // Repaints at once, because the callers open a dialog next and the marking has to be visible
    // behind it.
    pntBrd->Repaint();
}

void TSF003::SetBandText(const TallyText& T) {
    const TPoint2D o = AreaOrigin(fLayout, T.AreaId);
    // A line item is marked from its start to its end point, as a box around its start would not
    // show where it runs.
    if (T.Kind == kTallyLine) {
        fBand = 1;
        fBandPts[0] = o.X + T.StartX, fBandPts[1] = o.Y - T.StartY;
        fBandPts[2] = o.X + T.EndX, fBandPts[3] = o.Y - T.EndY;
        pntBrd->Repaint();
        return;
    }
    // Item positions are relative to the area's origin, with Y subtracted from it. For an origin
    // of (1000, 5000) and a start of (200, 300) the centre is (1200, 4700).
    const double cx = o.X + T.StartX, cy = o.Y - T.StartY;
    // Half sizes lose their fraction: a width of 101 gives 50, so around the centre 1200 the box
    // runs from 1150 to 1250.
    const double hw = std::trunc(T.Width / 2), hh = std::trunc(T.Height / 2);
    SetBandRect(cx - hw, cy - hh, cx + hw, cy + hh);
}

bool TSF003::AskDelete() { return MessageBox("削除しますか?", "確認", MB_OKCANCEL) == IDOK; }

// Carries out the current mode at a point given in sheet coordinates. A click that hits no item,
// or a cancelled dialog for a new item, returns without changing the layout.
void TSF003::ClickAt(double X, double Y) {
    switch (fMode) {
    case lemAddArea: {
        TallyArea a;
        a.Id = NextFreeAreaId(fLayout);
        // The new area lives in a local until OK, so cancelling uses up neither an entry nor its
        // ID.
        if (!OnEditArea(a)) return;
        fLayout.Areas.push_back(a);
        SortAreasByTop(fLayout);
        Recompose();
        break;
    }
    case lemChangeArea: {
        const int i = PickArea(fLayout, X, Y);
        if (i < 0) return;
        // A reference into the list, so the dialog edits the area in place. It must not be used
        // after the sort below, which may move another area into this slot.
        TallyArea& a = fLayout.Areas[static_cast<size_t>(i)];
        SetBandRect(a.StartX, a.StartY, a.EndX, a.EndY);
        OnEditArea(a);
        // Cleared before Recompose, whose repaint then shows the page without the marking.
        fBand = 0;
        SortAreasByTop(fLayout);
        Recompose();
        break;
    }
    case lemDeleteArea: {
        const int i = PickArea(fLayout, X, Y);
        if (i < 0) return;
        const TallyArea& a = fLayout.Areas[static_cast<size_t>(i)];
        SetBandRect(a.StartX, a.StartY, a.EndX, a.EndY);
        const bool yes = AskDelete();
        // The marking goes whatever the answer is, which is why the repaint stands outside the
        // condition.
        fBand = 0;
        if (yes) {
            DeleteArea(fLayout, i);
            // Without the repaint that Recompose would add, since one follows below for both
            // answers.
            ComposeSample();
        }
        pntBrd->Repaint();
        break;
    }
    case lemAddText: {
        const int i = PickArea(fLayout, X, Y);
        // A text belongs to an area, so a click outside all areas adds nothing.
        if (i < 0) return;
        TallyText t = NewTextAt(fLayout.Areas[static_cast<size_t>(i)], X, Y);
        if (!OnEditText(t)) return;
        fLayout.Texts.push_back(t);
        Recompose();
        break;
    }
    case lemChangeText: {
        const int i = PickText(fLayout, X, Y);
        if (i < 0) return;
        // Edited in place like an area. The texts are not sorted here, so the index found by
        // PickText stays good.
        TallyText& t = fLayout.Texts[static_cast<size_t>(i)];
        SetBandText(t);
        OnEditText(t);
        fBand = 0;
        Recompose();
        break;
    }
    case lemDeleteText: {
        const int i = PickText(fLayout, X, Y);
        if (i < 0) return;
        SetBandText(fLayout.Texts[static_cast<size_t>(i)]);
        const bool yes = AskDelete();
        fBand = 0;
        if (yes) {
            fLayout.Texts.erase(fLayout.Texts.begin() + i);
            ComposeSample();
        }
        pntBrd->Repaint();
        break;
    }
    case lemAddFrame: {
        // A frame is entered entirely in its dialog; the position of the click plays no part.
        TallyFrame f;
        if (!OnEditFrame(f)) return;
        fLayout.Frames.push_back(f);
        Recompose();
        break;
    }
    case lemChangeFrame: {
        const int i = PickFrame(fLayout, X, Y);
        if (i < 0) return;
        // Frames are changed without a marking. After a cancel the sample is composed again from
        // unchanged data.
        OnEditFrame(fLayout.Frames[static_cast<size_t>(i)]);
        Recompose();
        break;
    }
    default: break;
    }
}

void TSF003::HandleMouse(int Kind, TShiftState Shift, int X, int Y) {
    // A two-button gesture often begins with one button going down alone, which is first noted as
    // a click. When the second follows, the gesture takes over and the click is reset, so the
    // later release does not edit anything.
    if (fGestures.Handle(Kind, Shift, X, Y, *pntBrd, fView, fLayout.Page)) {
        fClick = TLayoutClick{};
        return;
    }
    if (Kind == kTallyPress) fClick.Press(Shift & ssLeft, Shift & ssRight, X, Y);
    if (Kind != kTallyRelease) return;
    // Given the same drag distance as the gestures, so that Release can tell a click from a drag.
    // Results other than 1 are ignored.
    const int r = fClick.Release(Shift & ssShift, X, Y, static_cast<int>(std::lround(gEnvSettings.DragPx)));
    if (r != 1) return;
    try {
        // The pick functions work in sheet coordinates, so the pixel position is converted through
        // the current view, zoom included.
        ClickAt(fView.WorldX(X), fView.WorldY(Y));
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
}

void TSF003::PrintSample() {
    int from = 1, to = 1;
    // Offered as one page out of one. The sample has no more, so page 1 is printed whatever range
    // comes back.
    if (!AskTallyPrint(this, 1, 1, from, to)) return;
    try {
        TQtProgressWindow progress(this);
        PrintTallyPages(Printer(), fLayout.Page, FromQString(windowTitle()), 1, 1, 1, progress);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
    }
    // Also reached when printing failed and the message has been shown.
    KeepTallyPdf();
    pntBrd->Repaint();
}

void TSF003::SaveAndClose() {
    try {
        SaveTallyLayout(gTallyReportKind, fLayout);
    } catch (const Exception& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        // The window stays open after a failed save, so the edits are not lost and saving can be
        // tried again.
        return;
    }
    accept();
}
