#pragma once

// The small progress window shown while the result file is written: one step
// per section, and a second window below it for the largest lists. The
// program installs the window (calc/ui/progress_win_kz.h); without one the
// steps go nowhere.

#include <functional>
#include <memory>
#include <string_view>

class TKeisanProgressWin {
public:
    virtual ~TKeisanProgressWin() = default;
    virtual void SetBar(int Position, int Max, bool Smooth) = 0;
    virtual void ShowNow() = 0;
    virtual void SetMessage(std::string_view Text) = 0;
    // SetMessage, then one step of the bar.
    virtual void StepMessage(std::string_view Text) = 0;
    // Moves the window down by its own height, below the file writer's one.
    virtual void MoveBelowOwnHeight() = 0;
};

using TKeisanProgressFactory = std::function<std::unique_ptr<TKeisanProgressWin>()>;

// nullptr: no window.
void SetKeisanProgressFactory(TKeisanProgressFactory Factory);
// A new window from the installed factory, or one that shows nothing.
std::unique_ptr<TKeisanProgressWin> CreateKeisanProgressWin();

// While one lives, the result writer shows no window: the results kept
// for undo are written after every edit, too often and too quickly for one.
class TQuietKeisanProgress {
public:
    TQuietKeisanProgress();
    ~TQuietKeisanProgress();
    TQuietKeisanProgress(const TQuietKeisanProgress&) = delete;
    TQuietKeisanProgress& operator=(const TQuietKeisanProgress&) = delete;
};
