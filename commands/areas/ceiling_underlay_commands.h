#pragma once

// Ceiling underlay areas (天井下地): the outline and base point of an area,
// the ceiling underlay page, then the layout of its joists, bearers and
// hangers by the generation.

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "core/panels/panel_hardware_values.h"
#include "geometry/paint_box.h"
#include "model/generation/ceiling_framing.h"

class TInpVar;

// cOpClplSitaji_Inp (joists and hangers), _Inp1 (joists), _Inp2 (hangers).
uint8_t Cmd_CeilingUnderlayInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

void InstallCeilingUnderlayCommands(TCommandHandlerTable& Table);

// 1-based index of the first room of the storey whose outline overlaps the
// closed ring; 0 when none.
int32_t FindRoomOverlapping(const BuildingModel& Building, uint8_t Storey, const std::vector<TPoint2D>& Ring);
// The generation's inputs from the page's answer.
TPlaneFramingInput PlaneFramingInputOf(TOpeType Op, uint8_t Storey, const std::vector<TPoint2D>& Ring,
                                       const TPoint2D& Base, const TClplSitajiValues& V, double Module);

// Single ceiling underlay members: joists, bearers and hangers entered in an
// area, and the offset copy, move, end stretch and partial cut of a member.
uint8_t Cmd_CeilingUnderlayEdit(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The panel's member kind number and name of a ceiling underlay kind: 15 →
// 48 "野縁", 16 → 49 "野縁受材", 17 → 50 "吊木", 18 → 51 "吊木受材", 20 →
// 60 "吊木受支持梁"; -1 and "" for any other kind.
int32_t CeilingMemberKindName(Byte Kind, std::string& Name);
// The direction code of a move: for a hanger (Point) the quadrant of P
// around Centre relative to Rotation (tenths of a degree), 0..3; for a
// linear member the side of A-B on which P lies, -1 right, +1 left.
int32_t CeilingMoveDirection(bool Point, const TPoint2D& A, const TPoint2D& B, double Rotation, const TPoint2D& P);
