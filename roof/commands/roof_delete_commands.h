#pragma once

// Roof element deletion: eave lines, roof faces, struts, framing members,
// rafters, roof boards, panels, areas and soffits are marked by clicks (a
// click toggles; of several members under it the candidate menu asks which)
// or a band, and only the confirm deletes them with what depended on them.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

uint8_t RoofCmdEditRoofMembers(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// Deletes the marked elements of the operation and cleans up after them;
// crModelChanged when anything went. The object selection command calls it
// with marks of its own.
uint8_t ConfirmRoofElementDeletion(BuildingModel& Building, TOpeType Op, uint8_t Floor);

void InstallRoofDeleteCommands(TCommandHandlerTable& Table);
