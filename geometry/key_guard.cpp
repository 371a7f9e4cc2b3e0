/*
 * Answers key queries from one installed tracker and matches key releases to their presses. Both
 * query functions read the shared gKeyboardState, so without a tracker Save finds no key held.
 */
#include "geometry/key_guard.h"

#include <cstring>

#include "platform/service_seams.h"

namespace {
const TKeyboardState* gKeyboardState = nullptr;
}

void SetKeyboardState(const TKeyboardState* State) {
    NoteSeam("KeyboardState", State != nullptr);
    gKeyboardState = State;
}
const TKeyboardState* KeyboardState() { return gKeyboardState; }

int16_t GetKeyState(int VirtualKey) {
    // The range is checked before the cast, which would turn 65601 into 65, the code of the A key.
    if (!gKeyboardState || VirtualKey < 0 || VirtualKey > 255) return 0;
    return gKeyboardState->KeyDown(static_cast<uint16_t>(VirtualKey)) ? int16_t(0x8000) : int16_t(0);
}

void GetKeyboardState(uint8_t State[256]) {
    std::memset(State, 0, 256);
    if (!gKeyboardState) return;
    for (int k = 0; k < 256; ++k)
        if (gKeyboardState->KeyDown(static_cast<uint16_t>(k))) State[k] = 0x80;
}

void TSafeKeyPush::Save(TControlRef AControl) {
    uint8_t state[256];
    GetKeyboardState(state);
    Key = 0;
    // The lowest held code wins, so a held mouse button or VK_SHIFT hides a letter; 165 is
    // VK_RMENU.
    for (int k = 1; k <= 165; ++k) {
        if (state[k] & 0x80) {
            Key = static_cast<uint16_t>(k);
            Control = AControl;
            break;
        }
    }
}

void TSafeKeyPush::Push(TControlRef AControl, uint16_t AKey) {
    if (Control) return;
    Control = AControl;
    Key = AKey;
}

bool TSafeKeyPush::Pop(TControlRef AControl, uint16_t AKey) {
    bool result = Control && Control == AControl && Key == AKey;
    Control = nullptr;
    Key = 0;
    return result;
}
