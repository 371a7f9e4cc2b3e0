#pragma once

// 屋根面の合成・切取: a drawn polygon added to one roof face or cut out of one
// face or of every face of the storey. A changed face is rebuilt on its
// eave line from the result rings with its name and values; the rafters
// and boards on it move to the new faces under them.

#include <cstdint>
#include <span>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"

class TInpVar;

uint8_t RoofCmdStretchRoofLine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// The operation of Op (cOpRosu_Plus, cOpRosu_SCut, cOpRosu_ACut) with the
// closed polygon on the marked faces of Layer (every face of the storey for
// cOpRosu_ACut); true when a face changed.
bool ApplyFacePolygon(BuildingModel& Building, TOpeType Op, Byte Layer, uint8_t Floor,
                      std::span<const TPoint2D> Polygon);

// The sheathing-area operation of Op (cOpRoplA_PlusI, cOpRoplA_CutI) on
// roof panel record Area: the first result ring stays in the record, the
// others become new records; a ring of more than 20 corners is refused
// with a message. False when there is no such area.
bool ApplyAreaPolygon(BuildingModel& Building, TOpeType Op, Integer Area, std::span<const TPoint2D> Polygon);


// 屋根線の伸縮: edge Edge (corner Edge to Edge + 1) of face Face moved
// outward by Distance (inward when negative), its neighbours keeping their
// lines; the face is rebuilt like a join or a cut with the band between.
bool StretchFaceEdge(BuildingModel& Building, Integer Face, int32_t Edge, double Distance, uint8_t Floor);

void InstallRoofFacePolygonCommands(TCommandHandlerTable& Table);

constexpr int32_t cMaxFaceCorners = 50;
