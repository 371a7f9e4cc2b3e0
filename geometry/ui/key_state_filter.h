#pragma once

#include <QObject>

#include <bitset>
#include <cstdint>

#include "geometry/key_guard.h"

class QKeyEvent;

// Application-wide keyboard state: an event filter on the application that
// tracks the virtual keys (and mouse buttons) held down, answering the
// GetKeyState-style queries of the program. Install() puts it on the running
// QApplication and makes it the program's keyboard state.
class TKeyStateFilter : public QObject, public TKeyboardState {
    Q_OBJECT
public:
    explicit TKeyStateFilter(QObject* Parent = nullptr);
    ~TKeyStateFilter() override;

    void Install();
    bool KeyDown(uint16_t VirtualKey) const override;

    // Windows virtual key of a Qt key event, 0 when there is none.
    static uint16_t VirtualKeyOf(int QtKey, bool Keypad);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::bitset<256> fDown;
};
