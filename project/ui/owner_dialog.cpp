/*
 * Edits one project's owner data: a name box, ten numbered fields and a roof choice. The model
 * holds the state and the rules; Push copies it into the widgets and Pull copies the widgets back.
 * Pressing OK, or leaving the name box in mode 0, pulls the entries, runs the model's rule and
 * pushes the result. Execute prepares the form for a mode and runs it, and OkClick closes it only
 * when the model reports success.
 */
#include "project/ui/owner_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

TPF102::TPF102(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF102"));
    setWindowTitle(QStringLiteral("施主情報"));
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lblDataDir = new QLabel(QStringLiteral("工事名"), this);
    lblDataDir->setObjectName(QStringLiteral("lblDataDir"));
    edtDataDir = new QLineEdit(this);
    edtDataDir->setObjectName(QStringLiteral("edtDataDir"));
    grid->addWidget(lblDataDir, 0, 0);
    grid->addWidget(edtDataDir, 0, 1);
    // Index 0 of both arrays stays unused, so field number, array index and grid row agree; row 0
    // of the grid belongs to the name box.
    for (size_t i = 1; i <= 10; ++i) {
        lblBld[i] = new QLabel(ToQString(Model.lblBld[i]), this);
        lblBld[i]->setObjectName(QStringLiteral("lblBld%1").arg(i));
        edtBld[i] = new QLineEdit(this);
        edtBld[i]->setObjectName(QStringLiteral("edtBld%1").arg(i));
        // Telephone, fax, date, codes: no input method.
        if (TOwnerDialogModel::ImeModeOf(static_cast<int>(i)) == 0) edtBld[i]->setInputMethodHints(Qt::ImhLatinOnly);
        grid->addWidget(lblBld[i], static_cast<int>(i), 0);
        grid->addWidget(edtBld[i], static_cast<int>(i), 1);
    }
    // Room for a whole name or address in the free-text fields and for a
    // telephone number, date or code in the others, in the font in use.
    const QFontMetrics metrics(edtDataDir->font());
    // Measured as 24 full-width kana plus 16 pixels spare, so the width follows the font.
    const int wide = metrics.horizontalAdvance(QString(24, QChar(0x3042))) + 16;
    const int narrow = metrics.horizontalAdvance(QStringLiteral("0000-0000-0000")) + 16;
    edtDataDir->setMinimumWidth(wide);
    for (size_t i = 1; i <= 10; ++i)
        edtBld[i]->setMinimumWidth(TOwnerDialogModel::ImeModeOf(static_cast<int>(i)) == 0 ? narrow : wide);
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);
    pnlYane = new QGroupBox(QStringLiteral("屋根仕様"), this);
    pnlYane->setObjectName(QStringLiteral("pnlYane"));
    cmbName = new QComboBox(pnlYane);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    (new QVBoxLayout(pnlYane))->addWidget(cmbName);
    root->addWidget(pnlYane);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("確定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCan = new QPushButton(QStringLiteral("中止"), this);
    btnCan->setObjectName(QStringLiteral("btnCan"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one. Here Enter moves between the fields.
    btnOk->setAutoDefault(false);
    btnCan->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCan);
    root->addLayout(buttons);

    // Typing passes only the name to the model and refreshes only the OK button. There is no Push
    // here, so the other fields are not overwritten with older model values during typing.
    connect(edtDataDir, &QLineEdit::textChanged, this, [this](const QString& text) {
        Model.edtDataDir.Text = FromQString(text);
        Model.DataDirChange();
        btnOk->setEnabled(Model.OkEnabled);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    edtDataDir->installEventFilter(this);
    for (size_t i = 1; i <= 10; ++i) edtBld[i]->installEventFilter(this);
    Push();
}

void TPF102::LoadOwnerInfo(std::optional<std::string> Name) {
    if (Name)
        Model.LoadOwnerInfo(std::string_view(*Name));
    else
        Model.LoadOwnerInfo();
    Push();
}

void TPF102::Prepare(int Mode) {
    Model.Begin(Mode);
    Push();
}

// Returns 1 for OK and 2 for any other way out.
int TPF102::Execute(int Mode) {
    Prepare(Mode);
    return exec() == QDialog::Accepted ? 1 : 2;
}

bool TPF102::OkClick() {
    Pull();
    if (Model.Mode == 0) Model.DataDirExit();  // leaving the box for the button
    Push();
    bool ok = false;
    // A failed write keeps the dialog and what was entered in it.
    if (!StepShowingFailure("", [&] { ok = Model.Ok(); })) return false;
    // When Ok() returns false without a failure, the dialog stays open as well.
    if (ok) accept();
    return ok;
}

void TPF102::Push() {
    {
        const QSignalBlocker block(edtDataDir);
        // setText moves the caret to the end, so equal text is left alone. The blocker keeps the
        // change handler from treating the model's own text as an edit.
        if (edtDataDir->text() != ToQString(Model.edtDataDir.Text)) edtDataDir->setText(ToQString(Model.edtDataDir.Text));
    }
    edtDataDir->setReadOnly(Model.DataDirReadOnly);
    for (size_t i = 1; i <= 10; ++i) edtBld[i]->setText(ToQString(Model.edtBld[i].Text));
    const QSignalBlocker block(cmbName);
    cmbName->clear();
    for (const auto& [text, obj] : Model.cmbName.Items) cmbName->addItem(ToQString(text));
    cmbName->setCurrentIndex(Model.cmbName.ItemIndex);
    pnlYane->setVisible(Model.RoofPanelVisible);
    btnOk->setEnabled(Model.OkEnabled);
}

void TPF102::Pull() {
    Model.edtDataDir.Text = FromQString(edtDataDir->text());
    for (size_t i = 1; i <= 10; ++i) Model.edtBld[i].Text = FromQString(edtBld[i]->text());
    const int i = cmbName->currentIndex();
    // An index outside the model's items becomes -1, meaning no choice: with three items 0 to 2
    // pass, and an empty box gives -1.
    Model.cmbName.ItemIndex = i >= 0 && i < static_cast<int>(Model.cmbName.Items.size()) ? i : -1;
}

bool TPF102::eventFilter(QObject* Watched, QEvent* Event) {
    // A click on OK can take the focus from the name box and run this, after which OkClick calls
    // DataDirExit again, so that rule has to bear running twice in a row.
    if (Watched == edtDataDir && Event->type() == QEvent::FocusOut && Model.Mode == 0) {
        Pull();
        Model.DataDirExit();
        Push();
    }
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // The overwrite step below selects the character at the caret and leaves the typing to the
        // default handling, which replaces it: in 0312 with the caret after the 0, typing 9 gives
        // 0912. At the end of the text nothing is selected and typing appends.
        auto* edit = qobject_cast<QLineEdit*>(Watched);
        // Returning true ends the key press here, so neither the edit nor the dialog sees Enter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Telephone, fax and date: typing overwrites the character at the caret.
        if (edit && (edit == edtBld[4] || edit == edtBld[5] || edit == edtBld[7]) && !key->text().isEmpty() &&
            key->text().at(0).isPrint() && !edit->hasSelectedText() && edit->cursorPosition() < edit->text().size())
            edit->setSelection(edit->cursorPosition(), 1);
    }
    return QDialog::eventFilter(Watched, Event);
}
