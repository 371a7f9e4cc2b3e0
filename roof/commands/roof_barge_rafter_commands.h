#pragma once

// ケラバ横垂木自動配置: a face, two bounding lines across the eave and a start
// position, then rafters along the eave at the page's pitch along the slope.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

uint8_t RoofCmdAutoKerabaTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofBargeRafterCommands(TCommandHandlerTable& Table);
