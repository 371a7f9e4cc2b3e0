#pragma once

// The main window as a user meets it: shown over the whole screen, its menu
// bar's actions found by their captions and triggered only when visible and
// enabled, and the windows it opens checked for where they come up.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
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

// The window over the screen's work area, below a 20-pixel strip.
inline void ShowOnWholeScreen(QMainWindow& W) {
    W.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 20, 0, 0));
    W.show();
    QApplication::processEvents();
}

// A window the main window opened lies on the screen, over the plan's right
// part and below the menus.
inline void ExpectOverThePlan(QMainWindow& W, const QWidget& Plan, const QWidget& Window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect plan(Plan.mapToGlobal(QPoint(0, 0)), Plan.size());
    const int menuBottom = W.menuBar()->mapToGlobal(QPoint(0, W.menuBar()->height())).y();
    const QRect f = Window.frameGeometry();
    EXPECT_TRUE(screen.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
    EXPECT_GE(f.top(), std::max(menuBottom, plan.top()));
    EXPECT_LE(f.right(), plan.right());
    EXPECT_LE(f.bottom(), plan.bottom());
}
