/*
 * Shows two directions of grid axes side by side and keeps the widgets in step with a dialog
 * model. User edits run through the handlers connected in BindDirection, which pass the change to
 * the model and then redraw with Refresh, so what is displayed comes from the model. Operations
 * that depend on typed table cells first copy them over with ReadGrid, because Refresh rebuilds
 * the table from the model and would drop them. fRefreshing is set while widgets are being
 * written, so that their signals are not taken for edits. OK hands the result to the model's
 * Apply.
 */
#include "dialogs/ui/grid_axis_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings/environment_settings.h"
#include "core/settings/project_settings.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"

namespace {

using M = TGridAxisDialogModel;

// Joins a prefix, the direction letter and a suffix into an object name: ("edt", 0, "s") gives
// edtXs and ("btn", 1, "_3") gives btnY_3. Any d other than 0 counts as Y.
QString Name(const char* base, int d, const char* rest = "") {
    return QString::fromLatin1(base) + (d == 0 ? u'X' : u'Y') + QString::fromLatin1(rest);
}

// Enter in a cell editor commits the typed text at once, as Tab does, and
// then reaches the grid's own Enter handling. The stock delegate commits
// later, after the grid has already moved on and rewritten the cell.
class TCommitOnEnterDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The commit writes the cell, which raises itemChanged and so runs ReadGrid before the key
    // travels on. NoHint keeps the view from opening a neighbouring cell when the editor closes.
    // Returning false here skips the base class and its later commit, yet leaves the key
    // unconsumed.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            auto* editor = qobject_cast<QWidget*>(Watched);
            if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return false;
            }
        }
        return QStyledItemDelegate::eventFilter(Watched, Event);
    }
};

}  // namespace

