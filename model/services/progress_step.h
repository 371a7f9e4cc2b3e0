#pragma once

#include <string>

// What a progress step needs of the progress window (the window of the
// model's ui layer provides it).
class IProgressStepWindow {
public:
    virtual ~IProgressStepWindow() = default;
    virtual void StepIt() = 0;  // the bar one step on
    virtual int Position() const = 0;
    virtual int Max() const = 0;
    virtual void SetMessage(const std::string& Text) = 0;
};

// Nothing without a window; otherwise one step of the bar and the message
// Text + " [ " + position + " / " + maximum + " ]...".
void ProgressStep(const std::string& Text, IProgressStepWindow* Window);
