#pragma once

// The windows the designer's chain opens from the menu, answered as a user
// does: the project list with the house chosen, the settings of
// 羽子板ﾎﾞﾙﾄ[自動] (and any other form named) with their OK, kind 13's
// settings as they stand, the NC kinds' stock dialogs with 確定; any other
// window closed and named in Unexpected.

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/progress_answer.h"
#include "tests/support/window_changes.h"

class TChainAnswers {
public:
    explicit TChainAnswers(std::string Project, std::vector<QString> OkForms = {QStringLiteral("PF399")})
        : fProject(std::move(Project)), fOkForms(std::move(OkForms)), fChanges([this] {
              if (fAnswering.OnTop([this] { Answer(); })) fChanges.Post();
          }) {
        fChanges.Start();
    }
    std::vector<std::string> Unexpected;
    bool Chosen = false;

private:
    void Answer() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || LetProgressRun(top)) return;
        if (auto* list = dynamic_cast<TPF100*>(top)) {
            const int row = list->Model.FindRow(fProject);
            if (row < 0) {
                Unexpected.push_back("the list lacks " + fProject);
                return list->reject();
            }
            Chosen = true;
            list->grdData2->setCurrentCell(row, 0);
            list->btnOk->click();
            return;
        }
        for (const QString& form : fOkForms)
            if (top->objectName() == form) {
                if (auto* ok = top->findChild<QPushButton*>(QStringLiteral("btnOk"))) return ok->click();
            }
        if (top->objectName() == QStringLiteral("OF014_Dlg")) {
            for (QPushButton* b : top->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) return b->click();
        }
        if (auto* stocks = dynamic_cast<TSF000*>(top)) {
            for (QPushButton* b : stocks->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("確定") && b->isVisible()) return b->click();
        }
        Unexpected.push_back(FromQString(top->objectName() + QStringLiteral(" ") + top->windowTitle()));
        if (auto* d = qobject_cast<QDialog*>(top)) d->reject();
    }
    std::string fProject;
    std::vector<QString> fOkForms;
    TAnswering fAnswering;
    TWindowChanges fChanges;
};
