#pragma once

#include "calc/views/keisan_plan_jump.h"

class TPF900;

// The main window's part of the calculation results: it creates the warning
// list and check-list windows hidden and bound to the editor's results,
// shows their points and warnings on the plan, and unbinds them before the
// window goes.
class TEditorKeisanResults : public IKeisanPlanJump {
public:
    explicit TEditorKeisanResults(TPF900& Window);
    ~TEditorKeisanResults() override;

    // Both windows show the results and warnings the editor now holds.
    void BindCoreResults();
    // Another project: both windows hidden, the pages and warnings gone.
    void ProjectLoaded();

    void ShowPlanPoint(uint8_t Storey, double X, double Y) override;
    void ShowWarningOnPlan(const TKeisanWarning& Warning) override;

private:
    TPF900& fWindow;
};