// Both directions are built before any signal is connected, so filling the combo boxes reaches no
// handler. SetMode comes last because its Refresh writes to every control in Ctl.
TPF306::TPF306(QWidget* Owner, std::string EnvIniPath, std::string ProjectFolder, double GridModule,
               TGridAxisElevationViews* Views)
    : QDialog(Owner),
      fModel(GridModule),
      fEnvIniPath(std::move(EnvIniPath)),
      fProjectFolder(std::move(ProjectFolder)),
      fViews(Views) {
    setObjectName(QStringLiteral("PF306"));
    auto* top = new QVBoxLayout(this);
    auto* dirs = new QHBoxLayout;
    dirs->addWidget(BuildDirection(M::dirX));
    dirs->addWidget(BuildDirection(M::dirY));
    top->addLayout(dirs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Goes through btnOkClick and not straight to accept, as the dialog has to stay open when
    // saving fails.
    connect(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    BindDirection(M::dirX);
    BindDirection(M::dirY);
    SetMode(M::gmInput);
}

// Creates the controls of one direction, stores them in Ctl[d] and returns the group box that
// parents them. No model value is shown yet; that waits for Refresh.
QWidget* TPF306::BuildDirection(int d) {
    TDirControls& c = Ctl[d];
    auto* box = new QGroupBox(d == 0 ? QStringLiteral("X方向通り芯") : QStringLiteral("Y方向通り芯"), this);
    auto* lay = new QGridLayout(box);
    auto edit = [&](const QString& name, bool readOnly = false) {
        auto* e = new QLineEdit(box);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        // Lets the form's eventFilter see Enter before the edit handles it.
        e->installEventFilter(this);
        return e;
    };
    c.edt = edit(Name("edt", d));
    c.arw = new QSpinBox(box);
    c.arw->setObjectName(Name("arw", d));
    c.arw->setRange(cGridAxisMinCount, cGridAxisMaxCount);
    c.edtS = edit(Name("edt", d, "s"));
    c.edtT = edit(Name("edt", d, "t"), true);
    c.edtE = edit(Name("Edt", d, "e"), true);
    c.edtNamE = edit(Name("edt", d, "namE"));
    c.edtNamE->setToolTip(d == 0 ? QStringLiteral("Ｘ方向デフォルト名称") : QStringLiteral("Ｙ方向デフォルト名称"));
    c.cmbNam = new QComboBox(box);
    c.cmbNam->setObjectName(Name("cmb", d, "nam"));
    if (d == 0) c.cmbNam->addItems({QStringLiteral("下"), QStringLiteral("上"), QStringLiteral("上下")});
    else c.cmbNam->addItems({QStringLiteral("左"), QStringLiteral("右"), QStringLiteral("左右")});
    c.edtSetV = edit(Name("edt", d, "SetV"));
    // Three digits, no sign, no decimals.
    c.edtSetV->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), c.edtSetV));
    c.cmbSetA = new QComboBox(box);
    c.cmbSetA->setObjectName(Name("cmb", d, "SetA"));
    for (const std::string& s : EnvLatinStartLabels()) c.cmbSetA->addItem(ToQString(s));
    c.cmbSetW = new QComboBox(box);
    c.cmbSetW->setObjectName(Name("cmb", d, "SetW"));
    for (const std::string& s : EnvKanaStartLabels()) c.cmbSetW->addItem(ToQString(s));

    // Starts without rows; Refresh sets one row per axis.
    c.grd = new QTableWidget(0, 3, box);
    c.grd->setObjectName(Name("grd", d));
    c.grd->setHorizontalHeaderLabels({QString(), QStringLiteral(" スパン"), QStringLiteral(" 名称")});
    c.grd->verticalHeader()->hide();
    c.grd->horizontalHeader()->setStretchLastSection(true);  // the name column takes the rest
    // A table does not own its delegate, so the table is made the delegate's parent and deletes it
    // that way.
    c.grd->setItemDelegate(new TCommitOnEnterDelegate(c.grd));
    c.grd->installEventFilter(this);

    auto* names = new QGridLayout;
    for (int b = 0; b < 10; ++b) {
        auto* t = new QToolButton(box);
        t->setObjectName(Name("btn", d, ("_" + std::to_string(b + 1)).c_str()));
        t->setText(ToQString(GridAxisButtonCaption(d, b)));
        t->setCheckable(true);
        // Two rows of five: b = 7 lands in row 1, column 2, under the name number 8.
        names->addWidget(t, b / 5, b % 5);
        c.btn[b] = t;
    }
    c.btnCpy = new QToolButton(box);
    c.btnCpy->setObjectName(Name("btn", d, "cpy"));
    c.btnCpy->setText(QStringLiteral("スパンを複写"));
    c.btnCpy->setCheckable(true);
    c.btnIns = new QPushButton(QStringLiteral("挿入"), box);
    c.btnIns->setObjectName(Name("btn", d, "ins"));

    int r = 0;
    lay->addWidget(new QLabel(QStringLiteral("本数"), box), r, 0);
    lay->addWidget(c.edt, r, 1);
    lay->addWidget(c.arw, r++, 2);
    lay->addWidget(new QLabel(QStringLiteral("基点"), box), r, 0);
    lay->addWidget(c.edtS, r++, 1);
    lay->addWidget(c.grd, r++, 0, 1, 3);
    lay->addWidget(new QLabel(QStringLiteral("ﾄｰﾀﾙ"), box), r, 0);
    lay->addWidget(c.edtT, r++, 1);
    lay->addWidget(new QLabel(QStringLiteral("終点"), box), r, 0);
    lay->addWidget(c.edtE, r++, 1);
    lay->addWidget(new QLabel(QStringLiteral("名称"), box), r, 0);
    lay->addWidget(c.cmbNam, r, 1);
    lay->addWidget(c.edtNamE, r++, 2);
    lay->addWidget(new QLabel(QStringLiteral("開始文字"), box), r, 0);
    lay->addWidget(c.edtSetV, r, 1);
    lay->addWidget(c.cmbSetA, r, 2);
    lay->addWidget(c.cmbSetW, r++, 3);
    lay->addLayout(names, r++, 0, 1, 4);
    lay->addWidget(c.btnCpy, r, 0);
    lay->addWidget(c.btnIns, r++, 1);
    return box;
}

