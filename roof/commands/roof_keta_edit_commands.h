#pragma once

// 桁の変更 and 桁の移動: marked eave lines take new values (their roof bodies
// solved again when a roof-shaping value changed) or move parallel, which
// removes the roof bodies built on the moved outlines.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t RoofCmdChangeKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofKetaEditCommands(TCommandHandlerTable& Table);
