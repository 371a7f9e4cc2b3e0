#pragma once

#include <cstdint>
#include <string_view>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;

// A layout number as the numbering reads it: the lenient number of the
// text, truncated.
Integer PanelNumberOf(std::string_view Text);

// Greatest number among the numbered floor panels of the storey; 0 when none.
Integer MaxFloorPanelNumber(const BuildingModel& Building, Byte Storey);
// 1-based index of the first floor panel of the storey whose number text is
// the number's decimal form; -1 when none.
Integer FindFloorPanelByNumber(const BuildingModel& Building, Integer Number, Byte Storey);
// Roof panels of the type and storey; Face -1 takes every roof face.
Integer MaxRoofPanelNumber(const BuildingModel& Building, Byte Kind, Integer Face, Byte Storey);
Integer FindRoofPanelByNumber(const BuildingModel& Building, Byte Kind, Integer Face, Integer Number, Byte Storey);
// Insulation pieces and boards of the storey and piece kind: the 0-based
// position of the first whose number text is the number's decimal form, -1
// when none.
Integer MaxDanNetNumber(const BuildingModel& Building, Byte Storey, Byte Kind);
Integer FindDanNetByNumber(const BuildingModel& Building, Integer Number, Byte Storey, Byte Kind);
Integer MaxGohanNumber(const BuildingModel& Building, Byte Storey, Byte Kind);
Integer FindGohanByNumber(const BuildingModel& Building, Integer Number, Byte Storey, Byte Kind);
// Area records (joist and ceiling joist areas) of the storey and kind.
Integer MaxKerabaAreaNumber(const BuildingModel& Building, Byte Storey, Byte Kind);
// The first roof face of the storey and selector (layer) whose outline holds
// the point; 0 when none.
Integer FindRoofFaceAt(const BuildingModel& Building, const TPoint2D& P, Byte Storey, Byte Selector,
                       double PickDistance);

// Layout numbers of floor panels, roof faces, roof panels, joist areas,
// insulation pieces and boards, and the tier
// count of roof panels. Takes the running operation's element kind where
// the other handlers take the band flag.
uint8_t Cmd_PanelNumbering(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t ElementKind);
// cOpFlpl_NumChgRect: the floor panels in a dragged rectangle numbered row
// by row from its starting corner.
uint8_t Cmd_PanelNumberRectChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                  TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The renumbering order of the rectangle command: corner 1..4 (least X and
// Y, greatest X least Y, greatest both, least X greatest Y) and direction
// 0 +X, 1 +Y, 2 -X, 3 -Y. True when A comes before B.
bool RenumberComesBefore(int Corner, int Direction, const TPoint2D& A, const TPoint2D& B);
// The first-run direction from the starting corner towards the pointer,
// fitted to point into the rectangle.
int RenumberDirection(int Corner, double Angle10);

void InstallPanelNumberingCommands(TCommandHandlerTable& Table);
