#pragma once

// The plan commands of beams between columns, mat foundations and dampers,
// and the routine that installs them.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "core/panels/panel_member_values.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

void InstallBeamFoundationCommands(TCommandHandlerTable& Table);

// Two columns picked, the side chosen with the cursor: a beam from column to
// column, flush with their faces on that side or centred on their line.
uint8_t Cmd_BeamCentreToCentre(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                               TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// Side -1, 0 or +1 of the pair of columns (1-based column indexes): the beam
// line that side (its outer face on the columns' face line) handed to
// PlaceBeam. Answers the pieces placed; 0 when the pair has no lines.
Integer PlaceBeamBetweenColumns(BuildingModel& Building, Integer Column1, Integer Column2, int Side,
                                const TBeamInputValues& Values, uint8_t Floor);

// A member fixed under a beam between two columns under it.
uint8_t Cmd_BelowBeamMemberInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// A mat foundation rectangle by two corners on the foundation storeys.
uint8_t Cmd_MatFoundationRect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                              TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// The record of a mat foundation from its page's values and two corners.
TBetaKisoRec MatFoundationRecord(const TMatFoundationValues& Values, const TPoint2D& P1, const TPoint2D& P2);
// True when the rectangle strictly overlaps an existing mat foundation
// (sharing an edge or a corner is no overlap).
bool MatFoundationOverlaps(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2);

// A damper on a strip foundation, from its centre or from the end nearest
// the click.
uint8_t Cmd_DamperOnFoundation(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                               TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// Dampers from a grid line crossing the foundation, towards the side chosen
// with the mouse, and centred between two such grid lines.
uint8_t Cmd_DamperDtml(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_DamperDtoD(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// The kinds of grid line a crossing is found on.
enum TGridLineKind : Byte {
    kGridLineAtX = 0,   // an axis at an X position
    kGridLineAtY = 1,   // an axis at a Y position
    kGridLineTemp = 2,  // a temporary line
};

// The grid line crossing Line nearest P within Dist: 1 with the crossing,
// else 0.
int FindGridLineCrossing(const BuildingModel& Building, const TSegment2D& Line, const TPoint2D& P, Double Dist,
                         Byte& Kind, Integer& Index, TPoint2D& Crossing);
// The damper's ends on foundation A-B for the page's values: from the
// midpoint (Position 1, the offset towards east or north) or from End.
void DamperEnds(const TPoint2D& A, const TPoint2D& B, const TPoint2D& End, const TDamperValues& Values,
                TPoint2D& P1, TPoint2D& P2);
