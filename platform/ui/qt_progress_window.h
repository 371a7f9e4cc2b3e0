#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/progress.h"

class QProgressDialog;
class QWidget;

// The progress window on screen: a modal progress dialog with a cancel
// button. Reports let the window repaint and take the cancel click at most
// about thirty times a second; the latest caption and position in between
// are kept and shown at the next turn, a new phase or the end. It steps
// aside for any modal window the work opens (see progress_hold.h).
class TQtProgressWindow : public TProgressWindow {
public:
    explicit TQtProgressWindow(QWidget* parent = nullptr);
    ~TQtProgressWindow() override;

    void BeginPhase(std::string_view caption, int max) override;
    void SetPosition(int position) override;
    void SetCaption(std::string_view caption) override;
    bool CancelRequested() override;
    void Finish() override;

private:
    bool ShowDue();
    void ShowPending();

    std::unique_ptr<QProgressDialog> fDialog;
    std::chrono::steady_clock::time_point fLastShown{};
    std::optional<std::string> fPendingCaption;
    std::optional<int> fPendingPosition;
};
