#pragma once

// The roof panel commands: two panels joined, panels divided through a
// base point and a panel moved with its row or column.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

// 鼻隠し・破風下地板[端部入替]: the corner of two boards made again;
// 野地合板・野地領域[合成]: the second panel picked is joined into the first.
uint8_t RoofCmdSwapEndsJoinRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                                uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 野地合板・野地領域[分割] through a base point.
uint8_t RoofCmdDivideRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 野地合板・屋根ﾊﾟﾈﾙ[移動] along one axis.
uint8_t RoofCmdMoveRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// 野地合板・屋根ﾊﾟﾈﾙ[線移動]: the picked joint lines of one direction moved.
uint8_t RoofCmdChangeRopl(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 野地領域・石膏ボード…[線移動]: one edge of a layer area moved to a side.
uint8_t RoofCmdChangeRoofLayer(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// Moves the ends of boards First and Second (1-based, roof-board table) of
// Kind that meet at a corner so that each reaches the other's outer face:
// their centre lines must cross on both, or on one within half the other's
// width of its end, with height ranges there within 0.02 mm. False, nothing
// changed, otherwise.
bool SwapRoofBoardCorner(BuildingModel& Building, int32_t First, int32_t Second, uint8_t Kind);


// The move direction a pointer offset (Dx, Dy) from the panel centre shows:
// -1 +x, 1 +y, 2 -x, 3 -y. The larger offset decides; a tie is the x axis.
int RoplMoveDirection(double Dx, double Dy, bool AlongY, bool AlongX);

void InstallRoofPanelCommands(TCommandHandlerTable& Table);
