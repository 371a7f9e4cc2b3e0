#pragma once

// The main window's menu bar as a user meets it: an action found by its
// captions, triggered only when it is visible and enabled.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <initializer_list>
#include <string>

#include "platform/ui/qt_text.h"

// The action at the end of a caption path (CP932 captions), or null.
inline QAction* MenuAction(QMainWindow& W, std::initializer_list<const char*> Path) {
    QList<QAction*> level = W.menuBar()->actions();
    QAction* found = nullptr;
    for (const char* caption : Path) {
        found = nullptr;
        for (QAction* a : level)
            if (a->text() == ToQString(std::string(caption))) found = a;
        if (!found) return nullptr;
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

// Triggers the action; false (and nothing run) when it is missing, hidden
// or greyed.
inline bool TriggerMenuAction(QMainWindow& W, std::initializer_list<const char*> Path) {
    QAction* a = MenuAction(W, Path);
    if (!a || !a->isVisible() || !a->isEnabled()) return false;
    a->trigger();
    return true;
}
