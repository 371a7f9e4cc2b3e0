#pragma once

// Deleting plan elements: the designer marks elements of one family by
// clicks (a click toggles) and dragged rectangles (a rectangle marks), and
// the Enter button removes the marked ones with what depends on them.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;

// Rooms, axes, columns, beams, sills, sleepers, foundations, joists, floor
// panels, walls, openings, temporary grid points and the like. Event 4 is
// also the entry of the object selection command (columns, beams, sills,
// sleepers, walls marked by it): 2 when something was removed.
uint8_t Cmd_ElementDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// Plane regions, beam bolts and dowels, wall framing members and the
// ceiling-underlay areas with their members.
uint8_t Cmd_ElementDelete2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallElementDeleteCommands(TCommandHandlerTable& Table);

// The questions of the overlap of temporary axes and grid points.
constexpr const char* cAskOverlappingAxes = "他階の重なる仮芯も削除しますか？";
constexpr const char* cAskOverlappingTempGrid = "他階の重なる仮グリッドも削除しますか？";
