#pragma once

// The progress window that long work reports to (calculation, reports, NC
// output, tally, project copy). The program shows a window; tests record the
// phases or pass the null one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"

class TProgressWindow {
public:
    virtual ~TProgressWindow() = default;
    // A new phase with its caption and the position that means done (0: no
    // known length); the position goes back to 0.
    virtual void BeginPhase(std::string_view caption, int max) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    // True once the user asked to stop.
    virtual bool CancelRequested() = 0;
    // The work has ended (done, failed or cancelled).
    virtual void Finish() = 0;

    // Raises EAbort when the user asked to stop.
    void CheckCancel() {
        if (CancelRequested()) throw EAbort();
    }
};

class TNullProgressWindow : public TProgressWindow {
public:
    void BeginPhase(std::string_view, int) override {}
    void SetPosition(int) override {}
    void SetCaption(std::string_view) override {}
    bool CancelRequested() override { return false; }
    void Finish() override {}
};

// A shared null window for callers with nothing to show.
TProgressWindow& NullProgressWindow();

// The windows that commands of the plan report long work to: the program
// installs a factory of shown ones; without one a null window is made.
using TProgressFactory = std::function<std::unique_ptr<TProgressWindow>()>;
void SetCommandProgressFactory(TProgressFactory factory);
std::unique_ptr<TProgressWindow> NewCommandProgressWindow();

// Finishes the window on every way out of a scope.
class TProgressScope {
public:
    TProgressScope(TProgressWindow& window, std::string_view caption, int max) : fWindow(window) {
        fWindow.BeginPhase(caption, max);
    }
    ~TProgressScope() { fWindow.Finish(); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;
    TProgressWindow& Window() { return fWindow; }

private:
    TProgressWindow& fWindow;
};

// Records what was reported; cancels once `cancelAfter` positions were set
// (never when negative).
class TRecordingProgressWindow : public TProgressWindow {
public:
    struct Phase {
        std::string caption;
        int max = 0;
        int lastPosition = 0;
        int positionCount = 0;
    };

    void BeginPhase(std::string_view caption, int max) override;
    void SetPosition(int position) override;
    void SetCaption(std::string_view caption) override;
    bool CancelRequested() override;
    void Finish() override { fFinished = true; }

    void CancelAfter(int positions) { fCancelAfter = positions; }
    const std::vector<Phase>& Phases() const { return fPhases; }
    const std::vector<std::string>& Captions() const { return fCaptions; }
    bool Finished() const { return fFinished; }

private:
    std::vector<Phase> fPhases;
    std::vector<std::string> fCaptions;
    int fPositions = 0;
    int fCancelAfter = -1;
    bool fFinished = false;
};
