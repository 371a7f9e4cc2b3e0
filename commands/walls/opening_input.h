#pragma once

#include <cstdint>
#include <string>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// A window or door in the wall clicked, measured from its centre or an end.
uint8_t Cmd_OpeningInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// A window or door in a picked wall from one base point (cOpOpen_Inp1) or
// the midpoint of two (cOpOpen_Inp2).
uint8_t Cmd_OpeningInput12(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The label class of the base buttons for a wall direction N (radians):
// 0 or 2 about 0 or 90 degrees, 1 about 45, 3 about 135.
uint8_t OpeningDirectionClass(double N);
// The ends from a base point on the wall A-B: choice 0 centred on it, 1
// towards the north or east named by its label, 2 towards the opposite.
void OpeningEndsFromBase(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Base, uint8_t Choice, double D,
                         double W, TPoint2D& E1, TPoint2D& E2);

// The two ends of an opening of width W on the wall A-B: base choice 0 from
// the wall's centre moved by D (signed), 1 from the start, 2 from the end
// (|D| off that end).
void OpeningEndsOnWall(const TPoint2D& A, const TPoint2D& B, uint8_t Base, double D, double W, TPoint2D& E1,
                       TPoint2D& E2, TPoint2D& BasePoint);
