#pragma once

// 垂木・垂木繋ぎ[オフセット入力]: a rafter or rafter tie picked on the plan,
// the side shown by the pointer, then a copy at the distance the page gives.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

uint8_t RoofCmdInputTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofOffsetCommands(TCommandHandlerTable& Table);
