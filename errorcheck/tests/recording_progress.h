#pragma once

// The error search's progress as a record: the range, the steps taken, the
// texts shown and the window states asked for.

#include <string>
#include <vector>

#include "errorcheck/error_search.h"

class TRecordingProgress : public TErrorSearchProgress {
public:
    int Max = -1, Steps = 0, Lift = 0;
    bool Shown = false, Busy = false, WasBusy = false, Overran = false;
    std::vector<std::string> Messages;
    void SetMax(int M) override { Max = M; }
    void StepIt() override {
        if (++Steps > Max) Overran = true;
    }
    void SetMessage(const std::string& T) override { Messages.push_back(T); }
    void MoveUp(int P) override { Lift += P; }
    void Show() override { Shown = true; }
    void SetBusy(bool B) override {
        Busy = B;
        WasBusy = WasBusy || B;
    }
};
