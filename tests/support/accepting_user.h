#pragma once

// What a user who takes what is offered presses: a message box's はい or
// OK, and Escape over the plan to leave a command once it is done.

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QString>

#include <string>
#include <vector>

#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "tests/support/declining_user.h"
#include "tests/support/progress_answer.h"
#include "tests/support/settled.h"
#include "tests/support/window_menu.h"

// The first of the box's buttons whose caption begins with one of
// Captions, tried in their order; the box rejected when none does.
inline void PressFirstOf(QMessageBox* Box, const std::vector<QString>& Captions) {
    for (const QString& want : Captions)
        for (QAbstractButton* b : Box->buttons())
            if (b->text().startsWith(want)) {
                b->click();
                return;
            }
    Box->reject();
}

inline void AcceptBox(QMessageBox* Box) { PressFirstOf(Box, {QStringLiteral("はい"), QStringLiteral("OK")}); }

// A message box's text noted and the box accepted; false for any other
// window.
inline bool NoteAndAcceptBox(QWidget* W, std::vector<std::string>& Said) {
    auto* box = qobject_cast<QMessageBox*>(W);
    if (!box) return false;
    Said.push_back(box->text().toStdString());
    AcceptBox(box);
    return true;
}

// Escape over the program window's plan, and what it sets off run.
inline void PressEscape(TPF900& Window) {
    PressEscapeOver(Window.pntBrd);
    Settled();
}

// The button of that object name pressed, when the window has one.
inline void ClickNamed(QWidget* W, const char* Name) {
    if (auto* b = W->findChild<QAbstractButton*>(QString::fromLatin1(Name))) b->click();
}

// 開口メーカー変更 (PF106) answered with the maker named; false for any
// other window.
inline bool ChooseOpeningMaker(QWidget* W, const QString& Maker) {
    if (W->objectName() != QLatin1String("PF106")) return false;
    if (auto* list = W->findChild<QListWidget*>(QStringLiteral("List")))
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == Maker) list->setCurrentRow(i);
    ClickNamed(W, "BitBtn1");
    return true;
}

// A modal window the steps did not expect: what it is said, and it is
// rejected. False for a window that is not modal, and for a progress
// window, which is left to run to its end, unnoted.
inline bool RejectUnexpected(QWidget* W, std::vector<std::string>& Said) {
    if (LetProgressRun(W)) return false;
    auto* d = qobject_cast<QDialog*>(W);
    if (!d || !d->isModal()) return false;
    Said.push_back("unexpected " + DescribeWindow(W).toStdString());
    d->reject();
    return true;
}
