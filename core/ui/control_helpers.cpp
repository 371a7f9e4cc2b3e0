/*
 * Works on the widgets of a window from outside: moves the focus, lets checked tool buttons go,
 * rewords captions, places the window and asks for a folder. The button and caption helpers walk
 * down the tree of children by calling themselves, and the notebook and panel variants choose
 * where that walk starts. A null widget is passed over without effect.
 */
#include "core/ui/control_helpers.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QMetaMethod>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "core/text/text_helpers.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"

namespace {

QString Reworded(const QString& s) { return ToQString(ElevationWording(FromQString(s))); }

// Whether anything listens to a signal, from outside the object.
struct TSignalPeek : QObject {
    // isSignalConnected is protected in QObject. Naming it through a derived type yields a member
    // pointer that may be called on any QObject, so no button has to be subclassed.
    static bool Connected(const QObject* o, const QMetaMethod& m) { return (o->*(&TSignalPeek::isSignalConnected))(m); }
};

bool HasClickHandler(QToolButton* b) {
    static const QMetaMethod clicked = QMetaMethod::fromSignal(&QToolButton::clicked);
    return TSignalPeek::Connected(b, clicked);
}

}  // namespace

void FocusNextControl(QWidget* Form) {
    if (!Form) return;
    const bool back = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    // Queued, so it runs after the current event is finished and looks at the focus as it is then.
    // Form is also the context object: if it is destroyed first, the call is dropped and the
    // captured pointer is not used.
    QMetaObject::invokeMethod(
        Form,
        [Form, back] {
            QWidget* from = Form->focusWidget() ? Form->focusWidget() : Form;
            QWidget* to = back ? from->previousInFocusChain() : from->nextInFocusChain();
            // The focus chain is a ring, so a form without a usable control would be circled for
            // ever; guard ends the walk after 1000 steps.
            for (int guard = 0; to && guard < 1000 && !(to->isEnabled() && to->isVisible() &&
                                                         (to->focusPolicy() & Qt::TabFocus));
                 ++guard)
                to = back ? to->previousInFocusChain() : to->nextInFocusChain();
            if (to) to->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

void ReleaseSpeedButtons(QWidget* Container) {
    if (!Container) return;
    for (QObject* o : Container->children()) {
        if (auto* b = qobject_cast<QToolButton*>(o)) {
            // A button without a "Tag" property reads as 0 and so counts as below the limit.
            // setChecked raises toggled but not clicked, so the click handler found here does not
            // run.
            if (b->property("Tag").toInt() < 100000 && HasClickHandler(b) && b->isCheckable()) b->setChecked(false);
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            // Goes down into group boxes, frames and plain QWidgets. The exact meta-object test
            // keeps it out of the inner parts of other controls, since those also inherit QWidget.
            if (qobject_cast<QGroupBox*>(w) || w->inherits("QFrame") || w->metaObject() == &QWidget::staticMetaObject)
                ReleaseSpeedButtons(w);
        }
    }
}

void ReleasePanelSpeedButtons(QWidget* Container) {
    if (!Container) return;
    // Starts one level down: tool buttons lying directly on Container are not released, those on
    // its child panels are.
    for (QObject* o : Container->children())
        if (auto* w = qobject_cast<QWidget*>(o)) ReleaseSpeedButtons(w);
}

void ReleaseNotebookSpeedButtons(QWidget* Notebook) {
    if (auto* tabs = qobject_cast<QTabWidget*>(Notebook)) {
        for (int i = 0; i < tabs->count(); ++i) ReleasePanelSpeedButtons(tabs->widget(i));
    } else if (auto* stack = qobject_cast<QStackedWidget*>(Notebook)) {
        for (int i = 0; i < stack->count(); ++i) ReleasePanelSpeedButtons(stack->widget(i));
    }
}

void KeepFormInWorkArea(QWidget* Form) {
    if (!Form) return;
    QScreen* screen = Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    TFormBounds b{Form->x(), Form->y(), Form->width(), Form->height()};
    KeepFormInWorkArea(b, area.width(), area.height());
    Form->move(b.Left, b.Top);
}

void ApplyElevationWording(QWidget* Control) {
    if (!Control) return;
    if (Control->isWindow()) Control->setWindowTitle(Reworded(Control->windowTitle()));
    if (auto* g = qobject_cast<QGroupBox*>(Control)) g->setTitle(Reworded(g->title()));
    if (auto* t = qobject_cast<QToolButton*>(Control)) t->setText(Reworded(t->text()));
    if (auto* tabs = qobject_cast<QTabWidget*>(Control))
        for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, Reworded(tabs->tabText(i)));
    Control->setToolTip(Reworded(Control->toolTip()));
    for (QObject* o : Control->children())
        if (auto* w = qobject_cast<QWidget*>(o)) ApplyElevationWording(w);
}

bool SelectFolder(std::string& Folder) {
    // The current folder belongs to the whole process and a folder dialog may change it, so it is
    // put back before the answer is looked at, on cancel too.
    const std::string saved = GetCurrentDir();
    const QString start = DirectoryExists(Folder) ? ToQString(PathToUtf8(Folder)) : QString();
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString(), start);
    SetCurrentDir(saved);
    // An empty answer means cancelled; Folder then keeps its old value.
    if (chosen.isEmpty()) return false;
    Folder = PathFromUtf8(chosen.toStdString());
    return true;
}
