#pragma once

// Commands that change entered columns: the outside-corner setting per
// storey and the column join rules.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_ColumnCornerFlag(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The marker of a column's outside-corner setting: "◇" fixed outside
// corner, "※" fixed not one, empty automatic.
const char* CornerFlagMarker(uint8_t Flag);

void InstallColumnEditCommands(TCommandHandlerTable& Table);

// Apex bolts of two rising beams meeting over a ridge member: input, height
// change and deletion.
uint8_t Cmd_GassyouBolt(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// A reinforcement column (type 12) placed against one face of a column and
// bolted to it.
uint8_t Cmd_ReinforcementColumnInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                     TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The face (0 +X, 1 +Y, 2 -X, 3 -Y) a direction in tenths of a degree points at.
int ReinforcementFace(double Angle10);

// Columns moved by a distance in one of eight directions or to a free point.
// A move within the column's outline keeps the record and drags the ends of
// the horizontal members that run into it; a longer move places the column
// again at the target with its identifier and name.
uint8_t Cmd_ColumnMove(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// Column and roof strut ends: a head made to pass through the members resting
// on it and locked, or the members joined over it again and the lock
// released; the head or foot priority switched; storey columns divided and
// composed at the storey levels.
uint8_t Cmd_ColumnJoinRule(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
