#pragma once

// 桁屋根入力: one eave line drawn with the side the roof rises to, then the
// face outline; the eave line, a roof body of its own, the face over the
// outline and its roof lines are made together or not at all.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

uint8_t RoofCmdInputRoofOnKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofEaveRoofInput(TCommandHandlerTable& Table);

// Said when a drawn outline has more corners than a face takes.
constexpr const char* cTooManyVerticesMessage = "頂点の最大数を超えました";
constexpr int32_t cMaxDrawnCorners = 39;
