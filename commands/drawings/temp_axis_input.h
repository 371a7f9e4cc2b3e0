#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// True when the direction from A to B, folded into [0, pi], lies strictly
// between 45 and 135 degrees; 45 and 135 exactly count as horizontal.
bool IsMostlyVertical(const TPoint2D& A, const TPoint2D& B);

// cOpTmpl_Inp: a temporary axis parallel to X or Y at a typed distance from
// a base point, on the side the pointer shows, on the storeys chosen.
uint8_t Cmd_TempLineInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// cOpTmpl_OfsB: a temporary axis parallel to a drawn line at a typed
// distance, between two points picked along the offset line.
uint8_t Cmd_TempLineOffsetB(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
void InstallTempAxisCommands(TCommandHandlerTable& Table);
