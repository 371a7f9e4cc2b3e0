#pragma once

// 軒裏天井の切取・合成: faces picked (with the faces connected to them for
// the whole cut), then an outline cut out of or added to their soffits.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t RoofCmdEditSoffit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofSoffitCommands(TCommandHandlerTable& Table);
