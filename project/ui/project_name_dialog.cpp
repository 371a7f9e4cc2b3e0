/*
 * Asks for a project name and a code. Push and Pull copy both between the model and the edits,
 * while the model decides whether OK is enabled and whether the entries are accepted. Execute
 * fills the dialog from the caller's strings and writes them back only after OK. The name rule in
 * DataDirExit runs both when the name box loses the focus and when OK is pressed.
 */
#include "project/ui/project_name_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"

TPF107::TPF107(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF107"));
    setWindowTitle(QStringLiteral("物件情報"));
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lblDataDir = new QLabel(QStringLiteral("工事名"), this);
    lblDataDir->setObjectName(QStringLiteral("lblDataDir"));
    edtDataDir = new QLineEdit(this);
    edtDataDir->setObjectName(QStringLiteral("edtDataDir"));
    lblCode = new QLabel(QStringLiteral("コード"), this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    edtBld10 = new QLineEdit(this);
    edtBld10->setObjectName(QStringLiteral("edtBld10"));
    grid->addWidget(lblDataDir, 0, 0);
    grid->addWidget(edtDataDir, 0, 1);
    grid->addWidget(lblCode, 1, 0);
    grid->addWidget(edtBld10, 1, 1);
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("確定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCan = new QPushButton(QStringLiteral("中止"), this);
    btnCan->setObjectName(QStringLiteral("btnCan"));
    btnOk->setAutoDefault(false);
    btnCan->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCan);
    root->addLayout(buttons);

    // Each change goes to the model at once, so the OK button follows the name while it is being
    // typed.
    connect(edtDataDir, &QLineEdit::textChanged, this, [this](const QString& text) {
        Model.edtDataDir = FromQString(text);
        Model.DataDirChange();
        btnOk->setEnabled(Model.OkEnabled);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    edtDataDir->installEventFilter(this);
    edtBld10->installEventFilter(this);
    Push();
}

void TPF107::Prepare(int Mode, const std::string& Name, const std::string& Code) {
    Model.Begin(Mode, Name, Code);
    Push();
}

int TPF107::Execute(int Mode, std::string& Name, std::string& Code) {
    Prepare(Mode, Name, Code);
    // Any way out other than OK returns 2 before the caller's strings are touched.
    if (exec() != QDialog::Accepted) return 2;
    Name = Model.edtDataDir;
    Code = Model.edtBld10;
    return 1;
}

bool TPF107::OkClick() {
    // The code box has no change handler, so its text reaches the model only through Pull.
    Pull();
    Model.DataDirExit();  // leaving the box for the button
    Push();
    bool ok = false;
    // A failed write keeps the dialog and what was entered in it.
    if (!StepShowingFailure("", [&] { ok = Model.Ok(); })) return false;
    // A false result without a failure leaves the dialog open for another try.
    if (ok) accept();
    return ok;
}

void TPF107::Push() {
    // Replaces the title set in the constructor, which itself ends with a Push.
    setWindowTitle(ToQString(Model.Caption));
    {
        const QSignalBlocker block(edtDataDir);
        // Equal text is not set again, because setText would move the caret to the end.
        if (edtDataDir->text() != ToQString(Model.edtDataDir)) edtDataDir->setText(ToQString(Model.edtDataDir));
    }
    edtBld10->setText(ToQString(Model.edtBld10));
    btnOk->setEnabled(Model.OkEnabled);
}

void TPF107::Pull() {
    Model.edtDataDir = FromQString(edtDataDir->text());
    Model.edtBld10 = FromQString(edtBld10->text());
}

bool TPF107::eventFilter(QObject* Watched, QEvent* Event) {
    // The entries are pulled first so the rule sees the latest text, and pushed after it so any
    // correction shows. The event then continues to the edit as usual.
    if (Watched == edtDataDir && Event->type() == QEvent::FocusOut) {
        Pull();
        Model.DataDirExit();
        Push();
    }
    // The filter is installed on the two edits only, so Enter does nothing in them but still works
    // on a focused button's own terms.
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;  // swallowed
    }
    return QDialog::eventFilter(Watched, Event);
}
