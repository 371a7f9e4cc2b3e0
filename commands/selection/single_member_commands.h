#pragma once

// One picked member: its dummy and no-machining flags switched, its
// calculation check shown, or its single-member drawing asked for.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

class TInpVar;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;

uint8_t Cmd_SingleMemberSelect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                               TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// Bit 21 (dummy member, left out of the members to machine) and bit 7 (no
// machining) of a member's flag word.
constexpr uint8_t cDummyMemberBit = 21;
constexpr uint8_t cNoMachiningBit = 7;
bool IsDummyMember(const TBuzaiInfoRec& Info);
bool IsNoMachiningMember(const TBuzaiInfoRec& Info);

// The target field of a step state that the object selection presets.
int32_t& SingleMemberTarget(TInpVar& V);