// Connects the controls of direction d to the model. The lambdas keep a reference to Ctl[d], which
// stays valid because Ctl is a fixed array inside the form.
void TPF306::BindDirection(int d) {
    TDirControls& c = Ctl[d];
    // Wraps a handler so that it does nothing during Refresh and is followed by a Refresh
    // otherwise. Without the check, setValue or setCurrentIndex in Refresh would feed half-updated
    // values back into the model and start another Refresh.
    auto guard = [this](auto f) {
        return [this, f](auto&&... args) {
            if (fRefreshing) return;
            f(args...);
            Refresh();
        };
    };
    connect(c.arw, &QSpinBox::valueChanged, this, guard([this, d](int v) { fModel.SetCountByArrow(d, v); }));
    // Runs when the edit loses focus or on Enter, not per keystroke. The cells are read while
    // Count still has its old value, so typed rows reach the model before CountEditExit deals with
    // the new count.
    connect(c.edt, &QLineEdit::editingFinished, this, guard([this, d, &c] {
                fModel.Dir(d).CountText = FromQString(c.edt->text());
                ReadGrid(d);
                fModel.CountEditExit(d);
            }));
    // textEdited reports typing only, not setText, so the model follows each keystroke.
    connect(c.edtS, &QLineEdit::textEdited, this,
            guard([this, d](const QString& t) { fModel.BaseChanged(d, FromQString(t)); }));
    connect(c.edtNamE, &QLineEdit::textEdited, this,
            guard([this, d](const QString& t) { fModel.Dir(d).EndName = FromQString(t); }));
    // A combo box without a selection reports -1, which is stored as position 0.
    connect(c.cmbNam, &QComboBox::currentIndexChanged, this,
            guard([this, d](int i) { fModel.Dir(d).NamePosition = i < 0 ? 0 : i; }));
    connect(c.edtSetV, &QLineEdit::textEdited, this, guard([this, d](const QString& t) {
                ReadGrid(d);
                fModel.SetStartNumber(d, FromQString(t));
            }));
    connect(c.cmbSetA, &QComboBox::currentIndexChanged, this, guard([this, d](int i) {
                ReadGrid(d);
                fModel.SetStartLetter(d, i);
            }));
    connect(c.cmbSetW, &QComboBox::currentIndexChanged, this, guard([this, d](int i) {
                ReadGrid(d);
                fModel.SetStartKana(d, i);
            }));
    for (int b = 0; b < 10; ++b)
        connect(c.btn[b], &QToolButton::clicked, this, guard([this, d, b](bool down) {
                    // The button has already toggled itself when clicked arrives; the Refresh that
                    // follows sets all ten buttons to the state the model decided on.
                    ReadGrid(d);
                    fModel.ClickNamingButton(d, b, down);
                }));
    connect(c.btnCpy, &QToolButton::clicked, this, guard([this, d](bool down) {
                ReadGrid(d);
                fModel.SetSpanCopy(d, down);
            }));
    connect(c.btnIns, &QPushButton::clicked, this, guard([this, d, &c](bool) {
                ReadGrid(d);
                // The table counts rows from 0 and the model from 1. Without a current cell
                // currentRow is -1, so the model gets 0.
                fModel.InsertRow(d, c.grd->currentRow() + 1);
            }));
    connect(c.grd, &QTableWidget::itemChanged, this, guard([this, d](QTableWidgetItem*) { ReadGrid(d); }));
    // When the model refuses a cell, the selection moves to the name column of the same row. That
    // move raises this signal again, so the handler runs nested for the name cell before the outer
    // Refresh.
    connect(c.grd, &QTableWidget::currentCellChanged, this, [this, d, &c](int row, int col, int, int) {
        if (fRefreshing) return;
        if (!fModel.SelectCell(d, row + 1, col)) c.grd->setCurrentCell(row, M::colName);
        Refresh();
    });
}

// Copies the typed cells into the model. The loop stops at the smaller of the axis count and the
// table's rows, as the two can differ until the next Refresh, and cells without an item leave the
// model's value alone. The span of the first row is not read back, matching its read-only cell.
void TPF306::ReadGrid(int d) {
    TGridAxisDirection& a = fModel.Dir(d);
    QTableWidget* g = Ctl[d].grd;
    for (int r = 0; r < a.Count && r < g->rowCount(); ++r) {
        if (QTableWidgetItem* s = g->item(r, M::colSpan); s && r > 0) a.Spans[r] = FromQString(s->text());
        if (QTableWidgetItem* n = g->item(r, M::colName)) a.Names[r] = FromQString(n->text());
    }
}

// Writes the whole model into the widgets. fRefreshing is a plain flag, not a counter, so a nested
// call would clear it too early; the handlers returning at once while it is set prevents that.
void TPF306::Refresh() {
    fRefreshing = true;
    for (int d : {M::dirX, M::dirY}) {
        const TGridAxisDirection& a = fModel.Dir(d);
        TDirControls& c = Ctl[d];
        c.edt->setText(ToQString(a.CountText));
        c.arw->setValue(a.Count);
        // setText puts the cursor at the end, so equal text is left alone; otherwise typing in the
        // middle of the field would lose its place after every key.
        if (c.edtS->text() != ToQString(a.Base)) c.edtS->setText(ToQString(a.Base));
        c.edtT->setText(ToQString(a.Total));
        c.edtE->setText(ToQString(a.End));
        if (c.edtNamE->text() != ToQString(a.EndName)) c.edtNamE->setText(ToQString(a.EndName));
        c.cmbNam->setCurrentIndex(a.NamePosition);
        if (c.edtSetV->text() != ToQString(a.StartNumber)) c.edtSetV->setText(ToQString(a.StartNumber));
        c.cmbSetA->setCurrentIndex(a.StartLetter);
        c.cmbSetW->setCurrentIndex(a.StartKana);
        for (int b = 0; b < 10; ++b) {
            c.btn[b]->setEnabled(a.ButtonEnabled[b]);
            c.btn[b]->setChecked(a.ButtonDown[b]);
        }
        c.btnCpy->setChecked(a.SpanCopy);
        c.grd->setRowCount(a.Count);
        for (int r = 0; r < a.Count; ++r) {
            // Each pass makes new items; setItem takes ownership and deletes the item it replaces,
            // so no item pointer may be kept across a Refresh.
            auto* num = new QTableWidgetItem(QStringLiteral(" %1").arg(r + 1));
            num->setFlags(Qt::ItemIsEnabled);
            c.grd->setItem(r, M::colRow, num);
            auto* span = new QTableWidgetItem(ToQString(a.Spans[r]));
            if (r == 0) span->setFlags(Qt::ItemIsEnabled);
            c.grd->setItem(r, M::colSpan, span);
            c.grd->setItem(r, M::colName, new QTableWidgetItem(ToQString(a.Names[r])));
        }
    }
    setWindowTitle(fModel.Mode() == M::gmEdit ? QStringLiteral("通り芯編集") : QStringLiteral("通り芯入力"));
    fRefreshing = false;
}

