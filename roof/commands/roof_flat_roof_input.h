#pragma once

// 陸屋根の入力: an outline, then the point the division line runs through;
// the flat-roof page gives the rest and the generator makes the roof.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t RoofCmdInputFlatRoof(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofFlatRoofInput(TCommandHandlerTable& Table);
