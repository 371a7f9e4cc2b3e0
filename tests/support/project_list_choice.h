#pragma once

// The project list answered as a user who opens one project: its row
// chosen and OK pressed, from the event loop; a name not listed cancels.

#include <QAbstractButton>
#include <QTableWidget>
#include <QTimer>

#include <string>

#include "project/ui/project_list_window.h"

inline void ChooseInProjectList(TPF100* List, const std::string& Name) {
    QTimer::singleShot(0, List, [List, Name] {
        const int row = List->Model.FindRow(Name);
        if (row < 0) return List->reject();
        List->grdData2->setCurrentCell(row, 0);
        if (auto* ok = List->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) ok->click();
    });
}
