#pragma once

// What the model-changed tail refreshes after an edit: the roof framing
// shapes, the wall framing links and the opening numbers, each by its mode
// and the element kind of the edit. A missing service never stops the later
// steps: its message is kept and shown after the tail.

#include <cstdint>
#include <string>

#include "editor/plan/plan_editor_core.h"

// Modes: roof 1 always, 0 for the roof-related kinds; wall framing below 2;
// openings 1 always, 0 for walls and openings. Answers the message of a
// service that was missing (empty when every step ran).
std::string RefreshDerivedMembers(uint8_t ElementKind, uint8_t RoofMode, uint8_t WallFramingMode,
                                  uint8_t OpeningMode);

// Deletes every horizontal-plane region of region kind 6 (the calculation's
// own regions, stale with the results).
bool DeleteCalcRegions();

// The editor tasks that belong to the model: the derived members, the
// calculation regions and the calculation's second flag. The message of a
// missing service waits until the tail's command states ran.
class TDerivedMemberHooks : public TEditorModelHooks {
public:
    TEditorModelHooks* Next = nullptr;
    void Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) override;
    // Keeps a message for after the tail.
    void Defer(const std::string& Message);
    // Shows what was kept, once.
    void ShowDeferred();

private:
    std::string fPending;
};
