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

// [材種変更] and [材成変更] of struts, framing members and rafters.
uint8_t RoofCmdChangeMaterial(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// ケラバカット指示・変更・削除 at beam, ridge and purlin ends.
uint8_t RoofCmdKerabaCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofChangeCommands(TCommandHandlerTable& Table);

// Gable-cut word bits of a member end.
constexpr uint32_t kKerabaCutPresent = 1, kKerabaCutTile = 2, kKerabaCut300 = 4;
constexpr uint32_t kKerabaCutEave = 8, kKerabaCutPurlin = 16, kKerabaCutRidge = 32;
// Ends selected for the gable cut, in the member's flag word.
constexpr uint32_t kKerabaStartSelected = 4, kKerabaEndSelected = 8;
