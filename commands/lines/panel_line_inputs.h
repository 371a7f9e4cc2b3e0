#pragma once

// The two-point line input of wall insulation and wall boards, and the
// floor opening preview.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/vector_math.h"

class BuildingModel;

// The corner of a floor opening opposite Anchor in Quadrant (0: +X +Y,
// 1: -X +Y, 2: -X -Y, 3: +X -Y): SizeX by SizeY, the X extent narrowed to
// 606 mm (666 mm above a 910 mm module) when both sides parallel to X lie
// on beams, sills or sleepers at the storey's floor level, else the Y
// extent when both sides parallel to Y do.
TPoint2D FloorOpeningCorner(BuildingModel& Building, int Quadrant, const TPoint2D& Anchor, double SizeY, double SizeX,
                            uint8_t Floor, double Module);

// A wall line from two snapped points and a side (with the corner kind at
// each end for wall boards); nothing is made from it yet.
uint8_t Cmd_WallPanelGtoG(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
// The preview of a floor opening at the pointer; a right click turns it.
uint8_t Cmd_FloorPanelOpeningInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                   TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);

void InstallPanelLineInputs(TCommandHandlerTable& Table);
