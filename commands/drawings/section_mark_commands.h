#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// The grid record nearest the point within Dist: an X or a Y axis position
// or an axis line of the storey shown in the pattern (Kind a TGridAxisKind);
// Index is 1-based. Free-direction axis lines are never found: a
// section mark stands on a line parallel to an axis; WithFree finds them too.
bool AxisLinesAt(const BuildingModel& Building, const TPoint2D& Point, uint8_t Floor, uint8_t Pattern, double Dist,
                 int32_t& Index, uint8_t& Kind, bool WithFree = false);

// The section marks: cOpDan_Inp (framing), cOpDanM_Inp (boards) and
// cOpDanD_Inp (insulation) place a named mark on the grid line under the
// pointer; cOpDan_View picks the nearest mark, and the dispatcher opens the
// section window on it.
uint8_t Cmd_SectionMarkInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_SectionView(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
void InstallSectionMarkCommands(TCommandHandlerTable& Table);
