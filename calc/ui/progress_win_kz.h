#pragma once

#include <QWidget>
#include <memory>

#include "calc/results/basics/keisan_progress.h"
#include "platform/ui/progress_hold.h"

class QLabel;
class QPainter;
class QProgressBar;

// The borderless progress window of the result-file writer: a label and a
// bar in a raised frame, centred on its owner, repainted at every step.
class TProgressWinKz : public QWidget, public TKeisanProgressWin {
public:
    explicit TProgressWinKz(QWidget* Owner);

    void SetBar(int Position, int Max, bool Smooth) override;
    void ShowNow() override;
    void SetMessage(std::string_view Text) override;
    void StepMessage(std::string_view Text) override;
    void MoveBelowOwnHeight() override;

    QLabel* Label() const { return fLabel; }
    QProgressBar* Bar() const { return fBar; }

    // Hidden while a modal window opened after it is up.
    void setVisible(bool Visible) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TProgressHold fHold{*this, [this](bool Visible) { QWidget::setVisible(Visible); }};
    QLabel* fLabel;
    QProgressBar* fBar;
};

// The 3-D raised frame of a borderless window on the rectangle L, T, R, B.
void DrawRaisedFrame(QPainter& Painter, const QPalette& Palette, int L, int T, int R, int B);

// Makes the result-file writer show TProgressWinKz windows over the main form.
void InstallProgressWinKz(QWidget* MainForm);
