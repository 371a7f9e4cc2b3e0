#pragma once

// The project list answered as a user does: the project Name chosen and
// opened with its OK, or the list cancelled when it has no such project.

#include <QAbstractButton>
#include <QTableWidget>
#include <QTimer>

#include "project/ui/project_list_window.h"

inline void ChooseInProjectList(TPF100* List, const char* Name) {
    QTimer::singleShot(0, List, [List, Name] {
        const int row = List->Model.FindRow(Name);
        if (row < 0) return List->reject();
        List->grdData2->setCurrentCell(row, 0);
        if (auto* ok = List->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) ok->click();
    });
}
