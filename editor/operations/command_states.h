#pragma once

// Where a command's state shows: its menu entries (drawn by the menu bar and
// by the button panel alike) and its direct-command buttons. Both follow one
// walk, so a command never reads enabled in one place and disabled in another.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/operations/operation_codes.h"

class TMenuItem;
class TProcessEnv;

struct TDirectCommand {
    TOpeType Op;
    const char* Hint;
    const char* Bitmap;  // in the program folder's Image folder
};
// The operations whose row gives a direct-command button, in code order.
std::vector<TDirectCommand> DirectCommands();

// True when a visible entry below Parent (at any depth) carries Op.
bool MenuCarriesOperation(const TMenuItem& Parent, TOpeType Op);

// The direct commands that get a button: those the menu carries.
std::vector<TOpeType> DirectCommandsOfMenu(const TMenuItem& Root);

// Enables (mode 1) or shows (other modes) every entry of Op below Root and
// answers the operations whose direct-command buttons take Value: Op itself
// and every operation below an entry of Op (in both modes).
std::vector<TOpeType> ApplyCommandState(TMenuItem& Root, int Mode, TOpeType Op, bool Value);

// The states set once at start-up, in their order (mode, operation, value).
struct TCommandState {
    int Mode;
    TOpeType Op;
    bool Value;
};
// The single-member drawing of the roof boards is shown only with one of
// their machining drawings in use in Env.
std::vector<TCommandState> StartupCommandStates(const TProcessEnv& Env);

// The number of buttons the panel needs: the longest level and its return
// button.
int ButtonPanelSlots(const TMenuItem& Root);
