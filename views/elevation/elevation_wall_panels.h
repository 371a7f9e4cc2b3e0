#pragma once

// Wall panels (壁面材: boards of the panel kinds 3 to 6) in the elevation:
// drawn on the mark, merged with a neighbour and divided at a point.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/input_state.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"

class TExCanvas;
class TList_Line3D;
class TSectionWindowModel;
class TDanmen;
class BuildingModel;
struct TElevDrawParam;

// Draws the wall panels facing along the mark (within ten times its depth
// band, as the panel delete takes them) and sets their shown bit.
void DrawElevWallPanels(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines);

// The columns, roof struts and studs standing on the mark's plan line, as
// OfsIDs (the objects of the list).
void CollectMembersOnLine(const BuildingModel& Building, const TDanmen& Mark, TStringList& List);

// Cuts panel PanelIndex by the vertical and the horizontal line through the
// elevation point P; false when nothing was cut.
bool DivideWallPanel(BuildingModel& Building, int32_t MarkIndex, int32_t PanelIndex, const TPoint2D& P);

// Moves the picked edge Edge (elevation points) of panel PanelIndex to the
// side of P by P's distance plus X, with the like edges of the panels of its
// group and kind; Turn is -1 when the edge was taken from the reversed
// outline. False when nothing moved.
bool MoveWallPanelEdge(BuildingModel& Building, int32_t MarkIndex, int32_t PanelIndex, const TPoint2D& P,
                       const TSegment2D& Edge, double X, int32_t Turn);

uint8_t SecCmd_WallPlywoodEdge(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                               TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
uint8_t SecCmd_WallPlywoodCompose(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                                  TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);
uint8_t SecCmd_WallPlywoodDivide(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                                 TInpVar& Inp, uint8_t Floor, TOpeType OpCode, TShiftState Shift);

void InstallElevationWallPanelCommands();
