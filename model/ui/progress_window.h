#pragma once

#include <QWidget>

#include "platform/progress.h"
#include "platform/ui/progress_hold.h"

class QLabel;
class QProgressBar;

// The small borderless window of long operations: one line of message text
// and a progress bar, on top of the other windows and centred on its owner.
// No buttons and no cancel. Callers drive the bar directly or through the
// platform progress interface.
class TProgressWin : public QWidget, public TProgressWindow {
public:
    // Not shown; the caller shows it. Centred on a widget owner; with none
    // the window keeps the platform's default position.
    explicit TProgressWin(QWidget* owner = nullptr);
    ~TProgressWin() override;

    // Set the message and repaint at once, so it shows while the caller keeps
    // working without processing events.
    void SetMessage(const std::string& text);

    // Border style "none" (the default) draws the sunken frame.
    void SetBorderNone(bool none) { fBorderNone = none; }
    bool BorderNone() const { return fBorderNone; }

    QLabel* Label = nullptr;              // caption "ProgressWin" at first
    QProgressBar* ProgressBar = nullptr;  // step 1, smooth

    // The platform progress interface.
    void BeginPhase(std::string_view caption, int max) override;
    void SetPosition(int position) override;
    void SetCaption(std::string_view caption) override;
    bool CancelRequested() override { return false; }
    void Finish() override { hide(); }

    // Advance the bar by its step (1).
    void StepIt();

    // Hidden while a modal window opened after it is up.
    void setVisible(bool Visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TProgressHold fHold{*this, [this](bool Visible) { QWidget::setVisible(Visible); }};
    bool fBorderNone = true;
};
