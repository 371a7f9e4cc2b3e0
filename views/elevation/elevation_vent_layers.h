#pragma once

// Ventilation layers (通気層) in the elevation: drawn on the mark inside its
// depth band, and offset, given a kind, stretched at one end and deleted.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"

class TExCanvas;
class TList_Line3D;
class TSectionWindowModel;
struct TElevDrawParam;

// Draws the layers of the mark and sets their shown bit.
void DrawElevVentLayers(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines);

uint8_t SecCmd_VentLayerEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                             TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);

void InstallElevationVentLayerCommands();
