#pragma once

// What a user who takes what is offered presses: a message box's はい or
// OK, and Escape over the plan to leave a command once it is done.

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

#include <vector>

#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "tests/support/declining_user.h"
#include "tests/support/settled.h"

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

// Escape over the program window's plan, and what it sets off run.
inline void PressEscape(TPF900& Window) {
    PressEscapeOver(Window.pntBrd);
    Settled();
}
