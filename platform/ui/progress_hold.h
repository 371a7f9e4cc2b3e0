#pragma once

#include <cstdint>
#include <functional>

class QObject;
class QWidget;

// No modal dialog, prompt or message box ever opens under a progress window.
// Every progress window on screen keeps a hold: while a modal window opened
// after the progress window is showing, the progress window is hidden, and it
// comes back once that window has closed. A modal window opened before the
// progress window (the one whose button started the work) leaves it alone.
class TProgressHold {
public:
    // Apply shows or hides Window past the hold (its base class's setVisible).
    TProgressHold(QWidget& Window, std::function<void(bool)> Apply);
    ~TProgressHold();
    TProgressHold(const TProgressHold&) = delete;
    TProgressHold& operator=(const TProgressHold&) = delete;

    // The visibility the window's setVisible may pass on: the wish, but
    // hidden while held. The wish is kept for when the hold ends.
    bool Admit(bool Visible);
    bool Held() const { return fHeld; }

    // Called by the watch of modal windows.
    void Hold();
    void Release();
    uint64_t Order() const { return fOrder; }
    QWidget& Window() const { return fWindow; }

private:
    QWidget& fWindow;
    std::function<void(bool)> fApply;
    uint64_t fOrder = 0;
    bool fWanted = false;
    bool fHeld = false;
};

// True while a progress window is registered as Window.
bool IsProgressWindow(const QObject* Window);

// The window a new dialog should belong to: the active window, or the owner
// of a progress window that is active, so that hiding the progress window
// never takes the dialog with it.
QWidget* DialogOwnerWindow();
