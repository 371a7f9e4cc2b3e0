#pragma once

#include <cstdint>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class BuildingModel;

class TInpVar;

// Joists over rectangles or picked rooms from a base point and a direction.
uint8_t Cmd_JoistAreaInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// A picked joist becomes one of a bundle of N + 1 side by side.
uint8_t Cmd_JoistAdd(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                     uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// A click in a room's joist area turns its joists through 90 degrees.
uint8_t Cmd_JoistSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                      uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The direction the pointer gives from the base point: 0 joists along Y
// (46 <= angle < 135 whole degrees, modulo 180), else 1 joists along X.
uint8_t JoistDirectionOf(const TPoint2D& Base, const TPoint2D& Pointer);

// Joists of the storey laid N + 1 side by side in place of joist Index
// (1-based), centred on its old centre line; positions taken by another
// joist are skipped.
void BundleJoist(BuildingModel& Building, int32_t Index, int32_t N);

// The colour of base point number n (0-based) of the joist areas.
TColor JoistAreaBaseColour(int32_t N);
