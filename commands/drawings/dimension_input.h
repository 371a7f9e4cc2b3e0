#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

// The class of a direction in degrees: 2 for 45 <= a < 135, 3 for
// 135 <= a < 225, 4 for 225 <= a < 315, 1 otherwise.
int DimensionQuadrant(double Degrees);

// One piece of a dimension chain along the base line A-B.
struct TDimensionPiece {
    TPoint2D P1, P2;
    uint8_t Position = 0;  // 1 first, 2 middle, 4 last; 0 a plain chain
    std::string Label;     // running total from A in millimetres
};
// The pieces between neighbouring points: each point dropped onto the base
// line, points within 1 mm of an earlier one dropped, ordered along the line;
// only pieces on the base segment. Labelled gives positions and totals.
std::vector<TDimensionPiece> DimensionChain(const TPoint2D& A, const TPoint2D& B,
                                            const std::vector<TPoint2D>& Points, bool Labelled);

// cOpDtld_Inp, cOpDtld_Inp2 (a chain closed by the confirm button) and
// cOpDtldR_Inp (on a roof face, with the heights of both points).
uint8_t Cmd_DimensionInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// cOpDtld_Inp1: collected points, then a chain along the side of their box
// that faces the pointer.
uint8_t Cmd_DimensionInput1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallDimensionInputCommands(TCommandHandlerTable& Table);
