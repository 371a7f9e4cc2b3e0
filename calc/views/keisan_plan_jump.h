#pragma once

// What the result windows ask of the plan: show a point of a storey, show a
// warning's element. The editor installs it; without it nothing happens.

#include <cstdint>

class TKeisanWarning;

class IKeisanPlanJump {
public:
    virtual ~IKeisanPlanJump() = default;
    // Storey 0 keeps the shown storey; the plan is centred on (X, Y) and the
    // point flashes.
    virtual void ShowPlanPoint(uint8_t Storey, double X, double Y) = 0;
    virtual void ShowWarningOnPlan(const TKeisanWarning& Warning) = 0;
};

void SetKeisanPlanJump(IKeisanPlanJump* Jump);
IKeisanPlanJump* KeisanPlanJump();
