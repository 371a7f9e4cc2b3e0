#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// The groove of corner position H (1..8) of a column outline without its
// rotation: from corner H div 2 one millimetre towards the next (odd H) or
// the previous corner (even H), moved half the thickness off the face.
TSegment2D ColumnGrooveAxis(const TPoint2D& Centre, double Width, double Depth, int H, double Thickness);

// cOpDamy_Inp, cOpKabSya_Inp and cOpRasSya_Inp between two columns, and
// cOpClmSya_Inp in one column. ElementKind is the groove kind.
uint8_t Cmd_DummyGrooveInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                             uint8_t ElementKind, TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallDummyGrooveCommands(TCommandHandlerTable& Table);
