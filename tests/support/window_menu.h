#pragma once

// What the whole-program window tests share: finding a menu entry by its
// caption path, and naming a window in a failure.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QString>
#include <vector>

// The entry the captions name, level by level from the menu bar; nullptr
// when one of them is missing.
inline QAction* MenuAction(QMainWindow& Window, const std::vector<QString>& Path) {
    QList<QAction*> actions = Window.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : Path) {
        found = nullptr;
        for (QAction* a : actions)
            if (a->text() == caption) found = a;
        if (!found) return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

// The entry Caption of the submenu Object, wherever that submenu stands.
inline QAction* EntryOf(const QList<QAction*>& Level, const QString& Object, const QString& Caption) {
    for (QAction* a : Level) {
        QMenu* m = a->menu();
        if (!m) continue;
        if (m->title() == Object)
            for (QAction* e : m->actions())
                if (!e->menu() && e->text() == Caption) return e;
        if (QAction* found = EntryOf(m->actions(), Object, Caption)) return found;
    }
    return nullptr;
}

// Class, name and caption, with a message box's text (cut to MaxText
// characters when given) or a progress window's label.
inline QString DescribeWindow(QWidget* W, qsizetype MaxText = -1) {
    if (!W) return QStringLiteral("none");
    QString s = QString::fromLatin1(W->metaObject()->className()) + QLatin1Char(' ') + W->objectName() +
                QStringLiteral(" \"") + W->windowTitle() + QLatin1Char('"');
    if (auto* box = qobject_cast<QMessageBox*>(W)) s += QStringLiteral(": ") + box->text().left(MaxText);
    if (auto* p = qobject_cast<QProgressDialog*>(W)) s += QStringLiteral(": ") + p->labelText();
    return s;
}
