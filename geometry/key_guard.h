#pragma once

#include <cstdint>

// Keyboard state of the platform: which virtual keys (Windows key codes,
// letters and digits as their ASCII upper-case codes) are held down now.
// The program installs the window system's tracker at start-up
// (geometry/ui/key_state_filter.h); tests install their own.
class TKeyboardState {
public:
    virtual ~TKeyboardState() = default;
    virtual bool KeyDown(uint16_t VirtualKey) const = 0;
};

// Installs State (not owned; nullptr: no key is ever held).
void SetKeyboardState(const TKeyboardState* State);
const TKeyboardState* KeyboardState();

// GetKeyState-style query: the high bit (0x8000 as a 16-bit value) is set
// while the key is held down.
int16_t GetKeyState(int VirtualKey);
// Fills State[0..255] with 0x80 for every key held down, 0 otherwise.
void GetKeyboardState(uint8_t State[256]);

// Virtual keys the program refers to by name.
constexpr uint16_t VK_LBUTTON = 0x01;
constexpr uint16_t VK_RBUTTON = 0x02;
constexpr uint16_t VK_MBUTTON = 0x04;
constexpr uint16_t VK_BACK = 0x08;
constexpr uint16_t VK_TAB = 0x09;
constexpr uint16_t VK_RETURN = 0x0D;
constexpr uint16_t VK_SHIFT = 0x10;
constexpr uint16_t VK_CONTROL = 0x11;
constexpr uint16_t VK_MENU = 0x12;
constexpr uint16_t VK_ESCAPE = 0x1B;
constexpr uint16_t VK_SPACE = 0x20;
constexpr uint16_t VK_PRIOR = 0x21;
constexpr uint16_t VK_NEXT = 0x22;
constexpr uint16_t VK_END = 0x23;
constexpr uint16_t VK_HOME = 0x24;
constexpr uint16_t VK_LEFT = 0x25;
constexpr uint16_t VK_UP = 0x26;
constexpr uint16_t VK_RIGHT = 0x27;
constexpr uint16_t VK_DOWN = 0x28;
constexpr uint16_t VK_INSERT = 0x2D;
constexpr uint16_t VK_DELETE = 0x2E;
constexpr uint16_t VK_F1 = 0x70;
constexpr uint16_t VK_LSHIFT = 0xA0;
constexpr uint16_t VK_RSHIFT = 0xA1;
constexpr uint16_t VK_LCONTROL = 0xA2;
constexpr uint16_t VK_RCONTROL = 0xA3;
constexpr uint16_t VK_LMENU = 0xA4;
constexpr uint16_t VK_RMENU = 0xA5;

// Key-press guard of the main window: a key's release counts only when its
// press was seen on the same control, so a key still held from a dialog that
// closed on it does nothing when released in the main window.
// Controls are compared by identity only.
class TSafeKeyPush {
public:
    using TControlRef = const void*;

    // The main window became active: a key already held is recorded as
    // pending on Control.
    void Save(TControlRef Control);
    // A key press: recorded only when nothing is pending.
    void Push(TControlRef Control, uint16_t Key);
    // A key release: true when it matches the pending press; always clears.
    bool Pop(TControlRef Control, uint16_t Key);

    TControlRef Control = nullptr;
    uint16_t Key = 0;
};
