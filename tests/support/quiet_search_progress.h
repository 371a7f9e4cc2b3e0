#pragma once

#include <string>

#include "errorcheck/error_search.h"

// An error search's progress that shows nothing: the benchmarks and the
// tests that run a search without its window.
class TQuietSearchProgress : public TErrorSearchProgress {
public:
    void SetMax(int) override {}
    void StepIt() override {}
    void SetMessage(const std::string&) override {}
    void MoveUp(int) override {}
    void Show() override {}
    void SetBusy(bool) override {}
};
