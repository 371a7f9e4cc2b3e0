#pragma once

#include <cstdint>
#include <memory>

#include "errorcheck/error_plan_services.h"

class TList_ErrorData;
class TPF900;

// The main window's part of the error check: it owns the five error lists,
// creates the error list window hidden with them attached, shows errors on
// the plan for it, and installs the settings reload and the roof
// kind (屋根仕様) the error kinds read.
class TEditorErrorCheck : public IErrorPlanServices {
public:
    explicit TEditorErrorCheck(TPF900& Window);
    // Detaches the lists from the window before they go.
    ~TEditorErrorCheck() override;

    TList_ErrorData& Lists() { return *fLists; }
    // Another project: the lists are emptied and the window hidden.
    void ProjectLoaded();
    // The error list command: the window on its axis-error page, filled from
    // the lists as they stand, shown and brought to the front.
    void ShowList();
    // 全加工図 エラー: the full search (every list emptied first) over the
    // machined members, then the list as ShowList shows it.
    void SearchAndShowList();

    // The editor's building, which the handlers are handed.
    const BuildingModel& Building() const override;
    void ShowErrorOnPlan(const TErrorData& Error) override;
    // The machining drawings are not part of the program yet: raises
    // EServiceNotAvailable saying so.
    void ShowAllMachiningDrawings() override;
    // The member-end flags and partners as 更新 makes them, without its undo
    // step: derived from the plan, as the tally's refresh.
    void RefreshSearchedPlan() override;

private:
    TPF900& fWindow;
    std::unique_ptr<TList_ErrorData> fLists;
};
