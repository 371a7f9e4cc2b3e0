#pragma once

// Changes of placed roof members: the material or depth of marked members,
// the gable-edge cut of beam and roof member ends, the end flags and end
// stretch of rafters, the kind of a roof line and the page values of marked
// framing members and rafters.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "model/tables/roof_records.h"

// [材種変更] and [材成変更] of struts, framing members and rafters.
uint8_t RoofCmdChangeMaterial(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// ケラバカット指示・変更・削除 at beam, ridge and purlin ends.
uint8_t RoofCmdKerabaCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofChangeCommands(TCommandHandlerTable& Table);

// Ends selected for the gable cut, in the member's flag word.
constexpr uint32_t kKerabaStartSelected = 4, kKerabaEndSelected = 8;
