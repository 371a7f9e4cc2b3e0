#pragma once

// 野地合板[選択基準入力 / 基準入力]: roof faces picked by click or band, then
// sheathing boards laid on each on confirm, replacing what they carried.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

uint8_t RoofCmdInputRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofSheathingCommands(TCommandHandlerTable& Table);
