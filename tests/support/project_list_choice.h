#pragma once

// The project list answered as a user who opens one project: its row
// chosen and OK pressed, from the event loop; a name not listed cancels.

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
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

// For a watcher that meets the list as it shows, before its loader has
// filled it: the row chosen and OK pressed once the name is listed, looked
// at again every 100 ms while the list stays up. Chosen, when given, is set
// then.
inline void ChooseOnceListed(TPF100* List, const std::string& Name, bool* Chosen = nullptr) {
    const int row = List->Model.FindRow(Name);
    if (row < 0) {
        QPointer<TPF100> again(List);
        QTimer::singleShot(100, qApp, [again, Name, Chosen] {
            if (again && again->isVisible()) ChooseOnceListed(again, Name, Chosen);
        });
        return;
    }
    if (Chosen) *Chosen = true;
    List->grdData2->setCurrentCell(row, 0);
    if (auto* ok = List->findChild<QAbstractButton*>(QStringLiteral("btnOk"))) ok->click();
}
