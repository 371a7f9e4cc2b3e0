#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

// The closed polygons of a storey: rooms, floor openings, area loads,
// annotation polylines, inclined ceilings, floor-beam load areas and the
// outline that is taken and dropped.
uint8_t Cmd_PolygonInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The region records of a storey: building, insulation and void outlines,
// floor outlines, horizontal diaphragm and brace planes, the foundation
// outline.
uint8_t Cmd_OutlineInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The region kind an outline operation writes; -1 for another operation.
int OutlineKindOf(TOpeType Op);
// The refusal of an outline operation on a storey; empty when allowed.
const char* OutlineFloorRefusal(TOpeType Op, uint8_t Floor, uint8_t RoofLevel);
