#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// The point on the wall line A-B under P: its foot, or the nearer wall end
// when the foot falls off the wall.
TPoint2D PointOnWallLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P);

// cOpMabaUk_Inp: a lower stud receiver along part of a picked wall.
uint8_t Cmd_StudReceiverInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallStudReceiverCommands(TCommandHandlerTable& Table);
