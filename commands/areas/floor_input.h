#pragma once

#include <array>
#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// Floor panels over up to 20 rectangles, on one board grid from a base
// point (cOpFlpl_Rect3) or each from its own first corner (cOpFlpl_Rect2).
uint8_t Cmd_FloorPanelRectInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// A rectangular floor opening from a point and the typed size.
uint8_t Cmd_FloorOpeningGrid1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// A rectangular floor opening from two corners, corrected in the same page.
uint8_t Cmd_FloorOpeningGrid2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The lower-left corner of an opening whose corner Corner (0 lower left,
// 1 lower right, 2 upper right, 3 upper left) lies at Point + Shift.
TPoint2D FloorOpeningOrigin(const TPoint2D& Point, double ShiftX, double ShiftY, uint8_t Corner, double Width,
                            double Depth);
// The corner of a dragged rectangle that the first point is.
uint8_t DraggedOpeningCorner(const TPoint2D& First, const TPoint2D& Second);
