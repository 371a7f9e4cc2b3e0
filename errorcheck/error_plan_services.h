#pragma once

// What the error list window asks of the plan editor: the building its
// lists are of, show an error on the plan, and the editor's
// all-machining-drawings operation. The editor installs them at start-up;
// with none installed a call raises EServiceNotAvailable.

class BuildingModel;
class TErrorData;

class IErrorPlanServices {
public:
    virtual ~IErrorPlanServices() = default;
    // The building the window searches and names the listed members from:
    // the one the editor edits.
    virtual const BuildingModel& Building() const = 0;
    // Zooms the plan around the error, switches to its floor and flashes a
    // mark. The caller keeps the record.
    virtual void ShowErrorOnPlan(const TErrorData& Error) = 0;
    virtual void ShowAllMachiningDrawings() = 0;
    // Brings what the search reads of the plan up to date (the member-end
    // flags 更新 refreshes): a search is of the plan as it is.
    virtual void RefreshSearchedPlan() {}
};

void SetErrorPlanServices(IErrorPlanServices* Services);
const BuildingModel& ErrorListBuilding();
void ShowErrorOnPlan(const TErrorData& Error);
void ShowAllMachiningDrawings();
void RefreshSearchedPlan();
