/*
 * Edits the start point and size of a plan grid in a small modal dialog. EditGridSettings runs the
 * whole sequence: place the form, fill it from the grid, execute it and store the texts back only
 * when it was accepted. The fields stay plain text throughout, and an event filter screens keys as
 * they are typed.
 */
#include "dialogs/ui/grid_settings_dialog.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

TPF305::TPF305(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF305"));
    setWindowTitle(QStringLiteral("グリッド設定"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Rows are added in call order, which is also the tab order that Enter follows: X, Y, W, H,
    // then the OK button.
    auto edit = [&](const char* name, const QString& label) {
        auto* e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        form->addRow(label, e);
        return e;
    };
    edtX = edit("edtX", QStringLiteral("始点X"));
    edtY = edit("edtY", QStringLiteral("始点Y"));
    edtW = edit("edtW", QStringLiteral("幅W"));
    edtH = edit("edtH", QStringLiteral("幅H"));
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    edtX->setFocus();
}

// Falls back to the full screen area when the available one is empty. With no screen at all, the
// null QRect yields the bounds 0, 0, 0, 0.
void TPF305::PlaceAt(int X, int Y) {
    QRect work = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    if (work.isEmpty() && QGuiApplication::primaryScreen()) work = QGuiApplication::primaryScreen()->geometry();
    // Gives the form its final size before it is shown, as the placement needs width and height.
    adjustSize();
    int left = 0, top = 0;
    // QRect::right is the last pixel inside, so a 1920 wide area starting at 0 reports 1919 and
    // 1920 is passed.
    PlaceDialogAt(X, Y, width(), height(), {work.left(), work.top(), work.right() + 1, work.bottom() + 1}, left, top);
    move(left, top);
}

void TPF305::SetValues(const TGridSettingsValues& v) {
    edtX->setText(ToQString(v.X));
    edtY->setText(ToQString(v.Y));
    edtW->setText(ToQString(v.W));
    edtH->setText(ToQString(v.H));
}

TGridSettingsValues TPF305::Values() const {
    return {FromQString(edtX->text()), FromQString(edtY->text()), FromQString(edtW->text()),
            FromQString(edtH->text())};
}

// Enter moves to the next control instead of pressing the default button.
bool TPF305::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(Watched)) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Keys without printable text, such as Backspace and the arrows, are not checked, so
        // editing and moving still work.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            QChar c = key->text().at(0);
            bool mod = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if (!TGridSettingsValues::KeyAllowed(c.unicode() < 128 ? static_cast<char>(c.unicode()) : 'x', mod))
                return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Returns false and leaves Grid untouched when the dialog is cancelled.
bool EditGridSettings(int ScreenX, int ScreenY, TPlanGrid& Grid) {
    TPF305 dlg;
    dlg.PlaceAt(ScreenX, ScreenY);
    dlg.SetValues(TGridSettingsValues::FromGrid(Grid));
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Values().StoreTo(Grid);
    return true;
}
