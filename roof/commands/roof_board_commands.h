#pragma once

// 鼻隠し・破風[入力]: face edges picked one after another, then one board on
// each picked edge with the section the page gives.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

// The picked edges of one run are kept to this many.
constexpr int32_t cBoardEdgeLimit = 20;
constexpr const char* cBoardEdgeLimitMessage = "一度に選択できる辺は20本までです。";

uint8_t RoofCmdInputBoard(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofBoardCommands(TCommandHandlerTable& Table);
