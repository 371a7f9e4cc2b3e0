#pragma once

#include <array>
#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class TInpVar;

// True when two plan directions (tenths of a degree) are parallel, in
// either sense: only such lines have one distance between them.
bool AxisDirectionsParallel(double A1, double A2);

// cOpTmpl_Dst: the perpendicular distance between two parallel grid or
// temporary lines, shown in a message; the model stays as it is.
uint8_t Cmd_LineDistance(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The copies of an axis line record on the storeys 1..6 (slot n-1): a
// present flag (0 or 255) and the record index, -1 when none.
void FindLineOnStoreys(const BuildingModel& Building, Integer Index, std::array<Byte, 6>& Present,
                       std::array<Integer, 6>& Records);

// cOpTmpl_FlrC: the storeys a temporary line exists on, changed by ticks.
uint8_t Cmd_TempLineFloorChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallTempLineCommands(TCommandHandlerTable& Table);
