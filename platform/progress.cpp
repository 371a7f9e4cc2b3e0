#include "platform/progress.h"

TProgressWindow& NullProgressWindow() {
    static TNullProgressWindow instance;
    return instance;
}

void TRecordingProgressWindow::BeginPhase(std::string_view caption, int max) {
    fPhases.push_back({std::string(caption), max, 0, 0});
    fCaptions.emplace_back(caption);
}

void TRecordingProgressWindow::SetPosition(int position) {
    if (fPhases.empty()) fPhases.push_back({});
    fPhases.back().lastPosition = position;
    fPhases.back().positionCount += 1;
    ++fPositions;
}

void TRecordingProgressWindow::SetCaption(std::string_view caption) { fCaptions.emplace_back(caption); }

bool TRecordingProgressWindow::CancelRequested() { return fCancelAfter >= 0 && fPositions >= fCancelAfter; }
