#pragma once

#include <cstdint>
#include <string>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;
struct TNcCheckerHost;

// The one-member NC check: the picked member's machining data goes through
// the writer of the selected maker into a private folder, then the maker's
// checking program looks at it. Never changes the model: result 0 always.
uint8_t Cmd_NCCheckOne(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// The section compute operation has nothing to compute yet; it says so once.
uint8_t Cmd_SectionCompute(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallNcCheckCommands(TCommandHandlerTable& Table);

// What the window layer does while a checking program runs (disable the
// whole program, keep handling its messages). None: nothing is disabled.
void InstallNcCheckerHost(const TNcCheckerHost* Host);
// The folder the last check wrote into ("" before the first); it is removed
// by the next check and at exit.
const std::string& LastNcCheckFolder();
void RemoveLastNcCheckFolder();

