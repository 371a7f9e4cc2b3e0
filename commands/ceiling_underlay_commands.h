#pragma once

// Ceiling underlay areas (天井下地): the outline and base point of an area,
// the ceiling underlay page, then the layout of its joists, bearers and
// hangers by the generation.

#include <cstdint>
#include <vector>

#include "core/command_handlers.h"
#include "core/editor_services.h"
#include "core/operation_codes.h"
#include "core/panel_hardware_values.h"
#include "geometry/paint_box.h"
#include "model/generation/ceiling_framing.h"

class TInpVar;

// cOpClplSitaji_Inp (joists and hangers), _Inp1 (joists), _Inp2 (hangers).
uint8_t Cmd_CeilingUnderlayInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallCeilingUnderlayCommands(TCommandHandlerTable& Table);

// 1-based index of the first room of the storey whose outline overlaps the
// closed ring; 0 when none.
int32_t FindRoomOverlapping(uint8_t Storey, const std::vector<TPoint2D>& Ring);
// The generation's inputs from the page's answer.
TPlaneFramingInput PlaneFramingInputOf(TOpeType Op, uint8_t Storey, const std::vector<TPoint2D>& Ring,
                                       const TPoint2D& Base, const TClplSitajiValues& V, double Module);
