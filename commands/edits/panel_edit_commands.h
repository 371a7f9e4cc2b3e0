#pragma once

// Insulation net cut, the facing direction of wall boards and insulation,
// and the tongue and group edits of floor boards.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/vector_math.h"
#include "model/tables/object_lists.h"

class BuildingModel;

// The cut line a net offers for the pointer: on the line of its nearest
// edge (the earlier edge on a tie), centred on that edge's midpoint and two
// modules long to each side. False for a net of fewer than three points.
bool NetCutLine(const TDanNet& Net, const TPoint2D& Pointer, double Module, TSegment2D& Line);

// The tongue code after a swap: 0 and 1 trade places, so do 2 and 3.
uint8_t SwappedTongueCode(uint8_t Code);
// The smallest group number from 1 up that no board of the floor board
// table uses; 0 when all of 1..255 are taken.
uint8_t NextFreeBoardGroup(const BuildingModel& Building);

uint8_t Cmd_InsulationNetCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
uint8_t Cmd_PanelDirection(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
uint8_t Cmd_FloorPanelTongueSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);

uint8_t Cmd_FloorPanelHeightChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                   TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
uint8_t Cmd_FloorPanelBoardGroup(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
// One edge of a board moved by a typed distance, the board rebuilt with the
// later boards it overlaps.
uint8_t Cmd_FloorPanelEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
// Two picked boards joined into the first.
uint8_t Cmd_FloorPanelCompose(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
// Selected boards cut along the two axis lines through a point.
uint8_t Cmd_FloorPanelDivide(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);
// Collects a polygon of snapped corners; no record is made from it yet.
uint8_t Cmd_PanelPolygonInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& InpVar, uint8_t& RubberShown);

void InstallPanelEditCommands(TCommandHandlerTable& Table);
