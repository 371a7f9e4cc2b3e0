/*
 * Advances the window first and then reads Position, so the message shows the position after the
 * step.
 */
#include "model/services/progress_step.h"

void ProgressStep(const std::string& Text, IProgressStepWindow* Window) {
    if (!Window) return;
    Window->StepIt();
    Window->SetMessage(Text + " [ " + std::to_string(Window->Position()) + " / " + std::to_string(Window->Max()) +
                       " ]...");
}
