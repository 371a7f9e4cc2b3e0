#pragma once

// 登り梁・垂木・垂木繋ぎ[面:基準入力]: a base point, the roof faces picked by
// click or band, then one grid layout over them on confirm.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

uint8_t RoofCmdInputTaruLine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofGridCommands(TCommandHandlerTable& Table);