// Only edit mode reads the naming settings from the project folder; in input mode the model
// receives a default-constructed Naming. The environment file is opened anew on every call.
void TPF306::SetMode(TGridAxisDialogModel::TMode Mode) {
    TMemIniFile ini(fEnvIniPath);
    TDataWorkFile work;
    if (Mode == M::gmEdit) work.Read(fProjectFolder);
    fModel.SetMode(Mode, ini, work.Naming);
    Refresh();
}

// Ends in one of three ways: a failed step leaves the dialog open, a true result from Apply
// accepts it, and a false one rejects it.
void TPF306::btnOkClick() {
    ReadGrid(M::dirX);
    ReadGrid(M::dirY);
    // A failed write keeps the dialog and what was entered in it.
    bool applied = false;
    if (!StepShowingFailure("通り芯を保存できませんでした。", [&] { applied = fModel.Apply(fViews, fProjectFolder); }))
        return;
    if (applied) accept();
    else reject();
}

// Returning true consumes the key, while false lets the watched widget handle it.
bool TPF306::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress) return QDialog::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    for (int d : {M::dirX, M::dirY}) {
        TDirControls& c = Ctl[d];
        if (Watched == c.grd) {
            // The model's row is one higher than the table's, but columns are the same: table cell
            // (2, 1) is passed as row 3, column 1.
            int row = c.grd->currentRow() + 1, col = c.grd->currentColumn();
            if (enter) {
                ReadGrid(d);
                M::TCell next = fModel.GridEnter(d, row, col);
                // Comes before the move, since GridEnter may have changed the rows that
                // setCurrentCell needs.
                Refresh();
                if (next.FocusNext) focusNextChild();
                else c.grd->setCurrentCell(next.Row - 1, next.Col);
                return true;
            }
            // Keys without text, such as the arrows, skip the check and keep moving the selection.
            if (col == M::colSpan && !key->text().isEmpty()) {
                // The check takes a plain char, so any character outside ASCII, for example a
                // full-width digit, is judged as 'x'.
                char ch = key->text().at(0).unicode() < 128 ? static_cast<char>(key->text().at(0).unicode()) : 'x';
                bool mod = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
                if (!M::SpanKeyAllowed(ch, mod)) return true;
            }
            return false;
        }
        // Enter is swallowed in the count, base, total, end and end-name edits.
        if (enter && (Watched == c.edt || Watched == c.edtS || Watched == c.edtT || Watched == c.edtE ||
                      Watched == c.edtNamE)) {
            // The swallowed key never reaches the edit, so its signal is raised by hand to apply
            // the count. The other four need nothing: base and end name are passed on while
            // typing, total and end are read-only.
            if (Watched == c.edt) c.edt->editingFinished();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void InputGridAxesForNewProject(QWidget* Owner, const std::string& EnvIniPath, const std::string& ProjectFolder,
                                double GridModule, TGridAxisElevationViews* Views) {
    {
        // The block destroys this dialog, with whatever was typed in it, before the second one is
        // created. Accepted comes only from btnOkClick after Apply returned true, so a rejected OK
        // also leads to the defaults.
        TPF306 dlg(Owner, EnvIniPath, ProjectFolder, GridModule, Views);
        if (dlg.exec() == QDialog::Accepted) return;
    }
    // Not confirmed: the defaults still give the project its axes.
    TPF306 fresh(Owner, EnvIniPath, ProjectFolder, GridModule, Views);
    fresh.btnOkClick();
}
