/*
 * Supplies the progress windows long work reports to: a shared null one, one from the installed
 * factory, and one that records calls for tests.
 */
#include "platform/progress.h"

#include <utility>
#include "platform/service_seams.h"

TProgressWindow& NullProgressWindow() {
    static TNullProgressWindow instance;
    return instance;
}

namespace {
TProgressFactory& CommandFactory() {
    static TProgressFactory factory;
    return factory;
}
}  // namespace

void SetCommandProgressFactory(TProgressFactory factory) {
    NoteSeam("CommandProgressFactory", static_cast<bool>(factory));
    CommandFactory() = std::move(factory);
}

std::unique_ptr<TProgressWindow> NewCommandProgressWindow() {
    // A factory that returns null also falls through, so callers always get a window.
    if (CommandFactory())
        if (auto w = CommandFactory()()) return w;
    return std::make_unique<TNullProgressWindow>();
}

void TRecordingProgressWindow::BeginPhase(std::string_view caption, int max) {
    fPhases.push_back({std::string(caption), max, 0, 0});
    fCaptions.emplace_back(caption);
}

void TRecordingProgressWindow::SetPosition(int position) {
    // A position set before any phase opens one without a caption.
    if (fPhases.empty()) fPhases.push_back({});
    fPhases.back().lastPosition = position;
    fPhases.back().positionCount += 1;
    ++fPositions;
}

void TRecordingProgressWindow::SetCaption(std::string_view caption) { fCaptions.emplace_back(caption); }

// Positions count across all phases; a limit of 0 cancels at once.
bool TRecordingProgressWindow::CancelRequested() { return fCancelAfter >= 0 && fPositions >= fCancelAfter; }
