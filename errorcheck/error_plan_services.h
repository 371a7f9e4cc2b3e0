#pragma once

// What the error list window asks of the plan editor: show an error on the
// plan, and the editor's all-machining-drawings operation. The editor
// installs them at start-up; with none installed a call raises
// EServiceNotAvailable.

class TErrorData;

class IErrorPlanServices {
public:
    virtual ~IErrorPlanServices() = default;
    // Zooms the plan around the error, switches to its floor and flashes a
    // mark. The caller keeps the record.
    virtual void ShowErrorOnPlan(const TErrorData& Error) = 0;
    virtual void ShowAllMachiningDrawings() = 0;
};

void SetErrorPlanServices(IErrorPlanServices* Services);
void ShowErrorOnPlan(const TErrorData& Error);
void ShowAllMachiningDrawings();
