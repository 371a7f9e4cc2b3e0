#pragma once

// Corner brace (火打ち) input: the corner of two perpendicular beams or sills
// nearest the mouse, the brace's ends on their inner faces, and the checks
// that refuse a brace that does not fit.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_HiuchiInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// The detail change of brace B (1-based): its values asked again and its
// ends placed anew on the same corner.
uint8_t ChangeBraceDetail(TEditorServices& Form, Integer Brace, uint8_t Floor);

// The corner nearest P: the nearest line running in Y (LineX) and in X
// (LineY) among the shown beams and sills of the storey, each 100 mm longer
// at both ends and joined where they continue each other at one height; with
// WallQuantity the shown grid lines and temporary axes count too.
bool FindBraceCorner(const BuildingModel& Building, const TPoint2D& P, bool WallQuantity, TSegment2D& LineX,
                     TSegment2D& LineY, TPoint2D& Corner);
// The summed depth of the members stacked directly under Member among the
// candidates (OfsIDs as the list's objects, the first one skipped).
double StackedDepthBelow(const BuildingModel& Building, Integer Member, const TStringList& Candidates);
// The distance along a member of a wooden brace from the typed one: the
// notch depth and half the brace's width taken off the diagonal (model units).
double WoodenBraceDistance(double Distance, double Notch, double Width);
