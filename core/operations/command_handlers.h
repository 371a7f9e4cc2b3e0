#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;
class TEditorServices;

// Canvas event kinds passed to the command handlers.
enum TCmdEvent : uint8_t {
    ceNone = 0,
    cePress = 1,
    ceMove = 2,
    ceRelease = 3,
    ceConfirm = 4,
    ceFloorChanged = 5,
    ceStart = 6,
    ceRestart = 7,
    ceEnd = 8,
    ceRemoveLastPoint = 10,
    ceCandidatePicked = 11,
    ceIndexPicked = 12,
    ceRepainted = 13,
    ceTitleRequest = 14,
    cePromptRequest = 15,
    ceDeleteKey = 17,
};

// What a handler asks the dispatcher to do after an event.
enum TCmdResult : uint8_t {
    crNothing = 0,
    crFinished = 1,
    crModelChanged = 2,
    crStepReset = 3,
    crRedraw = 4,
    crChangedNoRefresh = 5,
};

// A command handler: one per family of operations. The step state and its
// guide-shown flag are passed by reference; the result is a TCmdResult.
using TCommandHandler =
    std::function<uint8_t(TEditorServices& Editor, TQPaintBox* PaintBox, uint8_t EventKind, TShiftState Shift,
                          TOpeType Op, uint8_t Floor, TInpVar& Step, uint8_t& GuideShown)>;

// The subsystem that brings a family's handler.
enum TCommandFamilyGroup : uint8_t { fgPlanInput, fgPlanEdit, fgJoint, fgRoof };

struct TCommandFamily {
    const char* Name;  // e.g. "Cmd_ColumnInput"
    TCommandFamilyGroup Group;
};

int CommandFamilyCount();
const TCommandFamily& CommandFamily(int Index);
// The family by name; -1 when there is none.
int FindCommandFamily(std::string_view Name);

// The handlers installed by the subsystems that bring them. A family whose
// handler is not installed is an interactive command that is not available.
class TCommandHandlerTable {
public:
    // Installs the handler of a family by name; false for an unknown name.
    bool Install(std::string_view FamilyName, TCommandHandler Handler);
    void Uninstall(std::string_view FamilyName);
    // The handler of a family (its index); nullptr when none is installed.
    const TCommandHandler* Find(int Family) const;

private:
    TCommandHandler fHandlers[160];
};
