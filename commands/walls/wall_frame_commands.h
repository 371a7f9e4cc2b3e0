#pragma once

// Wall framing commands of the joint menu: the stud offset, the wall
// underlays (input, change, deletion), the calculation settings of many
// walls, and the brace pattern swap of a wall.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

uint8_t Cmd_WallFrameUnderlay(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_BraceSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                      uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

struct THagaraRec;
// The centre of an underlay resized to W x H that keeps its corner on the
// wall's outline corner or a stud corner it touches; its old centre when no
// corner touches anything.
TPoint2D RecenterUnderlay(const BuildingModel& Building, const THagaraRec& Underlay, double W, double H);

// The brace bits of a wall's flag word: one slash per face and direction.
constexpr Cardinal cBraceBits = 0x800 | 0x1000 | 0x2000 | 0x4000;
// The pattern (1..7) the brace bits stand for, irregular pairs counted by
// their first bit.
int BracePattern(Cardinal Flags);
// The brace bits of the pattern after the one of Flags (1 after 7).
Cardinal NextBraceBits(Cardinal Flags);
