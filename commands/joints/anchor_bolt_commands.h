#pragma once

// The anchor bolt commands: a bolt on a sill from its nearer end, a bolt at a
// distance from a column or a grid crossing, moving and changing a bolt, and
// deleting marked bolts.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// Said when アンカー[配置]'s page is confirmed with a start distance of 0.
inline constexpr const char* cAnchorStartZeroMessage =
    "土台端からの距離が0のため、アンカーボルトを配置しませんでした。距離を入力してください。";
// Said when the place a column or crossing and its distance give lies on no sill.
inline constexpr const char* cAnchorNoSillMessage =
    "指示した方向と距離の位置に土台がないため、アンカーボルトを配置しませんでした。";

uint8_t Cmd_AnchorBoltInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_AnchorBoltInputCT(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_AnchorBoltChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                             TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_AnchorBoltDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                             TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// 1-based index of the first sill with the identifier, 0 when none.
Integer FindSillIndexById(const BuildingModel& Building, Integer ID);
// The bolt's position on sill P1-P2: Distance (model units, sign kept) from
// the end nearer the click, from P2 on a tie.
TPoint2D BoltPositionOnSill(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& Click, double Distance);
// The quarter turn (0..3) from the base angle (tenths of a degree) towards
// the mouse, half a quarter rounding up.
uint8_t AnchorQuarterOfMouse(const TPoint2D& Base, double BaseAngle, const TPoint2D& Mouse);
// The direction a bolt moves along its sill: from the box corner of the
// smaller coordinates towards that of the larger.
TPoint2D SillShiftDirection(const TPoint2D& P1, const TPoint2D& P2);
