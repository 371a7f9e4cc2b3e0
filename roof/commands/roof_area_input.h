#pragma once

// ｹﾗﾊﾞ加工領域, 根太領域 and 天井根太領域: one closed outline a record of the
// processing-area table; the barge-processing area is clipped to its roof
// face and lifted onto the face's plane, the joist areas lie in plan.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t RoofCmdInputArea(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofAreaInput(TCommandHandlerTable& Table);
