#pragma once

#include <memory>

#include "platform/progress.h"

class QProgressDialog;
class QWidget;

// The progress window on screen: a modal progress dialog with a cancel
// button; every report lets the window repaint and take the cancel click.
// It steps aside for any modal window the work opens (see progress_hold.h).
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
    std::unique_ptr<QProgressDialog> fDialog;
};
