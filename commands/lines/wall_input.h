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

// True for the wall operations whose line input completes here.
bool IsWallCompletionOp(TOpeType Op);
// Makes the walls of the entered line and side (step 2 of the line input):
// the wall page, the walls along the line and the openings waiting for them.
uint8_t CompleteWallInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& InpVar);
// What a panel wall on the line Start-End takes from the roof face above it
// (one holding both ends, on the levels Lower..Upper): -2 times the rise
// terms of its roof body, with half the beam under the line when the eave
// line stands on the beam's centre; 0 without such a face.
Double PanelWallTopValue(BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, Byte LowerLevel,
                         Byte UpperLevel);

// Studs over chosen walls (cOpMaba_Inp) after the two points of their line:
// a click toggles the wall under it, a right click unmarks every wall, and
// the confirm runs the studs over the marked ones.
uint8_t StudWallClick(TEditorServices& Form, uint8_t Floor, TInpVar& InpVar, const TPoint2D& Cursor);
uint8_t StudWallToggle(BuildingModel& Building, TInpVar& InpVar);
// A left drag marks every shown wall with an end inside the rectangle that
// runs along the stud line or against it.
uint8_t StudWallDrag(BuildingModel& Building, TInpVar& InpVar, const TPoint2D& Corner1, const TPoint2D& Corner2);
void UnmarkAllWalls(BuildingModel& Building);
uint8_t CompleteStudInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, TInpVar& InpVar);
