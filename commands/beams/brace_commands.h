#pragma once

// The corner brace (火打ち) commands: the counterbore toggle and the detail
// change of a brace, deleting marked braces, and deleting marked
// counterbores at the ends of line members and braces.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_HiuchiCounterbore(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_HiuchiDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_CounterboreDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The flag bits that mark a member end's counterbore for deletion.
constexpr Cardinal cCounterboreMarkStart = 4, cCounterboreMarkEnd = 8;
// A marked end loses its counterbore (0xFF) and its mark; Changed is set
// when either end was marked.
void ClearMarkedCounterbores(bool& Changed, uint8_t& Start, uint8_t& End, Cardinal& Flags);
// Marks the end (the flag bit of Bit's number) when it lies in the box of the
// two corners, borders included, and has a counterbore (a signed byte >= 0).
bool MarkCounterboreInBox(const TPoint2D& C1, const TPoint2D& C2, const TPoint2D& End, Cardinal& Flags, int Bit,
                          uint8_t Counterbore);
