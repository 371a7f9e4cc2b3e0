#pragma once

// A project opened from the menu, with what the open said of its results
// and whether the wall-quantity report is offered after it.

#include <QAction>

#include <string>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "editor/ui/plan_editor_window.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/chain_answers.h"
#include "tests/support/project_menu.h"
#include "tests/support/window_menu.h"

// What 壁量計算書出力's tip asks for when there are no results.
constexpr const char* kAsksForTheCalculation = "構造計算[計算] を実行してください";

struct TOpenedResults {
    bool Opened = false;
    int SaidAnotherPlan = 0;  // how often the open said the results are another plan's
    bool Calculated = false;
    bool ReportOffered = false;
    std::string ReportTip;
};

// ファイル → 開く, the list answered with Project by Answers, every
// question はい.
inline TOpenedResults OpenWithResults(TPF900& Window, TChainAnswers& Answers, const std::string& Project) {
    TOpenedResults o;
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    o.Opened = OpenFromMenu(Window, Answers, Project);
    for (const std::string& t : ScriptedDialogs().Texts())
        o.SaidAnotherPlan += t.find(cResultsOfAnotherPlanText) != std::string::npos;
    o.Calculated = Window.Core().Results().Calculated != 0;
    Window.Project().RefreshCommandStates();
    if (QAction* report = MenuAction(Window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")})) {
        o.ReportOffered = report->isEnabled();
        o.ReportTip = FromQString(report->statusTip());
    }
    return o;
}
