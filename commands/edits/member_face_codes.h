#pragma once

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

// Face codes of structural members: 10 x face (1 or 2, which of two opposite
// faces) + kind (1 STOP face, 2 insulation face). Sills, sleepers, beams and
// roof framing members keep one code for their two long faces; columns and
// roof struts one per storey 1..6 and pair of opposite faces, named by the
// plan's compass at any turn (pair 0 south / north, pair 1 east / west).

// The code of face line Side (1-based) for Kind; the pair is (Side - 1) div 2.
uint8_t FaceCodeOfLine(int Side, int Kind);
int FacePairOfLine(int Side);
// Writes (or, when it is there already, clears) the code of face line Side
// on the member. False when the member has no slot for it (another kind,
// a storey outside 1..6, a side outside its face lines).
bool ToggleMemberFaceCode(BuildingModel& Building, Integer OfsId, int Side, int Kind, int Storey);

// cOpDanS_Stop writes kind 1, cOpDanS_Dan kind 2.
uint8_t Cmd_MemberFaceCode(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallMemberFaceCodeCommands(TCommandHandlerTable& Table);
