#pragma once

// The busy (hour-glass) cursor of a long operation that keeps the main
// thread. The screen side installs how it is shown; without it nothing
// shows. Scopes nest: the default cursor comes back when the outermost one
// ends, whichever way it ends.

// Called with true when the first scope begins and false when the last ends.
using TBusyCursorHook = void (*)(bool Busy);
void SetBusyCursorHook(TBusyCursorHook Hook);

class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};
