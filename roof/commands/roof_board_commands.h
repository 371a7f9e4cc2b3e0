#pragma once

// 鼻隠し・破風[入力]: face edges picked one after another, then one board on
// each picked edge with the section the page gives.

#include <cstdint>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"

// The picked edges of one run are kept to this many.
constexpr int32_t cBoardEdgeLimit = 20;
constexpr const char* cBoardEdgeLimitMessage = "一度に選択できる辺は20本までです。";
// Said when 入力確定 comes before any edge is picked (a click picks only an
// edge on a roof line of the board's kind), and when no picked edge takes a
// board.
constexpr const char* cFasciaNoEdgeMessage =
    "鼻隠しを配置する軒先の辺が選ばれていません。屋根面の軒先の辺をクリックして選んでから[入力確定]してください。";
constexpr const char* cBargeBaseNoEdgeMessage =
    "破風下地板を配置するケラバの辺が選ばれていません。屋根面のケラバの辺をクリックして選んでから[入力確定]してください。";
constexpr const char* cFasciaEmptyMessage = "選んだ辺には鼻隠しを配置できませんでした。";
constexpr const char* cBargeBaseEmptyMessage = "選んだ辺には破風下地板を配置できませんでした。";

uint8_t RoofCmdInputBoard(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

void InstallRoofBoardCommands(TCommandHandlerTable& Table);
