#pragma once

// Splitting roof members and moving one of their ends: a member split at a
// point the pointer shows plus a typed distance, the rafters of one face
// split along a line across the plan, and a member end slid along its line.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

// 棟木・母屋・隅木・谷木・垂木・鼻隠し・破風下地板[分割].
uint8_t RoofCmdSplitMember(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 垂木分割 along a line over the rafters of one face.
uint8_t RoofCmdSplitTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// [端部伸縮] of one roof member end.
uint8_t RoofCmdMoveMember(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofSplitCommands(TCommandHandlerTable& Table);

constexpr const char* cZeroLengthMessage = "移動すると材長が０になります。";
