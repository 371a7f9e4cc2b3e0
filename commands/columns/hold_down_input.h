#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

// The arrow direction from a column centre towards the pointer: 0 +x,
// 1 +y, 2 -x, 3 -y; 45 degrees exactly counts as +y.
int HoldDownDirection(const TPoint2D& Centre, const TPoint2D& P);

// What the host search found for one side (0 the column foot, 1 its head).
struct THoldDownHost {
    bool Found = false;
    Integer HostID = 0;  // the sill or beam (OfsID)
    Integer UpperColumnID = 0, LowerColumnID = 0;
};
// The sill or beam that a hold-down on face Face (0..3 of the column's
// outline) of the column sits on, and the columns above and below.
THoldDownHost FindHoldDownHost(const BuildingModel& Building, uint8_t Side, uint8_t Face, Integer ColumnID);

// The hardware point: the column centre moved along the arrow by half the
// column across it plus the master distance of the code, then by the offset.
TPoint2D HoldDownPosition(const TPoint2D& Centre, int Direction, double Width, double Depth, Integer Code,
                          double Offset);

// cOpHdwn_Inp and cOpHdwn_Chg.
uint8_t Cmd_HoldDownInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// cOpCBolt_Inp: the column bolt holes have no input of their own; every
// event answers 0 and nothing changes.
uint8_t Cmd_ColumnBoltInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallHoldDownCommands(TCommandHandlerTable& Table);
