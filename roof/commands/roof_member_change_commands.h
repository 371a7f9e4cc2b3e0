#pragma once

// Page changes of placed roof members: the values of marked framing members
// and rafters, the end flags and end stretch of rafters, and the kind of a
// roof line.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

// 棟木・母屋・隅木・谷木・登り梁・転止・垂木繋ぎ[詳細変更].
uint8_t RoofCmdChangeRosuKind(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 垂木[詳細変更].
uint8_t RoofCmdChangeTaru(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// [端部変更] and [端部矩形状] of one rafter, hip or valley end.
uint8_t RoofCmdEndShape(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 垂木の端部伸縮 of up to 40 picked rafter ends at once.
uint8_t RoofCmdStretchTaruEnds(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                               TOpeType Op, uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 屋根線種の変更.
uint8_t RoofCmdChangeRoofLineKind(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                  TOpeType Op, uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofMemberChangeCommands(TCommandHandlerTable& Table);

// End flags of rafters, hips and valleys.
constexpr uint32_t kStartNoShapeCheck = 2048, kEndNoShapeCheck = 4096;
constexpr uint32_t kStartSquareEnd = 8192, kEndSquareEnd = 16384;
constexpr int32_t kMaxStretchEnds = 40;
